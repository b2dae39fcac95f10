/*
 * Runs room entry, room exits, lighting, the background pass and map saving against a small
 * hand-built map and checks the global state they leave behind. The fixture puts that map in place
 * of map 8, builds it and stands the leader in slot 1 of room (1, 1). A test then changes fields
 * of the current room or of the leader, calls EnterRoom or one of its neighbours, and reads back
 * the height grid, actor slots, tints and timers. All of this is global, so set-up and tear-down
 * both reset the game state and drop the textures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/angouVOX.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using namespace modMAP;

// Map 8 as two rooms side by side: (1, 1) with a raised floor in its middle
// and an exit to the right, (2, 1) with a lower floor and an exit back.
void BuildTwoRooms() {
    MapName = "荒地";
    MapMaxX = 2;
    MapMaxY = 1;
    for (int x = 1; x <= 2; ++x) {
        RoomRecord& r = RoomGrid[x][1];
        r.Exists = 1;
        r.Title = "荒地";
        r.WaterLevel = -400;
        r.Look = 1;
        r.Backdrop = "back1.vbg";
        r.Layer[1] = "layer1.vbg";
    }
    // The build cursor picks the room that the Build and Add calls after it write to, so it has to
    // move before each room's block.
    BuildCursorX = 1;
    BuildCursorY = 1;
    BuildRoom().ExitRight = 1;
    BuildRoom().Bgm = "kouya";
    AddRoomTile(1, 1, 0, 0, 64, 64, 100, 100);
    // Columns 40 to 60, rows 20 to 40, height 40. A grid cell spans ten units: the leader at (500,
    // 300) stands over cell (50, 30), inside the box.
    AddHeightBox(40, 60, 20, 40, 40);
    // The first argument, 2, ends up as actor slot 12, which leaves slot 11 free; 384 is the
    // source value looked for in MoveSpeedX, and (160, 435) is the position.
    SetRoomProp(2, 1, 0, 64, 384, 512, 160, 435, 0);
    BuildCursorX = 2;
    BuildRoom().ExitLeft = 1;
    BuildRoom().Bgm = "kouya2";
    AddHeightBox(0, 115, 0, 52, 10);
}

// Gives every test the two-room map, the render targets and a scratch folder holding the pictures
// the rooms name.
class EnterRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        // A picture left from an earlier test would let the loading checks pass without a load.
        for (auto& t : DX3DM::LayerTextures) t.reset();
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        // back2.vbg is used by no room at first; a test switches to it later. missing.vbg is
        // deliberately not written.
        for (const char* name : {"back1.vbg", "layer1.vbg", "back2.vbg"})
            testsupport::WriteSolidPng(folder_.Path() / "bcag" / "cgc" / name, 64, 64, 0xFF336699);
        // The replacement must be registered before the build, which looks the module up by
        // number.
        ReplaceMapModule(8, {nullptr, BuildTwoRooms});
        BuildMapByNumber(8);
        RoomX = 1;
        RoomY = 1;
        ActorX[1] = 500;
        ActorY[1] = 300;
        ActorTable[1].State = 1;
        ActorTable[1].BodyHalfWidth = 20;
        ActorTable[1].BodyDepth = 10;
    }
    void TearDown() override {
        // The recorder points at a vector local to a test, so it must not outlive that test.
        DX3DM::SetDrawRecorder(nullptr);
        ClearMapModuleReplacements();
        DX3DM::BackdropTarget.reset();
        DX3DM::ForegroundTarget.reset();
        for (auto& t : DX3DM::LayerTextures) t.reset();
        hensu::ResetGameState();
    }
    // Lives as long as the fixture object, so a test that calls SetUp again keeps the same folder.
    testsupport::ScratchFolder folder_;
};

TEST_F(EnterRoomTest, FillsTheGroundAndStartsTheRoom) {
    // 77 is a height no box uses, so a cell that still holds it was not written by EnterRoom.
    for (auto& column : HeightGrid) column.fill(77);
    EnterRoom();
    EXPECT_EQ(HeightGrid[50][30], 40);       // inside the box
    EXPECT_EQ(HeightGrid[10][10], 77);       // outside every box: kept
    // Actor heights run negative upwards: ground 40 gives -40.
    EXPECT_EQ(ActorHeight[1], -40);          // the leader stands on the new ground
    EXPECT_EQ(ActorGround[1], 40);
    for (int s = 5; s <= 10; ++s) EXPECT_EQ(ActorTable[s].State, 0) << "slot " << s;
    EXPECT_EQ(RoomEntryFrame, 1);
    EXPECT_EQ(CurrentRoom().Visited, 1);
    EXPECT_EQ(RoomTitleTimer, 150);
    EXPECT_EQ(modBackHyoziH::TintFadeCounter, 30);
    EXPECT_EQ(modBackHyoziH::FadeFromColor, 0);  // from the black of the start
    EXPECT_EQ(modBackHyoziH::FadeToColor, 0xFFFFFF);
    EXPECT_EQ(modBackHyoziH::BackdropTint, 0xFFFFFF);
    // The prop went to slot 12 with its source rectangle in the move words.
    EXPECT_EQ(ActorTable[12].State, 1);
    EXPECT_EQ(ActorX[12], 160);
    EXPECT_EQ(ActorY[12], 435);
    EXPECT_EQ(MoveSpeedX[12], 384);
    EXPECT_EQ(ActorTable[11].State, 0);
}

TEST_F(EnterRoomTest, StartsTheRoomsMusicByName) {
    // Shows whether the music layer records names at all, and makes sure "kouya" cannot be left
    // over from before.
    angouVOX::PlayMusic("probe");
    if (angouVOX::CurrentMusic != "probe") GTEST_SKIP() << "the music layer is a stand-in here";
    EnterRoom();
    EXPECT_EQ(angouVOX::CurrentMusic, "kouya");
}

TEST_F(EnterRoomTest, WalkingOffTheEdgeEntersTheNeighbour) {
    EnterRoom();
    // Row 10 lies outside the box's rows 20 to 40, so the raised floor does not block the way
    // right.
    ActorY[1] = 100;  // beside the raised floor
    acKYOTU::ActionState = "ID";
    acKYOTU::HeldRight = 1;
    // From 500 to the cap of 1014 at 4 a frame is about 129 frames; the limit of 200 only stops a
    // walk that never leaves.
    for (int frame = 0; frame < 200 && RoomX == 1; ++frame) {
        int16_t dx = 4, dy = 0;
        modMOVE::MoveActor(1, dx, dy);
        if (ActorX[1] > 1014) ActorX[1] = 1014;
        modMOVE::CheckRoomExit();
    }
    EXPECT_EQ(RoomX, 2);
    EXPECT_EQ(ActorX[1], 80);
    EXPECT_EQ(RoomGrid[2][1].Visited, 1);
    EXPECT_EQ(HeightGrid[100][50], 10);
    EXPECT_EQ(ActorHeight[1], -10);
    EXPECT_EQ(RoomTitleTimer, 150);  // the same title: not shown again...
    // Cleared so that a title started again on the way back would show up as 150.
    RoomTitleTimer = 0;
    int16_t left = 1;
    ActorX[1] = 10;
    acKYOTU::HeldLeft = 1;
    ExitRoomToward(left);
    EXPECT_EQ(RoomX, 1);
    EXPECT_EQ(RoomTitleTimer, 0);  // ...on the way back either
    EXPECT_EQ(modBackHyoziH::FadeFromColor, 0);  // fades in from black
}

TEST_F(EnterRoomTest, PicturesAreLoadedOnceAndMissingOnesNamedOnce) {
    EnterRoom();
    ASSERT_TRUE(DX3DM::LayerTextures[3]);
    // Holding this copy keeps the old texture alive, so a reloaded one could not share its address
    // and pass as the same.
    const DX3DM::TexturePtr backdrop = DX3DM::LayerTextures[3];
    EnterRoom();
    EXPECT_EQ(DX3DM::LayerTextures[3], backdrop);  // same name: nothing loaded

    CurrentRoom().Backdrop = "";
    EnterRoom();
    EXPECT_EQ(DX3DM::LayerTextures[3], backdrop);  // "" keeps the picture before

    CurrentRoom().Backdrop = "missing.vbg";
    testing::internal::CaptureStderr();
    EnterRoom();
    // A good picture in between changes the name, so the second missing.vbg is a fresh attempt and
    // not a repeat of the same name. It must still be reported only once.
    CurrentRoom().Backdrop = "back2.vbg";
    EnterRoom();
    CurrentRoom().Backdrop = "missing.vbg";
    EnterRoom();
    const std::string err = testing::internal::GetCapturedStderr();
    // A failed load empties the slot; back2.vbg does not stay in it.
    EXPECT_FALSE(DX3DM::LayerTextures[3]);
    size_t named = 0;
    for (size_t at = err.find("picture not loaded"); at != std::string::npos;
         at = err.find("picture not loaded", at + 1))
        ++named;
    EXPECT_NE(err.find("missing.vbg"), std::string::npos) << err;
    EXPECT_EQ(named, 1u) << err;
}

TEST_F(EnterRoomTest, TheLightPassOfLook20IsLeftOutAtNight) {
    EnterRoom();  // loads the layer pictures
    std::vector<DX3DM::DrawCall> calls;
    for (int16_t time : {1, 3}) {
        CurrentRoom().Look = 20;
        modBackHyoziH::TimeOfDay = time;
        calls.clear();
        DX3DM::SetDrawRecorder(&calls);
        ComposeRoomBackground();
        DX3DM::SetDrawRecorder(nullptr);
        int additive = 0;
        // Only additive draws into the backdrop target count as the light pass: four at time 1,
        // none at time 3.
        for (const DX3DM::DrawCall& c : calls)
            if (c.additive && c.target == "BackdropTarget") ++additive;
        EXPECT_EQ(additive, time == 3 ? 0 : 4) << "time " << time;
    }
}

TEST_F(EnterRoomTest, TheRoomItem) {
    struct Case {
        const char* what;
        // An item that is not pending appears on entry even with 3 enemies left, unless skip is
        // set; a pending one needs enemiesLeft at 0.
        int16_t pending, enemiesLeft, skip;
        int16_t slot;  // where the item appears, 0 none
        float dropVelocityY;
    } cases[] = {
        {"waiting on entry", 0, 3, 0, 6, 100},
        {"after a recollection", 0, 3, 1, 0, 0},
        {"for a cleared room", 1, 0, 0, 5, -5},
        {"for a room not cleared", 1, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Rebuilds the map and frees the slots, or the item of the previous case would still be
        // there.
        TearDown();
        SetUp();
        RoomRecord& room = CurrentRoom();
        room.ItemClass = 15;
        room.ItemNumber = 2;
        room.ItemX = 300;
        room.ItemY = 280;
        room.ItemPending = c.pending;
        room.EnemiesLeft = c.enemiesLeft;
        room.RespawnTimer = 50;  // no refill
        room.RespawnDelay = 50;
        SkipRoomItemOnce = c.skip;
        EnterRoom();
        // The skip flag lasts for one entry and reads 0 afterwards in every case.
        EXPECT_EQ(SkipRoomItemOnce, 0) << c.what;
        for (int s = 5; s <= 10; ++s) {
            const bool here = s == c.slot;
            EXPECT_EQ(ActorTable[s].State, here ? StateItem : StateFree) << c.what << " slot " << s;
            if (!here) continue;
            EXPECT_EQ(ActorTable[s].ItemClass, 15) << c.what;
            EXPECT_EQ(ActorTable[s].ItemNumber, 2) << c.what;
            EXPECT_EQ(ActorTable[s].HitWidth, 32) << c.what;  // the icon cell of usable items
            EXPECT_EQ(ActorX[s], 300) << c.what;
            EXPECT_EQ(DropVelocityY[s], c.dropVelocityY) << c.what;
        }
    }
}

TEST_F(EnterRoomTest, Lighting) {
    struct Case {
        const char* what;
        int16_t outdoor, look, time;
        const char* title;
        int16_t f121, f122, f123;
        // Looks 25 and 29 are tried in particular rooms, (12, 5) and (6, 4), so the position is
        // part of the case.
        int16_t roomX, roomY;
        int32_t backdrop, scene;
    } cases[] = {
        {"outdoor day", 1, 0, 1, "荒地", 0, 0, 0, 1, 1, 0xFFFFFF, 0xFFFFFF},
        {"outdoor night", 1, 0, 3, "荒地", 0, 0, 0, 1, 1, 0x224488, 0xAAAAFF},
        {"deep forest by day", 1, 0, 1, "深緑の森", 0, 0, 0, 1, 1, 0xCCEEDD, 0xDDFFDD},
        {"deep forest at night", 1, 0, 3, "深緑の森", 0, 0, 0, 1, 1, 0x224488, 0xAAAAFF},
        {"outdoor, time 5 keeps", 1, 0, 5, "荒地", 0, 0, 0, 1, 1, 0x123456, 0x654321},
        {"indoor default", 0, 7, 1, "", 0, 0, 0, 1, 1, 0x776699, 0x9988CC},
        {"temple light, look 2", 2, 2, 1, "", 0, 0, 0, 1, 1, 0xDD66AA, 0xDD99CC},
        {"look 21 evening", 0, 21, 2, "", 0, 0, 0, 1, 1, 0xEECC99, 0xEEDDAA},
        {"look 25 in (12, 5)", 0, 25, 1, "", 0, 0, 0, 12, 5, 0x888888, 0xFFDDDD},
        {"look 28 unlit", 0, 28, 1, "", 0, 0, 0, 1, 1, 0x444444, 0x666666},
        {"look 27 flags 1 0 1", 0, 27, 1, "", 1, 0, 1, 1, 1, 0x22BBBB, 0x66DDDD},
        {"look 27 flag of 2", 0, 27, 1, "", 2, 0, 0, 1, 1, 0x776699, 0x9988CC},
        {"look 29 shrine unlit", 0, 29, 1, "", 0, 0, 0, 6, 4, 0x111111, 0x666666},
        {"look 29 shrine 0 1 1", 0, 29, 1, "", 0, 1, 1, 6, 4, 0xFFFF22, 0xFFFF66},
        {"look 30", 0, 30, 1, "", 0, 0, 0, 1, 1, 0xFFFFFF, 0xFFFFCC},
    };
    for (const Case& c : cases) {
        // The position comes first because CurrentRoom follows it; the fields below would
        // otherwise go to the previous case's room.
        RoomX = c.roomX;
        RoomY = c.roomY;
        RoomRecord& room = CurrentRoom();
        room.OutdoorLight = c.outdoor;
        room.Look = c.look;
        room.Title = c.title;
        modBackHyoziH::TimeOfDay = c.time;
        hensu::StoryFlags[121] = c.f121;
        hensu::StoryFlags[122] = c.f122;
        hensu::StoryFlags[123] = c.f123;
        // Marker tints: the time 5 case expects them back unchanged, and every case expects the
        // first as the colour the fade starts from.
        modBackHyoziH::BackdropTint = 0x123456;
        modBackHyoziH::SceneTint = 0x654321;
        ApplyRoomLighting();
        EXPECT_EQ(modBackHyoziH::BackdropTint, c.backdrop) << c.what;
        EXPECT_EQ(modBackHyoziH::SceneTint, c.scene) << c.what;
        EXPECT_EQ(modBackHyoziH::FadeFromColor, 0x123456) << c.what;
        EXPECT_EQ(modBackHyoziH::FadeToColor, c.backdrop) << c.what;
        EXPECT_EQ(modBackHyoziH::FadeToColor2, c.scene) << c.what;
    }
}

TEST_F(EnterRoomTest, AFailedMapStateWriteIsReportedAndPlayGoesOn) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveMapState());  // no working folder in the scratch game folder
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("MP8"), std::string::npos) << err;
    int16_t d = 4;
    // Map 4 is not replaced, so its own module builds it.
    LeaveRoom(d);  // goes on, into the south-east forest
    EXPECT_EQ(MapName, "南東の森");
    std::filesystem::create_directories(folder_.Path() / "SAVE" / "MAP" / "dat-1");
    EXPECT_TRUE(SaveMapState());
    // The file is named after the current map: MP8 in the failed write above, MP4 after the move.
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "SAVE" / "MAP" / "dat-1" / "MP4.vrm"));
}

}  // namespace
