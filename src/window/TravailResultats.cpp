#include "window/TravailResultats.h"

#include "common/Raison.h"
#include "files/EcritureSure.h"
#include "results/EcritureCSV.h"
#include "results/EcritureXLSX.h"
#include "results/Textes.h"
#include "window/LectureReponses.h"
#include "window/Utf8.h"

#include <QSqlDatabase>
#include <QThread>

#include <cstring>
#include <thread>

namespace T = TextesResultats;

namespace {

int numeroConnexion = 0;

// A table is read in two halves from this many rows in each.
constexpr qlonglong LignesParMoitieAuMoins = 5000;

}  // namespace

QString TexteSysteme(const TRaison &r)
{
    return r.Cause == TCause::Systeme ? QString::fromLocal8Bit(std::strerror(r.Errno)) : QStringLiteral("?");
}

TTravailResultats::TTravailResultats(QObject *parent) : QObject(parent) {}

TTravailResultats::~TTravailResultats()
{
    Arrete();
}

void TTravailResultats::Demarre(const TSourceReponses &source, const QString &motDePasse)
{
    Arrete();
    connexion_ = QStringLiteral("brovanel-resultats-lecture-%1").arg(++numeroConnexion);
    fil_ = new QThread(this);
    fil_->setObjectName(QStringLiteral("LectureResultats"));
    contexte_ = new QObject;
    contexte_->moveToThread(fil_);
    connect(fil_, &QThread::finished, contexte_, &QObject::deleteLater);
    fil_->start();
    source_ = source;
    // The first job of the thread: its connection, opened here and kept until Arrete().
    const QString nom = connexion_;
    QMetaObject::invokeMethod(contexte_, [source, nom, motDePasse] {
        QString phrase;
        OuvreConnexion(source, nom, motDePasse, phrase);  // a failure shows at the first job
    });
}

void TTravailResultats::Arrete()
{
    ++generation_;
    enCours_ = false;
    if (arret_)
        arret_->store(true);
    if (!fil_)
        return;
    const QString nom = connexion_;
    // Closed by the thread that opened it, once the job under way has seen `arret`; waited for, since
    // a thread that quits leaves its pending events undone.
    QMetaObject::invokeMethod(
        contexte_, [nom] { FermeConnexion(nom); }, Qt::BlockingQueuedConnection);
    fil_->quit();
    fil_->wait();
    delete fil_;
    fil_ = nullptr;
    contexte_ = nullptr;
}

TTravailResultats::TProgression TTravailResultats::versFenetre(TProgression p, int generation)
{
    return [this, p, generation](int pourcent) {
        QMetaObject::invokeMethod(
            this,
            [this, p, generation, pourcent] {
                if (generation == generation_)
                    p(pourcent);
            },
            Qt::QueuedConnection);
    };
}

void TTravailResultats::poste(std::function<void(const std::atomic<bool> &, const QString &)> travail)
{
    if (arret_)
        arret_->store(true);
    arret_ = std::make_shared<std::atomic<bool>>(false);
    enCours_ = true;
    QMetaObject::invokeMethod(contexte_,
                              [arret = arret_, nom = connexion_, travail] { travail(*arret, nom); });
}

