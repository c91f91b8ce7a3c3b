#include "window/resultats/TravailResultats.h"

#include "common/Raison.h"
#include "files/EcritureSure.h"
#include "results/EcritureCSV.h"
#include "results/EcritureXLSX.h"
#include "results/Textes.h"
#include "window/Utf8.h"
#include "window/resultats/LectureReponses.h"

#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <thread>

namespace T = TextesResultats;

QString TexteSysteme(const TRaison &r)
{
    return r.Cause == TCause::Systeme ? QString::fromLocal8Bit(std::strerror(r.Errno)) : Q(T::RaisonInconnue);
}

TTravailResultats::TTravailResultats(QObject *parent) : QObject(parent)
{
    connect(this, &TTravailResultats::Avance, this, [this](int generation, int pourcent) {
        if (generation == generation_ && progression_)
            progression_(pourcent);
    });
}

TTravailResultats::~TTravailResultats()
{
    Arrete();
}

void TTravailResultats::Demarre(std::unique_ptr<TConnexionReponses> connexion)
{
    Arrete();
    ++session_;
    fil_ = new QThread(this);
    fil_->setObjectName(QStringLiteral("LectureResultats"));
    contexte_ = new QObject;
    contexte_->moveToThread(fil_);
    connect(fil_, &QThread::finished, contexte_, &QObject::deleteLater);
    if (connexion) {
        source_ = connexion->Source();
        connexion->Confie(fil_);
    }
    connexion_ = std::move(connexion);
    fil_->start();
}

void TTravailResultats::Arrete()
{
    ++generation_;
    enCours_ = false;
    if (arret_)
        arret_->store(true);
    if (!fil_)
        return;
    // Ended by the thread it belongs to, once the job under way has seen `arret`; waited for, since a
    // thread that quits leaves its pending events undone.
    QMetaObject::invokeMethod(
        contexte_,
        [this] {
            for (QTimer *t : contexte_->findChildren<QTimer *>())
                t->stop();
            connexion_.reset();
        },
        Qt::BlockingQueuedConnection);
    fil_->quit();
    fil_->wait();
    delete fil_;
    fil_ = nullptr;
    contexte_ = nullptr;
}

TTravailResultats::TProgression TTravailResultats::versFenetre(TProgression p, int generation)
{
    progression_ = std::move(p);
    // Emitted by the reading thread, received by the window's.
    return [this, generation](int pourcent) { emit Avance(generation, pourcent); };
}

void TTravailResultats::poste(std::function<void(const std::atomic<bool> &)> travail)
{
    if (arret_)
        arret_->store(true);
    arret_ = std::make_shared<std::atomic<bool>>(false);
    enCours_ = true;
    QMetaObject::invokeMethod(contexte_, [arret = arret_, travail] { travail(*arret); });
}

// A SQLite file is read in two halves at once, the second by a thread of its own on its own
// connection: the scan takes what both cores give. A server is read in one go.
bool TTravailResultats::litEnDeux(const std::string &table, const TPlanTable &plan, TCumulReponses &cumul,
                                  const std::atomic<bool> &arret, const TProgression &progres,
                                  const std::optional<TTranche> &ids, std::string &detail) const
{
    const QSqlDatabase db = connexion_->Base();
    const TDialecte &d = connexion_->Dialecte();
    auto ajoute = [](TCumulReponses &c) { return [&c](std::span<const TCellule> l) { c.Ajoute(l); }; };
    std::optional<std::pair<TTranche, TTranche>> moities;
    if (source_.EstFichier() && ids)
        moities = DeuxMoities(*ids);
    if (!moities)
        return LitLignes(db, d, table, plan.Colonnes, ajoute(cumul), arret, progres, detail, ids);

    TCumulReponses suite(plan.Collectes);
    bool suiteLue = false;
    std::string detailSuite;
    std::thread moitie([&] {
        const TConnexionReponses seconde(source_, QStringLiteral("seconde"), QString());
        if (seconde.Ouverte())
            suiteLue = LitLignes(seconde.Base(), d, table, plan.Colonnes, ajoute(suite), arret, {},
                                 detailSuite, moities->second);
        else
            detailSuite = U8(seconde.Phrase());
    });
    const bool lue =
        LitLignes(db, d, table, plan.Colonnes, ajoute(cumul), arret, progres, detail, moities->first);
    moitie.join();
    if (!lue)
        return false;
    if (!suiteLue) {
        detail = detailSuite;
        return false;
    }
    cumul.Ajoute(std::move(suite));
    return true;
}

