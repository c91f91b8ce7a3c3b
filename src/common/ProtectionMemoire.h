// What the program does so that a secret it held (a database password) does not outlive its use: no
// core file of the process, which would hold its memory, and buffers that are overwritten, not merely
// freed.
#pragma once

#include <string>

// Forbids core files of this process and the reading of its memory by another process of the same
// user (ptrace, /proc/PID/mem): the process is no longer "dumpable", and its core file size limit is
// 0. Whether both took effect.
bool InterditCopiesDeMemoire();

// Overwrites the bytes of `secret` with zeros, in a way the compiler may not leave out, then empties it.
void EffaceSecret(std::string &secret);
