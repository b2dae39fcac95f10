#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "support/Headless.h"

namespace fuzzsupport {

const std::filesystem::path& GameFolder() {
    static std::unique_ptr<testsupport::ScratchFolder> folder = [] {
        auto f = std::make_unique<testsupport::ScratchFolder>();
        for (const char* dir : {"SAVE/MAP/dat-1", "SAVE/MAP/dat0", "stk/ef", "def", "mus", "templ/ic", "templ/ch",
                                "templ/ef", "angcg/ic", "bcag/cgc"})
            std::filesystem::create_directories(f->Path() / dir);
        return f;
    }();
    return folder->Path();
}

std::filesystem::path WriteInput(const std::string& relative, std::string_view data) {
    const std::filesystem::path file = GameFolder() / relative;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) Fail("cannot write " + file.string());
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), out) != data.size()) Fail("cannot write " + file.string());
    std::fclose(out);
    return file;
}

std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sys::SetHeadless(true);
}

void OpenDrawingDevice() {
    static bool ready = [] {
        UseHeadlessDrivers();
        gfx::InitOptions o;
        o.headless = true;
        o.title = "fuzz";
        std::string error;
        if (!gfx::Init(o, &error)) Fail("no drawing device: " + error);
        return true;
    }();
    (void)ready;
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzzsupport
