#include "generators/FichierConnexion.h"

#include "common/Messages.h"
#include "generators/Echappements.h"
#include "generators/Fragments.h"
#include "generators/Remplit.h"

#include <algorithm>
#include <charconv>

namespace {

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

bool lettreAscii(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

TFichierConnexion refuse(std::string message)
{
    TFichierConnexion f;
    f.Refus = std::move(message);
    return f;
}

}  // namespace

TFichierConnexion GenereConnexion(const TConnexion &c)
{
    // Host, port and database go into the DSN, whose pieces ";" separates and "=" splits.
    const bool hote =
        !c.Hote.empty() && c.Hote.size() <= 255 && std::all_of(c.Hote.begin(), c.Hote.end(), [](char x) {
            return lettreAscii(x) || chiffre(x) || x == '.' || x == '-' || x == '_' || x == ':' || x == '['
                   || x == ']';
        });
    if (!hote)
        return refuse(Messages::ConnexionHote(c.Hote));
    int port = 0;
    if (!c.Port.empty()) {
        const auto r = std::from_chars(c.Port.data(), c.Port.data() + c.Port.size(), port);
        if (r.ec != std::errc() || r.ptr != c.Port.data() + c.Port.size() || port < 1 || port > 65535
            || !chiffre(c.Port[0]))
            return refuse(Messages::ConnexionPort(c.Port));
    }
    if (c.Nom.empty() || c.Nom.size() > 64 || !std::all_of(c.Nom.begin(), c.Nom.end(), [](char x) {
            return lettreAscii(x) || chiffre(x) || x == '_' || x == '-' || x == '$';
        }))
        return refuse(Messages::ConnexionBase(c.Nom));
    if (c.Utilisateur.empty() || c.Utilisateur.find('\0') != std::string::npos)
        return refuse(Messages::ConnexionUtilisateur());

    const TDialecte &d = DialecteDe(c.Base);
    std::string dsn = std::string(d.MotPdo) + ":host=" + c.Hote;
    if (port > 0)
        dsn += ";port=" + c.Port;
    dsn += ";dbname=" + c.Nom;
    dsn += d.SuiteDsn;

    TFichierConnexion f;
    f.Contenu = Remplit(Fragments::FichierConnexion, {{"dsn", EchappeChainePhp(dsn)},
                                                      {"utilisateur", EchappeChainePhp(c.Utilisateur)},
                                                      {"mot_de_passe", EchappeChainePhp(c.MotDePasse)}})
                + "\n";
    return f;
}
