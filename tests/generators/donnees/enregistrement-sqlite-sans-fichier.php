// ---- Enregistrement des réponses ----
// Les réponses acceptées vont dans une table, une ligne par envoi: id, recu (date et heure UTC),
// puis une colonne par champ; un champ ajouté plus tard au questionnaire y ajoute sa colonne. Un
// robot qui remplit le champ piège de la page n'est pas enregistré. Un échec ajoute une ligne
// d'erreur au tableau des réponses; sa raison va au journal d'erreurs de PHP, jamais dans la page.
$brv_base = "sqlite";
$brv_dossier = __DIR__."/../donnees";  // dossier des données, fermé au web
$brv_table = "Enquete_1";
$brv_champs = array(  // nom du champ => "texte", "cases" (valeurs cochées, en JSON) ou "fichier"
	"nom" => "texte",
	"coul" => "cases",
	"r\\e\"m\$x" => "texte",
);
$brv_taille_base = 1073741824;  // octets: au-delà, la base n'accepte plus de réponses
$brv_par_minute = 60;  // réponses acceptées par minute depuis une même adresse (0: sans limite)
$brv_merci = "Merci ! Vos réponses ont été enregistrées.";  // ce que lit le répondant quand ses réponses sont enregistrées
$brv_controles = array(  // champ à choix ou nombre => question, valeurs offertes ou sorte de nombre
	"coul" => array("question" => "coul", "choix" => array()),
);
$brv_q = function ($nom) { return '"'.str_replace('"', '""', $nom).'"'; };  // un nom de table ou de colonne
$brv_texte = function ($v) {  // une réponse en texte UTF-8 valide, sans caractère nul
	if (!is_string($v))
		return null;
	if (!preg_match('//u', $v))
		$v = json_decode(json_encode($v, JSON_INVALID_UTF8_SUBSTITUTE));
	return str_replace("\0", "\u{FFFD}", $v);
};
// Le nombre qu'a accepté le contrôle des bornes, en un seul texte (42, 0.5, 1.5E-7); null pour un réel
// sans borne d'un côté qui n'est pas entre -1e15 et 1e15.
$brv_nombre = function ($v, $c) {
	if ($c["nombre"]=="entier") {
		sscanf($v, "%d", $brv_n);
		return is_int($brv_n) ? (string)$brv_n : null;
	}
	sscanf($v, "%f", $brv_x);
	if (!is_float($brv_x) || !is_finite($brv_x) || ($c["sans_borne"][0] && $brv_x<=-1e15) || ($c["sans_borne"][1] && $brv_x>=1e15))
		return null;
	return $brv_x==floor($brv_x) && abs($brv_x)<1e15 ? (string)(int)$brv_x : var_export($brv_x, true);
};
if (isset($brv_coupe))  // un envoi coupé: seule la ligne qui le dit est montrée
	$formData = substr($formData, 0, $brv_coupe);
