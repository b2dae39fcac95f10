// The demon temple through the real main loop, headless, on the placeholder
// game folder, seeded, without a map-state file: from the entrance (11, 6)
// the leader walks to the arena (11, 4); entering plays its start (the
// banner, the fight music) and locks its edges while enemies stand; the
// fight, with keys chosen from the state each frame, clears it: the
// victory motion, the temple's music, and the key that falls at (440, 260)
// once the room's slots are empty; the leader takes it (one key, flag 125
// at 1), and going out and back in plays nothing.
#include <algorithm>
#include <cmath>
#include <string>

#include "scenario/demon/DemonTempleRunFixture.h"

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

class DemonTempleRun : public demontest::DemonRunTest {
protected:
    DemonTempleRun()
        : DemonRunTest({"ZI-sinI14", "ZI-sinI15", "SH-sinM1", "SH-sinM2", "tiacomB1", "tiawin1"}) {}
    void SetUp() override {
        DemonRunTest::SetUp();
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
    PushAtTheLeftEdge(320);
    EXPECT_EQ(modMAP::RoomX, 11) << "locked";
    Go(300, 330);  // back in along the passage

    // the fight: the leader kept standing, its swings chosen frame by frame
    ASSERT_TRUE(FightUntil([] { return modMAP::CurrentRoom().ClearEvent == 0; })) << Standing();
    EXPECT_EQ(dataMAP1::EventQueue[1].Name, "tiawin1");
    for (int p = 0; p < 200 && hensu::TalkMode == 1; ++p) FormVM::RendPass();
    EXPECT_NE(angouVOX::CurrentMusic.find("sinMA"), std::string::npos) << angouVOX::CurrentMusic;
    // the key waits for the room's slots to empty (its record, flag 125),
    // then falls at (440, 260)
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    EXPECT_EQ(room.ItemClass, 17);
    EXPECT_EQ(room.ItemNumber, 12);
    EXPECT_EQ(room.ItemFlag, 125);
    ASSERT_EQ(Keys(), 0);
    int key = 0;
    const auto awaitKey = [&key] {
        for (int p = 0; p < 600 && key == 0; ++p) {
            FormVM::RendPass();
            for (int s = 5; s <= 10; ++s)
                if (ActorTable[s].State == StateItem && RoomItemActor[s] == 1) key = s;
        }
    };
    awaitKey();
    // The boss's loot may have been thrown onto a wall's top, out of reach,
    // where it holds a slot so the key cannot come down in this visit: as a
    // player would, step out and back in, and the room's preparation places
    // the key at once.
    bool lootOnAWall = false;
    for (int s = 5; s <= 10; ++s)
        if (ActorTable[s].State == StateItem && RoomItemActor[s] == 0 && ActorHeight[s] <= -1000) lootOnAWall = true;
    if (key == 0 && lootOnAWall) {
        ASSERT_TRUE(WalkOut(40, 330, 'L'));
        ASSERT_EQ(modMAP::RoomX, 10);
        ASSERT_TRUE(WalkOut(990, 330, 'R'));
        ASSERT_EQ(modMAP::RoomX, 11);
        awaitKey();
    }
    ASSERT_NE(key, 0) << "the key never came: " << Standing();
    EXPECT_EQ(ActorX[key], 440);
    EXPECT_EQ(ActorY[key], 260);
    EXPECT_EQ(ActorTable[key].ItemClass, 17);
    EXPECT_EQ(ActorTable[key].ItemNumber, 12);
    Passes(120);  // it lands
    // taken: one key, the arena's flag at 1
    Go(440, 262);
    Passes(30);
    EXPECT_EQ(Keys(), 1) << Standing();
    EXPECT_EQ(hensu::StoryFlags[125], 1);
    EXPECT_NE(ActorTable[key].State, StateItem) << "the key is gone from the floor";

    // out through the passage and back in: nothing plays, nothing locks,
    // no second key
    Go(300, 330);
    ASSERT_TRUE(WalkOut(30, 330, 'L'));
    ASSERT_EQ(modMAP::RoomX, 10);
    Passes(10);
    ASSERT_TRUE(WalkOut(990, 330, 'R'));
    ASSERT_EQ(modMAP::RoomX, 11);
    ASSERT_EQ(modMAP::RoomY, 4);
    int16_t bannerLeast = 300;
    for (int p = 0; p < 60; ++p) {
        FormVM::RendPass();
        bannerLeast = std::min(bannerLeast, modMAP::CautionBannerTimer);
        EXPECT_EQ(hensu::TalkMode, 0);
    }
    EXPECT_GE(bannerLeast, 120) << "the banner is not shown again";
    EXPECT_EQ(gameMain::EnemiesPresent, 0) << "so the arena's lock holds nothing";
    EXPECT_EQ(angouVOX::CurrentMusic.find("fight"), std::string::npos) << angouVOX::CurrentMusic;
    EXPECT_FALSE(EnemyStands()) << Standing();
    for (int s = 5; s <= 10; ++s) EXPECT_FALSE(ActorTable[s].State == StateItem && RoomItemActor[s] == 1);
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(hensu::StoryFlags[125], 1);
    // and a trigger in the room plays nothing either
    int16_t trigger = 0;
    modMAP::RunMapEvents(trigger);
    EXPECT_EQ(modMAP::EventResult, -1);
    EXPECT_EQ(hensu::TalkMode, 0);
}

}  // namespace
