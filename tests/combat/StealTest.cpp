// The steal techniques of the leader and the companion: the reach by thief
// and facing, the rolls of the drop entries with the facing penalty and the
// thief's ring, the last success taken, what a success, a miss and nothing
// in reach do, and the entry used up for good.
#include "ItemFixture.h"
#include "combat/modDAMAGE.h"

namespace {

using namespace itemtest;

class Steal : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // The motions of a success (cell 111) and a miss (cell 222).
        Script("rilwaz30OK1", Hy(111, 5) + "END\n");
        Script("rilwaz30NG1", Hy(222, 5) + "END\n");
        Script("stand", Hy(333, 5) + "END\n");
        FILELOAD::LoadSkillScript(1, "stand");
        ActorX[4] = 500;
        ActorY[4] = 300;
        ActorTable[4].Facing = 0;
        FILESYSTEM::CastTable[1].Dexterity = 0;
    }
    void Script(const std::string& name, const std::string& text) { folder.Write("stk/" + name + ".vrn", text); }
    // The monster in the slot, with nothing to steal.
    ActorRecord& Mark(int16_t slot, float x = 480, float y = 300) {
        ActorRecord& m = Target(slot, x, y);
        m.Facing = 1;  // facing the leader, who faces 0
        return m;
    }
    static void Drop(ActorRecord& m, size_t k, int16_t chance, int16_t cls = 15, int16_t number = 3) {
        m.DropChance[k] = chance;
        m.DropClass[k] = cls;
        m.DropNumber[k] = number;
    }
    // The cell of the leader's motion: 111 success, 222 miss, 333 unchanged.
    static int Motion() { return FILELOAD::SkillStepTable[1][1].P3; }
    int16_t& Owned(int16_t cls, int16_t number) {
        return DATAWEPITEM::WeaponTable[static_cast<size_t>(cls)][static_cast<size_t>(number)].Owned;
    }
};

// The reach: the leader's box reaches 82 px behind it and 20 ahead, the
// companion's 20 behind and 62 ahead (facing 0 looks toward lower x for the
// leader, higher x for the companion); 24 in depth and from the feet up to
// the body's height; monsters only. Each monster in reach rolls (five draws
// for the leader, two for the companion).
TEST_F(Steal, TheReachByThiefAndFacing) {
    struct Case {
        const char* what;
        int16_t thief;
        int16_t facing;
        float x, y, feet;
        bool inReach;
    };
    const Case cases[] = {
        {"leader facing 0: behind", 1, 0, 399, 300, 0, true},
        {"leader facing 0: too far behind", 1, 0, 398, 300, 0, false},
        {"leader facing 0: ahead", 1, 0, 539, 300, 0, true},
        {"leader facing 0: too far ahead", 1, 0, 540, 300, 0, false},
        {"leader facing 1: behind", 1, 1, 601, 300, 0, true},
        {"leader facing 1: too far behind", 1, 1, 602, 300, 0, false},
        {"leader facing 1: ahead", 1, 1, 461, 300, 0, true},
        {"leader facing 1: too far ahead", 1, 1, 460, 300, 0, false},
        {"leader facing 2: none", 1, 2, 500, 300, 0, false},
        {"companion facing 0: ahead", 4, 0, 581, 300, 0, true},
        {"companion facing 0: too far ahead", 4, 0, 582, 300, 0, false},
        {"companion facing 0: behind", 4, 0, 461, 300, 0, true},
        {"companion facing 0: too far behind", 4, 0, 460, 300, 0, false},
        {"companion facing 1: ahead", 4, 1, 419, 300, 0, true},
        {"companion facing 1: too far ahead", 4, 1, 418, 300, 0, false},
        {"companion facing 1: behind", 4, 1, 539, 300, 0, true},
        {"companion facing 1: too far behind", 4, 1, 540, 300, 0, false},
        {"nearer in depth", 1, 0, 480, 333, 0, true},
        {"too near", 1, 0, 480, 334, 0, false},
        {"farther in depth", 1, 0, 480, 257, 0, true},
        {"too far", 1, 0, 480, 256, 0, false},
        {"feet just above the thief's height", 1, 0, 480, 300, -99, true},
        {"feet 100 above", 1, 0, 480, 300, -100, false},
        {"feet below, the body still reaching up", 1, 0, 480, 300, 99, true},
        {"feet 100 below", 1, 0, 480, 300, 100, false},
    };
    for (const Case& c : cases) {
        ActorTable[c.thief].Facing = c.facing;
        Mark(6, c.x, c.y);
        ActorJumpOffset[6] = c.feet;  // the feet are height plus jump offset
        rnd.Script({}, 0.99f);
        if (c.thief == 1) {
            modDAMAGE::StealFromEnemy();
        } else {
            modDAMAGE::CompanionStealFromEnemy();
        }
        EXPECT_EQ(rnd.Drawn(), c.inReach ? (c.thief == 1 ? 5u : 2u) : 0u) << c.what;
    }
    ActorTable[1].Facing = 0;
    for (auto [state, maxHp] : {std::pair{0, 100}, std::pair{-176, 100}, std::pair{1, 0}}) {
        Mark(6).State = static_cast<int16_t>(state);
        ActorTable[6].MaxHp = maxHp;
        rnd.Script({}, 0.99f);
        modDAMAGE::StealFromEnemy();
        EXPECT_EQ(rnd.Drawn(), 0u) << "state " << state << ", most hit points " << maxHp << ": no monster";
    }
}

