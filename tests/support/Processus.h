// What the tests that start servers share: a free port on loopback, and children that do not outlive
// the test program.
#pragma once

#include <QtGlobal>

// A port of 127.0.0.1 that was free a moment ago, or 0. Another program may take it before the server
// binds it: the caller tries again with another one.
quint16 PortLibre();

// To be called in a child process between fork and exec (QProcess::setChildProcessModifier): should
// the test program die without stopping the child, the child is killed.
void MeurtAvecLeParent();
