$brv_extensions = array({{extensions}});  // les fichiers joints permis
$brv_taille_max = {{taille_max}};  // octets par fichier joint
$brv_taille_texte = $brv_taille_max>=1048576 ? str_replace(".", ",", round($brv_taille_max/1048576, 1))." Mo" : round($brv_taille_max/1024)." Ko";