// Entry k of the leader's steal wins when Int((500 + penalty + 50 k) x r) is
// below its chance, the penalty 100 for a monster facing away (the same
// facing value) less the character's skill, doubled by the thief's ring.
TEST_F(Steal, TheLeadersRolls) {
    struct Case {
        const char* what;
        size_t entry;
        int16_t chance;
        int16_t monsterFacing;
        int16_t skill;
        bool ring;
        float roll;
        bool stolen;
    };
    const Case cases[] = {
        {"face to face: 550", 1, 100, 1, 0, false, 0.18f, true},
        {"face to face: 550, just over", 1, 100, 1, 0, false, 0.182f, false},
        {"from behind: 650", 1, 100, 0, 0, false, 0.153f, true},
        {"from behind: 650, just over", 1, 100, 0, 0, false, 0.154f, false},
        {"skill 60 with the ring: 430", 1, 100, 1, 60, true, 0.232f, true},
        {"skill 60 with the ring: 430, just over", 1, 100, 1, 60, true, 0.233f, false},
        {"skill 60 with the ring from behind: 530", 1, 100, 0, 60, true, 0.188f, true},
        {"skill 60 with the ring from behind, just over", 1, 100, 0, 60, true, 0.189f, false},
        {"skill 60 without the ring: 490", 1, 100, 1, 60, false, 0.204f, true},
        {"skill 60 without the ring, just over", 1, 100, 1, 60, false, 0.205f, false},
        {"entry 2: 600", 2, 100, 1, 0, false, 0.166f, true},
        {"entry 2: 600, just over", 2, 100, 1, 0, false, 0.167f, false},
        {"entry 5: 750", 5, 100, 1, 0, false, 0.133f, true},
        {"entry 5: 750, just over", 5, 100, 1, 0, false, 0.134f, false},
        {"entry 3 never", 3, 1000, 1, 0, false, 0, false},
        {"entry 4 never", 4, 1000, 1, 0, false, 0, false},
        {"a chance of 0 never", 1, 0, 1, 0, false, 0, false},
    };
    for (const Case& c : cases) {
        ActorRecord& m = Mark(6);
        m.Facing = c.monsterFacing;
        Drop(m, c.entry, c.chance);
        FILESYSTEM::CastTable[1].Dexterity = c.skill;
        FILESYSTEM::CastTable[1].ArmourClass = c.ring ? 13 : 14;
        FILESYSTEM::CastTable[1].ArmourNumber = 14;
        std::vector<float> rolls(5, 0.99f);
        rolls[c.entry - 1] = c.roll;
        rnd.Script(rolls, 0.99f);
        Owned(15, 3) = 0;
        FILELOAD::LoadSkillScript(1, "stand");
        modDAMAGE::StealFromEnemy();
        EXPECT_EQ(rnd.Drawn(), 5u) << c.what << ": a draw for every entry";
        EXPECT_EQ(Owned(15, 3), c.stolen ? 1 : 0) << c.what;
        EXPECT_EQ(Motion(), c.stolen ? 111 : 222) << c.what;
    }
}

