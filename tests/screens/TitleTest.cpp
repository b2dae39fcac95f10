// The title screen through main-loop passes: the cursor and its markers,
// held directions, held decide keys, the exit fade, the rows' ways out, and
// what opening the title puts back.
#include <gtest/gtest.h>

#include <functional>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/ConfigFile.h"
#include "platform/FrameGlobals.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "screens/ScreenFixture.h"
#include "screens/Title.h"
#include "screens/config.h"

namespace {

using namespace screentest;
using ActorSlots::ActorX;
using ActorSlots::ActorY;

// Tests open the title with OpenTitle, feed it keys through Press, Release or Tap, and advance it
// with Passes. They then compare global state and the recorded draws and sounds. The state lives
// in globals, so a test that opens the title several times must itself put back what an earlier
// round changed.
class TitleTest : public ScreenTest {
protected:
    // The slot has to be set before InitTitle, which picks the starting row from it: slot 0 starts
    // the cursor on row 1, slot 4 on row 0. A stored last-slot file can replace the value given
    // here.
    void OpenTitle(int16_t lastSlot) {
        FILELOAD::CurrentSaveSlot = lastSlot;
        Title::InitTitle();
    }
    // The left marker's place in the last pass.
    std::pair<float, float> LeftMarker() const {
        // Both markers are drawn with picture 18, and a negative rotation tells the left one
        // apart. With no such draw the result is (-1, -1), which matches no row, so a comparison
        // fails cleanly.
        for (const DX3DM::DrawCall* c : Draws(18))
            if (c->rotation < 0) return {c->x, c->y};
        return {-1, -1};
    }
};

TEST_F(TitleTest, CursorCyclesWithAndWithoutAContinueRow) {
    // Without a slot to continue, row 0 is skipped: Down from row 3 wraps to 1, and Up from row 1
    // wraps to 3. With slot 4 the cycle takes in row 0 as well.
    const struct {
        int16_t lastSlot;
        int key;
        int16_t start;
        std::vector<int16_t> rows;
    } cases[] = {
        {0, sys::VK_DOWN, 1, {2, 3, 1, 2}},
        {0, sys::VK_UP, 1, {3, 2, 1, 3}},
        {4, sys::VK_DOWN, 0, {1, 2, 3, 0}},
        {4, sys::VK_UP, 0, {3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("last slot " + std::to_string(c.lastSlot) + ", key " + std::to_string(c.key));
        OpenTitle(c.lastSlot);
        Passes(1);
        EXPECT_EQ(Title::TitleCursor, c.start);
        for (int16_t row : c.rows) {
            Press(c.key);
            Passes(1);
            EXPECT_EQ(Title::TitleCursor, row);
            // Rows are 25 pixels apart, so row 2 puts the left marker at 317 + 50 = 367.
            EXPECT_EQ(LeftMarker(), std::make_pair(230.0f, 317.0f + 25 * row));
            Release(c.key);
            // The title needs a pass with the key up. Otherwise the next press would count as the
            // same hold and wait for the repeat.
            Passes(1);
        }
    }
}

TEST_F(TitleTest, AMoveSparklesAtTheNewRowAndSoundsInItsGroup) {
    OpenTitle(0);
    Passes(1);
    // Discards the sounds made so far, so that the comparison below sees only those of the move.
    Sounds();
    Press(sys::VK_DOWN);
    Passes(1);
    // The move is from row 1 to row 2. The sparkles have their own offsets: y is 360, while the
    // left marker of that row stands at 367 and the right one at 372.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].key, "PRL7J");
    EXPECT_EQ(effects[0].x, 230);
    EXPECT_EQ(effects[0].y, 360);
    EXPECT_EQ(effects[1].x, 420);
    EXPECT_EQ(effects[1].y, 360);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"def/comm1.vrw", "def/kira2.vrw"}));
    EXPECT_EQ(SoundGroups(), (std::vector<int>{2, 2}));
    const auto right = Draws(18);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[1]->x, 380);
    EXPECT_EQ(right[1]->y, 372);
}

