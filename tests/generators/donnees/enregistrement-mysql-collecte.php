// ---- Enregistrement des réponses ----
// Les réponses acceptées vont dans une table, une ligne par envoi: id, recu (date et heure UTC),
// puis une colonne par champ; un champ ajouté plus tard au questionnaire y ajoute sa colonne. Un
// robot qui remplit le champ piège de la page n'est pas enregistré. Un échec ajoute une ligne
// d'erreur au tableau des réponses; sa raison va au journal d'erreurs de PHP, jamais dans la page.
$brv_base = "mysql";
$brv_dossier = __DIR__."/reponses";  // dossier des données, fermé au web
$brv_table = "reponses";
$brv_champs = array(  // nom du champ => "texte", "cases" (valeurs cochées, en JSON) ou "fichier"
	"nom" => "texte",
	"coul" => "cases",
	"r\\e\"m\$x" => "texte",
);
$brv_taille_base = 1073741824;  // octets: au-delà, la base n'accepte plus de réponses
$brv_par_minute = 60;  // réponses acceptées par minute depuis une même adresse (0: sans limite)
$brv_merci = "Merci ! Vos réponses ont été enregistrées.";  // ce que lit le répondant quand ses réponses sont enregistrées
$brv_fermeture = "2027-06-30 18:00";  // date et heure du serveur (AAAA-MM-JJ HH:MM) où la collecte finit; "": jamais
$brv_maximum = 50;  // réponses gardées au plus (0: sans limite)
$brv_message_ferme = "Fini: \"merci\" à \$tous \\o/";  // ce que lit le répondant une fois la collecte finie
$brv_controles = array(  // champ à choix ou nombre => question, valeurs offertes ou sorte de nombre
	"coul" => array("question" => "coul", "choix" => array()),
);
$brv_q = function ($nom) { return '`'.str_replace('`', '``', $nom).'`'; };  // un nom de table ou de colonne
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
		// Passé la date de fermeture, à l'heure du serveur (le fuseau de PHP), rien n'est enregistré.
		if ($brv_fermeture!=="" && date("Y-m-d H:i")>=$brv_fermeture)
			throw new DomainException($brv_message_ferme);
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
			$brv_cnx = @include $brv_dossier."/connexion.php";  // dsn, utilisateur, mot_de_passe
			if (!is_array($brv_cnx))
				throw new RuntimeException("réglages de connexion absents: ".$brv_dossier."/connexion.php");
			$brv_pdo = new PDO($brv_cnx["dsn"], $brv_cnx["utilisateur"], $brv_cnx["mot_de_passe"],
				array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION));
			if ($brv_pdo->getAttribute(PDO::ATTR_DRIVER_NAME)!=$brv_base)
				throw new RuntimeException("la connexion n'est pas une base ".$brv_base);
			$brv_pdo->exec("SET NAMES utf8mb4, SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION'");
			// La base pleine, ou trop d'envois depuis l'adresse du répondant: rien n'est enregistré.
			$brv_taille = $brv_pdo->prepare("SELECT COALESCE(SUM(DATA_LENGTH + INDEX_LENGTH), 0) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?");  // selon les statistiques du serveur
			$brv_taille->execute(array($brv_table));
			$brv_taille = (int)$brv_taille->fetchColumn();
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
			// Au plus $brv_maximum lignes, quel que soit le nombre d'envois simultanés: le compte et la ligne se
			// font sous un même verrou, que chaque envoi prend à son tour et rend une fois sa ligne ajoutée.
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
			if ($brv_maximum>0) {
				$brv_prise();
				try {
					$brv_gardees = (int)$brv_pdo->query("SELECT COUNT(*) FROM ".$brv_q($brv_table))->fetchColumn();
				} catch (PDOException $brv_e) {  // pas encore de table
					$brv_gardees = 0;
				}
				if ($brv_gardees>=$brv_maximum) {
					$brv_rendu(false);
					throw new DomainException($brv_message_ferme);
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
					$brv_liste = $brv_pdo->prepare("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?");
					$brv_liste->execute(array($brv_table));
					$brv_la = array_map("strtolower", $brv_liste->fetchAll(PDO::FETCH_COLUMN));  // sans casse
					return array_values(array_filter(array_keys($brv_valeurs), function ($brv_c) use ($brv_la) {
						return !in_array(strtolower($brv_c), $brv_la, true);
					}));
				};
				// Un autre envoi a pu compléter la table depuis: la ligne est alors ajoutée telle quelle.
				$brv_ajouts = $brv_manquantes();
				if ($brv_ajouts) {
					$brv_sql = array("CREATE TABLE IF NOT EXISTS ".$brv_q($brv_table)." (".$brv_q("id")." BIGINT AUTO_INCREMENT PRIMARY KEY) DEFAULT CHARSET=utf8mb4");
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
			if ($brv_maximum>0)
				$brv_rendu(true);
			$brv_prise = $brv_rendu = null;
			if ($brv_merci!=="")
				$formData=$formData."<tr><td colspan=\"2\">".htmlspecialchars($brv_merci)."</td></tr>";
		}
	} catch (DomainException $brv_e) {  // la collecte est finie: la phrase seule, rien d'enregistré
		$nbErr++;
		$formData=$formData."<tr><td colspan=\"2\">".htmlspecialchars($brv_e->getMessage(), ENT_NOQUOTES | ENT_SUBSTITUTE)."</td></tr>";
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
