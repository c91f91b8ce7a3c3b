// Documents for the tests: a pair built through the generators as the window builds it, items typed by
// hand as an author may edit them, and the clean questionnaire that gives no finding.
#pragma once

#include "checks/LectureDocuments.h"
#include "generators/Generateurs.h"
#include "items/Documents.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One press of an insert button, as the window makes it: a refusal is a fault of the test.
inline TDocuments &operator<<(TDocuments &d, const TItemsBloc &b)
{
    if (!b.Refus.empty() || d.InsereBloc(b.TeteHTML, b.QueueHTML, b.TetePHP, b.QueuePHP).Vide())
        throw std::runtime_error("block not inserted: " + b.Refus);
    return d;
}

// The storing item of page "4-réponses" goes with its gate, right after the form's opening item.
inline TDocuments &operator<<(TDocuments &d, const TItemsChamp &c)
{
    if (!c.Refus.empty()
        || (c.Porte.empty() ? d.InsereChamp(c.HTML, c.PHP)
                            : d.InsereReponses(c.HTML, c.PHP, c.Porte, ItemOuvertureFormulaire(d.ItemPHP())))
               .Vide())
        throw std::runtime_error("field not inserted: " + c.Refus);
    return d;
}

// Item i of document `doc` becomes `texte`, as the author does it in the tab "Editer": the bar just
// below the item, then "Modifier".
inline void RemplaceItem(TDocuments &d, TDocument doc, int i, std::string texte)
{
    const TItemList &autre = d.Liste(doc == TDocument::PageHTML ? TDocument::ScriptPHP : TDocument::PageHTML);
    const std::string garde = autre.ItemEnEdition();
    if (!d.PlaceBarre(doc, i + 1))
        throw std::runtime_error("no item " + std::to_string(i));
    if (doc == TDocument::PageHTML)
        d.RemplaceDessus(std::move(texte), garde);
    else
        d.RemplaceDessus(garde, std::move(texte));
}

// Every `marque` in the items of both documents becomes `brut`, the bars left where they were: the
// documents as an older Brovanel wrote them, which put what the author typed into the documents without
// escaping it, or as an author edits them by hand. The generators are given a clean mark in place of
// the text they would escape or refuse.
inline void RemplacePartout(TDocuments &d, std::string_view marque, std::string_view brut)
{
    for (TDocument doc : {TDocument::PageHTML, TDocument::ScriptPHP}) {
        const int pt = d.Liste(doc).Pt();
        for (int i = 1; i <= d.Liste(doc).Taille(); ++i) {
            std::string item = d.Liste(doc).Ln(i);
            bool change = false;
            for (auto p = item.find(marque); p != std::string::npos; p = item.find(marque, p + brut.size())) {
                item.replace(p, marque.size(), brut);
                change = true;
            }
            if (change)
                RemplaceItem(d, doc, i, std::move(item));
        }
        d.PlaceBarre(doc, pt);
    }
}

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
inline void QuestionnairePropre(TDocuments &d)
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

// The presses of the insert pages that make a questionnaire, as the values each page takes. Through
// TGenerateurs they become the generators' items in a pair of documents; a window test types the same
// values into the controls of each page (SaisitQuestionnaireComplet, SaisitQuestionnaireModerne).
struct TGenerateurs {
    TDocuments &d;
    void Html(const TValeursHtml &v) { d << GenereHtml(v); }
    void Form(const TValeursForm &v) { d << GenereForm(v); }
    void Text(const TValeursText &v, const TLargeurs &l) { d << GenereText(v, l); }
    void Checkbox(const TValeursChoix &v, std::string_view col) { d << GenereCheckbox(v, col); }
    void Radio(const TValeursChoix &v, std::string_view col) { d << GenereRadio(v, col); }
    void Select(const TValeursChoix &v, std::string_view col) { d << GenereSelect(v, col); }
    void Textarea(const TValeursTextarea &v, const TLargeurs &l) { d << GenereTextarea(v, l); }
    void Upload(const TValeursUpload &v, const TLargeurs &l) { d << GenereUpload(v, l); }
};

// Every template of the insert pages, typed with clean values (no double quote, backslash, dollar sign,
// "*/" or "?>"): the page frame with an introduction of two lines, the form, a text field with a preset
// value, integer and real fields with and without the declaration of their function, each choice page
// with a preselection and once with an empty grid, a text area of two lines and an upload.
template <class Pages>
void SaisitQuestionnaireComplet(Pages &&p)
{
    const TLargeurs l{"60", 800, 60};
    TValeursText nom = Chaine("Nom<br><small>et prénom</small>", "nom");
    nom.Preselection = "Jean Dupont";
    p.Html({"Enquête d'été", {"Merci de <b>répondre</b>", " avant lundi, à l'école."}});
    p.Form({"reponses.php", "800", "60", "Envoyer à l'école"});
    p.Text(nom, l);
    p.Text(Nombre("Âge", "age", TTypeDonnee::Entier, "18", "120", true), l);
    p.Text(Nombre("Enfants", "enfants", TTypeDonnee::Entier, "0", "", false), l);
    p.Text(Nombre("Taille (m)", "taille", TTypeDonnee::Reel, "0.5", "2.5", true), l);
    p.Text(Nombre("Poids (kg)", "poids", TTypeDonnee::Reel, "", "300", false), l);
    p.Checkbox({"Couleurs<br>préférées",
                "coul",
                {{"Rouge", "r", ""}, {"", "", ""}, {"Vert", "v", "x"}, {"Bleu", "b", "oui"}}},
               "60");
    p.Checkbox({"Aucun choix", "vide1", {}}, "60");
    p.Radio({"Civilité", "civ", {{"Madame", "Mme", "x"}, {"Monsieur", "M", ""}}}, "60");
    p.Radio({"Aucun bouton", "vide2", {}}, "60");
    p.Select({"Pays", "pays", {{"Suisse", "ch", ""}, {"France", "fr", "x"}, {"Élan", "é l", ""}}}, "60");
    p.Select({"Aucune option", "vide3", {}}, "60");
    p.Textarea({"Remarques", "5", "rem", {"Votre avis ", "ici"}}, l);
    p.Upload({"Photo<br>(facultative)", "photo"}, l);
}

