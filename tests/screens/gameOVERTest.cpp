// Game mode 10 over a running field: the game-over caption and its
// countdown to the title, the end choice and its way back to the field, and
// the latch of a decide key held from before.
#include <gtest/gtest.h>

#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/FrameGlobals.h"
#include "platform/Sys.h"
#include "screens/ScreenFixture.h"
#include "screens/gameOVER.h"

namespace {

using namespace screentest;

class GameOverTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Restart();
    }
    // A new game, once the room's fade in has ended.
    void Restart() {
        hensu::FieldState = 0;  // as the title leaves it
        FILESYSTEM::NewGame();
        Passes(40);
        ASSERT_EQ(modBackHyoziH::TintFadeCounter, 0);
        Sounds();
    }
    // The game over with no lives left, else the main menu's end choice.
    static void Open(int16_t lives) {
        hensu::Lives = lives;
        if (lives <= 0) {
            gameOVER::StartGameOver();
        } else {
            hensu::FieldState = 3;
            gameOVER::OpenEndChoice();
        }
    }
    bool Drawn(int left, int top, int right, int bottom, float x, float y) const {
        for (const DX3DM::DrawCall* c : Draws(60))
            if (c->src.Left == left && c->src.Top == top && c->src.Right == right && c->src.Bottom == bottom &&
                c->x == x && c->y == y)
                return true;
        return false;
    }
};

TEST_F(GameOverTest, CaptionsAndTheCountdownByLivesAndReactionMode) {
    const struct {
        int16_t lives;
        int16_t altReactions;
        bool caption, choices, countdown;
    } cases[] = {
        {0, 0, true, false, true},
        {0, -1, true, false, false},  // the alternative reactions wait for a key
        {-1, 0, false, false, true},
        {1, 0, false, true, false},
        {1, -1, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("lives " + std::to_string(c.lives) + ", alternative " + std::to_string(c.altReactions));
        Restart();
        modFILE::AltReactionMode = c.altReactions;
        Open(c.lives);
        EXPECT_EQ(FormVM::GameMode, 10);
        EXPECT_EQ(gameOVER::GameOverChoice, 2);
        Passes(1);
        EXPECT_EQ(Drawn(0, 80, 256, 105, 230, 280), c.caption);
        EXPECT_EQ(Drawn(128, 64, 192, 80, 285, 338), c.choices);
        EXPECT_EQ(Drawn(202, 64, 250, 80, 285, 363), c.choices);
        EXPECT_EQ(Draws(18).size(), c.choices ? 1u : 0u);
        // The field runs behind: its black bars over it.
        EXPECT_EQ(Draws(98).size(), 2u);

        Passes(478);
        EXPECT_TRUE(Sounds().empty());
        Passes(1);  // the 480th frame: the choice is applied
        EXPECT_EQ(Sounds().size(), c.countdown ? 2u : 0u);
        EXPECT_EQ(modBackHyoziH::TintFadeCounter, c.countdown ? 30 : 0);
        Passes(28);
        EXPECT_EQ(FormVM::GameMode, 10);
        Passes(1);
        EXPECT_EQ(FormVM::GameMode, c.countdown ? 2 : 10);
    }
}

TEST_F(GameOverTest, TheCountdownEndsInSoundsAndAFadeToTheTitle) {
    Open(0);
    Passes(480);
    EXPECT_EQ(gameOVER::GameOverCountdown, 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"def/item.vrw", "def/kira1.vrw"}));
    EXPECT_EQ(SoundGroups(), (std::vector<int>{2, 2}));
    Passes(29);
    EXPECT_EQ(FormVM::GameMode, 2);
}

TEST_F(GameOverTest, AFadeRunningWhenTheScreenOpensDoesNotLeadToTheTitle) {
    for (int16_t lives : {0, 1}) {
        SCOPED_TRACE("lives " + std::to_string(lives));
        modFILE::AltReactionMode = -1;  // no countdown either
        modBackHyoziH::StartColorFade(0, 0xFFFFFF);  // a room entered a moment ago
        Passes(10);
        Open(lives);
        Passes(40);
        EXPECT_EQ(FormVM::GameMode, 10);
        EXPECT_EQ(modBackHyoziH::BackdropTint, 0xFFFFFF);
        // The screen's own fade still does.
        Tap(sys::VK_RETURN);
        Passes(40);
        EXPECT_EQ(FormVM::GameMode, 2);
        Restart();
    }
}

TEST_F(GameOverTest, OnTheGameOverOnlyTheTitleCanBeChosen) {
    Open(0);
    Passes(2);
    Tap(sys::VK_DOWN);
    Tap(sys::VK_UP);
    EXPECT_EQ(gameOVER::GameOverChoice, 2);
    EXPECT_TRUE(Sounds().empty());
    Tap(sys::VK_RETURN);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"def/item.vrw", "def/kira1.vrw"}));
    Passes(27);
    EXPECT_EQ(FormVM::GameMode, 10);
    Passes(1);
    EXPECT_EQ(FormVM::GameMode, 2);
}

