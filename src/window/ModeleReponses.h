// The table of answers of the tab "Résultats", read lazily: rows are fetched a block at a time as the
// view scrolls down, so that a table of any length opens at once. A click on a header sorts by the
// database (ORDER BY), never by fetching every row here. Cells show the labels of the choices rather
// than their values (the value is the cell's tooltip). Following the trial, a timer reads the count
// of rows again and appends the new ones.
#pragma once

#include "window/TravailResultats.h"

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <vector>

class QTimer;

class TModeleReponses : public QAbstractTableModel {
    Q_OBJECT
public:
    // Rows of `lecture`'s table through the open connection `connexion`. `suivre`: the table is still
    // being written; no query is left open between two reads, so that the writer never waits.
    TModeleReponses(const QString &connexion, std::shared_ptr<const TLecture> lecture, bool suivre,
                    QObject *parent = nullptr);
    ~TModeleReponses() override;

    // The same table, once its summary has told the kind of each question: the cells show the labels
    // it gives. The columns stay the same.
    void ChangeLecture(std::shared_ptr<const TLecture> lecture);
    // Lets go of the connection (its query, the timer), before it closes; the rows stay.
    void Lache();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    void sort(int column, Qt::SortOrder order) override;

    // How often the count is read again while following, in milliseconds.
    static constexpr int PeriodeSuivi = 500;
    // Reads the count now and appends the new rows; true when rows came.
    bool Actualise();

signals:
    // New rows have come while following.
    void NouvellesLignes();

private:
    struct Ligne {
        std::vector<QString> Textes;
        std::vector<QString> Valeurs;  // as stored, for the tooltip where the text differs
        qlonglong Id = 0;
    };
    QString requete(const QString &filtre) const;
    void relance();
    void litBloc(int nombre);
    Ligne ligneCourante() const;
    qlonglong compte() const;

    QString connexion_;
    std::shared_ptr<const TLecture> lecture_;
    bool suivre_;
    std::vector<Ligne> lignes_;
    QSqlQuery requete_;
    bool fini_ = true;
    int colonneTri_ = -1;  // -1: by id
    Qt::SortOrder ordre_ = Qt::AscendingOrder;
    qlonglong compte_ = 0;
    QTimer *suivi_ = nullptr;
};
