// Brovanel takes no arguments of its own; the settings it keeps are the list of the last questionnaires
// opened or saved (TForm1Questionnaire.cpp) and the place of the splitter between the panes
// (TForm1Layout.cpp).
#include "common/ProtectionMemoire.h"
#include "window/LanceBrovanel.h"

int main(int argc, char **argv)
{
    // The passwords of the databases pass through this process: no core file and no other process of
    // the user may read its memory.
    (void)InterditCopiesDeMemoire();
    return LanceBrovanel(argc, argv);
}
