// ---- Contrôle des réponses reçues ----
// Avant les champs, pour l'enregistrement des réponses: un envoi que le serveur a coupé est dit trop
// volumineux, et chaque réponse doit avoir la forme qu'envoie le formulaire (un texte, une liste de
// textes pour des cases à cocher, un fichier joint) et une longueur permise. Une réponse d'une autre
// forme est remplacée par une réponse vide, que les champs qui suivent lisent sans erreur de PHP.
// Chaque refus ajoute une ligne d'erreur au tableau des réponses, et rien n'est enregistré.
$brv_formes = array(  // nom du champ => forme ("texte", "cases" ou "fichier"), caractères permis, question
	"nom" => array("texte", 10000, "Nom<br><small>et \"prénom\" \$x</small>"),
	"age" => array("texte", 10000, "age"),
	"taille" => array("texte", 10000, "taille"),
	"civ" => array("texte", 10000, "civ"),
	"coul" => array("cases", 10000, "coul"),
	"pays" => array("texte", 10000, "pays"),
	"rem" => array("texte", 100000, "rem"),
	"photo" => array("fichier", 0, "photo"),
);
$brv_envoi_max = 1000000;  // caractères de toutes les réponses d'un envoi
$brv_erreur = function ($texte) use (&$nbErr, &$formData) {
	$nbErr++;
	$formData=$formData."<tr><td colspan=\"2\"><b>ERREUR:</b> ".$texte."</td></tr>";
};
if ($_SERVER["REQUEST_METHOD"]=="POST") {
	// Un envoi plus grand que post_max_size arrive sans aucune réponse: il est dit tel avant tout autre
	// contrôle, et chaque champ reçoit une réponse vide.
	$brv_limite = trim(ini_get("post_max_size"));
	$brv_limite = (int)$brv_limite * (array("k" => 1024, "m" => 1048576, "g" => 1073741824)[strtolower(substr($brv_limite, -1))] ?? 1);
	if (!$_POST && !$_FILES && $brv_limite>0 && (int)($_SERVER["CONTENT_LENGTH"] ?? 0)>$brv_limite) {
		$brv_erreur("les réponses sont trop volumineuses pour être reçues et n'ont pas été enregistrées: envoyer un fichier plus petit.");
		$brv_coupe = strlen($formData);  // l'enregistrement ne montre que cette ligne
	}
	$brv_total = 0;
	foreach ($brv_formes as $brv_nom => list($brv_forme, $brv_max, $brv_question)) {
		$brv_vide = $brv_forme=="cases" ? array() : "";
		if ($brv_forme=="fichier") {
			$brv_f = $_FILES[$brv_nom] ?? null;
			if ($brv_f===null)  // absent: comme un champ de fichier laissé vide
				$_FILES[$brv_nom] = array("name" => "", "type" => "", "tmp_name" => "", "error" => UPLOAD_ERR_NO_FILE, "size" => 0);
			elseif (isset($brv_coupe) || !(is_array($brv_f) && is_string($brv_f["name"] ?? null)
				&& is_string($brv_f["tmp_name"] ?? null) && is_int($brv_f["error"] ?? null) && is_int($brv_f["size"] ?? null))) {
				if (!isset($brv_coupe))
					$brv_erreur("la réponse à la question « ".$brv_question." » n'a pas la forme qu'envoie le formulaire.");
				$_FILES[$brv_nom] = array("name" => "", "type" => "", "tmp_name" => "", "error" => UPLOAD_ERR_NO_FILE, "size" => 0);
			}
			continue;
		}
		$brv_v = $_POST[$brv_nom] ?? null;
		if ($brv_v===null) {
			// Absent (des boutons radio sans choix, des cases sans coche): les champs qui suivent le lisent
			// sans erreur de PHP, un texte vide ou aucune case, et l'enregistrement le garde sans réponse.
			$brv_absents[$brv_nom] = true;
			$_POST[$brv_nom] = $brv_forme=="cases" ? null : "";
			continue;
		}
		if ($brv_forme=="cases" ? !is_array($brv_v) || count(array_filter($brv_v, "is_string"))!=count($brv_v) : !is_string($brv_v)) {
			$brv_erreur("la réponse à la question « ".$brv_question." » n'a pas la forme qu'envoie le formulaire.");
			$_POST[$brv_nom] = $brv_vide;
			continue;
		}
		$brv_long = false;
		foreach ((array)$brv_v as $brv_t) {
			$brv_n = strlen($brv_t) - preg_match_all('/[\x80-\xBF]/', $brv_t);  // caractères UTF-8
			$brv_total += $brv_n;
			$brv_long = $brv_long || $brv_n>$brv_max;
		}
		if ($brv_long)
			$brv_erreur("la réponse à la question « ".$brv_question." » dépasse ".$brv_max." caractères.");
	}
	if ($brv_total>$brv_envoi_max)
		$brv_erreur("l'envoi dépasse ".$brv_envoi_max." caractères de réponses en tout: raccourcir les réponses.");
}
