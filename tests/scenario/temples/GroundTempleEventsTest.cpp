// The ground temple's events without the main loop: the dispatcher over the
// floor, the room, slot 5, the keys and the flags; a door opened (the
// sound, the floor's file, the open exit at once, no actor on re-entry, a
// key fewer) and the switch (no key, (5, 1) an open room with no pit); a
// floor file that cannot be written; the hook's actors; the scenes as
// command lists with what they set as they are queued; the garden's own
// scene kept under the shared prefix.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Files.h"
#include "scenario/common/TempleEventsFixture.h"
#include "scenario/home/HomeForestEventsFixture.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/temples/dataMAP_TI.h"
#include "platform/DX3DM.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;

class GroundTempleEvents : public hometest::HomeEventsTest {
protected:
    void SetUp() override {
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        HomeEventsTest::SetUp();
        dataMAP1::ResetDataMap1();
        modMAP::ClearMapModuleReplacements();
    }
    void TearDown() override {
        modMAP::ClearMapModuleReplacements();
        dataMAP1::ResetDataMap1();
        HomeEventsTest::TearDown();
    }
    static void ClearQueue() {
        HomeEventsTest::ClearQueue();
        dataMAP1::SceneQueued = 0;
    }
    static int16_t& Keys() { return DATAWEPITEM::WeaponTable[17][11].Owned; }
    // Into room (x, y) of the floor as built: the hook's actor in slot 5.
    static void Enter(int16_t map, int16_t x, int16_t y) {
        if (modMAP::GetMapNumber() != map) modMAP::BuildMapByNumber(map);
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        ActorTable[5] = {};
        modMAP::RunRoomEnterHooks();
    }
    static std::filesystem::path MapFile(const char* key) {
        return gamefs::Resolve(std::string("\\SAVE\\MAP\\dat-1\\") + key + ".vrm");
    }
};

constexpr const char* kLockedListing = "2:tiaF5 7:tiaTOKU1 2:tiaF5 7:tiacom1";
constexpr const char* kStaffListing =
    "16 2:tiaF5 7:tiaTOKU1 2:tiaF5 7:tiacom1 17 19:flash2 -2 41 2:tiaF4 7:tiawin1 -2 15 41 13 41 222";
constexpr const char* kGuardianListing = "206 206 206 5:gear 2:damF1 25 7:tiacomB1 18:comB1";

// What one touch in a room does: a scene, a door or the switch opened, the
// head of the queue emptied, a decline, or nothing at all.
enum class Does { Locked, Opens, Presses, Staff, Head, Guardian, Declines, Nothing };

