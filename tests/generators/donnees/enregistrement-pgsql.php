// ---- Enregistrement des réponses ----
// Les réponses acceptées vont dans une table, une ligne par envoi: id, recu (date et heure UTC),
// puis une colonne par champ; un champ ajouté plus tard au questionnaire y ajoute sa colonne. Un
// robot qui remplit le champ piège de la page n'est pas enregistré. Un échec ajoute une ligne
// d'erreur au tableau des réponses; sa raison va au journal d'erreurs de PHP, jamais dans la page.
$brv_base = "pgsql";
$brv_dossier = __DIR__."/a/b-c/d.e";  // dossier des données, fermé au web
$brv_table = "_t";
$brv_champs = array(  // nom du champ => "texte", "cases" (valeurs cochées, en JSON) ou "fichier"
	"nom" => "texte",
	"age" => "texte",
	"taille" => "texte",
	"civ" => "texte",
	"coul" => "cases",
	"pays" => "texte",
	"rem" => "texte",
	"photo" => "fichier",
);
$brv_extensions = array("txt");  // les fichiers joints permis
$brv_taille_max = 2147483648;  // octets par fichier joint
$brv_taille_texte = $brv_taille_max>=1048576 ? str_replace(".", ",", round($brv_taille_max/1048576, 1))." Mo" : round($brv_taille_max/1024)." Ko";
$brv_taille_base = 1073741824;  // octets: au-delà, la base n'accepte plus de réponses
$brv_par_minute = 60;  // réponses acceptées par minute depuis une même adresse (0: sans limite)
$brv_merci = "Merci ! Vos réponses ont été enregistrées.";  // ce que lit le répondant quand ses réponses sont enregistrées
$brv_controles = array(  // champ à choix ou nombre => question, valeurs offertes ou sorte de nombre
	"age" => array("question" => "age", "nombre" => "entier"),
	"taille" => array("question" => "taille", "nombre" => "reel", "sans_borne" => array(false, true)),
	"civ" => array("question" => "civ", "choix" => array("Mme", "M")),
	"coul" => array("question" => "coul", "choix" => array("r", "v\$", "b\\")),
	"pays" => array("question" => "pays", "choix" => array("ch", "é l")),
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
			} else {
				$brv_f = $_FILES[$brv_nom] ?? null;
				$brv_valeurs += array($brv_nom => null, $brv_nom."_fichier" => null, $brv_nom."_taille" => null);
				if (!is_array($brv_f) || !is_int($brv_f["error"]) || $brv_f["error"]==UPLOAD_ERR_NO_FILE)
					continue;
				$brv_envoye = $brv_texte(basename($brv_f["name"]));
				$brv_extension = strtolower(pathinfo($brv_envoye, PATHINFO_EXTENSION));
				if ($brv_f["error"]!=UPLOAD_ERR_OK) {  // la ligne du champ dit pourquoi
					$brv_refus = $brv_refus."<tr><td colspan=\"2\"><b>ERREUR:</b> le fichier « ".htmlspecialchars($brv_envoye)
						." » n'est pas arrivé: les réponses n'ont pas été enregistrées.</td></tr>";
					continue;
				}
				if ($brv_f["size"]>$brv_taille_max || !in_array($brv_extension, $brv_extensions, true)) {
					$brv_refus = $brv_refus."<tr><td colspan=\"2\"><b>ERREUR:</b> le fichier « ".htmlspecialchars($brv_envoye)
						." » n'est pas accepté (".implode(", ", $brv_extensions).", au plus ".$brv_taille_texte.").</td></tr>";
					continue;
				}
				$brv_garde = bin2hex(random_bytes(16)).".".$brv_extension;
				$brv_envois[$brv_f["tmp_name"]] = $brv_garde;
				$brv_valeurs[$brv_nom] = $brv_envoye;
				$brv_valeurs[$brv_nom."_fichier"] = $brv_garde;
				$brv_valeurs[$brv_nom."_taille"] = (string)$brv_f["size"];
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
			$brv_pdo->exec("SET client_encoding TO 'UTF8'");
			// La base pleine, ou trop d'envois depuis l'adresse du répondant: rien n'est enregistré.
			$brv_taille = $brv_pdo->prepare("SELECT COALESCE(pg_total_relation_size(to_regclass(quote_ident(?))), 0)");  // selon les statistiques du serveur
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
					$brv_liste = $brv_pdo->prepare("SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() AND table_name = ?");
					$brv_liste->execute(array($brv_table));
					$brv_la = $brv_liste->fetchAll(PDO::FETCH_COLUMN);
					return array_values(array_filter(array_keys($brv_valeurs), function ($brv_c) use ($brv_la) {
						return !in_array($brv_c, $brv_la, true);
					}));
				};
				// Un autre envoi a pu compléter la table depuis: la ligne est alors ajoutée telle quelle.
				$brv_ajouts = $brv_manquantes();
				if ($brv_ajouts) {
					$brv_sql = array("CREATE TABLE IF NOT EXISTS ".$brv_q($brv_table)." (".$brv_q("id")." BIGSERIAL PRIMARY KEY)");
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
