#include "common/Messages.h"

#include <gtest/gtest.h>

#include <cerrno>

// Each failure line of the log as the program writes it, and the advice its tip gives: the reason
// decides where the line gives one, else the kind of failure. Lines that are no failures get none.
TEST(ConseilEchec, EachFailureLineGetsTheAdviceOfItsKind)
{
    using namespace Messages;
    const TDocument h = TDocument::PageHTML;
    const struct {
        std::string ligne;
        const char *debutConseil;
    } cas[] = {
        {EnregistreSousEchec(h, ""), "Choisir le dossier de travail"},
        {EnregistreSousEchec(h, "/x/a.html") + " " + RaisonEnregistrement(h, true, TRaison::Systeme(ENOSPC)),
         "Libérer de la place"},
        {OuvertureEchec(h, "/x/a.html", TRaison::Systeme(EACCES)),
         "Choisir un dossier où vous pouvez écrire"},
        {OuvertureEchec(h, "/x/a.html", TRaison::Systeme(ENOENT)), "Le fichier a été déplacé"},
        {OuvertureEchec(h, "/x/a.html", TRaison::De(TCause::PasUnFichier)), "Vérifier que le fichier"},
        {CopieEchec(h, false, "/x/a.html.copy", TRaison::Systeme(EIO), TAncienneCopie::Supprimee),
         "Le document est enregistré"},
        {EnregistreRefuse(h, "/x/a.html"), "Le fichier n'a été lu qu'en partie"},
        {OuvertureCoupee(h, "/x/a.html", 2048, 3000), "Le fichier n'a été lu qu'en partie"},
        {ConnexionEchec("/x/reponses/connexion.php", TRaison::Systeme(ENOTDIR)),
         "Choisir un dossier qui existe"},
        {ConnexionEchec("/x/reponses/connexion.php", TRaison::Systeme(EBUSY)), "Enregistrer d'abord"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ConseilEchec(c.ligne).rfind(c.debutConseil, 0), 0u) << c.ligne << "\n"
                                                                      << ConseilEchec(c.ligne);
    for (const std::string &ligne : {EnregistreSous(h, "/x/a.html"), MemeFichier("/x/a.html"), ActionVide()})
        EXPECT_EQ(ConseilEchec(ligne), "") << ligne;
}
