// The kinds' common shape on the four pets, their move handler, and the
// passive actors and people, with scripted rolls.
#include <map>
#include <set>

#include "combat/EnemyFixture.h"
#include "enemies/tekiUGOKI.h"
#include "scenario/home/dataMAP1.h"

namespace {

using namespace ActorSlots;

constexpr int16_t s = enemytest::kSlot;
constexpr int kBefore = 60;  // the cell of the script the pet runs before its main
constexpr int kStance = 50;

// The cells that name the scripts a rule may load.
const std::map<std::string, int> kCells = {
    {"", kBefore}, {"ido1", 101}, {"ido2", 102}, {"waz1", 111},  {"waz2", 112},
    {"waz4", 114}, {"waz1b", 115}, {"wazT1", 120}, {"com1", 31}, {"comM", 32}, {"comL", 33},
};

tekiUGOKI::SlotProc MainOf(const std::string& key) {
    if (key == "zinu") return tekiUGOKI::ZinuMain;
    if (key == "znek") return tekiUGOKI::ZnekMain;
    if (key == "zhit") return tekiUGOKI::ZhitMain;
    return tekiUGOKI::ZtyoMain;
}

class Pets : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        PreloadStance(enemytest::Hy(kStance, 40));
        Script("before", enemytest::Hy(kBefore, 40));
        ActorTable[3] = ActorRecord{};
    }
    // The pet of the key in State 1 at (300, 300), the controlled character
    // dx, dy away; its script shows kBefore.
    void Pet(const std::string& key, float dx = 500, float dy = 200, int16_t level = 1) {
        // The scripts of the key's rules, written once.
        const bool pet = key.starts_with("z");
        if ((pet || key == "pam") && written_.insert(key).second)
            for (const auto& [suffix, cell] : kCells)
                if (!suffix.empty() && pet != suffix.starts_with("com")) Script(key + suffix, enemytest::Hy(cell, 40));
        ActorRecord& a = ActorTable[s];
        a.Key = key;
        a.Key2 = key;
        a.State = StateIdle;
        a.ThinkRange = 100;
        a.MaxHp = 200;
        a.Level = level;
        ActorX[s] = 300;
        ActorY[s] = 300;
        ActorX[1] = 300 + dx;
        ActorY[1] = 300 + dy;
        FILELOAD::LoadSkillScript(s, "before");
    }
    // The random number that gives the think roll r (ThinkRange 100, k 1.2).
    static float RollFor(int r) { return (static_cast<float>(r) + 0.5f) / 120.0f; }
    // One frame of the pet's main; the cell shown after it.
    int Main(float rnd0 = 0.5f) {
        rnd.Script({rnd0});
        calls.clear();
        MainOf(ActorTable[s].Key)(s);
        return BodyDrawn();
    }

private:
    std::set<std::string> written_;
};

// Each rule by its roll values, windows and levels; when two hold, the
// later load wins with its State.
TEST_F(Pets, RulesFireByRollWindowAndLevel) {
    struct Row {
        const char* key;
        int roll;
        float dx, dy;
        int16_t level;
        std::string loads;
    };
    const Row rows[] = {
        {"zinu", 0, 500, 200, 1, "ido1"},   {"zinu", 1, 500, 200, 1, "ido2"},    {"zinu", 2, 0, 0, 1, ""},
        {"zinu", 10, 149, 34, 1, "waz1"},   {"zinu", 10, -149, -34, 1, "waz1"},  {"zinu", 10, 150, 34, 1, ""},
        {"zinu", 10, 149, 35, 1, ""},       {"zinu", 11, 100, 20, 20, "waz1"},   {"zinu", 10, 100, 20, 20, "waz4"},
        {"zinu", 10, 170, 40, 20, "waz4"},  {"zinu", 10, 170, 40, 19, ""},       {"zinu", 10, 180, 40, 20, ""},
        {"zinu", 119, 0, 0, 99, ""},        {"znek", 0, 500, 200, 1, "ido1"},    {"znek", 2, 500, 200, 1, "ido2"},
        {"znek", 4, 149, 34, 1, "waz1"},    {"znek", 5, 100, 20, 15, "waz1b"},   {"znek", 5, 100, 20, 14, ""},
        {"znek", 6, 0, 0, 99, ""},          {"zhit", 0, 500, 200, 1, "ido1"},    {"zhit", 1, 0, 0, 1, ""},
        {"zhit", 11, 149, 24, 1, "waz1"},   {"zhit", 11, 149, 25, 1, ""},        {"ztyo", 1, 500, 200, 1, "ido1"},
        {"ztyo", 11, 209, 49, 1, "waz1"},   {"ztyo", 11, 210, 49, 1, ""},        {"ztyo", 15, 500, 200, 1, "wazT1"},
        {"ztyo", 16, 500, 200, 1, "wazT1"}, {"ztyo", 17, 0, 0, 1, ""},
    };
    for (const Row& r : rows) {
        Pet(r.key, r.dx, r.dy, r.level);
        const int16_t want = r.loads.empty() ? StateIdle : r.loads.starts_with("ido") ? StateMoving : StateTechnique;
        EXPECT_EQ(Main(RollFor(r.roll)), kCells.at(r.loads)) << r.key << " r " << r.roll << " at " << r.dx << ", " << r.dy;
        EXPECT_EQ(ActorTable[s].State, want) << r.key << " r " << r.roll << " at " << r.dx << ", " << r.dy;
    }
}

