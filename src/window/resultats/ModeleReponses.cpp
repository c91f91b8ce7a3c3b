#include "window/resultats/ModeleReponses.h"

#include "window/Utf8.h"

#include <QSqlDatabase>

#include <limits>

namespace {

// Rows fetched at a time, as the view scrolls.
constexpr int TailleBloc = 256;

}  // namespace

TModeleReponses::TModeleReponses(const QString &connexion, std::shared_ptr<const TLecture> lecture,
                                 bool suivre, QObject *parent)
    : QAbstractTableModel(parent), connexion_(connexion), lecture_(std::move(lecture)), suivre_(suivre)
{
    relance();
    // Followed, the table is read whole: its rows are the count the next ones are told from.
    compte_ = static_cast<qint64>(lignes_.size());
}

TModeleReponses::~TModeleReponses() = default;

void TModeleReponses::Lache()
{
    requete_ = QSqlQuery();
    fini_ = true;
}

void TModeleReponses::ChangeConnexion(const QString &connexion)
{
    Lache();
    connexion_ = connexion;
}

void TModeleReponses::ChangeLecture(std::shared_ptr<const TLecture> lecture, bool relire)
{
    lecture_ = std::move(lecture);
    if (relire) {
        sort(tri_.Colonne, tri_.Croissant ? Qt::AscendingOrder : Qt::DescendingOrder);
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        return;
    }
    for (Ligne &l : lignes_)
        for (size_t i = 0; i < l.Textes.size() && i < lecture_->Colonnes.size(); ++i) {
            if (l.Valeurs[i].isNull())
                continue;
            const std::string octets = U8(l.Valeurs[i]);
            l.Textes[i] =
                Q(TexteCellule(lecture_->Colonnes[i], lecture_->Questions, {octets.data(), octets.size()}));
        }
    if (!lignes_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int TModeleReponses::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

int TModeleReponses::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lecture_->Colonnes.size());
}

QVariant TModeleReponses::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || static_cast<size_t>(index.row()) >= lignes_.size())
        return {};
    const Ligne &l = lignes_[static_cast<size_t>(index.row())];
    const auto c = static_cast<size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole: return l.Textes[c];
    case Qt::ToolTipRole: return l.Valeurs[c] != l.Textes[c] ? l.Valeurs[c] : QVariant();
    case Qt::TextAlignmentRole:
        return lecture_->Colonnes[c].Forme == TFormeCellule::Nombre
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant TModeleReponses::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || static_cast<size_t>(section) >= lecture_->Colonnes.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return Q(lecture_->Colonnes[static_cast<size_t>(section)].Entete);
}

bool TModeleReponses::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !fini_;
}

void TModeleReponses::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    litBloc(TailleBloc);
}

void TModeleReponses::sort(int column, Qt::SortOrder order)
{
    tri_ = {column, order == Qt::AscendingOrder};
    beginResetModel();
    lignes_.clear();
    relance();
    endResetModel();
}

const TDialecte &TModeleReponses::dialecte() const
{
    const QString pilote = QSqlDatabase::database(connexion_, false).driverName();
    return DialecteDe(BaseDuPiloteQt(U8(pilote)).value_or(TBaseReponses::SQLite));
}

void TModeleReponses::relance()
{
    requete_ = QSqlQuery(QSqlDatabase::database(connexion_, false));
    requete_.setForwardOnly(true);
    fini_ = !requete_.exec(Q(RequeteReponses(dialecte(), lecture_->Table, lecture_->Colonnes, tri_, false,
                                             lecture_->Ids, LongueurCellule + 1)));
    if (!fini_)
        litBloc(suivre_ ? -1 : TailleBloc);
}

TModeleReponses::Ligne TModeleReponses::ligneCourante() const
{
    Ligne l;
    const auto n = lecture_->Colonnes.size();
    l.Textes.resize(n);
    l.Valeurs.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const QVariant v = requete_.value(static_cast<int>(i));
        const TColonneExport &c = lecture_->Colonnes[i];
        if (c.Nom == "id")
            l.Id = v.toLongLong();
        if (v.isNull())
            continue;
        // Read one character past what the table shows, to know whether the cell was cut.
        l.Valeurs[i] = v.toString();
        if (static_cast<size_t>(l.Valeurs[i].size()) > LongueurCellule)
            l.Valeurs[i] = Q(TexteGarde(U8(l.Valeurs[i])));
        const std::string octets = U8(l.Valeurs[i]);
        l.Textes[i] = Q(TexteCellule(c, lecture_->Questions, {octets.data(), octets.size()}));
    }
    return l;
}

// Reads up to `nombre` rows (all of them when negative) of the open query; the query is let go at its end.
void TModeleReponses::litBloc(int nombre)
{
    std::vector<Ligne> bloc;
    while ((nombre < 0 || static_cast<int>(bloc.size()) < nombre) && requete_.next())
        bloc.push_back(ligneCourante());
    if (nombre < 0 || static_cast<int>(bloc.size()) < nombre) {
        fini_ = true;
        requete_.finish();
    }
    if (bloc.empty())
        return;
    const int debut = static_cast<int>(lignes_.size());
    beginInsertRows({}, debut, debut + static_cast<int>(bloc.size()) - 1);
    for (Ligne &l : bloc)
        lignes_.push_back(std::move(l));
    endInsertRows();
}

bool TModeleReponses::Actualise(qint64 lignes)
{
    if (lignes == compte_)
        return false;
    compte_ = lignes;
    if (!fini_ || tri_.Colonne >= 0 || !tri_.Croissant) {
        // Rows in another order: the new ones may belong anywhere, so read again.
        sort(tri_.Colonne, tri_.Croissant ? Qt::AscendingOrder : Qt::DescendingOrder);
        return true;
    }
    const qlonglong dernier = lignes_.empty() ? std::numeric_limits<qlonglong>::min() : lignes_.back().Id;
    requete_ = QSqlQuery(QSqlDatabase::database(connexion_, false));
    requete_.setForwardOnly(true);
    requete_.prepare(Q(RequeteReponses(dialecte(), lecture_->Table, lecture_->Colonnes, tri_, true,
                                       std::nullopt, LongueurCellule + 1)));
    requete_.addBindValue(dernier);
    fini_ = !requete_.exec();
    if (!fini_)
        litBloc(-1);
    return true;
}
