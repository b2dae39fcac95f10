// save_stress: saves a small game again and again. The tests kill it part
// way, at every step of its saves or at random moments, and then check that
// every slot still holds a whole save (tests/gamedata/SaveCrashTest.cpp).
//
//   save_stress DIR FIRST COUNT [--kill-at N] [--two-step]
//
// Save i (FIRST <= i < FIRST + COUNT) goes to slot 1 + i % 2 and holds
// Money = i; each map-state file it carries has the enemy level i, and
// MP9.vrm travels only with the odd saves. After each save the last-slot
// file names its slot. --kill-at kills the program (SIGKILL) at the N-th
// step of its saves; --two-step swaps the new save in by two renames, as on
// file systems that cannot exchange two folders. At the end it prints
// "steps S", the number of steps it went through.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "platform/Sys.h"

namespace {

long g_steps = 0;
long g_killAt = -1;

bool CountStep(const char*) {
    if (++g_steps == g_killAt) std::raise(SIGKILL);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: save_stress DIR FIRST COUNT [--kill-at N] [--two-step]\n");
        return 2;
    }
    const long first = std::atol(argv[2]);
    const long count = std::atol(argv[3]);
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--kill-at") == 0 && i + 1 < argc) g_killAt = std::atol(argv[++i]);
        else if (std::strcmp(argv[i], "--two-step") == 0) FILELOAD::UseFolderExchange = false;
    }
    gamefs::SetRoot(argv[1]);
    sys::SetHeadless(true);
    gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1"));
    hensu::ResetGameState();
    DATAWEPITEM::InitWeaponTable();
    FILESYSTEM::InitItems();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    modMAP::MapName = "安らぎの森";
    modMAP::MapMaxX = 5;
    modMAP::MapMaxY = 5;
    modMAP::RoomX = 3;
    modMAP::RoomY = 3;
    FILELOAD::SaveStepHook = CountStep;

    for (long i = first; i < first + count; ++i) {
        hensu::Money = static_cast<int32_t>(i);
        modMAP::MapLevel = static_cast<int16_t>(i);
        if (!FILELOAD::SaveMapFile("MP7")) return 1;
        if (i % 2 == 1) {
            if (!FILELOAD::SaveMapFile("MP9")) return 1;
        } else {
            gamefs::RemoveFile(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\MP9.vrm"));
        }
        const auto slot = static_cast<int16_t>(1 + i % 2);
        std::string error;
        if (!FILELOAD::SaveGame(slot, &error)) {
            std::fprintf(stderr, "save %ld: %s\n", i, error.c_str());
            return 1;
        }
        FILELOAD::CurrentSaveSlot = slot;
        FILELOAD::SaveContinueSlot();
    }
    std::printf("steps %ld\n", g_steps);
    return 0;
}
