// The northern forests and the wasteland through the real main loop,
// headless, on the placeholder game folder, with injected keys and seeded
// random numbers: in chapter 5 the party comes down from the south-east
// forest into the wasteland's (1, 1) and is turned back to the forest's
// (5, 5); in chapter 6 it walks on into (2, 1), where the enemies come from
// that room's variant's list; the north-west forest's way in turns a
// chapter-3 party back to the home forest.
#include <cstdint>
#include <set>
#include <string>

#include "scenario/home/HomeForestRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

// Drives whole map crossings pass by pass: each test sets the chapter in ProgressCounters[1],
// stands the leader near an edge with EnterAt, holds a direction key until the map or room
// changes, then checks where the party ended up. The turn-back tests wait for the scene with
// AwaitScene and play it out before checking the landing place, while the chapter 6 test seeds the
// random numbers first, because its enemies depend on them.
class OuterMapsRun : public hometest::ForestRunTest {
protected:
    // The capture starts after the pictures are loaded and before the new game, so complaints from
    // the game's start onward are what TearDown searches.
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
    }
    void TearDown() override {
        // Fetching the text also ends the capture, which has to happen before the next test's
        // SetUp starts another.
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* missing : {"ZI-for5", "SH-for3", "cloud", "ZI-for4", "zgob", "zscc", "zsco", "zmil", "zanc"})
            EXPECT_EQ(err.find(missing), std::string::npos) << "the fixture has it: " << err;
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    // The room is chosen after the build and before EnterRoom, which works on the current room.
    // The passes afterwards let the entry settle before a key is held.
    static void EnterAt(int16_t map, int16_t x, int16_t y, float x0, float y0) {
        modMAP::BuildMapByNumber(map);
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        ActorX[1] = x0;
        ActorY[1] = y0;
        modMAP::EnterRoom();
        Passes(70);
    }
    static void Seed(uint32_t seed) {
        // The generator keeps its state inside the lambda, so a seed gives the same sequence on
        // each run. Dropping the low 8 bits leaves 24, which a float holds exactly: 0x80000000
        // gives 8388608 / 16777216 = 0.5, and the largest value stays below 1.
        vb::SetRndHook([state = seed]() mutable {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / 16777216.0f;
        });
    }
    static bool AwaitScene() {
        for (int p = 0; p < 200 && hensu::TalkMode != 1; ++p) FormVM::RendPass();
        return hensu::TalkMode == 1;
    }
};

TEST_F(OuterMapsRun, InChapterFiveTheWastelandTurnsThePartyBackToTheForest) {
    hensu::ProgressCounters[1] = 5;
    EnterAt(4, 5, 5, 512, 420);
    ASSERT_TRUE(HoldUntil(sys::VK_DOWN, [] { return modMAP::MapName == "荒地"; })) << "off the bottom edge";
    EXPECT_EQ(modMAP::RoomX, 1);
    EXPECT_EQ(modMAP::RoomY, 1);
    ASSERT_TRUE(AwaitScene()) << "the way in plays its turn-back";
    EXPECT_EQ(QueuedMessages().size(), 1u);
    PlayScene(true);
    EXPECT_EQ(modMAP::MapName, "南東の森");
    EXPECT_EQ(modMAP::RoomX, 5);
    EXPECT_EQ(modMAP::RoomY, 5);
    // The landing place is the warp's own, 20 above the 420 where the walk began.
    EXPECT_EQ(ActorX[1], 512.0f);
    EXPECT_EQ(ActorY[1], 400.0f);
    EXPECT_EQ(hensu::ProgressCounters[1], 5);
}

TEST_F(OuterMapsRun, InChapterSixThePartyWalksOnAmongItsRoomsEnemies) {
    hensu::ProgressCounters[1] = 6;
    Seed(51);
    EnterAt(4, 5, 5, 512, 420);
    ASSERT_TRUE(HoldUntil(sys::VK_DOWN, [] { return modMAP::MapName == "荒地"; }));
    Passes(60);
    EXPECT_NE(hensu::TalkMode, 1) << "open from chapter 6";
    EXPECT_EQ(modMAP::RoomX, 1);
    ActorY[1] = 360;  // below the record book's spot
    ASSERT_TRUE(HoldUntil(sys::VK_RIGHT, [] { return modMAP::RoomX == 2; }, 600)) << "at " << ActorX[1] << ","
                                                                                    << ActorY[1];
    EXPECT_EQ(modMAP::RoomY, 1);
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    // Encounter entries count from 1 and hold indices into MonsterTypes. The set folds types
    // listed twice.
    std::set<std::string> keys;
    for (int k = 1; k <= room.EncounterCount; ++k)
        keys.insert(modMAP::MonsterTypes[static_cast<size_t>(room.EncounterType[static_cast<size_t>(k)])].Key);
    int spawned = 0;
    // The count starts afresh on each pass and the loop stops at the first pass with an enemy.
    // Requiring MaxHp above 0 leaves out markers and touch targets, which occupy slots with a
    // MaxHp of 0.
    for (int p = 0; p < 300 && spawned == 0; ++p) {
        FormVM::RendPass();
        spawned = 0;
        for (int slot = 5; slot <= 10; ++slot)
            if (ActorTable[slot].State != 0 && ActorTable[slot].MaxHp > 0) ++spawned;
    }
    ASSERT_GT(spawned, 0) << "enemies come";
    EXPECT_LE(spawned, room.MaxEnemies);
    for (int slot = 5; slot <= 10; ++slot)
        if (ActorTable[slot].State != 0 && ActorTable[slot].MaxHp > 0) {
            EXPECT_EQ(keys.count(ActorTable[slot].Key), 1u) << "slot " << slot << ": " << ActorTable[slot].Key;
        }
}

TEST_F(OuterMapsRun, TheNorthWestForestTurnsAChapterThreePartyBackHome) {
    hensu::ProgressCounters[1] = 3;
    EnterAt(1, 1, 1, 512, 200);
    ASSERT_TRUE(HoldUntil(sys::VK_UP, [] { return modMAP::MapName == "北西の森"; })) << "off the top edge at "
                                                                                   << ActorX[1] << "," << ActorY[1];
    EXPECT_EQ(modMAP::RoomX, 5);
    EXPECT_EQ(modMAP::RoomY, 5);
    ASSERT_TRUE(AwaitScene());
    PlayScene(true);
    EXPECT_EQ(modMAP::MapName, "安らぎの森");
    EXPECT_EQ(modMAP::RoomX, 1);
    EXPECT_EQ(modMAP::RoomY, 1);
    EXPECT_EQ(ActorX[1], 512.0f);
    EXPECT_EQ(ActorY[1], 130.0f);
    // Being turned back must leave the chapter as it was.
    EXPECT_EQ(hensu::ProgressCounters[1], 3);
}

}  // namespace
