} catch (DomainException $brv_e) {  // la collecte est finie: la phrase seule, rien d'enregistré
	$nbErr++;
	$formData=$formData."<tr><td colspan=\"2\">".htmlspecialchars($brv_e->getMessage(), ENT_NOQUOTES | ENT_SUBSTITUTE)."</td></tr>";
