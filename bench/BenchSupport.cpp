/*
 * Sets up what the benchmarks run on: a headless device, one-colour pictures in the game's texture
 * slots, small game folders on disk, and rooms to enter. The device openers build on one another:
 * OpenFightDevice calls OpenEnemyRoomDevice, which calls OpenBenchDevice, and a failure below
 * comes back as false. A fight then goes on to FillFightRoom, while a map goes through
 * OpenMapFolder, StartMapGame, the building of the map and EnterRoomAt. All of them write to the
 * game's global tables, so one benchmark's set-up can meet what another left there.
 */
#include "BenchSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace benchsupport {

namespace {
std::vector<std::filesystem::path>& MadeFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}
void RemoveMadeFolders() {
    for (const auto& f : MadeFolders()) {
        // The error code keeps a folder that can't be removed from throwing out of the exit
        // handler, which would end the program; the loop goes on to the next folder.
        std::error_code ec;
        std::filesystem::remove_all(f, ec);
    }
}
}  // namespace

void LetFilesSettle() { sys::Sleep(2100); }

void KeepMonsterScripts(const std::string& key) {
    for (const char* suffix : kMonsterScriptSuffixes) FILELOAD::KeepSkillScript(key + suffix);
}

std::filesystem::path OwnFolder(const char* what) {
    // Held over both the check for an empty list and the append, so two threads can't both
    // register the exit handler or change the list at once.
    static std::mutex guard;
    const std::lock_guard lock(guard);
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string("temples-bench-") + what + "-XXXXXX")).string();
    // mkdtemp creates the folder and replaces the six X's in place, so from here on `pattern`
    // holds the real path.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    // Calling MadeFolders() here constructs the static list before the handler is registered. Exit
    // works in reverse order, so the handler runs while the list still exists. The list is empty
    // only for the first folder, which makes the registration happen once.
    if (MadeFolders().empty()) std::atexit(RemoveMadeFolders);
    MadeFolders().emplace_back(pattern);
    return pattern;
}

void MakeEffectFolder(const std::filesystem::path& root, int rowFrames) {
    std::filesystem::create_directories(root / "stk" / "ef");
    std::filesystem::create_directories(root / "templ" / "ef");
    std::string rows = "\"spark.png\"\r\n";
    // Each row takes the next 16 px cell: row 0 starts at x = 0, row 19 at x = 304, which ends
    // exactly at the picture's width of 320. Changing the number of rows means changing the width
    // below too.
    for (int i = 0; i < 20; ++i)
        rows += "t," + std::to_string(16 * i) + ",0,16,16,-8,-8,1,1,FFFFFFFF," + std::to_string(rowFrames) + "\r\n";
    gamefs::WriteAtomic(root / "stk" / "ef" / "hit1.vrf", rows);
    std::vector<uint32_t> px(320 * 16, 0xFFFFCC88u);
    gfx::SavePng(root / "templ" / "ef" / "spark.vnn", px, 320, 16, false);
}

// The old count is read in the initializer, before the body sets the new one. `arg` is the
// position of the band count among the benchmark's arguments: 1 with NoAndYesByBandCounts, where
// it comes second.
DrawBandsFor::DrawBandsFor(benchmark::State& state, int arg) : before_(gfx::DrawBands()) {
    gfx::SetDrawBands(static_cast<int>(state.range(arg)));
}
DrawBandsFor::~DrawBandsFor() { gfx::SetDrawBands(before_); }

bool OpenBenchDevice() {
    // The static runs this block once and keeps its result, so a failed Init is not tried again
    // and later calls return false too. The stick below is set outside it, on every call.
    static bool ready = [] {
        sys::SetHeadless(true);
        gfx::InitOptions o;
        o.headless = true;
        o.title = "bench";
        if (!gfx::Init(o)) return false;
        DX3DM::CreateFonts();
        return true;
    }();
    // The pad's stick at rest, as the game's start leaves it with or without
    // a pad: a state never filled reads 0, the stick held left and up, and
    // the leader of every field frame would walk off (and meet the room's
    // first footstep and landing files inside the timed frames).
    FormVM::JoyState.x = FormVM::JoyState.y = 5000;
    return ready;
}