// The sheep's "waz2" answers to any roll while slot 3 holds an idle actor
// within 150 x 15 of it, after its other rules.
TEST_F(Pets, TheSheepAttacksAnIdleSlot3Actor) {
    struct Row {
        int16_t state3;
        float dx3, dy3;
        int roll;
        std::string loads;
    };
    const Row rows[] = {
        {StateIdle, 149, 14, 50, "waz2"}, {StateIdle, -149, 14, 0, "waz2"}, {StateIdle, 150, 14, 50, ""},
        {StateIdle, 100, 15, 50, ""},     {StateMoving, 50, 5, 50, ""},     {StateFree, 50, 5, 50, ""},
    };
    for (const Row& r : rows) {
        Pet("zhit");
        ActorTable[3].State = r.state3;
        ActorX[3] = 300 + r.dx3;
        ActorY[3] = 300 + r.dy3;
        EXPECT_EQ(Main(RollFor(r.roll)), kCells.at(r.loads)) << r.state3 << " " << r.dx3 << " " << r.dy3;
    }
}

// Facing: 1 when the target is left of the pet, by each kind's rule.
TEST_F(Pets, TurnByTheirFacingRules) {
    struct Row {
        const char* key;
        int16_t state;
        float leaderX;
        int16_t state3;
        float x3;
        int16_t before, after;
    };
    const Row rows[] = {
        {"zinu", StateIdle, 300, 0, 0, 1, 0},        {"zinu", StateIdle, 299, 0, 0, 0, 1},
        {"zinu", StateMoving, 299, 0, 0, 0, 1},      {"zinu", StateTechnique, 299, 0, 0, 0, 0},
        {"znek", StateTechnique, 299, 0, 0, 0, 1},   {"ztyo", StateDying, 299, 0, 0, 0, 1},
        {"zhit", StateIdle, 700, StateMoving, 200, 0, 1}, {"zhit", StateIdle, 200, StateFree, 0, 0, 1},
        {"zhit", StateIdle, 700, StateFree, 0, 1, 0}, {"zhit", StateIdle, 700, StateDying, 0, 1, 1},
    };
    for (const Row& r : rows) {
        Pet(r.key);
        ActorTable[s].State = r.state;
        ActorTable[s].Facing = r.before;
        ActorX[1] = r.leaderX;
        ActorTable[3].State = r.state3;
        ActorX[3] = r.x3;
        Main();
        EXPECT_EQ(ActorTable[s].Facing, r.after) << r.key << " in " << r.state << " leader " << r.leaderX;
    }
}

// The states the routing covers (1, 2, 5, -1) play the script; any other
// (43 included) runs nothing, so the pet is not even drawn.
TEST_F(Pets, AnUncoveredStateRunsNothing) {
    for (int16_t state : {int16_t{StateEvaded}, int16_t{3}, int16_t{StateTechnique}, int16_t{StateDying}}) {
        Pet("znek");
        ActorTable[s].State = state;
        const bool covered = state == StateTechnique || state == StateDying;
        EXPECT_EQ(Main(), covered ? kBefore : -1) << state;
        EXPECT_EQ(ActorTable[s].StepTimer, covered ? 1 : 0) << state;
    }
}

// A pet that an event placed (no hit points) plays its script and turns
// but never thinks; nor does any pet while the field is frozen.
TEST_F(Pets, NeverThinkWithoutHitPointsOrInAFrozenField) {
    for (int frozen = 0; frozen <= 1; ++frozen) {
        Pet("zinu", -100, 0);
        ActorTable[s].MaxHp = frozen ? 200 : 0;
        hensu::FieldState = static_cast<int16_t>(frozen ? 3 : 0);
        EXPECT_EQ(Main(RollFor(0)), kBefore) << frozen;
        EXPECT_EQ(rnd.Drawn(), 0u) << frozen;
        EXPECT_EQ(ActorTable[s].State, StateIdle) << frozen;
        EXPECT_EQ(ActorTable[s].Facing, 1) << frozen;
    }
}

