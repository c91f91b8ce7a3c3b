$brv_cnx = @include $brv_dossier."/{{fichier_connexion}}";  // dsn, utilisateur, mot_de_passe
if (!is_array($brv_cnx))
	throw new RuntimeException("réglages de connexion absents: ".$brv_dossier."/{{fichier_connexion}}");
$brv_pdo = new PDO($brv_cnx["dsn"], $brv_cnx["utilisateur"], $brv_cnx["mot_de_passe"],
	array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION));
if ($brv_pdo->getAttribute(PDO::ATTR_DRIVER_NAME)!=$brv_base)
	throw new RuntimeException("la connexion n'est pas une base ".$brv_base);
$brv_pdo->exec("{{session}}");
