// The wind temple's events without the main loop: the dispatcher by map,
// room, staff held, flags 95, 76 and 118, counter 7, slot 5 and leader; the
// switch and the pedestal placed on entry by their flags; each scene's
// commands and what it sets as it is queued; the switch opening floor 3's
// pit at once; the garden's own scene kept under the shared prefix.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "scenario/common/TempleEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/wind/dataMAP_KA.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

class WindTempleEvents : public templetest::EventsTest<27> {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        modMAP::ClearMapModuleReplacements();
    }
    void TearDown() override {
        modMAP::ClearMapModuleReplacements();
        EventsTest::TearDown();
    }
    static int16_t& Staffs() { return DATAWEPITEM::WeaponTable[17][3].Owned; }
    // Into room (x, y) of the floor as built: the hook's object in slot 5.
    static void Enter(int16_t map, int16_t x, int16_t y) {
        if (modMAP::GetMapNumber() != map) modMAP::BuildMapByNumber(map);
        At(x, y);
        ActorTable[5] = {};
        modMAP::RunRoomEnterHooks();
    }
    static std::filesystem::path MapFile(const char* key) {
        return gamefs::Resolve(std::string("\\SAVE\\MAP\\dat-1\\") + key + ".vrm");
    }
};

// tia's listings of the four scenes.
const templetest::SceneListings kScenes = {
    {"no staff", "7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1 -2 41 47"},
    {"arrival", "7:tiaTOKU1 2:tiaF5 2:tiaF5 7:tiacom1"},
    {"guardian", "206 206 206 5:gear 2:damF1 25 7:tiacomB1 18:comB1"},
    {"pedestal", "2:tiaF5 2:tiaF5 7:tiacom1 19:flash2 17 -2 41 2:tiaF4 7:tiawin1 -2 15 41 13 41 222"},
};

// "" nothing (EventResult -1); "switch" the switch's empty queue.
TEST_F(WindTempleEvents, DispatcherByMapRoomStaffFlagsCounterAndSlotFive) {
    struct Case {
        const char* map;
        int16_t x, y;
        int16_t staffs, flag95, counter, flag76, state5;
        const char* result;
    };
    // clang-format off
    const Case cases[] = {
        {"風神殿", 1, 4, 0, 0, 0, 0, 0, "no staff"},
        {"風神殿", 1, 4, 0, 1, 1, 0, 0, "no staff"},   // every entry, whatever the counter
        {"風神殿", 1, 4, 1, 0, 0, 0, 0, "arrival"},
        {"風神殿", 1, 4, 1, 0, 1, 0, 0, ""},           // greeted once
        {"風神殿", 1, 4, 0, 2, 0, 0, 0, "arrival"},    // the staff placed: not asked for any more
        {"風神殿", 1, 4, 0, 2, 1, 0, 0, ""},
        {"風神殿", 2, 4, 0, 0, 0, 0, 1, ""},
        {"風神殿3", 2, 1, 0, 0, 0, 0, 1, "switch"},
        {"風神殿3", 2, 1, 0, 0, 0, 0, 0, ""},          // the switch already gone
        {"風神殿3", 1, 4, 0, 0, 0, 0, 1, ""},          // floor 1's entrance room is not floor 3's
        {"風神殿6", 2, 1, 1, 0, 1, 1, 1, "pedestal"},
        {"風神殿6", 2, 1, 0, 1, 1, 1, 1, "pedestal"},  // the staff is not asked
        {"風神殿6", 2, 1, 1, 2, 1, 1, 1, ""},
        {"風神殿6", 2, 1, 1, 0, 1, 1, 0, ""},
        {"風神殿6", 2, 2, 1, 0, 1, 0, 1, "guardian"},
        {"風神殿6", 2, 2, 1, 0, 1, 1, 1, ""},
        {"風神殿2", 2, 1, 1, 0, 1, 0, 1, ""},          // floors without events
        {"風神殿4", 2, 2, 1, 0, 1, 0, 1, ""},
        {"風神殿5", 1, 4, 0, 0, 0, 0, 1, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " (" << c.x << "," << c.y << ") staffs " << c.staffs
                                        << " flag95 " << c.flag95 << " counter " << c.counter << " flag76 "
                                        << c.flag76 << " state5 " << c.state5);
        ClearQueue();
        modMAP::MapName = c.map;
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        Staffs() = c.staffs;
        hensu::StoryFlags[95] = c.flag95;
        hensu::ProgressCounters[7] = c.counter;
        hensu::StoryFlags[76] = c.flag76;
        hensu::StoryFlags[118] = 0;
        ActorTable[5].State = c.state5;
        modMAP::EventResult = 7;
        const std::string want = c.result;
        if (want == "switch") modMAP::BuildMapByNumber(29);
        int16_t trigger = 0;
        dataMAP_KA::MapEvent(trigger);
        if (want == "switch") {
            EXPECT_EQ(modMAP::EventResult, 7);
            EXPECT_EQ(dataMAP1::SceneQueued, 1);
            EXPECT_EQ(EventQueue[1].Kind, 0) << "an empty queue";
        } else {
            ExpectQueued(kScenes, want);
        }
        EXPECT_EQ(hensu::ProgressCounters[7], want == "arrival" ? 1 : c.counter);
        EXPECT_EQ(hensu::StoryFlags[76], want == "guardian" ? 1 : c.flag76);
        EXPECT_EQ(hensu::StoryFlags[118], want == "switch" ? 1 : 0);
        EXPECT_EQ(Staffs(), want == "pedestal" ? 0 : c.staffs);
        EXPECT_EQ(hensu::StoryFlags[95], c.flag95) << "the pedestal's flag is the scene's command";
    }
}