TEST_F(GameOverTest, TheEndChoiceMovesAndReturnsToTheField) {
    Open(1);
    Passes(2);
    Tap(sys::VK_DOWN);  // past 2: back to 1
    EXPECT_EQ(gameOVER::GameOverChoice, 1);
    Tap(sys::VK_UP);  // below 1: 2
    EXPECT_EQ(gameOVER::GameOverChoice, 2);
    Press(sys::VK_DOWN);
    Passes(1);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].key, "PRL7J");
    EXPECT_EQ(effects[0].x, modBackHyoziH::CameraX + 270);
    EXPECT_EQ(effects[0].y, 350);
    ASSERT_EQ(Draws(18).size(), 1u);
    EXPECT_EQ(Draws(18)[0]->x, 265);
    EXPECT_EQ(Draws(18)[0]->y, 345);
    Release(sys::VK_DOWN);
    Passes(1);
    Sounds();
    // The field stands still behind the end choice.
    const float x = ActorSlots::ActorX[1];
    EXPECT_EQ(hensu::FieldState, 3);

    Tap(sys::VK_RETURN);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"def/item.vrw", "def/kira1.vrw"}));
    EXPECT_EQ(SoundGroups(), (std::vector<int>{1, 1}));
    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(hensu::FieldState, 0);
    EXPECT_EQ(modBackHyoziH::TintFadeCounter, 0);
    EXPECT_EQ(ActorSlots::ActorX[1], x);
    Passes(1);
    EXPECT_EQ(FormVM::GameMode, 1);
}

TEST_F(GameOverTest, ADecideKeyHeldFromTheMenuDoesNothingUntilPressedAgain) {
    for (int16_t lives : {0, 1}) {
        SCOPED_TRACE("lives " + std::to_string(lives));
        Press(sys::VK_RETURN);
        Passes(1);
        Open(lives);
        Passes(10);
        EXPECT_EQ(modBackHyoziH::TintFadeCounter, 0);
        EXPECT_TRUE(Sounds().empty());
        Release(sys::VK_RETURN);
        Passes(1);
        Press(sys::VK_RETURN);
        Passes(1);
        Release(sys::VK_RETURN);
        EXPECT_EQ(modBackHyoziH::TintFadeCounter, 30);  // choice 2: to the title
        Passes(40);
        ASSERT_EQ(FormVM::GameMode, 2);
        Restart();
    }
}

// The decide on "back to the field" leaves the rest of the frame's input to
// run: a direction held with it still moves the choice, with its sparkle and
// sounds. The decide on "to the title" ends the input there.
TEST_F(GameOverTest, OnlyTheDecideToTheTitleEndsTheFramesInput) {
    struct Case {
        const char* what;
        int16_t choice;  // when the decide comes
        int direction;   // held with the decide, 0 none
        int16_t choiceAfter;
        int mode;        // the game mode after the frame
        bool moved;      // the sparkle and the moving sounds
    };
    const Case cases[] = {
        {"to the field, Down held", 1, sys::VK_DOWN, 2, 1, true},
        {"to the field, Up held", 1, sys::VK_UP, 2, 1, true},
        {"to the field alone", 1, 0, 1, 1, false},
        {"to the title, Down held", 2, sys::VK_DOWN, 2, 10, false},
        {"to the title, Up held", 2, sys::VK_UP, 2, 10, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Restart();
        Open(1);
        Passes(2);
        if (k.choice == 1) Tap(sys::VK_DOWN);
        ASSERT_EQ(gameOVER::GameOverChoice, k.choice);
        Sounds();
        Press(sys::VK_RETURN);
        if (k.direction != 0) Press(k.direction);
        Passes(1);
        Release(sys::VK_RETURN);
        if (k.direction != 0) Release(k.direction);
        EXPECT_EQ(gameOVER::GameOverChoice, k.choiceAfter);
        EXPECT_EQ(FormVM::GameMode, k.mode);
        EXPECT_EQ(modBackHyoziH::TintFadeCounter, k.choice == 2 ? 30 : 0);
        std::vector<std::string> expected{"def/item.vrw", "def/kira1.vrw"};
        if (k.moved) expected.insert(expected.end(), {"def/comm1.vrw", "def/kira2.vrw"});
        EXPECT_EQ(Sounds(), expected);
        EXPECT_EQ(effects.size(), k.moved ? 1u : 0u);
        Passes(40);  // let a fade to the title end
    }
}

}  // namespace
