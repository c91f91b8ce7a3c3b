// Brovanel takes no arguments of its own and keeps no settings.
#include "window/LanceBrovanel.h"

int main(int argc, char **argv)
{
    return LanceBrovanel(argc, argv);
}
