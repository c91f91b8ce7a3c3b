#include "common/ProtectionMemoire.h"

#include <cstring>

#include <sys/resource.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

bool InterditCopiesDeMemoire()
{
    const rlimit aucune{0, 0};
    bool fait = ::setrlimit(RLIMIT_CORE, &aucune) == 0;
#ifdef __linux__
    fait = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && fait;
#endif
    return fait;
}

void EffaceSecret(std::string &secret)
{
    // The whole capacity: a string that shrank keeps former bytes beyond its size.
    secret.resize(secret.capacity());
    ::explicit_bzero(secret.data(), secret.size());
    secret.clear();
}
