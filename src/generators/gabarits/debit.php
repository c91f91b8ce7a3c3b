// Chaque adresse compte ses envois dans une table à part, sous une empreinte (HMAC) faite avec une clé
// tirée au hasard au premier envoi, gardée dans le dossier des données: jamais l'adresse elle-même,
// jamais avec les réponses, et sa ligne part une minute après le premier envoi qu'elle compte. Chaque
// requête vaut en entier ou pas du tout: des envois simultanés d'une adresse n'en passent pas plus.
if ($brv_par_minute>0) {
	$brv_fichier_cle = $brv_dossier."/{{fichier_cle}}";
	if (!preg_match('/[0-9a-f]{64}/', (string)@file_get_contents($brv_fichier_cle), $brv_m)) {
		// Écrite à côté, puis liée sous son nom s'il est libre: des premiers envois simultanés lisent
		// tous la clé du premier qui l'a liée, jamais une clé à moitié écrite. Renommée à la place là
		// où le système n'a pas de lien, ou sur une clé abîmée.
		$brv_neuf = $brv_fichier_cle.".".bin2hex(random_bytes(8));
		if (@file_put_contents($brv_neuf, "<?php exit; ?>\n".bin2hex(random_bytes(32))."\n")!==false
			&& !@link($brv_neuf, $brv_fichier_cle)
			&& !preg_match('/[0-9a-f]{64}/', (string)@file_get_contents($brv_fichier_cle)))
			@rename($brv_neuf, $brv_fichier_cle);
		@unlink($brv_neuf);
		if (!preg_match('/[0-9a-f]{64}/', (string)@file_get_contents($brv_fichier_cle), $brv_m))
			throw new RuntimeException("clé des adresses impossible à écrire: ".(error_get_last()["message"] ?? ""));
	}
	$brv_empreinte = hash_hmac("sha256", $brv_table."\n".($_SERVER["REMOTE_ADDR"] ?? ""), hex2bin($brv_m[0]));
	$brv_adresses = $brv_q("{{table_adresses}}");
	$brv_maintenant = time();
	$brv_compte_un = function () use ($brv_pdo, $brv_adresses, $brv_empreinte, $brv_maintenant, $brv_par_minute) {
		$brv_compte = $brv_pdo->prepare("UPDATE ".$brv_adresses." SET nombre = nombre + 1 WHERE cle = ? AND debut > ? AND nombre < ?");
		$brv_compte->execute(array($brv_empreinte, $brv_maintenant - 60, $brv_par_minute));
		return $brv_compte->rowCount()==1;
	};
	try {
		$brv_compte_ok = $brv_compte_un();
	} catch (PDOException $brv_e) {  // la table manque: elle est faite plus bas
		$brv_compte_ok = false;
	}
	if (!$brv_compte_ok) {
		// Pas de ligne de moins d'une minute pour cette adresse, ou à la limite: les lignes passées
		// partent, puis la sienne commence; un autre envoi de la même adresse a pu la commencer à
		// l'instant, et l'envoi compte alors dans la sienne s'il y a encore place.
		$brv_purge = function () use ($brv_pdo, $brv_adresses, $brv_maintenant) {
			$brv_pdo->prepare("DELETE FROM ".$brv_adresses." WHERE debut <= ?")->execute(array($brv_maintenant - 60));
		};
		try {
			$brv_purge();
		} catch (PDOException $brv_e) {
			try {
				$brv_pdo->exec("CREATE TABLE IF NOT EXISTS ".$brv_adresses." (cle VARCHAR(64) PRIMARY KEY, debut BIGINT NOT NULL, nombre INTEGER NOT NULL)");
			} catch (PDOException $brv_e) {  // faite au même instant par un autre envoi
			}
			$brv_purge();
		}
		try {
			$brv_pdo->prepare("INSERT INTO ".$brv_adresses." (cle, debut, nombre) VALUES (?, ?, 1)")
				->execute(array($brv_empreinte, $brv_maintenant));
		} catch (PDOException $brv_e) {
			if (strncmp((string)$brv_e->getCode(), "23", 2)!=0)  // autre chose qu'une ligne déjà là
				throw $brv_e;
			if (!$brv_compte_un())
				throw new OverflowException("trop de réponses envoyées depuis cette adresse: réessayer dans une minute.");
		}
	}
}
