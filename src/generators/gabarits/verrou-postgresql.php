// Un verrou consultatif du serveur, propre à la table, que la fin de la connexion rend aussi.
$brv_cle_verrou = hexdec(substr(sha1($brv_table), 0, 15));
$brv_prise = function () use ($brv_pdo, $brv_cle_verrou) {
	$brv_pdo->exec("SET lock_timeout = '30s'");
	$brv_pdo->prepare("SELECT pg_advisory_lock(CAST(? AS BIGINT))")->execute(array($brv_cle_verrou));
};
$brv_rendu = function ($brv_garde) use ($brv_pdo, $brv_cle_verrou) {
	$brv_pdo->prepare("SELECT pg_advisory_unlock(CAST(? AS BIGINT))")->execute(array($brv_cle_verrou));
};
