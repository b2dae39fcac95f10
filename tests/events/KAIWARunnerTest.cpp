// The scene runner: which commands stop it, which go on, and a whole scene
// played by the field frame of the main loop from a key script.
#include <map>

#include "TalkFixture.h"
#include "actors/gameMain.h"
#include "events/dataKAISOU.h"

namespace {

using namespace talktest;
using dataMAP1::EventCursor;
using KAIWA::TalkWindows;

class Runner : public TalkTest {};

// Every kind of the table that goes on lets the window after it open in the
// same run; the kinds that stop leave it for later. The commands act on the
// bare room (a recollection refused by its argument, the way back leading to
// room (1, 1), a leader and a warp place outside their tables).
TEST_F(Runner, KindsThatGoOnAndKindsThatStop) {
    const struct {
        int16_t kind, param;
    } goOn[] = {{-1, 0},  {-2, 0},  {5, 0},   {7, 0},   {9, 0},   {10, 0},  {12, 0},  {13, 0},
                {15, 0},  {16, 0},  {17, 0},  {18, 0},  {19, 0},  {25, 0},  {28, 0},  {29, 0},
                {30, 0},  {32, 0},  {34, 0},  {38, 0},  {39, 0},  {203, 0}, {43, 0},  {45, 0},
                {46, 0},  {47, 0},  {200, 0}, {201, 0}, {202, 0}, {205, 0}, {206, 0}, {207, 0},
                {220, 0}, {222, -1}, {223, 0}, {229, 0}, {224, 0}, {225, 0}, {226, 0}, {227, 0}};
    for (const auto& g : goOn) {
        SetUp();
        dataKAISOU::SavedRoomX = 1;
        dataKAISOU::SavedRoomY = 1;
        Scene({{g.kind, g.param}, Say(1, "Pあ"), {0}});
        testing::internal::CaptureStderr();
        modMAP::StartMapEvent();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(EventCursor, 2) << "kind " << g.kind;
        EXPECT_EQ(TalkWindows[1].Active, 1) << "kind " << g.kind;
        EXPECT_EQ(hensu::TalkMode, 1) << "kind " << g.kind;
        TearDown();
    }
    // kind 0 ends the talk, 1 and 2 wait for the player, 41 waits; kinds
    // outside the table (those other pieces name) stop without any effect
    const struct {
        int16_t kind;
        int16_t talkMode;
    } stops[] = {{0, 0}, {1, 1}, {2, 1}, {41, 1}, {3, 1}, {22, 1}, {44, 1}, {204, 1}, {228, 1}, {-3, 1}};
    for (const auto& s : stops) {
        SetUp();
        Scene({{s.kind, 1, "", 10, 0, ""}, Say(1, "Pあ"), {0}});
        modMAP::StartMapEvent();
        EXPECT_EQ(EventCursor, 1) << "kind " << s.kind;
        EXPECT_EQ(TalkWindows[1].Active, s.kind == 1 ? 1 : 0) << "kind " << s.kind;
        EXPECT_EQ(hensu::TalkMode, s.talkMode) << "kind " << s.kind;
        TearDown();
    }
    SetUp();
}

// A scene without its end record runs to the end of the queue and ends
// there, as an end record ends it, instead of reading past the queue.
TEST_F(Runner, ACursorPastTheQueueEndsTheScene) {
    for (int16_t i = 1; i <= 145; ++i) dataMAP1::SetEventCommand(i, -1, 0, "", 0, 0, "");
    testing::internal::CaptureStderr();
    modMAP::StartMapEvent();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(hensu::FieldState, 0);
    EXPECT_EQ(hensu::ConfirmLatch, 1);
    EXPECT_NE(err.find("146"), std::string::npos) << err;
}

// A window with a face key that is no plain name opens without a face.
TEST_F(Runner, AFaceKeyThatIsNoPlainNameLeavesTheFaceEmpty) {
    // each would reach the picture "\templ\ch\good.vnn"
    for (const char* key : {"../ch/good", "..\\ch\\good"}) {
        SetUp();
        Face("good");
        testing::internal::CaptureStderr();
        Scene({Say(1, "Pあ", key), {0}});
        modMAP::StartMapEvent();
        const std::string err = testing::internal::GetCapturedStderr();
        const int16_t slot = TalkWindows[1].FaceSlot;
        EXPECT_EQ(DX3DM::TextureSlots[static_cast<size_t>(slot)], nullptr) << key;
        EXPECT_NE(err.find(key), std::string::npos) << key;
        TearDown();
    }
    SetUp();
}

// The main loop's field frame plays a scene from a key script. Each entry
// is what one pass left.
class FieldScene : public TalkTest {
protected:
    struct Pass {
        int16_t cursor, question, wait, talkMode;
        int16_t active1, active2, current;
        std::string shown1, shown2;
        int windowsDrawn;
    };
    void SetUp() override {
        TalkTest::SetUp();
        FormVM::Run.noPace = true;
        FormVM::GameMode = 1;
    }
    void Keys(const std::string& script) {
        std::string error;
        ASSERT_TRUE(FormVM::ParseKeyScript(script, FormVM::Run.keys, error)) << error;
    }
    void RunTo(int64_t last) {
        while (FormVM::PassCount < last) {
            calls.clear();
            FormVM::RendPass();
            passes[FormVM::PassCount] = {EventCursor,
                                         KAIWA::QuestionKind,
                                         KAIWA::EventWaitFrames,
                                         hensu::TalkMode,
                                         TalkWindows[1].Active,
                                         TalkWindows[2].Active,
                                         KAIWA::CurrentTalkWindow,
                                         TalkWindows[1].Shown,
                                         TalkWindows[2].Shown,
                                         Draws(6)};
        }
    }
    // The first pass at or after `from` whose cursor is `cursor`, 0 none.
    int64_t FirstPassAt(int16_t cursor, int64_t from = 1) const {
        for (const auto& [n, p] : passes)
            if (n >= from && p.cursor == cursor) return n;
        return 0;
    }
    std::map<int64_t, Pass> passes;
};

TEST_F(FieldScene, AScenePlaysStopByStop) {
    Scene({
        Say(1, "PEはじめ"),     // 1: a new page: line break, three characters
        Say(1, "Eつづき"),      // 2: continues the page
        Say(2, "P二つめ"),      // 3: right after a window: the second stop
        {28},                   // 4: goes on ...
        Say(1, "Pどうする？"),  // 5: ... and this window asks
        {-1},                   // 6
        {-2},                   // 7
        {41, 0, "", 5},         // 8: a wait of 5 frames
        Say(1, "P終わり"),      // 9
        {0},                    // 10
    });
    // Typing: a character every 4 frames, the line break's follower on the
    // next frame, complete one step after the last character.
    Keys("30 Z down\n31 Z up\n"     // window 1 complete at 21
         "50 Z down\n51 Z up\n"     // its continuation complete at 47
         "75 Z down\n76 Z up\n"     // window 2 complete at 70
         "100 Up down\n101 Up up\n" // the question's cursor wraps to row 4
         "105 Z down\n106 Z up\n"   // "何でもない": nothing opens
         "110 Z down\n111 Z up\n"   // the scene goes on to the wait
         "140 Z down\n141 Z up\n");
    modMAP::StartMapEvent();
    ASSERT_EQ(EventCursor, 1);

    RunTo(29);
    EXPECT_EQ(passes[16].shown1, "\rはじ");
    EXPECT_EQ(passes[17].shown1, "\rはじめ");
    EXPECT_EQ(passes[29].cursor, 1) << "the window holds the scene";
    RunTo(49);
    EXPECT_EQ(passes[30].cursor, 2) << "the go-on key resumed it";
    EXPECT_EQ(passes[47].shown1, "\rはじめ\rつづき") << "no P: the page goes on";
    EXPECT_EQ(passes[49].cursor, 2);
    RunTo(99);
    EXPECT_EQ(passes[50].cursor, 3);
    EXPECT_EQ(passes[50].current, 2);
    EXPECT_EQ(passes[60].active1, 1);
    EXPECT_EQ(passes[60].windowsDrawn, 2) << "both windows on screen";
    EXPECT_EQ(passes[74].cursor, 3) << "the second window stops the scene again";
    EXPECT_EQ(passes[75].cursor, 5) << "kind 28 went on to the window that asks";
    EXPECT_EQ(passes[75].question, 1);
    EXPECT_EQ(passes[75].shown1, "") << "P: window 1 starts a new page";
    EXPECT_EQ(passes[99].shown1, "どうする？");
    RunTo(109);
    EXPECT_EQ(KAIWA::ChoiceCursor, 1) << "the answer resets the cursor";
    EXPECT_EQ(passes[104].question, 1);
    EXPECT_EQ(passes[105].question, 0);
    EXPECT_EQ(passes[109].cursor, 5) << "the answer keeps the window";
    RunTo(145);
    EXPECT_EQ(passes[110].cursor, 8);
    EXPECT_EQ(passes[110].active1, 0);
    EXPECT_EQ(passes[110].active2, 0);
    EXPECT_EQ(passes[114].cursor, 8);
    EXPECT_EQ(passes[115].cursor, 9) << "the wait ends 5 frames after its command";
    EXPECT_EQ(passes[115].wait, 0);
    EXPECT_EQ(passes[139].talkMode, 1);
    EXPECT_EQ(passes[140].talkMode, 0) << "the end";
    EXPECT_EQ(passes[145].active1, 1) << "the end keeps the window's record";
    EXPECT_EQ(passes[145].shown1, "終わり");
    EXPECT_EQ(passes[145].windowsDrawn, 0) << "but it is drawn only in talk mode";

    // The next scene starts with both windows closed.
    Scene({{41, 0, "", 20}, {0}});
    modMAP::StartMapEvent();
    RunTo(150);
    EXPECT_EQ(passes[150].talkMode, 1);
    EXPECT_EQ(passes[150].active1, 0);
    EXPECT_EQ(passes[150].shown1, "");
    EXPECT_EQ(passes[150].windowsDrawn, 0);
}

}  // namespace
