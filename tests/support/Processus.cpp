#include "Processus.h"

#include <QHostAddress>
#include <QTcpServer>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

quint16 PortLibre()
{
    QTcpServer essai;
    if (!essai.listen(QHostAddress::LocalHost, 0))
        return 0;
    return essai.serverPort();
}

void MeurtAvecLeParent()
{
#ifdef Q_OS_LINUX
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
}
