// The home forest through the real main loop, headless, on the placeholder
// game folder: a new game builds map 1 with no map-state file and its opening
// leads to the clearing (3, 3), and the leader walks from there into each of
// its four neighbours and back: each room with its title, music, pictures
// and ground under the leader's feet.
#include <gtest/gtest.h>

#include <string>

#include "HomeForestRunFixture.h"
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

class HomeForestRun : public hometest::ForestRunTest {
protected:
    // Holds a direction key through main-loop passes until the leader is in
    // room (x, y); false when it has not got there within the passes.
    static bool WalkInto(int vk, int x, int y, int passes = 300) {
        return HoldUntil(vk, [x, y] { return modMAP::RoomX == x && modMAP::RoomY == y; }, passes, 3);
    }
};

TEST_F(HomeForestRun, TheLeaderWalksFromTheClearingIntoEachNeighbourAndBack) {
    StartNewGame();  // the start room, the first dream, the clearing
    ASSERT_EQ(modMAP::MapName, "安らぎの森");
    EXPECT_EQ(modMAP::MapLevel, 1) << "a first build: no map-state file";
    EXPECT_EQ(modMAP::RoomGrid[2][1].ItemClass, 15);
    EXPECT_EQ(modMAP::RoomGrid[6][6].Bgm, "se-non");
    EXPECT_EQ(modMAP::RoomGrid[6][6].Visited, 1);

    struct Neighbour {
        const char* way;
        int vk, back;
        int x, y;
        const char* title;
        const char* backdrop;
        int16_t ground;  // under the leader on arrival
    };
    const Neighbour neighbours[] = {
        {"up", sys::VK_UP, sys::VK_DOWN, 3, 2, "安らぎの森", "ZI-for1.vbg", 0},
        {"down", sys::VK_DOWN, sys::VK_UP, 3, 4, "安らぎの森", "ZI-for1.vbg", 0},
        {"left", sys::VK_LEFT, sys::VK_RIGHT, 2, 3, "安らぎの森", "ZI-for1.vbg", 0},
        {"right", sys::VK_RIGHT, sys::VK_LEFT, 4, 3, "安らぎの家", "ZI-for2.vbg", 10},  // the first step
    };
    testing::internal::CaptureStderr();
    for (const Neighbour& n : neighbours) {
        SCOPED_TRACE(n.way);
        // From the middle of the clearing, standing off the record book at
        // (540, 270), which would open the save screen, and off the way to
        // the left edge past it.
        modMAP::RoomX = 3;
        modMAP::RoomY = 3;
        ActorX[1] = 620;
        ActorY[1] = 330;
        modMAP::EnterRoom();
        for (int i = 0; i < 3; ++i) FormVM::RendPass();
        ASSERT_EQ(modMAP::RoomX, 3);

        ASSERT_TRUE(WalkInto(n.vk, n.x, n.y)) << "still in " << modMAP::RoomX << "," << modMAP::RoomY;
        EXPECT_EQ(modMAP::ShownRoomTitle, n.title);
        EXPECT_EQ(angouVOX::CurrentMusic, "forest");
        EXPECT_EQ(modMAP::LayerNames[3], n.backdrop);
        EXPECT_EQ(modMAP::LayerNames[1], "SH-for1.vbn");
        EXPECT_EQ(modMAP::LayerNames[2], "SH-for2.vbn");
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(DX3DM::LayerTextures[i]) << "picture " << i;
        EXPECT_EQ(ActorGround[1], n.ground);
        EXPECT_FLOAT_EQ(ActorHeight[1], -static_cast<float>(n.ground)) << "on its ground";
        EXPECT_EQ(acKYOTU::Airborne, 0);
        if (modMAP::CurrentRoom().MaxEnemies > 0) {
            // Refilled to two on the first entry; the spawner then fills the
            // room's slots from its list.
            int spawned = 0;
            for (int s = 5; s <= 10; ++s)
                if (ActorTable[s].State > 0) ++spawned;
            EXPECT_GT(spawned, 0) << "the slots fill from the room's list";
            EXPECT_EQ(modMAP::CurrentRoom().EnemiesLeft + spawned, 2) << "refilled on the first entry";
        }

        ASSERT_TRUE(WalkInto(n.back, 3, 3)) << "still in " << modMAP::RoomX << "," << modMAP::RoomY;
        EXPECT_EQ(modMAP::ShownRoomTitle, "安らぎの森");
        EXPECT_EQ(modMAP::LayerNames[3], "ZI-for1.vbg");
        EXPECT_EQ(ActorGround[1], 0);
        EXPECT_FLOAT_EQ(ActorHeight[1], 0);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    for (const char* picture : {"ZI-for", "SH-for"})
        EXPECT_EQ(err.find(picture), std::string::npos) << "every room picture is there: " << err;
}

}  // namespace
