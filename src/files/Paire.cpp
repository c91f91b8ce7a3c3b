#include "files/Paire.h"

#include "checks/LectureDocuments.h"
#include "checks/TexteHtml.h"
#include "common/Minuscules.h"
#include "files/ActionsFichier.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using sv = std::string_view;

constexpr sv PageParDefaut = "questionnaire";

// The letters of U+00C0 to U+00FF without their accents, lower case; "" for the signs of that range.
constexpr const char *Latin1[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // C0-CF
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "ss",  // D0-DF
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0-EF
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "y",   // F0-FF
};

// The piece of an action that names a file: no query, no fragment.
sv sansRequete(sv action)
{
    return action.substr(0, action.find_first_of("?#"));
}

// An address of another site: a scheme ("https:", "mailto:") or a start "//".
bool estAdresse(sv action)
{
    if (action.starts_with("//"))
        return true;
    const auto deuxPoints = action.find(':');
    if (deuxPoints == sv::npos || deuxPoints == 0 || action.find_first_of("/?#") < deuxPoints)
        return false;
    return std::all_of(action.begin(), action.begin() + static_cast<std::ptrdiff_t>(deuxPoints), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+'
               || c == '-' || c == '.';
    });
}

int chiffreHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Minuscule(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string sansPourcents(sv s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const int h = chiffreHexa(s[i + 1]), l = chiffreHexa(s[i + 2]);
            if (h >= 0 && l >= 0) {
                r += static_cast<char>(h * 16 + l);
                i += 2;
                continue;
            }
        }
        r += s[i];
    }
    return r;
}

// The path of the action, percent escapes decoded, when it names a file of this computer.
std::optional<std::string> cheminDeLAction(sv action)
{
    if (estAdresse(action) || !NomDeScript(action))
        return std::nullopt;
    return sansPourcents(sansRequete(action));
}

// Where the page of folder `dossier` posts when its form's action is `action`: a relative path from the
// folder, the file name alone for a path from the site's root.
fs::path cibleDe(const fs::path &dossier, const std::string &chemin)
{
    const fs::path p(chemin);
    return (p.is_absolute() ? dossier / p.filename() : dossier / p).lexically_normal();
}

bool estPage(const fs::path &p)
{
    const std::string ext = EnMinuscules(p.extension().string());
    return ext == ".html" || ext == ".htm";
}

}  // namespace

std::string NomDePage(std::string_view titre)
{
    std::string nom;
    bool tiret = false;  // a "-" is owed before the next letter
    auto ajoute = [&](sv lettres) {
        if (lettres.empty()) {
            tiret = true;
            return;
        }
        if (tiret && !nom.empty())
            nom += '-';
        tiret = false;
        nom += lettres;
    };
    for (std::size_t i = 0; i < titre.size(); ++i) {
        const auto c = static_cast<unsigned char>(titre[i]);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
            ajoute(sv(&titre[i], 1));
        } else if (c >= 'A' && c <= 'Z') {
            const char m = Minuscule(static_cast<char>(c));
            ajoute(sv(&m, 1));
        } else if (c < 0x80) {
            ajoute({});
        } else {
            // A character of several bytes: its length from the first, the letters of its accented form.
            const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            const std::uint32_t code =
                i + 1 < titre.size() ? ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(titre[i + 1]) & 0x3Fu)
                                     : 0;
            if (n == 2 && code >= 0xC0 && code <= 0xFF)
                ajoute(Latin1[code - 0xC0]);
            else if (n == 2 && (code == 0x152 || code == 0x153))
                ajoute("oe");
            else
                ajoute({});
            i += n - 1;
        }
    }
    return (nom.empty() ? std::string(PageParDefaut) : nom) + ".html";
}

