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
