// The shop headless: one pass of the main loop in the shop while buying
// (black bars, three page sprites, the talk window with its face and
// message, the cursor), and one composition of the three pages with the
// preview's weapon picture read from its file. Both should take a small
// part of the 15 ms a frame has.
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
#include "screens/modShop.h"
#include "screens/modmenuMAIN.h"
#include "shell/FormVM.h"

namespace {

// The menu pages' pictures and textures, and a game folder with the weapon
// picture of the preview.
bool OpenShopDevice() {
    static bool ready =
        benchsupport::OpenMenuPagesDevice(benchsupport::OwnFolder("shop"));
    return ready;
}

// The shop open on the buy list of the swords, twelve in stock, the cursor
// on the fourth; the party owns eight of them.
void OpenBuying() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    DATAWEPITEM::InitWeaponTable();
    benchsupport::LoadTalkWindowPictures();
    hensu::Money = 123456;
    for (int n = 1; n <= 12; ++n) {
        DATAWEPITEM::WeaponTable[5][n].Stock = static_cast<int16_t>(n);
        DATAWEPITEM::WeaponTable[5][n].Owned = n <= 8 ? 1 : 0;
        DATAWEPITEM::WeaponTable[5][n].Code = "benchw";
    }
    if (DATAWEPITEM::WeaponTable[5][12].Name.empty()) DATAWEPITEM::WeaponTable[5][12].Name = "bench";
    modShop::OpenShop();
    modShop::ShopMainRow = 1;
    modShop::ShopMainConfirm();
    modmenuMAIN::ListClass = 5;
    modShop::ListShopStockItems();
    modShop::ListShopOwnedItems();
    modmenuMAIN::ListCursor = 4;
    modShop::ComposeShopPages(true);
    benchsupport::FillSlot(modShop::ShopFaceSlot, 256, 256, 0xFFE0C0A0u);  // the face
}

void BM_ShopFrame(benchmark::State& state) {
    if (!OpenShopDevice()) return state.SkipWithError("no device");
    OpenBuying();
    FormVM::Run.noPace = true;
    benchsupport::Frames(state, [&] { FormVM::RendPass(); });
    FormVM::ResetForTests();
    benchsupport::ReleaseTalkWindowPictures();
    hensu::ResetGameState();
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMicrosecond);

void BM_ComposeShopPagesWithWeaponPreview(benchmark::State& state) {
    if (!OpenShopDevice()) return state.SkipWithError("no device");
    OpenBuying();
    for (auto _ : state) modShop::ComposeShopPages(true);
    benchsupport::ReleaseTalkWindowPictures();
    hensu::ResetGameState();
}
BENCHMARK(BM_ComposeShopPagesWithWeaponPreview)->Unit(benchmark::kMicrosecond);

}  // namespace
