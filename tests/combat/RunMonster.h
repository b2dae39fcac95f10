// The monster of the main-loop runs in the leader's fixture room: type 7
// ("ヒット", key kcas, which names no kind, so it only plays its scripts;
// 40 hit points) spawned into a slot, its stance script (cell 10, held)
// written, its sheet the given texture slot.
#pragma once

#include "actors/LeaderFixture.h"
#include "combat/SenM.h"

namespace leadertest {

inline ActorRecord& SpawnRunMonster(const testsupport::ScratchFolder& folder, int16_t slot, int16_t sheet) {
    folder.Write("stk/kcaskam1.vrn", Hy(10, 40) + "RET,0,0\n");
    modMAP::MonsterType& t = modMAP::MonsterTypes[7];
    t = modMAP::MonsterType{};
    t.Name = "ヒット";
    t.Key = "kcas";
    t.Key2 = "kcas";
    t.BaseHp = 40;
    modMAP::CurrentRoom().EnemiesLeft = 1;
    SenM::SpawnMonster(slot, 7);
    ActorRecord& m = ActorTable[slot];
    m.TextureSlot = sheet;
    return m;
}

}  // namespace leadertest
