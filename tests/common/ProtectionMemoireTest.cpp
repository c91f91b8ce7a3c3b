#include "common/ProtectionMemoire.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// In a child process, which may lose what the test process needs (its core files, a debugger).
TEST(ProtectionMemoire, TheProcessKeepsNoCoreFileAndCannotBeRead)
{
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        const bool fait = InterditCopiesDeMemoire();
        rlimit apres{1, 1};
        const bool lu = ::getrlimit(RLIMIT_CORE, &apres) == 0;
        ::_exit(fait && lu && apres.rlim_cur == 0 && apres.rlim_max == 0 && ::prctl(PR_GET_DUMPABLE) == 0
                    ? 0
                    : 1);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
}
