// The message windows: the typewriter and its codes, the keys, the
// questions and their answers, the face cache and the window pattern.
#include <functional>

#include "TalkFixture.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "platform/Basic.h"
#include "screens/modBP.h"
#include "screens/modShop.h"

namespace {

using namespace talktest;
using dataMAP1::EventCursor;
using KAIWA::TalkWindows;

class Talk : public TalkTest {};

TEST_F(Talk, TheTypewriter) {
    const struct Case {
        const char* what;
        const char* text;
        bool held;              // a go-on key held all along
        int16_t companion;      // CompanionIndex
        const char* slot4Name;  // the name left in actor slot 4
        int complete;           // the frame on which the text is complete
        const char* shown;
    } cases[] = {
        {"a character every 4 frames", "Pあい", false, 0, "", 16, "あい"},
        {"ends one step after its last character", "Pあいう", false, 0, "", 20, "あいう"},
        {"every 2 frames after S", "PSあい", false, 0, "", 13, "あい"},
        {"a held key types every frame", "Pあい", true, 0, "", 5, "あい"},
        {"E breaks the line; its follower comes on the next frame", "PEあ", false, 0, "", 13, "\rあ"},
        {"ending in E: complete on the next frame", "PあE", false, 0, "", 13, "あ\r"},
        {"ending in S: complete on the next frame", "PあS", false, 0, "", 13, "あ"},
        {"O: the companion's name", "POだ", false, 2, "ポチ", 16, "ポチだ"},
        {"O without a companion: the name left in slot 4", "PO", false, 0, "ポチ", 12, "ポチ"},
        {"O with no name at all", "PO", false, 0, "", 12, "イヌッピー"},
        {"ASCII letters other than the codes are shown", "PAbc", false, 0, "", 20, "Abc"},
    };
    for (const Case& c : cases) {
        SetUp();
        hensu::CompanionIndex = c.companion;
        ActorSlots::ActorTable[4].Name = c.slot4Name;
        Scene({Say(1, c.text), {0}});
        if (c.held) Hold('Z');
        modMAP::StartMapEvent();
        EXPECT_EQ(TypeToEnd(), c.complete) << c.what;
        EXPECT_EQ(TalkWindows[1].Shown, c.shown) << c.what;
        EXPECT_EQ(KAIWA::TypedChars, static_cast<int16_t>(vb::Len(c.text))) << c.what;
        TearDown();
    }
    SetUp();
}

// D runs the next commands at once: window 2 opens and types while window 1
// keeps what it had typed.
TEST_F(Talk, DRunsTheNextCommandsWithBothWindowsShown) {
    Scene({Say(1, "PあDい"), {5, 0, "bgm"}, Say(2, "Pう"), {0}});
    modMAP::StartMapEvent();
    Frames(11);
    EXPECT_EQ(TalkWindows[1].Shown, "あ");
    Frame();  // 12: the D
    EXPECT_EQ(EventCursor, 3);
    EXPECT_EQ(KAIWA::CurrentTalkWindow, 2);
    EXPECT_EQ(hensu::ConfirmLatch, 0);
    Frames(8);
    EXPECT_EQ(TalkWindows[1].Shown, "あ") << "window 1 types no more";
    EXPECT_EQ(TalkWindows[2].Shown, "う");
    EXPECT_EQ(Draws(6), 2);
    EXPECT_TRUE(TextDrawn("あ"));
    EXPECT_TRUE(TextDrawn("う"));
}

// A key held from before a text completes acts only after 20 more frames;
// a key pressed after all keys were released acts at once.
TEST_F(Talk, AKeyHeldFromBeforeWaitsForTheLatch) {
    Scene({Say(1, "Pあ"), Say(1, "Pい"), Say(1, "Pう"), {0}});
    Hold('Z');
    modMAP::StartMapEvent();
    ASSERT_EQ(TypeToEnd(), 4);
    Frames(19);
    EXPECT_EQ(EventCursor, 1);
    Frame();
    EXPECT_EQ(EventCursor, 2) << "20 frames after the text was complete";
    EXPECT_EQ(hensu::CancelLatch, 20);
    Release('Z');
    ASSERT_GT(TypeToEnd(), 0);
    Frame();
    Hold(sys::VK_RETURN);
    Frame();
    EXPECT_EQ(EventCursor, 3) << "a fresh press goes on at once";
}

// Decide and cancel on each row of each question: which answer runs, and
// where the scene is afterwards.
TEST_F(Talk, AnswersToTheQuestions) {
    enum Answer { None, Shop, BonusPoints, Partner, HealYes, HealNo, ChangeLeader, KeepLeader };
    const std::function<int32_t()> counters[] = {
        [] { return 0; },
        // the three screens stay open (game modes 9, 4 and 5) until they are left
        [] { return FormVM::GameMode == 9 ? 1 : 0; },
        [] { return FormVM::GameMode == 4 ? 1 : 0; },
        [] { return FormVM::GameMode == 5 ? 1 : 0; },
        [] { return dataMAP1::AnswerHealYesCalls; },
        [] { return dataMAP1::AnswerHealNoCalls; },
        [] { return dataMAP1::AnswerChangeLeaderCalls; },
        [] { return dataMAP1::AnswerKeepLeaderCalls; },
    };
    const struct Case {
        int16_t kind;  // 28, 29 or 30
        int downs;     // Down presses before the answer
        bool cancel;   // X instead of Z
        Answer answer;
        int16_t cursorAfter;  // EventCursor after the answer
        int16_t talkMode;
    } cases[] = {
        {28, 0, false, Shop, 2, 1},         {28, 1, false, BonusPoints, 2, 1}, {28, 2, false, Partner, 2, 1},
        {28, 3, false, None, 2, 1},         {28, 0, true, None, 2, 1},         {28, 4, false, Shop, 2, 1},
        {29, 0, false, HealYes, 2, 0},      {29, 1, false, HealNo, 2, 1},      {29, 0, true, HealNo, 2, 1},
        {30, 0, false, ChangeLeader, 2, 1}, {30, 1, false, KeepLeader, 2, 1},  {30, 0, true, KeepLeader, 2, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        const std::string what = "question " + std::to_string(c.kind - 27) + ", " + std::to_string(c.downs) +
                                 " down" + (c.cancel ? ", cancel" : ", decide");
        Scene({{c.kind}, Say(1, "Pどうする"), Say(1, "Pあと"), {0}});
        modMAP::StartMapEvent();
        ASSERT_EQ(EventCursor, 2) << what;
        for (int i = 0; i < c.downs; ++i) Tap(sys::VK_DOWN);
        ASSERT_GT(TypeToEnd(), 0) << what;
        int32_t before[8];
        for (int a = 0; a < 8; ++a) before[a] = counters[a]();
        Hold(c.cancel ? 'X' : 'Z');
        Frame();
        for (int a = 1; a < 8; ++a)
            EXPECT_EQ(counters[a]() - before[a], a == c.answer ? 1 : 0) << what << ": answer " << a;
        EXPECT_EQ(KAIWA::QuestionKind, 0) << what;
        EXPECT_EQ(KAIWA::ChoiceCursor, 1) << what;
        EXPECT_EQ(EventCursor, c.cursorAfter) << what;
        EXPECT_EQ(hensu::TalkMode, c.talkMode) << what;
        if (c.cursorAfter == 3) {
            EXPECT_EQ(FormVM::GameMode, 1) << what << ": back in the field";
            EXPECT_EQ(TalkWindows[1].Text, "Pあと") << what << ": the scene went on after the question's window";
        }
        if (c.answer == Shop) {
            // the scene waits for the shop, and goes on when it closes
            EXPECT_EQ(TalkWindows[1].Text, "Pどうする") << what;
            KAIWA::ResumeEventsAfterShop();
            EXPECT_EQ(EventCursor, 3) << what;
            EXPECT_EQ(FormVM::GameMode, 1) << what;
            EXPECT_EQ(TalkWindows[1].Text, "Pあと") << what;
        }
        if (c.answer == ChangeLeader || c.answer == KeepLeader) {
            // the reply is read where the answer wrote it: here an end
            Release(c.cancel ? 'X' : 'Z');
            Frame();
            Hold('Z');
            Frame();
            EXPECT_EQ(hensu::TalkMode, 0) << what;
        }
        TearDown();
    }
    SetUp();
}

// The cursor moves once per press, wraps both ways, and the rows are shown
// in every open window while the question waits.
TEST_F(Talk, TheAnswerCursor) {
    Scene({Say(2, "P質問の前"), {28}, Say(1, "Pどうする"), {0}});
    modMAP::StartMapEvent();
    ASSERT_GT(TypeToEnd(), 0);
    Tap('Z');
    ASSERT_EQ(KAIWA::QuestionKind, 1);
    Hold(sys::VK_DOWN);
    Frames(30);
    EXPECT_EQ(KAIWA::ChoiceCursor, 2) << "held: once";
    Release(sys::VK_DOWN);
    Frame();
    const struct {
        int vk;
        int16_t cursor;
    } steps[] = {{sys::VK_UP, 1}, {sys::VK_UP, 4}, {sys::VK_DOWN, 1}, {sys::VK_DOWN, 2}};
    for (const auto& s : steps) {
        Tap(s.vk);
        EXPECT_EQ(KAIWA::ChoiceCursor, s.cursor);
    }
    FormVM::JoyState.y = 0;  // the pad's axis counts as Up
    Frame();
    EXPECT_EQ(KAIWA::ChoiceCursor, 1);
    FormVM::JoyState.y = 5000;

    int rows = 0;
    for (const DX3DM::DrawCall& c : calls)
        if (c.kind == DX3DM::DrawCall::Text && c.text == "ボーナスポイント" && c.color == 0xFFFFFFFFu) ++rows;
    EXPECT_EQ(rows, 2) << "both windows show the rows";
}

// Esc held runs the scene on one stop a frame, without typing the windows it
// opens; while a question waits it does nothing.
TEST_F(Talk, EscapeSkipsStopByStopButNotAQuestion) {
    Scene({Say(1, "Pあいうえお"), Say(1, "Pかきくけこ"), {41, 0, "", 3}, Say(2, "Pさしすせそ"), {0}});
    modMAP::StartMapEvent();
    Hold(sys::VK_ESCAPE);
    Frame();
    EXPECT_EQ(EventCursor, 2);
    EXPECT_EQ(TalkWindows[1].Shown, "");
    Frame();
    EXPECT_EQ(EventCursor, 3) << "the wait";
    Frames(2);
    EXPECT_EQ(EventCursor, 3) << "no keys while it counts down";
    Frame();  // the wait ends, and Esc goes on at once
    EXPECT_EQ(EventCursor, 5);
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(TalkWindows[2].Shown, "") << "never typed";
    Release(sys::VK_ESCAPE);

    TearDown();
    SetUp();
    Scene({{29}, Say(1, "P回復する？"), {0}});
    modMAP::StartMapEvent();
    ASSERT_GT(TypeToEnd(), 0);
    Hold(sys::VK_ESCAPE);
    Frames(30);
    EXPECT_EQ(EventCursor, 2);
    EXPECT_EQ(KAIWA::QuestionKind, 2);
    EXPECT_EQ(hensu::TalkMode, 1);
}

// The face changes cells every 5 frames; after 25 changes it blinks.
TEST_F(Talk, TheFaceBlinks) {
    Face("f");
    Scene({Say(1, "P", "f"), {0}});
    modMAP::StartMapEvent();
    std::vector<int> cells;  // the face cell on each fifth frame
    for (int frame = 1; frame <= 150; ++frame) {
        Frame();
        if (frame % 5 != 0) continue;
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == TalkWindows[1].FaceSlot) cells.push_back(c.src.Left / 128 + 2 * (c.src.Top / 128));
    }
    std::vector<int> want;
    for (int tick = 1; tick <= 25; ++tick) want.push_back(tick % 2);  // 1, 0, 1, ...
    for (int cell : {2, 3, 2}) want.push_back(cell);                   // the blink: cells 2, 3, 4 (drawn as 2)
    want.push_back(1);                                                 // and round again
    want.push_back(0);
    EXPECT_EQ(cells, want);
}

// The face cache: a face already held loads nothing; a new one replaces the
// entry of the highest age (the later on a tie; while nothing was ever used,
// entry 1); every other entry ages by one.
TEST_F(Talk, TheFaceCache) {
    const struct Lookup {
        const char* key;
        int16_t slot;
        bool loads;
    } tables[][13] = {
        {{"f1", 41, true},
         {"f2", 50, true},
         {"f1", 41, false},
         {"f3", 49, true},
         {"f2", 50, false},
         {"", 42, false}},  // an empty key matches an entry never used
        {{"f1", 41, true},
         {"f2", 50, true},
         {"f3", 49, true},
         {"f4", 48, true},
         {"f5", 47, true},
         {"f6", 46, true},
         {"f7", 45, true},
         {"f8", 44, true},
         {"f9", 43, true},
         {"f10", 42, true},
         {"f1", 41, false},
         {"f11", 50, true},  // the eleventh face: f2's entry, now the oldest
         {"f2", 49, true}},
    };
    for (const auto& table : tables) {
        SetUp();
        for (int i = 1; i <= 11; ++i) Face("f" + std::to_string(i), 0xFF000000u + static_cast<uint32_t>(i));
        for (const Lookup& l : table) {
            if (!l.key) break;
            const gfx::Texture* before = DX3DM::TextureSlots[static_cast<size_t>(l.slot)].get();
            EXPECT_EQ(KAIWA::GetFaceTexture(l.key), l.slot) << l.key;
            const gfx::Texture* after = DX3DM::TextureSlots[static_cast<size_t>(l.slot)].get();
            EXPECT_EQ(after != before, l.loads) << l.key;
            if (l.loads) {
                ASSERT_NE(after, nullptr) << l.key;
                EXPECT_EQ(std::filesystem::path(gfx::Name(after)).filename(), std::string(l.key) + ".vnn");
            }
        }
        TearDown();
    }
    SetUp();
}

// A refused face key is named once, even when it is looked up again after
// its entry was replaced.
TEST_F(Talk, ARefusedFaceIsNamedOnce) {
    testing::internal::CaptureStderr();
    KAIWA::GetFaceTexture("../x");
    for (int i = 2; i <= 11; ++i) KAIWA::GetFaceTexture("g" + std::to_string(i));
    EXPECT_EQ(KAIWA::FaceCacheKeys[1], "g11");
    EXPECT_EQ(KAIWA::GetFaceTexture("../x"), 50);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("../x"), err.rfind("../x")) << err;
    EXPECT_NE(err.find("../x"), std::string::npos) << err;
    EXPECT_EQ(DX3DM::TextureSlots[50], nullptr);
}

