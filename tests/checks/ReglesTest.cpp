// Each rule of "Vérifier les documents" on the smallest pair of documents that shows its fault. The
// insert pages now escape or refuse what the rules find, so the faults come from documents made elsewhere:
// built through the generators with a clean mark that RemplacePartout then turns into the raw text, as an
// older Brovanel wrote it, or typed item by item as an author edits them. And the clean questionnaires,
// and one whose every typed text holds what the insert pages escape, which give no finding at all.
#include "DocumentsDeTest.h"
#include "FichiersDeTest.h"
#include "PublicationDeTest.h"
#include "checks/LectureDocuments.h"
#include "checks/PlaceFormulaire.h"
#include "checks/Regles.h"
#include "checks/Verification.h"

#include <gtest/gtest.h>

namespace {

using D = TDocument;

// A finding as the tests look at it: where it stands, and a piece of what it says is wrong.
struct Attendu {
    D document;
    int item;
    std::string extrait;
};

std::string decrit(const TConstats &c)
{
    std::string s;
    for (const TConstat &x : c)
        s += std::string(x.Document == D::PageHTML ? "page" : "script") + " item " + std::to_string(x.Item)
             + ": " + x.Defaut + " / " + x.Remede + "\n";
    return s;
}

void verifie(const TConstats &c, const std::vector<Attendu> &attendus)
{
    ASSERT_EQ(c.size(), attendus.size()) << decrit(c);
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].Document, attendus[i].document) << decrit(c);
        EXPECT_EQ(c[i].Item, attendus[i].item) << decrit(c);
        EXPECT_NE(c[i].Defaut.find(attendus[i].extrait), std::string::npos) << decrit(c);
        EXPECT_FALSE(c[i].Remede.empty());
    }
}

// The line of an item, from 1.
std::string ligne(const std::string &item, int n)
{
    size_t debut = 0;
    for (int i = 1; i < n; ++i)
        debut = item.find('\n', debut) + 1;
    return item.substr(debut, item.find('\n', debut) - debut);
}

const TSortieLint LintPropre{true, 0, "No syntax errors detected in Standard input code\n"};

TEST(Verifie, CleanQuestionnaireGivesNoFinding)
{
    TDocuments d;
    QuestionnairePropre(d);
    EXPECT_EQ(
        decrit(Verifie(d.ItemHTML(), d.ItemPHP(), LintPropre, {"/home/a/enquete/script.php", "script.php"})),
        "");
    // Nor does a questionnaire not saved yet, or a pair of empty documents.
    EXPECT_EQ(decrit(Verifie(d.ItemHTML(), d.ItemPHP(), LintPropre, {})), "");
    TDocuments vides;
    EXPECT_EQ(decrit(Verifie(vides.ItemHTML(), vides.ItemPHP(), LintPropre, {})), "");
    // Nor the storing item with the program's requests item on top of the script.
    TDocuments publie;
    QuestionnairePublie(
        publie, {TBaseReponses::SQLite, "reponses-a2b3c4d5e6f7g2h3i4j5k6l7m2", "reponses", "txt", "1"});
    EXPECT_EQ(decrit(Verifie(publie.ItemHTML(), publie.ItemPHP(), LintPropre, {"", "script.php"})), "");
    TDocuments complet;
    QuestionnaireComplet(complet);
    // Only the groups of boxes and buttons without a choice: they send nothing for the script to read.
    verifie(Verifie(complet.ItemHTML(), complet.ItemPHP(), LintPropre, {"", "reponses.php"}),
            {{D::ScriptPHP, 9, "$_POST['vide1']"}, {D::ScriptPHP, 11, "$_POST['vide2']"}});
}

