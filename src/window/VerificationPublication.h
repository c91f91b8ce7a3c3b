// "Vérifier la publication" over the network: the addresses of the plan (checks/Publication.h) asked
// for, the diagnostic first when the program holds the questionnaire's key, each request bounded in
// time, the window never waiting. When every answer is in, Terminee() is emitted and Constats() holds
// the findings. A new start drops the answers of the one before.
#pragma once

#include "checks/Publication.h"
#include "items/ItemList.h"

#include <QObject>
#include <QString>

#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

class TVerificationPublication : public QObject {
    Q_OBJECT

public:
    explicit TVerificationPublication(QObject *parent = nullptr);

    // The page published at `adresse` (nomPage: the page's file name, for an address of a folder).
    void Lance(const TItemList &page, const TItemList &script, const QString &adresse,
               const QString &nomPage);
    bool EnCours() const { return enAttente_ > 0; }
    // Drops the check under way: its answers are ignored, and Terminee() does not come.
    void Abandonne();
    const std::vector<TConstat> &Constats() const { return constats_; }

    // Each request gives up after this long.
    static constexpr int DelaiMs = 20000;

signals:
    void Terminee();

private slots:
    void termineRefus();

private:
    void demandeDiagnostic(const std::string &cle);
    void demandeAdresses();
    void termine();

    QNetworkAccessManager *reseau_;
    int generation_ = 0;
    int enAttente_ = 0;
    int refusEnAttente_ = 0;  // the start whose address was refused, said once the press returned
    TPlanPublication plan_;
    TReponsesPublication reponses_;
    TItemList script_;
    std::vector<TConstat> constats_;
};
