/*
 * Checks how script text from the stk folder becomes the steps, attack rows and weapon poses of an
 * actor. Text takes one of two ways: LoadSkillScript compiles it straight into an actor's slot,
 * while PreloadSkillScript compiles it into one of four tables, from which the install functions
 * later copy it into a slot. Random choices fall when the text is compiled, so an installed script
 * repeats those of its preload. Both ways share the cache of parsed files and the water test, and
 * the load counter goes into the attack ids. All of this is global state, which is why the tests
 * reset it between cases.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Files.h"
#include "support/Headless.h"

namespace {

using namespace FILELOAD;
using ActorSlots::ActorTable;
using ActorSlots::AttackRow;

// Gives a test an empty script folder and a random source under its control. Steps, attack rows
// and pose lines count from 1, and the helpers below follow that.
class SkillScripts : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        // The hook reads rnd_ at the moment of the call, so a test may change the value between
        // two loads.
        vb::SetRndHook([this] { return rnd_; });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and must be gone before the fixture is.
        vb::SetRndHook({});
        hensu::ResetGameState();
    }
    // The path is handed back for the tests that change time stamps or remove the file.
    std::filesystem::path Script(const std::string& name, const std::string& text) {
        return folder_.Write("stk/" + name + ".vrn", text);
    }
    // Steps 1.. of a slot up to the first empty one.
    static int Compiled(int slot) {
        // Opcode 0 ends a script. Steps behind it may be left over from a longer script and are
        // not counted; the bound is tested first, so nothing past the last step is read.
        int n = 0;
        while (n < kMaxStep && SkillStepTable[slot][n + 1].Op != 0) ++n;
        return n;
    }
    static int Rows(int slot) {
        // Counts all rows with an id, gaps included. After InstallPlayerSkill this would count
        // unused rows too, as they receive an id as well.
        int n = 0;
        for (int r = 1; r <= kMaxAttackRow; ++r) n += !AttackTable[slot][r].Id.empty();
        return n;
    }
    static int Poses(int slot) {
        // A pose with duration 0 ends the list, just as opcode 0 ends the steps.
        int n = 0;
        while (n < kMaxPoseLine && WeaponPoseTable[slot][n + 1].Duration > 0) ++n;
        return n;
    }

    testsupport::ScratchFolder folder_;
    float rnd_ = 0.0f;
};

// Compares all the fields listed here, so a field that the expected step leaves out must hold its
// default. A value read into the wrong field is thus caught twice.
void ExpectStep(const SkillStep& got, const SkillStep& want, const std::string& what) {
    EXPECT_EQ(got.Op, want.Op) << what;
    EXPECT_EQ(got.P1, want.P1) << what;
    EXPECT_EQ(got.P2, want.P2) << what;
    EXPECT_EQ(got.P3, want.P3) << what;
    EXPECT_EQ(got.P4, want.P4) << what;
    EXPECT_EQ(got.P5, want.P5) << what;
    EXPECT_EQ(got.P6, want.P6) << what;
    EXPECT_EQ(got.Duration, want.Duration) << what;
    EXPECT_EQ(got.Text, want.Text) << what;
    EXPECT_EQ(got.Real, want.Real) << what;
    EXPECT_EQ(got.P16, want.P16) << what;
}

// Follows one line of each main kind into its table. HY gives a step, DAM gives an attack row and
// a step, and WY gives a pose but no step, which is why END is step 3.
TEST_F(SkillScripts, WorkedExampleCompiles) {
    Script("ex", "HY, 0, 0, 64, 64, -32, -64, 4, 0, 0\r\n"
                 "DAM, 10, 60, 20, -20, -80, 0, 6, 12, 1, 0, 0, 1.5, 1, 2.0, -3.0, a\r\n"
                 "WY, 0, 1, 8, -50, 0.5, 3\r\n"
                 "END\r\n");
    // The counter is raised before it is used: 16 becomes 17, which then appears in the attack id.
    ScriptLoadCounter = 16;
    // The cursor is moved away from its start so that the load can be seen to put it back to step
    // 1, timer 0.
    ActorTable[6].Step = 7;
    ActorTable[6].StepTimer = 3;
    LoadSkillScript(6, "ex");

    EXPECT_EQ(ScriptLoadCounter, 17);
    // HY names the source corner first and the size second, but they are stored the other way
    // round: the corner goes to P3 and P4, the size to P1 and P2.
    ExpectStep(SkillStepTable[6][1], {.Op = 1, .P1 = 64, .P2 = 64, .P3 = 0, .P4 = 0, .P5 = -32, .P6 = -64, .Duration = 4},
               "step 1");
    const AttackDef& a = AttackTable[6][1];
    // The sixteen values of a DAM line fill the row in the order of these checks, apart from the
    // id, which comes last.
    EXPECT_EQ(a.ReachNear, 10);
    EXPECT_EQ(a.ReachFar, 60);
    EXPECT_EQ(a.DepthFront, 20);
    EXPECT_EQ(a.DepthBack, -20);
    EXPECT_EQ(a.HeightLow, -80);
    EXPECT_EQ(a.HeightHigh, 0);
    EXPECT_EQ(a.ActiveTime, 6);
    EXPECT_EQ(a.HitStun, 12);
    EXPECT_EQ(a.IsPhysical, 1);
    EXPECT_EQ(a.Element, 0);
    EXPECT_EQ(a.Evadable, 0);
    EXPECT_EQ(a.Power, 1.5f);
    EXPECT_EQ(a.HitSound, 1);
    EXPECT_EQ(a.KnockX, 2.0);
    EXPECT_EQ(a.KnockY, -3.0);
    // The id from the script, then the slot, then the counter, with no separators: "a", 6, 17.
    EXPECT_EQ(a.Id, "a617");
    EXPECT_EQ(AttackActiveTime(6, 1), 6);
    EXPECT_EQ(SkillStepTable[6][2].Op, OpDAM);
    const WeaponPose& p = WeaponPoseTable[6][1];
    EXPECT_EQ(p.Cell, 0);
    EXPECT_EQ(p.Mirror, 1);
    EXPECT_EQ(p.OffsetX, 8);
    EXPECT_EQ(p.OffsetY, -50);
    EXPECT_EQ(p.Angle, 0.5);
    EXPECT_EQ(p.Duration, 3);
    EXPECT_EQ(SkillStepTable[6][3].Op, OpEND);
    EXPECT_EQ(SkillStepTable[6][4].Op, 0);
    // 0 means that no attack row is active yet; loading a DAM line does not start its attack.
    EXPECT_EQ(AttackRow[6], 0);
    EXPECT_EQ(ActorTable[6].Step, 1);
    EXPECT_EQ(ActorTable[6].StepTimer, 0);
    EXPECT_EQ(ActorSlots::WeaponPoseIndex[6], 1);
    EXPECT_EQ(ActorSlots::WeaponPoseTimer[6], 0);
}

// Every keyword's opcode and the order in which it reads its fields.
TEST_F(SkillScripts, KeywordsAndFieldOrder) {
    // Each line is compiled alone. Several words share an opcode, such as EFF with EFP and END
    // with WAZAEND, and REGE stores its one value in both P5 and Duration.
    struct Case {
        const char* line;
        SkillStep want;
    };
    const Case cases[] = {
        {"HY,1,2,3,4,5,6,7,8,0.25", {.Op = 1, .P1 = 3, .P2 = 4, .P3 = 1, .P4 = 2, .P5 = 5, .P6 = 6, .Duration = 7, .Real = 0.25, .P16 = 8}},
        {"ZANEND", {.Op = 20}},
        {"SCR,5,6,7", {.Op = 26, .P3 = 6, .P4 = 7, .Duration = 5}},
        {"REN", {.Op = 50}},
        {"RENMO", {.Op = 51}},
        {"MOVA,1,20,30", {.Op = 17, .P3 = 20, .P4 = 30, .Duration = 1}},
        {"MOVB,1,20,30,40", {.Op = 16, .P2 = 40, .P3 = 20, .P4 = 30, .Duration = 1}},
        {"MOVC,-1,20,998,40", {.Op = 15, .P2 = 40, .P3 = 20, .P4 = 998, .Duration = -1}},
        {"SINI", {.Op = 42}},
        {"ERASE,9", {.Op = 43, .Duration = 9}},
        {"MOVEND", {.Op = 18}},
        {"ZISIN,6", {.Op = 44, .P5 = 6}},
        {"EFF,hit1,3,4,2,1.5", {.Op = 11, .P5 = 3, .P6 = 4, .Duration = 2, .Text = "hit1", .Real = 1.5}},
        {"EFP,\"smoke\",-3,4,1,3.0", {.Op = 11, .P5 = -3, .P6 = 4, .Duration = 1, .Text = "smoke", .Real = 3.0}},
        {"EFFTO,e,1,2,0.5,3,4,5,6,7,8", {.Op = 12, .P1 = 7, .P2 = 8, .P3 = 4, .P4 = 5, .P5 = 1, .P6 = 2, .Duration = 6, .Text = "e", .Real = 0.5, .P16 = 3}},
        {"TOK,1,2,3,0.75", {.Op = 13, .P1 = 2, .P5 = 3, .Duration = 1, .Real = 0.75}},
        {"CURE", {.Op = 220}},
        {"MUTEKIPLAYER,60", {.Op = 207, .Duration = 60}},
        {"SHOWEP", {.Op = 225}},
        {"SHOWEP2", {.Op = 226}},
        {"SHOWEP3", {.Op = 227}},
        {"HEAL", {.Op = 206}},
        {"REGE,4", {.Op = 208, .P5 = 4, .Duration = 4}},
        {"MUTEKI,30", {.Op = 209, .Duration = 30}},
        {"DOKU,25", {.Op = 210, .Duration = 25}},
        {"MAHI,30,120", {.Op = 211, .P5 = 120, .Duration = 30}},
        {"KIZETU,31,121", {.Op = 212, .P5 = 121, .Duration = 31}},
        {"DARK,32,122", {.Op = 213, .P5 = 122, .Duration = 32}},
        {"ARMOR,40", {.Op = 215, .Duration = 40}},
        {"STEAL", {.Op = 232}},
        {"STEALG", {.Op = 233}},
        {"LOCK,1,2,3", {.Op = 249, .P3 = 3, .P5 = 1, .P6 = 2}},
        {"UNLOCK", {.Op = 248}},
        {"WAV,tiaatk1", {.Op = 10, .Text = "tiaatk1"}},
        {"UMB", {.Op = 202}},
        {"ZOKU", {.Op = 203}},
        {"MUKI", {.Op = 300}},
        {"WARP", {.Op = 301}},
        {"CHECK", {.Op = 130}},
        {"RET,7,8", {.Op = 2, .P3 = 7, .P4 = 8}},
        {"WAZAEND,whatever", {.Op = 3}},
        {"END", {.Op = 3}},
        {"STOP", {.Op = 33}},
        {"HAN", {.Op = 5}},
        {"TAB", {.Op = 123}},
    };
    for (const Case& c : cases) {
        hensu::ResetGameState();
        Script("k", std::string(c.line) + "\r\n");
        LoadSkillScript(5, "k");
        ExpectStep(SkillStepTable[5][1], c.want, c.line);
        // An empty second step shows that the keyword used up all its values. The word after
        // WAZAEND, for one, is read and dropped.
        EXPECT_EQ(SkillStepTable[5][2].Op, 0) << c.line;
    }
}

// One CHAIN line takes two steps, one for each name, so the lines after it move down by one. Both
// ZAN lines keep their steps, but the trail length is set during the load, where 5 overwrites 3.
TEST_F(SkillScripts, ChainGivesTwoStepsAndZanLastWins) {
    Script("c", "ZAN,3\r\nCHAIN,p,q\r\nZAN,5\r\nEND\r\n");
    LoadSkillScript(7, "c");
    EXPECT_EQ(SkillStepTable[7][1].Op, OpZAN);
    EXPECT_EQ(SkillStepTable[7][2].Op, OpCHAIN);
    EXPECT_EQ(SkillStepTable[7][2].Text, "p");
    EXPECT_EQ(SkillStepTable[7][3].Op, OpCHAIN2);
    EXPECT_EQ(SkillStepTable[7][3].Text, "q");
    EXPECT_EQ(SkillStepTable[7][4].Op, OpZAN);
    EXPECT_EQ(SkillStepTable[7][5].Op, OpEND);
    EXPECT_EQ(ActorSlots::TrailLength[7], 5);
}

// The random rules applied at load, with the random number fixed.
TEST_F(SkillScripts, RandomRulesAtLoad) {
    struct Case {
        const char* line;
        float rnd;
        // A pointer to a member lets each row of the table name the field that its rule changes.
        int16_t SkillStep::*field;
        int16_t want;
    };
    // It is the largest float below 1, so it shows the upper end of a range: a duration of 999
    // becomes 50 with 0 and 149 with this value, never 150.
    const float top = 0.99999994f;  // the largest Rnd value
    const Case cases[] = {
        {"HY,0,0,1,1,0,0,999,0,0", 0.0f, &SkillStep::Duration, 50},
        {"HY,0,0,1,1,0,0,999,0,0", top, &SkillStep::Duration, 149},
        {"HY,0,0,1,1,0,0,998,0,0", 0.0f, &SkillStep::Duration, 0},
        {"HY,0,0,1,1,0,0,998,0,0", top, &SkillStep::Duration, 79},
        {"MOVA,0,999,0", 0.0f, &SkillStep::P3, -250},
        {"MOVA,0,0,999", top, &SkillStep::P4, 149},
        {"MOVB,0,999,0,1", 0.5f, &SkillStep::P3, 150},
        {"MOVB,0,0,999,1", 0.0f, &SkillStep::P4, -50},
        {"MOVB,0,0,998,1", top, &SkillStep::P4, 149},
        {"MOVC,0,998,0,1", 0.0f, &SkillStep::P3, -150},
        {"MOVC,0,999,0,1", top, &SkillStep::P3, 199},
        {"MOVC,0,-999,0,1", 0.0f, &SkillStep::P3, -200},
        {"MOVC,0,0,999,1", 0.5f, &SkillStep::P4, 0},
        {"MOVC,0,0,998,1", 0.5f, &SkillStep::P4, 998},  // stays in a load
        {"UMA", 0.49f, &SkillStep::Op, OpUMA1},
        {"UMA", 0.5f, &SkillStep::Op, OpUMA2},
    };
    for (const Case& c : cases) {
        hensu::ResetGameState();
        rnd_ = c.rnd;
        Script("r", std::string(c.line) + "\r\n");
        LoadSkillScript(5, "r");
        EXPECT_EQ(SkillStepTable[5][1].*c.field, c.want) << c.line << " rnd " << c.rnd;
    }
    struct Voice {
        float rnd;
        const char* want;
    };
    // The three values fall into the three thirds of the range; 0.34 lies just past the first
    // border and so picks the second voice.
    for (Voice v : {Voice{0.0f, "v1"}, Voice{0.34f, "v2"}, Voice{top, "v3"}}) {
        rnd_ = v.rnd;
        Script("v", "VOI,v1,v2,v3\r\n");
        LoadSkillScript(5, "v");
        EXPECT_EQ(SkillStepTable[5][1].Op, OpVOI);
        EXPECT_EQ(SkillStepTable[5][1].Text, v.want) << v.rnd;
    }
}

// Jump offsets of display steps are halved (ties to even) while the leader
// stands more than 20 px deep in water.
TEST_F(SkillScripts, LeaderInWaterHalvesJumpOffsets) {
    // Halves go to the even neighbour: -15 gives -7.5 and then -8, -13 gives -6.5 and then -6, and
    // 9 gives 4.5 and then 4.
    struct Case {
        int slot;
        int16_t waterLevel;
        float height;
        int16_t p16;
        int16_t want;
    };
    const Case cases[] = {
        {1, 30, 0, -15, -8}, {1, 30, 0, -13, -6}, {1, 30, 0, 9, 4},
        {1, 20, 0, -15, -15},   // 20 px deep is not enough
        {1, 30, -12, -15, -15}, // jumping above its ground
        {1, 0, 0, -15, -15},    // a dry room
        {5, 30, 0, -15, -15},   // only the leader's loads
    };
    for (const Case& c : cases) {
        hensu::ResetGameState();
        modMAP::CurrentRoom().WaterLevel = c.waterLevel;
        // Both slots get the same height, so the case of slot 5 differs from the first one in its
        // slot alone.
        ActorSlots::ActorHeight[1] = c.height;
        ActorSlots::ActorHeight[5] = c.height;
        Script("w", "HY,0,0,1,1,0,0,4," + std::to_string(c.p16) + ",0\r\n");
        LoadSkillScript(static_cast<int16_t>(c.slot), "w");
        EXPECT_EQ(SkillStepTable[c.slot][1].P16, c.want) << "slot " << c.slot << " water " << c.waterLevel;
    }
}

TEST_F(SkillScripts, MissingFileKeepsTheOldScriptAndCursor) {
    Script("old", "HY,0,0,1,1,0,0,4,0,0\r\nDAM,1,2,3,4,5,6,7,8,1,0,0,1,1,0,0,w\r\nEND\r\n");
    LoadSkillScript(1, "old");
    // Everything a successful load would reset gets a value of its own first, so that what a
    // failed load keeps can be told from what it clears.
    ActorTable[1].Step = 2;
    ActorTable[1].StepTimer = 5;
    ActorSlots::WeaponPoseIndex[1] = 3;
    acKYOTU::ActionFrame = 2;
    acKYOTU::ActionTick = 9;
    AttackRow[1] = 1;
    ActorSlots::ScriptMoveMode[1] = 2;
    const int16_t counter = ScriptLoadCounter;

    // The last two names point at a script that does exist and are still refused, because they
    // contain path separators.
    for (const char* name : {"nothere", "", "../stk/old", "stk\\old"}) {
        LoadSkillScript(1, name);
        EXPECT_EQ(SkillStepTable[1][1].Op, OpHY) << name;
        EXPECT_EQ(SkillStepTable[1][3].Op, OpEND) << name;
        EXPECT_EQ(ActorTable[1].Step, 2) << name;
        EXPECT_EQ(ActorTable[1].StepTimer, 5) << name;
        EXPECT_EQ(ActorSlots::WeaponPoseIndex[1], 3) << name;
        EXPECT_EQ(acKYOTU::ActionFrame, 2) << name;
        EXPECT_EQ(acKYOTU::ActionTick, 9) << name;
        // A failed load is not without effect: it stops the running attack and the scripted
        // movement, although steps and cursor stay.
        EXPECT_EQ(AttackRow[1], 0) << name;
        EXPECT_EQ(ActorSlots::ScriptMoveMode[1], 0) << name;
    }
    // The counter moves on for failed loads too, once for each of the four names.
    EXPECT_EQ(ScriptLoadCounter, counter + 4);
}

TEST_F(SkillScripts, CounterWrapsAndIdsDifferBetweenLoads) {
    Script("d", "DAM,1,2,3,4,5,6,7,8,1,0,0,1,1,0,0,kick\r\nEND\r\n");
    // 98 becomes 99 and gives "kick" + 3 + 99. The next load wraps to 0 and gives "kick" + 3 + 0,
    // so the number has one or two digits.
    ScriptLoadCounter = 98;
    LoadSkillScript(3, "d");
    EXPECT_EQ(AttackTable[3][1].Id, "kick399");
    LoadSkillScript(3, "d");
    EXPECT_EQ(AttackTable[3][1].Id, "kick30");
    EXPECT_EQ(ScriptLoadCounter, 0);
}

// A load clears the first 200 steps' opcodes and durations only; other
// fields and longer scripts' later steps stay.
TEST_F(SkillScripts, ShorterScriptOverLongerOne) {
    std::string longer;
    // 250 steps reach past the 200 that a load clears, so both sides of that border can be
    // checked.
    for (int i = 0; i < 250; ++i) longer += "HY,1,2,3,4,5,6,7,8,0\r\n";
    Script("long", longer);
    Script("short", "END\r\n");
    LoadSkillScript(8, "long");
    LoadSkillScript(8, "short");
    EXPECT_EQ(SkillStepTable[8][1].Op, OpEND);
    EXPECT_EQ(SkillStepTable[8][2].Op, 0);
    EXPECT_EQ(SkillStepTable[8][2].Duration, 0);
    // P1 still comes from the longer script. A step is empty when its opcode is 0, whatever its
    // other fields say.
    EXPECT_EQ(SkillStepTable[8][2].P1, 3);
    // Nothing but the empty step 2 keeps playback from running on into these old steps.
    EXPECT_EQ(SkillStepTable[8][201].Op, OpHY);
    EXPECT_EQ(SkillStepTable[8][250].Duration, 7);
}

// Broken scripts compile as far as they can be read, and never crash.
TEST_F(SkillScripts, MalformedScripts) {
    std::string manySteps, manyDams, manyPoses;
    // The three loops go one past the limits of 500 steps, 10 attack rows and 200 pose lines.
    for (int i = 0; i < 501; ++i) manySteps += "STOP\r\n";
    for (int i = 0; i < 11; ++i) manyDams += "DAM,1,2,3,4,5,6,7,8,1,0,0,1,1,0,0,d" + std::to_string(i) + "\r\n";
    for (int i = 0; i < 201; ++i) manyPoses += "WY,0,1,2,3,0.1,2\r\n";
    struct Case {
        const char* what;
        std::string text;
        // The counts show where reading stopped. A line over the limit ends the compilation, so
        // the STOP after the eleventh DAM or the 201st WY is missing from them. A value that
        // cannot be read does the same, while an unknown word is passed over and reading goes on.
        int steps, rows, poses;
    };
    const Case cases[] = {
        {"empty file", "", 0, 0, 0},
        {"blank lines only", "\r\n\r\n  \r\n", 0, 0, 0},
        {"unknown and lower-case words are passed over", "hy,Hy,42,\"END \",foo\r\nSTOP\r\n", 1, 0, 0},
        {"breaks off inside a display step", "STOP\r\nHY,0,0,64", 1, 0, 0},
        {"breaks off inside an attack line", "STOP\r\nDAM,1,2,3", 1, 0, 0},
        {"breaks off before the dropped value", "STOP\r\nWAZAEND", 1, 0, 0},
        {"breaks off inside a pose line", "WY,0,1,2,3,0.5,4\r\nWY,0,1", 0, 0, 1},
        {"a word where a number belongs", "STOP\r\nERASE,ten\r\nSTOP\r\n", 1, 0, 0},
        {"a number out of 16 bits", "STOP\r\nERASE,40000\r\nSTOP\r\n", 1, 0, 0},
        {"a fraction is rounded half to even", "ERASE,2.5\r\nERASE,3.5\r\n", 2, 0, 0},
        {"more than 500 steps", manySteps, 500, 0, 0},
        {"an eleventh attack line", manyDams + "STOP\r\n", 10, 10, 0},
        {"more than 200 pose lines", manyPoses + "STOP\r\n", 0, 0, 200},
        {"an unclosed quote runs to the end", "STOP\r\nWAV,\"abc\r\nSTOP\r\n", 2, 0, 0},
        {"control bytes and stray commas", "\x01\x02,,\xff\xfe,STOP,,\r\n,STOP,", 2, 0, 0},
        {"a trailing separator", "STOP,", 1, 0, 0},
    };
    for (const Case& c : cases) {
        hensu::ResetGameState();
        Script("bad", c.text);
        LoadSkillScript(9, "bad");
        EXPECT_EQ(Compiled(9), c.steps) << c.what;
        EXPECT_EQ(Rows(9), c.rows) << c.what;
        EXPECT_EQ(Poses(9), c.poses) << c.what;
        EXPECT_EQ(AttackRow[9], 0) << c.what;
        EXPECT_EQ(ActorTable[9].Step, 1) << c.what;
    }
    // What was read of a broken-off command is kept in its (empty) step.
    hensu::ResetGameState();
    Script("cut", "HY,5,6,64");
    LoadSkillScript(9, "cut");
    // The opcode is stored after all the values have been read. A line that breaks off leaves its
    // first values behind, but the step still counts as empty and ends the script.
    EXPECT_EQ(SkillStepTable[9][1].Op, 0);
    EXPECT_EQ(SkillStepTable[9][1].P3, 5);
    EXPECT_EQ(SkillStepTable[9][1].P4, 6);
    EXPECT_EQ(SkillStepTable[9][1].P1, 64);
    EXPECT_EQ(SkillStepTable[9][2].Op, 0);
    EXPECT_EQ(SkillStepTable[9][1].Real, 0.0);
    EXPECT_EQ(SkillStepTable[9][1].Text, "");
}

// A name with a path in it loses its text, not its step, so the steps after it keep their numbers.
TEST_F(SkillScripts, NamesThatWouldLeaveTheFolderAreDropped) {
    Script("n", "CHAIN,..\\..\\etc,ok1\r\nWAV,a/b\r\nVOI,\"c:\\x\",ok2,..\r\nEFF,..,0,0,2,0\r\nWAV,ok3\r\n");
    rnd_ = 0.5f;  // the second voice
    LoadSkillScript(5, "n");
    EXPECT_EQ(SkillStepTable[5][1].Op, OpCHAIN);
    EXPECT_EQ(SkillStepTable[5][1].Text, "");
    EXPECT_EQ(SkillStepTable[5][2].Text, "ok1");
    EXPECT_EQ(SkillStepTable[5][3].Op, OpWAV);
    EXPECT_EQ(SkillStepTable[5][3].Text, "");
    EXPECT_EQ(SkillStepTable[5][4].Text, "ok2");
    EXPECT_EQ(SkillStepTable[5][5].Op, OpEFF);
    EXPECT_EQ(SkillStepTable[5][5].Text, "");
    EXPECT_EQ(SkillStepTable[5][6].Text, "ok3");
    // The choice is made before the name is checked: picking the refused first voice gives an
    // empty text, and the valid second one does not stand in for it.
    rnd_ = 0.0f;  // the first voice, which was not plain
    LoadSkillScript(5, "n");
    EXPECT_EQ(SkillStepTable[5][4].Text, "");
}

// A file is read once; a changed file, another game folder or a fresh start
// is read again.
TEST_F(SkillScripts, ParsedScriptsAreKept) {
    // What is kept is the parsed file, not the compiled steps. Two slots and a preload can
    // therefore share one parse, which gives one parsed and two reused.
    auto path = Script("s", "ERASE,1\r\n");
    LoadSkillScript(5, "s");
    LoadSkillScript(6, "s");
    PreloadSkillScript(0, "s", 3);
    EXPECT_EQ(SkillScriptCacheCounts().parsed, 1);
    EXPECT_EQ(SkillScriptCacheCounts().reused, 2);
    EXPECT_EQ(SkillStepTable[6][1].Duration, 1);

    // Rewritten at once with the same size: still seen.
    Script("s", "ERASE,2\r\n");
    LoadSkillScript(5, "s");
    EXPECT_EQ(SkillStepTable[5][1].Duration, 2);

    // An old file is trusted by its stamp; a new stamp is read again.
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // The stamp is put an hour back so that the file no longer counts as freshly written.
    std::filesystem::last_write_time(path, old);
    LoadSkillScript(5, "s");
    const auto parsed = SkillScriptCacheCounts().parsed;
    LoadSkillScript(5, "s");
    EXPECT_EQ(SkillScriptCacheCounts().parsed, parsed);
    Script("s", "ERASE,3\r\n");
    // The size is unchanged and the stamp only one second later, which must be enough for the file
    // to be read again.
    std::filesystem::last_write_time(path, old + std::chrono::seconds(1));
    LoadSkillScript(5, "s");
    EXPECT_EQ(SkillStepTable[5][1].Duration, 3);

    // Removed: the load fails and the old script stays.
    std::filesystem::remove(path);
    LoadSkillScript(5, "s");
    EXPECT_EQ(SkillStepTable[5][1].Duration, 3);

    {
        testsupport::ScratchFolder other;
        // The second scratch folder becomes the game folder while it exists. Its file is written
        // in capitals and still found as "s", since names are matched without regard to case.
        other.Write("STK/S.VRN", "ERASE,4\r\n");
        LoadSkillScript(5, "s");
        EXPECT_EQ(SkillStepTable[5][1].Duration, 4);
    }
    hensu::ResetGameState();
    // The reset drops the kept parses together with their counts.
    EXPECT_EQ(SkillScriptCacheCounts().parsed, 0);
}

// A kept parse goes stale neither by an old time stamp put back over new
// bytes (as copying tools do) nor by a file of a closer spelling appearing.
TEST_F(SkillScripts, KeptParseFollowsTheFileAndItsBytes) {
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    auto path = Script("Zq", "ERASE,1\r\n");
    std::filesystem::last_write_time(path, old);
    LoadSkillScript(5, "Zq");
    LoadSkillScript(5, "Zq");
    EXPECT_EQ(SkillScriptCacheCounts().parsed, 1);
    EXPECT_EQ(SkillScriptCacheCounts().reused, 1);

    Script("Zq", "ERASE,7\r\n");  // same size, the old stamp back
    // Name, size and stamp now equal those of the kept parse, so nothing but the bytes can give
    // the change away.
    std::filesystem::last_write_time(path, old);
    LoadSkillScript(5, "Zq");
    EXPECT_EQ(SkillStepTable[5][1].Duration, 7);

    // "zq" resolved to "Zq"; the exact spelling wins once it exists.
    LoadSkillScript(6, "zq");
    EXPECT_EQ(SkillStepTable[6][1].Duration, 7);
    auto exact = Script("zq", "ERASE,8\r\n");
    // The new file gets the same stamp as the old one, so it must be noticed by its spelling and
    // not by its age.
    std::filesystem::last_write_time(exact, old);
    LoadSkillScript(6, "zq");
    EXPECT_EQ(SkillStepTable[6][1].Duration, 8);
}

// Once its times have settled, a kept script is trusted by what the file
// system says of it, without reading it; a rewrite of the same size with
// the old modification time put back still shows (its change time is new),
// and so do a replacement and a file of a closer spelling appearing.
TEST_F(SkillScripts, ASettledScriptIsTrustedByItsStampsAndRewritesStillShow) {
    // The value is a large negative number of nanoseconds, so that no stamp is ever too fresh to
    // be relied on. The setting is global and TearDown leaves it alone, which is why the last line
    // of the test sets it to two seconds.
    gamefs::SetStampSettleNs(-(int64_t{1} << 62));  // every stamp counts as settled
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    auto path = Script("Zs", "ERASE,1\r\n");
    LoadSkillScript(5, "Zs");
    LoadSkillScript(5, "Zs");
    EXPECT_EQ(SkillScriptCacheCounts().parsed, 1);
    // unread counts the reuses in which the file was not even opened for comparison.
    EXPECT_EQ(SkillScriptCacheCounts().unread, 1);

    // Later than the file system's step of time: rewritten in place.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto before = std::filesystem::last_write_time(path);
    {
        // The block closes the stream before the stamp is put back; closing it afterwards would
        // write the bytes late and set a new modification time.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "ERASE,7\r\n";
    }
    std::filesystem::last_write_time(path, before);
    LoadSkillScript(5, "Zs");
    EXPECT_EQ(SkillStepTable[5][1].Duration, 7);

    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Script("Zs", "ERASE,8\r\n");  // replaced (written beside and renamed)
    std::filesystem::last_write_time(path, old);
    LoadSkillScript(5, "Zs");
    EXPECT_EQ(SkillStepTable[5][1].Duration, 8);

    LoadSkillScript(6, "zs");  // resolved to "Zs"
    EXPECT_EQ(SkillStepTable[6][1].Duration, 8);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    auto exact = Script("zs", "ERASE,9\r\n");
    // The exact spelling gets an old stamp, so it cannot win by being newer than "Zs".
    std::filesystem::last_write_time(exact, old);
    LoadSkillScript(6, "zs");
    EXPECT_EQ(SkillStepTable[6][1].Duration, 9);
    gamefs::SetStampSettleNs(2'000'000'000);
}

// A ZAN line of a preloaded script sets the afterimage length of the actor
// the script is installed into, not of the slot numbered like the preload.
TEST_F(SkillScripts, PreloadedTrailLengthGoesToTheInstalledActor) {
    Script("zgobkam1", "ZAN,4\r\nHY,0,0,2,2,0,0,5,0,0\r\nEND\r\n");
    Script("zgobdam1", "HY,0,0,1,1,0,0,3,0,0\r\nEND\r\n");
    Script("tiawaz2", "ZAN,6\r\nEND\r\n");
    // 9 appears in none of the scripts, so a length that a preload set by mistake would show in
    // the loop below.
    ActorSlots::TrailLength.fill(9);
    PreloadSkillScript(1, "zgobkam1", 3);
    PreloadSkillScript(1, "zgobdam1", 2);
    PreloadSkillScript(2, "tiawaz2", 1);
    for (int s = 0; s < kScriptSlots; ++s) EXPECT_EQ(ActorSlots::TrailLength[s], 9) << s;

    // Enemy slot s installs preload s - 5, so slot 6 takes index 1.
    InstallEnemyStanceScript(6);
    EXPECT_EQ(ActorSlots::TrailLength[6], 4);
    InstallEnemyHurtScript(6);  // a script without ZAN leaves the length
    EXPECT_EQ(ActorSlots::TrailLength[6], 4);
    InstallPlayerSkill(2);
    // Player skills go to slot 1 whatever their index, so the 6 from preload 2 must not appear in
    // slot 2.
    EXPECT_EQ(ActorSlots::TrailLength[1], 6);

    Script("zgobkam1", "HY,0,0,2,2,0,0,5,0,0\r\nEND\r\n");  // preloaded anew without ZAN
    PreloadSkillScript(1, "zgobkam1", 3);
    // Set to 2 so that a 4 remembered from the earlier preload would be seen if it were installed
    // again.
    ActorSlots::TrailLength[6] = 2;
    InstallEnemyStanceScript(6);
    EXPECT_EQ(ActorSlots::TrailLength[6], 2);
}

// ---- preload tables and installers ----

TEST_F(SkillScripts, PlayerSkillIsPreloadedAndInstalled) {
    Script("tiawaz2", "HY,0,0,64,64,-32,-64,999,-10,0\r\n"
                      "DAM,10,60,20,-20,-80,0,6,12,1,0,0,1.5,1,2.0,-3.0,slash\r\n"
                      "WY,0,1,8,-50,0.5,3\r\nWY,0,0,9,-40,0.25,2\r\n"
                      "WAZAEND,0\r\n");
    // With 0 drawn, the duration 999 becomes 50. The value is changed before the install to show
    // that it is not drawn again.
    rnd_ = 0.0f;
    PreloadSkillScript(2, "tiawaz2", 1);
    EXPECT_EQ(PreloadStepTable1[2][1].Duration, 50);
    // A preloaded id stays as written in the script; slot and counter are added during the
    // install.
    EXPECT_EQ(PreloadAttackTable[2][1].Id, "slash");
    EXPECT_EQ(PreloadStepTable1[2][2].Op, OpDAM);
    EXPECT_EQ(PreloadStepTable1[2][3].Op, OpEND);

    rnd_ = 0.9f;  // random choices were made at the preload
    ScriptLoadCounter = 40;
    AttackRow[1] = 4;
    ActorTable[1].Step = 9;
    acKYOTU::ActionFrame = 7;
    acKYOTU::ActionTick = 3;
    InstallPlayerSkill(2);
    EXPECT_EQ(ScriptLoadCounter, 41);
    ExpectStep(SkillStepTable[1][1], {.Op = 1, .P1 = 64, .P2 = 64, .P5 = -32, .P6 = -64, .Duration = 50, .P16 = -10},
               "installed step 1");
    EXPECT_EQ(SkillStepTable[1][2].Op, OpDAM);
    EXPECT_EQ(SkillStepTable[1][3].Op, OpEND);
    EXPECT_EQ(SkillStepTable[1][4].Op, 0);
    // "slash", slot 1 and counter 41 join to "slash141".
    EXPECT_EQ(AttackTable[1][1].Id, "slash141");
    EXPECT_EQ(AttackTable[1][1].KnockY, -3.0);
    // The suffix is added to empty rows as well, so after a player install a filled id does not
    // prove that the row holds an attack.
    EXPECT_EQ(AttackTable[1][2].Id, "141");  // a row never preloaded
    EXPECT_EQ(WeaponPoseTable[1][2].OffsetX, 9);
    EXPECT_EQ(WeaponPoseTable[1][3].Duration, 0);
    EXPECT_EQ(AttackRow[1], 0);
    EXPECT_EQ(ActorTable[1].Step, 1);
    EXPECT_EQ(acKYOTU::ActionFrame, 1);
    EXPECT_EQ(acKYOTU::ActionTick, 0);

    InstallPlayerSkill(2);
    EXPECT_EQ(AttackTable[1][1].Id, "slash142");
    // The suffix goes onto the copy. If it went into the preload, the second install would give
    // "slash141142".
    EXPECT_EQ(PreloadAttackTable[2][1].Id, "slash");
}

// A preload made while the leader stood in water keeps its halved offsets.
TEST_F(SkillScripts, PreloadUsesTheLatestWaterTest) {
    Script("w", "HY,0,0,1,1,0,0,4,-15,0\r\n");
    modMAP::CurrentRoom().WaterLevel = 30;
    // Nothing was preloaded at index 1, so this install copies an empty script. It is called
    // because installing refreshes ScriptInWater, which a preload merely reads.
    InstallPlayerSkill(1);  // makes the water test
    EXPECT_EQ(ScriptInWater, 1);
    PreloadSkillScript(3, "w", 1);
    EXPECT_EQ(PreloadStepTable1[3][1].P16, -8);
}

TEST_F(SkillScripts, PreloadLimits) {
    // Step n lasts n frames, so a duration also tells which step was stored.
    std::string steps85, steps31;
    for (int i = 0; i < 85; ++i) steps85 += "ERASE," + std::to_string(i + 1) + "\r\n";
    for (int i = 0; i < 31; ++i) steps31 += "ERASE," + std::to_string(i + 1) + "\r\n";
    Script("t85", steps85);
    Script("h31", steps31);
    PreloadSkillScript(1, "t85", 1);
    EXPECT_EQ(PreloadStepTable1[1][85].Duration, 85);
    InstallPlayerSkill(1);
    // The preload table has room for 85 steps, but an install copies the first 80.
    EXPECT_EQ(Compiled(1), 80);

    PreloadSkillScript(0, "h31", 2);
    EXPECT_EQ(PreloadStepTable2[0][30].Duration, 30);
    InstallEnemyHurtScript(5);
    // Hurt scripts are limited by their preload table, which takes 30 steps; the 31st was dropped
    // before the install.
    EXPECT_EQ(Compiled(5), 30);
}

// The preload knows fewer keywords: the others, and their values, are passed
// over as tokens.
TEST_F(SkillScripts, PreloadKeywordList) {
    // LOCK and MAHI leave no step here although a direct load knows them. In "WAZAEND,END" the
    // second word is the dropped value, so one END step results and STOP follows it.
    Script("p", "CHAIN,a,b\r\nLOCK,1,2,3\r\nMAHI,50,30\r\nMOVC,0,0,998,4\r\n"
                "ZISIN,7\r\nRET,3,4\r\nWAZAEND,END\r\nSTOP\r\n");
    rnd_ = 0.0f;
    PreloadSkillScript(1, "p", 3);
    const auto& t = PreloadStepTable3[1];
    EXPECT_EQ(t[1].Op, OpCHAIN);
    EXPECT_EQ(t[1].Text, "a");
    EXPECT_EQ(t[2].Op, OpMOVC);
    EXPECT_EQ(t[2].P4, -150);  // 998 is drawn at a preload
    EXPECT_EQ(t[2].P2, 4);
    EXPECT_EQ(t[3].Op, OpZISIN);
    EXPECT_EQ(t[3].P5, 7);
    EXPECT_EQ(t[4].Op, OpRET);
    EXPECT_EQ(t[4].P3, 3);
    EXPECT_EQ(t[5].Op, OpEND);
    EXPECT_EQ(t[6].Op, OpSTOP);
    EXPECT_EQ(t[7].Op, 0);
}

// Hurt, stance and companion scripts are installed without attack rows; a
// DAM line in one of them ends the installed copy and leaves the leader's
// techniques alone.
TEST_F(SkillScripts, EnemyAndCompanionInstallers) {
    // The third argument of a preload picks the table: 1 for player skills, 2 for hurt scripts, 3
    // for stances and 4 for the companion. The second is the index within it.
    Script("tiawaz1", "DAM,1,2,3,4,5,6,7,8,1,0,0,1,1,0,0,cut\r\nEND\r\n");
    Script("zgobdam1", "HY,0,0,1,1,0,0,3,0,0\r\nDAM,9,9,9,9,9,9,9,9,1,0,0,1,1,0,0,bite\r\nEND\r\n");
    Script("zgobkam1", "HY,0,0,2,2,0,0,5,0,0\r\nWY,0,1,1,1,0,4\r\nRET,0,0\r\n");
    Script("zinukam1", "HY,0,0,3,3,0,0,6,0,0\r\nSTOP\r\n");
    Script("zinuido5", "HY,0,0,4,4,0,0,7,0,0\r\nSTOP\r\n");
    PreloadSkillScript(1, "tiawaz1", 1);
    PreloadSkillScript(1, "zgobdam1", 2);
    PreloadSkillScript(2, "zgobkam1", 3);
    PreloadSkillScript(1, "zinukam1", 4);
    PreloadSkillScript(2, "zinuido5", 4);
    // The hurt script was preloaded at the same index and has a DAM line too, but its "bite" must
    // not replace "cut" in the player's attack rows.
    EXPECT_EQ(PreloadAttackTable[1][1].Id, "cut");
    EXPECT_EQ(PreloadStepTable1[1][1].Op, OpDAM);
    EXPECT_EQ(PreloadStepTable1[1][2].Op, OpEND);

    // A direct load fills the attack rows of slot 6 and leaves three steps there. The install that
    // follows has to clear the steps and leave the rows.
    LoadSkillScript(6, "zgobdam1");  // the rows a hurt install keeps
    const int16_t counter = ScriptLoadCounter;
    ActorTable[6].Step = 4;
    ActorSlots::ScriptMoveMode[6] = 1;
    AttackRow[6] = 2;
    InstallEnemyHurtScript(6);
    // HY is copied and the DAM line ends the copy, so one step remains of the three.
    EXPECT_EQ(Compiled(6), 1);
    EXPECT_EQ(SkillStepTable[6][1].Duration, 3);
    EXPECT_EQ(AttackTable[6][1].Id, "bite6" + std::to_string(counter));
    EXPECT_EQ(ActorTable[6].Step, 1);
    EXPECT_EQ(ActorSlots::ScriptMoveMode[6], 0);
    EXPECT_EQ(AttackRow[6], 0);
    // Unlike InstallPlayerSkill, a hurt install builds no ids and leaves the counter alone.
    EXPECT_EQ(ScriptLoadCounter, counter);

    InstallEnemyStanceScript(7);
    EXPECT_EQ(Compiled(7), 2);
    EXPECT_EQ(SkillStepTable[7][2].Op, OpRET);
    EXPECT_EQ(WeaponPoseTable[7][1].Duration, 4);

    InstallCompanionSkill(1);
    // Both companion skills are installed into slot 4, the second over the first.
    EXPECT_EQ(SkillStepTable[4][1].Duration, 6);
    InstallCompanionSkill(2);
    EXPECT_EQ(SkillStepTable[4][1].Duration, 7);

    InstallEnemyStanceScript(10);  // never preloaded: an empty script
    EXPECT_EQ(SkillStepTable[10][1].Op, 0);
    EXPECT_EQ(ActorTable[10].Step, 1);
}

// Slots and tables outside the bounds change nothing.
TEST_F(SkillScripts, OutOfBoundsArgumentsAreIgnored) {
    Script("x", "END\r\n");
    // There are four tables. The calls after it pass an index or slot beyond what their table or
    // function accepts, at the upper or the lower end.
    PreloadSkillScript(1, "x", 5);
    PreloadSkillScript(3, "x", 4);
    PreloadSkillScript(6, "x", 1);
    PreloadSkillScript(-1, "x", 2);
    LoadSkillScript(11, "x");
    LoadSkillScript(-1, "x");
    InstallPlayerSkill(6);
    InstallEnemyHurtScript(4);
    InstallEnemyStanceScript(11);
    InstallCompanionSkill(3);
    // The first argument is the table and the third the step: table 2 ends at step 30.
    EXPECT_FALSE(StorePreloadStep(2, 0, 31, 1, "", 0, 0, 0, 0));
    // The last value does not fit into 16 bits, so the step is refused instead of being cut down.
    EXPECT_FALSE(StorePreloadStep(1, 0, 1, 1, "", 0, 0, 0, 40000));
    EXPECT_TRUE(StorePreloadStep(4, 2, 80, 1, "t", 1, 2, 3, 4.5));
    // 4.5 is rounded half to even, which gives 4.
    EXPECT_EQ(PreloadStepTable4[2][80].P2, 4);
    // Calls that are turned away for their slot or index return before the counter is raised.
    EXPECT_EQ(ScriptLoadCounter, 0);
    for (int s = 0; s < kScriptSlots; ++s) EXPECT_EQ(SkillStepTable[s][1].Op, 0) << s;
}

}  // namespace