// The companion's entries 1 and 2 win when Int((500 + penalty + 100 k) x r)
// is below the chance, the penalty 100 for a monster facing another way.
TEST_F(Steal, TheCompanionsRolls) {
    struct Case {
        const char* what;
        size_t entry;
        int16_t monsterFacing;
        float roll;
        bool stolen;
    };
    const Case cases[] = {
        {"the same way: 600", 1, 0, 0.166f, true},
        {"the same way: 600, just over", 1, 0, 0.167f, false},
        {"another way: 700", 1, 1, 0.142f, true},
        {"another way: 700, just over", 1, 1, 0.143f, false},
        {"entry 2: 700", 2, 0, 0.142f, true},
        {"entry 2: 700, just over", 2, 0, 0.143f, false},
        {"entry 5 never", 5, 0, 0, false},
    };
    FILESYSTEM::CastTable[1].Dexterity = 200;  // the leader's skill plays no part
    for (const Case& c : cases) {
        ActorRecord& m = Mark(6, 520);
        m.Facing = c.monsterFacing;
        Drop(m, c.entry, 100);
        std::vector<float> rolls(2, 0.99f);
        if (c.entry <= 2) rolls[c.entry - 1] = c.roll;
        rnd.Script(rolls, 0.99f);
        Owned(15, 3) = 0;
        Heard();
        DX3DM::ReleaseSound();
        modDAMAGE::CompanionStealFromEnemy();
        EXPECT_EQ(rnd.Drawn(), 2u) << c.what << ": entries 1 and 2";
        EXPECT_EQ(Owned(15, 3), c.stolen ? 1 : 0) << c.what;
        EXPECT_EQ(Heard(), (std::vector<std::string>{c.stolen ? "def/kira1.vrw 3 -300" : "def/yoke1.vrw 3 -300"}))
            << c.what;
        EXPECT_EQ(Motion(), 333) << c.what << ": the leader's motion untouched";
    }
}

// Of every success the last, in slot order and then entry order, is taken.
TEST_F(Steal, TheLastSuccessIsTaken) {
    struct Case {
        const char* what;
        std::vector<float> rolls;  // five for each monster in reach, slot 6 first
        int16_t wantClass, wantNumber;
    };
    // Slot 6 holds (15, 1) in entry 1 and (15, 2) in entry 2; slot 8 holds
    // (16, 1) in entry 1 and (16, 2) in entry 5.
    const Case cases[] = {
        {"entries 1 and 2: entry 2", {0, 0, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f}, 15, 2},
        {"only the first monster yields", {0, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f}, 15, 1},
        {"both yield: the second's", {0, 0.99f, 0.99f, 0.99f, 0.99f, 0, 0.99f, 0.99f, 0.99f, 0.99f}, 16, 1},
        {"entry 5 of the second", {0, 0, 0.99f, 0.99f, 0.99f, 0, 0.99f, 0.99f, 0.99f, 0}, 16, 2},
    };
    for (const Case& c : cases) {
        ActorRecord& first = Mark(6, 470);
        Drop(first, 1, 100, 15, 1);
        Drop(first, 2, 100, 15, 2);
        Mark(7, 900);  // out of reach, between them
        Drop(ActorTable[7], 1, 1000, 3, 1);
        ActorRecord& second = Mark(8, 490);
        Drop(second, 1, 100, 16, 1);
        Drop(second, 5, 100, 16, 2);
        for (auto [cls, n] : {std::pair{15, 1}, std::pair{15, 2}, std::pair{16, 1}, std::pair{16, 2}, std::pair{3, 1}})
            Owned(static_cast<int16_t>(cls), static_cast<int16_t>(n)) = 0;
        rnd.Script(c.rolls, 0.99f);
        modDAMAGE::StealFromEnemy();
        EXPECT_EQ(rnd.Drawn(), 10u) << c.what;
        for (auto [cls, n] : {std::pair{15, 1}, std::pair{15, 2}, std::pair{16, 1}, std::pair{16, 2}, std::pair{3, 1}}) {
            const bool taken = cls == c.wantClass && n == c.wantNumber;
            EXPECT_EQ(Owned(static_cast<int16_t>(cls), static_cast<int16_t>(n)), taken ? 1 : 0)
                << c.what << ": " << cls << "/" << n;
        }
    }
}

