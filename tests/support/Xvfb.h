// A virtual X server for a test: started on a free display, ended when the
// object goes.
#pragma once

#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class Xvfb {
public:
    // Starts Xvfb with one screen of w x h pixels (24-bit) writing its files
    // into dir; Display() is empty when it did not start.
    Xvfb(const std::filesystem::path& dir, int w, int h);
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    // ":N", or empty.
    const std::string& Display() const { return display_; }
    // What the server wrote (for a failure's message).
    std::string Log() const;

private:
    std::filesystem::path dir_;
    std::string display_;
};

// True when Xvfb and the X tools the tests read the screen with are there;
// a test without them fails where CI is set, else it is skipped.
bool HaveXTools();

// Resizes a window (its id as xwininfo gives it) as a window manager
// would, through libX11 (loaded when there); false when it cannot.
bool ResizeWindow(const std::string& display, unsigned long window, int w, int h);

// Reads an X window dump (xwd) of a true-colour screen into ARGB pixels.
bool ReadXwd(const std::filesystem::path& file, int& w, int& h, std::vector<uint32_t>& argb);

}  // namespace testsupport
