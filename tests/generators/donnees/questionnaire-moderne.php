<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<?php 
$nbErr=0;
$formData="";
// Les réponses lues avec la forme qu'envoie le formulaire: un texte par champ, une liste pour des
// cases à cocher. Une réponse d'une autre forme ajoute une ligne d'erreur et compte comme refusée.
function brv_lit($nom, $liste, $question) {
	global $nbErr, $formData;
	$v = $_POST[$nom] ?? ($liste ? array() : "");
	if ($liste ? is_array($v) && count(array_filter($v, "is_string"))==count($v) : is_string($v))
		return $liste ? array_values($v) : $v;
	$nbErr++;
	$formData=$formData."<tr><td colspan=\"2\"><b>ERREUR:</b> la réponse à la question « ".$question." » n'a pas la forme qu'envoie le formulaire.</td></tr>";
	return $liste ? array() : "";
}
// Le libellé d'une valeur choisie, tel que le formulaire le montre; une valeur qu'il n'offre pas,
// telle quelle.
function brv_libelle($valeur, $libelles) {
	return array_key_exists($valeur, $libelles) ? $libelles[$valeur] : htmlspecialchars($valeur);
}
// Le nom sous lequel un fichier joint a été envoyé ("" sans fichier), ou le code d'erreur
// d'un envoi qui a échoué.
function brv_fichier($nom, $question) {
	global $nbErr, $formData;
	$f = $_FILES[$nom] ?? array("name" => "", "error" => UPLOAD_ERR_NO_FILE);
	if (!is_array($f) || !is_string($f["name"] ?? null) || !is_int($f["error"] ?? null)) {
		$nbErr++;
		$formData=$formData."<tr><td colspan=\"2\"><b>ERREUR:</b> la réponse à la question « ".$question." » n'a pas la forme qu'envoie le formulaire.</td></tr>";
		return "";
	}
	if ($f["error"]==UPLOAD_ERR_NO_FILE)
		return "";
	return $f["error"]==UPLOAD_ERR_OK ? basename($f["name"]) : $f["error"];
}// ------ URL du script PHP = "reponses.php"
$formData=$formData."<h2>Données</h2>
<table class=\"brv-donnees\" style=\"width: 800px;\">";$nom= brv_lit('nom', false, "Nom<br><small>et prénom</small>");
if (trim($nom)==="") {
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Nom<br><small>et prénom</small></td><td><b>ERREUR:</b> pas de réponse à la question « Nom<br><small>et prénom</small> », qui est obligatoire.</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Nom<br><small>et prénom</small></td><td>".htmlspecialchars($nom)."</td></tr>";
}$courriel= brv_lit('courriel', false, "Courriel");
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Courriel</td><td>".htmlspecialchars($courriel)."</td></tr>";// ------ Champ "text" de type "nombre entier" ------
function entier_entre($x, $a, $b) {
	sscanf($x, "%d%s", $vx, $s); 
	if (is_null($vx) or !is_null($s)) {
		return NULL;
	} else {
		sscanf($a, "%d%s", $va, $s);
		if (is_null($va) or !is_null($s))
			$va=intval("-999999999999");
		sscanf($b, "%d%s", $vb, $s);
		if (is_null($vb) or !is_null($s))
			$vb=intval("999999999999");
		if (($va<=$vx) and ($vx<=$vb))
			return $vx;
		else
			return NULL;
	}
}
$age= brv_lit('age', false, "Âge");
if (trim($age)==="") {
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Âge</td><td><b>ERREUR:</b> pas de réponse à la question « Âge », qui est obligatoire.</td></tr>";
} else {
$age=entier_entre($_POST['age'], "18", "120");
if (is_null($age)){
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Âge</td><td>\"".htmlspecialchars($_POST['age'])."\""
	    ."<br><b>ERREUR:</b> (n'est pas un nombre entier) ou (est hors des bornes 18..120).</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Âge</td><td>".htmlspecialchars($age)."</td></tr>";
}
}// ------ Champ "text" de type "nombre entier" ------
$enfants= brv_lit('enfants', false, "Enfants");
if (trim($enfants)==="") {
	$enfants=NULL;
	unset($_POST['enfants']);  // sans réponse: enregistrée vide
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Enfants</td><td></td></tr>";
} else {
$enfants=entier_entre($_POST['enfants'], "0", "");
if (is_null($enfants)){
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Enfants</td><td>\"".htmlspecialchars($_POST['enfants'])."\""
	    ."<br><b>ERREUR:</b> (n'est pas un nombre entier) ou (est hors des bornes 0..).</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Enfants</td><td>".htmlspecialchars($enfants)."</td></tr>";
}
}// ------ Champ "text" de type "nombre réel" ------
function reel_entre($x, $a, $b) {
	sscanf($x, "%f%s", $vx, $s); 
	if (is_null($vx) or !is_null($s)) {
		return NULL;
	} else {
		sscanf($a, "%f%s", $va, $s);
		if (is_null($va) or !is_null($s))
			$va=floatval("-9.99999999999e99");
		sscanf($b, "%f%s", $vb, $s);
		if (is_null($vb) or !is_null($s))
			$vb=floatval("9.99999999999e99");
		if (($va<=$vx) and ($vx<=$vb))
			return $vx;
		else
			return NULL;
	}
}
$note= brv_lit('note', false, "Note de 0 à 10");
if (trim($note)==="") {
	$note=NULL;
	unset($_POST['note']);  // sans réponse: enregistrée vide
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Note de 0 à 10</td><td></td></tr>";
} else {
$note=reel_entre($_POST['note'], "0", "10");
if (is_null($note)){
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Note de 0 à 10</td><td>\"".htmlspecialchars($_POST['note'])."\""
	    ."<br><b>ERREUR:</b> (n'est pas un nombre réel) ou (est hors des bornes 0..10).</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Note de 0 à 10</td><td>".htmlspecialchars($note)."</td></tr>";
}
}// ------ Champ "text" de type "nombre réel" ------
$poids= brv_lit('poids', false, "Poids (kg)");
if (trim($poids)==="") {
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Poids (kg)</td><td><b>ERREUR:</b> pas de réponse à la question « Poids (kg) », qui est obligatoire.</td></tr>";
} else {
$poids=reel_entre($_POST['poids'], "", "300.5");
if (is_null($poids)){
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Poids (kg)</td><td>\"".htmlspecialchars($_POST['poids'])."\""
	    ."<br><b>ERREUR:</b> (n'est pas un nombre réel) ou (est hors des bornes ..300.5).</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Poids (kg)</td><td>".htmlspecialchars($poids)."</td></tr>";
}
}$sections= brv_lit('sections', true, "Sections visitées");
if (!$sections) {
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Sections visitées</td><td><b>ERREUR:</b> pas de réponse à la question « Sections visitées », qui est obligatoire.</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Sections visitées</td><td>";
	foreach ($sections as $comp)
		$formData=$formData.brv_libelle($comp, array("romans" => "Romans", "bd" => "Bandes dessinées", "presse" => "Presse"))."<br>";
	if (!$sections)
		$formData=$formData."(aucune case cochée)";
	$formData=$formData."</td></tr>";
}$vide1= brv_lit('vide1', true, "Aucun choix");
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Aucun choix</td><td>";
foreach ($vide1 as $comp)
	$formData=$formData.brv_libelle($comp, array())."<br>";
