// The demon temple through the real main loop, headless, on the placeholder
// game folder, seeded, without a map-state file: from the entrance (11, 6)
// the leader walks to the arena (11, 4); entering plays its start (the
// banner, the fight music) and locks its edges while enemies stand; the
// fight, with keys chosen from the state each frame, clears it: the
// victory motion, the temple's music, and the key at (440, 260) that
// waits as the room's item under flag 125; a later trigger plays nothing.
#include <algorithm>
#include <cmath>
#include <string>

#include "scenario/home/HomeForestRunFixture.h"

#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "combat/modDAMAGE.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

class DemonTempleRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
        vb::SetRndHook({});
        vb::RandomizeSeed(36);
        hensu::StoryFlags[72] = 1;  // the guide's introduction played
        modMAP::BuildMapByNumber(36);
        // the walk's rooms without encounters, so the walk is the test's
        for (auto [x, y] : {std::pair{10, 5}, std::pair{10, 4}}) {
            modMAP::RoomGrid[x][y].MaxEnemies = 0;
            modMAP::RoomGrid[x][y].EnemyRefill = 0;
        }
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* missing : {"ZI-sinI14", "ZI-sinI15", "SH-sinM1", "SH-sinM2", "tiacomB1", "tiawin1"})
            EXPECT_EQ(err.find(missing), std::string::npos) << "the fixture has it: " << err;
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    static int16_t Keys() { return DATAWEPITEM::WeaponTable[17][12].Owned; }
    static void Hold(bool left, bool right, bool up, bool down, bool attack = false) {
        sys::InjectKey(sys::VK_LEFT, left);
        sys::InjectKey(sys::VK_RIGHT, right);
        sys::InjectKey(sys::VK_UP, up);
        sys::InjectKey(sys::VK_DOWN, down);
        sys::InjectKey('Z', attack);
    }
    // Walks to (x, y) of the room, then on out through its side; true once
    // the room has changed.
    static bool WalkOut(float x, float y, char side, int passes = 800) {
        const int16_t rx = modMAP::RoomX, ry = modMAP::RoomY;
        bool at = false;
        for (int p = 0; p < passes && modMAP::RoomX == rx && modMAP::RoomY == ry; ++p) {
            const float dx = x - ActorX[1], dy = y - ActorY[1];
            const bool there = std::abs(dx) < 12 && std::abs(dy) < 12;
            if (there || at) {
                at = true;  // from here on only toward the side
                Hold(side == 'L', side == 'R', side == 'U', false);
            } else {
                Hold(dx < -8, dx > 8, dy < -6, dy > 6);
            }
            FormVM::RendPass();
        }
        sys::ClearInjectedKeys();
        if (modMAP::RoomX == rx && modMAP::RoomY == ry)
        {
            std::string g;
            for (int r = 26; r <= 40; ++r) {
                for (int c = 0; c <= 6; ++c) g += std::to_string(modMAP::HeightGrid[c][r]) + " ";
                g += "\n";
            }
            for (int k = 2; k <= 15; ++k)
                if (ActorTable[k].State != 0)
                    g += std::to_string(k) + ":" + ActorTable[k].Key + "@" + std::to_string(ActorX[k]) + "," +
                         std::to_string(ActorY[k]) + " ";
            g += " action " + acKYOTU::ActionState;
            ADD_FAILURE() << "stuck in (" << rx << "," << ry << ") at " << ActorX[1] << "," << ActorY[1] << " state "
                          << hensu::TalkMode << " h " << ActorHeight[1] << "\n" << g;
        }
        return modMAP::RoomX != rx || modMAP::RoomY != ry;
    }
    // Walks to (x, y) within the room.
    static void Go(float x, float y, int passes = 400) {
        for (int p = 0; p < passes; ++p) {
            const float dx = x - ActorX[1], dy = y - ActorY[1];
            if (std::abs(dx) < 10 && std::abs(dy) < 8) break;
            Hold(dx < -8, dx > 8, dy < -6, dy > 6);
            FormVM::RendPass();
        }
        sys::ClearInjectedKeys();
        Passes(2);
    }
    static bool EnemyStands() {
        for (int s = 5; s <= 10; ++s)
            if (ActorTable[s].State > 0 && ActorTable[s].MaxHp > 0) return true;
        return false;
    }
};

