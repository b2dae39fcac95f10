// The ground temple through the real main loop, headless, on the
// placeholder game folder, with injected keys and fixed random numbers:
// from floor 1's entrance with one key through the locked door of (3, 4),
// round to the stairs of (5, 5), down to floor 2 and back up; on floor 3
// the guardian's scene locks its room, and the pedestal touched sets the
// chapter, takes the staff and plays the recollection back into the room
// once the guardian (its hit points lowered) has fallen.
#include <string>
#include <tuple>
#include <vector>

#include "scenario/common/TempleRunFixture.h"

#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

using Place = std::tuple<std::string, int, int>;  // map name, room
Place Here() { return {modMAP::MapName, modMAP::RoomX, modMAP::RoomY}; }

class GroundTempleRun : public templetest::RunTest {
protected:
    GroundTempleRun() : RunTest({"ZI-sinI", "SH-sinI4", "dl1", "tiaF5", "tiaF4", "damF1", "tiawin1", "tiaTOKU1"}) {}
    void SetUp() override {
        RunTest::SetUp();
        for (auto& column : modMAP::RoomGrid)
            for (modMAP::RoomRecord& room : column) room.EncounterCount = 0;
    }
    // The floor built and room (x, y) entered, the leader at (x0, y0), no
    // monster coming; through the entry's fade.
    static void EnterAt(int16_t map, int16_t x, int16_t y, float x0, float y0) {
        modMAP::BuildMapByNumber(map);
        Quiet();
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        ActorX[1] = x0;
        ActorY[1] = y0;
        modMAP::EnterRoom();
        Passes(60);
    }
    // No monster spawns on the walk (the floor as built otherwise).
    static void Quiet() {
        for (auto& column : modMAP::RoomGrid)
            for (modMAP::RoomRecord& room : column) room.EnemiesLeft = 0;
    }
    // Out of the room through its edge toward `vk` (the side's middle, or
    // the doorway): the leader lines up, then walks on, jumping now and
    // then for the stairs, until the room changes; through the entry's fade.
    static bool Cross(int vk) {
        const Place from = Here();
        auto moved = [from] { return Here() != from; };
        const bool side = vk == sys::VK_LEFT || vk == sys::VK_RIGHT;
        WalkTowards(side ? ActorX[1] : 512.0f, side ? 280.0f : ActorY[1], moved, 600, true);
        for (int p = 0; p < 900 && !moved(); ++p) {
            sys::InjectKey(vk, true);
            sys::InjectKey(sys::VK_SPACE, side && p % 24 < 6);
            FormVM::RendPass();
        }
        sys::ClearInjectedKeys();
        Passes(50);
        return moved();
    }
    static int16_t& Keys() { return DATAWEPITEM::WeaponTable[17][11].Owned; }
};

TEST_F(GroundTempleRun, ThroughTheLockedDoorRoundToTheStairsDownAndBackUp) {
    Keys() = 1;
    EnterAt(24, 6, 3, 890, 240);
    ASSERT_EQ(Here(), (Place{"地神殿", 6, 3}));
    struct Step {
        int vk;
        int x, y;  // the room reached
    };
    const Step toTheDoor[] = {
        {sys::VK_LEFT, 5, 3}, {sys::VK_LEFT, 4, 3}, {sys::VK_LEFT, 3, 3}, {sys::VK_DOWN, 3, 4},
    };
    for (const Step& s : toTheDoor) {
        ASSERT_TRUE(Cross(s.vk)) << "out of " << modMAP::RoomX << "," << modMAP::RoomY << " at " << ActorX[1] << ","
                                 << ActorY[1];
        ASSERT_EQ(Here(), (Place{"地神殿", s.x, s.y}));
    }
    ASSERT_EQ(ActorTable[5].Name, "扉") << "the locked door";
    EXPECT_EQ(modMAP::CurrentRoom().ExitDown, 4);
    ASSERT_TRUE(WalkTowards(512, 470, [] { return hensu::StoryFlags[107] == 1; })) << "the door touched";
    EXPECT_EQ(Keys(), 0);
    EXPECT_NE(ActorTable[5].Name, "扉") << "the door actor gone (a monster may come in its slot)";
    EXPECT_EQ(modMAP::CurrentRoom().ExitDown, 1);
    EXPECT_EQ(hensu::TalkMode, 0);

    const Step round[] = {
        {sys::VK_DOWN, 3, 5},  {sys::VK_UP, 3, 4},    {sys::VK_UP, 3, 3},    {sys::VK_RIGHT, 4, 3},
        {sys::VK_RIGHT, 5, 3}, {sys::VK_DOWN, 5, 4},  {sys::VK_RIGHT, 6, 4}, {sys::VK_DOWN, 6, 5},
        {sys::VK_LEFT, 5, 5},
    };
    for (const Step& s : round) {
        Quiet();
        ASSERT_TRUE(Cross(s.vk)) << "out of " << modMAP::RoomX << "," << modMAP::RoomY << " at " << ActorX[1] << ","
                                 << ActorY[1];
        ASSERT_EQ(Here(), (Place{"地神殿", s.x, s.y}));
        if (s.x == 3 && s.y == 4) {
            EXPECT_NE(ActorTable[5].Name, "扉") << "no door actor in (3, 4) on the way back";
        }
    }
    Quiet();
    ASSERT_TRUE(Cross(sys::VK_LEFT)) << "down the stairs, at " << ActorX[1] << "," << ActorY[1];
    ASSERT_EQ(Here(), (Place{"地神殿2", 4, 5}));
    Quiet();
    ASSERT_TRUE(Cross(sys::VK_RIGHT)) << "up the stairs, at " << ActorX[1] << "," << ActorY[1];
    EXPECT_EQ(Here(), (Place{"地神殿", 5, 5}));
    EXPECT_EQ(modMAP::RoomGrid[3][4].ExitDown, 1) << "the door stays open";
}