TEST_F(GroundTempleEvents, DispatcherByFloorRoomActorKeysAndFlags) {
    struct Case {
        const char* name;  // the map's whole name
        int16_t x, y;
        bool actor;
        int16_t keys;
        int16_t flag, value;  // a story flag set before the touch (0: none)
        Does does;
        int16_t flagAfter;  // the flag's value after (the door's, the switch's)
    };
    const Case cases[] = {
        {"地神殿", 4, 1, true, 0, 105, 0, Does::Locked, 0},
        {"地神殿", 4, 1, true, -3, 105, 0, Does::Locked, 0},
        {"地神殿", 4, 1, true, 1, 105, 0, Does::Opens, 1},
        {"地神殿", 4, 1, true, 2, 105, 0, Does::Opens, 1},
        {"地神殿", 4, 1, false, 1, 105, 0, Does::Declines, 0},   // no door actor: no key used
        {"地神殿", 4, 1, false, 0, 105, 0, Does::Declines, 0},
        {"地神殿", 4, 1, true, 1, 105, 1, Does::Declines, 1},    // already open
        {"地神殿", 1, 2, true, 1, 106, 0, Does::Opens, 1},
        {"地神殿", 1, 2, true, 0, 106, 0, Does::Locked, 0},
        {"地神殿", 3, 4, true, 2, 107, 0, Does::Opens, 1},
        {"地神殿3", 1, 4, true, 1, 108, 0, Does::Opens, 1},
        {"地神殿3", 2, 5, true, 1, 109, 0, Does::Opens, 1},
        {"地神殿3", 2, 5, true, 0, 109, 0, Does::Locked, 0},
        {"地神殿2", 4, 1, true, 1, 105, 0, Does::Nothing, 0},   // floor 2 has no event
        {"地神殿3", 4, 1, true, 1, 105, 0, Does::Nothing, 0},
        {"地神殿外庭", 4, 1, true, 1, 105, 0, Does::Nothing, 0},  // the garden, by its first characters
        {"地神殿", 3, 1, true, 0, 111, 0, Does::Presses, 1},
        {"地神殿", 3, 1, true, 2, 111, 0, Does::Presses, 1},
        {"地神殿", 3, 1, false, 1, 111, 0, Does::Nothing, 0},
        {"地神殿3", 3, 1, true, 1, 111, 0, Does::Nothing, 0},
        {"地神殿3", 3, 4, true, 0, 96, 0, Does::Staff, 0},  // set by the scene as it plays
        {"地神殿3", 3, 4, true, 0, 96, 1, Does::Staff, 1},
        {"地神殿3", 3, 4, true, 0, 96, 2, Does::Head, 2},
        {"地神殿3", 3, 4, false, 0, 96, 1, Does::Head, 1},
        {"地神殿", 3, 4, true, 0, 96, 1, Does::Locked, 1},       // floor 1's (3, 4) is a door
        {"地神殿3", 2, 4, false, 0, 79, 0, Does::Guardian, 1},
        {"地神殿3", 2, 4, true, 0, 79, 1, Does::Declines, 1},
        {"地神殿", 2, 4, false, 0, 79, 0, Does::Nothing, 0},
        {"地神殿3", 5, 5, true, 1, 0, 0, Does::Nothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " (" << c.x << "," << c.y << ") actor " << c.actor << " keys "
                                        << c.keys << " flag " << c.flag << "=" << c.value);
        hensu::StoryFlags.fill(0);
        if (c.flag) hensu::StoryFlags[static_cast<size_t>(c.flag)] = c.value;
        modMAP::MapName = c.name;
        if (const int16_t n = modMAP::GetMapNumber(); n >= 24 && n <= 26) modMAP::BuildMapByNumber(n);
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        ActorTable[5] = {};
        ActorTable[5].State = c.actor ? 1 : 0;
        Keys() = c.keys;
        ClearQueue();
        modMAP::EventResult = 0;
        int16_t trigger = 5;
        dataMAP_TI::MapEvent(trigger);

        const bool opens = c.does == Does::Opens || c.does == Does::Presses;
        EXPECT_EQ(modMAP::EventResult, c.does == Does::Declines ? -1 : 0);
        if (c.flag) {
            EXPECT_EQ(hensu::StoryFlags[static_cast<size_t>(c.flag)], c.flagAfter);
        }
        EXPECT_EQ(Keys(), c.does == Does::Opens ? c.keys - 1 : c.keys) << "a key only for a door that opens";
        const bool scene = c.does == Does::Locked || c.does == Does::Staff || c.does == Does::Guardian;
        EXPECT_EQ(dataMAP1::SceneQueued, scene ? 1 : 0);
        switch (c.does) {
            case Does::Locked: EXPECT_EQ(Listing(), kLockedListing); break;
            case Does::Staff: EXPECT_EQ(Listing(), kStaffListing); break;
            case Does::Guardian: EXPECT_EQ(Listing(), kGuardianListing); break;
            case Does::Head:
            case Does::Opens:
            case Does::Presses:
                for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(EventQueue[i].Kind, 0) << i;
                EXPECT_EQ(EventQueue[6].Kind, 99);
                break;
            case Does::Declines:
            case Does::Nothing:
                EXPECT_EQ(EventQueue[1].Kind, 99) << "nothing written";
                break;
        }
        if (opens) {
            EXPECT_EQ(ActorTable[5].State, 0) << "the door or the switch is gone";
        }
    }
}

