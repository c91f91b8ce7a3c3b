<?php
// ---- Demandes du programme Brovanel ----
// Avant toute sortie du script: une demande POST du programme qui porte la clé de ce questionnaire
// (en-tête X-Brovanel-Cle, jamais dans l'adresse) reçoit sa réponse en JSON, et le script s'arrête là.
// Sans la clé, ou avec une autre, le script va son chemin comme si rien n'était demandé. Seule
// l'empreinte SHA-256 de la clé est ici; le programme garde la clé. Aucune réponse, aucun chemin hors
// du site, aucun mot de passe n'est jamais envoyé.
$brv_empreinte_cle = "3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f9";
if (($_SERVER["REQUEST_METHOD"] ?? "")=="POST" && is_string($_SERVER["HTTP_X_BROVANEL_CLE"] ?? null)
	&& hash_equals($brv_empreinte_cle, hash("sha256", $_SERVER["HTTP_X_BROVANEL_CLE"]))) {
	header("Content-Type: application/json; charset=utf-8");
	header("Cache-Control: no-store");
	$brv_demande = $_SERVER["HTTP_X_BROVANEL_DEMANDE"] ?? "diagnostic";
	if ($brv_demande!=="diagnostic") {
		echo json_encode(array("demande" => "inconnue"));
		exit;
	}
	// Diagnostic: ce script, le PHP du serveur et ce qu'il peut faire du dossier des données.
	$brv_dossier = __DIR__."/../don\"n\$ees";
	$brv_nom_compte = function ($id) {
		if ($id===false)
			return "";
		$brv_c = function_exists("posix_getpwuid") ? posix_getpwuid($id) : false;
		return is_array($brv_c) ? $brv_c["name"] : (string)$id;
	};
	$brv_etat = function ($chemin) use ($brv_nom_compte) {
		clearstatcache();
		return array("existe" => file_exists($chemin), "ecriture" => is_writable($chemin),
			"proprietaire" => file_exists($chemin) ? $brv_nom_compte(@fileowner($chemin)) : "",
			"mode" => file_exists($chemin) ? sprintf("%o", @fileperms($chemin) & 0777) : "");
	};
	$brv_d = array(
		"demande" => "diagnostic",
		"script" => (string)@hash_file("sha256", __FILE__),
		"php" => PHP_VERSION,
		"pdo" => class_exists("PDO") ? implode(",", PDO::getAvailableDrivers()) : "",
		"base" => "pgsql",
		"upload_max_filesize" => (string)ini_get("upload_max_filesize"),
		"post_max_size" => (string)ini_get("post_max_size"),
		"max_file_uploads" => (string)ini_get("max_file_uploads"),
		"file_uploads" => (bool)filter_var(ini_get("file_uploads"), FILTER_VALIDATE_BOOLEAN),
		"fuseau" => date_default_timezone_get(),
		"mail" => function_exists("mail"),
		"compte" => function_exists("posix_geteuid") ? $brv_nom_compte(posix_geteuid()) : get_current_user(),
		"compte_sur" => function_exists("posix_geteuid"),
	);
	$brv_e = $brv_etat($brv_dossier);
	$brv_p = $brv_etat(dirname($brv_dossier));
	$brv_d += array("dossier_existe" => $brv_e["existe"], "dossier_proprietaire" => $brv_e["proprietaire"],
		"dossier_mode" => $brv_e["mode"], "parent_proprietaire" => $brv_p["proprietaire"],
		"parent_mode" => $brv_p["mode"]);
	// Créer le dossier comme l'enregistrement le crée, y écrire un fichier, puis tout remettre en l'état.
	$brv_cree = !$brv_e["existe"] && @mkdir($brv_dossier, 0700, true);
	$brv_essai = $brv_dossier."/.brv-essai-".bin2hex(random_bytes(8));
	$brv_d["dossier_ecriture"] = is_dir($brv_dossier) && @file_put_contents($brv_essai, "")!==false;
	if ($brv_d["dossier_ecriture"])
		@unlink($brv_essai);
	if ($brv_cree)
		@rmdir($brv_dossier);
	// Le nom d'un fichier joint gardé (un nom tiré au hasard), pour vérifier qu'il n'est pas servi.
	$brv_d["fichier_joint"] = "";
	foreach (is_dir($brv_dossier) ? (array)@scandir($brv_dossier) : array() as $brv_nom)
		if (preg_match('/^[0-9a-f]{32}\.[a-z0-9]{1,10}$/', $brv_nom)) {
			$brv_d["fichier_joint"] = $brv_nom;
			break;
		}
	echo json_encode($brv_d);
	exit;
}
unset($brv_empreinte_cle);
?>
