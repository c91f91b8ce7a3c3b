// ---- Enregistrement des réponses ----
// Les réponses acceptées vont dans une table, une ligne par envoi: id, recu (date et heure UTC),
// puis une colonne par champ; un champ ajouté plus tard au questionnaire y ajoute sa colonne. Un
// robot qui remplit le champ piège de la page n'est pas enregistré. Un échec ajoute une ligne
// d'erreur au tableau des réponses; sa raison va au journal d'erreurs de PHP, jamais dans la page.
$brv_base = "{{base}}";
$brv_dossier = __DIR__."/{{dossier}}";  // dossier des données, fermé au web
$brv_table = "{{table}}";
$brv_champs = array(  // nom du champ => "texte", "cases" (valeurs cochées, en JSON) ou "fichier"
	{{champs}}
);
{{reglages_fichiers}}
$brv_taille_base = {{taille_base}};  // octets: au-delà, la base n'accepte plus de réponses
$brv_par_minute = {{par_minute}};  // réponses acceptées par minute depuis une même adresse (0: sans limite)
$brv_merci = "{{merci}}";  // ce que lit le répondant quand ses réponses sont enregistrées
{{collecte}}
$brv_controles = array(  // champ à choix ou nombre => question, valeurs offertes ou sorte de nombre
	{{controles}}
);
$brv_q = function ($nom) { return '{{guillemet}}'.str_replace('{{guillemet}}', '{{guillemet}}{{guillemet}}', $nom).'{{guillemet}}'; };  // un nom de table ou de colonne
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
if ($nbErr==0 && $_SERVER["REQUEST_METHOD"]=="POST" && !isset($_POST["{{piege}}"])) {
	// Le formulaire n'est pas arrivé en entier: l'envoi dépasse ce que le serveur accepte.
	$nbErr++;
	$formData=$formData."<tr><td colspan=\"2\"><b>ERREUR:</b> {{trop_gros}}</td></tr>";
} elseif ($nbErr==0 && $_SERVER["REQUEST_METHOD"]=="POST" && $_POST["{{piege}}"]==="") {
	$brv_valeurs = array("recu" => gmdate('Y-m-d\TH:i:s\Z'));  // colonne => valeur
	$brv_envois = array();  // fichier reçu => nom sous lequel il est gardé
	$brv_places = array();  // fichiers déjà placés dans le dossier
	$brv_refus = "";  // lignes des fichiers refusés
	try {
		{{fermee}}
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
			{{fichier}}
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
			foreach (array(".htaccess" => {{htaccess}}, "index.html" => "") as $brv_nom => $brv_contenu)
				if (!file_exists($brv_dossier."/".$brv_nom) && @file_put_contents($brv_dossier."/".$brv_nom, $brv_contenu)===false)
					throw new RuntimeException("fichier impossible à écrire: ".(error_get_last()["message"] ?? ""));
			// Le dossier du questionnaire n'est pas listé non plus: un index.html vide y est ajouté quand il
			// n'a aucune page d'index et que PHP peut y écrire; jamais remplacé.
			$brv_index = is_writable(__DIR__) ? @scandir(__DIR__) : false;
			if ($brv_index!==false && !preg_grep('/^index\./i', $brv_index) && ($brv_h = @fopen(__DIR__."/index.html", "x")))
				fclose($brv_h);
			{{connexion}}
			// La base pleine, ou trop d'envois depuis l'adresse du répondant: rien n'est enregistré.
			{{taille}}
			if ($brv_taille>=$brv_taille_base)
				throw new OverflowException("le questionnaire est complet: il n'accepte plus de réponses.");
			{{debit}}
			{{maximum}}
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
					$brv_liste = $brv_pdo->prepare("{{liste_colonnes}}");
					$brv_liste->execute(array($brv_table));
					{{colonnes_presentes}}
				};
				// Un autre envoi a pu compléter la table depuis: la ligne est alors ajoutée telle quelle.
				$brv_ajouts = $brv_manquantes();
				if ($brv_ajouts) {
					$brv_sql = array("CREATE TABLE IF NOT EXISTS ".$brv_q($brv_table)." (".$brv_q("id")." {{cle_id}}){{apres_table}}");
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
			{{maximum_fin}}
			{{fermeture}}
			if ($brv_merci!=="")
				$formData=$formData."<tr><td colspan=\"2\">".htmlspecialchars($brv_merci)."</td></tr>";
		}
	{{repond_ferme}}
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
