// Opening 100,000 answers of 20 questions in the tab "Résultats" and summarising them: from the choice
// of the file to the summary painted on the screen (the figures of every question made, the questions
// in sight drawn with their charts), through the tab's own code (its reading thread included), the
// event loop running as in the program. Beside it, its floor: the same rows read by a bare loop of
// sqlite3_step over every column of every row through the SQLite C API. Each run of ours is followed by
// one of the floor. The questions come from the questionnaire's documents, built through the
// generators, and are read from them at each opening as the program does (first row); without the
// documents, the kinds are guessed from the values (second row).
//
// While the tab reads, a timer asks the window to paint every 16 ms; the longest wait between two of
// its paints is the longest the window stood still, shown as a reference row. The same is measured
// while "Se connecter" tries a MariaDB server that takes the connection and never says a word, from
// the click to the sentence that it does not answer (a third row).
#include "Bancs.h"
#include "DocumentsDeTest.h"
#include "Donnees.h"
#include "Tableau.h"
#include "checks/LectureDocuments.h"
#include "results/Question.h"
#include "results/QuestionsDesDocuments.h"
#include "results/Textes.h"
#include "window/Composants.h"
#include "window/Utf8.h"
#include "window/resultats/OngletResultats.h"
#include "window/resultats/TravailResultats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

double depuis(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

constexpr int Reponses = 100000;

// The questionnaire: 6 choices, 4 groups of check boxes, 6 numbers, 4 texts, in that order.
std::vector<TQuestion> questions()
{
    std::vector<TQuestion> q;
    for (int i = 0; i < 6; ++i)
        q.push_back({"choix" + std::to_string(i),
                     "Choix " + std::to_string(i),
                     TGenreQuestion::ChoixUnique,
                     {{"a", "Réponse A"},
                      {"b", "Réponse B"},
                      {"c", "Réponse C"},
                      {"d", "Réponse D"},
                      {"e", "Réponse E"}}});
    for (int i = 0; i < 4; ++i)
        q.push_back({"cases" + std::to_string(i),
                     "Cases " + std::to_string(i),
                     TGenreQuestion::CasesACocher,
                     {{"r", "Rouge"}, {"v", "Vert"}, {"b", "Bleu"}, {"j", "Jaune"}}});
    for (int i = 0; i < 6; ++i)
        q.push_back(
            {"nombre" + std::to_string(i), "Nombre " + std::to_string(i), TGenreQuestion::Nombre, {}});
    for (int i = 0; i < 4; ++i)
        q.push_back({"texte" + std::to_string(i), "Texte " + std::to_string(i), TGenreQuestion::Texte, {}});
    return q;
}

// The same questionnaire built through the generators as the window builds it, with its storing item:
// the tab takes its questions from these documents, as in the program.
void construit(TDocuments &d)
{
    d << GenereHtml({"Enquête", {}}) << GenereForm({"script.php", "800", "60", "Envoyer"});
    for (const TQuestion &q : questions()) {
        TValeursChoix choix{q.Designation, q.Nom, {}};
        for (const TChoixQuestion &c : q.Choix)
            choix.Grille.push_back({c.Libelle, c.Valeur, ""});
        const std::string rang(1, q.Nom.back());
        switch (q.Genre) {
        case TGenreQuestion::ChoixUnique: d << GenereRadio(choix, "60"); break;
        case TGenreQuestion::CasesACocher: d << GenereCheckbox(choix, "60"); break;
        case TGenreQuestion::Nombre:
            // The even ones are reals, as their answers are.
            d << GenereText(Nombre(q.Designation, q.Nom,
                                   (rang[0] - '0') % 2 ? TTypeDonnee::Entier : TTypeDonnee::Reel, "0", "100",
                                   rang == "0" || rang == "1"),
                            Largeurs);
            break;
        default: d << GenereText(Chaine(q.Designation, q.Nom), Largeurs); break;
        }
    }
    d << GenereReponses({TBaseReponses::SQLite, "reponses", "reponses", "pdf", "1"},
                        ChampsNommes(ChampsQuestionnaire(d.ItemHTML(), d.ItemPHP())));
}

// Whether the documents give the questions of the table, kinds and labels included.
bool memesQuestions(const std::vector<TQuestion> &a, const std::vector<TQuestion> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].Nom != b[i].Nom || a[i].Designation != b[i].Designation || a[i].Genre != b[i].Genre
            || a[i].Choix.size() != b[i].Choix.size())
            return false;
        for (size_t c = 0; c < a[i].Choix.size(); ++c)
            if (a[i].Choix[c].Valeur != b[i].Choix[c].Valeur
                || a[i].Choix[c].Libelle != b[i].Choix[c].Libelle)
                return false;
    }
    return true;
}

