<?php
// La connexion à la base des réponses, que lit le script du questionnaire. Ce fichier
// contient un mot de passe: il reste dans le dossier des données, que le web ne sert pas.
return array(
	"dsn" => "{{dsn}}",
	"utilisateur" => "{{utilisateur}}",
	"mot_de_passe" => "{{mot_de_passe}}",
);
