/*
 * Runs outside programs for the tests and brings pictures into memory. Commands go through the
 * shell, so MakeFixture passes the tool's path and the folder through Quote first. ReadPng gets
 * its pixels by drawing the picture into a render target and reading that back, which is why it
 * needs the headless device.
 */
#include "support/Process.h"

#include <sys/wait.h>

#include <cstdio>

#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/angouVOX.h"
#include "support/Headless.h"

namespace testsupport {

CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = ::pclose(p);
    // A shell ended by a signal has no exit code; -1 keeps it apart from success.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string Quote(const std::string& word) {
    std::string q = "'";
    for (char c : word) {
        // A single quote can't stand inside single quotes, so the word is closed, an escaped quote
        // added and the word reopened: a'b gives 'a'\''b'.
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

std::string GameBinary() { return TEMPLES_BINARY; }
std::string Tool(const std::string& name) { return std::string(TEMPLES_TOOLS_DIR) + "/" + name; }

// Options already set are kept in front: a=1 becomes a=1:detect_leaks=0, and an empty or unset
// variable gives detect_leaks=0 alone.
bool MakeFixture(const std::filesystem::path& dir) {
    // The tool draws its labels through the font libraries, which keep what
    // they allocate until the process ends; under the leak checker that
    // would fail the tool, not the game, so its leak check is off.
    return RunCommand("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + Quote(Tool("make_fixture")) +
                      " " + Quote(dir.string()))
               .status == 0;
}

void LoadFixturePictures() {
    angouVOX::PrepareWorkFolders();
    angouVOX::DecryptDataFolders();
    DX3DM::LoadCommonTextures();
}

void ReleaseFixturePictures() {
    for (auto& t : DX3DM::TextureSlots) t.reset();
    for (auto* t : {&DX3DM::BackdropTarget, &DX3DM::ForegroundTarget, &DX3DM::PageTextureA, &DX3DM::PageTextureB,
                    &DX3DM::PageTextureC})
        t->reset();
}

bool ReadPng(const std::filesystem::path& file, int& width, int& height, std::vector<uint32_t>& argb) {
    if (!EnsureHeadlessDevice()) return false;
    auto t = gfx::LoadTexture(file, 0x00000001u, false);
    if (!t) return false;
    // The size is stored before the target exists, so a false result can leave width and height
    // changed.
    width = gfx::Width(t.get());
    height = gfx::Height(t.get());
    auto target = gfx::CreateRenderTarget(width, height);
    if (!target) return false;
    gfx::Texture* previous = gfx::CurrentRenderTarget();
    gfx::SetRenderTarget(target.get());
    gfx::Clear(0);
    gfx::DrawSprite(t.get(), nullptr, 1, 1, 0, 0, 0, 0, 0, 0xFFFFFFFFu);
    argb = gfx::ReadTarget(target.get());
    gfx::SetRenderTarget(previous);
    return true;
}

}  // namespace testsupport
