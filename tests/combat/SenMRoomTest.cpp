// The monster side of a room: its enemies prepared on entry, the four pet
// monster types and the best-combo records.
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "actors/FieldHud.h"
#include "actors/gameMain.h"
#include "enemies/tekiACT.h"
#include "gamedata/Records.h"

namespace {

using namespace ActorSlots;
using enemytest::Hy;
using enemytest::ScriptedRnd;
using modMAP::MonsterType;
using modMAP::MonsterTypes;

constexpr int16_t kBoss = 7;

// Puts the leader, slot 1, at (500, 300) in room (2, 3) on flat ground and defines one boss type.
// SetUp and TearDown are also called by hand for each table row, so both must work when repeated.
class RoomEnemies : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        hensu::LeaderIndex = 1;
        FILESYSTEM::CastTable[1].Level = 10;
        modMAP::RoomX = 2;
        modMAP::RoomY = 3;
        for (auto& column : modMAP::HeightGrid) column.fill(0);
        ActorX[1] = 500;
        ActorY[1] = 300;
        MonsterType& t = MonsterTypes[kBoss];
        t = MonsterType{};
        t.Name = "ボス";
        t.Key = "zbos";
        t.Key2 = "zbos";
        t.WeaponKey = "W000";
        t.SpawnX = 300;
        t.SpawnY = 250;
        t.BaseHp = 100;
    }
    void TearDown() override { hensu::ResetGameState(); }
    static modMAP::RoomRecord& Room() { return modMAP::CurrentRoom(); }
    // The slot holding the room's item actor, 0 none.
    static int ItemSlot() {
        // Both conditions are needed: the slot is in the item state and is marked as the room's
        // own item. The search starts at 5, so 0 cannot be mistaken for a slot.
        for (int s = 5; s <= 10; ++s)
            if (ActorTable[s].State == StateItem && RoomItemActor[s] == 1) return s;
        return 0;
    }

    testsupport::ScratchFolder folder;
    ScriptedRnd rnd;
};

