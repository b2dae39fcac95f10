// Field frames with every actor slot in use, through the main loop's own
// pass (scene, frame procedure, present), headless and without pacing. Each
// benchmark times one kind of frame only, so that its figure does not move
// with the number of iterations:
//   steady     the room lit, the leader in an attack motion;
//   fade       every frame a step of the colour fade that follows a room
//              entry (the room pictures and the actors drawn in a new tint);
//   trail      steady, the leader's motion leaving its full afterimage trail.
// The frame has 15 ms; each should take a small part of that, the fade at
// most 1.5 times and the trail at most twice a steady frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

// A sprite sheet's look: opaque figures on a transparent ground.
std::vector<uint32_t> Sheet(int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x % 80 - 40) * (x % 80 - 40) + (y % 128 - 64) * (y % 128 - 64) / 4 < 900)
                px[static_cast<size_t>(y) * w + x] = 0xFF000000u | static_cast<uint32_t>(x * 2654435761u >> 8);
    return px;
}

// The game folder of the benchmark: the leader's motions.
struct Folder {
    std::filesystem::path dir;
    Folder() {
        dir = benchsupport::OwnFolder("field");
        std::filesystem::create_directories(dir / "stk");
        // 40 display steps, with the full trail or without one
        std::string steps;
        for (int i = 0; i < 40; ++i) steps += "HY," + std::to_string(80 * (i % 10)) + ",0,80,128,-40,-128,3,-4,0\n";
        gamefs::WriteAtomic(dir / "stk" / "benchtrail.vrn", "HY,0,0,80,128,-40,-128,0,0,0\nZAN,9\n" + steps + "END\n");
        gamefs::WriteAtomic(dir / "stk" / "benchswing.vrn", "HY,0,0,80,128,-40,-128,0,0,0\n" + steps + "END\n");
        benchsupport::LetFilesSettle();
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

bool OpenField() {
    static Folder folder;
    static bool ready = [] {
        if (!benchsupport::OpenBenchDevice()) return false;
        std::vector<uint32_t> pixels(1024 * 512, 0xFF406080u);
        DX3DM::LayerTextures[3] = gfx::CreateTexture(1024, 512, pixels.data(), "backdrop");
        DX3DM::LayerTextures[1] = gfx::CreateTexture(1024, 512, pixels.data(), "layer1");
        DX3DM::TextureSlots[98] = gfx::CreateTexture(640, 30, pixels.data(), "black");
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        auto sheet = Sheet(1024, 1024);
        DX3DM::TextureSlots[10] = gfx::CreateTexture(1024, 1024, sheet.data(), "leader sheet");
        DX3DM::TextureSlots[11] = gfx::CreateTexture(128, 128, sheet.data(), "leader weapon");
        return true;
    }();
    gamefs::SetRoot(folder.dir);
    return ready;
}

void FillRoom() {
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    modMAP::MapName = "荒地";
    modMAP::RoomX = 1;
    modMAP::RoomY = 1;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.WaterLevel = -400;
    room.HazardDepth = -600;
    room.Look = 20;
    room.EnemiesLeft = 6;
    room.ClearEvent = 1;
    room.HeightBoxes = 2;
    room.HeightBox[1] = {0, 0, 102, 50, 0};
    room.HeightBox[2] = {40, 20, 60, 30, 24};
    room.BackTiles = 10;
    room.FrontTiles = 5;
    for (int i = 1; i <= 15; ++i) {
        room.TileLayer[i] = 1;
        room.TileRight[i] = 128;
        room.TileBottom[i] = 128;
        room.TileX[i] = static_cast<int16_t>(i * 60);
        room.TileY[i] = 200;
    }
    for (int i = 1; i <= 5; ++i) {
        room.PropLayer[i] = 1;
        room.PropX[i] = static_cast<int16_t>(i * 150);
        room.PropDepth[i] = static_cast<int16_t>(100 + i * 50);
    }
    ActorX[1] = 500;
    ActorY[1] = 300;
    modMAP::EnterRoom();
    hensu::CompanionIndex = 1;
    for (int s = 1; s <= 10; ++s) {
        ActorRecord& a = ActorTable[s];
        a.State = 2;
        a.MaxHp = 100;
        a.Hp = 100;
        a.BodyHalfWidth = 24;
        a.BodyDepth = 12;
        a.BodyHeight = 80;
        ActorX[s] = static_cast<float>(100 + s * 80);
        ActorY[s] = static_cast<float>(120 + (s * 37) % 300);
    }
    ActorTable[1].Key = "tia";
    ActorTable[1].State = 1;
    ActorTable[1].KnockbackResist = 1;
    ActorTable[1].GaugeCap = 200;
    ActorTable[1].Facing = 1;  // drawn mirrored
    PoisonFlag[5] = 1;
}

enum class Kind { Steady, Fade, Trail };

// One frame of the given kind: the leader's motion started again when it
// ends, the fighters moved, the fade kept running for fade frames. True
// when the motion was started.
bool Frame(Kind kind, int16_t& sense) {
    const bool start = acKYOTU::ActionState.empty();
    if (start) {
        acKYOTU::ActionState = "ATKN1";
        FILELOAD::LoadSkillScript(1, kind == Kind::Trail ? "benchtrail" : "benchswing");
    }
    if (kind == Kind::Fade && modBackHyoziH::TintFadeCounter <= 1) modBackHyoziH::StartColorFade(0, 0xFFFFFF);
    // What the action modules and behaviours do to every fighter.
    sense = static_cast<int16_t>(-sense);
    for (int16_t s = 2; s <= 10; ++s) {
        int16_t dx = sense, dy = static_cast<int16_t>(s % 3 - 1);
        if (s == 4) modMOVE::MoveActor(s, dx, dy);
        else if (s >= 5) modMOVE::MoveObject(s, dx, dy);
        modMOVE::CheckGroundContact(s);
    }
    FormVM::RendPass();
    return start;
}

void BM_FieldFrame(benchmark::State& state, Kind kind) {
    if (!OpenField()) {
        state.SkipWithError("no device");
        return;
    }
    FillRoom();
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    int16_t sense = 4;
    // The room entry's fade runs out (and the trail fills) before timing,
    // and the motion runs once whole: the leader lands at its end, and the
    // first landing looks for the room's footstep sound and dust (missing
    // here) once.
    int starts = 0;
    for (int i = 0; i < 60 || starts < 2; ++i) starts += Frame(kind == Kind::Fade ? Kind::Steady : kind, sense);
    benchsupport::Frames(state, [&] { Frame(kind, sense); });
    state.counters["fading"] = modBackHyoziH::TintFadeCounter > 0 ? 1 : 0;
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK_CAPTURE(BM_FieldFrame, steady, Kind::Steady)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FieldFrame, fade, Kind::Fade)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FieldFrame, trail, Kind::Trail)->Unit(benchmark::kMillisecond);

}  // namespace
