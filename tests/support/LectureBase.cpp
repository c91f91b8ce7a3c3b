#include "LectureBase.h"

#include <QJsonDocument>
#include <QProcess>

std::optional<QJsonArray> LitTable(const QString &php, const QStringList &extensions, const QString &dsn,
                                   const QString &utilisateur, const QString &motDePasse,
                                   const QString &table, QString &raison,
                                   const std::optional<TCompte> &compte)
{
    // The table's name quoted as its database quotes names; the rows as JSON, nulls kept.
    const QString code = R"(
        [, $dsn, $u, $m, $t] = $argv;
        $pdo = new PDO($dsn, $u === "" ? null : $u, $m === "" ? null : $m, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
        $q = $pdo->getAttribute(PDO::ATTR_DRIVER_NAME) == "mysql" ? "`" : '"';
        $s = $pdo->query("SELECT * FROM ".$q.$t.$q." ORDER BY 1");
        $noms = [];
        for ($i = 0; $i < $s->columnCount(); $i++)
            $noms[] = $s->getColumnMeta($i)["name"];
        $lignes = [$noms];
        foreach ($s->fetchAll(PDO::FETCH_NUM) as $l)
            $lignes[] = array_map(fn($v) => $v === null ? null : (string)$v, $l);
        echo json_encode($lignes, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES | JSON_THROW_ON_ERROR);
    )";
    QStringList arguments{"-n"};
    for (const QString &e : extensions)
        arguments << "-d"
                  << "extension=" + e;
    arguments << "-r" << code << "--" << dsn << utilisateur << motDePasse << table;
    QProcess p;
    LanceSous(p, compte, php, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        raison = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return std::nullopt;
    }
    QJsonParseError erreur;
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput(), &erreur);
    if (!d.isArray()) {
        raison = erreur.errorString();
        return std::nullopt;
    }
    return d.array();
}

bool ExecuteSql(const QString &php, const QStringList &extensions, const QString &dsn,
                const QString &utilisateur, const QString &motDePasse, const QString &sql, QString &raison)
{
    const QString code = R"(
        [, $dsn, $u, $m, $sql] = $argv;
        $pdo = new PDO($dsn, $u === "" ? null : $u, $m === "" ? null : $m, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
        $pdo->exec($sql);
    )";
    QStringList arguments{"-n"};
    for (const QString &e : extensions)
        arguments << "-d"
                  << "extension=" + e;
    arguments << "-r" << code << "--" << dsn << utilisateur << motDePasse << sql;
    QProcess p;
    p.start(php, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        raison = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return false;
    }
    return true;
}

bool TientBase(QProcess &process, const QString &php, const QStringList &extensions, const QString &dsn,
               const QString &utilisateur, const QString &motDePasse, const QStringList &sql, int ms,
               QString &raison, const std::optional<TCompte> &compte)
{
    const QString code = R"(
        [, $dsn, $u, $m, $ms] = $argv;
        $pdo = new PDO($dsn, $u === "" ? null : $u, $m === "" ? null : $m, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
        foreach (array_slice($argv, 5) as $sql)
            $pdo->exec($sql);
        echo "tenue\n";
        fflush(STDOUT);
        usleep((int)$ms * 1000);
        $pdo->exec("COMMIT");
    )";
    QStringList arguments{"-n"};
    for (const QString &e : extensions)
        arguments << "-d"
                  << "extension=" + e;
    arguments << "-r" << code << "--" << dsn << utilisateur << motDePasse << QString::number(ms) << sql;
    LanceSous(process, compte, php, arguments);
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    if (process.readLine() != "tenue\n") {
        process.kill();
        process.waitForFinished(5000);
        raison = "the lock was not taken: "
                 + QString::fromUtf8(process.readAll() + process.readAllStandardError());
        return false;
    }
    return true;
}