// A success: the entry used up, one more in the bag, the sparkle sound in
// group 3 at the voices' volume, the steal pop-up for 300 frames; the entry
// is neither rolled again nor dropped. A miss plays only its motion; with
// nobody in reach the leader does nothing and the companion plays the miss
// sound.
TEST_F(Steal, WhatASuccessAMissAndNobodyDo) {
    ActorRecord& m = Mark(6);
    Drop(m, 1, 1000, 15, 3);
    Drop(m, 2, 0, 15, 4);
    Heard();
    calls.clear();
    rnd.Script({0}, 0.99f);
    modDAMAGE::StealFromEnemy();
    EXPECT_EQ(m.DropClass[1], 0) << "used up";
    EXPECT_EQ(Owned(15, 3), 1);
    EXPECT_EQ(Motion(), 111);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"def/kira1.vrw 3 -300"}));
    EXPECT_EQ(PopupTexts(), (std::vector<std::string>{"Steal!", DATAWEPITEM::WeaponTable[15][3].Name}));
    EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 300);

    modITEMDISPLAY::ItemPopupTimer = 0;
    calls.clear();
    rnd.Script({0}, 0);
    modDAMAGE::StealFromEnemy();
    EXPECT_EQ(Owned(15, 3), 1) << "the used entry is not rolled again";
    EXPECT_EQ(Motion(), 222) << "a miss";
    EXPECT_TRUE(Heard().empty()) << "a miss is silent";
    EXPECT_TRUE(PopupTexts().empty());
    EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 0);

    // Defeated, the monster drops none of it.
    rnd.Script({0, 0, 0, 0}, 0.99f);
    modITEMDISPLAY::DropEnemyLoot(6);
    EXPECT_EQ(ActorTable[5].State, StateFree) << "nothing left to drop";

    FILELOAD::LoadSkillScript(1, "stand");
    ActorX[6] = 900;
    rnd.Script({}, 0);
    modDAMAGE::StealFromEnemy();
    EXPECT_EQ(rnd.Drawn(), 0u);
    EXPECT_EQ(Motion(), 333) << "nobody in reach: the motion goes on";
    EXPECT_TRUE(Heard().empty());
    modDAMAGE::CompanionStealFromEnemy();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"def/yoke1.vrw 3 -300"}));
}

// A full count stays full; the entry is still used up and shown.
TEST_F(Steal, TheBagCountHolds16Bits) {
    ActorRecord& m = Mark(6);
    Drop(m, 1, 1000, 15, 3);
    Owned(15, 3) = 32767;
    rnd.Script({0}, 0.99f);
    modDAMAGE::StealFromEnemy();
    EXPECT_EQ(Owned(15, 3), 32767);
    EXPECT_EQ(m.DropClass[1], 0);
    EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 300);
}

}  // namespace