if ($nbErr==0 && $_SERVER["REQUEST_METHOD"]=="POST" && !isset($_POST["brv_site"])) {
	// Le formulaire n'est pas arrivé en entier: l'envoi dépasse ce que le serveur accepte.
	$nbErr++;
	$formData=$formData."<tr><td colspan=\"2\"><b>ERREUR:</b> les réponses sont trop volumineuses pour être reçues et n'ont pas été enregistrées: envoyer un fichier plus petit.</td></tr>";
} elseif ($nbErr==0 && $_SERVER["REQUEST_METHOD"]=="POST" && $_POST["brv_site"]==="") {
	$brv_valeurs = array("recu" => gmdate('Y-m-d\TH:i:s\Z'));  // colonne => valeur
	$brv_envois = array();  // fichier reçu => nom sous lequel il est gardé
	$brv_places = array();  // fichiers déjà placés dans le dossier
	$brv_refus = "";  // lignes des fichiers refusés
	try {
		// 1. Une valeur par colonne; un fichier joint doit avoir une extension permise et sa taille.
		foreach ($brv_champs as $brv_nom => $brv_sorte) {
			// Une réponse à choix doit être un des choix offerts, un nombre entre les bornes d'un réel.
			$brv_c = $brv_controles[$brv_nom] ?? array();
			$brv_hors = "<tr><td colspan=\"2\"><b>ERREUR:</b> la réponse à la question « ".($brv_c["question"] ?? "")." » ";
			if ($brv_sorte=="texte") {
				$brv_v = isset($brv_absents[$brv_nom]) ? null : $brv_texte($_POST[$brv_nom] ?? null);
				if (isset($brv_c["choix"]) && $brv_v!==null && $brv_v!=="" && !in_array($brv_v, $brv_c["choix"], true))
					$brv_refus = $brv_refus.$brv_hors."n'est pas un des choix qu'offre le formulaire.</td></tr>";
				if (isset($brv_c["nombre"]) && $brv_v!==null && trim($brv_v)!=="") {
					$brv_v = $brv_nombre($brv_v, $brv_c);
					if ($brv_v===null)
						$brv_refus = $brv_refus.$brv_hors."n'est pas un nombre réel entre -1e15 et 1e15 (exclus), ce qu'accepte un champ sans borne.</td></tr>";
				}
				$brv_valeurs[$brv_nom] = $brv_v;
			} elseif ($brv_sorte=="cases") {
				$brv_cases = array_map($brv_texte, array_values((array)($_POST[$brv_nom] ?? array())));
				if (isset($brv_c["choix"]) && array_diff($brv_cases, $brv_c["choix"]))
					$brv_refus = $brv_refus.$brv_hors."n'est pas faite des choix qu'offre le formulaire.</td></tr>";
				$brv_valeurs[$brv_nom] = json_encode($brv_cases, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
			}
		}
		if ($brv_refus!="") {
			// Rien n'est enregistré: le répondant peut revenir au formulaire et corriger sa réponse.
			$nbErr++;
			$formData=$formData.$brv_refus;
		} else {
			// 2. Le dossier des données, fermé au web (Apache; nginx: voir le mode d'emploi), et la base.
			if (!is_dir($brv_dossier) && !@mkdir($brv_dossier, 0700, true) && !is_dir($brv_dossier))
				throw new RuntimeException("dossier impossible à créer: ".(error_get_last()["message"] ?? ""));
			foreach (array(".htaccess" => "# Aucun fichier de ce dossier n'est servi (Apache 2.4, puis 2.2).\n<IfModule mod_authz_core.c>\n\tRequire all denied\n</IfModule>\n<IfModule !mod_authz_core.c>\n\tOrder deny,allow\n\tDeny from all\n</IfModule>\n# Sinon, un fichier joint est téléchargé, jamais ouvert comme une page du site.\n<IfModule mod_headers.c>\n\tHeader set Content-Disposition attachment\n\tHeader set X-Content-Type-Options nosniff\n</IfModule>\n", "index.html" => "") as $brv_nom => $brv_contenu)
				if (!file_exists($brv_dossier."/".$brv_nom) && @file_put_contents($brv_dossier."/".$brv_nom, $brv_contenu)===false)
					throw new RuntimeException("fichier impossible à écrire: ".(error_get_last()["message"] ?? ""));
			// Le dossier du questionnaire n'est pas listé non plus: un index.html vide y est ajouté quand il
			// n'a aucune page d'index et que PHP peut y écrire; jamais remplacé.
			$brv_index = is_writable(__DIR__) ? @scandir(__DIR__) : false;
			if ($brv_index!==false && !preg_grep('/^index\./i', $brv_index) && ($brv_h = @fopen(__DIR__."/index.html", "x")))
				fclose($brv_h);
			// Chaque envoi ouvre la base et la ferme: une connexion gardée d'un envoi à l'autre ne voit pas son
			// fichier coupé, remplacé ou supprimé, et y écrit des réponses perdues. La dernière connexion fermée
			// reporte le journal (WAL) dans le fichier, seul à jour dès que le site se repose; sous la charge il a
			// au plus quelques envois de retard. Les envois simultanés attendent leur tour (30 secondes au plus).
			// Une réponse enregistrée survit à l'arrêt de PHP; une panne de courant peut perdre les toutes
			// dernières (synchronous NORMAL: le disque n'est pas attendu à chaque envoi), jamais la base.
			$brv_fichier = $brv_dossier."/reponses.sqlite";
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
								&& !@rename($brv_fichier.$brv_s, $brv_dossier."/ecarte-".gmdate('Ymd\THis\Z')."-".bin2hex(random_bytes(4))."-reponses.sqlite".$brv_s))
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
			// La base pleine, ou trop d'envois depuis l'adresse du répondant: rien n'est enregistré.
			clearstatcache();
			$brv_taille = (int)@filesize($brv_fichier) + (int)@filesize($brv_fichier."-wal");  // la base et son journal
			if ($brv_taille>=$brv_taille_base)
				throw new OverflowException("le questionnaire est complet: il n'accepte plus de réponses.");
			// Chaque adresse compte ses envois dans une table à part, sous une empreinte (HMAC) faite avec une clé
			// tirée au hasard au premier envoi, gardée dans le dossier des données: jamais l'adresse elle-même,
			// jamais avec les réponses, et sa ligne part une minute après le premier envoi qu'elle compte. Chaque
			// requête vaut en entier ou pas du tout: des envois simultanés d'une adresse n'en passent pas plus.
			if ($brv_par_minute>0) {
				$brv_fichier_cle = $brv_dossier."/cle-adresses.php";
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
				$brv_adresses = $brv_q("brv_adresses");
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
			// 3. Les fichiers joints dans le dossier, sous leur nom tiré au hasard.
			// Chacun compte comme placé avant d'y aller: une copie interrompue (disque plein) part aussi.
			foreach ($brv_envois as $brv_temporaire => $brv_garde) {
				$brv_places[] = $brv_dossier."/".$brv_garde;
				if (!@move_uploaded_file($brv_temporaire, $brv_dossier."/".$brv_garde))
					throw new RuntimeException("fichier joint impossible à placer: ".(error_get_last()["message"] ?? ""));
			}
			// 4. La ligne. Quand la table ou une de ses colonnes manque, elles sont ajoutées dans l'ordre,
			// puis la ligne; un autre envoi peut en faire autant au même instant: seul compte qu'elles
			// soient toutes là ensuite.
			$brv_ajout = function () use ($brv_pdo, $brv_q, $brv_table, $brv_valeurs) {
				$brv_pdo->prepare("INSERT INTO ".$brv_q($brv_table)." (".implode(", ", array_map($brv_q, array_keys($brv_valeurs)))
					.") VALUES (".implode(", ", array_fill(0, count($brv_valeurs), "?")).")")->execute(array_values($brv_valeurs));
			};
			try {
				$brv_ajout();
			} catch (PDOException $brv_refus_ligne) {
				$brv_manquantes = function () use ($brv_pdo, $brv_table, $brv_valeurs) {
					$brv_liste = $brv_pdo->prepare("SELECT name FROM pragma_table_info(?)");
					$brv_liste->execute(array($brv_table));
					$brv_la = array_map("strtolower", $brv_liste->fetchAll(PDO::FETCH_COLUMN));  // sans casse
					return array_values(array_filter(array_keys($brv_valeurs), function ($brv_c) use ($brv_la) {
						return !in_array(strtolower($brv_c), $brv_la, true);
					}));
				};
				// Un autre envoi a pu compléter la table depuis: la ligne est alors ajoutée telle quelle.
				$brv_ajouts = $brv_manquantes();
				if ($brv_ajouts) {
					$brv_sql = array("CREATE TABLE IF NOT EXISTS ".$brv_q($brv_table)." (".$brv_q("id")." INTEGER PRIMARY KEY AUTOINCREMENT)");
					foreach ($brv_ajouts as $brv_c)
						$brv_sql[] = "ALTER TABLE ".$brv_q($brv_table)." ADD COLUMN ".$brv_q($brv_c)." TEXT";
					$brv_echec = null;
					foreach ($brv_sql as $brv_s)
						try { $brv_pdo->exec($brv_s); } catch (PDOException $brv_e) { $brv_echec = $brv_e; }
					if ($brv_manquantes())
						throw $brv_echec ?? new RuntimeException("colonnes absentes de la table");
				}
				$brv_ajout();
			}
			// La connexion fermée (la dernière reporte le journal dans le fichier), le fichier doit être encore
			// celui où la ligne est allée: coupé, remplacé ou supprimé entre-temps, l'envoi n'est pas dit enregistré.
			$brv_ajout = $brv_manquantes = $brv_pdo = null;
			$brv_apres = $brv_etat();
			if ($brv_touche($brv_avant, $brv_apres))
				throw new RuntimeException("la base a été touchée pendant l'envoi: ".json_encode(array($brv_avant, $brv_apres)));
			if ($brv_apres!=$brv_avant)
				$brv_note($brv_apres);
			flock($brv_verrou, LOCK_UN);
			if ($brv_merci!=="")
				$formData=$formData."<tr><td colspan=\"2\">".htmlspecialchars($brv_merci)."</td></tr>";
		}
	} catch (OverflowException $brv_e) {
		$nbErr++;
		$formData=$formData."<tr><td colspan=\"2\"><b>ERREUR:</b> ".$brv_e->getMessage()."</td></tr>";
	} catch (Throwable $brv_e) {
		foreach ($brv_places as $brv_p)
			@unlink($brv_p);
		error_log("Réponses non enregistrées: ".$brv_e->getMessage());
		$nbErr++;
		$formData=$formData."<tr><td colspan=\"2\"><b>ERREUR:</b> les réponses n'ont pas pu être enregistrées. Réessayer plus tard.</td></tr>";
	}
}