namespace {

// A transaction whose reads see one snapshot of a server, ended with the object (nothing for SQLite,
// whose copy no one writes). Its start may fail: the reads then see the rows as they come, bounded by
// the ids of the reading all the same.
class Instantane {
public:
    Instantane(const QSqlDatabase &db, const TDialecte &d) : db_(db)
    {
        if (!d.DebutInstantane.empty())
            ouvert_ = QSqlQuery(db_).exec(Q(d.DebutInstantane));
    }
    Instantane(const Instantane &) = delete;
    Instantane &operator=(const Instantane &) = delete;
    ~Instantane()
    {
        if (ouvert_)
            QSqlQuery(db_).exec(QStringLiteral("COMMIT"));
    }

private:
    QSqlDatabase db_;
    bool ouvert_ = false;
};

}  // namespace

void TTravailResultats::Lis(const QString &table, std::vector<TQuestion> questions, TProgression progression,
                            std::function<void(std::shared_ptr<const TLecture>)> fini, TEchec echec)
{
    if (!fil_)
        return;
    const int generation = ++generation_;
    auto progres = versFenetre(std::move(progression), generation);
    poste([this, table = U8(table), questions = std::move(questions), progres, fini, echec,
           generation](const std::atomic<bool> &arret) {
        TIssueLecture issue;
        if (!connexion_ || !connexion_->Ouverte()) {
            issue = {TIssueLecture::TEtat::Echouee, nullptr, T::LectureEchouee(T::ConnexionFermee)};
        } else {
            const QSqlDatabase db = connexion_->Base();
            const TDialecte &d = connexion_->Dialecte();
            // The count, the summary and the texts read again all take the same rows.
            const Instantane instantane(db, d);
            const std::optional<TTranche> ids = IdsDeLaLecture(db, d, table);
            issue = LisReponses(
                table, ColonnesDe(db, Q(table)), questions,
                [&](const TPlanTable &plan, TCumulReponses &cumul, std::string &detail) {
                    return litEnDeux(table, plan, cumul, arret, progres, ids, detail);
                },
                [&](const std::vector<std::string> &colonnes, const TLigneLue &ligne, std::string &detail) {
                    return LitLignes(db, d, table, colonnes, ligne, arret, {}, detail, ids);
                },
                ids);
        }
        if (issue.Etat == TIssueLecture::TEtat::Arretee)
            return;  // nobody waits for this result
        QMetaObject::invokeMethod(
            this,
            [this, generation, issue = std::move(issue), fini, echec] {
                if (generation != generation_)
                    return;
                enCours_ = false;
                if (issue.Etat == TIssueLecture::TEtat::Lue)
                    fini(issue.Lecture);
                else
                    echec(Q(issue.Phrase));
            },
            Qt::QueuedConnection);
    });
}

