// The data folder of the storing item, beside the saved documents: the button "Écrire le fichier de
// connexion" of page "4-réponses" makes it as the script makes it on the server (mode 0700, with its
// .htaccess and empty index.html), and writes the connection file into it, readable by its owner alone.
#pragma once

#include "common/Raison.h"

#include <string>
#include <string_view>

// Makes `dossier` (and the folders above it) when missing, adds the .htaccess and index.html that it
// lacks, and writes `contenu` as Gabarit::FichierConnexion in it with mode 0600. The reason of a failure.
TRaison EcritConnexion(const std::string &dossier, std::string_view contenu);
