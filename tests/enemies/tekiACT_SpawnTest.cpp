// The room's enemy spawner, with scripted rolls.
#include "actors/gameMain.h"
#include "combat/EnemyFixture.h"
#include "enemies/tekiACT.h"

namespace {

using namespace ActorSlots;

class Spawner : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        for (int16_t s = 5; s <= 10; ++s) ActorTable[s] = ActorRecord{};
        // Types 1 to 10 ("A" to "J") at a fixed place: a spawn draws only its
        // four stats and its hit points.
        for (int16_t t = 1; t <= 10; ++t) {
            modMAP::MonsterType& m = modMAP::MonsterTypes[t];
            m = modMAP::MonsterType{};
            m.Name = std::string(1, static_cast<char>('A' + t - 1));
            m.Key = "kbra";
            m.SpawnX = 500;
            m.SpawnY = 200;
            m.BaseHp = 10;
        }
        room().EnemiesLeft = 5;
        room().MaxEnemies = 6;
    }
    static modMAP::RoomRecord& room() { return modMAP::CurrentRoom(); }
    void Encounters(std::vector<int16_t> percents) {
        room().EncounterCount = static_cast<int16_t>(percents.size());
        for (size_t i = 0; i < percents.size(); ++i) {
            room().EncounterType[i + 1] = static_cast<int16_t>(i + 1);
            room().EncounterPercent[i + 1] = percents[i];
        }
    }
    // The random numbers of a roll of r, then of the spawn it gives (five).
    static std::vector<float> Roll(int r, bool spawns = true) {
        std::vector<float> v{(static_cast<float>(r) + 0.5f) / 100.0f};
        if (spawns) v.insert(v.end(), 5, 0.5f);
        return v;
    }
    // The names in slots 5 to 10: "-" a free slot, "x" a dying and "i" an
    // item actor.
    static std::string Slots() {
        std::string out;
        for (int s = 5; s <= 10; ++s) {
            const int16_t state = ActorTable[s].State;
            out += state == StateFree ? "-" : state == StateDying ? "x" : state == StateItem ? "i" : ActorTable[s].Name;
        }
        return out;
    }
};

// Entry 1 takes the rolls 0 to its share, every later entry the next share
// of rolls; rolls past the sum choose nothing.
TEST_F(Spawner, EachEntryTakesItsRangeOfRolls) {
    struct Row {
        std::vector<int16_t> percents;
        int roll;
        std::string slot5;
    };
    const Row rows[] = {
        {{40, 40}, 0, "A"},  {{40, 40}, 40, "A"}, {{40, 40}, 41, "B"}, {{40, 40}, 80, "B"},
        {{40, 40}, 81, "-"}, {{40, 40}, 99, "-"}, {{50, 50}, 50, "A"}, {{50, 50}, 51, "B"},
        {{0, 100}, 0, "A"},  {{0, 100}, 1, "B"},  {{30, 30, 30}, 61, "C"},
    };
    for (const Row& r : rows) {
        for (int16_t s = 5; s <= 10; ++s) ActorTable[s].State = s == 5 ? StateFree : StateDying;
        Encounters(r.percents);
        room().EnemiesLeft = 5;
        const bool spawns = r.slot5 != "-";
        rnd.Script(Roll(r.roll, spawns));
        tekiACT::SpawnEnemies();
        EXPECT_EQ(ActorTable[5].State == StateFree ? std::string("-") : ActorTable[5].Name, r.slot5)
            << "roll " << r.roll;
        EXPECT_EQ(rnd.Drawn(), spawns ? 6u : 1u) << "roll " << r.roll;
        ActorTable[5] = ActorRecord{};
    }
}

