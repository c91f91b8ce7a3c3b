<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">
<html lang="fr-ch"><head>
<meta content="text/html; charset=utf-8" http-equiv="content-type">
<?php 
$nbErr=0;
$formData="";// ------ URL du script PHP = "reponses.php"
$formData=$formData."<p><b>Données</b></p>
<table style =\"width: 800px;\" border=\"1\" cellpadding=\"4\" cellspacing=\"0\">";$nom= $_POST['nom'];
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Nom<br><small>et prénom</small></td><td>".htmlspecialchars($nom)."</td></tr>";// ------ Champ "text" de type "nombre entier" ------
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
$age=entier_entre($_POST['age'], "18", "120");
if (is_null($age)){
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Âge</td><td>\"".htmlspecialchars($_POST['age'])."\""
	    ."<br><b>ERREUR:</b> (n'est pas un nombre entier) ou (est hors des bornes 18..120).</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Âge</td><td>".htmlspecialchars($age)."</td></tr>";
}// ------ Champ "text" de type "nombre entier" ------
$enfants=entier_entre($_POST['enfants'], "0", "");
if (is_null($enfants)){
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Enfants</td><td>\"".htmlspecialchars($_POST['enfants'])."\""
	    ."<br><b>ERREUR:</b> (n'est pas un nombre entier) ou (est hors des bornes 0..).</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Enfants</td><td>".htmlspecialchars($enfants)."</td></tr>";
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
$taille=reel_entre($_POST['taille'], "0.5", "2.5");
if (is_null($taille)){
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Taille (m)</td><td>\"".htmlspecialchars($_POST['taille'])."\""
	    ."<br><b>ERREUR:</b> (n'est pas un nombre réel) ou (est hors des bornes 0.5..2.5).</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Taille (m)</td><td>".htmlspecialchars($taille)."</td></tr>";
}// ------ Champ "text" de type "nombre réel" ------
$poids=reel_entre($_POST['poids'], "", "300");
if (is_null($poids)){
	$nbErr++;
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Poids (kg)</td><td>\"".htmlspecialchars($_POST['poids'])."\""
	    ."<br><b>ERREUR:</b> (n'est pas un nombre réel) ou (est hors des bornes ..300).</td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Poids (kg)</td><td>".htmlspecialchars($poids)."</td></tr>";
}$coul= $_POST['coul'];
/*   "r"  "v"  "b" */
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Couleurs<br>préférées</td><td>";
if (isset($coul)) {
	reset($coul);
	foreach ($coul as $comp)
		$formData=$formData.htmlspecialchars($comp)."<br>";
} else { $formData=$formData."(aucune case cochée)"; }
$formData=$formData."</td></tr>";$vide1= $_POST['vide1'];
/*  */
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Aucun choix</td><td>";
if (isset($vide1)) {
	reset($vide1);
	foreach ($vide1 as $comp)
		$formData=$formData.htmlspecialchars($comp)."<br>";
} else { $formData=$formData."(aucune case cochée)"; }
$formData=$formData."</td></tr>";$civ= $_POST['civ'];
/*   "Mme"  "M" */
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Civilité</td><td>".htmlspecialchars($civ)."</td></tr>";$vide2= $_POST['vide2'];
/*  */
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Aucun bouton</td><td>".htmlspecialchars($vide2)."</td></tr>";$pays= $_POST['pays'];
/*  "ch"  "fr"  "é l" */
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Pays</td><td>".htmlspecialchars($pays)."</td></tr>";$vide3= $_POST['vide3'];
/* */
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Aucune option</td><td>".htmlspecialchars($vide3)."</td></tr>";$rem= $_POST['rem'];
$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Remarques</td><td>".htmlspecialchars($rem)."</td></tr>";$nomori= basename($_FILES['photo']['name']); // nom originel du fichier
$fichiertemp= $_FILES['photo']['tmp_name']; // nom du fichier temporaire
if ($_FILES['photo']['error']==0) {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Photo<br>(facultative)</td><td>".htmlspecialchars($nomori)."</td></tr>";
	/*  ..."Type MIME: ".$_FILES['photo']['type']
	    ."Taille: ".$_FILES['photo']['size']." octets";  
	if (move_uploaded_file ($fichiertemp, "dossier/".$nomori)) {...;} else {...;}  */
} elseif ($_FILES['photo']['error']==UPLOAD_ERR_NO_FILE) {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Photo<br>(facultative)</td><td></td></tr>";
} else {
	$formData=$formData."<tr><td style=\"text-align: right; width: 60%;\">Photo<br>(facultative)</td><td><b>ERREUR:</b> ".(array(
		UPLOAD_ERR_INI_SIZE => "le fichier dépasse la taille permise par le serveur (".str_ireplace(array("K", "M", "G"), array(" Ko", " Mo", " Go"), ini_get("upload_max_filesize")).")",
		UPLOAD_ERR_FORM_SIZE => "le fichier dépasse la taille permise par le formulaire (".(int)filter_input(INPUT_POST, "MAX_FILE_SIZE")." octets)",
		UPLOAD_ERR_PARTIAL => "le fichier n'est arrivé qu'en partie: l'envoyer de nouveau",
		UPLOAD_ERR_NO_TMP_DIR => "le serveur n'a pas de dossier où recevoir le fichier",
		UPLOAD_ERR_CANT_WRITE => "le serveur n'a pas pu écrire le fichier sur son disque",
		UPLOAD_ERR_EXTENSION => "une extension de PHP a arrêté l'envoi du fichier",
	)[$_FILES['photo']['error']] ?? "l'envoi du fichier a échoué (code ".$_FILES['photo']['error'].")").".</td></tr>";
}$formData=$formData."</table>";echo "<title>Enquête d'été - Dépouillement</title>";
/*   meta  */
echo "<META NAME=\"ROBOTS\" CONTENT=\"NOINDEX, FOLLOW\">";
echo "</head>
<body style=\"color: rgb(0, 0, 0); background-color: rgb(242, 242, 255); direction: ltr;\" alink=\"#000088\" link=\"#0000ff\" vlink=\"#ff0000\">
<p><big><b>Enquête d'été</b></big></p>";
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