// The dark temple through the real main loop, headless, on the placeholder
// game folder, with injected keys and a seeded generator: from a magic
// forest of one room (the test's own module) the party walks out of (0, 8)
// into the temple's entrance; with the dark staff the arrival plays once;
// the leader walks to (8, 6), fells its gatekeeper and takes the black
// crystal, which warps the party to (4, 6), where the first warp is
// remarked on.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "scenario/home/HomeForestRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

// A magic forest of one room: (0, 8), whose left side leads into the temple.
void ForestMonsters() {}
void ForestBuild() {
    modMAP::MapName = "魔法の森";
    modMAP::MapMaxX = 10;
    modMAP::MapMaxY = 10;
    modMAP::RoomGrid[0][8].ExitLeft = 2;
    modMAP::RoomGrid[0][8].ExitRight = 1;
}

class DarkTempleRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
        modMAP::ReplaceMapModule(9, {ForestMonsters, ForestBuild, nullptr, nullptr});
        gen.seed(33);
        vb::SetRndHook([this] { return static_cast<float>(gen() >> 8) * 0x1.0p-24f; });
        modMAP::BuildMapByNumber(9);
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* missing : {"ZI-sinI12", "ZI-sinI13", "SH-sin11", "tiaF5", "tiaF1b", "tiacom1", "tiaTOKU1",
                                    "zlid", "EFFheal1"})
            EXPECT_EQ(err.find(missing), std::string::npos) << "the fixture has it: " << err;
        modMAP::ClearMapModuleReplacements();
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    static int16_t& Staffs() { return DATAWEPITEM::WeaponTable[17][6].Owned; }
    static bool SceneStarts(int passes = 200) {
        for (int p = 0; p < passes && hensu::TalkMode != 1; ++p) FormVM::RendPass();
        return hensu::TalkMode == 1;
    }
    static bool InRoom(int16_t x, int16_t y) { return modMAP::RoomX == x && modMAP::RoomY == y; }

    std::mt19937 gen;
};

TEST_F(DarkTempleRun, InFromTheForestThenTheFirstGatekeepersCrystalWarpsTheParty) {
    Staffs() = 1;
    EnterAt(0, 8, 150, 260);
    float arrivedX = 0, arrivedY = 0;
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [&] {
        arrivedX = ActorX[1];
        arrivedY = ActorY[1];
        return modMAP::MapName == "闇神殿";
    })) << "out of the forest's (0, 8) at " << ActorX[1];
    EXPECT_TRUE(InRoom(10, 6));
    EXPECT_EQ(arrivedX, 830.0f);
    EXPECT_EQ(arrivedY, 260.0f);
    EXPECT_EQ(modMAP::MapLevel, 25) << "the first build's level";

    ASSERT_TRUE(SceneStarts()) << "the entrance's automatic event";
    EXPECT_EQ(PlayScene(true).size(), 1u) << "tia's remark, no light found yet";
    EXPECT_EQ(hensu::ProgressCounters[9], 1);

    // The room between is kept empty so that the walk stays short.
    modMAP::RoomGrid[9][6].MaxEnemies = modMAP::RoomGrid[9][6].EnemyRefill = 0;
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return InRoom(9, 6); }, 400)) << "at " << ActorX[1];
    EXPECT_FALSE(SceneStarts(60)) << "nothing more plays";
    ASSERT_TRUE(HoldUntil(sys::VK_LEFT, [] { return InRoom(8, 6); }, 400)) << "at " << ActorX[1];
    Passes(30);
    ASSERT_EQ(ActorTable[5].Name, "水晶の門番リッチ") << "the gatekeeper stands in slot 5";
    EXPECT_EQ(ActorX[5], 512.0f);
    EXPECT_EQ(ActorY[5], 280.0f);
    ActorTable[5].Hp = 1;  // weakened: one blow fells it

    auto crystalSlot = [] {
        for (int s = 5; s <= 10; ++s)
            if (ActorTable[s].State == StateItem && ActorTable[s].ItemClass == 18 && ActorTable[s].ItemNumber == 5)
                return s;
        return 0;
    };
    ASSERT_TRUE(WalkTo(5, true, [&] { return crystalSlot() != 0; }, 2000)) << "the gatekeeper felled";
    const int crystal = crystalSlot();
    sys::ClearInjectedKeys();
    Passes(40);  // it lands
    ASSERT_EQ(crystalSlot(), crystal) << "the crystal lies where it fell";
    mixer.TakePlayed();

    float warpedX = 0, warpedY = 0;
    std::vector<std::string> played;
    ASSERT_TRUE(WalkTowards(ActorX[crystal], ActorY[crystal], [&] {
        for (const std::string& s : mixer.TakePlayed()) played.push_back(s);
        warpedX = ActorX[1];
        warpedY = ActorY[1];
        return !InRoom(8, 6);
    })) << "the crystal taken; the leader at " << ActorX[1] << "," << ActorY[1] << ", the crystal at "
        << ActorX[crystal] << "," << ActorY[crystal];
    EXPECT_TRUE(InRoom(4, 6)) << "the entrance region's crystal leads on to (4, 6)";
    EXPECT_EQ(warpedX, 800.0f);
    EXPECT_EQ(warpedY, 280.0f);
    EXPECT_NE(std::find(played.begin(), played.end(), "def/warp1.vrw"), played.end());
    EXPECT_EQ(modMAP::RoomGrid[8][6].EnemiesLeft, 0) << "no gatekeeper left alive to count back";

    ASSERT_TRUE(SceneStarts()) << "the warp scene";
    EXPECT_EQ(hensu::ProgressCounters[9], 2);
    EXPECT_EQ(PlayScene(true).size(), 3u) << "tia's three lines";
    EXPECT_TRUE(InRoom(4, 6));
}

}  // namespace
