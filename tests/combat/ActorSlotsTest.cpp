/*
 * Puts values into a spread of slot arrays and record fields, calls hensu::ResetGameState once and
 * checks that each one reads empty or zero again.
 */
#include <gtest/gtest.h>

#include "combat/ActorSlots.h"
#include "gamedata/hensu.h"

namespace {

using namespace ActorSlots;

// A fresh start empties the record and the per-slot arrays, the
// two-dimensional ones included.
TEST(ActorSlots, FreshStartEmptiesEverySlot) {
    ActorTable[15].Name = "看板";
    ActorTable[15].DropChance[5] = 100;
    ActorTable[1].ElementRate[6] = 1.5f;
    ActorX[15] = 1000;
    // High indices such as slot 15 and pose 100 would show up a reset that stops short of them.
    EffectInstanceTable[15][10].Mode = 3;
    TrailPose[10][100] = 7;
    KnockbackSpeed[10] = -2.5;
    LastHitId[3] = "a617";
    RegenTimer[1] = 600;
    hensu::ResetGameState();
    EXPECT_EQ(ActorTable[15].Name, "");
    EXPECT_EQ(ActorTable[15].DropChance[5], 0);
    EXPECT_EQ(ActorTable[1].ElementRate[6], 0.0f);
    EXPECT_EQ(ActorX[15], 0.0f);
    EXPECT_EQ(EffectInstanceTable[15][10].Mode, 0);
    EXPECT_EQ(TrailPose[10][100], 0);
    EXPECT_EQ(KnockbackSpeed[10], 0.0);
    EXPECT_EQ(LastHitId[3], "");
    EXPECT_EQ(RegenTimer[1], 0);
}

}  // namespace
