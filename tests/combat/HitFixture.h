// The enemy fixture with targets for the party's hits: monsters in slots 5
// to 10 on flat ground, the leader (slot 1) and the companion (slot 4) with
// an active attack row each, and the leader's weapon a cell of the item
// table the test may change.
#pragma once

#include "EnemyFixture.h"
#include "actors/FieldHud.h"
#include "combat/modDAMAGE.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "screens/modCASTSET.h"

namespace hittest {

using namespace enemytest;
using FILELOAD::AttackDef;
using FILELOAD::AttackTable;

class HitTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        hensu::LeaderIndex = 1;
        hensu::CompanionIndex = 1;
        for (int16_t s = 5; s <= 10; ++s) ActorTable[s].State = StateFree;
        ActorRecord& leader = ActorTable[1];
        leader.State = StateIdle;
        leader.Facing = 0;
        ActorX[1] = 500;
        ActorY[1] = 300;
        ActorX[4] = 500;
        ActorY[4] = 300;
        for (int16_t a : {int16_t{1}, int16_t{4}}) {
            AttackRow[a] = 1;
            AttackDef& row = AttackTable[a][1];
            row = AttackDef{};
            row.Id = "kiri" + std::to_string(a);
            row.IsPhysical = 1;
            row.Power = 1;
        }
        // The leader's weapon (1, 2) and the companion's (2, 3): plain until a test gives them values.
        DATAWEPITEM::WeaponTable[1][2] = Records::WeaponRecord{};
        DATAWEPITEM::WeaponTable[2][3] = Records::WeaponRecord{};
        FILESYSTEM::CastTable[1].WeaponClass = 1;
        FILESYSTEM::CastTable[1].WeaponNumber = 2;
        FILESYSTEM::CompanionTable[1].WeaponClass = 2;
        FILESYSTEM::CompanionTable[1].WeaponNumber = 3;
    }

    // A monster of 100 hit points standing at (x, y): 40 wide, 100 high,
    // 20 deep each way.
    ActorRecord& Target(int16_t slot, float x = 520, float y = 300) {
        ActorRecord& t = ActorTable[slot];
        t = ActorRecord{};
        t.Name = "ゴブリン";
        t.Key = "zgob";
        t.Key2 = "zgob";
        t.State = StateIdle;
        t.Hp = 100;
        t.MaxHp = 100;
        t.HitWidth = 40;
        t.HitHeight = 100;
        t.BodyHeight = 80;
        t.BodyDepth = 20;
        t.KnockbackResist = 1;
        t.ElementRate.fill(1.0f);
        ActorX[slot] = x;
        ActorY[slot] = y;
        ActorHeight[slot] = 0;
        ActorJumpOffset[slot] = 0;
        NoHitTimer[slot] = 0;
        LastHitId[slot].clear();
        HitStunTimer[slot] = 0;
        LaunchState[slot] = 0;
        return t;
    }
    AttackDef& Row(int16_t attacker = 1) { return AttackTable[attacker][1]; }
    Records::WeaponRecord& LeaderWeapon() { return DATAWEPITEM::WeaponTable[1][2]; }
    Records::WeaponRecord& CompanionWeapon() { return DATAWEPITEM::WeaponTable[2][3]; }
};

}  // namespace hittest
