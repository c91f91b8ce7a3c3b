$brv_la = $brv_liste->fetchAll(PDO::FETCH_COLUMN);
return array_values(array_filter(array_keys($brv_valeurs), function ($brv_c) use ($brv_la) {
	return !in_array($brv_c, $brv_la, true);
}));