void verifie(int code, sqlite3 *db)
{
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The table as the script stores it, 100,000 rows.
void creeBase(const std::string &chemin)
{
    sqlite3 *db = nullptr;
    verifie(sqlite3_open(chemin.c_str(), &db), db);
    std::string definition = "CREATE TABLE reponses (id INTEGER PRIMARY KEY AUTOINCREMENT, recu TEXT";
    std::string insertion = "INSERT INTO reponses VALUES (NULL, ?";
    const std::vector<TQuestion> q = questions();
    for (const TQuestion &x : q) {
        definition += ", \"" + x.Nom + "\" TEXT";
        insertion += ", ?";
    }
    verifie(sqlite3_exec(db, (definition + ")").c_str(), nullptr, nullptr, nullptr), db);
    verifie(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *s = nullptr;
    verifie(sqlite3_prepare_v2(db, (insertion + ")").c_str(), -1, &s, nullptr), db);
    std::mt19937 hasard(7);
    const char *cases[] = {"[]", R"(["r"])", R"(["r","b"])", R"(["v","j"])", R"(["b"])", R"(["r","v","b"])"};
    const char *textes[] = {"", "Très bien, merci", "Rien à signaler", "Un peu long mais clair",
                            "Ajouter une question sur les horaires d'ouverture"};
    for (int r = 0; r < Reponses; ++r) {
        std::vector<std::string> v;
        char recu[32];
        std::snprintf(recu, sizeof recu, "2026-%02d-%02dT%02d:%02d:%02dZ", 1 + r / 20000, 1 + (r / 800) % 25,
                      r % 24, r % 60, (r * 7) % 60);
        v.emplace_back(recu);
        for (int i = 0; i < 6; ++i)
            v.emplace_back(1, static_cast<char>('a' + hasard() % 5));
        for (int i = 0; i < 4; ++i)
            v.emplace_back(cases[hasard() % 6]);
        for (int i = 0; i < 6; ++i)
            v.push_back(std::to_string(hasard() % 100) + (i % 2 ? "" : "." + std::to_string(hasard() % 10)));
        for (int i = 0; i < 4; ++i)
            v.push_back(std::string(textes[hasard() % 5]) + (hasard() % 2 ? " " + std::to_string(r) : ""));
        for (size_t i = 0; i < v.size(); ++i)
            sqlite3_bind_text(s, static_cast<int>(i + 1), v[i].data(), static_cast<int>(v[i].size()),
                              SQLITE_TRANSIENT);
        verifie(sqlite3_step(s), db);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    verifie(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// The floor: every column of every row, read through the C API and looked at.
size_t plancher(const std::string &chemin)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(chemin.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM reponses", -1, &s, nullptr);
    const int n = sqlite3_column_count(s);
    size_t octets = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < n; ++i) {
            const unsigned char *t = sqlite3_column_text(s, i);
            octets += static_cast<size_t>(sqlite3_column_bytes(s, i)) + (t ? t[0] : 0);
        }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return octets;
}

// Counts the paints of a widget and the longest wait between two of them.
class Peintures : public QObject {
public:
    explicit Peintures(QWidget *w) : w_(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++nombre;
            if (horloge_.isValid())
                pauseMax = std::max(pauseMax, horloge_.nsecsElapsed() / 1e9);
            horloge_.start();
        }
        return false;
    }
    void Remet()
    {
        nombre = 0;
        pauseMax = 0;
        horloge_.start();
    }
    int nombre = 0;
    double pauseMax = 0;

private:
    QWidget *w_;
    QElapsedTimer horloge_;
};

void MesureResultats(benchmark::State &etat, bool avecQuestions)
{
    DossierBench dossier;
    const std::string chemin = dossier / "reponses.sqlite";
    creeBase(chemin);
    plancher(chemin);  // the file in the page cache for both

    TOngletResultats onglet;
    onglet.resize(744, 832);
    TDocuments documents;
    construit(documents);
    if (avecQuestions) {
        if (!memesQuestions(QuestionsDesDocuments(documents.ItemHTML(), documents.ItemPHP()), questions())) {
            etat.SkipWithError("the documents do not give the questions of the table");
            return;
        }
        onglet.QuestionsDesDocuments = [&documents] {
            return QuestionsDesDocuments(documents.ItemHTML(), documents.ItemPHP());
        };
    }
    onglet.show();
    QWidget temoin;  // asked to paint every 16 ms, as an animation would be
    temoin.resize(40, 40);
    temoin.show();
    Peintures peintures(&temoin);
    QTimer anime;
    anime.setInterval(16);
    QObject::connect(&anime, &QTimer::timeout, &temoin, qOverload<>(&QWidget::update));
    anime.start();
    QCoreApplication::processEvents();

    const std::string nom =
        avecQuestions
            ? "open and summarise 100,000 answers × 20 questions, from the documents (tab Résultats)"
            : "open and summarise 100,000 answers × 20 questions, kinds from the values";
    Rangee &rangee = LeTableau().Ligne(nom, But::RapportAuPlus, 1.5);
    Rangee &pause =
        LeTableau().Ligne(nom + ": longest wait between two paints of the window", But::Reference, 0);
    for (auto _ : etat) {
        QEventLoop boucle;
        QObject::connect(&onglet, &TOngletResultats::SyntheseMontree, &boucle, &QEventLoop::quit);
        peintures.Remet();
        auto debut = Horloge::now();
        onglet.OuvreFichier(QString::fromStdString(chemin));
        // Until the summary is there and the questions in sight are painted with their charts; the
        // others are built as the event loop turns, before the floor runs.
        while (!onglet.Lecture())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        onglet.repaint();
        const double nous = depuis(debut);
        boucle.exec();
        const auto lecture = onglet.Lecture();
        if (!lecture || lecture->Resume.Nombre != Reponses || lecture->Resume.Questions.size() != 20) {
            etat.SkipWithError("the summary does not hold the 100,000 answers of 20 questions");
            break;
        }
        pause.nous.push_back(std::max(peintures.pauseMax, 0.0));

        debut = Horloge::now();
        benchmark::DoNotOptimize(plancher(chemin));
        const double base = depuis(debut);

        etat.SetIterationTime(nous);
        rangee.nous.push_back(nous);
        rangee.plancher.push_back(base);
        etat.counters["paints"] = peintures.nombre;
    }
}

// "Se connecter" to a server that never answers: from the click to the sentence that says so, the event
// loop running as in the program, the longest wait between two paints of the window.
void MesureConnexionMuette(benchmark::State &etat)
{
    const TDialecte &mariadb = DialecteDe(TBaseReponses::MariaDB);
    if (!QSqlDatabase::isDriverAvailable(Q(mariadb.PiloteQt))) {
        etat.SkipWithError("the Qt driver of MariaDB is not installed");
        return;
    }
    QTcpServer muet;  // takes every connection and never writes a byte
    if (!muet.listen(QHostAddress::LocalHost)) {
        etat.SkipWithError("no port to listen on");
        return;
    }
    std::vector<QTcpSocket *> clients;
    QObject::connect(&muet, &QTcpServer::newConnection, &muet,
                     [&] { clients.push_back(muet.nextPendingConnection()); });
    TOngletResultats onglet;
    onglet.resize(744, 832);
    onglet.show();
    onglet.LEHote->setText(QStringLiteral("127.0.0.1"));
    onglet.LEPort->setText(QString::number(muet.serverPort()));
    onglet.LEBase->setText(QStringLiteral("enquete"));
    onglet.LEUtilisateur->setText(QStringLiteral("auteur"));
    const QString refus = Q(TextesResultats::ServeurInjoignable("127.0.0.1", muet.serverPort()));
    QWidget temoin;
    temoin.resize(40, 40);
    temoin.show();
    Peintures peintures(&temoin);
    QTimer anime;
    anime.setInterval(16);
    QObject::connect(&anime, &QTimer::timeout, &temoin, qOverload<>(&QWidget::update));
    anime.start();
    QCoreApplication::processEvents();

    Rangee &attente = LeTableau().Ligne(
        "Se connecter to a server that never answers (tab Résultats), click to sentence", But::Reference, 0);
    Rangee &pause = LeTableau().Ligne(
        "Se connecter to a server that never answers: longest wait between two paints of the window",
        But::Reference, 0);
    for (auto _ : etat) {
        onglet.LabelSourceReponses->clear();
        peintures.Remet();
        const auto debut = Horloge::now();
        onglet.ButtonSeConnecter->click();
        while (onglet.LabelSourceReponses->text() != refus && depuis(debut) < 60)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const double duree = depuis(debut);
        if (onglet.LabelSourceReponses->text() != refus) {
            etat.SkipWithError("no sentence after a minute");
            break;
        }
        // Until the window has painted again: a wait that lasts until the sentence counts whole.
        for (const int n = peintures.nombre; peintures.nombre == n;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        etat.SetIterationTime(duree);
        attente.nous.push_back(duree);
        pause.nous.push_back(std::max(peintures.pauseMax, 0.0));
        etat.counters["paints"] = peintures.nombre;
    }
}

}  // namespace

void EnregistreResultats()
{
    benchmark::RegisterBenchmark("results/open and summarise 100000 answers", MesureResultats, true)
        ->UseManualTime()
        ->Iterations(11)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("results/kinds from the values", MesureResultats, false)
        ->UseManualTime()
        ->Iterations(11)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("results/Se connecter to a server that never answers", MesureConnexionMuette)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}