void FillSlot(int slot, int w, int h, uint32_t argb) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
    DX3DM::TextureSlots[static_cast<size_t>(slot)] = gfx::CreateTexture(w, h, px.data(), "bench");
}

namespace {
// Must name the same slots as LoadTalkWindowPictures fills; one missing here would keep its
// texture after the release.
constexpr int kTalkWindowSlots[] = {6, 7, 8, 18, 41, 42};
}

void LoadTalkWindowPictures() {
    FillSlot(6, 512, 128, 0xFF203050u);
    // The one picture here that is not opaque: its alpha is 0x80, about half, so drawing it can
    // exercise blending.
    FillSlot(7, 256, 128, 0x80C0A050u);
    FillSlot(8, 256, 256, 0xFF8080C0u);
    FillSlot(18, 512, 32, 0xFFE0E0FFu);
    FillSlot(41, 256, 256, 0xFFE0C0A0u);
    FillSlot(42, 256, 256, 0xFFA0C0E0u);
}

void ReleaseTalkWindowPictures() {
    for (int slot : kTalkWindowSlots) DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
}

bool OpenMenuPagesDevice(const std::filesystem::path& root) {
    if (!OpenBenchDevice()) return false;
    std::vector<uint32_t> px(256 * 256, 0xC0A08060u);
    for (int slot : {16, 18, 60, 61, 62, 63, 64, 98})
        DX3DM::TextureSlots[slot] = gfx::CreateTexture(256, 256, px.data(), "menu");
    DX3DM::PageTextureA = gfx::CreateRenderTarget(256, 256, "PageTextureA");
    DX3DM::PageTextureB = gfx::CreateRenderTarget(256, 256, "PageTextureB");
    DX3DM::PageTextureC = gfx::CreateRenderTarget(256, 128, "PageTextureC");
    std::filesystem::create_directories(root / "bcag" / "cgc");
    std::vector<uint32_t> weapon(128 * 128, 0xFF8090A0u);
    if (!gfx::SavePng(root / "bcag" / "cgc" / "benchw.vwn", weapon, 128, 128, false)) return false;
    std::filesystem::create_directories(root / "templ" / "ch");
    if (!gfx::SavePng(root / "templ" / "ch" / "tiaF1.vnn", px, 256, 256, false)) return false;
    // Reached only when both pictures were saved; after a failure the previous game folder stays
    // set, though the texture slots have already been replaced.
    gamefs::SetRoot(root);
    return true;
}

bool OpenEnemyRoomDevice(int sheet) {
    if (!OpenBenchDevice()) return false;
    // One buffer serves all the textures below: it has 1024 x 512 pixels, and the smaller ones
    // need fewer, such as 512 x 512 for the sheet.
    std::vector<uint32_t> pixels(1024 * 512, 0xFF406080u);
    if (!DX3DM::LayerTextures[3]) {
        DX3DM::LayerTextures[3] = gfx::CreateTexture(1024, 512, pixels.data(), "backdrop");
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        DX3DM::TextureSlots[15] = gfx::CreateTexture(128, 128, pixels.data(), "shadow");
    }
    // Checked apart from the backdrop block, so a later call with another `sheet` still gets its
    // texture when the rest is already there.
    if (!DX3DM::TextureSlots[sheet]) DX3DM::TextureSlots[sheet] = gfx::CreateTexture(512, 512, pixels.data(), "sheet");
    return true;
}

void EnterFlatRoom() {
    using namespace ActorSlots;
    hensu::ResetGameState();
    modMAP::RoomX = 1;
    modMAP::RoomY = 1;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.WaterLevel = -400;
    room.HeightBoxes = 1;
    // The boxes are counted from 1: with HeightBoxes at 1, the single floor is entry 1, not entry
    // 0.
    room.HeightBox[1] = {0, 0, 102, 50, 0};
    ActorTable[1].Key = "tia";
    ActorTable[1].KnockbackResist = 1;
    ActorX[1] = 500;
    ActorY[1] = 300;
    modMAP::EnterRoom();
    // Set after EnterRoom, so the count is six on return whatever entering did to it.
    room.EnemiesLeft = 6;
}