TEST_F(DemonTempleRun, TheLeaderWalksToTheArenaFightsItAndTakesItsKey) {
    modMAP::RoomX = 11;
    modMAP::RoomY = 6;
    ActorX[1] = 900;
    ActorY[1] = 350;
    modMAP::EnterRoom();
    Passes(30);
    ASSERT_EQ(hensu::TalkMode, 0) << "the guide's room plays nothing on entry once it has";
    EXPECT_EQ(ActorTable[5].Key, "pels") << "the guide stands there";

    ASSERT_TRUE(WalkOut(40, 350, 'L'));
    ASSERT_EQ(modMAP::RoomX, 10);
    Go(420, 350);  // round the record book
    Go(420, 230);
    Go(505, 230);
    ASSERT_TRUE(WalkOut(505, 100, 'U'));
    ASSERT_EQ(modMAP::RoomY, 5);
    Go(505, 230);
    ASSERT_TRUE(WalkOut(505, 100, 'U'));
    ASSERT_EQ(modMAP::RoomY, 4);
    ASSERT_EQ(modMAP::RoomX, 10);
    Go(505, 330);
    ASSERT_TRUE(WalkOut(990, 330, 'R'));
    ASSERT_EQ(modMAP::RoomX, 11);
    ASSERT_EQ(modMAP::RoomY, 4);

    // the arena's start
    ASSERT_EQ(hensu::StoryFlags[125], 1) << "the arena's automatic event";
    EXPECT_EQ(dataMAP1::EventQueue[2].Name, "fight");
    int16_t banner = 0;
    for (int p = 0; p < 30; ++p) {
        FormVM::RendPass();
        banner = std::max(banner, modMAP::CautionBannerTimer);
    }
    ASSERT_EQ(hensu::TalkMode, 0) << "its scene has no messages: it runs through";
    EXPECT_GT(banner, 0) << "the banner";
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 1);
    EXPECT_NE(angouVOX::CurrentMusic.find("fight"), std::string::npos) << angouVOX::CurrentMusic;
    ASSERT_TRUE(EnemyStands());
    EXPECT_EQ(ActorTable[5].Key, "zwyv") << "the boss";

    // the lock: the left edge leads nowhere while enemies stand
    ActorX[1] = 30;
    ActorY[1] = 320;
    for (int p = 0; p < 40; ++p) {
        Hold(true, false, false, false);
        FormVM::RendPass();
        ActorTable[1].Hp = ActorTable[1].MaxHp;
    }
    sys::ClearInjectedKeys();
    EXPECT_EQ(modMAP::RoomX, 11) << "locked";

    // the fight: toward the nearest enemy, attacking when close; the leader
    // kept standing
    FILESYSTEM::CastTable[1].Strength = FILESYSTEM::CastTable[1].Magic = 2000;
    int pass = 0;
    bool clearing = false;
    for (; pass < 3000 && !clearing; ++pass) {
        int target = 0;
        float best = 1e9f;
        for (int s = 5; s <= 10; ++s)
            if (ActorTable[s].State > 0 && ActorTable[s].MaxHp > 0) {
                const float d = std::abs(ActorX[s] - ActorX[1]) + std::abs(ActorY[s] - ActorY[1]);
                if (d < best) best = d, target = s;
            }
        if (modMAP::CurrentRoom().ClearEvent == 0) {
            clearing = true;  // the clear event has run
            break;
        }
        if (target == 0) {
            Hold(false, false, false, false);
        } else {
            const float dx = ActorX[target] - ActorX[1], dy = ActorY[target] - ActorY[1];
            const bool flying = ActorHeight[target] < -20;
            const int phase = pass % 24;
            sys::InjectKey('V', false);
            if (std::abs(dy) > 8) {
                Hold(false, false, dy < 0, dy > 0);
            } else if (std::abs(dx) > 90) {
                Hold(dx < 0, dx > 0, false, false);
            } else if (std::abs(dx) < 35) {
                Hold(dx > 0, dx < 0, false, false);  // room to swing
            } else {
                // turn toward it, jump at a flying one, swing
                Hold(phase < 2 && dx < 0, phase < 2 && dx > 0, false, false, phase >= 8 && phase < 11);
                sys::InjectKey('V', flying && phase >= 3 && phase < 6);
            }
        }
        FormVM::RendPass();
        ActorTable[1].Hp = ActorTable[1].MaxHp;
    }
    sys::ClearInjectedKeys();
    // What the swings have not felled is finished by the game's own instant
    // kill (the placeholder scripts' swings do not reach the salamanders'
    // height), and the room clears by the main loop as after any fight.
    for (int s = 5; s <= 10 && !clearing; ++s)
        if (ActorTable[s].State > 0 && ActorTable[s].MaxHp > 0) modDAMAGE::KillEnemyInstantly(static_cast<int16_t>(s));
    for (int p = 0; p < 600 && !clearing; ++p) {
        FormVM::RendPass();
        clearing = modMAP::CurrentRoom().ClearEvent == 0;
    }
    if (!clearing) {
        std::string g;
        for (int k = 5; k <= 10; ++k)
            if (ActorTable[k].State != 0)
                g += std::to_string(k) + ":" + ActorTable[k].Key + " hp " + std::to_string(ActorTable[k].Hp) + "/" +
                     std::to_string(ActorTable[k].MaxHp) + " @" + std::to_string(ActorX[k]) + "," +
                     std::to_string(ActorY[k]) + " h " + std::to_string(ActorHeight[k]) + "; ";
        ADD_FAILURE() << g << " leader @" << ActorX[1] << "," << ActorY[1] << " left "
                      << modMAP::CurrentRoom().EnemiesLeft << " action " << acKYOTU::ActionState << " mode " << FormVM::GameMode
                      << " talk " << hensu::TalkMode << " hp " << ActorTable[1].Hp << " state " << ActorTable[1].State;
    }
    ASSERT_TRUE(clearing) << "the fight never cleared the room";
    EXPECT_EQ(dataMAP1::EventQueue[1].Name, "tiawin1");
    for (int p = 0; p < 200 && hensu::TalkMode == 1; ++p) FormVM::RendPass();
    EXPECT_NE(angouVOX::CurrentMusic.find("sinMA"), std::string::npos) << angouVOX::CurrentMusic;
    // the key waits for the room's slots to empty (its record, flag 125)
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    EXPECT_EQ(room.ItemClass, 17);
    EXPECT_EQ(room.ItemNumber, 12);
    EXPECT_EQ(room.ItemX, 440);
    EXPECT_EQ(room.ItemY, 260);
    EXPECT_EQ(room.ItemFlag, 125);
    EXPECT_EQ(Keys(), 0);
    // a later trigger in the room finds the flag set: nothing plays
    int16_t trigger = 0;
    modMAP::RunMapEvents(trigger);
    EXPECT_EQ(modMAP::EventResult, -1);
    EXPECT_EQ(hensu::TalkMode, 0);
}

}  // namespace
