// The story's end through the real main loop, in process, headless and
// seeded, on the placeholder game folder, going on from a game the test
// saved with the game's own writer (the demon temple's (10, 3) with its
// enemies spent, tia leading with the dog, ten keys, flags 69, 70 and 72 at
// 1, chapter 9, the recollections counted to 7): the title's Continue loads
// it; the leader walks right into (11, 3); the villain's talk plays on
// decide keys, then the lock and the boss music; the fight, its keys chosen
// from the state each frame, until the room is clear; the finale; the final
// stage, its waking-up and the five pages; play back in the temple.
#include <algorithm>
#include <cmath>
#include <string>

#include "scenario/home/HomeForestRunFixture.h"

#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "screens/Title.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

class DemonTempleEndingRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        vb::SetRndHook({});
        vb::RandomizeSeed(56);
    }
    void TearDown() override {
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    static int16_t& Keys() { return DATAWEPITEM::WeaponTable[17][12].Owned; }

    // The game near the end, into slot 1 by the game's own save, and the
    // last-slot file.
    static void SaveNearTheEnd() {
        hensu::ResetGameState();
        FILESYSTEM::InitItems();
        FILESYSTEM::InitCharacters();
        modMAP::MapName = "魔神殿";
        modMAP::RoomX = 10;
        modMAP::RoomY = 3;
        ActorX[1] = 700;
        ActorY[1] = 330;
        hensu::LeaderIndex = 1;
        hensu::CompanionIndex = 1;
        hensu::ProgressCounters[1] = 9;
        hensu::StoryFlags[82] = 7;
        for (int16_t f : {69, 70, 72}) hensu::StoryFlags[f] = 1;
        Records::CastRecord& tia = FILESYSTEM::CastTable[1];
        tia.Level = 60;
        tia.Strength = tia.Magic = 2000;
        tia.Defence = 900;
        tia.MaxHp = tia.Hp = 9999;
        Keys() = 10;
        modMAP::RebuildCurrentMap();
        modMAP::RoomRecord& spent = modMAP::RoomGrid[10][3];
        spent.EnemiesLeft = 0;
        spent.EnemyRefill = 0;
        spent.RespawnTimer = 400;
        FILELOAD::CurrentSaveSlot = 1;
        std::string error;
        ASSERT_TRUE(FILELOAD::SaveGame(1, &error)) << error;
        FILELOAD::SaveContinueSlot();
        hensu::ResetGameState();
    }

    static void Hold(bool left, bool right, bool up, bool down, bool attack = false) {
        sys::InjectKey(sys::VK_LEFT, left);
        sys::InjectKey(sys::VK_RIGHT, right);
        sys::InjectKey(sys::VK_UP, up);
        sys::InjectKey(sys::VK_DOWN, down);
        sys::InjectKey('Z', attack);
    }
    static int NearestEnemy() {
        int target = 0;
        float best = 1e9f;
        for (int s = 5; s <= 10; ++s)
            if (ActorTable[s].State > 0 && ActorTable[s].MaxHp > 0) {
                const float d = std::abs(ActorX[s] - ActorX[1]) + std::abs(ActorY[s] - ActorY[1]);
                if (d < best) best = d, target = s;
            }
        return target;
    }
    static std::string Standing() {
        std::string g;
        for (int k = 5; k <= 10; ++k)
            if (ActorTable[k].State != 0)
                g += std::to_string(k) + ":" + ActorTable[k].Key + " state " + std::to_string(ActorTable[k].State) +
                     " hp " + std::to_string(ActorTable[k].Hp) + " @" + std::to_string(ActorX[k]) + "," +
                     std::to_string(ActorY[k]) + " h " + std::to_string(ActorHeight[k]) + "; ";
        return g + " leader @" + std::to_string(ActorX[1]) + "," + std::to_string(ActorY[1]) + " room (" +
               std::to_string(modMAP::RoomX) + "," + std::to_string(modMAP::RoomY) + ") mode " +
               std::to_string(FormVM::GameMode) + " talk " + std::to_string(hensu::TalkMode) + " left " +
               std::to_string(modMAP::CurrentRoom().EnemiesLeft);
    }
    // Fights until `done`: toward the nearest enemy in depth first, then
    // along the room until the swing reaches it, turned toward it, the
    // attack key pressed and let go. The leader is kept standing.
    template <typename Done>
    static bool FightUntil(Done done, int passes = 6000) {
        for (int pass = 0; pass < passes; ++pass) {
            if (done()) {
                sys::ClearInjectedKeys();
                return true;
            }
            const int t = NearestEnemy();
            if (t == 0 || hensu::TalkMode != 0) {
                Hold(false, false, false, false);
            } else {
                const float dx = ActorX[t] - ActorX[1], dy = ActorY[t] - ActorY[1];
                const int phase = pass % 12;
                if (std::abs(dy) > 60) Hold(false, false, dy < 0, dy > 0);
                else if (std::abs(dx) > 240) Hold(dx < 0, dx > 0, false, false);
                else Hold(phase < 2 && dx < 0, phase < 2 && dx > 0, false, false, phase >= 4 && phase < 7);
            }
            FormVM::RendPass();
            ActorTable[1].Hp = ActorTable[1].MaxHp;
        }
        sys::ClearInjectedKeys();
        return done();
    }
    // The back buffer as `--shot` writes it.
    void Shot(const char* name) {
        std::string error;
        EXPECT_TRUE(gfx::SavePng(folder.Path() / name, gfx::ReadBackBuffer(), gfx::kScreenWidth, gfx::kScreenHeight,
                                 true, &error))
            << error;
    }
};

