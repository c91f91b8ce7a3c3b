// The table of answers of the tab "Résultats", read lazily: rows are fetched a block at a time as the
// view scrolls down, so that a table of any length opens at once. A click on a header sorts by the
// database (ORDER BY), never by fetching every row here. Cells show the labels of the choices rather
// than their values (the value is the cell's tooltip), each cut after LongueurCellule characters: a
// table holds what the screen shows, whatever the length of the answers. Once the summary is there,
// the table shows the rows it counted. Following the trial, the reading thread counts the rows of each
// new copy of its file and Actualise() appends the new ones.
#pragma once

#include "results/Lecture.h"
#include "results/Requetes.h"

#include <QAbstractTableModel>
#include <QSqlQuery>

#include <memory>
#include <vector>

class TModeleReponses : public QAbstractTableModel {
    Q_OBJECT
public:
    // Rows of `lecture`'s table through the open connection `connexion` of this thread. `suivre`: the
    // table is still being written; no query is left open between two reads, so that the writer never
    // waits.
    TModeleReponses(const QString &connexion, std::shared_ptr<const TLecture> lecture, bool suivre,
                    QObject *parent = nullptr);
    ~TModeleReponses() override;

    // The same table, once its summary has told the kind of each question: the cells show the labels
    // it gives. The columns stay the same. `relire`: the rows are read again, those of the reading
    // alone (a server, where a writer may have added rows since the table was first read).
    void ChangeLecture(std::shared_ptr<const TLecture> lecture, bool relire = false);
    // Lets go of the connection (its query), before it closes; the rows stay.
    void Lache();
    // From now on the rows are read through the connection `connexion` (a new copy of the same
    // table, holding the rows shown so far).
    void ChangeConnexion(const QString &connexion);
    // The number of rows of the table, as last known.
    qint64 Compte() const { return compte_; }

    // The characters of a cell that the table shows.
    static constexpr size_t LongueurCellule = LongueurGardee;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    void sort(int column, Qt::SortOrder order) override;

    // The table now holds `lignes` rows: the new ones are appended (or, sorted by a column, the rows
    // read again); true when the number changed.
    bool Actualise(qint64 lignes);

private:
    struct Ligne {
        std::vector<QString> Textes;
        std::vector<QString> Valeurs;  // as stored, for the tooltip where the text differs
        qlonglong Id = 0;
    };
    const TDialecte &dialecte() const;
    void relance();
    void litBloc(int nombre);
    Ligne ligneCourante() const;

    QString connexion_;
    std::shared_ptr<const TLecture> lecture_;
    bool suivre_;
    std::vector<Ligne> lignes_;
    QSqlQuery requete_;
    bool fini_ = true;
    TTriReponses tri_;
    qint64 compte_ = 0;
};
