#include "checks/LectureDocuments.h"

#include "checks/TexteHtml.h"
#include "checks/Textes.h"
#include "common/Minuscules.h"
#include "generators/Echappements.h"
#include "generators/Generateurs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>
#include <tuple>

namespace {

using sv = std::string_view;
using namespace Gabarit;

// The tags of the fields that a form sends.
constexpr std::array<sv, 3> BalisesChamp{"input", "select", "textarea"};

// The text between a fixed start and a fixed end of a line, when the line has both.
std::optional<sv> entre(sv ligne, sv debut, sv fin)
{
    if (ligne.size() < debut.size() + fin.size() || !ligne.starts_with(debut) || !ligne.ends_with(fin))
        return std::nullopt;
    return ligne.substr(debut.size(), ligne.size() - debut.size() - fin.size());
}

sv sansTabulations(sv ligne)
{
    return ligne.substr(std::min(ligne.find_first_not_of('\t'), ligne.size()));
}

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The value of the attribute `nom` inside the text of a tag (lower-cased copy `m` for the search), up
// to the next double quote.
std::optional<std::string> attribut(sv tag, const std::string &m, sv nom)
{
    const std::string cle = std::string(nom) + "=\"";
    for (auto p = m.find(cle); p != std::string::npos; p = m.find(cle, p + 1)) {
        if (p == 0 || !blanc(m[p - 1]))
            continue;
        const auto debut = p + cle.size();
        const auto fin = tag.find('"', debut);
        if (fin == sv::npos)
            return std::nullopt;
        return std::string(tag.substr(debut, fin - debut));
    }
    return std::nullopt;
}

TValeurLigne valeur(const TLigneDoc &l, sv v, char suivant)
{
    return {l.Item, std::string(l.Texte), std::string(v), suivant};
}

// Keeps the first value of each item.
void ajouteUneParItem(std::vector<TValeurLigne> &v, TValeurLigne &&x)
{
    if (v.empty() || v.back().Item != x.Item)
        v.push_back(std::move(x));
}

// A read line, "$nom= $_POST['nom'];", or a range check, "$nom=entier_entre($_POST['nom'], ...": the
// name when both of its places in the line hold the same text.
std::optional<std::string> variableLue(sv ligne)
{
    if (!ligne.starts_with('$'))
        return std::nullopt;
    if (ligne.ends_with(FinLecture)) {
        const auto p = ligne.find(MilieuLecture);
        if (p != sv::npos) {
            const sv x = ligne.substr(1, p - 1);
            const auto debut = p + MilieuLecture.size();
            const sv y = ligne.substr(debut, ligne.size() - debut - FinLecture.size());
            if (x == y)
                return std::string(x);
        }
    }
    // The modern read, "$nom= brv_lit('nom', ...".
    if (const auto p = ligne.find(MilieuLectureForme); p != sv::npos) {
        const auto debut = p + MilieuLectureForme.size();
        const auto fin = ligne.find('\'', debut);
        if (fin != sv::npos && ligne.substr(1, p - 1) == ligne.substr(debut, fin - debut))
            return std::string(ligne.substr(1, p - 1));
    }
    for (sv fonction : {FonctionEntier, FonctionReel}) {
        const std::string milieu = "=" + std::string(fonction) + std::string(AvantPoste);
        const auto p = ligne.find(milieu);
        if (p == sv::npos)
            continue;
        const auto q = ligne.find(AvantBornes, p + milieu.size());
        if (q == sv::npos)
            continue;
        const sv x = ligne.substr(1, p - 1);
        if (x == ligne.substr(p + milieu.size(), q - p - milieu.size()))
            return std::string(x);
    }
    return std::nullopt;
}

// The modern read of a file, "$nomori= brv_fichier('nom', ...": the name.
std::optional<std::string> fichierModerne(sv ligne)
{
    const std::string debut = "$nomori= " + std::string(FonctionFichier) + "('";
    if (!ligne.starts_with(debut))
        return std::nullopt;
    const auto fin = ligne.find('\'', debut.size());
    if (fin == sv::npos)
        return std::nullopt;
    return std::string(ligne.substr(debut.size(), fin - debut.size()));
}

// The designation of a modern row: the text of its label or legend, as the page holds it, up to the
// mark of a required question.
std::optional<sv> designationModerne(sv ligne)
{
    sv reste;
    sv fin;
    if (ligne.starts_with(std::string(DebutLigneModerne) + std::string(DebutLabelModerne))) {
        fin = "</label>";
        const auto p = ligne.find(R"(%;">)");
        if (p == sv::npos)
            return std::nullopt;
        reste = ligne.substr(p + 4);
    } else if (ligne.starts_with(DebutGroupeModerne)) {
        fin = "</legend>";
        const auto l = ligne.find(DebutLegendeModerne);
        const auto p = l == sv::npos ? sv::npos : ligne.find(R"(%;">)", l);
        if (p == sv::npos)
            return std::nullopt;
        reste = ligne.substr(p + 4);
    } else {
        return std::nullopt;
    }
    return reste.substr(0, std::min({reste.find(Etoile), reste.find(fin), reste.size()}));
}

// Every $_POST['nom'] and $_FILES['nom'] of a line, with either kind of quote.
void lecturesLibres(sv ligne, std::vector<std::pair<std::string, bool>> &noms)
{
    for (auto [tableau, fichier] : {std::pair{sv("$_POST["), false}, std::pair{sv("$_FILES["), true}}) {
        for (auto p = ligne.find(tableau); p != sv::npos; p = ligne.find(tableau, p + 1)) {
            const auto q = p + tableau.size();
            if (q >= ligne.size() || (ligne[q] != '\'' && ligne[q] != '"'))
                continue;
            const auto fin = ligne.find(ligne[q], q + 1);
            if (fin == sv::npos || fin + 1 >= ligne.size() || ligne[fin + 1] != ']')
                continue;
            noms.emplace_back(std::string(ligne.substr(q + 1, fin - q - 1)), fichier);
        }
    }
}

}  // namespace