TEST_F(WindTempleEvents, ScenesByLeader) {
    struct Case {
        int16_t leader;
        const char *noStaff, *arrival, *pedestal;
    };
    // clang-format off
    const Case cases[] = {
        {2, "2:morF1 2:morF1 -2 41 47", "2:morF1 2:morF1", "2:morF1 2:morF1 19:flash2 17 -2 41 2:morF1 7:morwin1 -2 15 41 13 41 222"},
        {3, "2:croF1 2:croF1 -2 41 47", "2:croF1 2:croF1", "2:croF1 2:croF1 19:flash2 17 -2 41 2:croF1 7:crowin1 -2 15 41 13 41 222"},
        {4, "2:livF1 2:livF1 -2 41 47", "2:livF1 2:livF1", "2:livF1 2:livF1 19:flash2 17 -2 41 2:livF1 7:livwin1 -2 15 41 13 41 222"},
        {5, "2:rilF1 2:rilF1 -2 41 47", "2:rilF1 2:rilF1", "2:rilF1 2:rilF1 19:flash2 17 -2 41 2:rilF1 7:rilwin1 -2 15 41 13 41 222"},
        {6, "-2 41 47", "", "19:flash2 17 -2 41 7:othwin1 -2 15 41 13 41 222"},  // no one the lines know
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        Leader(c.leader);
        ClearQueue();
        dataMAP_KA::WindTempleNoStaffScene();
        EXPECT_EQ(Listing(), c.noStaff);
        ClearQueue();
        dataMAP_KA::WindTempleArrivalScene();
        EXPECT_EQ(Listing(), c.arrival);
        ClearQueue();
        dataMAP_KA::WindTemplePedestalScene();
        EXPECT_EQ(Listing(), c.pedestal);
    }
}

TEST_F(WindTempleEvents, SceneCommandsInDetail) {
    Leader(1);
    dataMAP_KA::WindTempleNoStaffScene();
    EXPECT_EQ((std::array<int16_t, 3>{EventQueue[5].Kind, EventQueue[5].Param, EventQueue[5].A}),
              (std::array<int16_t, 3>{-2, 1, 1000}));
    EXPECT_EQ(EventQueue[6].A, 30);
    EXPECT_EQ(EventQueue[7].Param, 5) << "the warp to the garden";
    const dataMAP1::EventCommand& window = EventQueue[2];
    EXPECT_EQ((std::array<int16_t, 4>{window.Kind, window.Param, window.A, window.B}),
              (std::array<int16_t, 4>{2, 2, 70, 320}));
    EXPECT_EQ(hensu::ProgressCounters[7], 0) << "no counter for the way back";

    ClearQueue();
    ActorHeight[5] = ActorJumpOffset[5] = 0;
    ActorTable[1].Facing = ActorTable[4].Facing = ActorTable[5].Facing = 7;
    dataMAP_KA::WindTempleGuardianScene();
    ExpectGuardianEntrance({300, 270}, {330, 280}, {600, 270}, "風の神殿守護者");
    EXPECT_EQ(ActorHeight[5], -3000.0f);
    EXPECT_EQ(ActorJumpOffset[5], -3000.0f);
    EXPECT_EQ((std::array<int16_t, 3>{ActorTable[1].Facing, ActorTable[4].Facing, ActorTable[5].Facing}),
              (std::array<int16_t, 3>{1, 0, 1}));

    ClearQueue();
    dataMAP_KA::WindTemplePedestalScene();
    const dataMAP1::EventCommand& set = EventQueue[5];
    EXPECT_EQ((std::array<int16_t, 3>{set.Kind, set.Param, set.A}), (std::array<int16_t, 3>{17, 95, 2}));
    EXPECT_EQ(EventQueue[7].A, 90);
    EXPECT_EQ(EventQueue[8].Name, "tiaF4");
    EXPECT_EQ(EventQueue[11].A, 1000) << "the music's fade";
    EXPECT_EQ(EventQueue[12].A, 120);
    EXPECT_EQ(EventQueue[16].Param, 0);
}