TEST_F(GroundTempleRun, TheGuardianLocksItsRoomAndThePedestalTakesTheStaff) {
    DATAWEPITEM::WeaponTable[17][4].Owned = 1;
    hensu::ProgressCounters[1] = 6;
    EnterAt(26, 2, 4, 300, 270);
    for (int p = 0; p < 200 && hensu::TalkMode != 1; ++p) FormVM::RendPass();
    ASSERT_EQ(hensu::TalkMode, 1) << "the guardian's scene on entry";
    EXPECT_EQ(hensu::StoryFlags[79], 1);
    EXPECT_EQ(ActorTable[5].Key, "zhip");
    PlayScene(true);
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 1) << "the room locks as an arena";
    ASSERT_GT(ActorTable[5].MaxHp, 0);

    // the guardian alone (its escort sent away, no more coming), its hit
    // points lowered: it falls, and the way on opens
    Quiet();
    for (int s = 6; s <= 10; ++s) ActorTable[s].State = StateFree;
    ActorTable[5].Hp = 1;
    ActorTable[1].Hp = ActorTable[1].MaxHp;
    auto fallen = [] { return ActorTable[5].State == StateDying || ActorTable[5].State == StateFree; };
    ASSERT_TRUE(WalkTo(5, true, fallen, 1500, 130))
        << "the guardian falls; at " << ActorX[1] << "," << ActorY[1] << " it at " << ActorX[5] << "," << ActorY[5];
    for (int p = 0; p < 300 && gameMain::EnemiesPresent != 0; ++p) FormVM::RendPass();
    ASSERT_EQ(gameMain::EnemiesPresent, 0);
    ASSERT_TRUE(Cross(sys::VK_RIGHT)) << "into the pedestal's room, at " << ActorX[1] << "," << ActorY[1];
    ASSERT_EQ(Here(), (Place{"地神殿3", 3, 4}));
    ASSERT_EQ(ActorTable[5].Name, "台座");
    ASSERT_TRUE(WalkTowards(512, 260, [] { return hensu::TalkMode == 1; })) << "the pedestal touched at " << ActorX[1]
                                                                              << "," << ActorY[1];
    EXPECT_EQ(hensu::ProgressCounters[1], 7);
    EXPECT_EQ(DATAWEPITEM::WeaponTable[17][4].Owned, 0) << "the staff is set";
    EXPECT_EQ(QueuedMessages().size(), 3u);
    PlayScene(true, 40000);
    EXPECT_EQ(hensu::StoryFlags[96], 2);
    EXPECT_EQ(hensu::ProgressCounters[1], 7);
    EXPECT_EQ(Here(), (Place{"地神殿3", 3, 4})) << "back in the room after the recollection";
    ActorTable[5] = {};
    modMAP::RunRoomEnterHooks();
    EXPECT_EQ(ActorTable[5].State, 0) << "no pedestal actor any more";
}

}  // namespace