// A SQLite file is read in two halves at once, the second by a thread of its own on its own
// connection: the scan takes what both cores give. A server is read in one go.
bool TTravailResultats::litEnDeux(const QSqlDatabase &db, const QString &table, const TPlanTable &plan,
                                  TCumulReponses &cumul, const std::atomic<bool> &arret,
                                  const TProgression &progres, QString &detail) const
{
    auto ajoute = [](TCumulReponses &c) { return [&c](std::span<const TCellule> l) { c.Ajoute(l); }; };
    TTranche ids;
    if (source_.Genre == TSourceReponses::TGenre::Serveur || !EtendueDesIds(db, table, ids)
        || ids.A - ids.De < 2 * LignesParMoitieAuMoins)
        return LitLignes(db, table, plan.Colonnes, ajoute(cumul), arret, progres, detail);

    const TTranche premiere{ids.De, ids.De + (ids.A - ids.De) / 2};
    const TTranche seconde{premiere.A + 1, ids.A};
    TCumulReponses suite(plan.Collectes);
    bool suiteLue = false;
    QString detailSuite;
    const QString nom = connexion_ + QStringLiteral("-seconde");
    std::thread moitie([&] {
        QString phrase;
        if (OuvreConnexion(source_, nom, QString(), phrase)) {
            suiteLue = LitLignes(QSqlDatabase::database(nom, false), table, plan.Colonnes, ajoute(suite),
                                 arret, {}, detailSuite, seconde);
            FermeConnexion(nom);
        } else {
            detailSuite = phrase;
        }
    });
    const bool lue = LitLignes(db, table, plan.Colonnes, ajoute(cumul), arret, progres, detail, premiere);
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

void TTravailResultats::Lis(const QString &table, std::vector<TQuestion> questions, TProgression progression,
                            std::function<void(std::shared_ptr<const TLecture>)> fini, TEchec echec)
{
    if (!fil_)
        return;
    const int generation = ++generation_;
    auto progres = versFenetre(std::move(progression), generation);
    poste([this, table, questions = std::move(questions), progres, fini, echec,
           generation](const std::atomic<bool> &arret, const QString &nom) {
        const QSqlDatabase db = QSqlDatabase::database(nom, false);
        auto lecture = std::make_shared<TLecture>();
        QString phrase;
        if (!db.isOpen()) {
            phrase = Q(T::LectureEchouee("connexion fermée"));
        } else {
            lecture->Table = table;
            lecture->Plan = PlanTable(ColonnesDe(db, table), questions);
            if (!EstTableDeReponses(lecture->Plan.Colonnes)) {
                phrase = Q(T::TableChangee("sans colonnes « id » et « recu »"));
            } else {
                TCumulReponses cumul(lecture->Plan.Collectes);
                QString detail;
                const bool lu = litEnDeux(db, table, lecture->Plan, cumul, arret, progres, detail);
                if (!lu && detail.isEmpty())
                    return;  // stopped: nobody waits for this result
                if (!lu) {
                    phrase = Q(T::LectureEchouee(U8(detail)));
                } else {
                    lecture->Questions = QuestionsDeLaTable(lecture->Plan, cumul.Profils());
                    // The texts the scan passed over, read again in one pass over their columns.
                    const std::vector<int> aRelire = ColonnesATextesARelire(lecture->Questions, cumul);
                    if (!aRelire.empty()) {
                        std::vector<std::string> noms;
                        for (int c : aRelire)
                            noms.push_back(lecture->Plan.Colonnes[static_cast<size_t>(c)]);
                        std::vector<TTextes> textes(aRelire.size());
                        LitLignes(
                            db, table, noms,
                            [&textes](std::span<const TCellule> l) {
                                for (size_t i = 0; i < l.size(); ++i)
                                    if (!l[i].Nulle() && l[i].Taille > 0)
                                        textes[i].Ajoute(l[i].Texte());
                            },
                            arret, {}, detail);
                        for (size_t i = 0; i < aRelire.size(); ++i)
                            cumul.RemplaceTextes(static_cast<size_t>(aRelire[i]), std::move(textes[i]));
                    }
                    lecture->Colonnes = ColonnesExport(lecture->Plan, lecture->Questions);
                    lecture->Resume = Resume(lecture->Plan, lecture->Questions, std::move(cumul));
                }
            }
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, phrase, fini, echec, lecture = std::shared_ptr<const TLecture>(lecture)] {
                if (generation != generation_)
                    return;
                enCours_ = false;
                if (phrase.isEmpty())
                    fini(lecture);
                else
                    echec(phrase);
            },
            Qt::QueuedConnection);
    });
}

void TTravailResultats::Exporte(std::shared_ptr<const TLecture> lecture, TFormat format, const QString &nom,
                                TProgression progression, std::function<void()> fini, TEchec echec)
{
    if (!fil_ || !lecture)
        return;
    const int generation = ++generation_;
    auto progres = versFenetre(std::move(progression), generation);
    poste([this, lecture, format, nom, progres, fini, echec, generation](const std::atomic<bool> &arret,
                                                                         const QString &connexion) {
        const QSqlDatabase db = QSqlDatabase::database(connexion, false);
        QString detail;
        TRaison raison;
        bool lu = false;
        if (format == TFormat::CSV) {
            TEcritureCSV csv(lecture->Colonnes, lecture->Questions);
            lu = LitLignes(
                db, lecture->Table, lecture->Plan.Colonnes,
                [&csv](std::span<const TCellule> l) { csv.Ligne(l); }, arret, progres, detail);
            if (lu)
                raison = RemplaceFichier(U8(nom), csv.Texte());
        } else {
            TEcritureXLSX xlsx(lecture->Colonnes, lecture->Questions);
            lu = xlsx.Pret()
                 && LitLignes(
                     db, lecture->Table, lecture->Plan.Colonnes,
                     [&xlsx](std::span<const TCellule> l) { xlsx.Ligne(l); }, arret, progres, detail);
            if (!xlsx.Pret())
                detail = QStringLiteral("fichier temporaire");
            if (lu)
                raison = xlsx.Termine(lecture->Resume, U8(nom));
        }
        if (!lu && detail.isEmpty())
            return;
        QString phrase;
        if (!lu)
            phrase = Q(T::ExportEchoue(U8(nom), U8(detail)));
        else if (raison.Echec())
            phrase = Q(T::ExportEchoue(U8(nom), U8(TexteSysteme(raison))));
        QMetaObject::invokeMethod(
            this,
            [this, generation, phrase, fini, echec] {
                if (generation != generation_)
                    return;
                enCours_ = false;
                if (phrase.isEmpty())
                    fini();
                else
                    echec(phrase);
            },
            Qt::QueuedConnection);
    });
}
