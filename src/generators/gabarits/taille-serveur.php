$brv_taille = $brv_pdo->prepare("{{taille_table}}");  // selon les statistiques du serveur
$brv_taille->execute(array($brv_table));
$brv_taille = (int)$brv_taille->fetchColumn();