namespace {

void ajouteLignes(int i, sv item, std::vector<TLigneDoc> &lignes)
{
    sv::size_type debut = 0;
    for (;;) {
        const auto lf = item.find('\n', debut);
        lignes.push_back({i, item.substr(debut, lf == sv::npos ? sv::npos : lf - debut)});
        if (lf == sv::npos)
            break;
        debut = lf + 1;
    }
}

// Whether the item holds what may start a field's tag, whatever its case. Most items of a page hold
// none: the reading of the fields, which runs at every insert, passes them over at once.
bool peutTenirUnChamp(sv item)
{
    for (auto p = item.find('<'); p != sv::npos; p = item.find('<', p + 1))
        for (sv t : BalisesChamp)
            if (item.size() - p - 1 > t.size()
                && std::equal(t.begin(), t.end(), item.begin() + static_cast<std::ptrdiff_t>(p + 1),
                              [](char a, char b) { return a == Minuscule(b); }))
                return true;
    return false;
}

}  // namespace

std::vector<TLigneDoc> LignesDocument(const TItemList &L)
{
    std::vector<TLigneDoc> lignes;
    for (int i = 1; i <= L.Taille(); ++i)
        ajouteLignes(i, L.Ln(i), lignes);
    return lignes;
}

std::vector<TChampEnvoye> ChampsEnvoyes(const TItemList &page)
{
    std::vector<TLigneDoc> lignes;
    for (int i = 1; i <= page.Taille(); ++i)
        if (peutTenirUnChamp(page.Ln(i)))
            ajouteLignes(i, page.Ln(i), lignes);
    // The designation of each item: its first label cell.
    std::map<int, std::string> designations;
    for (const TLigneDoc &l : lignes) {
        if (designations.contains(l.Item))
            continue;
        if (const auto m = designationModerne(l.Texte)) {
            designations.emplace(l.Item, std::string(*m));
            continue;
        }
        if (!l.Texte.starts_with(DebutCelluleLibelle))
            continue;
        const auto p = l.Texte.find(FinLargeurLibelle, DebutCelluleLibelle.size());
        if (p == sv::npos)
            continue;
        const auto debut = p + FinLargeurLibelle.size();
        const auto fin = std::min(l.Texte.find("</td>", debut), l.Texte.size());
        designations.emplace(l.Item, std::string(l.Texte.substr(debut, fin - debut)));
    }

    std::vector<TChampEnvoye> champs;
    std::map<std::tuple<int, std::string, bool>, size_t> vus;  // item, name, file -> field
    constexpr size_t Aucune = static_cast<size_t>(-1);
    size_t liste = Aucune;  // the select list whose options follow, in its item
    std::string m;          // the line in lower case, one buffer for all lines
    for (const TLigneDoc &l : lignes) {
        if (liste != Aucune && champs[liste].Item != l.Item)
            liste = Aucune;
        if (l.Texte.find('<') == sv::npos)
            continue;
        m.assign(l.Texte);
        MetEnMinuscules(m);
        for (auto p = m.find('<'); p != std::string::npos; p = m.find('<', p + 1)) {
            const sv reste = sv(m).substr(p + 1);
            auto balise = [&](sv t) {
                return reste.starts_with(t) && reste.size() > t.size()
                       && (blanc(reste[t.size()]) || reste[t.size()] == '>');
            };
            // Most tags of a page are no field: they are passed over before anything is copied.
            const bool option = balise("option");
            if (option ? liste == Aucune : !std::any_of(BalisesChamp.begin(), BalisesChamp.end(), balise))
                continue;
            const auto fin = std::min(m.find('>', p), m.size());
            const sv tag = l.Texte.substr(p, fin - p);
            const std::string mt = m.substr(p, fin - p);
            // The text after the tag, up to `jusqua` or the end of the line.
            auto texteApres = [&](sv jusqua) {
                if (fin >= m.size())
                    return std::string();
                const auto f = std::min(m.find(jusqua, fin + 1), m.size());
                return TexteHtml(l.Texte.substr(fin + 1, f - fin - 1));
            };
            if (option) {
                std::string texte = texteApres("</option");
                const auto v = attribut(tag, mt, "value");
                // An option that sends nothing, as the empty first choice of a list, is no answer.
                if (!v || !v->empty())
                    champs[liste].Choix.push_back({v ? DesechappeHtml(*v) : texte, std::move(texte)});
                continue;
            }
            const auto type = attribut(mt, mt, "type");
            if (type == "submit" || type == "reset" || type == "button" || type == "image")
                continue;
            auto nom = attribut(tag, mt, "name");
            if (!nom || nom->empty())
                continue;
            const bool tableau = nom->ends_with("[]");
            if (tableau)
                nom->resize(nom->size() - 2);
            const bool fichier = type == "file";
            TSorteChamp sorte = balise("select")     ? TSorteChamp::Liste
                                : balise("textarea") ? TSorteChamp::Zone
                                : fichier            ? TSorteChamp::Fichier
                                : type == "radio"    ? TSorteChamp::Radio
                                : type == "checkbox" ? TSorteChamp::Cases
                                                     : TSorteChamp::Texte;
            if (*nom == NomPiege && sorte == TSorteChamp::Texte)
                sorte = TSorteChamp::Piege;
            auto [ou, nouveau] = vus.emplace(std::tuple(l.Item, *nom, fichier), champs.size());
            if (nouveau) {
                TChampEnvoye c{l.Item, std::string(l.Texte), *nom, fichier, sorte, {}, {}, {}, {}, {},
                               tableau};
                if (auto d = designations.find(l.Item); d != designations.end()) {
                    c.Designation = d->second;
                    c.DesignationTexte = TexteHtml(d->second);
                }
                champs.push_back(std::move(c));
            }
            TChampEnvoye &c = champs[ou->second];
            if (sorte == TSorteChamp::Liste)
                liste = ou->second;
            if ((sorte == TSorteChamp::Radio || sorte == TSorteChamp::Cases) && c.Sorte == sorte) {
                const auto v = attribut(tag, mt, "value");
                c.Choix.push_back({v ? DesechappeHtml(*v) : std::string("on"), texteApres("<br")});
            }
        }
    }
    return champs;
}

