// Field frames of fights with monsters of the flying and walking kinds
// moving by their own rules, through the main loop's own pass, headless and
// unpaced: six that home in, dive, walk and strike (the homing flyer
// swinging through the leader with its contact row, two diving harpies, the
// goblin, the skull fighter and the hound), and six that fly and fall (two
// wyverns swinging toward the leader, the hovering gatekeeper, Sekhmet's
// thrown weapon with its trail and two bouncing cactus balls). The frame has
// 15 ms; each should take a small part of that.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <span>
#include <string_view>
#include <string>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Files.h"
#include "shell/FormVM.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

std::string Hy(int cell, int frames) {
    return "HY," + std::to_string(cell) + ",0,96,128,-48,-128," + std::to_string(frames) + ",0,0\r\n";
}

// A monster: kind, variant, slot's place.
struct Monster {
    const char* key;
    const char* key2;
    float x, y;
};
// The homing and walking kinds (the harpies diving, the others walking).
constexpr Monster kWalkers[] = {
    {"ztou", "ztou", 900, 300}, {"zhar", "zharb", 200, 250}, {"zhar", "zharb", 800, 350},
    {"zgob", "zgob", 150, 300}, {"zskl", "zskl", 850, 280},  {"zhel", "zhel", 100, 320},
};
// The flying and falling kinds.
constexpr Monster kFlyers[] = {
    {"zwyv", "zwyv", 200, 250}, {"zwyv", "zwyb", 850, 350}, {"zbea", "zbea", 700, 200},
    {"zseb", "zseb", 150, 300}, {"zsac", "zsab", 400, 320}, {"zsac", "zsab", 600, 280},
};
constexpr auto& kSuffixes = benchsupport::kMonsterScriptSuffixes;

// Stances, the dive loop and the flights' loops; walks of 200 px ahead;
// techniques that strike once and end.
std::string ScriptOf(const std::string& suffix) {
    if (suffix == "kam1" || suffix == "kam3" || suffix == "sta1") return Hy(0, 12) + Hy(96, 12) + "RET,0,0\r\n";
    if (suffix.starts_with("ido") || suffix.starts_with("com"))
        return Hy(0, 1) + "MOVC,0,200,0,3\r\n" + Hy(96, 60) + "MOVEND\r\n" + Hy(192, 4) + "END\r\n";
    return Hy(0, 4) + "DAM,-80,80,-40,40,-200,0,3,10,1,0,0,1.0,1,0,0,hit\r\n" + Hy(96, 12) + "END\r\n";
}

const stdfs::path& Folder() {
    static const stdfs::path r = [] {
        const stdfs::path root = benchsupport::OwnFolder("new-kinds");
        benchsupport::MakeEffectFolder(root, 30);
        for (std::span<const Monster> set : {std::span<const Monster>(kWalkers), std::span<const Monster>(kFlyers)})
            for (const Monster& m : set)
                for (const char* suffix : kSuffixes)
                    gamefs::WriteAtomic(root / "stk" / (std::string(m.key) + suffix + ".vrn"), ScriptOf(suffix));
        // the flyer's flight: its contact row on its first step
        gamefs::WriteAtomic(root / "stk" / "ztoufly.vrn",
                            Hy(0, 30000) + "DAM,-40,40,-40,40,-200,0,3,2,1,0,0,1.0,1,0,0,tou\r\n" + "END\r\n");
        // the weapon's trail: four rows of three frames
        std::string trail = "\"spark.png\"\r\n";
        for (int i = 0; i < 4; ++i) trail += "t," + std::to_string(16 * i) + ",0,16,16,-8,-8,1,1,FFFFFFFF,3\r\n";
        gamefs::WriteAtomic(root / "stk" / "ef" / "EFFseku1.vrf", trail);
        benchsupport::LetFilesSettle();  // the scripts are then kept by their stamps, as the game's own are
        return root;
    }();
    return r;
}

// Sekhmet's weapon thrown from its place toward the leader.
void Throw(int16_t s, float x, float y) {
    ActorX[s] = x;
    ActorY[s] = y;
    FlightVelX[s] = 3;
    FlightVelY[s] = 0.2f;
    ActorTable[s].State = StateTechnique;
    FILELOAD::LoadSkillScript(s, "zsebsta1");
}