// A door opened with two keys: the sound at the leader, the floor's file
// written, the exit open at once with no door picture, and no door actor
// once the room is entered again.
TEST_F(GroundTempleEvents, ADoorOpensAtOnceAndStaysOpen) {
    Keys() = 2;
    Enter(24, 3, 4);
    ASSERT_EQ(ActorTable[5].Name, "扉");
    EXPECT_EQ(ActorX[5], 512.0f);
    EXPECT_EQ(ActorY[5], 470.0f);
    ASSERT_EQ(ActorTable[5].MaxHp, 0) << "an event actor, touched";
    EXPECT_EQ(modMAP::CurrentRoom().ExitDown, 4);
    const int16_t frontTiles = modMAP::CurrentRoom().FrontTiles;
    modMAP::RoomGrid[6][3].Visited = 1;
    ASSERT_FALSE(std::filesystem::exists(MapFile("MP24")));

    int16_t trigger = 5;
    modMAP::RunMapEvents(trigger);
    EXPECT_EQ(hensu::TalkMode, 0) << "no scene plays";
    EXPECT_EQ(hensu::StoryFlags[107], 1);
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(ActorTable[5].State, 0);
    bool sound = false;
    for (const std::string& name : DX3DM::SoundNameCache[0]) sound = sound || name == "\\def\\dl1";
    EXPECT_TRUE(sound) << "the door's sound, in sound group 0";
    EXPECT_TRUE(std::filesystem::exists(MapFile("MP24"))) << "the floor saved";
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    EXPECT_EQ(room.ExitDown, 1);
    EXPECT_EQ(room.FrontTiles, frontTiles - 1) << "no door picture";
    EXPECT_EQ(modMAP::HeightGrid[50][47], 0) << "the doorway open to the edge at once";
    EXPECT_EQ(modMAP::RoomGrid[6][3].Visited, 1) << "visits kept through the rebuild";
    EXPECT_EQ(modMAP::MapName, "地神殿");

    Enter(24, 3, 4);
    EXPECT_EQ(ActorTable[5].State, 0) << "no door actor on re-entry";
    modMAP::BuildMapByNumber(24);
    EXPECT_EQ(modMAP::RoomGrid[3][4].ExitDown, 1) << "open for the rest of the game";
}

// The switch uses no key; (5, 1) becomes an open room without its pit, its
// walls or its lancer, although the builder does not write those words.
TEST_F(GroundTempleEvents, TheSwitchOpensThePassageWithoutAKey) {
    Keys() = 1;
    vb::SetRndHook([] { return 0.1f; });
    Enter(24, 3, 1);
    ASSERT_EQ(ActorTable[5].Name, "スイッチ");
    ASSERT_EQ(modMAP::RoomGrid[5][1].PitDepth, -300);
    // words no builder of the floor writes, as another gimmick may leave them
    modMAP::RoomGrid[5][1].ClearEvent = 1;
    modMAP::RoomGrid[5][1].Layer[3] = "ZI-old.vbg";
    int16_t trigger = 5;
    modMAP::RunMapEvents(trigger);
    vb::SetRndHook({});
    EXPECT_EQ(hensu::StoryFlags[111], 1);
    EXPECT_EQ(Keys(), 1);
    const modMAP::RoomRecord& passage = modMAP::RoomGrid[5][1];
    EXPECT_EQ(passage.ExitUp, 0);
    EXPECT_EQ(passage.ExitLeft, 1);
    EXPECT_EQ(passage.ExitRight, 1);
    EXPECT_EQ(passage.PitDepth, 0) << "no pit";
    EXPECT_EQ(passage.ClearEvent, 0) << "built on a blank room";
    EXPECT_EQ(passage.Layer[3], "");
    EXPECT_EQ(passage.EncounterType[8], 9) << "region A's own lich";
    for (int b = 1; b <= passage.HeightBoxes; ++b) EXPECT_GE(passage.HeightBox[static_cast<size_t>(b)].BoxHeight, 0);
    EXPECT_EQ(passage.BackTiles, 1) << "the back wall only";
    Enter(24, 3, 1);
    EXPECT_EQ(ActorTable[5].State, 0) << "the switch is gone";
}

