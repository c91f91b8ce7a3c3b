// A SQLite file of answers written for a test, as the script creates its table, through a connection
// of Qt SQL of its own that is closed at the end.
#pragma once

#include "ReponsesDeTest.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QVariant>

// Writes the table `table` of `colonnes` ("id" the key, every other a text) with the rows `lignes`.
inline void CreeBase(const QString &chemin, const std::vector<std::string> &colonnes,
                     const std::vector<TLigneDeTest> &lignes,
                     const QString &table = QStringLiteral("reponses"))
{
    const QString nom = QStringLiteral("ecriture-") + chemin;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(chemin);
        QVERIFY(db.open());
        QStringList definitions;
        for (const std::string &c : colonnes)
            definitions << (c == "id" ? QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")
                                      : QStringLiteral("\"%1\" TEXT").arg(QString::fromStdString(c)));
        QSqlQuery q(db);
        QVERIFY2(q.exec(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table, definitions.join(", "))),
                 qPrintable(q.lastError().text()));
        db.transaction();
        for (const TLigneDeTest &l : lignes) {
            QStringList marques;
            for (size_t i = 0; i < l.size(); ++i)
                marques << QStringLiteral("?");
            q.prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table, marques.join(", ")));
            for (const auto &v : l)
                q.addBindValue(v ? QVariant(QString::fromStdString(*v))
                                 : QVariant(QMetaType(QMetaType::QString)));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(nom);
}
