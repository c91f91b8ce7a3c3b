// The server that "Se connecter" offers, from the documents in the window: the storing item of the
// script tells the database (MariaDB or PostgreSQL) and the data folder; the host, the port, the
// database and the user come from the connection file in that data folder beside the saved documents
// when it is there (it is what the site reads), or else from the settings of the page "4-réponses".
// Never the password: it is typed.
#pragma once

#include "common/Dialecte.h"
#include "generators/FichierConnexion.h"
#include "items/ItemList.h"

#include <optional>
#include <string>
#include <string_view>

struct TReglagesServeur {
    TBaseReponses Base = TBaseReponses::MariaDB;
    std::string Hote;
    std::string Port;  // empty: the server's usual port
    std::string Nom;   // the database
    std::string Utilisateur;
};

// The settings that the text of a connection file (GenereConnexion) holds; nullopt when it holds no
// DSN of MariaDB or PostgreSQL.
std::optional<TReglagesServeur> ReglagesDuFichierConnexion(std::string_view contenu);

// The settings for the script `script`, whose documents are saved in `dossierTravail` (empty when
// they are not), with `page` the settings of the page "4-réponses"; nullopt when the script keeps its
// answers in no server.
std::optional<TReglagesServeur> ReglagesServeur(const TItemList &script, const TConnexion &page,
                                                const std::string &dossierTravail);