// A walk ends on the first frame its move step is over, or on one roll in
// 200; the roll is made also while the field is frozen.
TEST_F(Pets, WalksEndByTheirMoveOrARoll) {
    struct Row {
        int16_t moveMode;
        float rnd;
        int16_t fieldState;
        bool ends;
    };
    const Row rows[] = {
        {0, 0.5f, 0, true}, {1, 0.5f, 0, false}, {2, 0.5f, 0, false}, {1, 0.004f, 0, true},
        {1, 0.005f, 0, false}, {1, 0.004f, 3, true}, {-1, 0.5f, 0, true},
    };
    for (const Row& r : rows) {
        Pet("zinu");
        ActorTable[s].State = StateMoving;
        ScriptMoveMode[s] = r.moveMode;
        hensu::FieldState = r.fieldState;
        const int shown = Main(r.rnd);
        EXPECT_EQ(ActorTable[s].State, r.ends ? StateIdle : StateMoving) << r.moveMode << " " << r.rnd;
        EXPECT_EQ(shown, r.ends ? kStance : kBefore) << r.moveMode << " " << r.rnd;
        if (r.ends) {
            EXPECT_EQ(ScriptMoveMode[s], 0);
        }
        EXPECT_EQ(rnd.Drawn(), 1u);
    }
}

// The roll is formed wide and held within 16 bits.
TEST_F(Pets, TheThinkRollIsHeldWithin16Bits) {
    struct Row {
        int16_t range;
        float rnd;
        double factor;
        int16_t roll;
    };
    const Row rows[] = {
        {100, 0.99999f, 1.2, 119}, {100, 0.0f, 1.2, 0}, {32767, 0.99f, 1.2, 32767}, {-100, 0.5f, 1.0, -50},
        {0, 0.7f, 1.2, 0},
    };
    for (const Row& r : rows) {
        ActorTable[s].ThinkRange = r.range;
        rnd.Script({r.rnd});
        EXPECT_EQ(tekiUGOKI::RollThink(s, r.factor), r.roll) << r.range << " " << r.rnd;
    }
}

// People turn toward the controlled character (1 toward +x), but cro, tia
// and those whose key begins with "pri" keep their facing.
TEST_F(Pets, PeopleTurnOrKeepTheirFacing) {
    struct Row {
        const char* key;
        float leaderX;
        int16_t before, after;
    };
    const Row rows[] = {
        {"pmit", 400, 0, 1}, {"pmit", 200, 1, 0}, {"pmit", 300, 1, 0}, {"pam", 400, 0, 1},  {"apri", 400, 0, 1},
        {"pcro", 400, 0, 0}, {"ptia", 200, 1, 1}, {"prim", 400, 0, 0}, {"pri", 200, 1, 1},
    };
    for (const Row& r : rows) {
        Pet(r.key);
        ActorTable[s].Key2 = "pam";
        ActorTable[s].Facing = r.before;
        ActorX[1] = r.leaderX;
        calls.clear();
        tekiUGOKI::NpcActorMain(s);
        EXPECT_EQ(ActorTable[s].Facing, r.after) << r.key << " " << r.leaderX;
        EXPECT_EQ(BodyDrawn(), kBefore) << r.key;
    }
}

// pam plays her cue once per setting of the flag, as soon as the controlled
// character is left of x 280, by who leads.
TEST_F(Pets, PamPlaysHerCueOnce) {
    struct Row {
        float leaderX;
        int16_t flag, leader;
        std::string cue;
    };
    const Row rows[] = {
        {279, 1, 1, "com1"}, {279.9f, 1, 3, "com1"}, {279, 1, 2, "comM"}, {279, 1, 4, "comL"}, {279, 1, 5, "comL"},
        {280, 1, 1, ""},     {279, 0, 1, ""},
    };
    for (const Row& r : rows) {
        Pet("pam");
        dataMAP1::PamCuePending = r.flag;
        hensu::LeaderIndex = r.leader;
        ActorX[1] = r.leaderX;
        calls.clear();
        tekiUGOKI::NpcActorMain(s);
        EXPECT_EQ(BodyDrawn(), kCells.at(r.cue)) << r.leaderX << " " << r.flag << " " << r.leader;
        EXPECT_EQ(ActorTable[s].State, r.cue.empty() ? StateIdle : StateTechnique);
        EXPECT_EQ(dataMAP1::PamCuePending, r.cue.empty() ? r.flag : 0);
        if (r.cue.empty()) continue;
        tekiUGOKI::NpcActorMain(s);
        EXPECT_EQ(ActorTable[s].StepTimer, 2) << "the cue is not started again";
    }
}

// The passive actors only play their script: no slide, no turning.
TEST_F(Pets, PassiveActorsOnlyPlayTheirScript) {
    Pet("pefe", -100, 0);
    ActorTable[s].Facing = 0;
    KnockbackSpeed[s] = 3;
    calls.clear();
    tekiUGOKI::PassiveActorMain(s);
    EXPECT_EQ(BodyDrawn(), kBefore);
    EXPECT_EQ(ActorTable[s].Facing, 0);
    EXPECT_EQ(KnockbackSpeed[s], 3);
    EXPECT_EQ(ActorX[s], 300);
}

}  // namespace
