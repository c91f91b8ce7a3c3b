// The connection file of MariaDB and PostgreSQL, which the storing item reads from the data folder: a
// small PHP file that returns the DSN, the user and the password, so that the password never goes into
// the two documents.
#pragma once

#include "common/Dialecte.h"

#include <string>

// The connection settings, as page "4-réponses" reads them.
struct TConnexion {
    TBaseReponses Base = TBaseReponses::MariaDB;
    std::string Hote;  // EdReponsesHote: a host name or an address
    std::string Port;  // EdReponsesPort: empty for the server's usual port
    std::string Nom;   // EdReponsesBase: the database
    std::string Utilisateur;
    std::string MotDePasse;
};

struct TFichierConnexion {
    std::string Refus;  // not empty: the line that refuses the settings, and no file
    std::string Contenu;
};

// The file for these settings. Refuses, with its line, a host, port, database or user that cannot go
// into a DSN.
TFichierConnexion GenereConnexion(const TConnexion &c);