std::vector<TChampEnvoye> ChampsQuestionnaire(const TItemList &page, const TItemList &script)
{
    std::vector<TChampEnvoye> champs = ChampsEnvoyes(page);
    const std::vector<TBornesLues> bornes = Bornes(script);
    for (TChampEnvoye &c : champs) {
        if (c.Sorte != TSorteChamp::Texte)
            continue;
        const auto b =
            std::find_if(bornes.begin(), bornes.end(), [&](const TBornesLues &x) { return x.Nom == c.Nom; });
        if (b == bornes.end())
            continue;
        c.Sorte = b->Reel ? TSorteChamp::Reel : TSorteChamp::Entier;
        c.BorneGauche = b->Gauche;
        c.BorneDroite = b->Droite;
    }
    return champs;
}

std::vector<TChampNomme> ChampsNommes(const std::vector<TChampEnvoye> &champs)
{
    std::vector<TChampNomme> noms;
    for (const TChampEnvoye &c : champs) {
        TChampNomme n(c.Nom, c.Sorte);
        n.Question = c.Designation;
        n.BorneGauche = c.BorneGauche;
        n.BorneDroite = c.BorneDroite;
        n.Tableau = c.Tableau;
        for (const TChoixLu &x : c.Choix)
            n.Choix.push_back(x.Valeur);
        noms.push_back(std::move(n));
    }
    return noms;
}

