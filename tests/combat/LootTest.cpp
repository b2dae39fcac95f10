// The loot of a defeated monster: the drop entries' chances at their bounds,
// the highest winning entry, the lucky cape, the fallbacks with their
// priority and the difficulty, the throw, and a room with no free slot.
#include "HitFixture.h"
#include "combat/modITEMDISPLAY.h"
#include "platform/ConfigFile.h"
#include "support/RecordingMixer.h"

namespace {

using namespace hittest;

// Slot of the defeated monster. It lies inside the range 5 to 10 searched for loot, so tests that
// fill the slots have to step over it.
constexpr int16_t kEnemy = 6;

// Prepares a defeated monster in slot 6 and scripts the random numbers, so that each DropEnemyLoot
// call has one known result. The draws come in a fixed order: four rolls for the drop entries,
// then, when none of them wins, one each for money, guard and heal. With the other slots free the
// item lands in slot 5, where Dropped looks for it.
class Loot : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        ActorRecord& e = Target(kEnemy);
        e.Money = 30;
        ActorX[kEnemy] = 410;
        ActorY[kEnemy] = 280;
        // Height and jump offset both lift the body; the throw test expects their sum, -40, in the
        // item's starting height.
        ActorHeight[kEnemy] = -10;
        ActorJumpOffset[kEnemy] = -30;
        // The difficulty is shared by the whole program, so it is set here and put back in
        // TearDown to keep one test from changing the odds of the next.
        ConfigFile::Difficulty = 0;
    }
    void TearDown() override {
        ConfigFile::Difficulty = 0;
        HitTest::TearDown();
    }
    ActorRecord& Enemy() { return ActorTable[kEnemy]; }
    // Sets one drop entry. Entries count from 1 to 5, and index 0 of the arrays is left alone.
    void SetDrop(size_t k, int16_t chance, int16_t cls, int16_t number) {
        Enemy().DropChance[k] = chance;
        Enemy().DropClass[k] = cls;
        Enemy().DropNumber[k] = number;
    }
    // The item thrown into slot 5: class and number, or {0, 0} when none.
    std::pair<int16_t, int16_t> Dropped() const {
        const ActorRecord& s = ActorTable[5];
        // A slot in any other state counts as no drop, whatever class and number its last occupant
        // left there.
        if (s.State != StateItem) return {0, 0};
        return {s.ItemClass, s.ItemNumber};
    }
};

