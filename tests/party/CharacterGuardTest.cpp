// The guard of mor, cro, liv and ril: the raise and the held frame over many
// calls, the side-steps from their starting frames, the guard sound's frame,
// the cell record before and after a turn, the weapon's side, and the guard
// behind a menu.
#include <array>
#include <set>
#include <tuple>

#include "CharacterFixture.h"
#include "actors/actTIAL.h"

namespace {

using namespace charactertest;

// A run of calls that drew the same cell: x, y, calls.
using CellRun = std::tuple<int, int, int>;

class CharacterGuard : public CharacterTest {
protected:
    // The cells drawn by n calls of the guard, as runs.
    std::vector<CellRun> Runs(const Character& c, int n) {
        std::vector<CellRun> runs;
        for (int i = 0; i < n; ++i) {
            calls.clear();
            c.guard();
            const DX3DM::RECT cell = LastBodyCell();
            if (!runs.empty() && std::get<0>(runs.back()) == cell.Left && std::get<1>(runs.back()) == cell.Top)
                ++std::get<2>(runs.back());
            else runs.emplace_back(cell.Left, cell.Top, 1);
        }
        return runs;
    }
    // "DEF" from its start. The records hold cells 128 high, as earlier
    // motions leave them: a frame shown before its first turn is drawn with
    // the height its record holds.
    void Guard() {
        ActionState = "DEF";
        ActionFrame = 0;
        ActionTick = 0;
        for (FILELOAD::SkillStep& st : SkillStepTable[1]) st.P2 = 128;
    }
};

TEST_F(CharacterGuard, TheRaiseAndTheHeldFrame) {
    struct Case {
        const char* key;
        std::vector<CellRun> runs;        // the first 60 calls
        std::vector<int16_t> heldFrames;  // the frames of the last 100 of 160 calls
    };
    const Case cases[] = {
        {"ril", {{486, 256, 2}, {640, 256, 58}}, {2}},
        {"mor", {{192, 256, 1}, {128, 128, 2}, {64, 128, 2}, {0, 128, 2}, {256, 128, 53}}, {6, 7, 8}},
        {"cro", {{300, 256, 5}, {0, 128, 3}, {100, 128, 3}, {200, 128, 49}}, {6, 7, 8, 9}},
        {"liv", {{800, 0, 1}, {700, 0, 2}, {600, 0, 2}, {0, 128, 55}}, {3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        WithCharacter(k.key, [&](const Character& c) {
            Guard();
            EXPECT_EQ(Runs(c, 60), k.runs);
            std::set<int16_t> frames;
            for (int i = 0; i < 100; ++i) {
                c.guard();
                frames.insert(ActionFrame);
            }
            EXPECT_EQ(frames, std::set<int16_t>(k.heldFrames.begin(), k.heldFrames.end()));
        });
    }
}

TEST_F(CharacterGuard, TheGuardSoundOnEveryCallOfItsFrame) {
    struct Case {
        const char* key;
        std::vector<int> plays;  // per call from frame 0
    };
    const Case cases[] = {
        {"ril", {1, 1, 0, 0, 0, 0, 0, 0}},  // frame 0, 3 ticks
        {"mor", {0, 1, 1, 0, 0, 0, 0, 0}},  // frame 1
        {"cro", {1, 1, 0, 0, 0, 0, 0, 0}},
        {"liv", {1, 0, 0, 0, 0, 0, 0, 0}},  // frame 0, 2 ticks
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        WithCharacter(k.key, [&](const Character& c) {
            SoundLog sounds(folder, {"step1"});
            Guard();
            std::vector<int> plays;
            for (size_t i = 0; i < k.plays.size(); ++i) {
                c.guard();
                plays.push_back(SoundLog::Count(sounds.Take(), "step1"));
            }
            EXPECT_EQ(plays, k.plays);
            // Behind a menu the frame stands still and the sound is asked for
            // at every call of the sound frame.
            Guard();
            if (std::string(k.key) == "mor") ActionFrame = 1;
            hensu::FieldState = 3;
            for (int i = 0; i < 3; ++i) c.guard();
            EXPECT_EQ(SoundLog::Count(sounds.Take(), "step1"), 3);
        });
    }
}

TEST_F(CharacterGuard, EachSideStepFromItsStartingFrame) {
    // The frame and tick the dodge sets, then the cells over the next calls.
    struct Case {
        const char* key;
        int16_t frame, tick;
        int callsAfter;
        std::vector<CellRun> runs;
        std::vector<int16_t> endFrames;  // the frames the side-step ends on, repeating
    };
    const Case cases[] = {
        // the tick of 100 turns the frame on the next call
        {"ril", 3, 100, 40, {{720, 256, 9}, {640, 256, 31}}, {7, 8}},
        {"liv", 4, 100, 40, {{600, 384, 2}, {700, 384, 38}}, {6}},
        {"cro", 2, 0, 40, {{0, 128, 2}, {100, 128, 3}, {200, 128, 35}}, {6, 7, 8, 9}},
        // 100 guard frames of 2 ticks, then the guard is raised again from 0
        {"mor",
         100,
         0,
         220,
         {{256, 128, 1},
          {448, 256, 10},
          {768, 256, 190},
          {192, 256, 2},
          {128, 128, 2},
          {64, 128, 2},
          {0, 128, 2},
          {256, 128, 11}},
         {6, 7, 8}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        WithCharacter(k.key, [&](const Character& c) {
            Guard();
            for (int i = 0; i < 40; ++i) c.guard();  // held
            ActionFrame = k.frame;
            ActionTick = k.tick;
            EXPECT_EQ(Runs(c, k.callsAfter), k.runs);
            std::set<int16_t> frames;
            for (int i = 0; i < 40; ++i) {
                c.guard();
                frames.insert(ActionFrame);
            }
            EXPECT_EQ(frames, std::set<int16_t>(k.endFrames.begin(), k.endFrames.end()));
        });
    }
}

TEST_F(CharacterGuard, TheCellRecordBeforeAndAfterTheTurn) {
    // Records 0 and 1 start at 7 in each of P1, P2, P5, P6; one call on frame
    // 0, then one that turns to frame 1.
    using Record = std::array<int16_t, 4>;
    struct Case {
        const char* key;
        int16_t ticksPerFrame;
        Record frame0;           // after the call on frame 0 (tick 0)
        Record frame0AfterTurn;  // after the call that turns to frame 1
        Record frame1;
    };
    const Case cases[] = {
        {"ril", 3, {80, 7, -40, 7}, {80, 7, -40, 7}, {80, 128, -38, -128}},
        {"mor", 2, {64, 7, 7, 7}, {64, 7, 7, 7}, {64, 128, -32, -128}},
        {"cro", 3, {100, 7, -50, 7}, {100, 7, -50, 7}, {100, 128, -50, -128}},
        {"liv", 2, {100, 128, -40, 7}, {100, 128, -40, 7}, {100, 128, -50, -128}},
    };
    auto record = [](int frame) {
        const FILELOAD::SkillStep& st = SkillStepTable[1][frame];
        return Record{st.P1, st.P2, st.P5, st.P6};
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        WithCharacter(k.key, [&](const Character& c) {
            Guard();
            for (int f : {0, 1}) {
                FILELOAD::SkillStep& st = SkillStepTable[1][f];
                st.P1 = st.P2 = st.P5 = st.P6 = 7;
            }
            ActionTick = -1;  // no turn on this call
            c.guard();
            EXPECT_EQ(record(0), k.frame0);
            EXPECT_EQ(record(1), (Record{7, 7, 7, 7}));
            ActionTick = static_cast<int16_t>(k.ticksPerFrame - 1);
            c.guard();
            EXPECT_EQ(ActionFrame, 1);
            EXPECT_EQ(record(0), k.frame0AfterTurn);
            EXPECT_EQ(record(1), k.frame1);
        });
    }
}

TEST_F(CharacterGuard, TheWeaponsSide) {
    // The side the weapon was on before is 7.
    struct Case {
        const char* key;
        int16_t frame;
        int16_t side;
        int16_t weaponX;
    };
    const Case cases[] = {
        {"cro", 1, 0, -10}, {"cro", 2, 1, -40}, {"cro", 5, 7, -41},  // cro's later frames keep the side
        {"liv", 0, 0, -56}, {"liv", 6, 0, -66},                      // liv's weapon is always behind
        {"ril", 0, 7, -5},  {"ril", 5, 7, -5},                       // ril's keeps its side
        {"mor", 2, 7, 99},                                           // mor has no weapon pose at all
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.key) + " frame " + std::to_string(k.frame));
        WithCharacter(k.key, [&](const Character& c) {
            Guard();
            ActionFrame = k.frame;
            PlayerWeaponLayer = 7;
            PlayerWeaponX = 99;
            c.guard();
            EXPECT_EQ(PlayerWeaponLayer, k.side);
            EXPECT_EQ(PlayerWeaponX, k.weaponX);
        });
    }
}

TEST_F(CharacterGuard, BehindAMenuTheFrameStandsStillButAHighTickTurnsItOnce) {
    struct Case {
        const char* key;
        int16_t frame, tick;
        int16_t frameAfter;
    };
    const Case cases[] = {
        {"mor", 3, 1, 3},     {"cro", 3, 1, 3},   {"liv", 3, 1, 3}, {"ril", 2, 1, 2},
        {"ril", 3, 100, 4},   {"liv", 4, 100, 5},  // a side-step started just before the menu opened
        {"mor", 100, 0, 100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.key) + " frame " + std::to_string(k.frame) + " tick " + std::to_string(k.tick));
        WithCharacter(k.key, [&](const Character& c) {
            Guard();
            ActionFrame = k.frame;
            ActionTick = k.tick;
            hensu::FieldState = 3;
            for (int i = 0; i < 6; ++i) {
                calls.clear();
                c.guard();
                EXPECT_GE(LastBodyCell().Left, 0) << "drawn at every call";
                EXPECT_EQ(ActionFrame, k.frameAfter);
            }
            EXPECT_EQ(ActionTick, k.tick >= 100 ? 0 : k.tick);
        });
    }
    // tia's guard turns only in play.
    SetUp();
    ActionState = "DEF";
    ActionFrame = 3;
    ActionTick = 100;
    hensu::FieldState = 3;
    actTIAL::ActGuard();
    EXPECT_EQ(ActionFrame, 3);
    EXPECT_EQ(ActionTick, 100);
    TearDown();
}

}  // namespace
