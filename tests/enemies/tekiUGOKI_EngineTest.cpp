// The pieces of the kinds' engine that kinds combine: a rule's draw made as
// soon as its roll matches, a rule tried only when the one before did not
// fire, the conditions on the name, the hit points and the slot's working
// value, the two ways of turning at a tie, turning in one state, a think
// that turns first or runs its rules only under a condition, the walk
// ends with their roll value, nearness and move modes, a window on dx + dy,
// turning before the pre-step, and routing entries that go on.
#include <vector>

#include "enemies/KindFixture.h"
#include "gamedata/hensu.h"

namespace {

using namespace kindtest;
using namespace tekiUGOKI;

constexpr Rule kRules[] = {
    // a draw of one in three on roll 5, then a window
    {Is(5), nullptr, Near(100, 50), "waz1", StateTechnique, false, nullptr, OneIn(3)},
    // roll 6: the first that holds; the second only when the first did not fire
    {Is(6), nullptr, Near(100, 50), "waz2", StateTechnique},
    {Is(6), nullptr, Near(300, 200), "waz3", StateTechnique, false, nullptr, {}, true},
    // the same with a draw on the second: none made when the first fired
    {Is(7), nullptr, Near(100, 50), "waz2", StateTechnique},
    {Is(7), nullptr, NoWindow, "waz4", StateTechnique, false, nullptr, Draw{2, 1}, true},
    // conditions
    {Is(10), NameIsNot<"召喚ミノタウロス">, NoWindow, "waz1", StateTechnique},
    {Is(11), KindWorkAZero, NoWindow, "ido1", StateMoving},
    {Is(12), Both<MaxHpNotZero, Key2Is<"ztsu">>, NearEither(120, 40), "ido2", StateMoving},
};

void TestThink(int16_t slot);
constexpr Route kThinkRoutes[] = {{StateIdle, TestThink}, Otherwise(SenM::EnemyCommonStep)};
// turns tie-left in State 1 only; rules only while its hit points are not 0
const KindDef kTest{"ztst", true, nullptr, {Face::InState, StateIdle, nullptr, FacePlayerTieLeft},
                    kThinkRoutes, 1.0, kRules, nullptr, false, MaxHpNotZero};
// turns as it thinks, and not in its main
const KindDef kFacer{"ztst", true, nullptr, {Face::Never}, kThinkRoutes, 1.0, kRules, nullptr, true};
const KindDef* current = &kTest;
void TestThink(int16_t slot) { Think(*current, slot); }

class Engine : public KindTest {
protected:
    std::string Run(const KindDef& def, std::vector<float> rnds) {
        current = &def;
        rnd.Script(std::move(rnds), 0.99f);
        calls.clear();
        RunKindMain(def, s);
        return SuffixOf(BodyDrawn());
    }
};

struct Row {
    int roll;
    float dx, dy;
    std::vector<float> draws;
    const char* loads;
    const char* why;
};

TEST_F(Engine, ADrawIsMadeWhenTheRollMatchesAndARuleCanStandInForTheOneBefore) {
    const float yes = DrawOf(0, 3), no = DrawOf(1, 3);
    const Row rows[] = {
        {5, 10, 10, {yes}, "waz1", "draw and window hold"},
        {5, 10, 10, {no}, "", "the draw refuses"},
        {5, 500, 10, {yes}, "", "the window fails after the draw"},
        {5, 500, 10, {no}, "", "both fail, the draw still made"},
        {4, 10, 10, {}, "", "no draw on another roll"},
        {6, 10, 10, {}, "waz2", "the first fires: the second is not tried"},
        {6, 200, 100, {}, "waz3", "the first fails: the second fires"},
        {6, 300, 100, {}, "", "neither"},
        {7, 10, 10, {}, "waz2", "no draw for the rule not tried"},
        {7, 500, 10, {DrawOf(1, 2)}, "waz4", "the second's draw, when tried"},
        {7, 500, 10, {DrawOf(0, 2)}, "", "the second's draw refuses"},
    };
    for (const Row& r : rows) {
        Kind("ztst", "", r.dx, r.dy);
        std::vector<float> rnds = {RollFor(r.roll)};
        rnds.insert(rnds.end(), r.draws.begin(), r.draws.end());
        EXPECT_EQ(Run(kTest, rnds), r.loads) << r.why;
        EXPECT_EQ(rnd.Drawn(), rnds.size()) << r.why;
    }
}

TEST_F(Engine, ConditionsOnNameWorkingValueHitPointsAndVariant) {
    struct CRow {
        int roll;
        const char* name;
        float work;
        int32_t maxHp;
        const char* key2;
        float dx, dy;
        const char* loads;
    };
    const CRow rows[] = {
        {10, "ミノタウロス", 0, 200, "", 0, 0, "waz1"},
        {10, "召喚ミノタウロス", 0, 200, "", 0, 0, ""},
        {10, "召喚ミノタウロス2", 0, 200, "", 0, 0, "waz1"},
        {11, "", 0, 200, "", 0, 0, "ido1"},
        {11, "", 3, 200, "", 0, 0, ""},
        {11, "", -0.0f, 200, "", 0, 0, "ido1"},
        {12, "", 0, 200, "ztsu", 500, 39, "ido2"},
        {12, "", 0, 200, "ztsu", 119, 500, "ido2"},
        {12, "", 0, 200, "ztsu", 120, 40, ""},
        {12, "", 0, 200, "ztsv", 0, 0, ""},
    };
    for (const CRow& r : rows) {
        Kind("ztst", r.key2, r.dx, r.dy);
        ActorTable[s].Name = r.name;
        KindWorkA[s] = r.work;
        ActorTable[s].MaxHp = r.maxHp;
        EXPECT_EQ(Run(kTest, {RollFor(r.roll)}), r.loads) << r.roll << " " << r.name << " " << r.work;
    }
}

// With no hit points the rules do not run: no roll and no draw.
TEST_F(Engine, ARuleGateOnTheKindDrawsNothingWhenShut) {
    Kind("ztst", "", 10, 10);
    ActorTable[s].MaxHp = 0;
    EXPECT_EQ(Run(kTest, {RollFor(5), DrawOf(0, 3)}), "");
    EXPECT_EQ(rnd.Drawn(), 0u);
    EXPECT_EQ(ActorTable[s].StepTimer, 1) << "the common step still ran";
}

// The tie-left turn looks toward -x at the same x; FacePlayer toward +x.
// The main turns only in the state named; the other kind turns as it
// thinks, while the field is still, before its roll.
TEST_F(Engine, TurnsByItsRuleAndInItsStates) {
    struct FRow {
        const KindDef* def;
        int16_t state;
        int16_t fieldState;
        float dx;
        int16_t facing;
    };
    const FRow rows[] = {
        {&kTest, StateIdle, 0, 0, 1},     {&kTest, StateIdle, 0, 1, 0},       {&kTest, StateIdle, 0, -1, 1},
        {&kTest, StateIdle, 1, 0, 1},     {&kTest, StateTechnique, 0, -1, 0}, {&kTest, StateDying, 0, -1, 0},
        {&kFacer, StateIdle, 0, 0, 0},    {&kFacer, StateIdle, 0, -1, 1},     {&kFacer, StateIdle, 1, -1, 0},
        {&kFacer, StateTechnique, 0, -1, 0},
    };
    for (const FRow& r : rows) {
        Kind("ztst", "", r.dx, 0);
        ActorTable[s].State = r.state;
        ActorTable[s].Facing = static_cast<int16_t>(r.dx == 0 && r.def == &kFacer ? 1 : 0);
        hensu::FieldState = r.fieldState;
        Run(*r.def, {RollFor(50)});
        EXPECT_EQ(ActorTable[s].Facing, r.facing) << (r.def == &kTest ? "main" : "think") << " state " << r.state
                                                  << " dx " << r.dx << " field " << r.fieldState;
        hensu::FieldState = 0;
    }
}

// The walk's end: the roll value that ends it, a window that counts as that
// value, and a move mode below 0 over or not.
TEST_F(Engine, WalkEndsByItsRollValueNearnessAndMoveMode) {
    struct WRow {
        WalkEnd end;
        int16_t mode;
        int m;
        float dx, dy;
        bool over;
    };
    const WalkEnd plain{10};
    const WalkEnd onOne{10, 1, Near(120, 50)};
    const WalkEnd near0{10, 0, NearX(140), true};
    const WRow rows[] = {
        {plain, 1, 0, 500, 500, true},  {plain, 1, 1, 500, 500, false}, {plain, 0, 5, 500, 500, true},
        {plain, -1, 5, 500, 500, false}, {onOne, 1, 0, 500, 500, false}, {onOne, 1, 1, 500, 500, true},
        {onOne, 1, 5, 119, 49, true},    {onOne, 1, 5, 120, 49, false},  {onOne, 1, 5, 119, 50, false},
        {near0, -1, 5, 500, 0, true},    {near0, 2, 5, 139, 900, true},  {near0, 2, 5, 140, 0, false},
    };
    for (const WRow& r : rows) {
        Kind("ztst", "", r.dx, r.dy);
        ScriptMoveMode[s] = r.mode;
        rnd.Script({DrawOf(r.m, 10)}, 0.99f);
        EXPECT_EQ(WalkOver(s, r.end), r.over) << "mode " << r.mode << " m " << r.m << " at " << r.dx << ", " << r.dy;
        EXPECT_EQ(rnd.Drawn(), 1u) << "the roll is made in every case";
    }
}

// A window on dx + dy, strict at both ends, the sum taken from both axes
// whatever their signs.
TEST_F(Engine, AWindowOnTheSumOfTheDistances) {
    constexpr Window sum = SumBetween(130, 350);
    const struct {
        float dx, dy;
        bool holds;
    } rows[] = {{130, 0, false}, {131, 0, true},    {0, 131, true},   {-65, 66, true}, {349, 0, true},
                {200, 150, false}, {-200, -149, true}, {100, 30, false}, {0, 0, false}};
    for (const auto& r : rows) {
        Kind("ztst", "", r.dx, r.dy);
        EXPECT_EQ(WindowHolds(sum, s), r.holds) << r.dx << ", " << r.dy;
    }
}

// A kind that turns before its pre-step looks where the controlled character
// was before the knock-back slid it past; one that turns after looks where
// it is after.
TEST_F(Engine, TurnsBeforeOrAfterItsPreStep) {
    const KindDef after{"ztst", true, nullptr, {Face::Always}, kThinkRoutes, 1.0, {}};
    const KindDef first{"ztst", true, nullptr, {Face::Always, 0, nullptr, nullptr, true}, kThinkRoutes, 1.0, {}};
    for (const KindDef* def : {&after, &first}) {
        Kind("ztst", "", 3, 0);
        KnockbackSpeed[s] = 6;  // slides it 6 px to +x, past the controlled character
        Run(*def, {RollFor(50)});
        EXPECT_GT(ActorX[s], ActorX[1]);
        EXPECT_EQ(ActorTable[s].Facing, def == &first ? 0 : 1) << (def == &first ? "first" : "after");
    }
}

// An entry that goes on hands the actor to the later entries by the State
// it left: to the one of that State, or to the entry for any other state
// when none lists it; an entry that ends the routing keeps it from them.
void GoOnTo5(int16_t slot) { ActorTable[slot].State = StateTechnique; }
void GoOnTo0(int16_t slot) { ActorTable[slot].State = StateFree; }
void CountA(int16_t slot) { ActorTable[slot].Evade = static_cast<int16_t>(ActorTable[slot].Evade + 1); }
void CountB(int16_t slot) { ActorTable[slot].Evade = static_cast<int16_t>(ActorTable[slot].Evade + 10); }
TEST_F(Engine, RoutingEntriesThatGoOn) {
    constexpr Route routes[] = {{StateIdle, GoOnTo5, true}, {StateMoving, GoOnTo0, true}, {StateTechnique, CountA},
                                {StateEvaded, CountA},     Otherwise(CountB)};
    const KindDef def{"ztst", false, nullptr, {Face::Never}, routes, 1.0, {}};
    const struct {
        int16_t state;
        int16_t ends;
        int16_t counted;
    } rows[] = {{StateIdle, StateTechnique, 1}, {StateMoving, StateFree, 10}, {StateTechnique, StateTechnique, 1},
                {StateEvaded, StateEvaded, 1},  {StateDying, StateDying, 10}, {3, 3, 10}};
    for (const auto& r : rows) {
        Kind("ztst");
        ActorTable[s].State = r.state;
        ActorTable[s].Evade = 0;
        RunKindMain(def, s);
        EXPECT_EQ(ActorTable[s].State, r.ends) << r.state;
        EXPECT_EQ(ActorTable[s].Evade, r.counted) << r.state << ": one handler after the entries that go on";
    }
}

}  // namespace