// A roll is the draw times 1000, cut to a whole number, and wins when it is below the chance:
// 0.9999 gives 999 and beats 1000, while 0.001 gives 1 and loses to a chance of 1.
TEST_F(Loot, DropEntries) {
    using P = std::pair<int16_t, int16_t>;
    struct Case {
        const char* what;
        std::array<int16_t, 6> chances;  // entries 1 to 5
        std::vector<float> rnd;           // the four entry rolls
        P want;
    };
    // Entry k holds item (k, 10 + k).
    const Case cases[] = {
        {"a chance of 1000 always wins", {0, 1000, 0, 0, 0, 0}, {0.9999f}, {1, 11}},
        {"a chance of 1 wins on the lowest roll", {0, 1, 0, 0, 0, 0}, {0}, {1, 11}},
        {"a chance of 1 loses above it", {0, 1, 0, 0, 0, 0}, {0.001f}, {0, 0}},
        {"a chance of 0 never wins", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}},
        {"a negative chance never wins", {0, -5, 0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}},
        {"two winners: the higher entry", {0, 0, 500, 0, 500, 0}, {0.9f, 0.1f, 0.9f, 0.1f}, {4, 14}},
        {"entry 5 never drops", {0, 0, 0, 0, 0, 1000}, {0, 0, 0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        // Freed for each case, as the drop before may have filled it and the next item would then
        // go to another slot.
        ActorTable[5].State = StateFree;
        for (size_t k = 1; k <= 5; ++k) SetDrop(k, c.chances[k], static_cast<int16_t>(k), static_cast<int16_t>(10 + k));
        std::vector<float> rolls = c.rnd;
        // Missing entry rolls become 999, which loses to anything below a chance of 1000.
        rolls.resize(4, 0.9999f);
        // 0.9 gives 6 of 7, 37 of 42 and 13 of 15, so neither money, guard nor heal can fill in
        // for a lost entry.
        rolls.insert(rolls.end(), {0.9f, 0.9f, 0.9f});  // no fallback
        rnd.Script(rolls);
        modITEMDISPLAY::DropEnemyLoot(kEnemy);
        EXPECT_EQ(Dropped(), c.want) << c.what;
        // The count shows the order of work: all four entries are rolled even after a win, and a
        // win skips the three fallback rolls.
        EXPECT_EQ(rnd.Drawn(), c.want.first ? 4u : 7u) << c.what << ": four rolls, three more without a drop";
    }
}

TEST_F(Loot, TheLuckyCapeRaisesTheChancesBeforeTheRoll) {
    // Class 14, number 8 is the cape; the last part of the test wears number 9 and expects no
    // raise.
    FILESYSTEM::CastTable[1].ArmourClass = 14;
    FILESYSTEM::CastTable[1].ArmourNumber = 8;
    const std::array<int16_t, 6> before{0, 5, 3, 1, 7, 40};
    // Each chance grows by half: 5 becomes 7.5 and then 8, 3 becomes 4.5 and then 4, 1 becomes 1.5
    // and then 2, 7 becomes 10.5 and then 10.
    const std::array<int16_t, 6> after{0, 8, 4, 2, 10, 40};  // halves to even; entry 5 untouched
    for (size_t k = 1; k <= 5; ++k) SetDrop(k, before[k], 15, 1);
    rnd.Script({0.003f, 0.9f, 0.9f, 0.9f}, 0.9f);
    modITEMDISPLAY::DropEnemyLoot(kEnemy);
    EXPECT_EQ(Enemy().DropChance, after) << "written back into the record";
    EXPECT_EQ(Dropped(), (std::pair<int16_t, int16_t>{15, 1})) << "a roll of 3 under the raised 8";

    ActorTable[5].State = StateFree;
    // Raised by half this would be 45000, more than an int16_t can hold.
    SetDrop(1, 30000, 15, 1);
    modITEMDISPLAY::DropEnemyLoot(kEnemy);
    EXPECT_EQ(Enemy().DropChance[1], 32767) << "held within 16 bits";

    FILESYSTEM::CastTable[1].ArmourNumber = 9;
    SetDrop(1, 5, 15, 1);
    modITEMDISPLAY::DropEnemyLoot(kEnemy);
    EXPECT_EQ(Enemy().DropChance[1], 5) << "another cape";
}

// The three fallbacks are all rolled, and a later winner replaces an earlier one: the guard beats
// the money and the heal beats both.
TEST_F(Loot, FallbacksByPriorityAndDifficulty) {
    struct Case {
        const char* what;
        int16_t difficulty;
        int32_t money;          // the enemy's
        const char* name;       // the enemy's
        // Leftovers of the slot's last occupant. They show that the money and the name are judged
        // on the monster's record and not on the slot receiving the item.
        int32_t slotMoney;      // left in the receiving slot by its last occupant
        const char* slotName;
        float moneyRoll, guardRoll, healRoll;
        int16_t want;  // class 18 number, 0 none
    };
    // Money wins on a roll of 1 of 7 (0.2), the guard on 1 of 42 (0.03),
    // the heal on 0 of 15 + 20 x difficulty.
    const Case cases[] = {
        {"money", 0, 30, "ゴブリン", 0, "", 0.2f, 0.5f, 0.5f, 4},
        {"no money from a monster without", 0, 0, "ゴブリン", 500, "", 0.2f, 0.5f, 0.5f, 0},
        {"the guard beats the money", 0, 30, "ゴブリン", 0, "", 0.2f, 0.03f, 0.5f, 2},
        {"the heal beats both", 0, 30, "ゴブリン", 0, "", 0.2f, 0.03f, 0.06f, 1},
        {"a heal roll of 1 of 15 loses", 0, 30, "ゴブリン", 0, "", 0.5f, 0.5f, 0.07f, 0},
        {"difficulty 3: 1 in 75", 3, 30, "ゴブリン", 0, "", 0.5f, 0.5f, 0.013f, 1},
        {"difficulty 3: a roll of 1 of 75 loses", 3, 30, "ゴブリン", 0, "", 0.5f, 0.5f, 0.014f, 0},
        {"difficulty 1: 1 in 35", 1, 30, "ゴブリン", 0, "", 0.5f, 0.5f, 0.028f, 1},
        {"the bomb leaves no heal", 0, 30, "スカルゴールド爆弾", 0, "", 0.5f, 0.5f, 0.01f, 0},
        {"a bomb's name left in the slot does not count", 0, 30, "ゴブリン", 0, "スカルゴールド爆弾", 0.5f, 0.5f, 0.01f,
         1},
        {"nothing", 0, 30, "ゴブリン", 0, "", 0.5f, 0.5f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        ActorRecord& slot = ActorTable[5];
        // Emptied first, then given the leftovers; 77 and 88 are marks that must survive, because
        // a class 18 item sets no size.
        slot = ActorRecord{};
        slot.Money = c.slotMoney;
        slot.Name = c.slotName;
        slot.HitWidth = 77;
        slot.HitHeight = 88;
        ConfigFile::Difficulty = c.difficulty;
        Enemy().Money = c.money;
        Enemy().Name = c.name;
        // The first four draws belong to the drop entries. Of the rest, 0.2 x 7 gives 1 and wins
        // the money, 0.03 x 42 gives 1 and wins the guard, 0.06 x 15 gives 0 and wins the heal,
        // while 0.07 x 15 gives 1 and loses.
        rnd.Script({0.9f, 0.9f, 0.9f, 0.9f, c.moneyRoll, c.guardRoll, c.healRoll});
        modITEMDISPLAY::DropEnemyLoot(kEnemy);
        EXPECT_EQ(rnd.Drawn(), 7u) << c.what << ": all three fallbacks rolled";
        EXPECT_EQ(Dropped(), (std::pair<int16_t, int16_t>{c.want ? 18 : 0, c.want})) << c.what;
        if (c.want) {
            EXPECT_EQ(slot.Money, c.money) << c.what << ": the item carries the monster's money";
            EXPECT_EQ(slot.HitWidth, 77) << c.what << ": no picture cell for class 18";
            EXPECT_EQ(slot.HitHeight, 88) << c.what;
        }
    }
}

// Sideways the speed is the push less 3. Below zero it grows by half (0 gives -3, then -4.5), a
// large one is cut to seven tenths (20 gives 17, then 11.9), and facing 1 turns the sign. Upward,
// pushes of 10 and -10 both give -12 and -6 gives -8, while 0 and 5 give the fixed -14.
TEST_F(Loot, TheThrowFollowsTheLeadersRow) {
    testsupport::RecordingMixer mixer;
    // Drops the sounds already loaded, so that the item's sound has to come through this recorder.
    DX3DM::ReleaseSound();
    folder.Write("def/itm.vrw", "RIFF");
    struct Case {
        const char* what;
        double knockX, knockY;
        int16_t facing;
        float wantX, wantY;
    };
    const Case cases[] = {
        {"no push: 3 raised by half, against the facing", 0, 0, 0, -4.5f, -14},
        {"no push, facing 1", 0, 0, 1, 4.5f, -14},
        {"a push of 20: 17, cut to seven tenths", 20, -10, 0, 11.9f, -12},
        {"a push of 10: 7 as it is", 10, 10, 0, 7, -12},
        {"a push of 14, facing 1: -11 cut", 14, -6, 1, -7.7f, -8},
        {"a weak launch of 5 throws at -14", 2, 5, 0, -1.5f, -14},
    };
    for (const Case& c : cases) {
        ActorTable[5] = ActorRecord{};
        // A mark left from an earlier room item; the drop has to clear it.
        RoomItemActor[5] = 1;
        SetDrop(1, 1000, 3, 2);
        Enemy().Facing = c.facing;
        Row(1).KnockX = c.knockX;
        Row(1).KnockY = c.knockY;
        Row(4).KnockX = 99;  // the companion's row does not count, whoever struck
        Row(4).KnockY = 99;
        // Empties the record, so that the loads counted below are those of this drop.
        mixer.Take();
        modITEMDISPLAY::DropEnemyLoot(kEnemy);
        EXPECT_FLOAT_EQ(DropVelocityX[5], c.wantX) << c.what;
        EXPECT_FLOAT_EQ(DropVelocityY[5], c.wantY) << c.what;
        EXPECT_EQ(ActorTable[5].State, StateItem) << c.what;
        EXPECT_EQ(RoomItemActor[5], 0) << c.what << ": loot never takes the room's item";
        EXPECT_EQ(ActorX[5], 410) << c.what;
        EXPECT_EQ(ActorY[5], 280) << c.what;
        // -10 for the height, -30 for the jump offset and 20 more upward.
        EXPECT_EQ(ActorHeight[5], -60) << c.what << ": 20 above the body's drawn feet";
        EXPECT_EQ(ActorJumpOffset[5], -20) << c.what;
        EXPECT_EQ(ActorTable[5].HitWidth, 64) << c.what << ": the picture cell of class 3";
        EXPECT_EQ(ActorTable[5].HitHeight, 128) << c.what;
        // At most one load per drop; none is fine too, since a sound loaded by an earlier case may
        // still be held.
        int loads = 0;
        for (const std::string& call : mixer.Take()) loads += call.rfind("load def/itm.vrw", 0) == 0;
        EXPECT_LE(loads, 1) << c.what;
    }
    EXPECT_EQ(DX3DM::SoundNameCache[1][10], "\\def\\itm") << "the sound, in group 1";
    DX3DM::ReleaseSound();
}

TEST_F(Loot, NothingWhileEverySlotIsBusy) {
    // Odd slots hold items and even ones idle actors, so both kinds must count as busy.
    for (int16_t s = 5; s <= 10; ++s)
        if (s != kEnemy) ActorTable[s].State = s % 2 ? StateItem : StateIdle;
    SetDrop(1, 1000, 3, 2);
    rnd.Script({});
    modITEMDISPLAY::DropEnemyLoot(kEnemy);
    EXPECT_EQ(rnd.Drawn(), 0u) << "not even a roll";
    EXPECT_EQ(Enemy().DropChance[1], 1000);
    for (int16_t s = 5; s <= 10; ++s) {
        if (s != kEnemy) {
            EXPECT_EQ(ActorTable[s].ItemClass, 0) << s;
        }
    }

    // With slot 9 alone set free the item has to land there, which shows that the search goes on
    // past the busy slots.
    ActorTable[9].State = StateFree;
    modITEMDISPLAY::DropEnemyLoot(kEnemy);
    EXPECT_EQ(ActorTable[9].State, StateItem) << "the first free slot";
    EXPECT_EQ(ActorTable[9].ItemClass, 3);
}

}  // namespace
