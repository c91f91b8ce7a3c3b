// Au plus $brv_maximum lignes, quel que soit le nombre d'envois simultanés: le compte et la ligne se
// font sous un même verrou, que chaque envoi prend à son tour et rend une fois sa ligne ajoutée.
{{verrou}}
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
