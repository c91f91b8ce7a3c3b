// The models of how PHP reads typed values, checked against a real PHP: each value inside the string
// context the templates give it, each bound through sscanf, the generated range check itself with the
// bounds the findings warn about, and the rule of the field names.
#include "CasLecturePhp.h"
#include "DocumentsDeTest.h"
#include "checks/ChainePhp.h"
#include "generators/DefautNom.h"
#include "generators/Echappements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

struct Execution {
    bool termine = false;
    int code = -1;
    QByteArray sortie;
};

// Runs php on the code given on its standard input; no php.ini, so that every machine reads alike.
Execution php(const QString &programme, const QStringList &options, const QByteArray &code)
{
    QProcess p;
    p.start(programme, QStringList{"-n", "-d", "display_errors=stderr"} + options);
    Execution e;
    if (!p.waitForStarted(10000))
        return e;
    p.write(code);
    p.closeWriteChannel();
    e.termine = p.waitForFinished(10000);
    if (!e.termine) {
        p.kill();
        p.waitForFinished(5000);
        return e;
    }
    e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.sortie = p.readAllStandardOutput();
    return e;
}

// The value in the context of its template line, and what that line prints when PHP shows the value as
// meant: the escapes that the insert pages write read as the characters they stand for.
struct Contexte {
    QByteArray code;
    QByteArray attendu;
};

Contexte contexte(const CasChaine &c)
{
    const QByteArray v = QByteArray::fromStdString(c.valeur);
    const QByteArray lu = QByteArray::fromStdString(DesechappeChainePhp(c.valeur));
    switch (c.suivant) {
    case '"':  // a bound: "$x=entier_entre($_POST['x'], "lower", "upper");"
        return {"<?php function f($a, $b) { echo $a; }\nf(\"" + v + "\", \"120\");\n", lu};
    case ' ':  // the title: "echo "<title>" title " - Dépouillement</title>";"
        return {"<?php echo \"" + v + " - D\";\n", lu + " - D"};
    default:  // a designation, followed by "</td>"
        return {"<?php echo \"" + v + "</td>\";\n", lu + "</td>"};
    }
}

// The declaration of a range-check function, as the generator writes it with the first field of its type.
QByteArray declaration(TTypeDonnee type)
{
    TValeursText v = Nombre("N", "n", type, "", "", true);
    const std::string item = GenereText(v, Largeurs).PHP;
    const auto debut = item.find("function ");
    const auto fin = item.find("\n}\n", debut) + 3;
    return QByteArray::fromStdString(item.substr(debut, fin - debut));
}

}  // namespace

class ModelesContrePhpTest : public QObject {
    Q_OBJECT

    QString php_;

private slots:
    void initTestCase()
    {
        php_ = QStandardPaths::findExecutable("php");
        if (php_.isEmpty())
            QSKIP("php is not installed: the models are not checked against a real PHP");
    }

    // No fault found exactly when PHP compiles the line and prints the value as meant; a fault that
    // breaks the string exactly when PHP refuses the line.
    void stringFaultsMatchWhatPhpDoes()
    {
        for (const CasChaine &c : CasChaines) {
            const Contexte ctx = contexte(c);
            const auto defauts = DefautsChainePhp(c.valeur, c.suivant);
            const bool casse = std::any_of(defauts.begin(), defauts.end(), [](const TDefautChaine &d) {
                return d.Genre == TGenreDefautChaine::Guillemet || d.Genre == TGenreDefautChaine::BarreFinale
                       || d.Genre == TGenreDefautChaine::EchappementCasse;
            });
            const Execution lint = php(php_, {"-l"}, ctx.code);
            QVERIFY2(lint.termine, ctx.code.constData());
            QVERIFY2((lint.code != 0) == casse, ctx.code.constData());
            if (casse)
                continue;
            const Execution e = php(php_, {}, ctx.code);
            QVERIFY2(e.termine && e.code == 0, ctx.code.constData());
            QVERIFY2((e.sortie == ctx.attendu) == defauts.empty(), ctx.code.constData());
        }
    }