// A floor whose file cannot be written is built from the rooms as they
// stand: what was taken stays taken, visits and the level stay; the failure
// is named once.
TEST_F(GroundTempleEvents, AFloorThatCannotBeSavedKeepsItsRoomsAsTheyStand) {
    FILESYSTEM::CastTable[1].Level = 10;
    Keys() = 1;
    Enter(26, 1, 4);
    ASSERT_EQ(modMAP::MapLevel, 11);
    ASSERT_EQ(modMAP::RoomGrid[4][1].ItemClass, 5) << "a first-build item";
    modMAP::RoomGrid[4][1].ItemClass = 0;  // taken
    hensu::StoryFlags[104] = 1;            // the key of (2, 2) taken
    modMAP::RoomGrid[2][2].ItemClass = 0;
    modMAP::RoomGrid[5][5].Visited = 1;
    modMAP::RoomGrid[6][6].RespawnTimer = 0;
    modMAP::RoomGrid[3][3].RespawnTimer = 77;
    std::filesystem::create_directories(MapFile("MP26") / "in-the-way");
    testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();

    int16_t trigger = 5;
    modMAP::RunMapEvents(trigger);
    const std::string err = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    EXPECT_EQ(hensu::StoryFlags[108], 1);
    EXPECT_EQ(modMAP::RoomGrid[1][4].ExitDown, 1) << "the door opens all the same";
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(modMAP::MapLevel, 11);
    EXPECT_EQ(modMAP::RoomGrid[4][1].ItemClass, 0) << "not placed again";
    EXPECT_EQ(modMAP::RoomGrid[2][2].ItemClass, 0) << "no taken key back";
    EXPECT_EQ(modMAP::RoomGrid[5][5].Visited, 1);
    EXPECT_EQ(modMAP::RoomGrid[3][3].RespawnTimer, 77);
    size_t named = 0;
    for (size_t at = err.find("not saved"); at != std::string::npos; at = err.find("not saved", at + 1)) ++named;
    EXPECT_EQ(named, 1u) << err;
    EXPECT_FALSE(dataMAP_TI::SaveTempleFloor());
    modMAP::MapName = "地神殿外庭";
    EXPECT_FALSE(dataMAP_TI::SaveTempleFloor()) << "not a floor";
    testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
}

TEST_F(GroundTempleEvents, TheHookPutsEachActorWhileItsFlagAllows) {
    struct Case {
        int16_t map, x, y;
        int16_t flag, value;
        const char* actor;  // "" none
        float ax = 0, ay = 0;
    };
    const Case cases[] = {
        {24, 3, 1, 111, 0, "スイッチ", 512, 270}, {24, 3, 1, 111, 1, ""},
        {24, 4, 1, 105, 0, "扉", 512, 470},       {24, 4, 1, 105, 1, ""},
        {24, 1, 2, 106, 0, "扉", 512, 100},       {24, 3, 4, 107, 0, "扉", 512, 470},
        {26, 1, 4, 108, 0, "扉", 512, 470},       {26, 2, 5, 109, 0, "扉", 512, 100},
        {26, 2, 5, 109, 1, ""},                   {26, 3, 4, 96, 0, "台座", 512, 260},
        {26, 3, 4, 96, 1, "台座", 512, 260},      {26, 3, 4, 96, 2, ""},
        {25, 4, 1, 105, 0, ""},                   {26, 4, 1, 105, 0, ""},
        {24, 2, 4, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " (" << c.x << "," << c.y << ") flag " << c.flag << "=" << c.value);
        hensu::StoryFlags.fill(0);
        if (c.flag) hensu::StoryFlags[static_cast<size_t>(c.flag)] = c.value;
        modMAP::MapName.clear();
        Enter(c.map, c.x, c.y);
        if (*c.actor == 0) {
            EXPECT_EQ(ActorTable[5].State, 0);
            continue;
        }
        EXPECT_GT(ActorTable[5].State, 0);
        EXPECT_EQ(ActorTable[5].Name, c.actor);
        EXPECT_EQ(ActorTable[5].Key, "non");
        EXPECT_EQ(ActorX[5], c.ax);
        EXPECT_EQ(ActorY[5], c.ay);
        EXPECT_EQ(ActorHeight[5], 0.0f);
    }
    modMAP::MapName = "地神殿外庭";
    modMAP::RoomX = 3;
    modMAP::RoomY = 1;
    ActorTable[5] = {};
    dataMAP_TI::RoomEnterHook();
    EXPECT_EQ(ActorTable[5].State, 0) << "nothing in the garden";
}

// ---- the scenes ----

