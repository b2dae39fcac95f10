// A monster for the leader's fights through the main loop: type 7 keyed
// "kcas", a key that names no kind, so that it plays only its scripts (the
// test writes kcaskam1, kcasdam1, kcassin2).
#pragma once

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"

namespace fighttest {

// Spawns it into the slot of the current room and stands it at (x, 300):
// 40 hit points, 40 wide, 100 high, 20 deep, no power, every element rate 1,
// drawn from the texture slot `sheet`.
inline ActorSlots::ActorRecord& SpawnTrainingMonster(int16_t slot, int sheet, float x) {
    modMAP::MonsterType& t = modMAP::MonsterTypes[7];
    t = modMAP::MonsterType{};
    t.Name = "ヒット";
    t.Key = "kcas";
    t.Key2 = "kcas";
    t.BaseHp = 40;
    modMAP::CurrentRoom().EnemiesLeft = 1;
    SenM::SpawnMonster(slot, 7);
    ActorSlots::ActorRecord& m = ActorSlots::ActorTable[slot];
    m.TextureSlot = static_cast<int16_t>(sheet);
    m.Hp = 40;
    m.MaxHp = 40;
    m.HitWidth = 40;
    m.HitHeight = 100;
    m.BodyDepth = 20;
    m.BodyHeight = 80;
    m.Power = 0;
    m.KnockbackResist = 1;
    m.ElementRate.fill(1.0f);
    ActorSlots::ActorX[slot] = x;
    ActorSlots::ActorY[slot] = 300;
    return m;
}

}  // namespace fighttest
