/*
 * Gives tests a screen of their own and the means to look at it and disturb it. The constructor
 * starts the server in the background through the shell and learns its display from a file; the
 * destructor ends it by the process id kept in the same folder, which therefore has to exist until
 * then. ReadXwd and ResizeWindow stand alone and work on a dump file or on any display name.
 */
#include "support/Xvfb.h"

#include <dlfcn.h>

#include <chrono>
#include <thread>

#include "platform/Files.h"
#include "support/Process.h"

namespace testsupport {

Xvfb::Xvfb(const std::filesystem::path& dir, int w, int h) : dir_(dir) {
    // Xvfb picks a free display and writes its number
    const auto displayFile = dir_ / "display";
    // Descriptor 3 is sent to the display file, where the server writes its number. The & lets the
    // command return while the server runs on, and $! is its process id, kept for the destructor.
    RunCommand("Xvfb -displayfd 3 -screen 0 " + std::to_string(w) + "x" + std::to_string(h) +
               "x24 -nolisten tcp 3>" + Quote(displayFile.string()) + " >" + Quote((dir_ / "xvfb.log").string()) +
               " 2>&1 & echo $! >" + Quote((dir_ / "xvfb.pid").string()));
    std::string number;
    // Waits at most 200 times 50 ms, about ten seconds.
    for (int i = 0; i < 200; ++i) {
        number = gamefs::ReadAll(displayFile).value_or("");
        // The closing newline shows that the number is complete: "12\n" is accepted and becomes
        // ":12".
        if (!number.empty() && number.back() == '\n') break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (!number.empty()) display_ = ":" + number;
}

Xvfb::~Xvfb() { RunCommand("kill $(cat " + Quote((dir_ / "xvfb.pid").string()) + ") 2>/dev/null"); }

std::string Xvfb::Log() const { return gamefs::ReadAll(dir_ / "xvfb.log").value_or(""); }

bool ReadXwd(const std::filesystem::path& file, int& w, int& h, std::vector<uint32_t>& argb) {
    auto data = gamefs::ReadAll(file);
    // The fixed part of an xwd header is 25 words of 4 bytes, hence 100.
    if (!data || data->size() < 100) return false;
    // Header words are stored most significant byte first, whatever the order of the pixels.
    auto u32 = [&](size_t i) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(data->data()) + i * 4;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    };
    uint32_t headerSize = u32(0), bpp = u32(11), bytesPerLine = u32(12), ncolors = u32(19), byteOrder = u32(7);
    w = static_cast<int>(u32(4));
    h = static_cast<int>(u32(5));
    const size_t bytesPerPixel = bpp / 8;
    // Lines may be padded, so bytesPerLine can exceed the pixels' bytes but not fall short. On
    // failure w and h are already set, while argb is untouched.
    if ((bpp != 24 && bpp != 32) || bytesPerLine < static_cast<uint32_t>(w) * bytesPerPixel) return false;
    // Pixels follow the header and the colour map of 12 bytes an entry: a header of 107 bytes with
    // 256 entries puts them at 3179.
    size_t start = headerSize + static_cast<size_t>(ncolors) * 12;
    if (data->size() < start + static_cast<size_t>(bytesPerLine) * h) return false;
    argb.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(data->data()) + start +
                                     static_cast<size_t>(y) * bytesPerLine + static_cast<size_t>(x) * bytesPerPixel;
            // least significant byte first (blue, green, red) or the other way
            uint32_t v = byteOrder == 0 ? (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]
                                        : (uint32_t(p[bytesPerPixel - 3]) << 16) | (uint32_t(p[bytesPerPixel - 2]) << 8) |
                                              p[bytesPerPixel - 1];
            // The dump's spare byte is no alpha, so every pixel is made opaque.
            argb[static_cast<size_t>(y) * w + x] = v | 0xFF000000u;
        }
    return true;
}

bool ResizeWindow(const std::string& display, unsigned long window, int w, int h) {
    // Loaded at run time, so the tests build and run without libX11; the functions are then called
    // through plain pointer types.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (!x11) return false;
    auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    auto resize = reinterpret_cast<int (*)(void*, unsigned long, unsigned, unsigned)>(dlsym(x11, "XResizeWindow"));
    auto sync = reinterpret_cast<int (*)(void*, int)>(dlsym(x11, "XSync"));
    auto close = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XCloseDisplay"));
    bool ok = false;
    if (open && resize && sync && close) {
        if (void* dpy = open(display.c_str())) {
            resize(dpy, window, static_cast<unsigned>(w), static_cast<unsigned>(h));
            // Waits until the server has handled the resize, so the caller may look at the
            // window's new size next.
            sync(dpy, 0);
            close(dpy);
            ok = true;
        }
    }
    dlclose(x11);
    return ok;
}

// The && chain ends with status 0 only when all three programs are found.
bool HaveXTools() { return RunCommand("command -v Xvfb && command -v xwd && command -v xwininfo").status == 0; }

}  // namespace testsupport