void TTravailResultats::Exporte(std::shared_ptr<const TLecture> lecture, TFormatExport format,
                                const QString &nom, TProgression progression,
                                std::function<void(std::uint64_t)> fini, TEchec echec)
{
    if (!fil_ || !lecture)
        return;
    const int generation = ++generation_;
    auto progres = versFenetre(std::move(progression), generation);
    poste([this, lecture, format, nom, progres, fini, echec, generation](const std::atomic<bool> &arret) {
        std::string detail;
        TRaison raison;
        bool lu = false;
        std::uint64_t coupees = 0;
        if (!connexion_ || !connexion_->Ouverte()) {
            detail = T::ConnexionFermee;
        } else {
            const QSqlDatabase db = connexion_->Base();
            const TDialecte &d = connexion_->Dialecte();
            const std::vector<TColonneExport> colonnes = ColonnesDesFichiers(*lecture);
            // The rows of the reading shown, streamed from the database to the file.
            auto lis = [&](const TLigneLue &ligne) {
                return LitLignes(db, d, lecture->Table, lecture->Plan.Colonnes, ligne, arret, progres, detail,
                                 lecture->Ids);
            };
            if (format == TFormatExport::CSV) {
                TEcritureSure fichier(U8(nom));
                if (fichier.Raison().Echec()) {
                    lu = true;  // nothing to read for a file that cannot be written: said below
                    raison = fichier.Raison();
                } else {
                    TEcritureCSV csv(colonnes, lecture->Questions, [&fichier](std::string_view t) {
                        fichier.Ecris(t);
                        return !fichier.Raison().Echec();
                    });
                    lu = lis([&csv](std::span<const TCellule> l) { csv.Ligne(l); });
                    if (lu) {
                        csv.Termine();
                        raison = fichier.Termine();
                    }
                }
            } else {
                TEcritureXLSX xlsx(colonnes, lecture->Questions);
                lu = xlsx.Pret() && lis([&xlsx](std::span<const TCellule> l) { xlsx.Ligne(l); });
                if (!xlsx.Pret())
                    detail = T::FichierTemporaire;
                if (lu) {
                    raison = xlsx.Termine(lecture->Resume, U8(nom));
                    coupees = xlsx.Coupees();
                }
            }
        }
        if (!lu && detail.empty())
            return;
        QString phrase;
        if (!lu)
            phrase = Q(T::ExportEchoue(U8(nom), detail));
        else if (raison.Echec())
            phrase = Q(T::ExportEchoue(U8(nom), U8(TexteSysteme(raison))));
        QMetaObject::invokeMethod(
            this,
            [this, generation, phrase, coupees, fini, echec] {
                if (generation != generation_)
                    return;
                enCours_ = false;
                if (phrase.isEmpty())
                    fini(coupees);
                else
                    echec(phrase);
            },
            Qt::QueuedConnection);
    });
}

void TTravailResultats::Suis(const QString &table, TSuivi suivi)
{
    if (!fil_ || !source_.Copie)
        return;
    // A count of the table followed before is dropped, even one already on its way.
    const int session = ++session_;
    QMetaObject::invokeMethod(contexte_, [this, table = U8(table), suivi, session, source = source_] {
        for (QTimer *t : contexte_->findChildren<QTimer *>())
            delete t;
        auto *minuterie = new QTimer(contexte_);
        minuterie->setInterval(PeriodeSuivi);
        connect(minuterie, &QTimer::timeout, contexte_,
                [this, table, suivi, session, suivie = source, dernier = qint64(-1)]() mutable {
                    // A new copy once the file has changed: the trial's script never waits for the tab,
                    // which holds no lock on its file.
                    if (!suivie.Copie->Change())
                        return;
                    const TPriseCopie prise = PrendsCopie(U8(suivie.Chemin));
                    if (!prise.Copie)
                        return;  // taken at the next turn
                    suivie.Copie = prise.Copie;
                    qint64 n = -1;
                    {
                        const TConnexionReponses c(suivie, QStringLiteral("compte"), QString());
                        QSqlQuery q(c.Base());
                        if (!c.Ouverte() || !q.exec(Q(RequeteNombreDeLignes(c.Dialecte(), table)))
                            || !q.next())
                            return;
                        n = q.value(0).toLongLong();
                    }
                    if (n == dernier)
                        return;
                    dernier = n;
                    QMetaObject::invokeMethod(
                        this,
                        [this, session, n, suivi, copie = prise.Copie] {
                            if (session == session_)
                                suivi(copie, n);
                        },
                        Qt::QueuedConnection);
                });
        minuterie->start();
    });
}
