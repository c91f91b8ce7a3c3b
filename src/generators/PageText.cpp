#include "generators/PageText.h"

#include "common/Messages.h"
#include "generators/ChampModerne.h"
#include "generators/DefautNom.h"
#include "generators/Echappements.h"
#include "generators/Gabarit.h"
#include "generators/LectureBorne.h"
#include "generators/LectureForme.h"

#include <charconv>
#include <vector>

using namespace Gabarit;

namespace {

// What the integer and the real field differ in.
struct TSorteNombre {
    std::string_view Entete;        // the heading line of the script item
    std::string_view Fonction;      // the range-check function
    std::string_view Conversion;    // what its sscanf reads
    std::string_view GaucheOuvert;  // the lines that open a side whose bound is not a number
    std::string_view DroiteOuvert;
    std::string_view Refus;  // why the error row rejects the answer
};

constexpr TSorteNombre Entier{
    .Entete = R"(// ------ Champ "text" de type "nombre entier" ------)",
    .Fonction = FonctionEntier,
    .Conversion = "%d%s",
    .GaucheOuvert = R"($va=intval("-999999999999");)",
    .DroiteOuvert = R"($vb=intval("999999999999");)",
    .Refus = "(n'est pas un nombre entier)",
};

constexpr TSorteNombre Reel{
    .Entete = R"(// ------ Champ "text" de type "nombre réel" ------)",
    .Fonction = FonctionReel,
    .Conversion = "%f%s",
    .GaucheOuvert = R"($va=floatval("-9.99999999999e99");)",
    .DroiteOuvert = R"($vb=floatval("9.99999999999e99");)",
    .Refus = "(n'est pas un nombre réel)",
};

// Returns the answer when it reads as a number of the type with nothing after it and lies between the
// bounds, both included; NULL otherwise. A bound that does not read as a number leaves its side open.
// The blank at the end of the first sscanf line belongs to the text.
std::string Declaration(const TSorteNombre &s)
{
    return Item({
        Ligne(DebutDeclaration, s.Fonction, "($x, $a, $b) {"),
        Ligne(Tab, R"(sscanf($x, ")", s.Conversion, R"(", $vx, $s); )"),
        Ligne(Tab, "if (is_null($vx) or !is_null($s)) {"),
        Ligne(Tab, Tab, "return NULL;"),
        Ligne(Tab, "} else {"),
        Ligne(Tab, Tab, R"(sscanf($a, ")", s.Conversion, R"(", $va, $s);)"),
        Ligne(Tab, Tab, "if (is_null($va) or !is_null($s))"),
        Ligne(Tab, Tab, Tab, s.GaucheOuvert),
        Ligne(Tab, Tab, R"(sscanf($b, ")", s.Conversion, R"(", $vb, $s);)"),
        Ligne(Tab, Tab, "if (is_null($vb) or !is_null($s))"),
        Ligne(Tab, Tab, Tab, s.DroiteOuvert),
        Ligne(Tab, Tab, "if (($va<=$vx) and ($vx<=$vb))"),
        Ligne(Tab, Tab, Tab, "return $vx;"),
        Ligne(Tab, Tab, "else"),
        Ligne(Tab, Tab, Tab, "return NULL;"),
        Ligne(Tab, "}"),
        "}",
    });
}

// A rejected answer counts in $nbErr and shows, escaped and in quotes, with the error note; lines 4 and 5
// are one PHP statement. The bounds stand in PHP strings, in the call and in the note.
std::string VerificationChamp(const TSorteNombre &s, std::string_view nom, std::string_view borneGauche,
                              std::string_view borneDroite, std::string_view largeur,
                              std::string_view designation)
{
    const std::string gauche = EchappeChainePhp(borneGauche);
    const std::string droite = EchappeChainePhp(borneDroite);
    const std::string reponse = Echappee(Ligne("$_POST['", nom, "']"));
    return Item({
        Ligne("$", nom, "=", s.Fonction, AvantPoste, nom, AvantBornes, gauche, EntreBornes, droite,
              FinBornes),
        Ligne("if (is_null($", nom, ")){"),
        Ligne(Tab, "$nbErr++;"),
        Ligne(Tab, OuvertureLigneDonnees(largeur, designation), R"(</td><td>\"".)", reponse, R"(."\"")"),
        Ligne(Tab, R"(    ."<br><b>ERREUR:</b> )", s.Refus, " ou (est hors des bornes ", gauche, "..", droite,
              R"().</td></tr>";)"),
        "} else {",
        Ligne(Tab, OuvertureLigneDonnees(largeur, designation), FermetureValeur(VariableEchappee(nom))),
        "}",
    });
}

// An empty answer of a number: refused with its error row when the question is required; otherwise no
// answer, which the row shows empty and the storing item keeps as NULL (the posted field is taken out).
// `vide` tests the answer; the range check runs on any other.
std::vector<std::string> SansReponseNombre(bool obligatoire, std::string_view vide, std::string_view nom,
                                           std::string_view largeur, std::string_view designation)
{
    std::vector<std::string> l{Ligne("if (", vide, ") {")};
    if (obligatoire) {
        l.push_back(Ligne(Tab, "$nbErr++;"));
        l.push_back(Ligne(Tab, LigneObligatoire(largeur, designation)));
    } else {
        l.push_back(Ligne(Tab, "$", nom, "=NULL;"));
        l.push_back(Ligne(Tab, "unset($_POST['", nom, "']);  // sans réponse: enregistrée vide"));
        l.push_back(
            Ligne(Tab, OuvertureLigneDonnees(largeur, designation), EntreCellules, R"(</td></tr>";)"));
    }
    l.emplace_back("} else {");
    return l;
}

// The heading line, the declaration of the range-check function when asked for, the field check. The
// range check of a classic required number refuses an empty answer by itself; on a modern page, or when
// the number is not required, an empty answer is dealt with first, and the range check runs on any
// other.
std::string ItemNombre(const TSorteNombre &s, bool declarer, std::string_view gauche, std::string_view droite,
                       std::string_view nom, const TLargeurs &l, std::string_view designation,
                       bool obligatoire, TSortePage page)
{
    std::vector<std::string> parties{std::string(s.Entete)};
    if (declarer)
        parties.push_back(Declaration(s));
    const std::string verification =
        VerificationChamp(s, nom, gauche, droite, l.PremiereColonne, designation);
    if (page == TSortePage::Moderne) {
        parties.push_back(LigneLectureForme(nom, false, designation));
        for (std::string &x : SansReponseNombre(obligatoire, Ligne("trim($", nom, R"()==="")"), nom,
                                                l.PremiereColonne, designation))
            parties.push_back(std::move(x));
    } else if (!obligatoire) {
        for (std::string &x : SansReponseNombre(false, Ligne("trim($_POST['", nom, R"('] ?? "")==="")"), nom,
                                                l.PremiereColonne, designation))
            parties.push_back(std::move(x));
    } else {
        parties.push_back(verification);
        return Item(parties);
    }
    parties.push_back(verification);
    parties.emplace_back("}");
    return Item(parties);
}

// A number as the attributes of a number input write it: a bound or a preset value that LitBorne reads
// as a number of the type, its sign, digits and decimal point alone ("+18" and " 18" give "18").
std::string NombreHtml(const TBorne &b, bool reel)
{
    char tampon[64];
    const auto r = reel ? std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(b.Valeur))
                        : std::to_chars(tampon, tampon + sizeof tampon, static_cast<long long>(b.Valeur));
    return {tampon, r.ptr};
}

// The number input of a modern page: its bounds as min and max (an open side has none), every integer
// or any real as its step.
std::string ChampNombreModerne(const TValeursText &v, bool obligatoire, std::string_view preselection)
{
    const bool reel = v.Type == TTypeDonnee::Reel;
    const TBorne gauche = LitBorne(reel ? v.ReelBorneGauche : v.EntierBorneGauche, reel);
    const TBorne droite = LitBorne(reel ? v.ReelBorneDroite : v.EntierBorneDroite, reel);
    std::string s =
        Ligne(DebutValeurModerne, R"(<input type="number" id=")", v.Nom, R"(" name=")", v.Nom, "\"");
    if (gauche.Lecture == TLectureBorne::Nombre)
        s += Ligne(R"( min=")", NombreHtml(gauche, reel), "\"");
    if (droite.Lecture == TLectureBorne::Nombre)
        s += Ligne(R"( max=")", NombreHtml(droite, reel), "\"");
    s += reel ? R"( step="any")" : R"( step="1")";
    return Ligne(s, obligatoire ? AttributsObligatoire : "", R"( value=")", preselection, R"(">)",
                 FinValeurModerne);
}