// Each monster as it moves: the homing flyer in flight, the harpies diving
// from rest (and rarely ending their dive), the walkers walking, the wyverns
// and the gatekeeper thinking rarely (their flight and hover every frame),
// the weapon thrown and the balls bouncing in place (level 10 and more).
void StartMoving(int16_t s, const Monster& m) {
    ActorRecord& a = ActorTable[s];
    const std::string key = m.key;
    if (key == "ztou") {
        FlightVelX[s] = -4;
        FlightVelY[s] = 0;
        FILELOAD::LoadSkillScript(s, "ztoufly");
    } else if (key == "zhar") {
        a.ThinkRange = 20000;
        a.State = StateMoving;
        KindWorkA[s] = 5;
        FlightVelX[s] = 0;
        FlightVelY[s] = 0;
        FILELOAD::LoadSkillScript(s, "zharkam3");
    } else if (key == "zwyv" || key == "zbea") {
        a.ThinkRange = 20000;
        a.State = StateIdle;
        FlightVelX[s] = key == "zwyv" ? 2.0f : 0.0f;
        FlightVelY[s] = 0;
        ActorHeight[s] = -60;
    } else if (key == "zseb") {
        Throw(s, m.x, m.y);
    } else if (key == "zsac") {
        a.Level = 12;
        a.State = StateTechnique;
        FlightVelX[s] = 0;
        FlightVelY[s] = 0;
        FlightVelZ[s] = -3;
        ActorHeight[s] = -20;
        FILELOAD::LoadSkillScript(s, "zsacsta1");
    } else {
        a.State = key == "zhel" || key == "zgob" ? StateMoving : StateIdle;
        FILELOAD::LoadSkillScript(s, key == "zskl" ? "zsklido3" : key + "ido1");
    }
}

void FillRoom(std::span<const Monster> monsters) {
    gamefs::SetRoot(Folder());
    benchsupport::EnterFlatRoom();
    FILELOAD::KeepSkillScript("ztoufly");
    ActorTable[1].Hp = ActorTable[1].MaxHp = 1000000;
    vb::RandomizeSeed(11);
    for (int16_t i = 0; i < 6; ++i) {
        const Monster& m = monsters[static_cast<size_t>(i)];
        const auto type = static_cast<int16_t>(20 + i);
        modMAP::MonsterType& t = modMAP::MonsterTypes[type];
        t = modMAP::MonsterType{};
        t.Name = "ベンチ";
        t.Key = m.key;
        t.Key2 = m.key2;
        t.BaseHp = 30000;
        t.ThinkRange = 100;
        t.KnockbackResist = 1;
        const std::string key = m.key;
        if (key == "zwyv" || key == "zbea" || key == "zsac" || key == "zseb") t.Floating = 40;  // they fly
        const auto s = static_cast<int16_t>(5 + i);
        SenM::SpawnMonster(s, type);
        ActorRecord& a = ActorTable[s];
        a.TextureSlot = benchsupport::kFightSheet;
        a.HitWidth = 40;
        a.HitHeight = 100;
        a.BodyHeight = 80;
        a.BodyDepth = 20;
        ActorX[s] = m.x;
        ActorY[s] = m.y;
        // A room played a while has read its monsters' scripts.
        benchsupport::KeepMonsterScripts(key);
        StartMoving(s, m);
    }
}

// Frames of the room's monsters; the weapon, once out of the room, is thrown
// again from its place outside the timing. Counts the monsters present and
// moved.
void RunFrames(benchmark::State& state, std::span<const Monster> monsters) {
    if (!benchsupport::OpenFightDevice()) {
        state.SkipWithError("no device");
        return;
    }
    FillRoom(monsters);
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    // The monsters fade in over the first 30 frames.
    for (int f = 0; f < 40; ++f) FormVM::RendPass();
    float x0[11] = {}, y0[11] = {};
    for (int s = 5; s <= 10; ++s) {
        x0[s] = ActorX[s];
        y0[s] = ActorY[s];
    }
    int rethrown = 0;
    benchsupport::AllocationCounter allocations;
    for (auto _ : state) {
        {
            const auto counting = allocations.Frame();
            FormVM::RendPass();
        }
        for (int16_t s = 5; s <= 10; ++s) {
            const Monster& m = monsters[static_cast<size_t>(s - 5)];
            if (std::string_view(m.key) != "zseb" || ActorTable[s].State != StateFree) continue;
            state.PauseTiming();
            ActorTable[s].Key = m.key;
            Throw(s, m.x, m.y);
            ++rethrown;
            state.ResumeTiming();
        }
    }
    allocations.Report(state);
    int present = 0, moved = 0;
    for (int s = 5; s <= 10; ++s) {
        present += ActorTable[s].State > 0;
        moved += ActorX[s] != x0[s] || ActorY[s] != y0[s];
    }
    state.counters["monsters"] = present;
    state.counters["moved"] = moved;
    state.counters["rethrown"] = rethrown;
    FormVM::ResetForTests();
    hensu::ResetGameState();
}

void BM_FieldFrameNewKindsMoving(benchmark::State& state) { RunFrames(state, kWalkers); }
BENCHMARK(BM_FieldFrameNewKindsMoving)->Unit(benchmark::kMillisecond);

void BM_FieldFrameFlyersAndLaunched(benchmark::State& state) { RunFrames(state, kFlyers); }
BENCHMARK(BM_FieldFrameFlyersAndLaunched)->Unit(benchmark::kMillisecond);

}  // namespace
