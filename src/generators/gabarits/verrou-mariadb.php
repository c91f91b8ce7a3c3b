// Un verrou nommé du serveur, propre à la table, que la fin de la connexion rend aussi.
$brv_cle_verrou = "brv_".sha1($brv_table);
$brv_prise = function () use ($brv_pdo, $brv_cle_verrou) {
	$brv_s = $brv_pdo->prepare("SELECT GET_LOCK(?, 30)");
	$brv_s->execute(array($brv_cle_verrou));
	if ((int)$brv_s->fetchColumn()!==1)
		throw new RuntimeException("verrou du nombre de réponses tenu trop longtemps par un autre envoi");
	$brv_s->closeCursor();
};
$brv_rendu = function ($brv_garde) use ($brv_pdo, $brv_cle_verrou) {
	$brv_s = $brv_pdo->prepare("SELECT RELEASE_LOCK(?)");
	$brv_s->execute(array($brv_cle_verrou));
	$brv_s->closeCursor();
};
