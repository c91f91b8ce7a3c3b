// La base garde sa connexion d'un envoi à l'autre (l'ouvrir coûte plus que d'écrire), tant que
// son fichier reste le même; les envois simultanés attendent leur tour (WAL, 30 secondes au plus).
// Une réponse enregistrée survit à l'arrêt de PHP; une panne de courant peut perdre les toutes
// dernières (synchronous NORMAL: le disque n'est pas attendu à chaque envoi), jamais la base.
$brv_fichier = $brv_dossier."/{{fichier_base}}";
clearstatcache(true, $brv_fichier);
$brv_inode = @fileinode($brv_fichier);
$brv_pdo = new PDO($brv_base.":".$brv_fichier, null, null, array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
	PDO::ATTR_TIMEOUT => 30, PDO::ATTR_PERSISTENT => $brv_inode ? "brv-".$brv_inode : false));
// Une base neuve passe en WAL au premier envoi qui le demande; un autre qui la trouve occupée à cet
// instant (SQLite 5 ou 6) écrit sa ligne à son tour sans ce passage, que les envois suivants demandent.
try {
	$brv_pdo->exec("PRAGMA journal_mode = WAL");
} catch (PDOException $brv_e) {
	if (!in_array($brv_e->errorInfo[1] ?? null, array(5, 6), true))
		throw $brv_e;
}
$brv_pdo->exec("PRAGMA synchronous = NORMAL");
