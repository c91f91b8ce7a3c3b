// La base garde sa connexion d'un envoi à l'autre (l'ouvrir coûte plus que d'écrire), tant que
// son fichier reste le même; les envois simultanés attendent leur tour (WAL, 30 secondes au plus).
// Une réponse enregistrée survit à l'arrêt de PHP; une panne de courant peut perdre les toutes
// dernières (synchronous NORMAL: le disque n'est pas attendu à chaque envoi), jamais la base.
$brv_fichier = $brv_dossier."/{{fichier_base}}";
clearstatcache(true, $brv_fichier);
$brv_inode = @fileinode($brv_fichier);
$brv_pdo = new PDO($brv_base.":".$brv_fichier, null, null, array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
	PDO::ATTR_TIMEOUT => 30, PDO::ATTR_PERSISTENT => $brv_inode ? "brv-".$brv_inode : false));
$brv_pdo->exec("PRAGMA journal_mode = WAL");
$brv_pdo->exec("PRAGMA synchronous = NORMAL");
