#include "checks/Essai.h"

#include "checks/LectureDocuments.h"
#include "checks/Textes.h"
#include "files/ContenuDocument.h"
#include "files/EcritureSure.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *NomVerrou = ".verrou";
constexpr std::time_t AgeDossierSansVerrou = 60;  // seconds

bool nomDossierEssai(std::string_view nom)
{
    constexpr size_t LongueurFin = 6;
    return nom.size() == DebutDossierEssai.size() + LongueurFin && nom.starts_with(DebutDossierEssai)
           && std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(DebutDossierEssai.size()), nom.end(),
                          [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Whether the trial folder `nom` of the folder d was left behind: its lock is free (and then held by
// this process through *verrou until the folder is gone), or it has none and is old.
bool abandonne(int d, const char *nom, const struct stat &etat, int *verrou)
{
    const int dossier = ::openat(d, nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dossier < 0)
        return false;
    *verrou = ::openat(dossier, NomVerrou, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    const int erreur = errno;
    ::close(dossier);
    if (*verrou >= 0)
        return ::flock(*verrou, LOCK_EX | LOCK_NB) == 0;
    return erreur == ENOENT && std::time(nullptr) - etat.st_mtime > AgeDossierSansVerrou;
}

}  // namespace

bool NomScriptSimple(std::string_view nom)
{
    constexpr std::string_view extension = ".php";
    if (nom.size() <= extension.size() || nom.size() > 255 || !nom.ends_with(extension) || nom[0] == '.'
        || nom[0] == '-')
        return false;
    for (char c : nom) {
        const bool permis = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                            || std::string_view("._-+~").find(c) != std::string_view::npos
                            || static_cast<unsigned char>(c) >= 0x80;
        if (!permis)
            return false;
    }
    return true;
}

TScriptEssai ScriptEssai(const TItemList &page)
{
    const auto action = ActionPage(page);
    if (!action) {
        Textes::TTexte t = Textes::EssaiSansFormulaire();
        return {{}, TConstat{TDocument::PageHTML, 0, {}, std::move(t.Defaut), std::move(t.Remede)}};
    }
    if (!NomScriptSimple(action->Valeur)) {
        Textes::TTexte t = Textes::EssaiActionPasSimple(action->Valeur);
        return {{},
                TConstat{TDocument::PageHTML, action->Item, action->Ligne, std::move(t.Defaut),
                         std::move(t.Remede)}};
    }
    return {action->Valeur, std::nullopt};
}

bool PublieEssai(const std::string &dossier, const TItemList &page, const TItemList &script,
                 const std::string &nomScript)
{
    namespace fs = std::filesystem;
    std::set<std::string> gardes;  // the first folder of each data folder inside `dossier`
    for (const TEnregistrementLu &e : EnregistrementsReponses(script))
        if (!e.Dossier.starts_with(".."))
            gardes.insert(e.Dossier.substr(0, e.Dossier.find('/')));
    std::error_code ec;
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
        if (!gardes.contains(it->path().filename().string())
            && fs::remove_all(it->path(), ec) == static_cast<std::uintmax_t>(-1))
            return false;
    if (ec)
        return false;
    auto ecrit = [](const TItemList &L, const std::string &chemin) {
        return !RemplaceFichier(chemin, ContenuDocument(L)).Echec();
    };
    return ecrit(page, dossier + "/" + std::string(NomPageEssai)) && ecrit(script, dossier + "/" + nomScript);
}

TBaseEssai BaseEssai(const std::string &racine, const std::string &dossierScript, const TItemList &script)
{
    const std::vector<TEnregistrementLu> enregistrements = EnregistrementsReponses(script);
    if (enregistrements.empty())
        return {TEtatBaseEssai::SansEnregistrement, {}, {}};
    const auto sqlite =
        std::find_if(enregistrements.begin(), enregistrements.end(),
                     [](const TEnregistrementLu &e) { return e.Base == TBaseReponses::SQLite; });
    if (sqlite == enregistrements.end())
        return {TEtatBaseEssai::AutreBase, {}, enregistrements.front().Dossier};
    namespace fs = std::filesystem;
    // The script opens __DIR__."/" + the data folder: the folder is read as a relative path even when
    // an item edited by hand makes it start with "/".
    const fs::path chemin = (fs::path(dossierScript) / fs::path(sqlite->Dossier).relative_path()
                             / std::string(Gabarit::FichierBase))
                                .lexically_normal();
    const fs::path prive = fs::path(racine).lexically_normal();
    const fs::path relatif = chemin.lexically_relative(prive);
    if (prive.empty() || relatif.empty() || *relatif.begin() == "..")
        return {TEtatBaseEssai::HorsEssai, {}, sqlite->Dossier};
    return {TEtatBaseEssai::Trouvee, chemin.string(), sqlite->Dossier};
}

int VerrouilleEssai(const std::string &dossier)
{
    const std::string chemin = dossier + "/" + NomVerrou;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int RetireEssaisAbandonnes(const std::string &temporaire)
{
    DIR *dossier = ::opendir(temporaire.c_str());
    if (!dossier)
        return 0;
    const int d = ::dirfd(dossier);
    int retires = 0;
    while (const struct dirent *e = ::readdir(dossier)) {
        struct stat etat;
        if (!nomDossierEssai(e->d_name) || ::fstatat(d, e->d_name, &etat, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISDIR(etat.st_mode) || etat.st_uid != ::geteuid())
            continue;
        int verrou = -1;
        if (abandonne(d, e->d_name, etat, &verrou)) {
            // The folder is this user's alone (0700): nothing in it can lead the removal elsewhere.
            std::error_code ec;
            std::filesystem::remove_all(temporaire + "/" + e->d_name, ec);
            retires += ec ? 0 : 1;
        }
        if (verrou >= 0)
            ::close(verrou);
    }
    ::closedir(dossier);
    return retires;
}

std::optional<int> PortAnnonce(std::string_view ligne)
{
    constexpr std::string_view adresse = "http://127.0.0.1:";
    const auto p = ligne.find(adresse);
    if (p == std::string_view::npos)
        return std::nullopt;
    const char *debut = ligne.data() + p + adresse.size();
    int port = 0;
    const auto r = std::from_chars(debut, ligne.data() + ligne.size(), port);
    if (r.ec != std::errc() || r.ptr == debut || port <= 0 || port > 65535)
        return std::nullopt;
    return port;
}

bool LigneJournalUtile(std::string_view ligne)
{
    return !ligne.empty() && !ligne.ends_with(" Accepted") && !ligne.ends_with(" Closing")
           && ligne.find(" Closed without sending a request") == std::string_view::npos;
}