inline void QuestionnaireComplet(TDocuments &d)
{
    SaisitQuestionnaireComplet(TGenerateurs{d});
}

// The same field on a modern page, required or not.
template <typename Valeurs>
Valeurs Moderne(Valeurs v, std::optional<bool> obligatoire = std::nullopt)
{
    v.Page = TSortePage::Moderne;
    if (obligatoire)
        v.Obligatoire = *obligatoire;
    return v;
}

// Every template of the insert pages on a modern page, typed with clean values: the page in French
// with an introduction, the form, text fields required and not, numbers required (by default) and not,
// with and without the declaration of their function and with open sides, a required group of boxes and
// one without a choice, a group of buttons required and one not, lists with their empty first choice,
// required (which has it always) and not, and without an option, a required text area and an upload.
// Without grillesVides, the group and the list without a choice are left out, as an author would.
template <class Pages>
void SaisitQuestionnaireModerne(Pages &&p, bool grillesVides = true)
{
    const TLargeurs l{"60", 800, 60};
    TValeursHtml html{"Enquête sur la bibliothèque", {"Merci de <b>répondre</b>", " avant lundi."}};
    html.Page = TSortePage::Moderne;
    TValeursForm form{"reponses.php", "800", "60", "Envoyer"};
    form.Page = TSortePage::Moderne;
    TValeursText nom = Chaine("Nom<br><small>et prénom</small>", "nom");
    nom.Preselection = "Jean Dupont";
    TValeursText age = Nombre("Âge", "age", TTypeDonnee::Entier, "18", "120", true);
    age.Preselection = "+30";
    const std::vector<TChoix> sections{
        {"Romans", "romans", ""}, {"Bandes dessinées", "bd", "x"}, {"Presse", "presse", ""}};
    const std::vector<TChoix> frequences{
        {"Chaque semaine", "semaine", ""}, {"Chaque mois", "mois", ""}, {"Plus rarement", "rarement", ""}};
    TValeursChoix quartier{"Quartier", "quartier", {{"Centre", "centre", ""}, {"Gare", "gare", ""}}};
    quartier.ChoixVide = true;
    p.Html(html);
    p.Form(form);
    p.Text(Moderne(nom, true), l);
    p.Text(Moderne(Chaine("Courriel", "courriel"), false), l);
    p.Text(Moderne(age), l);
    p.Text(Moderne(Nombre("Enfants", "enfants", TTypeDonnee::Entier, "0", "", false), false), l);
    p.Text(Moderne(Nombre("Note de 0 à 10", "note", TTypeDonnee::Reel, "0", "10", true), false), l);
    p.Text(Moderne(Nombre("Poids (kg)", "poids", TTypeDonnee::Reel, "", "300.5", false)), l);
    p.Checkbox(Moderne(TValeursChoix{"Sections visitées", "sections", sections}, true), "60");
    if (grillesVides)
        p.Checkbox(Moderne(TValeursChoix{"Aucun choix", "vide1", {}}), "60");
    p.Radio(Moderne(TValeursChoix{"Fréquence des visites", "frequence", frequences}, true), "60");
    p.Radio(Moderne(TValeursChoix{
                "Horaire préféré", "horaire", {{"Le matin", "matin", "x"}, {"Le soir", "soir", ""}}}),
            "60");
    p.Select(Moderne(quartier), "60");
    p.Select(Moderne(TValeursChoix{"Âge des enfants",
                                   "ages",
                                   {{"Moins de 6 ans", "petits", ""}, {"6 ans et plus", "grands", ""}}},
                     true),
             "60");
    if (grillesVides)
        p.Select(Moderne(TValeursChoix{"Aucune option", "vide3", {}}), "60");
    p.Textarea(Moderne(TValeursTextarea{"Remarques", "5", "rem", {"Votre avis ", "ici"}}, true), l);
    p.Upload(Moderne(TValeursUpload{"Une photo<br>(facultative)", "photo"}), l);
}

inline void QuestionnaireModerne(TDocuments &d, bool grillesVides = true)
{
    SaisitQuestionnaireModerne(TGenerateurs{d}, grillesVides);
}
