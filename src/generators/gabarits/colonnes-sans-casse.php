$brv_la = array_map("strtolower", $brv_liste->fetchAll(PDO::FETCH_COLUMN));  // sans casse
return array_values(array_filter(array_keys($brv_valeurs), function ($brv_c) use ($brv_la) {
	return !in_array(strtolower($brv_c), $brv_la, true);
}));
