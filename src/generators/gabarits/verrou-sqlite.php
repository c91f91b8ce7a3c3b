// Une transaction qui écrit dès son début: les autres envois attendent qu'elle finisse.
$brv_prise = function () use ($brv_pdo) { $brv_pdo->exec("BEGIN IMMEDIATE"); };
$brv_rendu = function ($brv_garde) use ($brv_pdo) { $brv_pdo->exec($brv_garde ? "COMMIT" : "ROLLBACK"); };
