// A first fight in the home forest through the real main loop, headless, on
// the placeholder game folder, with replayed keys and a seeded generator:
// the title, New game, the opening that leads on to the clearing (3, 3) and
// its monologue read through; the walk up into (3, 2), whose encounter list
// fills its slots, and a fight until a monster is defeated.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Sys.h"
#include "screens/Title.h"
#include "shell/FormVM.h"
#include "support/Headless.h"
#include "support/Process.h"
#include "support/RecordingMixer.h"

namespace {

using namespace ActorSlots;

class HomeForestFight : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        ASSERT_TRUE(testsupport::MakeFixture(folder.Path()));
        hensu::ResetGameState();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        FormVM::JoyState = FormVM::DIJOYSTATE{};
        FormVM::JoyState.x = FormVM::JoyState.y = 5000;
        ConfigFile::Fps30Mode = false;
        savedDifficulty = ConfigFile::Difficulty;
        ConfigFile::Difficulty = 1;
        testsupport::LoadFixturePictures();
    }
    void TearDown() override {
        sys::ClearInjectedKeys();
        sys::DoEvents();
        ConfigFile::Difficulty = savedDifficulty;
        FormVM::ResetForTests();
        testsupport::ReleaseFixturePictures();
        hensu::ResetGameState();
    }

    testsupport::ScratchFolder folder;
    testsupport::RecordingMixer mixer;
    int16_t savedDifficulty = 0;
};

// What a monster's slot went through during the fight.
struct SlotLife {
    std::string key;        // the monster it held on entering (3, 2)
    int dyingFrames = 0;    // frames seen dying
    bool freedAfter = false;  // free again after dying
};

TEST_F(HomeForestFight, NewGameThenTheWalkUpFromTheClearingAndAFirstFight) {
    // The title's first row (New game) at pass 40; the opening then plays
    // and leaves tia's monologue in the clearing waiting for the decide key.
    std::string error;
    ASSERT_TRUE(FormVM::ParseKeyScript("40 Return down\n42 Return up\n", FormVM::Run.keys, error)) << error;
    vb::RandomizeSeed(7);
    // The start-up's last steps.
    Title::InitTitle();
    DATAWEPITEM::InitWeaponTable();

    for (int p = 1; p < 120; ++p) FormVM::RendPass();
    ASSERT_EQ(FormVM::GameMode, 1) << "New game leads to the field";
    EXPECT_EQ(modMAP::RoomX, 0) << "the first dream plays on its stage";
    // The first dream read through with the decide key, into the clearing.
    for (int p = 0; p < 6000 && !(modMAP::RoomX == 3 && modMAP::RoomY == 3); ++p) {
        sys::InjectKey(sys::VK_RETURN, p % 4 < 2);
        FormVM::RendPass();
    }
    sys::InjectKey(sys::VK_RETURN, false);
    EXPECT_EQ(modMAP::MapName, "安らぎの森");
    EXPECT_EQ(modMAP::RoomX, 3) << "the opening leads on to the clearing";
    EXPECT_EQ(modMAP::RoomY, 3);
    EXPECT_EQ(hensu::LeaderIndex, 1);
    EXPECT_EQ(ActorTable[1].Key, "tia");
    EXPECT_EQ(hensu::CompanionIndex, 0);
    EXPECT_EQ(hensu::TalkMode, 1) << "the monologue waits";

    // The monologue read through with the decide key.
    for (int p = 0; p < 600 && hensu::TalkMode == 1; ++p) {
        sys::InjectKey(sys::VK_RETURN, p % 4 < 2);
        FormVM::RendPass();
    }
    sys::InjectKey(sys::VK_RETURN, false);
    ASSERT_EQ(hensu::TalkMode, 0) << "the monologue ends";
    // The monologue's last motion plays out first.
    for (int p = 0; p < 100 && acKYOTU::ActionState != ""; ++p) FormVM::RendPass();
    ASSERT_EQ(acKYOTU::ActionState, "") << "tia stands, in control";
    const int32_t kills = FILESYSTEM::CastTable[1].Kills;
    const float startX = ActorX[1];

    // Up for 65 passes walks out of the clearing's top edge into (3, 2) and
    // some way into it; then an attack every 10 passes.
    const int64_t from = FormVM::PassCount + 1;
    std::string keys = std::to_string(from) + " Up down\n" + std::to_string(from + 65) + " Up up\n";
    for (int64_t p = from + 80; p < from + 550; p += 10)
        keys += std::to_string(p) + " Z down\n" + std::to_string(p + 3) + " Z up\n";
    std::vector<FormVM::KeyEvent> more;
    ASSERT_TRUE(FormVM::ParseKeyScript(keys, more, error)) << error;
    FormVM::Run.keys.insert(FormVM::Run.keys.end(), more.begin(), more.end());

    std::array<SlotLife, 11> lives{};
    bool entered = false;
    for (int p = 0; p < 600; ++p) {
        FormVM::RendPass();
        if (!entered && modMAP::RoomX == 3 && modMAP::RoomY == 2) {
            entered = true;
            int spawned = 0;
            for (int s = 5; s <= 10; ++s)
                if (ActorTable[s].State > 0) {
                    ++spawned;
                    lives[static_cast<size_t>(s)].key = ActorTable[s].Key;
                }
            EXPECT_EQ(spawned, 2) << "the room's refill fills two slots from its list";
        }
        if (!entered) continue;
        for (int s = 5; s <= 10; ++s) {
            SlotLife& l = lives[static_cast<size_t>(s)];
            if (l.key.empty()) continue;
            if (ActorTable[s].State == StateDying) ++l.dyingFrames;
            if (ActorTable[s].State == StateFree && l.dyingFrames > 0) l.freedAfter = true;
        }
    }
    ASSERT_TRUE(entered) << "still in " << modMAP::RoomX << "," << modMAP::RoomY;
    EXPECT_EQ(modMAP::RoomX, 3);
    EXPECT_EQ(modMAP::RoomY, 2);
    EXPECT_EQ(ActorX[1], startX) << "straight up";
    EXPECT_GT(ActorY[1], 300);
    EXPECT_LT(ActorY[1], 440) << "some way into the room from its bottom edge";

    int defeated = 0;
    for (int s = 5; s <= 10; ++s) {
        const SlotLife& l = lives[static_cast<size_t>(s)];
        if (l.key.empty()) continue;
        EXPECT_TRUE(l.key == "zjfh" || l.key == "zant" || l.key == "zmos") << s << ": " << l.key;
        if (!l.freedAfter) continue;
        ++defeated;
        EXPECT_GE(l.dyingFrames, 30) << "slot " << s << " played its whole death script";
        EXPECT_EQ(ActorTable[s].State, StateFree) << s;
    }
    EXPECT_GE(defeated, 1) << "a monster is defeated";
    EXPECT_EQ(FILESYSTEM::CastTable[1].Kills, kills + defeated) << "the leader's kills";
}

}  // namespace