// The window pattern: up to four pieces of the 256 x 256 picture, drawn
// additively, faint, and the normal blending restored after.
TEST_F(Talk, ThePatternsPieces) {
    struct Piece {
        int left, top, right, bottom, x, y;
    };
    const struct Case {
        float scroll, slow;
        std::vector<Piece> pieces;
    } cases[] = {
        {0, 0, {{0, 0, 256, 128, 70, 320}}},
        {100, 0, {{100, 0, 256, 128, 70, 320}, {0, 0, 100, 128, 226, 320}}},
        {0, 200, {{0, 200, 256, 256, 70, 320}, {0, 0, 256, 72, 70, 376}}},
        {200,
         200,
         {{200, 200, 256, 256, 70, 320}, {0, 200, 200, 256, 126, 320}, {200, 0, 256, 72, 70, 376},
          {0, 0, 200, 72, 126, 376}}},
        // 255.5 rounds to 256: the upper pieces are empty
        {100, 255.5f, {{100, 0, 256, 128, 70, 320}, {0, 0, 100, 128, 226, 320}}},
        {100.5f, 254.5f, {{100, 254, 256, 256, 70, 320}, {0, 254, 100, 256, 226, 320}, {100, 0, 256, 126, 70, 322},
                          {0, 0, 100, 126, 226, 322}}},
    };
    for (const Case& c : cases) {
        gameMain::PatternScroll = c.scroll;
        gameMain::PatternScrollSlow = c.slow;
        calls.clear();
        KAIWA::DrawScrollingPattern(70, 320, 256, 128);
        ASSERT_EQ(calls.size(), c.pieces.size()) << c.scroll << ", " << c.slow;
        for (size_t i = 0; i < calls.size(); ++i) {
            const DX3DM::DrawCall& d = calls[i];
            const Piece& p = c.pieces[i];
            EXPECT_EQ(d.slot, 8);
            EXPECT_EQ(d.src.Left, p.left) << i;
            EXPECT_EQ(d.src.Top, p.top) << i;
            EXPECT_EQ(d.src.Right, p.right) << i;
            EXPECT_EQ(d.src.Bottom, p.bottom) << i;
            EXPECT_FLOAT_EQ(d.x, static_cast<float>(p.x)) << i;
            EXPECT_FLOAT_EQ(d.y, static_cast<float>(p.y)) << i;
            EXPECT_EQ(d.color, 0x28FFFFFFu);
            EXPECT_TRUE(d.additive);
        }
        EXPECT_EQ(gfx::CurrentBlend(), gfx::Blend::Normal);
    }
}

}  // namespace