TEST_F(TitleTest, AHeldDirectionMovesAtOnceAndThenEveryTwentyOneFrames) {
    OpenTitle(4);  // four rows, so every move shows
    Passes(1);
    Press(sys::VK_DOWN);
    std::vector<int> moves;
    int16_t before = Title::TitleCursor;
    for (int pass = 1; pass <= 64; ++pass) {
        Passes(1);
        if (Title::TitleCursor != before) moves.push_back(pass);
        before = Title::TitleCursor;
    }
    // The first move comes on the pass that sees the press, then one every 21 passes: 1, 22, 43,
    // 64. The loop ends exactly on the fourth move.
    EXPECT_EQ(moves, (std::vector<int>{1, 22, 43, 64}));
    // Let go, the next press moves at once.
    Release(sys::VK_DOWN);
    Passes(1);
    Press(sys::VK_DOWN);
    Passes(1);
    EXPECT_NE(Title::TitleCursor, before);
}

TEST_F(TitleTest, ADecideKeyHeldFromBeforeDoesNothingUntilPressedAgain) {
    Press('Z');
    // This pass runs before the title opens, so the key is already down when the title first reads
    // it.
    Passes(1);
    OpenTitle(0);
    // The cursor is set directly, so that Z stays the only key involved.
    Title::TitleCursor = 2;  // settings
    Passes(10);
    EXPECT_EQ(FormVM::GameMode, 2);
    Release('Z');
    Passes(1);
    EXPECT_EQ(FormVM::GameMode, 2);
    Press('Z');
    Passes(1);
    EXPECT_EQ(FormVM::GameMode, 3);
}

TEST_F(TitleTest, HeldEscEndsTheProgramTwentyNineFramesAfterItWasLastHeld) {
    // The 40-frame hold is longer than the 29-frame wait, which shows that the wait starts over
    // while the key is down and only runs out after release.
    for (int held : {1, 4, 40}) {
        SCOPED_TRACE("held " + std::to_string(held) + " frames");
        // The round before ended with the flag at 1, which would fail the check after 28 passes.
        FormVM::QuitFlag = 0;
        OpenTitle(0);
        Press(sys::VK_ESCAPE);
        Passes(held);
        Release(sys::VK_ESCAPE);
        Passes(28);
        EXPECT_EQ(FormVM::QuitFlag, 0);
        Passes(1);
        EXPECT_EQ(FormVM::QuitFlag, 1);
    }
}