std::vector<TNomLu> NomsLus(const TItemList &script)
{
    std::vector<TNomLu> noms;
    std::set<std::tuple<int, std::string, bool>> vus;
    std::set<std::pair<int, bool>> reconnus;  // items whose reads were found in a template line
    std::vector<std::tuple<TLigneDoc, std::string, bool>> libres;
    auto ajoute = [&](const TLigneDoc &l, const std::string &nom, bool fichier, bool variable) {
        if (vus.emplace(l.Item, nom, fichier).second)
            noms.push_back({l.Item, std::string(l.Texte), nom, fichier, variable});
    };
    for (const TLigneDoc &l : LignesDocument(script)) {
        if (auto nom = variableLue(l.Texte)) {
            ajoute(l, *nom, false, true);
            reconnus.emplace(l.Item, false);
        } else if (auto f = entre(l.Texte, DebutNomOriginel, FinNomOriginel)) {
            ajoute(l, std::string(*f), true, false);
            reconnus.emplace(l.Item, true);
        } else if (auto m = fichierModerne(l.Texte)) {
            ajoute(l, *m, true, false);
            reconnus.emplace(l.Item, true);
        } else {
            std::vector<std::pair<std::string, bool>> lus;
            lecturesLibres(l.Texte, lus);
            for (auto &[nom, fichier] : lus)
                libres.emplace_back(l, std::move(nom), fichier);
        }
    }
    // The other lines of a generated item read the same name again; when the name holds a quote, they
    // would only give a piece of it.
    for (const auto &[l, nom, fichier] : libres)
        if (!reconnus.contains({l.Item, fichier}))
            ajoute(l, nom, fichier, false);
    std::stable_sort(noms.begin(), noms.end(),
                     [](const TNomLu &a, const TNomLu &b) { return a.Item < b.Item; });
    return noms;
}

std::vector<TValeurLigne> TitresScript(const TItemList &script)
{
    std::vector<TValeurLigne> titres;
    for (const TLigneDoc &l : LignesDocument(script))
        if (auto t = entre(l.Texte, DebutTitreScript, FinTitreScript))
            ajouteUneParItem(titres, valeur(l, *t, ' '));
    return titres;
}

