#include "checks/PlaceFormulaire.h"

#include "common/Minuscules.h"

#include <string>

namespace {

enum class TBalise { Aucune, Ouvrante, Fermante };

// The last form tag of an item: "<form" followed by a blank, ">" or "/", or "</form".
TBalise derniereBalise(const std::string &item)
{
    const std::string t = EnMinuscules(item);
    TBalise derniere = TBalise::Aucune;
    for (size_t i = t.find('<'); i != std::string::npos; i = t.find('<', i + 1)) {
        if (t.compare(i, 6, "</form") == 0) {
            derniere = TBalise::Fermante;
        } else if (t.compare(i, 5, "<form") == 0 && i + 5 < t.size()) {
            const char c = t[i + 5];
            if (c == ' ' || c == '\t' || c == '\n' || c == '>' || c == '/')
                derniere = TBalise::Ouvrante;
        }
    }
    return derniere;
}

}  // namespace

TPlaceFormulaire PlaceFormulaire(const TItemList &page, int pt)
{
    for (int i = pt - 1; i >= 1; --i) {
        switch (derniereBalise(page.Ln(i))) {
        case TBalise::Ouvrante: return TPlaceFormulaire::Dedans;
        case TBalise::Fermante: return TPlaceFormulaire::Apres;
        case TBalise::Aucune: break;
        }
    }
    for (int i = pt; i <= page.Taille(); ++i)
        if (derniereBalise(page.Ln(i)) != TBalise::Aucune)
            return TPlaceFormulaire::Avant;
    return TPlaceFormulaire::SansFormulaire;
}

TPlaceFormulaire PlaceChamp(const TItemList &page, int item)
{
    // A form written by hand in one item with its fields: the field is taken to be inside it.
    if (derniereBalise(page.Ln(item)) != TBalise::Aucune)
        return TPlaceFormulaire::Dedans;
    return PlaceFormulaire(page, item);
}
