$brv_fermeture = "{{fermeture}}";  // date et heure du serveur (AAAA-MM-JJ HH:MM) où la collecte finit; "": jamais
$brv_maximum = {{maximum}};  // réponses gardées au plus (0: sans limite)
$brv_message_ferme = "{{message_ferme}}";  // ce que lit le répondant une fois la collecte finie
