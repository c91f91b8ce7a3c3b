// A file descriptor that is closed when it goes out of scope: the descriptors the program opens with
// open(2) to read or copy a file, whichever way the function that opened them leaves.
#pragma once

#include <unistd.h>

class TDescripteur {
public:
    explicit TDescripteur(int fd) : fd_(fd) {}
    TDescripteur(const TDescripteur &) = delete;
    TDescripteur &operator=(const TDescripteur &) = delete;
    ~TDescripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};
