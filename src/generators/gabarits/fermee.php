// Passé la date de fermeture, à l'heure du serveur (le fuseau de PHP), rien n'est enregistré.
if ($brv_fermeture!=="" && date("Y-m-d H:i")>=$brv_fermeture)
	throw new DomainException($brv_message_ferme);