// The modern questionnaire, with its storing item, as the insert pages write it.
TEST(Verifie, CleanModernQuestionnaireGivesNoFinding)
{
    TDocuments d;
    QuestionnaireModerne(d);
    TValeursReponses reponses{TBaseReponses::SQLite, DossierReponsesAuHasard(), "reponses", "txt", "1"};
    reponses.Page = TSortePage::Moderne;
    d << GenereReponses(reponses, ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
    // Only the group of boxes without a choice: it sends nothing for the script to read.
    verifie(Verifie(d.ItemHTML(), d.ItemPHP(), LintPropre, {"", "reponses.php"}),
            {{D::ScriptPHP, 11, "vide1"}});
}

// What the insert pages write for quotes, backslashes, dollar signs, "*/" and "?>" is no fault.
TEST(Verifie, TheEscapesOfTheInsertPagesAreNoFinding)
{
    const std::string t = R"(« "x" » C:\temp\ $nom {$a} */ ?> <br> é\)";
    for (TSortePage page : {TSortePage::Classique, TSortePage::Moderne}) {
        SCOPED_TRACE(page == TSortePage::Moderne ? "modern page" : "classic page");
        const bool obligatoire = page == TSortePage::Moderne;
        TValeursHtml html{t, {t}};
        html.Page = page;
        TValeursForm form{"script.php?a=\"1\"&b=?>", "800", "60", t};
        form.Page = page;
        TValeursText texte = Chaine(t, "nom");
        texte.Preselection = t;
        texte.Page = page;
        TValeursText age = Nombre(t, "age", TTypeDonnee::Entier, " 18 ", "+120", true);
        age.Page = page;
        TValeursChoix cases{t, "coul", {{t, t, "x"}, {t, "*/", ""}}, obligatoire, false, page};
        TValeursChoix radio{t, "civ", {{t, t, ""}}, obligatoire, false, page};
        TValeursChoix liste{t, "pays", {{t, t, "x"}}, obligatoire, true, page};
        TDocuments d;
        d << GenereHtml(html) << GenereForm(form) << GenereText(texte, Largeurs) << GenereText(age, Largeurs)
          << GenereCheckbox(cases, "60") << GenereRadio(radio, "60") << GenereSelect(liste, "60")
          << GenereTextarea({t, "5", "rem", {t}, obligatoire, page}, Largeurs)
          << GenereUpload({t, "photo", obligatoire, page}, Largeurs);
        EXPECT_EQ(decrit(Verifie(d.ItemHTML(), d.ItemPHP(), LintPropre, {"", "script.php"})), "");
    }
}

TEST(RegleLint, PhpMissingOrSilentIsOneFindingOnTheWholeScript)
{
    TDocuments d;
    QuestionnairePropre(d);
    verifie(RegleLint(d.ItemPHP(), std::nullopt), {{D::ScriptPHP, 0, "PHP n'est pas installé"}});
    EXPECT_NE(RegleLint(d.ItemPHP(), std::nullopt)[0].Remede.find("php-cli"), std::string::npos);
    verifie(RegleLint(d.ItemPHP(), TSortieLint{false, 0, ""}), {{D::ScriptPHP, 0, "n'a pas répondu"}});
    EXPECT_TRUE(RegleLint(d.ItemPHP(), LintPropre).empty());
}

TEST(RegleLint, RefusalNamesTheItemAndLineOfTheFileLine)
{
    // Lines of the file: 1 "<?php", 2 "$a=1;" (item 1); 3 "$b=;" (item 2); the LF that opens item 3
    // ends line 3 together with the CR before it, so line 4 is "echo 1;".
    TDocuments d;
    d.InsereItemPHP("<?php\n$a=1;");
    d.InsereItemPHP("$b=;");
    d.InsereItemPHP("\necho 1;");
    const TSortieLint refus{
        true, 255,
        "\nParse error: syntax error, unexpected token \";\" in Standard input code on line 3\n"
        "Errors parsing Standard input code\n"};
    const TConstats c = RegleLint(d.ItemPHP(), refus);
    verifie(c,
            {{D::ScriptPHP, 2, "PHP refuse le script: Parse error: syntax error, unexpected token \";\""}});
    EXPECT_EQ(c[0].Ligne, "$b=;");
    EXPECT_EQ(c[0].Defaut.find("Standard input code"), std::string::npos);

    for (auto [n, item, texte] :
         {std::tuple{1, 1, "<?php"}, std::tuple{2, 1, "$a=1;"}, std::tuple{4, 3, "echo 1;"}}) {
        const auto p = PositionDansFichier(d.ItemPHP(), n);
        ASSERT_TRUE(p) << n;
        EXPECT_EQ(p->Item, item) << n;
        EXPECT_EQ(p->Ligne, texte) << n;
    }
    EXPECT_FALSE(PositionDansFichier(d.ItemPHP(), 5));
    // A line that php names beyond the file, or no line at all: the finding is on the whole script.
    verifie(RegleLint(d.ItemPHP(), TSortieLint{true, 255, "Parse error: x in Standard input code on line 9"}),
            {{D::ScriptPHP, 0, "x"}});
    verifie(RegleLint(d.ItemPHP(), TSortieLint{true, 1, "Could not open input file"}),
            {{D::ScriptPHP, 0, "Could not open input file"}});
}

TEST(RegleChainesPhp, TypedValuesThatBreakOrChangeTheScriptStrings)
{
    TDocuments d;
    d << GenereHtml({"@titre", {}}) << GenereForm({"script.php", "800", "60", "Envoyer"})
      << GenereText(Chaine("@prix", "prix"), Largeurs) << GenereText(Chaine("@dossier", "dossier"), Largeurs)
      << GenereText(Nombre("Âge", "age", TTypeDonnee::Entier, "-31415", "120", true), Largeurs);
    RemplacePartout(d, "@titre", "Mon \"questionnaire\"");
    RemplacePartout(d, "@prix", "Prix en $US");
    RemplacePartout(d, "@dossier", "Dossier C:\\temp\\");
    RemplacePartout(d, "-31415", "18\\");
    // The script: head 1, data-table head 2, prix 3, dossier 4, age 5, data-table tail 6, tail 7.
    verifie(RegleChainesPhp(d.ItemPHP()), {{D::ScriptPHP, 7, "Le guillemet \" dans le titre de la page"},
                                           {D::ScriptPHP, 3, "PHP remplace « $US » dans la désignation"},
                                           {D::ScriptPHP, 4, "PHP lit « \\t » dans la désignation"},
                                           {D::ScriptPHP, 5, "à la fin de la borne inférieure « 18\\ »"}});
    const TConstats c = RegleChainesPhp(d.ItemPHP());
    EXPECT_EQ(c[0].Ligne, "echo \"<title>Mon \"questionnaire\" - Dépouillement</title>\";");
    EXPECT_NE(c[1].Remede.find("Écrire \\$ à la place de $"), std::string::npos);

    // The same texts typed into the insert pages: the script's strings hold them as typed.
    TDocuments tapes;
    tapes << GenereHtml({"Mon \"questionnaire\"", {}}) << GenereText(Chaine("Prix en $US", "prix"), Largeurs)
          << GenereText(Chaine("Dossier C:\\temp\\", "dossier"), Largeurs);
    verifie(RegleChainesPhp(tapes.ItemPHP()), {});
}

TEST(RegleAttributsPage, DoubleQuoteInsideAnAttributeValue)
{
    // The values as typed, and the documents as an older Brovanel wrote them.
    auto documents = [](TDocuments &d, std::string_view choix, std::string_view option,
                        std::string_view valeur, std::string_view bouton) {
        TValeursText preselection = Chaine("Nom", "nom");
        preselection.Preselection = valeur;
        d << GenereRadio({"Civilité", "civ", {{"Madame", "Mme", "x"}, {"Autre", std::string(choix), ""}}},
                         "60")
          << GenereCheckbox({"Couleurs", "coul", {{"Rouge \"vif\"", "r", "x"}}},
                            "60")  // a quote in the text is fine
          << GenereSelect({"Pays", "pays", {{"Suisse", "ch", ""}, {"Autre", std::string(option), "x"}}}, "60")
          << GenereText(preselection, Largeurs)
          << GenereForm({"script.php", "800", "60", std::string(bouton)});
    };
    TDocuments tapes;
    documents(tapes, "a\"b", "x\"", "\"Dupont\"", "Dire \"OK\"");
    verifie(RegleAttributsPage(tapes.ItemHTML()), {});

    TDocuments d;
    documents(d, "@a", "@b", "@c", "@d");
    RemplacePartout(d, "@a", "a\"b");
    RemplacePartout(d, "@b", "x\"");
    RemplacePartout(d, "@c", "\"Dupont\"");
    RemplacePartout(d, "@d", "Dire \"OK\"");
    verifie(RegleAttributsPage(d.ItemHTML()), {{D::PageHTML, 1, "la valeur d'un choix"},
                                               {D::PageHTML, 3, "la valeur d'un choix"},
                                               {D::PageHTML, 4, "la valeur présélectionnée"},
                                               {D::PageHTML, 6, "le texte du bouton « submit »"}});
    EXPECT_EQ(RegleAttributsPage(d.ItemHTML())[0].Ligne,
              "<input type=\"radio\" name=\"civ\" value=\"a\"b\">Autre<br>");
}

TEST(RegleCommentairesChoix, ChoiceValueEndingTheCommentEarly)
{
    TDocuments d;
    d << GenereCheckbox({"Couleurs", "coul", {{"Rouge", "r", ""}, {"Fin", "a*/b", ""}}}, "60")
      << GenereSelect({"Pays", "pays", {{"Suisse", "ch", ""}}}, "60");
    verifie(RegleCommentairesChoix(d.ItemPHP()), {});  // the insert page wrote "a* /b"
    RemplacePartout(d, "a* /b", "a*/b");
    verifie(RegleCommentairesChoix(d.ItemPHP()), {{D::ScriptPHP, 1, "« */ »"}});
    EXPECT_EQ(RegleCommentairesChoix(d.ItemPHP())[0].Ligne, "/*   \"r\"  \"a*/b\" */");
}

TEST(RegleNomsVariables, NamesThatMakeNoVariableOfTheirOwn)
{
    struct Cas {
        std::string nom;
        std::string extrait;  // empty: a good name
    };
    for (const Cas &c :
         {Cas{"mon nom", "n'est pas un nom de variable PHP"}, Cas{"2e", "n'est pas un nom"},
          Cas{"a-b", "n'est pas un nom"}, Cas{"l'âge", "n'est pas un nom"},
          Cas{"formData", "variable du script généré"}, Cas{"nbErr", "variable du script"},
          Cas{"_POST", "réservée de PHP"}, Cas{"this", "réservée de PHP"},
          Cas{"brv_x", "commence par « brv_ »"}, Cas{"été", ""}, Cas{"_x2", ""}, Cas{"FormData", ""}}) {
        TDocuments d;
        d << GenereText(Chaine("Champ", "champ_x"), Largeurs);
        RemplacePartout(d, "champ_x", c.nom);
        SCOPED_TRACE(c.nom);
        if (c.extrait.empty())
            verifie(RegleNomsVariables(d.ItemHTML(), d.ItemPHP()), {});
        else
            verifie(RegleNomsVariables(d.ItemHTML(), d.ItemPHP()), {{D::PageHTML, 1, c.extrait}});
    }
    // A file field makes no variable of its name; a name read into a variable only by the script is
    // found there.
    TDocuments d;
    d << GenereUpload({"Photo", "formData"}, Largeurs);
    d.InsereItemPHP("$mon age= $_POST['mon age'];");
    verifie(RegleNomsVariables(d.ItemHTML(), d.ItemPHP()),
            {{D::ScriptPHP, 2, "« mon age » n'est pas un nom"}});
}

namespace {

// The clean questionnaire, `avant` fields before its storing item and `apres` after it; its data folder
// under `dossier`, or a drawn name as page "4-réponses" proposes it.
void AvecEnregistrement(TDocuments &d, const std::vector<TItemsChamp> &avant = {},
                        const std::vector<TItemsChamp> &apres = {}, const std::string &dossier = {})
{
    QuestionnairePropre(d);
    for (const TItemsChamp &c : avant)
        d << c;
    d << GenereReponses({TBaseReponses::SQLite, dossier.empty() ? DossierReponsesAuHasard() : dossier,
                         "reponses", "txt", "1"},
                        ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
    for (const TItemsChamp &c : apres)
        d << c;
}

}  // namespace

// A questionnaire that stores its answers, as the pages insert it, gives no finding: its trap field and
// the names its storing item uses are its own.
TEST(RegleEnregistrement, TheStoringItemAsInsertedGivesNoFinding)
{
    TDocuments d;
    AvecEnregistrement(d);
    EXPECT_EQ(decrit(Verifie(d.ItemHTML(), d.ItemPHP(), LintPropre, {"", "script.php"})), "");
}

TEST(RegleEnregistrement, FieldsItDoesNotStoreAndNamesNoFieldSends)
{
    // A field inserted after the storing item: in the page after the trap row.
    TDocuments d;
    AvecEnregistrement(d, {}, {GenereText(Chaine("Ville", "ville"), Largeurs)});
    verifie(RegleEnregistrement(d.ItemHTML(), d.ItemPHP()),
            {{D::PageHTML, 13, "Le champ « ville » n'est pas enregistré"}});

    // A field renamed since, in both documents: not stored, and the old name's column stays empty.
    TDocuments r;
    AvecEnregistrement(r);
    std::string champ = r.ItemHTML().Ln(3);
    champ.replace(champ.find("\"nom\""), 5, "\"nom2\"");
    RemplaceItem(r, D::PageHTML, 3, champ);
    verifie(RegleEnregistrement(r.ItemHTML(), r.ItemPHP()),
            {{D::PageHTML, 3, "« nom2 » n'est pas enregistré"},
             {D::ScriptPHP, 13, "garde une colonne « nom » qu'aucun champ de la page n'envoie"}});

    // A number checked after the item: a wrong answer would be stored.
    TDocuments n;
    AvecEnregistrement(n);
    RemplaceItem(n, D::ScriptPHP, 14,
                 std::string(n.ItemPHP().Ln(14)) + "\n" + std::string(n.ItemPHP().Ln(5)));
    verifie(RegleEnregistrement(n.ItemHTML(), n.ItemPHP()),
            {{D::ScriptPHP, 14, "« age » est contrôlé après l'enregistrement"}});
}

TEST(RegleEnregistrement, TwoItemsOneAfterTheEndOrNoTrap)
{
    TDocuments d;
    AvecEnregistrement(d);
    const std::string item = d.ItemPHP().Ln(13);
    d.PlaceBarre(D::ScriptPHP, d.ItemPHP().Taille() + 1);  // after the script tail
    d.InsereChamp("", item);
    verifie(RegleEnregistrement(d.ItemHTML(), d.ItemPHP()),
            {{D::ScriptPHP, 16, "enregistre déjà les réponses à l'item 13"},
             {D::ScriptPHP, 16, "vient après la fin du script (item 15)"}});

    // The trap row taken out of the page: nothing would be stored. RegleNomsEnvoyesLus leaves it to this.
    TDocuments p;
    AvecEnregistrement(p);
    p.PlaceBarre(D::PageHTML, 13);
    p.PlaceBarre(D::ScriptPHP, 1);
    p.SupprimeDessus();
    verifie(RegleEnregistrement(p.ItemHTML(), p.ItemPHP()),
            {{D::ScriptPHP, 13, "La page n'a plus le champ piège"}});
    verifie(RegleNomsEnvoyesLus(p.ItemHTML(), p.ItemPHP()), {});
}

// Where .htaccess is ignored, anyone may fetch a data folder inside the site by its name: a name one
// could guess is a finding on the storing item, a drawn or otherwise long random one, or a folder
// outside the site, is none.
TEST(RegleDossierPublie, ADataFolderInTheSiteUnderAGuessableName)
{
    for (const std::string &dossier :
         {std::string("reponses"), std::string("donnees/reponses-2026"), std::string("reponses-abc234")}) {
        TDocuments d;
        AvecEnregistrement(d, {}, {}, dossier);
        verifie(RegleDossierPublie(d.ItemPHP()), {{D::ScriptPHP, 13, "« " + dossier + " » a un nom facile"}});
    }
    for (const std::string &dossier : {DossierReponsesAuHasard(), "a/" + DossierReponsesAuHasard(),
                                       std::string("d_0f3a9c2be4d1178a6c5e0b9d2f4a7c31"),
                                       std::string("../reponses"), std::string("../../donnees")}) {
        TDocuments d;
        AvecEnregistrement(d, {}, {}, dossier);
        EXPECT_EQ(decrit(RegleDossierPublie(d.ItemPHP())), "") << dossier;
    }
}

// The ".copy" and ".previous" that a save leaves beside each document would go up with the folder: each
// is a finding on its document as a whole. Documents not saved, or without copies, give none.
TEST(RegleCopiesSurete, SafetyCopiesBesideTheSavedDocuments)
{
    DossierTemporaire dossier;
    const std::string page = dossier / "formulaire.html", script = dossier / "script.php";
    for (const std::string &f : {page, script, page + ".previous"})
        EcritFichier(f, "x");
    verifie(RegleCopiesSurete(page, script), {{D::PageHTML, 0, "« formulaire.html.previous »"}});
    for (const std::string &f : {page + ".copy", script + ".copy", script + ".previous"})
        EcritFichier(f, "x");
    verifie(RegleCopiesSurete(page, script),
            {{D::PageHTML, 0, "« formulaire.html.copy »"},
             {D::PageHTML, 0, "« formulaire.html.previous »"},
             {D::ScriptPHP, 0,
              "« script.php.copy » est dans le dossier des documents: publiée avec eux, elle montrerait à "
              "chacun le texte du script"},
             {D::ScriptPHP, 0, "« script.php.previous »"}});
    // Through the tab's check, with the files the window passes; none for documents not saved.
    TDocuments d;
    QuestionnairePropre(d);
    EXPECT_EQ(decrit(Verifie(d.ItemHTML(), d.ItemPHP(), LintPropre, {script, ""}, {page, script})),
              decrit(RegleCopiesSurete(page, script)));
    EXPECT_EQ(decrit(RegleCopiesSurete("", "")), "");
    EXPECT_EQ(decrit(RegleCopiesSurete(dossier / "autre.html", dossier / "autre.php")), "");
}

// A live questionnaire opened again: the page's bar after its </form>, or above its <form, when a field
// is added. The field is its own finding, and not one of a field left out of the storing item.
TEST(RegleHorsFormulaire, FieldsAboveOrAfterTheForm)
{
    TDocuments d;
    AvecEnregistrement(d);
    verifie(RegleHorsFormulaire(d.ItemHTML()), {});
    const int taille = d.ItemHTML().Taille();
    d.PlaceBarre(D::PageHTML, taille + 1);
    d << GenereSelect({"Pays", "pays", {{"Suisse", "ch", ""}, {"France", "fr", ""}}}, "60");
    d.PlaceBarre(D::PageHTML, 2);
    d << GenereText(Chaine("Ville", "ville"), Largeurs);
    verifie(RegleHorsFormulaire(d.ItemHTML()),
            {{D::PageHTML, 2, "« ville » vient avant le formulaire"},
             {D::PageHTML, taille + 2, "« pays » vient après la fin du formulaire"}});
    EXPECT_EQ(decrit(RegleEnregistrement(d.ItemHTML(), d.ItemPHP())), "");
}

// The tags as authors write them by hand: any case, in one item with the fields, or no form at all.
TEST(PlaceFormulaire, TheLastFormTagAboveDecides)
{
    auto page = [](std::initializer_list<const char *> items) {
        TItemList L;
        for (const char *i : items)
            L.Insere(i);
        return L;
    };
    using P = TPlaceFormulaire;
    const TItemList ouverte = page({"<p>Intro</p>", "<FORM method=\"post\"\naction=\"a.php\">",
                                    "<input name=\"x\">", "</Form>", "<p>fin</p>"});
    EXPECT_EQ(PlaceFormulaire(ouverte, 1), P::Avant);
    EXPECT_EQ(PlaceFormulaire(ouverte, 2), P::Avant);
    EXPECT_EQ(PlaceFormulaire(ouverte, 3), P::Dedans);
    EXPECT_EQ(PlaceFormulaire(ouverte, 4), P::Dedans);
    EXPECT_EQ(PlaceFormulaire(ouverte, 5), P::Apres);
    EXPECT_EQ(PlaceFormulaire(ouverte, 6), P::Apres);
    // Not form tags: another element whose name begins with "form", a word of the text.
    const TItemList sans = page({"<formulaire>", "<p>le <b>form</b>ulaire</p>", "<input name=\"x\">"});
    EXPECT_EQ(PlaceFormulaire(sans, 3), P::SansFormulaire);
    // A form and its fields in one item, then a field after it.
    const TItemList main = page({"<form action=\"a.php\"><input name=\"x\"></form>", "<input name=\"y\">"});
    EXPECT_EQ(PlaceChamp(main, 1), P::Dedans);
    EXPECT_EQ(PlaceChamp(main, 2), P::Apres);
    EXPECT_EQ(decrit(RegleHorsFormulaire(main)).find("« x »"), std::string::npos);
    EXPECT_NE(decrit(RegleHorsFormulaire(main)).find("« y » vient après la fin du formulaire"),
              std::string::npos);
}

TEST(RegleNomsEnDouble, TwoFieldsUnderOneName)
{
    // The generators are not given the names of the page: a pair put together elsewhere.
    TDocuments d;
    d << GenereText(Chaine("Âge", "age"), Largeurs)
      << GenereRadio({"Civilité", "civ", {{"Madame", "Mme", ""}, {"Monsieur", "M", ""}}}, "60")
      << GenereText(Nombre("Âge encore", "age", TTypeDonnee::Entier, "", "", true), Largeurs);
    verifie(RegleNomsEnDouble(d.ItemHTML()),
            {{D::PageHTML, 3, "« age » est déjà celui du champ de l'item 1"}});
}

TEST(RegleNomsEnvoyesLus, NamesSentAndNamesReadCompared)
{
    // The pair as generated, then edited by hand: the read line renamed, an upload read through $_POST.
    TDocuments d;
    d << GenereText(Chaine("Nom", "nom"), Largeurs) << GenereUpload({"Photo", "photo"}, Largeurs)
      << GenereCheckbox({"Couleurs", "coul", {{"Rouge", "r", ""}}}, "60");
    RemplaceItem(d, TDocument::ScriptPHP, 1, "$name= $_POST['name'];");
    RemplaceItem(d, TDocument::ScriptPHP, 2, "$photo= $_POST['photo'];");
    verifie(RegleNomsEnvoyesLus(d.ItemHTML(), d.ItemPHP()),
            {{D::PageHTML, 1, "ne lit jamais « $_POST['nom'] »"},
             {D::PageHTML, 2, "ne lit jamais « $_FILES['photo'] »"},
             {D::ScriptPHP, 1, "lit « $_POST['name'] »"},
             {D::ScriptPHP, 2, "lit « $_POST['photo'] »"}});
}

TEST(RegleBornes, BoundsTheRangeCheckIgnores)
{
    struct Cas {
        TTypeDonnee type;
        std::string gauche, droite;
        std::vector<std::string> extraits;  // one per finding, in order
    };
    const auto E = TTypeDonnee::Entier, R = TTypeDonnee::Reel;
    for (const Cas &c : {
             Cas{E, "18", "120", {}},
             Cas{E, "", "", {}},
             Cas{E, " 18 ", "+120", {}},
             Cas{E, "18ans", "120", {"ignore aussi la borne supérieure « 120 »"}},
             Cas{E,
                 "1.5",
                 "",
                 {"« 1.5 » n'est pas un nombre entier: le contrôle du script l'ignore (pas de minimum)"}},
             Cas{E,
                 "abc",
                 "120",
                 {"« abc » n'est pas un nombre entier: le contrôle du script l'ignore (pas de min"}},
             Cas{E, "18", "12O", {"borne supérieure « 12O » n'est pas un nombre entier"}},
             Cas{E, "18ans", "x", {"inférieure « 18ans »", "supérieure « x »"}},
             Cas{E, "120", "18", {"« 120 » est plus grande que la borne supérieure « 18 »"}},
             Cas{R, "0.5", "2.5", {}},
             Cas{R,
                 "0,5",
                 "2",
                 {"« 0,5 » n'est pas un nombre réel: le contrôle du script l'ignore, et ignore aussi"}},
             Cas{R, "1e3", "2", {"plus grande"}},
             Cas{E, "18\"", "120", {}},  // a quote breaks the string: told by the rule of the strings
             Cas{E, "18\\", "120", {}},  // and so does a final backslash
             // Read as PHP reads the string: \$ is a dollar sign, \" a double quote.
             Cas{E,
                 "18\\$",
                 "120",
                 {"« 18$ » n'est pas un nombre entier: le contrôle du script l'ignore, et ignore"}},
             Cas{E, "1\\\"", "", {"« 1\" » n'est pas un nombre entier"}},
         }) {
        // The bounds of an older Brovanel, which wrote them as typed.
        TDocuments d;
        d << GenereText(Nombre("N", "n", c.type, "-31415", "27182", true), Largeurs);
        RemplacePartout(d, "-31415", c.gauche);
        RemplacePartout(d, "27182", c.droite);
        SCOPED_TRACE(c.gauche + " .. " + c.droite);
        std::vector<Attendu> attendus;
        for (const std::string &e : c.extraits)
            attendus.push_back({D::ScriptPHP, 1, e});
        verifie(RegleBornes(d.ItemPHP()), attendus);
        if (!attendus.empty()) {
            EXPECT_EQ(RegleBornes(d.ItemPHP())[0].Ligne, ligne(d.ItemPHP().Ln(1), 19));
        }
    }
    TDocuments d;
    d << GenereText(Nombre("N", "n", TTypeDonnee::Reel, "-31415", "", true), Largeurs);
    RemplacePartout(d, "-31415", "0,5");
    EXPECT_NE(RegleBornes(d.ItemPHP())[0].Remede.find("« 0.5 »"), std::string::npos);
}

TEST(RegleAction, ActionAgainstTheScriptsName)
{
    TDocuments d;
    d << GenereForm({"script.php", "800", "60", "Envoyer"});
    verifie(RegleAction(d.ItemHTML(), d.ItemPHP(), {"/home/a/script.php", "script.php"}), {});
    verifie(RegleAction(d.ItemHTML(), d.ItemPHP(), {"", "questionnaire/script.php"}), {});
    verifie(RegleAction(d.ItemHTML(), d.ItemPHP(), {"/home/a/traitement.php", "reponses.php"}),
            {{D::PageHTML, 1, "est enregistré sous le nom « traitement.php »"},
             {D::PageHTML, 1, "va être enregistré sous le nom « reponses.php »"}});

    TDocuments url;
    url << GenereForm({"https://exemple.org/q/script.php?v=2", "800", "60", "Envoyer"});
    verifie(RegleAction(url.ItemHTML(), url.ItemPHP(), {"", "script.php"}), {});

    for (auto [action, document, extrait] :
         {std::tuple{"script\".php", D::PageHTML, "Le guillemet"},
          std::tuple{"q\\script.php", D::PageHTML, "barre oblique inverse"},
          std::tuple{"a?>b.php", D::ScriptPHP, "« ?> »"}}) {
        TDocuments f;
        f << GenereForm({"@action", "800", "60", "Envoyer"});
        RemplacePartout(f, "@action", action);
        SCOPED_TRACE(action);
        verifie(RegleAction(f.ItemHTML(), f.ItemPHP(), {}), {{document, 1, extrait}});
    }
    // Typed into the page "2-form", the quote is written &quot; in the page, which the browser reads as a
    // quote, and "?>" is written "? >" in the script's comment: no finding, and the file name compares
    // as the browser reads it.
    TDocuments tapee;
    tapee << GenereForm({"q/a\"b.php?x=?>", "800", "60", "Envoyer"});
    verifie(RegleAction(tapee.ItemHTML(), tapee.ItemPHP(), {"", "a\"b.php"}), {});
}

TEST(RegleFonctionsControle, RangeCheckWithoutItsDeclarationOrWithTwo)
{
    TDocuments sans;
    sans << GenereText(Nombre("Âge", "age", TTypeDonnee::Entier, "", "", false), Largeurs);
    verifie(RegleFonctionsControle(sans.ItemPHP()),
            {{D::ScriptPHP, 1, "appelle entier_entre sans la déclarer"}});

    TDocuments deux;
    deux << GenereText(Nombre("Taille", "t", TTypeDonnee::Reel, "", "", true), Largeurs)
         << GenereText(Nombre("Poids", "p", TTypeDonnee::Reel, "", "", true), Largeurs);
    verifie(RegleFonctionsControle(deux.ItemPHP()), {{D::ScriptPHP, 2,
                                                      "reel_entre est déclarée une deuxième fois "
                                                      "(déjà à l'item 1)"}});
}

TEST(Verifie, FindingsStandInTheOrderOfTheDocuments)
{
    TDocuments d;
    d << GenereText(Chaine("@prix", "prix"), Largeurs) << GenereText(Chaine("Nom", "nom"), Largeurs);
    RemplacePartout(d, "@prix", "Prix en $US");
    RemplaceItem(d, TDocument::ScriptPHP, 2, "$name= $_POST['name'];");
    const TConstats c = Verifie(d.ItemHTML(), d.ItemPHP(), std::nullopt, {});
    verifie(c, {{D::PageHTML, 2, "nom"},
                {D::ScriptPHP, 0, "PHP n'est pas installé"},
                {D::ScriptPHP, 1, "$US"},
                {D::ScriptPHP, 2, "name"}});
}

}  // namespace
