// The wind-temple garden and the coast through the real main loop, headless,
// on the placeholder game folder, with injected keys and fixed random
// numbers: from the north-east forest into the garden's path, right along
// it and up the stairway room by room onto the terrace, where the arrival
// plays once, and back down out of its left side; on the coast from the way
// in from the north-west forest to the shore.
#include <string>
#include <utility>
#include <vector>

#include "scenario/home/HomeForestRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "scenario/common/RoomWays.h"
#include "gamedata/hensu.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

class WindGardenAndCoastRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
        hensu::ProgressCounters[1] = 8;
        // the north-east forest's (5, 3) and the north-west forest's (1, 1),
        // dry rooms whose ways lead here
        using R = modMAP::RoomRecord;
        maptest::StandIn<2>(5, 3,
                            {{&R::ExitRight, 2}, {&R::ExitLeft, 1}, {&R::WaterLevel, -400}, {&R::HazardDepth, -600}});
        maptest::StandIn<5>(1, 1,
                            {{&R::ExitUp, 2}, {&R::ExitDown, 1}, {&R::WaterLevel, -400}, {&R::HazardDepth, -600}});
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* missing : {"ZI-sinO1", "SH-KAK0", "ZI-for", "ZI-sinO2", "SH-sin4", "SH-sin5", "SH-sin6",
                                    "SU-umi01", "tiaF4", "tiaF5", "tiacom1", "tiaTOKU1"})
            EXPECT_EQ(err.find(missing), std::string::npos) << "the fixture has it: " << err;
        modMAP::ClearMapModuleReplacements();
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    static bool SceneStarts(int passes = 200) {
        for (int p = 0; p < passes && hensu::TalkMode != 1; ++p) FormVM::RendPass();
        return hensu::TalkMode == 1;
    }
    static std::pair<int, int> Here() { return {modMAP::RoomX, modMAP::RoomY}; }
    // Keeps the leader alive against what the rooms spawn.
    static void Hearty() { ActorTable[1].Hp = ActorTable[1].MaxHp; }
    // Walks toward (x, y), first along the depth, until the room changes or
    // the point is reached.
    static bool WalkTowards(float x, float y, int passes = 900) {
        const std::pair<int, int> room = Here();
        for (int p = 0; p < passes && Here() == room; ++p) {
            Hearty();
            const float dx = x - ActorX[1], dy = y - ActorY[1];
            const bool alongDepth = dy < -6 || dy > 6;
            sys::InjectKey(sys::VK_UP, dy < -6);
            sys::InjectKey(sys::VK_DOWN, dy > 6);
            sys::InjectKey(sys::VK_LEFT, !alongDepth && dx < -8);
            sys::InjectKey(sys::VK_RIGHT, !alongDepth && dx > 8);
            FormVM::RendPass();
            if (!alongDepth && dx >= -8 && dx <= 8) break;
        }
        sys::ClearInjectedKeys();
        return Here() != room;
    }
    static bool HoldOut(int vk, int passes = 900) {
        const std::pair<int, int> room = Here();
        const std::string map = modMAP::MapName;
        sys::InjectKey(vk, true);
        for (int p = 0; p < passes && Here() == room && modMAP::MapName == map; ++p) {
            Hearty();
            FormVM::RendPass();
        }
        sys::ClearInjectedKeys();
        return Here() != room || modMAP::MapName != map;
    }
};

TEST_F(WindGardenAndCoastRun, UpTheWindGardensStairsOntoTheTerraceAndBack) {
    modMAP::BuildMapByNumber(2);
    EnterAt(5, 3, 900, 320);
    ASSERT_TRUE(HoldOut(sys::VK_RIGHT)) << "out of the forest";
    ASSERT_EQ(modMAP::MapName, "風神殿外庭");
    EXPECT_EQ(Here(), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(ActorX[1], 100.0f);
    EXPECT_EQ(ActorY[1], 320.0f);
    Passes(70);
    std::vector<int> walked = {modMAP::RoomX};
    while (modMAP::RoomX < 11 && walked.size() < 12) {
        ASSERT_TRUE(HoldOut(sys::VK_RIGHT)) << "on from room " << modMAP::RoomX << " at " << ActorX[1] << ", height "
                                            << ActorHeight[1];
        walked.push_back(modMAP::RoomX);
        EXPECT_EQ(hensu::TalkMode == 1, modMAP::RoomX == 11) << "room " << modMAP::RoomX;
        if (modMAP::RoomX < 11) Passes(40);
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    ASSERT_TRUE(SceneStarts()) << "the terrace's arrival";
    EXPECT_EQ(hensu::StoryFlags[119], 1);
    EXPECT_EQ(PlayScene(true).size(), 3u);
    // out of the terrace's left side, one room down the stairs
    ASSERT_TRUE(HoldOut(sys::VK_LEFT));
    EXPECT_EQ(modMAP::RoomX, 10);
    EXPECT_EQ(ActorX[1], 900.0f);
    Passes(40);
    ASSERT_TRUE(HoldOut(sys::VK_RIGHT)) << "up again";
    EXPECT_EQ(modMAP::RoomX, 11);
    EXPECT_FALSE(SceneStarts(150)) << "the arrival plays once";
}

TEST_F(WindGardenAndCoastRun, OnTheCoastFromTheForestsWayInToTheShore) {
    modMAP::BuildMapByNumber(5);
    EnterAt(1, 1, 512, 300);
    ASSERT_TRUE(HoldOut(sys::VK_UP)) << "out of the forest";
    ASSERT_EQ(modMAP::MapName, "海岸");
    EXPECT_EQ(Here(), (std::pair<int, int>{10, 3}));
    EXPECT_EQ(ActorX[1], 512.0f);
    Passes(70);
    EXPECT_LT(modMAP::HeightGrid[static_cast<size_t>(ActorX[1] / 10)][static_cast<size_t>(ActorY[1] / 10)],
              modMAP::kWallAbove)
        << "in the bottom gap, at depth " << ActorY[1];
    struct Step {
        int x, y;
        float alignX, alignY, outX, outY;
    };
    // through the left passages and the top gaps
    const Step steps[] = {
        {10, 3, 500, 260, -100, 260},  // left, rows 21 to 31
        {9, 3, 480, 300, 480, -100},   // up through the gap 41 to 55
        {9, 2, 300, 280, -100, 280},   // left, rows 17 to 39
        {8, 2, 500, 280, 500, -100},   // up, the whole side open
    };
    std::vector<std::pair<int, int>> walked = {Here()};
    for (const Step& s : steps) {
        ASSERT_EQ(Here(), (std::pair<int, int>{s.x, s.y}));
        WalkTowards(s.alignX, s.alignY);
        ASSERT_TRUE(WalkTowards(s.outX, s.outY) || WalkTowards(s.outX, s.outY))
            << "out of (" << s.x << "," << s.y << ") at " << ActorX[1] << "," << ActorY[1];
        walked.push_back(Here());
        Passes(40);
    }
    EXPECT_EQ(walked, (std::vector<std::pair<int, int>>{{10, 3}, {9, 3}, {9, 2}, {8, 2}, {8, 1}}));
    EXPECT_EQ(modMAP::CurrentRoom().WaterLevel, -5) << "the shore";
    EXPECT_FALSE(SceneStarts(100)) << "the coast starts no scene by itself";
}

}  // namespace