std::vector<TValeurLigne> DesignationsScript(const TItemList &script)
{
    std::vector<TValeurLigne> designations;
    for (const TLigneDoc &l : LignesDocument(script)) {
        const sv ligne = sansTabulations(l.Texte);
        if (!ligne.starts_with(DebutLigneDonnees))
            continue;
        const auto p = ligne.find(ApresLargeurDonnees, DebutLigneDonnees.size());
        if (p == sv::npos)
            continue;
        const auto d = p + ApresLargeurDonnees.size();
        const auto fin = ligne.find(EntreCellules, d);
        if (fin != sv::npos)
            ajouteUneParItem(designations, valeur(l, ligne.substr(d, fin - d), '<'));
    }
    return designations;
}

std::vector<TBornesLues> Bornes(const TItemList &script)
{
    std::vector<TBornesLues> bornes;
    for (const TLigneDoc &l : LignesDocument(script)) {
        const sv ligne = l.Texte;
        const auto nom = variableLue(ligne);
        if (!nom || !ligne.ends_with(FinBornes))
            continue;
        auto appel = [&](sv fonction) { return "$" + *nom + "=" + std::string(fonction) + "("; };
        const bool reel = ligne.starts_with(appel(FonctionReel));
        if (!reel && !ligne.starts_with(appel(FonctionEntier)))
            continue;
        const auto q = ligne.find(AvantBornes) + AvantBornes.size();
        const sv milieu = ligne.substr(q, ligne.size() - q - FinBornes.size());
        const auto sep = milieu.find(EntreBornes);
        if (sep == sv::npos)
            continue;
        bornes.push_back({l.Item, std::string(ligne), *nom, reel, std::string(milieu.substr(0, sep)),
                          std::string(milieu.substr(sep + EntreBornes.size()))});
    }
    return bornes;
}

std::optional<std::string> TitrePage(const TItemList &page)
{
    constexpr sv Ouvrante = "<title>", Fermante = "</title>", Suffixe = " - Formulaire HTML";
    for (const TLigneDoc &l : LignesDocument(page)) {
        const std::string m = EnMinuscules(l.Texte);
        const auto debut = m.find(Ouvrante);
        if (debut == std::string::npos)
            continue;
        const auto d = debut + Ouvrante.size();
        const sv titre = l.Texte.substr(d, std::min(m.find(Fermante, d), m.size()) - d);
        return TexteHtml(titre.ends_with(Suffixe) ? titre.substr(0, titre.size() - Suffixe.size()) : titre);
    }
    return std::nullopt;
}

std::optional<TValeurLigne> ActionPage(const TItemList &page)
{
    for (const TLigneDoc &l : LignesDocument(page)) {
        if (auto a = entre(l.Texte, DebutForm, FinForm))
            return valeur(l, *a, '"');
        // A form written by hand: the action up to the next double quote.
        const std::string m = EnMinuscules(l.Texte);
        const auto p = m.find("<form");
        if (p == std::string::npos)
            continue;
        const auto fin = std::min(m.find('>', p), m.size());
        const std::string tag = m.substr(p, fin - p);
        if (auto a = attribut(l.Texte.substr(p, fin - p), tag, "action"))
            return valeur(l, *a, '"');
    }
    return std::nullopt;
}

std::vector<TValeurLigne> ActionsScript(const TItemList &script)
{
    std::vector<TValeurLigne> actions;
    for (const TLigneDoc &l : LignesDocument(script))
        if (auto a = entre(l.Texte, DebutActionScript, FinActionScript))
            ajouteUneParItem(actions, valeur(l, *a, '"'));
    return actions;
}