if (!$vide1)
	$formData=$formData."(aucune case cochée)";
$formData=$formData."</td></tr>";$frequence= brv_lit('frequence', false, "Fréquence des visites");
if ($frequence==="") {
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Fréquence des visites</td><td><b>ERREUR:</b> pas de réponse à la question « Fréquence des visites », qui est obligatoire.</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Fréquence des visites</td><td>".brv_libelle($frequence, array("semaine" => "Chaque semaine", "mois" => "Chaque mois", "rarement" => "Plus rarement"))."</td></tr>";
}$horaire= brv_lit('horaire', false, "Horaire préféré");
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Horaire préféré</td><td>".brv_libelle($horaire, array("matin" => "Le matin", "soir" => "Le soir"))."</td></tr>";$quartier= brv_lit('quartier', false, "Quartier");
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Quartier</td><td>".brv_libelle($quartier, array("centre" => "Centre", "gare" => "Gare"))."</td></tr>";$ages= brv_lit('ages', false, "Âge des enfants");
if ($ages==="") {
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Âge des enfants</td><td><b>ERREUR:</b> pas de réponse à la question « Âge des enfants », qui est obligatoire.</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Âge des enfants</td><td>".brv_libelle($ages, array("petits" => "Moins de 6 ans", "grands" => "6 ans et plus"))."</td></tr>";
}$vide3= brv_lit('vide3', false, "Aucune option");
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Aucune option</td><td>".brv_libelle($vide3, array())."</td></tr>";$rem= brv_lit('rem', false, "Remarques");
if (trim($rem)==="") {
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Remarques</td><td><b>ERREUR:</b> pas de réponse à la question « Remarques », qui est obligatoire.</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Remarques</td><td>".htmlspecialchars($rem)."</td></tr>";
}$nomori= brv_fichier('photo', "Une photo<br>(facultative)"); // nom originel du fichier, ou code d'erreur de l'envoi
$fichiertemp= $_FILES['photo']['tmp_name'] ?? ""; // nom du fichier temporaire
if (is_int($nomori)) {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Une photo<br>(facultative)</td><td><b>ERREUR:</b> ".(array(
		UPLOAD_ERR_INI_SIZE => "le fichier dépasse la taille permise par le serveur (".str_ireplace(array("K", "M", "G"), array(" Ko", " Mo", " Go"), ini_get("upload_max_filesize")).")",
		UPLOAD_ERR_FORM_SIZE => "le fichier dépasse la taille permise par le formulaire (".(int)filter_input(INPUT_POST, "MAX_FILE_SIZE")." octets)",
		UPLOAD_ERR_PARTIAL => "le fichier n'est arrivé qu'en partie: l'envoyer de nouveau",
		UPLOAD_ERR_NO_TMP_DIR => "le serveur n'a pas de dossier où recevoir le fichier",
		UPLOAD_ERR_CANT_WRITE => "le serveur n'a pas pu écrire le fichier sur son disque",
		UPLOAD_ERR_EXTENSION => "une extension de PHP a arrêté l'envoi du fichier",
	)[$nomori] ?? "l'envoi du fichier a échoué (code ".$nomori.")").".</td></tr>";
} elseif ($nomori!=="") {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Une photo<br>(facultative)</td><td>".htmlspecialchars($nomori)."</td></tr>";
	/*  ..."Type MIME: ".$_FILES['photo']['type']
	    ."Taille: ".$_FILES['photo']['size']." octets";  
	if (move_uploaded_file ($fichiertemp, "dossier/".$nomori)) {...;} else {...;}  */
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Une photo<br>(facultative)</td><td></td></tr>";
}$formData=$formData."</table>";echo "<title>Enquête sur la bibliothèque - Dépouillement</title>";
echo "<meta name=\"robots\" content=\"noindex, follow\">";
echo "<style>
body { margin: 0; padding: 1rem; font-family: sans-serif; line-height: 1.5; color: #1a1a1a; background: #f2f2ff; }
h1 { font-size: 1.5rem; margin: 0 0 1rem; }
h2 { font-size: 1.25rem; }
.brv-donnees { max-width: 100%; border-collapse: collapse; background: #fff; }
.brv-donnees td { padding: 0.5rem; border: 1px solid #6b6b80; vertical-align: top; overflow-wrap: anywhere; }
@media (max-width: 600px) {
  .brv-donnees, .brv-donnees tbody, .brv-donnees tr, .brv-donnees td { display: block; width: auto !important; }
  .brv-donnees td:first-child { text-align: left !important; font-weight: bold; border-bottom: 0; }
}
</style>
</head>
<body>
<h1>Enquête sur la bibliothèque</h1>";
if ($nbErr>=1){
	echo $formData;
	echo "</body></html>";
	exit();
}
// ---- Traitement des données ----
echo $formData;  //  affichage des données (si désiré)
unset($formData);

echo "</body>";
?>
</html>