    // sscanf "%d%s" / "%f%s" as the range checks call it: no number, a number alone, a number with a
    // rest left in $s.
    void boundReadingsMatchSscanf()
    {
        QJsonArray cas;
        for (const CasBorne &c : CasBornes)
            cas.append(QJsonArray{QString::fromStdString(c.texte), c.reel});
        const QByteArray code =
            "<?php\n"
            "foreach (json_decode(file_get_contents('php://stdin')) as [$t, $reel]) {\n"
            "  $v = null; $s = null;\n"
            "  sscanf($t, $reel ? '%f%s' : '%d%s', $v, $s);\n"
            "  echo is_null($v) ? 'aucun' : (is_null($s) ? 'nombre ' : 'suivi ') . $v, \"\\n\";\n"
            "}\n";
        QTemporaryFile script;
        QVERIFY(script.open());
        script.write(code);
        script.close();
        const Execution e = php(php_, {script.fileName()}, QJsonDocument(cas).toJson(QJsonDocument::Compact));
        QVERIFY(e.termine && e.code == 0);
        const QList<QByteArray> lignes = e.sortie.split('\n');
        QCOMPARE(lignes.size(), static_cast<qsizetype>(CasBornes.size() + 1));
        for (size_t i = 0; i < CasBornes.size(); ++i) {
            const CasBorne &c = CasBornes[i];
            const TBorne b = LitBorne(c.texte, c.reel);
            const QByteArray &l = lignes[static_cast<qsizetype>(i)];
            const char *quoi = c.texte.c_str();
            switch (b.Lecture) {
            case TLectureBorne::Vide:
            case TLectureBorne::PasUnNombre: QVERIFY2(l == "aucun", quoi); break;
            case TLectureBorne::Nombre: QVERIFY2(l.startsWith("nombre "), quoi); break;
            case TLectureBorne::NombreSuivi: QVERIFY2(l.startsWith("suivi "), quoi); break;
            }
            if (l != "aucun")
                QVERIFY2(qFuzzyCompare(l.mid(l.indexOf(' ') + 1).toDouble(), static_cast<double>(b.Valeur)),
                         quoi);
        }
    }

    // A name passes NomVariablePhp exactly when PHP keeps a posted field of that name under the same key
    // (parse_str registers it as a post does: blanks and dots become "_") and the code $name = ...
    // assigns the variable of that very name. Accented names do both.
    void nameRuleMatchesWhatPhpDoes()
    {
        const std::vector<std::string> noms{"nom", "été",     "âge", "Ça",  "_x",    "x1", "nb\xc2\xa0sp",
                                            "1x",  "mon nom", "a.b", "a-b", "l'âge", " x", "x ",
                                            "x[]", "a[b]",    "a+b", "é.t", "a\"b",  "$x"};
        QJsonArray tous;
        for (const std::string &n : noms)
            tous.append(QString::fromStdString(n));
        QTemporaryFile lecture;
        QVERIFY(lecture.open());
        lecture.write("<?php\n"
                      "function variable($__nom) {\n"
                      "  try { eval('$' . $__nom . ' = 1;'); } catch (Throwable $__e) { return false; }\n"
                      "  $__v = get_defined_vars(); unset($__v['__nom']);\n"
                      "  return array_keys($__v) === [$__nom];\n"
                      "}\n"
                      "foreach (json_decode(file_get_contents('php://stdin')) as $nom) {\n"
                      "  $r = []; parse_str(urlencode($nom) . '=1', $r);\n"
                      "  echo array_keys($r) === [$nom] && variable($nom) ? 'oui' : 'non', \"\\n\";\n"
                      "}\n");
        lecture.close();
        const Execution e =
            php(php_, {lecture.fileName()}, QJsonDocument(tous).toJson(QJsonDocument::Compact));
        QVERIFY(e.termine && e.code == 0);
        const QList<QByteArray> verdicts = e.sortie.split('\n');
        QCOMPARE(verdicts.size(), static_cast<qsizetype>(noms.size() + 1));
        for (size_t i = 0; i < noms.size(); ++i)
            QVERIFY2(NomVariablePhp(noms[i]) == (verdicts[static_cast<qsizetype>(i)] == "oui"),
                     noms[i].c_str());
    }

    // What the findings on bounds say, shown by the generated functions: an invalid lower bound with a
    // rest makes the check ignore the upper bound too; one without a rest leaves the upper bound in
    // force; a real typed with a comma is ignored.
    void generatedCheckIgnoresTheBoundsTheFindingsName()
    {
        const QByteArray appels =
            "var_dump(entier_entre('500', '18', '120'));\n"     // refused: above 120
            "var_dump(entier_entre('500', '18ans', '120'));\n"  // accepted: no bound left
            "var_dump(entier_entre('500', 'abc', '120'));\n"    // refused: 120 still holds
            "var_dump(entier_entre('5', '10', '1'));\n"         // refused: no answer fits
            "var_dump(reel_entre('0.1', '0,5', '2'));\n";       // accepted: 0,5 ignored
        const Execution e = php(
            php_, {}, "<?php\n" + declaration(TTypeDonnee::Entier) + declaration(TTypeDonnee::Reel) + appels);
        QVERIFY(e.termine && e.code == 0);
        QCOMPARE(e.sortie, QByteArray("NULL\nint(500)\nNULL\nNULL\nfloat(0.1)\n"));
    }
};

QTEST_GUILESS_MAIN(ModelesContrePhpTest)
#include "ModelesContrePhpTest.moc"