std::vector<TAttributPage> AttributsPage(const TItemList &page)
{
    std::vector<TAttributPage> attributs;
    constexpr sv valeurChoix = Textes::ValeurChoix;
    for (const TLigneDoc &l : LignesDocument(page)) {
        const sv ligne = l.Texte;
        auto ajoute = [&](sv quoi, bool entier) {
            attributs.push_back({l.Item, std::string(ligne), std::string(quoi), entier});
        };
        // A choice: the first double quote after value=" is followed by the end of the tag, unless the
        // value holds one.
        auto choix = [&](bool coche) {
            const auto v = ligne.find(AttributValeur);
            const auto q = v == sv::npos ? sv::npos : ligne.find('"', v + AttributValeur.size());
            if (q == sv::npos)
                return;
            sv reste = ligne.substr(q + 1);
            if (coche && reste.starts_with(Coche))
                reste.remove_prefix(Coche.size());
            if (coche && reste.starts_with(" required>"))
                reste.remove_prefix(9);
            ajoute(valeurChoix, reste.starts_with('>'));
        };
        const bool choixModerne =
            ligne.starts_with(DebutChoixModerne)
            && (ligne.substr(DebutChoixModerne.size()).starts_with(R"(<input type="checkbox" )")
                || ligne.substr(DebutChoixModerne.size()).starts_with(R"(<input type="radio" )"));
        if (ligne.starts_with(DebutCaseACocher) || ligne.starts_with(DebutBoutonRadio) || choixModerne)
            choix(true);
        else if (ligne.starts_with(DebutOption))
            choix(false);
        else if (ligne.starts_with(DebutChampTexte) && ligne.ends_with(FinChampTexte)) {
            const auto v = ligne.find(AvantValeurTexte);
            if (v != sv::npos) {
                const auto debut = v + AvantValeurTexte.size();
                const sv texte = ligne.substr(debut, ligne.size() - debut - FinChampTexte.size());
                ajoute(Textes::ValeurPreselectionnee, texte.find('"') == sv::npos);
            }
        } else if (ligne.starts_with(DebutValeurModerne) && ligne.ends_with(FinValeurModerne)
                   && ligne.find(AvantValeurTexte) != sv::npos
                   && ligne.find(R"(<input type="submit")") == sv::npos) {
            // A text or number input of a modern page, its value last.
            const auto debut = ligne.find(AvantValeurTexte) + AvantValeurTexte.size();
            const auto fin = ligne.size() - FinValeurModerne.size() - 2;  // before ">
            if (fin >= debut && ligne.substr(fin, 2) == "\">")
                ajoute(Textes::ValeurPreselectionnee, ligne.substr(debut, fin - debut).find('"') == sv::npos);
        } else if (auto b = entre(ligne, DebutBoutonEnvoi, FinBoutonEnvoi))
            ajoute(Textes::TexteBouton, b->find('"') == sv::npos);
        else if (auto m = entre(ligne, DebutBoutonEnvoiModerne, FinBoutonEnvoiModerne))
            ajoute(Textes::TexteBouton, m->find('"') == sv::npos);
    }
    return attributs;
}

std::vector<TValeurLigne> CommentairesCoupes(const TItemList &script)
{
    std::vector<TValeurLigne> coupes;
    for (const TLigneDoc &l : LignesDocument(script)) {
        const sv ligne = l.Texte;
        if (ligne.size() >= 4 && ligne.starts_with("/*") && ligne.ends_with("*/")
            && ligne.find("*/", 2) != ligne.size() - 2)
            coupes.push_back(valeur(l, ligne.substr(2, ligne.size() - 4), '*'));
    }
    return coupes;
}

std::vector<TFonctionControle> FonctionsControle(const TItemList &script)
{
    std::vector<TFonctionControle> fonctions{{std::string(FonctionEntier), {}, {}},
                                             {std::string(FonctionReel), {}, {}}};
    for (const TLigneDoc &l : LignesDocument(script))
        for (TFonctionControle &f : fonctions)
            if (l.Texte.starts_with(std::string(DebutDeclaration) + f.Nom + "("))
                f.Declarations.push_back(valeur(l, f.Nom, '('));
    for (const TBornesLues &b : Bornes(script)) {
        TFonctionControle &f = fonctions[b.Reel ? 1 : 0];
        if (!f.Appel)
            f.Appel = TValeurLigne{b.Item, b.Ligne, f.Nom, '('};
    }
    return fonctions;
}

