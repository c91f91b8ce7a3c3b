// Files for the tests of the document files: a fresh folder per test, and whole-file reads and writes
// that do not go through the code under test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>

// A fresh folder, open to every user so that a test may act in it as another one, removed with all it
// holds at the end, also when the test left parts of it closed to writing.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "brovanel-XXXXXX").string();
        if (!::mkdtemp(modele.data()))
            throw std::runtime_error("mkdtemp");
        chemin_ = modele;
        ::chmod(chemin_.c_str(), 0755);
    }
    DossierTemporaire(const DossierTemporaire &) = delete;
    DossierTemporaire &operator=(const DossierTemporaire &) = delete;
    ~DossierTemporaire()
    {
        std::error_code ec;
        ::chmod(chemin_.c_str(), 0755);
        for (auto &e : std::filesystem::recursive_directory_iterator(chemin_, ec))
            if (e.is_directory(ec) && !e.is_symlink(ec))
                ::chmod(e.path().c_str(), 0755);
        std::filesystem::remove_all(chemin_, ec);
    }

    const std::string &Chemin() const { return chemin_; }
    std::string operator/(std::string_view nom) const { return chemin_ + "/" + std::string(nom); }

    // The names of the entries of the folder, hidden ones included.
    std::set<std::string> Noms(std::string_view sousDossier = {}) const
    {
        std::set<std::string> noms;
        std::string d = sousDossier.empty() ? chemin_ : *this / sousDossier;
        for (auto &e : std::filesystem::directory_iterator(d))
            noms.insert(e.path().filename().string());
        return noms;
    }

private:
    std::string chemin_;
};

inline std::optional<std::string> LitFichier(const std::string &chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void EcritFichier(const std::string &chemin, std::string_view octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f.flush())
        throw std::runtime_error("cannot write " + chemin);
}

inline struct stat Etat(const std::string &chemin)
{
    struct stat st {};
    if (::lstat(chemin.c_str(), &st) != 0)
        throw std::runtime_error("no file " + chemin);
    return st;
}

inline std::string Repete(char c, size_t n)
{
    return std::string(n, c);
}

// Sets the access and modification times of a file, to the nanosecond.
inline void DonneDate(const std::string &chemin, struct timespec date)
{
    const struct timespec temps[2] = {date, date};
    if (::utimensat(AT_FDCWD, chemin.c_str(), temps, 0) != 0)
        throw std::runtime_error("cannot date " + chemin);
}

inline bool MemeDate(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
