// Brovanel takes no arguments of its own and keeps no settings.
#include "common/ProtectionMemoire.h"
#include "window/LanceBrovanel.h"

int main(int argc, char **argv)
{
    // The passwords of the databases pass through this process: no core file and no other process of
    // the user may read its memory.
    (void)InterditCopiesDeMemoire();
    return LanceBrovanel(argc, argv);
}
