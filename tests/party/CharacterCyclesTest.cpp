// The stand and walk cycles of mor, cro, liv and ril: walking factors that
// make halves, each cycle's length, frame numbers left by other actions,
// the frames no row covers, the weapon layers, the step effects in play and
// behind a menu.
#include <set>

#include "CharacterFixture.h"

namespace {

using namespace charactertest;

// Measures the stand and walk procedures from outside: a test sets frame, tick, factor or held
// key, calls the procedure directly or through Main, then reads the actor's position, the cycle
// counters, the cell record and the recorded draws. All of that is global state, so the cases run
// on a fixture set up anew, and within a case one call's result is the next call's start. The
// fixture also lends the step effect code a counter, which has to be registered before the calls
// and withdrawn afterwards.
class CharacterCycles : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        SetStepEffectCounter(&stepEffects);
    }
    void TearDown() override {
        // The registered pointer leads to a member of this fixture, so it is withdrawn before the
        // object goes away; otherwise a later step effect could write through a dangling pointer.
        SetStepEffectCounter(nullptr);
        CharacterTest::TearDown();
    }
    int stepEffects = 0;
};

TEST_F(CharacterCycles, WalkingFactorsThatMakeHalves) {
    struct Case {
        float factor;
        float across, diagonalX, diagonalY;
    };
    // Each product is rounded on its own, halves to even: at 1.05 the steps 6, 5 and 4 give 6.3,
    // 5.25 and 4.2, so 6, 5 and 4.
    const Case cases[] = {
        {1.05f, 6, 5, 4},
        {0.5f, 3, 2, 2},  // 2.5 becomes 2
        {1.5f, 9, 8, 6},  // 7.5 becomes 8
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.factor);
        ForEachOfTheFour([&](const Character& c) {
            ActorTable[1].KnockbackResist = k.factor;
            c.walk(6, 0);
            EXPECT_FLOAT_EQ(ActorX[1], 300 + k.across);
            // The position is not reset between the two walks, so the X offsets add up: at 1.5 the
            // actor goes from 300 to 309, then to 317.
            c.walk(5, 4);
            EXPECT_FLOAT_EQ(ActorX[1], 300 + k.across + k.diagonalX);
            EXPECT_FLOAT_EQ(ActorY[1], 300 + k.diagonalY);
        });
    }
}

TEST_F(CharacterCycles, EachCyclesLength) {
    struct Case {
        const char* key;
        int standCalls, standFrames;  // one cycle from its first frame back to it
        int walkCalls, walkFrames;
    };
    // Calls divided by frames give how long a frame lasts: mor's stand 36 / 12 = 3 calls, cro's
    // 168 / 21 = 8, liv's 10 and ril's 4; a walk frame lasts 6 calls or 5.
    const Case cases[] = {
        {"mor", 36, 12, 54, 9},
        {"cro", 168, 21, 45, 9},
        {"liv", 140, 14, 54, 9},
        {"ril", 56, 14, 45, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        for (bool walk : {false, true})
            WithCharacter(k.key, [&](const Character& c) {
                // The start must be a frame the cycle comes back to, or the loop below would run
                // to its limit. The stands return to frame 1, as does cro's walk, while the other
                // walks return to 0.
                ActionFrame = walk ? (std::string(k.key) == "cro" ? 1 : 0) : 1;
                const int16_t firstFrame = ActionFrame;
                ActionTick = !walk && std::string(k.key) == "ril" ? 1 : 0;  // as a turn leaves it
                const int16_t firstTick = ActionTick;
                std::set<int> frames;
                // Hides the fixture's list of draw calls, which has the same name; here it counts
                // procedure calls.
                int calls = 0;
                do {
                    if (walk) c.walk(0, 0);
                    else c.stand();
                    frames.insert(ActionFrame);
                    // Frame and tick must both match, since the first frame alone lasts several
                    // calls and would end the loop at once. The limit of 1000 turns a cycle that
                    // never closes into a failed count instead of a hang.
                    ++calls;
                } while ((ActionFrame != firstFrame || ActionTick != firstTick) && calls < 1000);
                EXPECT_EQ(calls, walk ? k.walkCalls : k.standCalls) << (walk ? "walk" : "stand");
                EXPECT_EQ(static_cast<int>(frames.size()), walk ? k.walkFrames : k.standFrames);
            });
    }
}

TEST_F(CharacterCycles, AHighFrameNumberIsFoldedOrKeptByEachLimit) {
    struct Case {
        const char* key;
        int16_t standFrame;  // after one stand call from frame 20
        int standCell;
        int16_t walkFrame;  // after one walk call from frame 20
    };
    const Case cases[] = {
        {"mor", 1, 128, 0},
        {"cro", 20, 192, 1},  // cro's stand reaches frame 21
        {"liv", 1, 0, 0},
        {"ril", 1, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        WithCharacter(k.key, [&](const Character& c) {
            ActionFrame = 20;
            // A single call from tick 0 is too early for an ordinary turn, so a changed frame
            // shows the limit at work.
            ActionTick = 0;
            calls.clear();
            c.stand();
            EXPECT_EQ(ActionFrame, k.standFrame);
            EXPECT_EQ(LastBodyCell().Left, k.standCell);
            if (std::string(k.key) == "cro") {
                EXPECT_EQ(PlayerWeaponX, -14);
                EXPECT_EQ(PlayerWeaponY, -79);
                EXPECT_DOUBLE_EQ(PlayerWeaponAngle, 2.21);
            }
            ActionFrame = 20;
            c.walk(0, 0);
            EXPECT_EQ(ActionFrame, k.walkFrame);
        });
    }
}

TEST_F(CharacterCycles, FrameZeroOfTheCycles) {
    struct Case {
        const char* key;
        bool walk;
        int cellX, cellY;
        int16_t weaponX;  // 99: left as it was
    };
    const Case cases[] = {
        {"mor", false, 128, 0, 99},  // mor sets no weapon pose at all
        {"cro", false, 320, 0, -15},
        {"liv", false, 0, 0, -37},
        {"ril", false, 0, 0, 99},   // no row covers frame 0: the sheet's origin
        {"cro", true, 0, 0, 99},    // likewise cro's walk
        {"mor", true, 0, 896, 99},
        {"liv", true, 0, 896, -49},
        {"ril", true, 0, 896, -56},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.key) + (k.walk ? " walk" : " stand"));
        WithCharacter(k.key, [&](const Character& c) {
            ActionFrame = 0;
            ActionTick = 0;
            // A marker value: if it is still 99 after the call, the procedure wrote no weapon
            // position.
            PlayerWeaponX = 99;
            calls.clear();
            if (k.walk) c.walk(0, 0);
            else c.stand();
            EXPECT_EQ(ActionFrame, 0);
            ExpectBodyCell(k.cellX, k.cellY);
            EXPECT_EQ(PlayerWeaponX, k.weaponX);
            const FILELOAD::SkillStep& st = SkillStepTable[1][0];
            // The height and the reflection anchor are expected in the record even where no row
            // covers frame 0 and the cell falls back to the origin.
            EXPECT_EQ(st.P2, 128);
            EXPECT_EQ(st.P6, -128);
        });
    }
}

