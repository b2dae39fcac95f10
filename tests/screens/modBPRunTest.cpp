// The bonus-point and partner screens through the main loop, headless, on
// the placeholder game folder: a scene's question opens each screen in turn,
// a key script buys an entry and chooses a partner, and the scene goes on
// after each question's window. A shot of the bonus-point screen shows its
// layout: the portrait large on the left over the white list, the panel on
// the right.
#include <gtest/gtest.h>

#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "events/ShotFixture.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "scenario/home/dataMAP1.h"
#include "screens/modBP.h"
#include "screens/modCASTSET.h"

namespace {

// Runs one scene from its first question to its last window, with the input coming from a key
// script tied to pass numbers. The test moves the main loop to passes that lie between two script
// entries and checks there which mode is open and what changed. The adds of each step feed the
// next: the entry bought on the first screen is the partner chosen on the second.
class RosterRun : public talktest::ShotTest {};

// One flat colour for every portrait, so single pixels of the shot tell whether the portrait
// covers them.
constexpr uint32_t kPortrait = 0xFFC02090u;

TEST_F(RosterRun, AQuestionOpensEachScreenAKeyScriptBuysAndChooses) {
    using namespace ActorSlots;
    for (const char* key : {"tial", "last", "zinu", "znek", "ztyo", "zhit"})
        ASSERT_TRUE(testsupport::WriteSolidPng(dir.Path() / "templ" / "ch" / (std::string("sts") + key + ".vnn"),
                                               512, 512, kPortrait));
    FILESYSTEM::InitCharacters();
    DATAWEPITEM::InitWeaponTable();
    hensu::LeaderIndex = 1;
    // The index must be set first; ApplyCompanionStats then works from it.
    hensu::CompanionIndex = 1;
    // Entry 13 costs 50, so 50 must be left after the purchase.
    hensu::BonusPoints = 100;
    modCASTSET::ApplyCompanionStats();
    ActorX[1] = 420;
    ActorY[1] = 300;
    // The partner chosen later stands on the leader's ground, so its height must come out as the
    // negative of this, -10.
    ActorGround[1] = 10;

    // Ask, shop, ask again, and a last word.
    int16_t i = 1;
    // Kind 28 makes a question of the window that follows it, kind 1 is a window with its text,
    // and kind 0 closes the scene.
    for (const auto& [kind, text] : {std::pair{28, ""}, {1, "Pどうする"}, {28, ""}, {1, "Pもう一度"},
                                     {1, "Pおわり"}, {0, ""}})
        dataMAP1::SetEventCommand(i++, static_cast<int16_t>(kind), 1, kind == 1 ? "damF1" : "", 70, 320, text);
    modMAP::RoomX = 1;
    modMAP::RoomY = 1;
    modMAP::StartMapEvent();
    FormVM::GameMode = 1;

    std::string error;
    // Each entry is a pass number, a key and its new state. The pass numbers in the checks below
    // depend on these, so moving an entry may mean moving a check.
    ASSERT_TRUE(FormVM::ParseKeyScript(R"(
        # the second answer: bonus points
        60 DOWN down
        62 DOWN up
        70 Z down
        72 Z up
        # four entries on (7, 11, 12, 13) and buy
        80 RIGHT down
        81 RIGHT up
        84 RIGHT down
        85 RIGHT up
        88 RIGHT down
        89 RIGHT up
        92 RIGHT down
        93 RIGHT up
        100 Z down
        102 Z up
        # the end row
        120 DOWN down
        122 DOWN up
        130 Z down
        132 Z up
        # the third answer: the partner
        190 DOWN down
        192 DOWN up
        196 DOWN down
        198 DOWN up
        206 Z down
        208 Z up
        # two entries on (12, 13) and choose
        216 RIGHT down
        217 RIGHT up
        222 RIGHT down
        223 RIGHT up
        240 Z down
        242 Z up
    )",
                                       FormVM::Run.keys, error))
        << error;
    FormVM::Run.noPace = true;
    // Pass 110 lies after the purchase at 100 and before the move to the end row at 120, so the
    // shot shows entry 13 just bought.
    FormVM::Run.shots = {{110, false, dir.Path() / "110.png"}};

    // Stops once PassCount reaches the given pass, and does nothing if it is already there.
    const auto passesTo = [](int64_t pass) {
        while (FormVM::PassCount < pass) FormVM::RendPass();
    };
    // Between the decide at 70 and the first Right at 80.
    passesTo(75);
    ASSERT_EQ(FormVM::GameMode, 4) << "the bonus-point screen";
    passesTo(110);
    // Four presses of Right from entry 1: 7, 11, 12, 13.
    EXPECT_EQ(modBP::RosterCursor, 13);
    EXPECT_EQ(FILESYSTEM::Roster[13].Status, Records::RosterOwned);
    EXPECT_EQ(hensu::BonusPoints, 50);
    passesTo(140);
    ASSERT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(KAIWA::TalkWindows[1].Text, "Pもう一度") << "the scene went on after the question's window";
    EXPECT_EQ(KAIWA::QuestionKind, 1);
    // Between the third answer at 206 and the first Right at 216, so the partner screen is open
    // and untouched.
    passesTo(215);
    ASSERT_EQ(FormVM::GameMode, 5) << "the partner screen";
    passesTo(300);
    // Entry 13 of the roster is model 3 of the companion table. Two presses from 11 reach it only
    // because it was bought.
    EXPECT_EQ(hensu::CompanionIndex, 3) << "the model just bought";
    EXPECT_EQ(ActorTable[4].Key, FILESYSTEM::CompanionTable[3].Key);
    EXPECT_EQ(ActorX[4], 420);
    EXPECT_EQ(ActorY[4], 300);
    EXPECT_EQ(ActorHeight[4], -10);
    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(KAIWA::TalkWindows[1].Text, "Pおわり");

    const std::vector<uint32_t> px = Shot("110.png");
    // Fatal, because the pixel lookups below index by a width of 640 without a check.
    ASSERT_EQ(px.size(), 640u * 480u);
    // Drops the alpha byte, so only the colour is compared.
    const auto at = [&px](int x, int y) { return px[static_cast<size_t>(y) * 640 + x] & 0xFFFFFFu; };
    for (auto [x, y] : {std::pair{60, 60}, {200, 200}, {330, 380}})
        EXPECT_EQ(at(x, y), kPortrait & 0xFFFFFFu) << "the portrait at " << x << ", " << y;
    for (auto [x, y] : {std::pair{20, 440}, {200, 430}, {330, 445}})
        EXPECT_EQ(at(x, y), 0xFFFFFFu) << "the white list at " << x << ", " << y;
    for (auto [x, y] : {std::pair{345, 430}, {630, 420}, {500, 40}})
        EXPECT_EQ(at(x, y), 0u) << "outside the layout at " << x << ", " << y;
    // the panel's background, below its last row
    const uint32_t panel = at(488, 340);
    // The background's exact colour is left open: it must be more blue than red and not black.
    EXPECT_GT(panel & 0xFF, (panel >> 16) & 0xFF) << std::hex << panel;
    EXPECT_GT(panel & 0xFF, 20u) << std::hex << panel;
}

}  // namespace
