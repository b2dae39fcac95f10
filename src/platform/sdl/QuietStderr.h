// Inside the platform layer only: holds back what the libraries under SDL
// write to stderr while SDL looks for a display or a sound device (the sound
// library's and the display library's own complaints, several lines each).
// The game reports SDL's reason itself, in one line.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace sys {

class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace sys