TEST_F(CharacterCycles, TheWeaponLayers) {
    struct Case {
        const char* key;
        int weaponDraws;    // per call
        bool weaponFirst;   // drawn before the body: behind it
    };
    const Case cases[] = {{"mor", 0, false}, {"cro", 1, true}, {"liv", 1, true}, {"ril", 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        for (bool walk : {false, true})
            WithCharacter(k.key, [&](const Character& c) {
                ActionFrame = 5;
                calls.clear();
                if (walk) c.walk(0, 0);
                else c.stand();
                int weapon = 0;
                // Keeps whichever of slot 10, the body, and slot 11, the weapon, was drawn first;
                // -1 means neither has been seen. Draws from other slots are ignored.
                int first = -1;
                for (const DX3DM::DrawCall& d : calls)
                    if (d.slot == 10 || d.slot == 11) {
                        if (first < 0) first = d.slot;
                        if (d.slot == 11) ++weapon;
                    }
                EXPECT_EQ(weapon, k.weaponDraws) << (walk ? "walk" : "stand");
                // Without a weapon draw there is no order to compare, so mor is checked by the
                // count alone.
                if (k.weaponDraws > 0) {
                    EXPECT_EQ(first == 11, k.weaponFirst);
                }
            });
    }
}

TEST_F(CharacterCycles, StepEffectsOncePerStepFrameInPlayNoneBehindAMenu) {
    struct Case {
        const char* key;
        int16_t index;
        int16_t first;  // the walk's first frame
        int ticks;      // calls a frame
        std::array<int16_t, 2> stepFrames;
    };
    const Case cases[] = {
        {"tia", 1, 0, 6, {4, 8}}, {"mor", 2, 0, 6, {4, 8}}, {"cro", 3, 1, 5, {5, 9}},
        {"liv", 4, 0, 6, {4, 8}}, {"ril", 5, 0, 5, {4, 8}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        // tia is not among the four that WithCharacter knows, so each case sets up and tears down
        // by hand.
        SetUp();
        // The procedures can stay null because Lead uses just the key and index, and the calls
        // below go through the module's Main.
        Lead(Character{k.key, k.index, nullptr, nullptr});
        ActionState = "ID";
        ActionFrame = k.first;
        ActionTick = 0;
        HeldDown = 1;
        std::vector<int> raisedOn;
        for (int i = 0; i < 2 * 9 * k.ticks; ++i) {  // two cycles
            // The counter is not cleared by SetUp and runs on from case to case, so only its
            // change across a call counts.
            const int before = stepEffects;
            Main();
            if (stepEffects != before) raisedOn.push_back(ActionFrame);
            EXPECT_TRUE(stepEffects == before || ActionTick == 0) << "as the frame begins";
        }
        // For cro the list is 5, 9, 5, 9 over 2 * 9 * 5 = 90 calls. A second effect within one
        // step frame would add an entry.
        EXPECT_EQ(raisedOn, (std::vector<int>{k.stepFrames[0], k.stepFrames[1], k.stepFrames[0], k.stepFrames[1]}));

        // A direction held while a menu is open: the walk is drawn frozen on a
        // step frame's first tick and raises nothing.
        ActionFrame = k.stepFrames[0];
        // Tick 0 of a step frame is the very state in which play raises the effect, so 30 frozen
        // calls here would show any repeat.
        ActionTick = 0;
        hensu::FieldState = 3;
        const float x = ActorX[1], y = ActorY[1];
        const int before = stepEffects;
        // Drops the draws made in play, so that the cell checked at the end comes from a frozen
        // call.
        calls.clear();
        for (int i = 0; i < 30; ++i) Main();
        EXPECT_EQ(stepEffects, before);
        EXPECT_EQ(ActionFrame, k.stepFrames[0]);
        EXPECT_EQ(ActionTick, 0);
        EXPECT_FLOAT_EQ(ActorX[1], x);
        EXPECT_FLOAT_EQ(ActorY[1], y);
        EXPECT_EQ(LastBodyCell().Top, 896) << "the walk cell is still drawn";
        TearDown();
    }
}

}  // namespace
