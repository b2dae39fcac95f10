// The beasts, the scorpions and the insects, with scripted rolls: each
// rule's roll values, window edges and other conditions (level, water,
// stored heights), the ant lion's and the bee's draws between their walks,
// and the move handlers with their rolls and their ends.
#include <vector>

#include "enemies/KindFixture.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"

namespace {

using namespace kindtest;

using Beasts = KindTest;

TEST_F(Beasts, FireByRollWindowAndLevel) {
    const RuleRow rows[] = {
        // the elk walks as a technique when far on either axis
        {"zelk", "", 0, 211, 0, 1, {}, "ido1", StateTechnique},
        {"zelk", "", 0, 0, -51, 1, {}, "ido1", StateTechnique},
        {"zelk", "", 0, 210, 50, 1, {}, "", StateIdle},
        {"zelk", "", 10, 229, 79, 1, {}, "waz1", StateTechnique},
        {"zelk", "", 10, 230, 0, 1, {}, "", StateIdle},
        {"zelk", "", 11, 279, 129, 21, {}, "waz2", StateTechnique},
        {"zelk", "", 11, 279, 129, 20, {}, "", StateIdle},
        {"zelk", "", 11, 280, 0, 21, {}, "", StateIdle},
        {"zelk", "", 11, 0, 130, 99, {}, "", StateIdle},
        // "zshe" tests dx alone
        {"zshe", "", 0, 199, 5000, 1, {}, "ido1", StateTechnique},
        {"zshe", "", 0, 200, 0, 1, {}, "", StateIdle},
        {"zshe", "", 1, -299, 5000, 1, {}, "ido2", StateTechnique},
        {"zshe", "", 1, 300, 0, 1, {}, "", StateIdle},
        {"zshe", "", 2, 0, 0, 1, {}, "", StateIdle},
        // the scorpion tank walks on one roll, the scorpion on three
        {"zsco", "", 0, 900, 900, 1, {}, "ido1", StateMoving},
        {"zsco", "", 1, 0, 0, 1, {}, "", StateIdle},
        {"zsco", "", 10, 209, 49, 1, {}, "waz1", StateTechnique},
        {"zsco", "", 10, 209, 50, 1, {}, "", StateIdle},
        {"zscc", "", 0, 900, 900, 1, {}, "ido1", StateMoving},
        {"zscc", "", 2, 0, 0, 1, {}, "ido1", StateMoving},
        {"zscc", "", 3, 0, 0, 1, {}, "", StateIdle},
        {"zscc", "", 10, -209, -69, 1, {}, "waz1", StateTechnique},
        {"zscc", "", 10, 210, 0, 1, {}, "", StateIdle},
        {"zmos", "", 0, 900, 900, 1, {}, "ido1", StateMoving},
        {"zmos", "", 1, 0, 0, 1, {}, "", StateIdle},
        {"zmos", "", 10, 209, 119, 1, {}, "waz1", StateTechnique},
        {"zmos", "", 10, 209, 120, 1, {}, "", StateIdle},
        // the ant lion: the State before its walk, then a draw between two
        {"zmil", "", 0, 0, 0, 1, {DrawOf(0, 2)}, "ido1", StateMoving},
        {"zmil", "", 0, 0, 0, 1, {DrawOf(1, 2)}, "ido2", StateMoving},
        {"zmil", "", 1, 0, 0, 1, {}, "", StateIdle},
        {"zmil", "", 10, 159, 39, 1, {}, "waz1", StateTechnique},
        {"zmil", "", 10, 160, 39, 1, {}, "", StateIdle},
        {"zmil", "", 11, 249, 49, 1, {}, "waz2", StateTechnique},
        {"zmil", "", 11, 249, 50, 1, {}, "", StateIdle},
        {"zbee", "", 10, 219, 119, 1, {}, "waz1", StateTechnique},
        {"zbee", "", 10, 220, 119, 1, {}, "", StateIdle},
        {"zbee", "", 2, 0, 0, 1, {}, "", StateIdle},
    };
    for (const RuleRow& r : rows) ExpectRule(r);
}

// The water leaper walks with "ido1" under the room's water and "ido2" above
// it; its "waz2" wants a height at or above 0 (not the water) and level 21.
TEST_F(Beasts, TheWaterLeaperTestsTheWaterAndTheZeroLine) {
    struct Row {
        RuleRow rule;
        float height;
        int16_t water;
    };
    const Row rows[] = {
        {{"zwlp", "", 0, 0, 0, 1, {}, "ido1", StateMoving}, -10, 20},
        {{"zwlp", "", 2, 0, 0, 1, {}, "ido1", StateMoving}, -19.5f, 20},
        {{"zwlp", "", 1, 0, 0, 1, {}, "ido2", StateMoving}, -20, 20},
        {{"zwlp", "", 0, 0, 0, 1, {}, "ido2", StateMoving}, 0, -400},
        {{"zwlp", "", 3, 0, 0, 1, {}, "", StateIdle}, -10, 20},
        {{"zwlp", "", 10, 219, 99, 1, {}, "waz1", StateTechnique}, 0, -400},
        {{"zwlp", "", 10, 220, 0, 1, {}, "", StateIdle}, 0, -400},
        {{"zwlp", "", 11, 299, 119, 21, {}, "waz2", StateTechnique}, 0, -400},
        {{"zwlp", "", 11, 299, 119, 21, {}, "waz2", StateTechnique}, -50, 20},
        {{"zwlp", "", 11, 0, 0, 21, {}, "", StateIdle}, 0.5f, 20},
        {{"zwlp", "", 11, 0, 0, 20, {}, "", StateIdle}, 0, -400},
        {{"zwlp", "", 11, 300, 0, 21, {}, "", StateIdle}, 0, -400},
    };
    for (const Row& r : rows)
        ExpectRule(r.rule, [&] {
            ActorHeight[s] = r.height;
            modMAP::CurrentRoom().WaterLevel = r.water;
        });
}

// The bee compares its stored height with its stored ground: within 20 it
// walks with "ido1", else a draw picks "ido1" or "ido2".
TEST_F(Beasts, TheBeeWalksByItsStoredHeightAndGround) {
    struct Row {
        RuleRow rule;
        float height;
        int16_t ground;
    };
    const Row rows[] = {
        {{"zbee", "", 0, 0, 0, 1, {}, "ido1", StateMoving}, 0, 0},
        {{"zbee", "", 1, 0, 0, 1, {}, "ido1", StateMoving}, -19.5f, 0},
        {{"zbee", "", 1, 0, 0, 1, {DrawOf(0, 2)}, "ido1", StateMoving}, -30, 0},
        {{"zbee", "", 0, 0, 0, 1, {DrawOf(1, 2)}, "ido2", StateMoving}, -30, 0},
        {{"zbee", "", 0, 0, 0, 1, {DrawOf(1, 2)}, "ido2", StateMoving}, 20, 0},
        // over ground 30: standing on it (height -30) the difference is 60;
        // height 30 gives 0
        {{"zbee", "", 0, 0, 0, 1, {DrawOf(1, 2)}, "ido2", StateMoving}, -30, 30},
        {{"zbee", "", 0, 0, 0, 1, {}, "ido1", StateMoving}, 30, 30},
    };
    for (const Row& r : rows)
        ExpectRule(r.rule, [&] {
            ActorHeight[s] = r.height;
            ActorGround[s] = r.ground;
        });
}

// Each move handler draws its roll (also in a frozen field) and ends the walk
// when the move step is over or the roll is 0: back in the stance, the water
// leaper in "kam2" above the water, the mosquito off on its second flight.
TEST_F(Beasts, MoveHandlersEndByTheirMoveOrTheirRoll) {
    struct Row {
        const char* key;
        int n;  // the roll's range
        float height;
        int16_t moveMode;
        int roll;
        int16_t fieldState;
        const char* shows;
        int16_t state;
    };
    const Row rows[] = {
        {"zsco", 100, 0, 1, 1, 0, "", StateMoving},         {"zsco", 100, 0, 1, 0, 0, "stance", StateIdle},
        {"zsco", 100, 0, 0, 99, 0, "stance", StateIdle},    {"zscc", 64, 0, 1, 1, 0, "", StateMoving},
        {"zscc", 64, 0, 2, 0, 0, "stance", StateIdle},      {"zscc", 64, 0, 0, 63, 3, "stance", StateIdle},
        {"zmil", 50, 0, 1, 1, 0, "", StateMoving},          {"zmil", 50, 0, 1, 0, 0, "stance", StateIdle},
        {"zbee", 70, 0, 1, 1, 0, "", StateMoving},          {"zbee", 70, 0, 1, 0, 1, "stance", StateIdle},
        {"zmos", 100, 0, 1, 1, 0, "", StateMoving},         {"zmos", 100, 0, 1, 0, 0, "ido2", StateTechnique},
        {"zmos", 100, 0, 0, 50, 0, "ido2", StateTechnique}, {"zwlp", 100, 0, 1, 1, 0, "", StateMoving},
        {"zwlp", 100, -10, 0, 50, 0, "stance", StateIdle},  {"zwlp", 100, -20, 0, 50, 0, "kam2", StateIdle},
        {"zwlp", 100, -30, 1, 0, 2, "kam2", StateIdle},     {"zant", 100, 0, -1, 1, 0, "", StateMoving},
    };
    for (const Row& r : rows) {
        Kind(r.key);
        modMAP::CurrentRoom().WaterLevel = 20;  // the surface 20 above the ground
        ActorHeight[s] = r.height;
        ActorTable[s].State = StateMoving;
        ScriptMoveMode[s] = r.moveMode;
        hensu::FieldState = r.fieldState;
        const std::string at = std::string(r.key) + " move " + std::to_string(r.moveMode) + " roll " +
                               std::to_string(r.roll) + " field " + std::to_string(r.fieldState);
        EXPECT_EQ(Main({DrawOf(r.roll, r.n)}), r.shows) << at;
        EXPECT_EQ(ActorTable[s].State, r.state) << at;
        EXPECT_EQ(ScriptMoveMode[s], r.state == StateMoving ? r.moveMode : 0) << at;
        EXPECT_EQ(rnd.Drawn(), 1u) << at;
    }
}

// A mosquito whose walk ends flies its second flight to the end before it
// thinks again.
TEST_F(Beasts, TheMosquitosSecondFlightRunsBeforeItThinks) {
    Kind("zmos");
    Script("zmosido2", enemytest::Hy(102, 3) + "END\n");
    ActorTable[s].State = StateMoving;
    ScriptMoveMode[s] = 0;
    EXPECT_EQ(Main(), "ido2");
    EXPECT_EQ(ActorTable[s].State, StateTechnique);
    int frames = 1;
    while (ActorTable[s].State == StateTechnique && frames < 10) {
        Main({RollFor(0)});
        EXPECT_EQ(rnd.Drawn(), 0u) << "no think in flight";
        ++frames;
    }
    EXPECT_LE(frames, 4) << "the flight's three frames, then its end";
    EXPECT_EQ(ActorTable[s].State, StateIdle);
    EXPECT_EQ(Main({RollFor(0)}), "ido1");
    EXPECT_EQ(ActorTable[s].State, StateMoving);
}

}  // namespace
