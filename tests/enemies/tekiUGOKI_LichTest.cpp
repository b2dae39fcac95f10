// The short-lived actor, the liches, the jaguar, the hopper and the ant, with
// scripted rolls: each rule's roll values and window edges, the liches'
// variants and their extra draws, the jaguar's rewritten roll, the
// vanishing, and the ant's walk.
#include <vector>

#include "enemies/KindFixture.h"
#include "gamedata/hensu.h"

namespace {

using namespace kindtest;

using Lich = KindTest;

// Each rule by its roll values and its window (strict bounds), by both sides
// of the controlled character.
TEST_F(Lich, TheJaguarHopperAndAntFireByRollAndWindow) {
    const RuleRow rows[] = {
        // the jaguar's walks: far on either axis
        {"zjab", "", 1, 201, 0, 1, {}, "ido1", StateMoving},
        {"zjab", "", 2, -50, 61, 1, {}, "ido1", StateMoving},
        {"zjab", "", 3, 201, 0, 1, {}, "ido2", StateMoving},
        {"zjab", "", 4, 0, -61, 1, {}, "ido2", StateMoving},
        // near, the walk's roll becomes 10: an attack inside 320 x 56
        {"zjab", "", 2, 150, 30, 1, {}, "waz1", StateTechnique},
        {"zjab", "", 3, 200, 55, 1, {}, "waz1", StateTechnique},
        {"zjab", "", 2, 150, 58, 1, {}, "", StateIdle},
        {"zjab", "", 1, 200, 60, 1, {}, "", StateIdle},
        {"zjab", "", 10, 319, 55, 1, {}, "waz1", StateTechnique},
        {"zjab", "", 12, -319, -55, 1, {}, "waz1", StateTechnique},
        {"zjab", "", 11, 320, 0, 1, {}, "", StateIdle},
        {"zjab", "", 11, 0, 56, 1, {}, "", StateIdle},
        {"zjab", "", 15, 249, 39, 1, {}, "waz2", StateTechnique},
        {"zjab", "", 16, 249, 40, 1, {}, "", StateIdle},
        {"zjab", "", 0, 500, 200, 1, {}, "", StateIdle},
        {"zjab", "", 13, 0, 0, 1, {}, "", StateIdle},
        // the hopper walks only when far on both axes
        {"zhop", "", 0, 101, 81, 1, {}, "ido1", StateMoving},
        {"zhop", "", 0, 101, 80, 1, {}, "", StateIdle},
        {"zhop", "", 0, 100, 200, 1, {}, "", StateIdle},
        {"zhop", "", 10, 259, -139, 1, {}, "waz1", StateTechnique},
        {"zhop", "", 10, 260, 0, 1, {}, "", StateIdle},
        {"zhop", "", 11, 139, 59, 1, {}, "waz3", StateTechnique},
        {"zhop", "", 11, 139, 60, 1, {}, "", StateIdle},
        {"zhop", "", 1, 500, 500, 1, {}, "", StateIdle},
        // the ant
        {"zant", "", 0, 0, 0, 1, {}, "ido1", StateMoving},
        {"zant", "", 10, 129, 29, 1, {}, "waz1", StateTechnique},
        {"zant", "", 10, 130, 29, 1, {}, "", StateIdle},
        {"zant", "", 10, 129, 30, 1, {}, "", StateIdle},
        {"zant", "", 1, 0, 0, 1, {}, "", StateIdle},
    };
    for (const RuleRow& r : rows) ExpectRule(r);
}

// Every lich walks on 0; its casts, by its second key, have no window; the
// half chances and the choice of three take one more draw, only on their roll.
TEST_F(Lich, TheLichesCastByTheirSecondKey) {
    const RuleRow rows[] = {
        {"zlic", "zlic", 0, 900, 400, 1, {}, "ido1", StateMoving},
        {"zlic", "zlix", 0, 0, 0, 1, {}, "ido1", StateMoving},
        {"zlic", "zlic", 10, 900, 400, 1, {}, "wazL1", StateTechnique},
        {"zlic", "zlic", 11, 0, 0, 1, {DrawOf(0, 2)}, "wazL2", StateTechnique},
        {"zlic", "zlic", 11, 0, 0, 1, {DrawOf(1, 2)}, "", StateIdle},
        {"zlic", "zlic", 12, 0, 0, 1, {}, "", StateIdle},
        {"zlic", "zlid", 10, 0, 0, 1, {}, "wazD1", StateTechnique},
        {"zlic", "zlid", 11, 0, 0, 1, {}, "wazD1", StateTechnique},
        {"zlic", "zlie", 10, 0, 0, 1, {}, "wazW1", StateTechnique},
        {"zlic", "zlie", 11, 0, 0, 1, {}, "wazW1", StateTechnique},
        {"zlic", "zlif", 10, 0, 0, 1, {}, "wazF1", StateTechnique},
        {"zlic", "zlif", 11, 0, 0, 1, {}, "wazF1", StateTechnique},
        {"zlic", "zlig", 10, 0, 0, 1, {}, "wazK1", StateTechnique},
        {"zlic", "zlig", 11, 0, 0, 1, {}, "wazK1", StateTechnique},
        {"zlic", "zlih", 10, 0, 0, 1, {}, "wazE1", StateTechnique},
        {"zlic", "zlih", 11, 0, 0, 1, {}, "wazE2", StateTechnique},
        {"zlic", "zlih", 12, 0, 0, 1, {}, "", StateIdle},
        {"zlic", "zlid", 13, 0, 0, 1, {}, "", StateIdle},
        {"zlic", "zlii", 10, 0, 0, 1, {}, "wazL1", StateTechnique},
        {"zlic", "zlii", 11, 0, 0, 1, {DrawOf(0, 2)}, "wazL2", StateTechnique},
        {"zlic", "zlij", 11, 0, 0, 1, {DrawOf(1, 2)}, "", StateIdle},
        {"zlic", "zlii", 12, 0, 0, 1, {}, "wazF1", StateTechnique},
        {"zlic", "zlii", 13, 0, 0, 1, {DrawOf(0, 3)}, "wazE1", StateTechnique},
        {"zlic", "zlij", 13, 0, 0, 1, {DrawOf(1, 3)}, "wazE2", StateTechnique},
        {"zlic", "zlii", 13, 0, 0, 1, {DrawOf(2, 3)}, "wazE3", StateTechnique},
        {"zlic", "zlij", 14, 0, 0, 1, {}, "wazD1", StateTechnique},
        {"zlic", "zlii", 15, 0, 0, 1, {}, "wazW1", StateTechnique},
        {"zlic", "zlij", 16, 0, 0, 1, {}, "wazK1", StateTechnique},
        {"zlic", "zlii", 17, 0, 0, 1, {}, "", StateIdle},
        {"zlic", "zlix", 10, 0, 0, 1, {}, "", StateIdle},
        {"zlic", "zlik", 13, 0, 0, 1, {}, "", StateIdle},
    };
    for (const RuleRow& r : rows) ExpectRule(r);
}

// The short-lived actor vanishes on one roll in 150 while idle or after an
// evade: no hit points, dying, its "sin2" script, no script move. It has no
// other rule.
TEST_F(Lich, TheShortLivedActorVanishesOnARoll) {
    struct Row {
        int16_t state;
        float rnd;
        bool vanishes;
    };
    const Row rows[] = {
        {StateIdle, 0.5f / 150, true}, {StateIdle, 1.5f / 150, false}, {StateEvaded, 0.0f, true},
        {StateEvaded, 0.99f, false},   {StateTechnique, 0.0f, false},  {StateMoving, 0.0f, false},
    };
    for (const Row& r : rows) {
        Kind("ztob", "", 10, 10);
        ActorTable[s].State = r.state;
        ScriptMoveMode[s] = 1;
        const std::string shown = Main({r.rnd});
        EXPECT_EQ(shown, r.vanishes ? "sin2" : "") << r.state << " " << r.rnd;
        EXPECT_EQ(ActorTable[s].State, r.vanishes ? int16_t{StateDying} : r.state) << r.state << " " << r.rnd;
        EXPECT_EQ(ActorTable[s].Hp, r.vanishes ? 0 : 200) << r.state << " " << r.rnd;
        if (r.vanishes) {
            EXPECT_EQ(ScriptMoveMode[s], 0);
        }
        const bool thinks = r.state == StateIdle || r.state == StateEvaded;
        EXPECT_EQ(rnd.Drawn(), thinks ? 1u : 0u) << r.state;
    }
    // Any think roll of other kinds' rules does nothing here.
    for (int roll : {1, 10, 11, 149}) {
        Kind("ztob", "", 10, 10);
        EXPECT_EQ(Main({(roll + 0.5f) / 150}), "") << roll;
        EXPECT_EQ(ActorTable[s].State, StateIdle);
    }
}

// The ant's walk ends when its move step is over or on one roll in 100; the
// roll is made, and the walk can end, also while the field is frozen.
TEST_F(Lich, TheAntsWalkEndsByItsMoveOrARoll) {
    struct Row {
        int16_t moveMode;
        float rnd;
        int16_t fieldState;
        bool ends;
    };
    const Row rows[] = {
        {0, 0.5f, 0, true},        {1, 0.5f, 0, false},      {2, 0.99f, 0, false}, {1, 0.5f / 100, 0, true},
        {1, 1.5f / 100, 0, false}, {1, 0.5f / 100, 2, true}, {0, 0.99f, 1, true},  {-1, 0.99f, 0, false},
    };
    for (const Row& r : rows) {
        Kind("zant");
        ActorTable[s].State = StateMoving;
        ScriptMoveMode[s] = r.moveMode;
        hensu::FieldState = r.fieldState;
        const std::string shown = Main({r.rnd});
        EXPECT_EQ(ActorTable[s].State, r.ends ? StateIdle : StateMoving) << r.moveMode << " " << r.rnd;
        EXPECT_EQ(shown, r.ends ? "stance" : "") << r.moveMode << " " << r.rnd;
        EXPECT_EQ(ScriptMoveMode[s], r.ends ? 0 : r.moveMode);
        EXPECT_EQ(rnd.Drawn(), 1u);
    }
}

}  // namespace