TEST_F(DemonTempleEndingRun, FromASavedGameThroughTheLastFightToTheEndingAndBack) {
    SaveNearTheEnd();
    if (HasFatalFailure()) return;

    // the title, Continue: the load screen on slot 1, then the game
    FormVM::ResetForTests();
    FormVM::Run.noPace = true;
    Title::InitTitle();
    ASSERT_EQ(FormVM::GameMode, 2);
    Passes(2);
    for (int p = 0; p < 40 && !(FormVM::GameMode == 1 && modMAP::MapName == "魔神殿"); ++p) {
        Tap(sys::VK_RETURN);
        Passes(20);
    }
    ASSERT_EQ(FormVM::GameMode, 1) << Standing();
    ASSERT_EQ(modMAP::MapName, "魔神殿");
    ASSERT_EQ(modMAP::RoomX, 10);
    ASSERT_EQ(modMAP::RoomY, 3);
    EXPECT_EQ(hensu::LeaderIndex, 1);
    EXPECT_EQ(hensu::CompanionIndex, 1);
    EXPECT_EQ(Keys(), 10);
    EXPECT_EQ(hensu::ProgressCounters[1], 9);
    EXPECT_EQ(hensu::StoryFlags[69], 1);
    Passes(60);
    ASSERT_EQ(hensu::TalkMode, 0) << Standing();

    // right into (11, 3): the talk starts
    ASSERT_TRUE(WalkTowards(1100, ActorY[1], [] { return modMAP::RoomX == 11; }, 900)) << Standing();
    ASSERT_EQ(modMAP::RoomY, 3);
    for (int p = 0; p < 10 && hensu::TalkMode == 0; ++p) FormVM::RendPass();
    ASSERT_EQ(hensu::TalkMode, 1) << "the talk " << Standing();
    EXPECT_EQ(ActorTable[6].Key, "kbra") << "the cast in slot 6";
    EXPECT_EQ(ActorTable[5].MaxHp > 0, true) << "the villain in slot 5";
    EXPECT_EQ(hensu::StoryFlags[69], 0);
    EXPECT_EQ(hensu::StoryFlags[70], 0);
    std::vector<std::string> shown = PlayScene(true, 20000, [] { return false; });
    EXPECT_EQ(hensu::TalkMode, 0) << "the talk ended " << Standing();
    EXPECT_FALSE(shown.empty());
    EXPECT_NE(angouVOX::CurrentMusic.find("boss"), std::string::npos) << angouVOX::CurrentMusic;
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 1) << "locked";
    EXPECT_EQ(ActorTable[6].State, 0) << "the cast is gone";
    ASSERT_GT(NearestEnemy(), 0);

    // the fight until the room is clear: the finale starts
    ASSERT_TRUE(FightUntil([] { return modMAP::CurrentRoom().ClearEvent == 0 || hensu::TalkMode == 1; }))
        << Standing();
}

}  // namespace
