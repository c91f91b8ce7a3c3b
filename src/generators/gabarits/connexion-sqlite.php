// Chaque envoi ouvre la base et la ferme: une connexion gardée d'un envoi à l'autre ne voit pas son
// fichier coupé, remplacé ou supprimé, et y écrit des réponses perdues. La dernière connexion fermée
// reporte le journal (WAL) dans le fichier, seul à jour dès que le site se repose; sous la charge il a
// au plus quelques envois de retard. Les envois simultanés attendent leur tour (30 secondes au plus).
// Une réponse enregistrée survit à l'arrêt de PHP; une panne de courant peut perdre les toutes
// dernières (synchronous NORMAL: le disque n'est pas attendu à chaque envoi), jamais la base.
$brv_fichier = $brv_dossier."/{{fichier_base}}";
// Ce que le fichier montre de lui: appareil, inode, taille, les octets de son en-tête que l'écriture
// des réponses ne change pas (signature, taille des pages, identifiant...) et ses deux compteurs qui ne
// font que croître (changements, nombre de pages); null sans fichier.
$brv_etat = function () use ($brv_fichier) {
	clearstatcache(true, $brv_fichier);
	if (!file_exists($brv_fichier))
		return null;
	$f = @fopen($brv_fichier, "rb");
	if ($f===false)
		throw new RuntimeException("base illisible: ".(error_get_last()["message"] ?? ""));
	$s = fstat($f);
	$t = (string)fread($f, 100);
	fclose($f);
	$n = strlen($t)==100 ? unpack("N2", substr($t, 24, 8)) : array(1 => 0, 2 => 0);
	return array($s["dev"], $s["ino"], $s["size"], bin2hex(substr($t, 0, 18).substr($t, 20, 4).substr($t, 64, 28)), $n[1], $n[2]);
};
// Le fichier n'est plus celui que l'envoi d'avant a laissé: supprimé, un autre à sa place, plus court
// (coupé sur place), son en-tête changé ou ses compteurs revenus en arrière (écrasé sur place).
$brv_touche = function ($vu, $etat) {
	return $vu===null || $etat===null || $vu[0]!=$etat[0] || $vu[1]!=$etat[1] || $etat[2]<$vu[2]
		|| ($vu[3]!=="" && $vu[3]!==$etat[3]) || $etat[4]<$vu[4] || $etat[5]<$vu[5];
};
// Ce qui a été vu du fichier, gardé à côté de lui; remplacé d'un coup, jamais lu à moitié écrit.
$brv_vu = function () use ($brv_fichier) {
	$v = json_decode((string)@file_get_contents($brv_fichier."-vu"), true);
	return is_array($v) && count($v)==6 ? $v : null;
};
$brv_note = function ($etat) use ($brv_fichier) {
	$t = $brv_fichier."-vu.".bin2hex(random_bytes(6));
	if (@file_put_contents($t, json_encode($etat))===false || !@rename($t, $brv_fichier."-vu")) {
		@unlink($t);
		throw new RuntimeException("fichier impossible à écrire: ".(error_get_last()["message"] ?? ""));
	}
};
// Un envoi tient le verrou "-verrou" partagé tant que la base est ouverte; un envoi qui répare la
// base le tient seul. La porte, prise un instant à chaque entrée, arrête les nouveaux venus pendant
// que celui qui répare attend la fin des envois en cours (30 secondes au plus).
$brv_verrou = @fopen($brv_fichier."-verrou", "c");
$brv_porte = @fopen($brv_fichier."-porte", "c");
if ($brv_verrou===false || $brv_porte===false)
	throw new RuntimeException("verrou impossible à ouvrir: ".(error_get_last()["message"] ?? ""));
$brv_prend = function ($mode) use ($brv_verrou, $brv_porte) {
	flock($brv_porte, LOCK_EX);
	for ($fin = microtime(true) + 30; !flock($brv_verrou, $mode==LOCK_SH ? LOCK_SH : LOCK_EX | LOCK_NB); usleep(1000))
		if (microtime(true) > $fin) {
			flock($brv_porte, LOCK_UN);
			throw new RuntimeException("base tenue trop longtemps par un autre envoi");
		}
	flock($brv_porte, LOCK_UN);
};
for ($brv_essai = 0; ; $brv_essai++) {
	$brv_prend(LOCK_SH);
	$brv_avant = $brv_etat();
	if (!$brv_touche($brv_vu(), $brv_avant))
		break;
	if ($brv_essai==2)
		throw new RuntimeException("la base change sans cesse");
	// Seul avec la base: aucun autre envoi ne l'a ouverte.
	flock($brv_verrou, LOCK_UN);
	$brv_prend(LOCK_EX);
	$brv_vu_avant = $brv_vu();
	$brv_avant = $brv_etat();
	if ($brv_touche($brv_vu_avant, $brv_avant)) {
		// Le journal et la mémoire partagée d'un fichier supprimé ou touché ne sont jamais lus dans le
		// fichier d'à présent: ils sont mis de côté, et les réponses qu'ils gardaient avec eux.
		if ($brv_avant===null || $brv_vu_avant!==null)
			foreach (array("-wal", "-shm") as $brv_s)
				if (file_exists($brv_fichier.$brv_s)
					&& !@rename($brv_fichier.$brv_s, $brv_dossier."/ecarte-".gmdate('Ymd\THis\Z')."-".bin2hex(random_bytes(4))."-{{fichier_base}}".$brv_s))
					throw new RuntimeException("journal impossible à mettre de côté: ".(error_get_last()["message"] ?? ""));
		if ($brv_avant===null) {
			// Une base neuve: le fichier vide, que SQLite prend pour une base sans table.
			if (($brv_f = @fopen($brv_fichier, "x"))===false && !file_exists($brv_fichier))
				throw new RuntimeException("base impossible à créer: ".(error_get_last()["message"] ?? ""));
			if ($brv_f!==false)
				fclose($brv_f);
		} elseif ($brv_vu_avant!==null && $brv_avant[2]>0) {
			// Un fichier touché est lu en entier avant d'y écrire: une base abîmée ne reçoit rien.
			$brv_pdo = new PDO($brv_base.":".$brv_fichier, null, null, array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_TIMEOUT => 30));
			$brv_controle = $brv_pdo->query("PRAGMA quick_check")->fetchAll(PDO::FETCH_COLUMN);
			$brv_pdo = null;
			if ($brv_controle!==array("ok"))
				throw new RuntimeException("base abîmée, rien n'y est écrit: ".implode("; ", $brv_controle));
		}
		$brv_note($brv_etat());
	}
	flock($brv_verrou, LOCK_UN);
}
$brv_pdo = new PDO($brv_base.":".$brv_fichier, null, null, array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_TIMEOUT => 30));
// Une base neuve passe en WAL au premier envoi qui le demande; un autre qui la trouve occupée à cet
// instant (SQLite 5 ou 6) écrit sa ligne à son tour sans ce passage, que les envois suivants demandent.
try {
	$brv_pdo->exec("PRAGMA journal_mode = WAL");
} catch (PDOException $brv_e) {
	if (!in_array($brv_e->errorInfo[1] ?? null, array(5, 6), true))
		throw $brv_e;
}
// Le journal est reporté dans le fichier toutes les 16 pages (quelques envois), pas 1000.
$brv_pdo->exec("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 16");
