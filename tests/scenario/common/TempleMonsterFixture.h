// What the temples' monster-table tests share: a monster type as another
// map left it, so a test sees which fields a temple's table writes and which
// it leaves.
#pragma once

#include "field/modMAP.h"

namespace templetest {

// Every field a temple's table may write or leave holds 7 or "old", its hit
// points 700 and its think range 70.
inline modMAP::MonsterType Leftover() {
    modMAP::MonsterType m;
    m.Name = m.Key = m.Key2 = "old";
    m.ThinkRange = 70;
    m.BaseHp = 700;
    m.Strength = 7;
    m.LevelOffset = 7;
    m.MoneyBase = m.ExpBase = 7;
    m.Blink = m.Evade = m.Counter = m.Floating = m.StatBonus = m.DefaultElement = 7;
    m.DropClass.fill(7);
    m.DropNumber.fill(7);
    m.DropChance.fill(7);
    return m;
}

}  // namespace templetest
