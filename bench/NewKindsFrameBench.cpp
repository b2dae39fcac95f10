// A field frame of a fight with six monsters of the flying and walking kinds
// moving by their own rules: the homing flyer swinging through the leader
// with its contact row, two diving harpies, the goblin, the skull fighter and
// the hound, each thinking, walking and striking by seeded rolls; the leader
// standing among them. Through the main loop's own pass, headless and
// unpaced. The frame has 15 ms; it should take a small part of that.
#include <benchmark/benchmark.h>

#include <filesystem>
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

// The six monsters: kind, variant, slot's place, and the State they start
// in (the harpies diving, the others walking).
struct Monster {
    const char* key;
    const char* key2;
    float x, y;
};
constexpr Monster kMonsters[] = {
    {"ztou", "ztou", 900, 300}, {"zhar", "zharb", 200, 250}, {"zhar", "zharb", 800, 350},
    {"zgob", "zgob", 150, 300}, {"zskl", "zskl", 850, 280},  {"zhel", "zhel", 100, 320},
};
constexpr const char* kSuffixes[] = {"kam1", "kam3", "ido1", "ido1o", "ido2", "ido3", "aho1", "waz1",
                                     "waz1b", "waz2", "waz3", "waz4", "waz5", "dam1", "sin2"};

// Stances and the dive loop; walks of 200 px ahead; techniques that strike
// once and end.
std::string ScriptOf(const std::string& suffix) {
    if (suffix == "kam1" || suffix == "kam3") return Hy(0, 12) + Hy(96, 12) + "RET,0,0\r\n";
    if (suffix.starts_with("ido"))
        return Hy(0, 1) + "MOVC,0,200,0,3\r\n" + Hy(96, 60) + "MOVEND\r\n" + Hy(192, 4) + "END\r\n";
    return Hy(0, 4) + "DAM,-80,80,-40,40,-200,0,3,10,1,0,0,1.0,1,0,0,hit\r\n" + Hy(96, 12) + "END\r\n";
}

const stdfs::path& Folder() {
    static const stdfs::path r = [] {
        const stdfs::path root = benchsupport::OwnFolder("new-kinds");
        benchsupport::MakeEffectFolder(root, 30);
        for (const Monster& m : kMonsters)
            for (const char* suffix : kSuffixes)
                gamefs::WriteAtomic(root / "stk" / (std::string(m.key) + suffix + ".vrn"), ScriptOf(suffix));
        // the flyer's flight: its contact row on its first step
        gamefs::WriteAtomic(root / "stk" / "ztoufly.vrn",
                            Hy(0, 30000) + "DAM,-40,40,-40,40,-200,0,3,2,1,0,0,1.0,1,0,0,tou\r\n" + "END\r\n");
        return root;
    }();
    return r;
}

void FillRoom() {
    gamefs::SetRoot(Folder());
    benchsupport::EnterFlatRoom();
    ActorTable[1].Hp = ActorTable[1].MaxHp = 1000000;
    vb::RandomizeSeed(11);
    for (int16_t i = 0; i < 6; ++i) {
        const Monster& m = kMonsters[i];
        const auto type = static_cast<int16_t>(20 + i);
        modMAP::MonsterType& t = modMAP::MonsterTypes[type];
        t = modMAP::MonsterType{};
        t.Name = "ベンチ";
        t.Key = m.key;
        t.Key2 = m.key2;
        t.BaseHp = 30000;
        t.ThinkRange = 100;
        t.KnockbackResist = 1;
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
        const std::string key = m.key;
        if (key == "ztou") {
            FlightVelX[s] = -4;
            FlightVelY[s] = 0;
            FILELOAD::LoadSkillScript(s, "ztoufly");
        } else if (key == "zhar") {
            // diving from rest, and rarely ending its dive
            a.ThinkRange = 20000;
            a.State = StateMoving;
            KindWorkA[s] = 5;
            FlightVelX[s] = 0;
            FlightVelY[s] = 0;
            FILELOAD::LoadSkillScript(s, "zharkam3");
        } else {
            a.State = key == "zhel" || key == "zgob" ? StateMoving : StateIdle;
            FILELOAD::LoadSkillScript(s, key == "zskl" ? "zsklido3" : key + "ido1");
        }
    }
}

void BM_FieldFrameNewKindsMoving(benchmark::State& state) {
    if (!benchsupport::OpenFightDevice()) {
        state.SkipWithError("no device");
        return;
    }
    FillRoom();
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    // The monsters fade in over the first 30 frames.
    for (int f = 0; f < 40; ++f) FormVM::RendPass();
    float x0[11] = {}, y0[11] = {};
    for (int s = 5; s <= 10; ++s) {
        x0[s] = ActorX[s];
        y0[s] = ActorY[s];
    }
    benchsupport::Frames(state, [] { FormVM::RendPass(); });
    int present = 0, moved = 0;
    for (int s = 5; s <= 10; ++s) {
        present += ActorTable[s].State > 0;
        moved += ActorX[s] != x0[s] || ActorY[s] != y0[s];
    }
    state.counters["monsters"] = present;
    state.counters["moved"] = moved;
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_FieldFrameNewKindsMoving)->Unit(benchmark::kMillisecond);

}  // namespace