// The refusal of bounds that the range check would not take as the author meant them: a bound that is
// neither empty nor a number of the type, which the check ignores; a lower bound above the upper one,
// which no answer fits.
std::string RefusBornes(std::string_view gauche, std::string_view droite, bool reel)
{
    const TBorne g = LitBorne(gauche, reel);
    const TBorne d = LitBorne(droite, reel);
    if (BorneIgnoree(g))
        return Messages::BornePasNombre(true, gauche, reel, BorneAvecPoint(gauche, reel));
    if (BorneIgnoree(d))
        return Messages::BornePasNombre(false, droite, reel, BorneAvecPoint(droite, reel));
    if (g.Lecture == TLectureBorne::Nombre && d.Lecture == TLectureBorne::Nombre && g.Valeur > d.Valeur)
        return Messages::BornesInversees(gauche, droite);
    return {};
}

}  // namespace

bool ObligatoireText(const TValeursText &v)
{
    return v.Obligatoire.value_or(v.Type != TTypeDonnee::Chaine);
}

TItemsChamp GenereText(const TValeursText &v, const TLargeurs &l, const std::vector<std::string> &nomsPris)
{
    if (std::string refus = RefusNom("3-text", v.Nom, false, nomsPris); !refus.empty())
        return TItemsChamp::Refuse(std::move(refus));
    std::string refusBornes;
    if (v.Type == TTypeDonnee::Entier)
        refusBornes = RefusBornes(v.EntierBorneGauche, v.EntierBorneDroite, false);
    else if (v.Type == TTypeDonnee::Reel)
        refusBornes = RefusBornes(v.ReelBorneGauche, v.ReelBorneDroite, true);
    if (!refusBornes.empty())
        return TItemsChamp::Refuse(std::move(refusBornes));
    const bool moderne = v.Page == TSortePage::Moderne;
    const bool nombre = v.Type != TTypeDonnee::Chaine;
    const bool obligatoire = ObligatoireText(v);
    // A number input shows only a number: the preset value as one, or nothing.
    std::string preselection = EchappeAttribut(v.Preselection);
    if (moderne && nombre) {
        const bool reel = v.Type == TTypeDonnee::Reel;
        const TBorne b = LitBorne(v.Preselection, reel);
        if (b.Lecture != TLectureBorne::Vide && b.Lecture != TLectureBorne::Nombre)
            return TItemsChamp::Refuse(Messages::PreselectionPasNombre(v.Preselection, reel));
        preselection = b.Lecture == TLectureBorne::Nombre ? NombreHtml(b, reel) : "";
    }

    const auto taille = TailleChamp(l.Tableau, l.Colonne, FacteurTexte);
    TItemsChamp r;
    if (!moderne)
        r.HTML = Item({
            Ligne(CelluleLibelle(l.PremiereColonne, v.Designation), "</td>"),
            Ligne(DebutChampTexte, v.Nom, R"(" size=")", std::to_string(taille), AvantValeurTexte,
                  preselection, FinChampTexte),
        });
    else if (nombre)
        r.HTML = Item({
            LibelleModerne(l.PremiereColonne, v.Nom, v.Designation, obligatoire),
            ChampNombreModerne(v, obligatoire, preselection),
        });
    else
        r.HTML = Item({
            LibelleModerne(l.PremiereColonne, v.Nom, v.Designation, obligatoire),
            Ligne(DebutValeurModerne, R"(<input type="text" id=")", v.Nom, R"(" name=")", v.Nom, "\"",
                  taille > 0 ? Ligne(R"( size=")", std::to_string(taille), "\"") : "",
                  obligatoire ? AttributsObligatoire : "", R"( value=")", preselection, R"(">)",
                  FinValeurModerne),
        });
    switch (v.Type) {
    case TTypeDonnee::Chaine: {
        std::vector<std::string> lignes{moderne ? LigneLectureForme(v.Nom, false, v.Designation)
                                                : LigneLecture(v.Nom)};
        for (std::string &x :
             SaufSansReponse(obligatoire, Ligne(moderne ? "trim($" : "trim((string)$", v.Nom, R"()==="")"),
                             l.PremiereColonne, v.Designation,
                             {Ligne(OuvertureLigneDonnees(l.PremiereColonne, v.Designation),
                                    FermetureValeur(VariableEchappee(v.Nom)))}))
            lignes.push_back(std::move(x));
        r.PHP = Item(lignes);
        break;
    }
    case TTypeDonnee::Entier:
        r.PHP = ItemNombre(Entier, v.DeclarerEntierEntre, v.EntierBorneGauche, v.EntierBorneDroite, v.Nom, l,
                           v.Designation, obligatoire, v.Page);
        break;
    case TTypeDonnee::Reel:
        r.PHP = ItemNombre(Reel, v.DeclarerReelEntre, v.ReelBorneGauche, v.ReelBorneDroite, v.Nom, l,
                           v.Designation, obligatoire, v.Page);
        break;
    }
    return r;
}
