clearstatcache();
$brv_taille = (int)@filesize($brv_fichier) + (int)@filesize($brv_fichier."-wal");  // la base et son journal
