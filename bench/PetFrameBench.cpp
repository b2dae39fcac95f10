// A field frame with six pets in slots 5 to 10, through the main loop's own
// pass, headless and without pacing: every idle pet rolls its think and most
// rolls start a walk (their ThinkRange is 2), so at any time some think and
// some walk by a script move under the move handler's own roll. The frame
// has 15 ms; it should take a small part of that.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Files.h"
#include "shell/FormVM.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

constexpr int kSheet = 20;
constexpr const char* kPets[] = {"zinu", "ztyo", "znek", "zhit"};

std::string Hy(int cell, int frames) {
    return "HY," + std::to_string(cell) + ",0,64,64,-32,-64," + std::to_string(frames) + ",0,0\r\n";
}

const stdfs::path& Folder() {
    static const stdfs::path root = [] {
        const stdfs::path r = benchsupport::OwnFolder("pets");
        stdfs::create_directories(r / "stk");
        for (const std::string key : kPets) {
            gamefs::WriteAtomic(r / "stk" / (key + "kam1.vrn"), Hy(0, 1) + Hy(64, 12) + Hy(128, 12) + "RET,0,0\r\n");
            // a walk to a random place of the room, stopped after 20 frames
            for (const char* walk : {"ido1", "ido2"})
                gamefs::WriteAtomic(r / "stk" / (key + walk + ".vrn"),
                                    Hy(0, 1) + "MOVC,3,0,0,2\r\n" + Hy(192, 10) + Hy(256, 10) + "MOVEND\r\n" +
                                        Hy(64, 4) + "END\r\n");
            gamefs::WriteAtomic(r / "stk" / (key + "dam1.vrn"), Hy(0, 10) + "END\r\n");
        }
        benchsupport::LetFilesSettle();
        return r;
    }();
    return root;
}

void FillRoom() {
    gamefs::SetRoot(Folder());
    benchsupport::EnterFlatRoom();
    for (int16_t t = 1; t <= 4; ++t) {
        modMAP::MonsterType& m = modMAP::MonsterTypes[t];
        m = modMAP::MonsterType{};
        m.Name = "ペット";
        m.Key = kPets[t - 1];
        m.Key2 = m.Key;
        m.SpawnX = 1001;
        m.ThinkRange = 2;
        m.KnockbackResist = 1;
        m.BaseHp = 100;
    }
    vb::RandomizeSeed(11);
    for (int16_t s = 5; s <= 10; ++s) {
        SenM::SpawnMonster(s, static_cast<int16_t>(1 + (s - 5) % 4));
        ActorTable[s].TextureSlot = kSheet;
    }
}

void BM_FieldFrameSixPets(benchmark::State& state) {
    if (!benchsupport::OpenEnemyRoomDevice(kSheet)) {
        state.SkipWithError("no device");
        return;
    }
    FillRoom();
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    // The room's light and the pets fade in; meanwhile the pets must be
    // seen both thinking (idle) and walking.
    int64_t walking = 0, idle = 0;
    for (int f = 0; f < 200; ++f) {
        FormVM::RendPass();
        for (int s = 5; s <= 10; ++s) {
            walking += ActorTable[s].State == StateMoving;
            idle += ActorTable[s].State == StateIdle;
        }
    }
    if (walking == 0 || idle == 0) {
        state.SkipWithError("the pets did not think and walk");
    } else {
        benchsupport::Frames(state, [&] { FormVM::RendPass(); });
    }
    FormVM::ResetForTests();
    hensu::ResetGameState();
}
BENCHMARK(BM_FieldFrameSixPets)->Unit(benchmark::kMillisecond);

}  // namespace