TEST_F(RoomEnemies, CountRefillBossBannerAndItem) {
    // The fields timer to pending go into the room record before the call, the rest is expected
    // after it. Entry counts the timer down, refills if that brings it to 0, then sets it to the
    // delay again, so timerAfter equals delay in every row. Timer 1 with delay 1 goes to 0,
    // refills and ends at 1; timer 3 with delay 5 goes to 2, does not refill and ends at 5.
    struct Case {
        const char* what;
        int16_t timer, delay, left, boss, arena, pending;
        int16_t leftAfter, timerAfter;
        bool bossSpawned;
        int16_t bannerTimer, bannerX;
        bool item;
    };
    // Every room refills to 4 and starts with the banner at timer 50, x 0.
    const Case cases[] = {
        {"a delay of 1 refills on every entry", 1, 1, 0, 0, 0, 0, 4, 1, false, 50, 0, false},
        {"a first entry refills and sets the delay", 0, 5, 0, 0, 0, 0, 4, 5, false, 50, 0, false},
        {"a timer still counting: no refill", 3, 5, 1, 0, 0, 0, 1, 5, false, 50, 0, false},
        {"a timer of 400 never counts down: never refilled again", 400, 400, 0, 0, 0, 0, 0, 400, false, 300, 0,
         false},
        {"a count below 0 becomes 0", 5, 5, -3, 0, 0, 0, 0, 5, false, 300, 0, false},
        {"a boss in a spent room does not come", 5, 5, 0, kBoss, 0, 0, 0, 5, false, 300, 0, false},
        {"a boss with one enemy left comes and spends it", 5, 5, 1, kBoss, 0, 0, 0, 5, true, 300, 0, false},
        {"an arena's banner slides in", 5, 5, 3, kBoss, 1, 0, 2, 5, true, 0, -480, false},
        {"an arena whose boss spent the count shows no banner", 5, 5, 1, kBoss, 1, 0, 0, 5, true, 300, -480,
         false},
        {"a cleared room re-entered places its waiting item at once", 5, 5, 0, 0, 0, 1, 0, 5, false, 300, 0, true},
        {"the item waits while enemies are still to come", 5, 5, 2, 0, 0, 1, 2, 5, false, 50, 0, false},
        {"the item waits while the boss is up", 5, 5, 1, kBoss, 0, 1, 0, 5, true, 300, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh room, since the boss or item of the row before would still stand
        // in its slot.
        SetUp();
        modMAP::RoomRecord& room = Room();
        room.RespawnTimer = c.timer;
        room.RespawnDelay = c.delay;
        room.EnemyRefill = 4;
        room.EnemiesLeft = c.left;
        room.BossType = c.boss;
        room.ArenaLock = c.arena;
        room.ItemPending = c.pending;
        room.ItemClass = 15;
        room.ItemNumber = 1;
        room.ItemX = 540;
        room.ItemY = 270;
        modMAP::CautionBannerTimer = 50;
        modMAP::CautionBannerX = 0;
        // A text is put here first, so that finding it empty after the call shows that the call
        // cleared it.
        tekiACT::RoomClearTalk = "talk";
        SenM::PrepareRoomEnemies();
        EXPECT_EQ(room.EnemiesLeft, c.leftAfter);
        EXPECT_EQ(room.RespawnTimer, c.timerAfter);
        // The boss is looked for in slot 5, and hit points there count as its arrival. It comes
        // only while EnemiesLeft is above 0 and takes one from it: 3 becomes 2, 1 becomes 0, and
        // at 0 it stays away.
        EXPECT_EQ(ActorTable[5].MaxHp > 0, c.bossSpawned);
        EXPECT_EQ(gameMain::EnemiesPresent, c.bossSpawned ? 1 : 0);
        // The timer follows the count left after the boss has been taken off. At 0 it becomes 300,
        // arena or not. Above 0 an arena with its boss sets it to 0, and an ordinary room leaves
        // the 50. So the arena row with 3 enemies ends at count 2 and timer 0, the one with 1
        // enemy at count 0 and timer 300.
        EXPECT_EQ(modMAP::CautionBannerTimer, c.bannerTimer);
        EXPECT_EQ(modMAP::CautionBannerX, c.bannerX);
        // The item needs ItemPending set, no enemies left and no boss up. The last row shows why
        // the count alone does not decide: the boss has brought it down to 0, yet the item still
        // waits.
        EXPECT_EQ(ItemSlot() != 0, c.item);
        EXPECT_EQ(tekiACT::RoomClearTalk, "") << "no room-clear talk pending";
        TearDown();
    }
}

TEST_F(RoomEnemies, TheMapsRespawnTimersCountDownBelow400) {
    struct Cell {
        int x, y;
        int16_t before, after;
    };
    // Timers count down for indices 1 to 15 on both axes; the cells with index 0 or 16 keep their
    // 5. Only values from 1 to 399 move, so 1 stops at 0 and -2 stays. None of these cells is the
    // entered room (2, 3), whose timer is set again from its delay.
    const Cell cells[] = {{1, 1, 5, 4}, {15, 15, 399, 398}, {7, 9, 1, 0}, {4, 4, 400, 400},
                          {5, 5, 0, 0}, {6, 6, -2, -2},     {16, 1, 5, 5}, {0, 0, 5, 5}};
    for (const Cell& c : cells) modMAP::RoomGrid[c.x][c.y].RespawnTimer = c.before;
    SenM::PrepareRoomEnemies();
    for (const Cell& c : cells) EXPECT_EQ(modMAP::RoomGrid[c.x][c.y].RespawnTimer, c.after) << c.x << "," << c.y;
}

TEST_F(RoomEnemies, TheCompanionIsPutAtTheLeader) {
    // The 321 of this stance's first cell lands in P3 of step 1, which is how the test recognises
    // that the file was loaded.
    folder.Write("stk/zinukam1.vrn", Hy(321, 20) + "END\n");
    // Cells are 10 pixels wide, so 500 / 10 and 300 / 10 give column 50 and row 30. Height is
    // negative upwards, so ground 20 puts an actor standing there at -20.
    modMAP::HeightGrid[50][30] = 20;  // under the leader at (500, 300)
    // StateFree stands for no companion: position, height and jump are still set from the leader's
    // place, but state, script, move and trail stay as they were.
    for (int16_t state : {StateMoving, StateFree}) {
        SCOPED_TRACE(state);
        // Clearing P3 keeps the 321 loaded for the first state from passing as a load in the
        // second.
        FILELOAD::SkillStepTable[4][1].P3 = 0;
        ActorRecord& c = ActorTable[4];
        c.Key = "zinu";
        c.State = state;
        ActorX[4] = 100;
        ActorY[4] = 200;
        ActorHeight[4] = -90;
        ActorJumpOffset[4] = -15;
        ScriptMoveMode[4] = 1;
        TrailOn[4] = 1;
        SenM::PrepareRoomEnemies();
        EXPECT_FLOAT_EQ(ActorX[4], 500);
        EXPECT_FLOAT_EQ(ActorY[4], 300);
        EXPECT_FLOAT_EQ(ActorHeight[4], -20) << "on the ground there";
        EXPECT_FLOAT_EQ(ActorJumpOffset[4], 0);
        const bool present = state != StateFree;
        EXPECT_EQ(c.State, present ? StateIdle : StateFree);
        EXPECT_EQ(FILELOAD::SkillStepTable[4][1].P3, present ? 321 : 0) << "its stance";
        EXPECT_EQ(ScriptMoveMode[4], present ? 0 : 1);
        EXPECT_EQ(TrailOn[4], present ? 0 : 1);
    }
}

class BestCombo : public ::testing::Test {
protected:
    void SetUp() override { hensu::ResetGameState(); }
    void TearDown() override { hensu::ResetGameState(); }
};

// A combo has ended when the actor is dying, launched or not, or when it is neither launched nor
// in hit stun. Then each record becomes the larger of itself and the shown slot's value: with
// records of 20 hits and 100 damage, a shown 12 and 300 leave the 20 and raise the damage to 300.
TEST_F(BestCombo, RaisedFromTheShownComboWhenAComboEnds) {
    struct Case {
        const char* what;
        int16_t state;
        double launch;
        int32_t bestHits, bestDamage;
        int32_t hitsAfter, damageAfter;
    };
    // Slot 6's combo ends; the display shows slot 7's: 12 hits, 300 damage.
    // Slot 6's own (30 hits, 900) never counts.
    const Case cases[] = {
        {"dying: 12 hits beat 8", StateDying, 0, 8, 100, 12, 300},
        {"dying while launched", StateDying, 1.0, 8, 100, 12, 300},
        {"alive and launched: not ended", StateIdle, 1.0, 8, 100, 8, 100},
        {"in hit stun on the ground: not ended", StateHurt, 0, 8, 100, 8, 100},
        {"alive, down and out of its stun: ended", StateIdle, 0, 8, 100, 12, 300},
        {"never lowered, each record by itself", StateDying, 0, 20, 100, 20, 300},
        {"never lowered, the damage either", StateDying, 0, 8, 500, 12, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActorTable[6].State = c.state;
        LaunchState[6] = c.launch;
        // Both values are larger than any record in the table, so a read from slot 6 would turn up
        // as 30 or 900.
        ComboHits[6] = 30;
        ComboDamage[6] = 900;
        ComboHits[7] = 12;
        ComboDamage[7] = 300;
        FieldHud::ComboShownSlot = 7;
        FieldHud::BestComboHits = c.bestHits;
        FieldHud::BestComboDamage = c.bestDamage;
        SenM::RecordBestCombo(6);
        EXPECT_EQ(FieldHud::BestComboHits, c.hitsAfter);
        EXPECT_EQ(FieldHud::BestComboDamage, c.damageAfter);
    }
}

TEST_F(BestCombo, SlotsOutsideTheTablesChangeNothing) {
    // With 12 hits in entry 0 and a record of 8, a call that went ahead for an outside slot with 0
    // shown would raise the record.
    ComboHits[0] = 12;
    FieldHud::BestComboHits = 8;
    for (int16_t shown : {-1, 11, 0}) {
        FieldHud::ComboShownSlot = shown;
        for (int16_t slot : {-1, 11, 15}) EXPECT_NO_THROW(SenM::RecordBestCombo(slot));
    }
    // Now the actor's slot is valid and its combo has ended, so the shown slot 11 is what has to
    // stop the update.
    FieldHud::ComboShownSlot = 11;
    ActorTable[6].State = StateDying;
    SenM::RecordBestCombo(6);
    EXPECT_EQ(FieldHud::BestComboHits, 8);
}

// ---- the pet monster types ----

struct Pet {
    void (*set)(int16_t);
    const char* name;
    const char* key;
    int16_t strength, magic, dexterity, defence;  // the setters' MagicAttack, Power, CritRate, MagicDefence
    int32_t hp;
    int16_t strengthGrowth, magicGrowth, dexterityGrowth, defenceGrowth;
    int32_t hpGrowth;
    int16_t levelOffset, floating;
    // drops 1 to 4 (class, number, chance); class 0: the entry is not written
    int16_t drops[4][3];
};

const Pet kPets[] = {
    {SenM::SetZinuType, "イヌッポイー", "zinu", 23, 15, 15, 15, 200, 50, 25, 25, 33, 50, -3, 0,
     {{7, 2, 30}, {7, 3, 10}, {6, 6, 10}, {0, 0, 0}}},
    {SenM::SetZnekType, "ネコッポイー", "znek", 22, 15, 30, 15, 200, 40, 25, 50, 33, 50, -1, 0,
     {{8, 1, 30}, {8, 2, 20}, {2, 3, 10}, {0, 0, 0}}},
    {SenM::SetZtyoType, "チョウッポイー", "ztyo", 15, 25, 20, 12, 150, 33, 50, 25, 25, 50, -1, 50,
     {{6, 10, 30}, {14, 1, 25}, {3, 3, 10}, {14, 3, 10}}},
    {SenM::SetZhitType, "ヒツジッポイー", "zhit", 20, 17, 10, 20, 200, 40, 25, 25, 50, 50, -1, 0,
     {{8, 1, 30}, {8, 2, 20}, {16, 10, 10}, {2, 4, 10}}},
};

TEST(PetTypes, TheFourPetsAsTheyAreWritten) {
    for (const Pet& p : kPets) {
        SCOPED_TRACE(p.key);
        MonsterType& t = MonsterTypes[3];
        // What the setters leave: the map build's values.
        t = MonsterType{};
        // From here the entry gets values that differ from those the setters write, so a missing
        // assignment, or one too many, shows in a check below.
        t.FacingRule = 7;
        t.DropClass = {0, 1, 1, 1, 1, 1};
        t.DropNumber = {0, 9, 9, 9, 9, 9};
        t.DropChance = {0, 99, 99, 99, 99, 99};
        t.Resist = {0, 5, 5, 5, 5, 5};
        t.ElementRate.fill(3);
        t.DefaultElement = 4;
        p.set(3);
        EXPECT_EQ(t.Name, p.name);
        EXPECT_EQ(t.Key, p.key);
        EXPECT_EQ(t.Key2, p.key);
        EXPECT_EQ(t.WeaponKey, "W000");
        EXPECT_EQ(t.DrawStyle, 0);
        EXPECT_EQ(t.Sizes, (std::array<int16_t, 7>{0, 64, 48, 64, 32, 24, 64}));
        EXPECT_EQ(t.SpawnX, 1001);
        EXPECT_EQ(t.SpawnY, 0);
        EXPECT_EQ(t.ThinkRange, 100);
        EXPECT_FLOAT_EQ(t.KnockbackResist, 1.0f);
        EXPECT_EQ(t.Strength, p.strength);
        EXPECT_EQ(t.Magic, p.magic);
        EXPECT_EQ(t.Dexterity, p.dexterity);
        EXPECT_EQ(t.Defence, p.defence);
        EXPECT_EQ(t.BaseHp, p.hp);
        EXPECT_EQ(t.StrengthGrowth, p.strengthGrowth);
        EXPECT_EQ(t.MagicGrowth, p.magicGrowth);
        EXPECT_EQ(t.DexterityGrowth, p.dexterityGrowth);
        EXPECT_EQ(t.DefenceGrowth, p.defenceGrowth);
        EXPECT_EQ(t.HpGrowth, p.hpGrowth);
        EXPECT_EQ(t.StatBonus, 20);
        EXPECT_EQ(t.LevelOffset, p.levelOffset);
        EXPECT_EQ(t.ExpBase, 3);
        EXPECT_EQ(t.MoneyBase, 50);
        EXPECT_EQ(t.BonusBase, 3);
        EXPECT_EQ(t.DefaultElement, 0);
        EXPECT_EQ(t.ElementRate, (std::array<float, 7>{1, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(t.Resist, (std::array<int16_t, 6>{0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(t.Blink, 0);
        EXPECT_EQ(t.Evade, 0);
        EXPECT_EQ(t.Counter, 0);
        EXPECT_EQ(t.Floating, p.floating);
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            // The test n <= 4 comes first because drops has four rows and n = 5 would read past
            // them. Entry 5 is left alone by all four setters, entry 4 by zinu and znek as well.
            const bool written = n <= 4 && p.drops[n - 1][0] != 0;
            EXPECT_EQ(t.DropClass[n], written ? p.drops[n - 1][0] : 1);
            EXPECT_EQ(t.DropNumber[n], written ? p.drops[n - 1][1] : 9);
            EXPECT_EQ(t.DropChance[n], written ? p.drops[n - 1][2] : 99);
        }
        EXPECT_EQ(t.FacingRule, 7) << "kept";
    }
    // MonsterTypes outlives the test, so the entry is emptied for tests that run later.
    MonsterTypes[3] = MonsterType{};
}

}  // namespace