std::optional<std::string> NomDeScript(std::string_view action)
{
    if (estAdresse(action))
        return std::nullopt;
    const sv chemin = sansRequete(action);
    const auto barre = chemin.rfind('/');
    std::string nom = sansPourcents(barre == sv::npos ? chemin : chemin.substr(barre + 1));
    if (nom.empty() || nom == "." || nom == "..")
        return std::nullopt;
    return nom;
}

TNomsPaire NomsProposes(const TItemList &page)
{
    TNomsPaire noms{NomDePage(TitrePage(page).value_or(std::string())), {}};
    if (const auto action = ActionLue(page))
        noms.Script = NomDeScript(*action).value_or(std::string());
    return noms;
}

TAccordAction AccordAction(const TItemList &page, std::string_view nomScript)
{
    const auto action = ActionLue(page);
    if (!action)
        return TAccordAction::SansAction;
    if (estAdresse(*action))
        return TAccordAction::Adresse;
    const auto nom = NomDeScript(*action);
    if (!nom)
        return TAccordAction::SansAction;
    return *nom == fs::path(nomScript).filename().string() ? TAccordAction::Accord : TAccordAction::Differe;
}

std::optional<std::string> ActionLue(const TItemList &page)
{
    const auto a = ActionPage(page);
    if (!a)
        return std::nullopt;
    return DesechappeHtml(a->Valeur);
}

bool EstScript(std::string_view chemin)
{
    return EnMinuscules(fs::path(chemin).extension().string()) == ".php";
}

TAutreFichier ScriptDeLaPage(const std::string &cheminPage, const TItemList &page)
{
    TAutreFichier a;
    const auto action = ActionLue(page);
    if (!action)
        return a;
    a.Action = *action;
    if (estAdresse(*action)) {
        a.Etat = TAutreFichier::Adresse;
        return a;
    }
    const auto chemin = cheminDeLAction(*action);
    if (!chemin)
        return a;
    const fs::path fichierPage = fs::path(cheminPage).lexically_normal();
    const fs::path cible = cibleDe(fichierPage.parent_path(), *chemin);
    // A page that posts to itself has no script of its own to open beside it.
    if (cible == fichierPage)
        return a;
    a.Chemin = cible.string();
    std::error_code ec;
    a.Etat = fs::is_regular_file(a.Chemin, ec) ? TAutreFichier::Trouve : TAutreFichier::Absent;
    return a;
}

TAutreFichier PageDuScript(const std::string &cheminScript)
{
    TAutreFichier a;
    a.Etat = TAutreFichier::AucunePage;
    const fs::path script = fs::path(cheminScript).lexically_normal();
    const fs::path dossier = script.parent_path();
    std::vector<fs::path> pages;
    std::error_code ec;
    for (fs::directory_iterator it(dossier.empty() ? fs::path(".") : dossier, ec), fin; !ec && it != fin;
         it.increment(ec))
        if (estPage(it->path()) && it->is_regular_file(ec))
            pages.push_back(dossier / it->path().filename());
    std::sort(pages.begin(), pages.end());
    for (const fs::path &p : pages) {
        TItemList page;
        if (OuvreDocument(page, p.string()).Etat == TOuverture::NonOuvert)
            continue;
        const auto action = ActionLue(page);
        const auto chemin = action ? cheminDeLAction(*action) : std::nullopt;
        if (!chemin || cibleDe(dossier, *chemin) != script)
            continue;
        if (a.Etat == TAutreFichier::Trouve) {
            a.Autres.push_back(p.string());
        } else {
            a.Etat = TAutreFichier::Trouve;
            a.Chemin = p.string();
            a.Action = *action;
        }
    }
    return a;
}

void AjouteRecente(std::vector<TPaireRecente> &liste, const TPaireRecente &p)
{
    std::erase_if(liste, [&p](const TPaireRecente &r) {
        return (!p.Page.empty() && r.Page == p.Page) || (!p.Script.empty() && r.Script == p.Script);
    });
    liste.insert(liste.begin(), p);
    if (liste.size() > NombreRecentes)
        liste.resize(NombreRecentes);
}