TEST_F(WindTempleEvents, TheHookPlacesTheSwitchAndThePedestalByTheirFlags) {
    struct Case {
        int16_t map, x, y;
        int16_t flag, value;
        const char* placed;  // nullptr: nothing
        float actorY;
    };
    const Case cases[] = {
        {29, 2, 1, 118, 0, "スイッチ", 290}, {29, 2, 1, 118, 1, nullptr, 0}, {29, 3, 1, 118, 0, nullptr, 0},
        {32, 2, 1, 95, 1, "台座", 280},      {32, 2, 1, 95, 2, nullptr, 0},  {32, 2, 2, 95, 0, nullptr, 0},
        {27, 2, 1, 95, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " (" << c.x << "," << c.y << ") flag " << c.flag << " = "
                                        << c.value);
        hensu::StoryFlags[static_cast<size_t>(c.flag)] = c.value;
        ActorHeight[5] = 55;
        Enter(c.map, c.x, c.y);
        if (!c.placed) {
            EXPECT_EQ(ActorTable[5].State, 0);
            continue;
        }
        EXPECT_EQ(ActorTable[5].Name, c.placed);
        EXPECT_GT(ActorTable[5].State, 0);
        EXPECT_EQ(ActorTable[5].MaxHp, 0) << "an object, not an enemy";
        EXPECT_EQ(ActorX[5], 512.0f);
        EXPECT_EQ(ActorY[5], c.actorY);
        EXPECT_EQ(ActorHeight[5], 0.0f);
    }
}

// The switch: its flag, the queue ending in its frame, the switch gone,
// the sound at voice volume, floor 3 written and built again with its pit
// and without its switch tile, the room prepared again; the roster left
// alone.
TEST_F(WindTempleEvents, TheSwitchOpensFloor3sPitAtOnce) {
    Enter(29, 2, 1);
    ASSERT_EQ(ActorTable[5].Name, "スイッチ");
    ASSERT_EQ(modMAP::RoomGrid[3][1].PitDepth, 0);
    ASSERT_EQ(modMAP::CurrentRoom().BackTiles, 4);
    modMAP::RoomGrid[4][2].Visited = 1;
    modMAP::RoomGrid[3][1].ClearEvent = 1;  // a word the builder does not write
    modMAP::MonsterTypes[13].Name = "left over";
    modMAP::MonsterTypes[3].DropClass[1] = 9;
    ASSERT_FALSE(std::filesystem::exists(MapFile("MP29")));
    ClearQueue();

    int16_t trigger = 5;
    modMAP::RunMapEvents(trigger);
    EXPECT_EQ(hensu::TalkMode, 0) << "the event ended in its frame";
    EXPECT_EQ(modMAP::EventResult, 0);
    EXPECT_EQ(hensu::StoryFlags[118], 1);
    for (size_t i = 0; i <= 5; ++i) EXPECT_EQ(EventQueue[i].Kind, 0) << i;
    EXPECT_EQ(ActorTable[5].State, 0);
    bool sound = false;
    for (const std::string& name : DX3DM::SoundNameCache[0]) sound = sound || name == "\\def\\dl1";
    EXPECT_TRUE(sound) << "the switch's sound, in sound group 0";
    EXPECT_TRUE(std::filesystem::exists(MapFile("MP29"))) << "floor 3 saved";
    EXPECT_EQ(modMAP::MapName, "風神殿3");
    EXPECT_EQ(modMAP::RoomGrid[3][1].PitDepth, -300) << "the pit open at once";
    EXPECT_EQ(modMAP::RoomGrid[3][1].ClearEvent, 0) << "built on a blank room";
    EXPECT_EQ(modMAP::RoomGrid[4][2].Visited, 1) << "visits kept through the rebuild";
    EXPECT_EQ(modMAP::CurrentRoom().BackTiles, 3) << "no switch tile";
    EXPECT_EQ(modMAP::MonsterTypes[13].Name, "left over") << "the roster is not run again";
    EXPECT_EQ(modMAP::MonsterTypes[3].DropClass[1], 9) << "nor the drops cleared";

    Enter(29, 2, 1);
    EXPECT_EQ(ActorTable[5].State, 0) << "no switch on re-entry";
}

// The garden's dispatcher runs first; the temple's, reached by the name's
// first characters, leaves its scene to play in every room, the temple's
// four event rooms too.
TEST_F(WindTempleEvents, TheGardensSceneIsKeptUnderTheSharedPrefix) {
    templetest::ExpectGardenSceneKept(11, "風神殿外庭", {{1, 4}, {2, 1}, {2, 2}, {11, 1}});
}

}  // namespace
