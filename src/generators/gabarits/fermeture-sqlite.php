// La connexion fermée (la dernière reporte le journal dans le fichier), le fichier doit être encore
// celui où la ligne est allée: coupé, remplacé ou supprimé entre-temps, l'envoi n'est pas dit enregistré.
$brv_ajout = $brv_manquantes = $brv_pdo = null;
$brv_apres = $brv_etat();
if ($brv_touche($brv_avant, $brv_apres))
	throw new RuntimeException("la base a été touchée pendant l'envoi: ".json_encode(array($brv_avant, $brv_apres)));
if ($brv_apres!=$brv_avant)
	$brv_note($brv_apres);
flock($brv_verrou, LOCK_UN);
