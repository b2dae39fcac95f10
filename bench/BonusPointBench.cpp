// The bonus-point screen, headless: one composition of the roster panel with
// the loading of the entry's 512 x 512 portrait (a page of the cursor, or a
// purchase), and one pass of the main loop on the screen. Both happen inside
// a frame, so both should take a small part of the 15 ms a frame has.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "BenchSupport.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/angouVOX.h"
#include "screens/modBP.h"
#include "shell/FormVM.h"

namespace {

// The screen's pictures, the page textures, and a game folder with the
// portraits of a new game's roster (a picture with some detail, as a real
// portrait has).
bool OpenScreen() {
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        for (int slot : {7, 18, 60, 61, 62, 64, 98}) benchsupport::FillSlot(slot, 256, 256, 0xC0A08060u);
        DX3DM::PageTextureB = gfx::CreateRenderTarget(256, 256, "PageTextureB");
        const std::filesystem::path root = benchsupport::OwnFolder("bonus");
        std::filesystem::create_directories(root / "templ" / "ch");
        std::vector<uint32_t> portrait(512 * 512);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                portrait[static_cast<size_t>(y) * 512 + x] =
                    ((x * y) % 7 == 0 ? 0u : 0xFF000000u) | static_cast<uint32_t>(x / 2) << 16 |
                    static_cast<uint32_t>(y / 2) << 8 | static_cast<uint32_t>((x + y) % 256);
        FILESYSTEM::InitCharacters();
        for (const Records::RosterEntry& e : FILESYSTEM::Roster)
            if (!e.Key.empty() &&
                !gfx::SavePng(root / "templ" / "ch" / ("sts" + e.Key + ".vnn"), portrait, 512, 512, false))
                return false;
        gamefs::SetRoot(root);
        return true;
    }();
    return ready;
}

// An owned companion entry: every element of the panel but the captions.
void OpenOnCompanion() {
    hensu::ResetGameState();
    FormVM::JoyState.x = FormVM::JoyState.y = 5000;  // the pad's stick at rest (0 reads as held left and up)
    angouVOX::ImageRoot = "\\templ\\";
    FILESYSTEM::InitCharacters();
    DATAWEPITEM::InitWeaponTable();
    hensu::BonusPoints = 123456;
    modBP::OpenBonusPointScreen();
    modBP::RosterCursor = 12;
}

void BM_ComposeRosterPanelWithPortrait(benchmark::State& state) {
    if (!OpenScreen()) return state.SkipWithError("no device");
    OpenOnCompanion();
    for (auto _ : state) modBP::ComposeRosterPanel();
    hensu::ResetGameState();
}
BENCHMARK(BM_ComposeRosterPanelWithPortrait)->Unit(benchmark::kMicrosecond);

// A pass of the main loop on the bonus-point screen with no key held: the
// bars, the list, the portrait scaled, the panel, the strips and cursors.
void BM_BonusPointScreenFrame(benchmark::State& state) {
    if (!OpenScreen()) return state.SkipWithError("no device");
    OpenOnCompanion();
    modBP::ComposeRosterPanel();
    FormVM::Run.noPace = true;
    benchsupport::Frames(state, [&] { FormVM::RendPass(); });
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_BonusPointScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
