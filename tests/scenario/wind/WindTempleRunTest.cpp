// The wind temple through the real main loop, headless, on the placeholder
// game folder, with injected keys and fixed random numbers: floor 1's
// entrance from the garden (a one-room stand-in) sends a party without the
// staff back and greets one with it once; the stairs of floor 1's (4, 3) up
// to floor 2 and back down; the switch of floor 3 and the pit it opens,
// which drops the party into floor 2 at the same place.
#include <string>
#include <tuple>

#include "scenario/common/TempleRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

using Place = std::tuple<std::string, int, int>;  // map name, room
Place Here() { return {modMAP::MapName, modMAP::RoomX, modMAP::RoomY}; }

class WindTempleRun : public templetest::RunTest {
protected:
    WindTempleRun() : RunTest({"ZI-sinI6", "ZI-sinI7", "ZI-sinI8", "SH-sin8", "dl1", "tiaF5", "tiaTOKU1"}) {}
    // No monster comes on the walk (the floor as built otherwise).
    static void Quiet() {
        for (auto& column : modMAP::RoomGrid)
            for (modMAP::RoomRecord& room : column) room.EnemiesLeft = 0;
    }
    // The map built and room (x, y) entered, the leader at (x0, y0); through
    // the entry's fade.
    static void EnterAt(int16_t map, int16_t x, int16_t y, float x0, float y0) {
        modMAP::BuildMapByNumber(map);
        Quiet();
        RunTest::EnterAt(x, y, x0, y0);
        Passes(60);
    }
    // Toward the side `vk` until the room changes, jumping now and then for
    // the stairs; through the entry's fade.
    static bool Cross(int vk) {
        const Place from = Here();
        auto moved = [from] { return Here() != from; };
        WalkTowards(ActorX[1], 280.0f, moved, 600, true);
        for (int p = 0; p < 900 && !moved(); ++p) {
            sys::InjectKey(vk, true);
            sys::InjectKey(sys::VK_SPACE, p % 24 < 6);
            FormVM::RendPass();
        }
        sys::ClearInjectedKeys();
        Passes(50);
        Quiet();
        return moved();
    }
    static int16_t& Staffs() { return DATAWEPITEM::WeaponTable[17][3].Owned; }
};

// The garden as one room on level ground, (15, 1), whose right side leads
// into the temple.
void GardenMonsters() {}
void GardenBuild() {
    modMAP::MapName = "風神殿外庭";
    modMAP::MapMaxX = 15;
    modMAP::MapMaxY = 1;
    modMAP::BuildCursorX = 15;
    modMAP::BuildCursorY = 1;
    modMAP::BuildRoom().ExitRight = 2;
    modMAP::AddHeightBox(0, 104, 0, 48, 0);
}

TEST_F(WindTempleRun, TheEntranceSendsAPartyWithoutTheStaffBackAndGreetsOneWithItOnce) {
    modMAP::ReplaceMapModule(11, {GardenMonsters, GardenBuild, nullptr, nullptr});
    Staffs() = 0;
    EnterAt(11, 15, 1, 800, 280);
    ASSERT_EQ(Here(), (Place{"風神殿外庭", 15, 1}));
    ASSERT_TRUE(Cross(sys::VK_RIGHT)) << "into the temple, at " << ActorX[1] << "," << ActorY[1];
    ASSERT_EQ(Here(), (Place{"風神殿", 1, 4}));
    ASSERT_TRUE(SceneStarts()) << "the entrance's scene on entry";
    PlayScene(true);
    EXPECT_EQ(Here(), (Place{"風神殿外庭", 15, 1})) << "sent back to the garden";
    EXPECT_EQ(hensu::ProgressCounters[7], 0);

    Staffs() = 1;
    ASSERT_TRUE(Cross(sys::VK_RIGHT)) << "at " << ActorX[1] << "," << ActorY[1];
    ASSERT_EQ(Here(), (Place{"風神殿", 1, 4}));
    ASSERT_TRUE(SceneStarts()) << "the greeting";
    PlayScene(true);
    EXPECT_EQ(Here(), (Place{"風神殿", 1, 4})) << "the party stays";
    EXPECT_EQ(hensu::ProgressCounters[7], 1);

    ASSERT_TRUE(Cross(sys::VK_LEFT)) << "out to the garden, at " << ActorX[1] << "," << ActorY[1];
    ASSERT_EQ(Here(), (Place{"風神殿外庭", 15, 1}));
    ASSERT_TRUE(Cross(sys::VK_RIGHT));
    ASSERT_EQ(Here(), (Place{"風神殿", 1, 4}));
    EXPECT_FALSE(SceneStarts()) << "greeted once";
}

TEST_F(WindTempleRun, UpTheStairsOfFloor1AndBackDown) {
    EnterAt(27, 4, 3, 400, 280);
    ASSERT_TRUE(Cross(sys::VK_LEFT)) << "up the stairs, at " << ActorX[1] << "," << ActorY[1];
    ASSERT_EQ(Here(), (Place{"風神殿2", 3, 3}));
    EXPECT_EQ(modMAP::RoomEntryFrame, 0);
    ASSERT_TRUE(Cross(sys::VK_RIGHT)) << "down the stairs, at " << ActorX[1] << "," << ActorY[1];
    EXPECT_EQ(Here(), (Place{"風神殿", 4, 3}));
}

// The arrival on floor 2 is where the leave table puts the party.
TEST_F(WindTempleRun, ClimbingArrivesAtTheTablesPlace) {
    EnterAt(27, 4, 3, 400, 280);
    float x = 0, y = 0;
    const Place from = Here();
    WalkTowards(400.0f, 280.0f, [] { return false; }, 60, true);
    for (int p = 0; p < 900 && Here() == from; ++p) {
        sys::InjectKey(sys::VK_LEFT, true);
        sys::InjectKey(sys::VK_SPACE, p % 24 < 6);
        FormVM::RendPass();
        x = ActorX[1];
        y = ActorY[1];
    }
    sys::ClearInjectedKeys();
    ASSERT_EQ(Here(), (Place{"風神殿2", 3, 3}));
    EXPECT_EQ(x, 830.0f);
    EXPECT_EQ(y, 240.0f);
}

TEST_F(WindTempleRun, TheSwitchOpensThePitThatDropsIntoFloor2AtTheSamePlace) {
    EnterAt(29, 2, 1, 300, 290);
    ASSERT_EQ(ActorTable[5].Name, "スイッチ");
    ASSERT_TRUE(WalkTowards(512, 290, [] { return hensu::StoryFlags[118] == 1; })) << "the switch touched";
    Passes(5);
    EXPECT_EQ(hensu::TalkMode, 0) << "the event ended in its frame";
    EXPECT_EQ(modMAP::RoomGrid[3][1].PitDepth, -300);

    EnterAt(29, 3, 1, 300, 300);
    ASSERT_EQ(Here(), (Place{"風神殿3", 3, 1}));
    const Place from = Here();
    float x = 0, y = 0;
    for (int p = 0; p < 600 && Here() == from; ++p) {
        x = ActorX[1];
        y = ActorY[1];
        sys::InjectKey(sys::VK_RIGHT, ActorX[1] < 512);
        FormVM::RendPass();
    }
    sys::ClearInjectedKeys();
    ASSERT_EQ(Here(), (Place{"風神殿2", 4, 2})) << "fell through the pit";
    EXPECT_EQ(ActorX[1], x) << "at the same place";
    EXPECT_EQ(ActorY[1], y);
}

}  // namespace