bool OpenFightDevice() {
    static const bool ready = [] {
        if (!OpenEnemyRoomDevice(kFightSheet)) return false;
        std::vector<uint32_t> pixels(128 * 128, 0xFF406080u);
        // Monster slot s has its weapon picture in texture slot 29 + s, so monsters 5 to 10 use
        // slots 34 to 39.
        for (int s = 5; s <= 10; ++s)
            DX3DM::TextureSlots[29 + s] = gfx::CreateTexture(128, 128, pixels.data(), "weapon");
        return true;
    }();
    return ready;
}

void FillFightRoom(const std::filesystem::path& root, bool weapons) {
    using namespace ActorSlots;
    gamefs::SetRoot(root);
    EnterFlatRoom();
    modMAP::MonsterType& t = modMAP::MonsterTypes[7];
    // Clears what an earlier benchmark may have left in type 7, so that only the fields set below
    // differ from the defaults.
    t = modMAP::MonsterType{};
    t.Name = "ベンチ";
    t.Key = "zben";
    t.Key2 = "zben";
    t.DrawStyle = weapons ? 1 : 0;  // 1: the weapon is shown
    t.BaseHp = 100000;
    // A fixed seed, set before the spawning, so that runs start from the same random sequence and
    // can be compared.
    vb::RandomizeSeed(7);
    for (int16_t s = 5; s <= 10; ++s) {
        SenM::SpawnMonster(s, 7);
        ActorTable[s].TextureSlot = kFightSheet;
        // Slot 5 stands at x = 150, slot 6 at 290 and slot 10 at 850. Position, sheet and facing
        // are written after SpawnMonster so that they replace whatever it chose.
        ActorX[s] = static_cast<float>(150 + 140 * (s - 5));
        ActorTable[s].Facing = static_cast<int16_t>(s % 2);
    }
}

bool OpenMapFolder(const std::filesystem::path& folder, bool& written, std::span<const FolderPicture> pictures,
                   std::span<const FolderPicture> sheets) {
    if (!OpenBenchDevice()) return false;
    // `written` turns true only after the last folder is made. A call that fails halfway leaves it
    // false, and the next one deletes the partial folder and starts again.
    if (!written) {
        std::filesystem::remove_all(folder);
        for (const auto& [where, list] : {std::pair{folder / "bcag" / "cgc", pictures}, {folder / "templ" / "ch", sheets}}) {
            if (!gamefs::MakeDirs(where)) return false;
            for (const FolderPicture& p : list) {
                std::vector<uint32_t> px(static_cast<size_t>(p.w) * static_cast<size_t>(p.h), p.argb);
                if (!gfx::SavePng(where / p.name, px, p.w, p.h, false)) return false;
            }
        }
        if (!gamefs::MakeDirs(folder / "SAVE" / "MAP" / "dat-1")) return false;  // the map-state files
        written = true;
    }
    // Done on every call, even when the files exist, because another benchmark may have pointed
    // the game at its own folder in between.
    gamefs::SetRoot(folder);
    // The targets are shared with OpenEnemyRoomDevice, which makes them at the same size; those
    // already there are kept.
    if (!DX3DM::BackdropTarget) DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
    if (!DX3DM::ForegroundTarget) DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
    return true;
}

void EnterRoomAt(int x, int y) {
    modMAP::RoomX = static_cast<int16_t>(x);
    modMAP::RoomY = static_cast<int16_t>(y);
    // The leader, in slot 1, is placed before EnterRoom so that the entry already finds it at this
    // position.
    ActorSlots::ActorX[1] = 300;
    ActorSlots::ActorY[1] = 300;
    modMAP::EnterRoom();
}

void StartMapGame() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    DATAWEPITEM::InitWeaponTable();
    hensu::LeaderIndex = 1;
    ActorSlots::ActorTable[1].State = 1;
    // The names go so that room pictures of an earlier benchmark don't count as loaded for this
    // game.
    for (std::string& name : modMAP::LayerNames) name.clear();
}

}  // namespace benchsupport