std::vector<TEnregistrementLu> EnregistrementsReponses(const TItemList &script)
{
    std::vector<TEnregistrementLu> lus;
    bool champs = false;  // inside the list of fields of the last one
    int reglages = 0;     // settings read of the last one
    auto termine = [&] {
        if (!lus.empty())
            lus.back().Complet = reglages == 4;
    };
    for (const TLigneDoc &l : LignesDocument(script)) {
        const sv ligne = l.Texte;
        if (ligne == TitreEnregistrement) {
            termine();
            lus.push_back({l.Item, std::string(ligne), TBaseReponses::SQLite, {}, {}, {}, {}, 0, false});
            champs = false;
            reglages = 0;
            continue;
        }
        if (lus.empty() || lus.back().Item != l.Item)
            continue;
        TEnregistrementLu &e = lus.back();
        if (champs) {
            // \t"nom" => "texte",
            const sv t = sansTabulations(ligne);
            const auto milieu = t.find(R"(" => ")");
            if (t.starts_with('"') && t.ends_with(R"(",)") && milieu != sv::npos) {
                const sv mot = t.substr(milieu + 6, t.size() - milieu - 8);
                const TSorteChamp sorte = mot == MotStockage(TStockage::Cases)     ? TSorteChamp::Cases
                                          : mot == MotStockage(TStockage::Fichier) ? TSorteChamp::Fichier
                                                                                   : TSorteChamp::Texte;
                e.Champs.push_back({DesechappeChainePhp(t.substr(1, milieu - 1)), sorte});
            } else if (t.starts_with(FinChamps)) {
                champs = false;
                ++reglages;
            }
            continue;
        }
        auto reglage = [&](sv debut) -> std::optional<std::string> {
            if (!ligne.starts_with(debut))
                return std::nullopt;
            const auto fin = ligne.find(FinReglage, debut.size());
            if (fin == sv::npos)
                return std::nullopt;
            return DesechappeChainePhp(ligne.substr(debut.size(), fin - debut.size()));
        };
        if (auto b = reglage(DebutBase)) {
            if (auto base = BaseDuMotPdo(*b)) {
                e.Base = *base;
                ++reglages;
            }
        } else if (auto d = reglage(DebutDossier)) {
            e.Dossier = std::move(*d);
            ++reglages;
        } else if (auto t = reglage(DebutTable)) {
            e.Table = std::move(*t);
            ++reglages;
        } else if (ligne.starts_with(DebutChamps)) {
            champs = true;
        } else if (ligne.starts_with(DebutExtensions)) {
            const sv liste = ligne.substr(DebutExtensions.size(), ligne.find(')') - DebutExtensions.size());
            for (size_t q = liste.find('"'); q != sv::npos; q = liste.find('"', q + 1)) {
                const auto f = liste.find('"', q + 1);
                if (f == sv::npos)
                    break;
                e.Extensions.emplace_back(liste.substr(q + 1, f - q - 1));
                q = f;
            }
        } else if (ligne.starts_with(DebutTailleMax)) {
            const sv n = ligne.substr(DebutTailleMax.size());
            std::from_chars(n.data(), n.data() + n.size(), e.TailleMax);
        }
    }
    termine();
    return lus;
}

std::vector<int> PortesReponses(const TItemList &script)
{
    std::vector<int> items;
    for (const TLigneDoc &l : LignesDocument(script))
        if (l.Texte == TitrePorte)
            items.push_back(l.Item);
    return items;
}

int ItemOuvertureFormulaire(const TItemList &script)
{
    const std::vector<TValeurLigne> actions = ActionsScript(script);
    return actions.empty() ? 0 : actions.front().Item;
}

int ItemFinScript(const TItemList &script)
{
    for (const TLigneDoc &l : LignesDocument(script))
        if (l.Texte == FinAnticipee)
            return l.Item;
    return 0;
}
