// The main menu's pages and one menu frame over the field, headless; the
// status screen's frame and one equip there. A page is composed only when
// its content changes, but that happens inside a frame (a cursor step, a
// class change, an equip), so each composition and the frame itself should
// take a small part of the 15 ms a frame has.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuSTS.h"
#include "screens/modmenuTX.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

// Pictures in the slots the pages and the field draw from, the page
// textures, and a game folder holding a 128 x 128 weapon picture and the
// leader's face.
bool OpenMenu() {
    static bool ready = [] {
        const std::filesystem::path root = benchsupport::OwnFolder("menu");
        if (!benchsupport::OpenMenuPagesDevice(root)) return false;
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        // The five steps of tia's attack chain, preloaded by every rebuild.
        std::filesystem::create_directories(root / "stk");
        for (int k = 1; k <= 5; ++k)
            gamefs::WriteAtomic(root / "stk" / ("tiawaz" + std::to_string(k) + ".vrn"),
                                "HY,0,0,80,128,-40,-128,4,0,0\r\nHY,80,0,80,128,-40,-128,6,0,0\r\nEND\r\n");
        return true;
    }();
    return ready;
}

// The party with a companion, eight weapons of class 5 (the first
// selected), and the largest map with every room visited and joined.
void FillParty() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    DATAWEPITEM::InitWeaponTable();
    hensu::LeaderIndex = 1;
    hensu::CompanionIndex = 1;
    ActorTable[1].Key = "tia";
    ActorTable[1].State = 1;
    ActorTable[1].KnockbackResist = 1;
    ActorTable[1].Hp = ActorTable[1].MaxHp = 120;
    ActorX[1] = 500;
    ActorY[1] = 300;
    for (int n = 1; n <= 8; ++n) {
        DATAWEPITEM::WeaponTable[5][n].Owned = static_cast<int16_t>(n);
        DATAWEPITEM::WeaponTable[5][n].Code = "benchw";
    }
    // tia wields the first of them, so the status screen's weapon row lists
    // all eight.
    FILESYSTEM::CastTable[1].WeaponClass = 5;
    FILESYSTEM::CastTable[1].WeaponNumber = 1;
    FILESYSTEM::CastTable[1].ChargeStages = 5;
    int16_t maxX = 1, maxY = 1;
    for (const modMAP::MapTableRow& row : modMAP::MapTable())
        if (row.maxX * row.maxY > maxX * maxY) {
            maxX = row.maxX;
            maxY = row.maxY;
        }
    modMAP::MapMaxX = maxX;
    modMAP::MapMaxY = maxY;
    for (int x = 1; x <= maxX; ++x)
        for (int y = 1; y <= maxY; ++y) {
            modMAP::RoomRecord& r = modMAP::RoomGrid[x][y];
            r.Visited = 1;
            r.ExitLeft = r.ExitRight = r.ExitUp = r.ExitDown = 1;
        }
    modMAP::RoomX = modMAP::RoomY = 1;
    modMAP::RoomBadgeRow = 240;
    modMAP::EnterRoom();
}

void BM_ComposePartyPage(benchmark::State& state) {
    if (!OpenMenu()) return state.SkipWithError("no device");
    FillParty();
    for (auto _ : state) modmenuTX::ComposePartyPage();
    hensu::ResetGameState();
}
BENCHMARK(BM_ComposePartyPage)->Unit(benchmark::kMicrosecond);

void BM_ComposeAreaMapLargestMap(benchmark::State& state) {
    if (!OpenMenu()) return state.SkipWithError("no device");
    FillParty();
    state.SetLabel(std::to_string(modMAP::MapMaxX) + " x " + std::to_string(modMAP::MapMaxY) + " rooms");
    for (auto _ : state) modmenuTX::ComposeAreaMapPage();
    hensu::ResetGameState();
}
BENCHMARK(BM_ComposeAreaMapLargestMap)->Unit(benchmark::kMicrosecond);

// The weapon list reads the selected weapon's picture from its file at every
// composition.
void BM_ComposeWeaponListPage(benchmark::State& state) {
    if (!OpenMenu()) return state.SkipWithError("no device");
    FillParty();
    modmenuMAIN::MenuLevel = 3;
    modmenuMAIN::ListClass = 5;
    modmenuMAIN::ListOwnedItems();
    modmenuMAIN::ListTop = 1;
    modmenuMAIN::ListCursor = 1;
    for (auto _ : state) modmenuTX::ComposeItemListPage();
    hensu::ResetGameState();
}
BENCHMARK(BM_ComposeWeaponListPage)->Unit(benchmark::kMicrosecond);

// Live monsters in slots 5 to 10, drawn behind the menus.
void FillRoomActors() {
    for (int s = 5; s <= 10; ++s) {
        ActorTable[s].State = 2;
        ActorTable[s].MaxHp = ActorTable[s].Hp = 100;
        ActorX[s] = static_cast<float>(100 + s * 80);
        ActorY[s] = static_cast<float>(120 + (s * 37) % 300);
    }
}

// One pass of the main loop in the menu: the frozen field with every actor
// drawn, the head-up display, both pages, the rows and the cursor.
void BM_MenuFrameOverTheField(benchmark::State& state) {
    if (!OpenMenu()) return state.SkipWithError("no device");
    FillParty();
    FillRoomActors();
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    modmenuMAIN::OpenMainMenu();
    benchsupport::Frames(state, [&] { FormVM::RendPass(); });
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_MenuFrameOverTheField)->Unit(benchmark::kMillisecond);

// The menu, then the status screen with the list of its weapon row open.
bool OpenWeaponList() {
    modmenuMAIN::OpenMainMenu();
    modmenuSTS::OpenStatusScreen();
    modmenuSTS::OpenEquipList();
    return modmenuSTS::StatusLevel == 3;
}

// One pass of the main loop on the status screen with the weapon list open:
// the frozen field with every actor drawn, the window, both portraits, the
// three pages, the labels and the three cursors.
void BM_StatusScreenFrameOverTheField(benchmark::State& state) {
    if (!OpenMenu()) return state.SkipWithError("no device");
    FillParty();
    FillRoomActors();
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    if (!OpenWeaponList()) return state.SkipWithError("no weapon list");
    benchsupport::Frames(state, [&] { FormVM::RendPass(); });
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_StatusScreenFrameOverTheField)->Unit(benchmark::kMillisecond);

// One equip from the status screen's weapon list, as a decide makes it: the
// worn weapon back, the chosen one out, the leader rebuilt (its state
// stored, the weapon picture read, the stats worked out, the five attack
// steps preloaded), both pages and the list composed again. The cursor
// alternates between two entries, so every equip changes the weapon.
void BM_EquipFromTheStatusScreen(benchmark::State& state) {
    if (!OpenMenu()) return state.SkipWithError("no device");
    FillParty();
    if (!OpenWeaponList()) return state.SkipWithError("no weapon list");
    int16_t cursor = 1;
    for (auto _ : state) {
        modmenuMAIN::ListCursor = cursor;
        modmenuSTS::EquipSelectedItem();
        cursor = cursor == 1 ? 2 : 1;
    }
    hensu::ResetGameState();
}
BENCHMARK(BM_EquipFromTheStatusScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
