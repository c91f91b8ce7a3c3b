if ($brv_maximum>0)
	$brv_rendu(true);
$brv_prise = $brv_rendu = null;
