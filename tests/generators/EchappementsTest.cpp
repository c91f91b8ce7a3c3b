// What the author types is escaped for the place it lands in, and for nothing else: a table per place,
// then every value of every insert page in the lines that hold it.
#include "Decoupe.h"
#include "generators/Echappements.h"
#include "generators/Generateurs.h"

#include <gtest/gtest.h>

namespace {

struct Cas {
    std::string tape;
    std::string ecrit;
};

void verifie(std::string (*echappe)(std::string_view), const std::vector<Cas> &table)
{
    for (const Cas &c : table)
        EXPECT_EQ(echappe(c.tape), c.ecrit) << "typed [" << c.tape << "]";
}

TEST(Echappements, InsideAPhpString)
{
    verifie(EchappeChainePhp, {
                                  {"", ""},
                                  {"Enquête <b>d'été</b> & co, 100 % */ ?> 'a' {x}",
                                   "Enquête <b>d'été</b> & co, 100 % */ ?> 'a' {x}"},
                                  {"Dire \"oui\"", R"(Dire \"oui\")"},
                                  {"C:\\temp\\", R"(C:\\temp\\)"},
                                  {"\\", R"(\\)"},
                                  {"Prix en $US, {$a}, ${b}, 5 $", R"(Prix en \$US, {\$a}, \${b}, 5 \$)"},
                                  {"\\\"$", R"(\\\"\$)"},
                                  {"\\n \\x41 \\u{e9}", R"(\\n \\x41 \\u{e9})"},
                              });
}

TEST(Echappements, InsideAnHtmlAttribute)
{
    verifie(EchappeAttribut,
            {
                {"", ""},
                {"Jean <b>&</b> 'Ève' \\ $x */ ?>", "Jean <b>&</b> 'Ève' \\ $x */ ?>"},
                {"a\"b", "a&quot;b"},
                {"\"\"", "&quot;&quot;"},
                {"&quot;", "&quot;"},  // typed as an entity: the browser reads a quote, as meant
            });
}

TEST(Echappements, InsideAPhpComment)
{
    verifie(EchappeCommentaire, {
                                    {"", ""},
                                    {"a\"b \\ $x /* * / ?> <br>", "a\"b \\ $x /* * / ?> <br>"},
                                    {"a*/b", "a* /b"},
                                    {"*/*/", "* /* /"},
                                    {"**//", "** //"},
                                    {"*/", "* /"},
                                });
    verifie(EchappeCommentaireLigne, {
                                         {"", ""},
                                         {"https://exemple.org/q.php?a=1&b=\"2\" */ \\ $x",
                                          "https://exemple.org/q.php?a=1&b=\"2\" */ \\ $x"},
                                         {"a.php?>b", "a.php? >b"},
                                         {"?>?>", "? >? >"},
                                         {"?\?>>", "?\? >>"},
                                     });
}

// What PHP shows of the written string, and what the browser reads from the attribute, is the typed text.
TEST(Echappements, ReadBackAsTyped)
{
    for (std::string_view t : {"", "Dire \"oui\" à C:\\temp\\ pour $US", "\\\\\"\"$$", "é\\"}) {
        EXPECT_EQ(DesechappeChainePhp(EchappeChainePhp(t)), t);
        EXPECT_EQ(DesechappeAttribut(EchappeAttribut(t)), t);
    }
    // Other sequences of a string written by hand stay as they are.
    EXPECT_EQ(DesechappeChainePhp(R"(a\tb\\c\"d\$e\)"), "a\\tb\\c\"d$e\\");
}

// A text holding every character that one place or another escapes, and the same text as each place
// writes it.
const std::string T = R"(« "x" » \$nom */ ?> <br> é\)";
const std::string Php = R"(« \"x\" » \\\$nom */ ?> <br> é\\)";
const std::string Attr = R"(« &quot;x&quot; » \$nom */ ?> <br> é\)";
const std::string Com = R"(« "x" » \$nom * / ?> <br> é\)";
const std::string ComLigne = R"(« "x" » \$nom */ ? > <br> é\)";

struct Place {
    std::string quoi;
    std::string ligne;
    std::string attendu;
};

void verifie(const std::vector<Place> &places)
{
    for (const Place &p : places)
        EXPECT_EQ(p.ligne, p.attendu) << p.quoi;
}

std::string ligne(const std::string &item, size_t n)
{
    return Lignes(item).at(n - 1);
}

TEST(Echappements, PageHtmlAndPageForm)
{
    const TItemsBloc h = GenereHtml({T, {T, T}});
    // Widths are kept numbers by the window, but "$1F" is one: hexadecimal.
    const TItemsBloc f = GenereForm({T, "$1F", "$F", T});
    verifie({
        {"title, page head", ligne(h.TeteHTML, 4), "<title>" + T + " - Formulaire HTML</title></head>"},
        {"title, page heading", ligne(h.TeteHTML, 6), "<p><b><big>" + T + "</big></b></p>"},
        {"introduction", ligne(h.TeteHTML, 7), "<p>" + T + T + "</p>"},
        {"title, script", ligne(h.QueuePHP, 1), "echo \"<title>" + Php + " - Dépouillement</title>\";"},
        {"title, script heading", ligne(h.QueuePHP, 6), "<p><big><b>" + Php + "</b></big></p>\";"},
        {"action, form", ligne(f.TeteHTML, 1),
         "<form method=\"post\" action=\"" + Attr + "\" enctype=\"multipart/form-data\">"},
        {"table width, form", ligne(f.TeteHTML, 2),
         "<table style =\"width: $1Fpx;\" border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"},
        {"first column, submit row", ligne(f.QueueHTML, 1), "<tr><td  style=\"width: $F%;\"><br></td>"},
        {"submit caption", ligne(f.QueueHTML, 2),
         "<td><input type=\"submit\" value=\"" + Attr + "\"></td></tr></table></form>"},
        {"action, script comment", ligne(f.TetePHP, 1), "// ------ URL du script PHP = \"" + ComLigne + "\""},
        {"table width, script", ligne(f.TetePHP, 3),
         R"(<table style =\"width: \$1Fpx;\" border=\"1\" cellpadding=\"4\" cellspacing=\"0\">";)"},
    });
}

TEST(Echappements, FieldPages)
{
    const TLargeurs l{"$3C", 800, 60};
    const std::string cellule = "<tr><td style=\"text-align: right; width: $3C%;\">" + T;
    const std::string donnees =
        R"($formData=$formData."<tr><td style=\"text-align: right; width: \$3C%;\">)" + Php;

    TValeursText texte;
    texte.Designation = T;
    texte.Nom = "n";
    texte.Preselection = T;
    const TItemsChamp t = GenereText(texte, l);
    texte.Type = TTypeDonnee::Entier;
    const TItemsChamp e = GenereText(texte, l);
    const TValeursChoix choix{T, "c", {{T, T, "x"}}};
    const TItemsChamp cb = GenereCheckbox(choix, "$3C");
    const TItemsChamp rb = GenereRadio(choix, "$3C");
    const TItemsChamp sl = GenereSelect(choix, "$3C");
    const TItemsChamp ta = GenereTextarea({T, "$A", "t", {T, T}}, l);
    const TItemsChamp up = GenereUpload({T, "u"}, l);
    verifie({
        {"text: label cell", ligne(t.HTML, 1), cellule + "</td>"},
        {"text: preset value", ligne(t.HTML, 2),
         "<td><input type=\"text\" name=\"n\" size=\"44\" value=\"" + Attr + "\"></td></tr>"},
        {"text: answer row", ligne(t.PHP, 2), donnees + "</td><td>\".htmlspecialchars($n).\"</td></tr>\";"},
        {"integer: error row", ligne(e.PHP, 5),
         "\t" + donnees + R"(</td><td>\"".htmlspecialchars($_POST['n'])."\"")"},
        {"integer: answer row", ligne(e.PHP, 8),
         "\t" + donnees + "</td><td>\".htmlspecialchars($n).\"</td></tr>\";"},
        {"checkbox: label cell", ligne(cb.HTML, 1), cellule + "</td><td>"},
        {"checkbox: choice", ligne(cb.HTML, 2),
         "<input type=\"checkbox\" name=\"c[]\" value=\"" + Attr + "\" checked>" + T + "<br>"},
        {"checkbox: values comment", ligne(cb.PHP, 2), "/*   \"" + Com + "\" */"},
        {"checkbox: answer row", ligne(cb.PHP, 3), donnees + "</td><td>\";"},
        {"radio: choice", ligne(rb.HTML, 2),
         "<input type=\"radio\" name=\"c\" value=\"" + Attr + "\" checked>" + T + "<br>"},
        {"radio: values comment", ligne(rb.PHP, 2), "/*   \"" + Com + "\" */"},
        {"radio: answer row", ligne(rb.PHP, 3), donnees + "</td><td>\".htmlspecialchars($c).\"</td></tr>\";"},
        {"select: label cell", ligne(sl.HTML, 1), cellule + "</td>"},
        {"select: option", ligne(sl.HTML, 3), "  <option selected value=\"" + Attr + "\">" + T + "</option>"},
        {"select: values comment", ligne(sl.PHP, 2), "/*  \"" + Com + "\" */"},
        {"select: answer row", ligne(sl.PHP, 3),
         donnees + "</td><td>\".htmlspecialchars($c).\"</td></tr>\";"},
        {"textarea: label cell", ligne(ta.HTML, 1), cellule + "</td>"},
        {"textarea: rows and content", ligne(ta.HTML, 2),
         "<td><textarea rows=\"$A\" cols=\"36\" name=\"t\">" + T + T + "</textarea></td></tr>"},
        {"textarea: answer row", ligne(ta.PHP, 2),
         donnees + "</td><td>\".htmlspecialchars($t).\"</td></tr>\";"},
        {"upload: label cell", ligne(up.HTML, 1), cellule + "</td>"},
        {"upload: answer row", ligne(up.PHP, 4),
         "\t" + donnees + "</td><td>\".htmlspecialchars($nomori).\"</td></tr>\";"},
        {"upload: row of a file left out", ligne(up.PHP, 9), "\t" + donnees + "</td><td></td></tr>\";"},
        {"upload: error row", ligne(up.PHP, 11), "\t" + donnees + R"(</td><td><b>ERREUR:</b> ".(array()"},
    });
}

}  // namespace