// Choosing the exit row only starts a countdown, and another row can still be chosen while it
// runs. Leaving the title that way must drop the countdown, or it would run out after the return.
TEST_F(TitleTest, AnExitLeftDuringItsFadeDoesNotEndALaterTitle) {
    const struct {
        const char* name;
        int16_t row;                 // chosen during the exit fade
        int16_t mode;                // where it leads
        std::function<void()> back;  // and the way back to the title
    } cases[] = {
        {"settings", 2, 3,
         [this] {
             Tap(sys::VK_UP);  // row 1 leaves the settings
             Tap(sys::VK_RETURN);
         }},
        {"new game", 1, 1, [] { Title::InitTitle(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormVM::QuitFlag = 0;
        OpenTitle(0);
        Passes(1);
        Title::TitleCursor = 3;
        Tap(sys::VK_RETURN);
        // Makes sure the exit is really pending; without it the rest would pass without testing
        // anything.
        ASSERT_EQ(Title::TitleExitChosen, 1);
        Title::TitleCursor = c.row;
        Tap(sys::VK_RETURN);
        ASSERT_EQ(FormVM::GameMode, c.mode);
        Passes(5);
        c.back();
        ASSERT_EQ(FormVM::GameMode, 2);
        // Sixty passes are well beyond the 29 an exit takes, so a surviving countdown would show.
        Passes(60);
        EXPECT_EQ(FormVM::QuitFlag, 0);
        EXPECT_EQ(FormVM::GameMode, 2);
    }
}

TEST_F(TitleTest, TheExitRowFadesToBlackAndEnds) {
    OpenTitle(0);
    // Opening sets the same fade counter to 30. These passes let that fade run out, so the 30
    // checked below comes from the exit.
    Passes(31);
    Title::TitleCursor = 3;
    Press(sys::VK_RETURN);
    Passes(1);
    EXPECT_EQ(modBackHyoziH::TintFadeCounter, 30);
    Release(sys::VK_RETURN);
    Passes(28);
    EXPECT_EQ(FormVM::QuitFlag, 0);
    // The picture darkens with the fade.
    const auto picture = Draws(1);
    ASSERT_EQ(picture.size(), 1u);
    // The colour bytes fall while the top byte, alpha, stays at 0xFF: the picture goes dark
    // without turning transparent.
    EXPECT_LT(picture[0]->color & 0xFF, 0x30u);
    EXPECT_EQ(picture[0]->color >> 24, 0xFFu);
    Passes(1);
    EXPECT_EQ(FormVM::QuitFlag, 1);
}

TEST_F(TitleTest, OpeningPutsTheLeaderAndTheFieldAtRest) {
    // Each value set here differs from the one expected after opening, so a reset that is left out
    // shows up.
    ActorX[1] = 700;
    ActorY[1] = 100;
    ActorSlots::ActorTable[1].Facing = 1;
    ActorSlots::ActorHeight[1] = -50;
    ActorSlots::ScriptMoveMode[1] = 2;
    acKYOTU::ActionState = "DAM";
    acKYOTU::HeldRight = 1;
    acKYOTU::PlayerGlowTimer[1] = 9;
    FieldHud::ChargeFlashTimer = 4;
    FieldHud::BestComboHits = 12;
    FieldHud::BestComboDamage = 900;
    ActorSlots::ComboHits[7] = 3;
    ActorSlots::ComboDamage[10] = 40;
    modBackHyoziH::CameraX = 200;
    hensu::FieldState = 3;
    modFILE::FileScreenMode = 2;
    OpenTitle(0);

    EXPECT_EQ(FormVM::GameMode, 2);
    EXPECT_EQ(hensu::CancelLatch, 300);
    EXPECT_EQ(hensu::FieldState, 0);
    EXPECT_EQ(ActorSlots::ActorTable[1].State, 1);
    EXPECT_EQ(ActorSlots::ActorTable[1].Facing, 0);
    EXPECT_EQ(ActorX[1], 130);
    EXPECT_EQ(ActorY[1], 420);
    EXPECT_EQ(ActorSlots::ActorHeight[1], 0);
    EXPECT_EQ(ActorSlots::ScriptMoveMode[1], 0);
    EXPECT_EQ(acKYOTU::ActionState, "");
    EXPECT_EQ(acKYOTU::HeldRight, 0);
    EXPECT_EQ(acKYOTU::PlayerGlowTimer[1], 0);
    EXPECT_EQ(FieldHud::ChargeFlashTimer, 0);
    EXPECT_EQ(modBackHyoziH::CameraX, 0);
    EXPECT_EQ(modMOVE::FieldMaxX, 1024);
    EXPECT_EQ(modMOVE::FieldMaxY, 480);
    EXPECT_EQ(modMAP::SkipRoomItemOnce, 1);
    EXPECT_EQ(FieldHud::BestComboHits, 0);
    EXPECT_EQ(FieldHud::BestComboDamage, 0);
    EXPECT_EQ(ActorSlots::ComboHits[7], 0);
    EXPECT_EQ(ActorSlots::ComboDamage[10], 0);
    EXPECT_EQ(modFILE::FileScreenMode, 1);
    EXPECT_EQ(hensu::ItemPopupEnabled, 1);
    EXPECT_EQ(angouVOX::CurrentMusic, "bouken");
    // The fade in from grey.
    EXPECT_EQ(modBackHyoziH::TintFadeCounter, 30);
    Passes(1);
    ASSERT_EQ(Draws(1).size(), 1u);
    EXPECT_EQ(Draws(1)[0]->x, 0);
    // Packed colours compare from the top byte down, so the two bounds together also prove that
    // alpha is 0xFF.
    EXPECT_LT(Draws(1)[0]->color, 0xFFFFFFFFu);
    EXPECT_GT(Draws(1)[0]->color, 0xFF888888u);
}

// Only buttons 0 to 7 are candidates, and the five others can never fill all eight. With 7, 6 and
// 5 taken, 4 is the answer; five actions sharing button 7 take up just one, leaving 6; numbers
// from 20 up take none, leaving 7.
TEST_F(TitleTest, TheHealButtonIsTheHighestFreeOfTheFirstEight) {
    const struct {
        int16_t z, x, guard, jump, menu, heal;
    } cases[] = {
        {0, 1, 2, 3, 4, 7},
        {7, 6, 5, 1, 2, 4},
        {3, 4, 5, 6, 7, 2},
        {7, 7, 7, 7, 7, 6},
        {20, 21, 22, 23, 24, 7},
    };
    for (const auto& c : cases) {
        ConfigFile::PadButtonAttackZ = c.z;
        ConfigFile::PadButtonAttackX = c.x;
        ConfigFile::PadButtonGuard = c.guard;
        ConfigFile::PadButtonJump = c.jump;
        ConfigFile::PadButtonMenu = c.menu;
        OpenTitle(0);
        EXPECT_EQ(ConfigFile::PadButtonHeal, c.heal) << c.z << c.x << c.guard << c.jump << c.menu;
    }
}

TEST_F(TitleTest, ContinueOpensTheLoadScreenOnTheLastSlot) {
    FILELOAD::CurrentSaveSlot = 5;
    // Stores slot 5 in the file. OpenTitle then sets the variable to 0, so the 5 found afterwards
    // can only have been read back.
    FILELOAD::SaveContinueSlot();
    modFILE::FileScreenMode = 2;
    OpenTitle(0);  // the last-slot file says 5
    EXPECT_EQ(FILELOAD::CurrentSaveSlot, 5);
    EXPECT_EQ(Title::TitleCursor, 0);
    Passes(1);
    Tap(sys::VK_RETURN);
    EXPECT_EQ(FormVM::GameMode, 11);
    EXPECT_EQ(modFILE::FileScreenMode, 1);
    // The load screen's cursor starts on the continued slot: slot 5 is column 2, row 2.
    EXPECT_EQ(modFILE::FileCursorColumn, 2);
    EXPECT_EQ(modFILE::FileCursorRow, 2);
    EXPECT_EQ(angouVOX::CurrentMusic, "nikki");
}

TEST_F(TitleTest, NewGameReachesTheFieldInItsStartRoom) {
    OpenTitle(0);
    Passes(1);
    // With no slot to continue the cursor already stands on row 1, new game, so Space alone starts
    // it.
    Press(sys::VK_SPACE);
    Passes(1);
    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(modMAP::MapName, "安らぎの森");
    EXPECT_EQ(modMAP::RoomX, 6);
    EXPECT_EQ(modMAP::RoomY, 6);
    EXPECT_EQ(hensu::LeaderIndex, 1);
    EXPECT_EQ(ActorSlots::ActorTable[1].Key, "tia");
    EXPECT_EQ(ActorX[1], 560);
    EXPECT_EQ(ActorY[1], 280);
    // The field runs from the next frame: its black bars are drawn.
    Release(sys::VK_SPACE);
    Passes(2);
    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(Draws(98).size(), 2u);
    EXPECT_EQ(FormVM::QuitFlag, 0);
}

}  // namespace