TEST_F(GroundTempleEvents, TheGuardianSceneSetsThePartyAndItsFlagAsItIsQueued) {
    struct Case {
        int16_t leader;
        const char* key;
    };
    for (const Case& c : {Case{1, "tia"}, Case{2, "mor"}}) {
        SCOPED_TRACE(c.key);
        ClearQueue();
        hensu::LeaderIndex = c.leader;
        hensu::StoryFlags[79] = 0;
        dataMAP_TI::SceneGroundGuardian();
        EXPECT_EQ(EventQueue[7].Name, std::string(c.key) + "comB1") << "the leader's own motion";
        EXPECT_EQ(hensu::StoryFlags[79], 1);
    }
    EXPECT_EQ(ActorHeight[5], -3000.0f);
    EXPECT_EQ(ActorJumpOffset[5], -3000.0f);
    EXPECT_EQ(ActorTable[1].Facing, 1);
    EXPECT_EQ(ActorTable[4].Facing, 0);
    EXPECT_EQ(ActorTable[5].Facing, 1);
    const int16_t places[][3] = {{1, 300, 270}, {4, 330, 280}, {5, 600, 270}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(EventQueue[i + 1].Param, places[i][0]);
        EXPECT_EQ(EventQueue[i + 1].A, places[i][1]);
        EXPECT_EQ(EventQueue[i + 1].B, places[i][2]);
    }
    const dataMAP1::EventCommand& title = EventQueue[5];
    EXPECT_EQ(title.Param, 2);
    EXPECT_EQ(title.A, 50);
    EXPECT_EQ(title.B, 210);
    std::string spaces;
    for (int i = 0; i < 15; ++i) spaces += "　";
    EXPECT_EQ(title.Text, "PEEES" + spaces + "地の神殿守護者");
}

TEST_F(GroundTempleEvents, TheDoorAndStaffScenesUseTheFirstCharacterWhoeverLeads) {
    hensu::LeaderIndex = 3;
    hensu::ProgressCounters[1] = 6;
    DATAWEPITEM::WeaponTable[17][4].Owned = 1;
    NewSystem::PedestalSpin = 0;
    ClearQueue();
    dataMAP_TI::SceneLockedDoor();
    EXPECT_EQ(Listing(), kLockedListing);
    EXPECT_EQ(hensu::ProgressCounters[1], 6) << "the door scene sets nothing";
    ClearQueue();
    dataMAP_TI::SceneGroundStaff();
    EXPECT_EQ(Listing(), kStaffListing);
    EXPECT_EQ(hensu::ProgressCounters[1], 7) << "the chapter at once, and again as it plays";
    EXPECT_EQ(DATAWEPITEM::WeaponTable[17][4].Owned, 0) << "the staff leaves the bag";
    EXPECT_GT(NewSystem::PedestalSpin, 0.0) << "the light spins at once";
    struct Field {
        size_t i;
        int16_t param, a;
    };
    const Field fields[] = {{1, 1, 7}, {6, 96, 2}, {8, 1, 1000}, {9, 0, 90}, {12, 1, 1000},
                            {13, 0, 1000}, {14, 0, 120}, {16, 0, 90}, {17, 0, 0}};
    for (const Field& f : fields) {
        EXPECT_EQ(EventQueue[f.i].Param, f.param) << f.i;
        EXPECT_EQ(EventQueue[f.i].A, f.a) << f.i;
    }
    for (void (*scene)() : {dataMAP_TI::SceneLockedDoor, dataMAP_TI::SceneGroundStaff}) {
        ClearQueue();
        scene();
        for (size_t i = 1; EventQueue[i].Kind != 0; ++i) {
            const dataMAP1::EventCommand& c = EventQueue[i];
            if (c.Kind != 2) continue;
            SCOPED_TRACE(i);
            EXPECT_EQ(c.Param, 2);
            EXPECT_EQ(c.A, 70);
            EXPECT_EQ(c.B, 320);
            EXPECT_EQ(c.Name.rfind("tia", 0), 0u);
            EXPECT_EQ(c.Text.rfind("P", 0), 0u);
        }
    }
}

// ---- the garden ----

// The garden's dispatcher runs first; the temple's, reached by the name's
// first characters, leaves its scene to play in every room.
TEST_F(GroundTempleEvents, TheGardensSceneIsKeptUnderTheSharedPrefix) {
    templetest::ExpectGardenSceneKept(6, "地神殿外庭", {{3, 1}, {2, 4}, {3, 4}, {4, 1}});
}

}  // namespace
