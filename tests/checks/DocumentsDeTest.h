// Documents for the tests of the checks: a pair built through the generators as the window builds it,
// items typed by hand as an author may edit them, and the clean questionnaire that gives no finding.
#pragma once

#include "checks/Constat.h"
#include "generators/Generateurs.h"
#include "items/ItemList.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct Documents {
    std::unique_ptr<TItemList> page = std::make_unique<TItemList>();
    std::unique_ptr<TItemList> script = std::make_unique<TItemList>();

    // What the window does with one press of an insert button that was not refused.
    Documents &operator<<(const TItemsBloc &b)
    {
        if (!b.Refus.empty() || !page->InsereBloc(b.TeteHTML, b.QueueHTML)
            || !script->InsereBloc(b.TetePHP, b.QueuePHP))
            throw std::runtime_error("block not inserted: " + b.Refus);
        return *this;
    }
    Documents &operator<<(const TItemsChamp &c)
    {
        if (!c.Refus.empty() || !page->Insere(c.HTML) || !script->Insere(c.PHP))
            throw std::runtime_error("field not inserted: " + c.Refus);
        return *this;
    }
};

inline const TLargeurs Largeurs{"60", 800, 60};

inline TValeursText Chaine(std::string designation, std::string nom)
{
    TValeursText v;
    v.Designation = std::move(designation);
    v.Nom = std::move(nom);
    return v;
}

inline TValeursText Nombre(std::string designation, std::string nom, TTypeDonnee type, std::string gauche,
                           std::string droite, bool declarer)
{
    TValeursText v = Chaine(std::move(designation), std::move(nom));
    v.Type = type;
    if (type == TTypeDonnee::Entier) {
        v.EntierBorneGauche = std::move(gauche);
        v.EntierBorneDroite = std::move(droite);
        v.DeclarerEntierEntre = declarer;
    } else {
        v.ReelBorneGauche = std::move(gauche);
        v.ReelBorneDroite = std::move(droite);
        v.DeclarerReelEntre = declarer;
    }
    return v;
}

// A questionnaire of one field of each kind, typed with clean values: the action names the script
// "script.php", the second integer field comes after the window has unticked the declaration box.
inline void QuestionnairePropre(Documents &d)
{
    d << GenereHtml({"Enquête", {"Merci de <b>répondre</b>", " avant lundi."}})
      << GenereForm({"script.php", "800", "60", "Envoyer"}) << GenereText(Chaine("Nom", "nom"), Largeurs)
      << GenereText(Nombre("Âge", "age", TTypeDonnee::Entier, "18", "120", true), Largeurs)
      << GenereText(Nombre("Enfants", "enfants", TTypeDonnee::Entier, "0", "", false), Largeurs)
      << GenereText(Nombre("Taille", "taille", TTypeDonnee::Reel, "0.5", "2.5", true), Largeurs)
      << GenereCheckbox({"Couleurs", "coul", {{"Rouge", "r", ""}, {"Vert", "v", "x"}, {"Bleu", "b", ""}}},
                        "60")
      << GenereRadio({"Civilité", "civ", {{"Madame", "Mme", ""}, {"Monsieur", "M", ""}}}, "60")
      << GenereSelect({"Pays", "pays", {{"Suisse", "ch", "x"}, {"France", "fr", ""}}}, "60")
      << GenereTextarea({"Remarques", "5", "rem", {"Votre avis"}}, Largeurs)
      << GenereUpload({"Photo", "photo"}, Largeurs);
}