// Every free slot gets a roll of its own until the room's maximum; slots
// that are dying, items or anything else are passed over and not counted.
TEST_F(Spawner, FillsSeveralSlotsAFrameUpToTheMaximum) {
    Encounters({100});
    room().MaxEnemies = 3;
    ActorTable[6].State = StateDying;
    ActorTable[7].State = StateItem;
    std::vector<float> rolls;
    for (int i = 0; i < 3; ++i) {
        const std::vector<float> r = Roll(10 * i);
        rolls.insert(rolls.end(), r.begin(), r.end());
    }
    rnd.Script(rolls);
    tekiACT::SpawnEnemies();
    EXPECT_EQ(Slots(), "AxiAA-");
    EXPECT_EQ(room().EnemiesLeft, 2);
    EXPECT_EQ(gameMain::LiveEnemyCount, 3);
    EXPECT_EQ(rnd.Drawn(), 18u);

    // Full: nothing is rolled.
    rnd.Script({});
    tekiACT::SpawnEnemies();
    EXPECT_EQ(rnd.Drawn(), 0u);
}

// A spawn the room refuses (its enemies ran out within the call) still
// counts toward the maximum for the rest of the call.
TEST_F(Spawner, RefusedSpawnsCountTowardTheMaximum) {
    Encounters({100});
    room().EnemiesLeft = 1;
    room().MaxEnemies = 3;
    std::vector<float> rolls = Roll(0);
    for (int i = 0; i < 2; ++i) rolls.push_back(Roll(0, false)[0]);
    rnd.Script(rolls);
    tekiACT::SpawnEnemies();
    EXPECT_EQ(Slots(), "A-----");
    EXPECT_EQ(gameMain::LiveEnemyCount, 3);
    EXPECT_EQ(rnd.Drawn(), 8u) << "slots 8 to 10 are not rolled for";
    EXPECT_EQ(room().EnemiesLeft, 0);

    // The next frame counts from the slots and stops at the spent room.
    rnd.Script({});
    tekiACT::SpawnEnemies();
    EXPECT_EQ(rnd.Drawn(), 0u);
}

// Rooms that give nothing: no roll is drawn and nothing is recounted.
TEST_F(Spawner, NothingSpawnsWithoutAMaximumOrDuringATalk) {
    struct Row {
        const char* name;
        int16_t max, left, count, talk;
    };
    const Row rows[] = {
        {"MaxEnemies 0", 0, 5, 1, 0},
        {"spent", 3, 0, 1, 0},
        {"no encounters", 3, 5, 0, 0},
        {"talk", 3, 5, 1, 1},
    };
    for (const Row& r : rows) {
        Encounters({100});
        room().MaxEnemies = r.max;
        room().EnemiesLeft = r.left;
        room().EncounterCount = r.count;
        hensu::TalkMode = r.talk;
        gameMain::LiveEnemyCount = 4;
        rnd.Script({});
        tekiACT::SpawnEnemies();
        EXPECT_EQ(Slots(), "------") << r.name;
        EXPECT_EQ(rnd.Drawn(), 0u) << r.name;
        if (r.talk == 1) {
            EXPECT_EQ(gameMain::LiveEnemyCount, 4) << r.name;
        }
    }
}

// A count of 11 walks the ten entries there are and no further.
TEST_F(Spawner, ACountOf11WalksOnlyTheTenEntries) {
    Encounters(std::vector<int16_t>(10, 5));
    room().EncounterCount = 11;
    room().MaxEnemies = 1;
    rnd.Script({0.995f}, 0.995f);
    tekiACT::SpawnEnemies();
    EXPECT_EQ(Slots(), "------");
    rnd.Script(Roll(49));
    tekiACT::SpawnEnemies();
    EXPECT_EQ(ActorTable[5].Name, "J");
}

// The kinds' working value belongs to the slot: a new actor does not clear it.
TEST_F(Spawner, KindWorkASurvivesANewActorInTheSlot) {
    KindWorkA[5] = 7;
    modMAP::MonsterTypes[1].Key = "zinu";
    Encounters({100});
    room().MaxEnemies = 1;
    rnd.Script(Roll(0));
    tekiACT::SpawnEnemies();
    ASSERT_EQ(ActorTable[5].Name, "A");
    EXPECT_EQ(KindWorkA[5], 7);
}

}  // namespace
