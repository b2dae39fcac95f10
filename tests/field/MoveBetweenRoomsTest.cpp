// Moving between rooms: the monsters a room keeps when it is left, and the
// arena's CAUTION banner.
#include <gtest/gtest.h>

#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"

namespace {

using namespace ActorSlots;
using namespace modMAP;

class MoveBetweenRooms : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        RoomX = 2;
        RoomY = 3;
    }
    void TearDown() override { hensu::ResetGameState(); }
};

// Live monsters with hit points are added to the room's count (first raised
// to 0); dying ones, items, people and free slots are not, and keep their
// trails.
TEST_F(MoveBetweenRooms, TheRoomKeepsItsLiveMonsters) {
    struct Slot {
        int16_t state;
        int32_t maxHp;
        bool counted;
    };
    const Slot slots[6] = {
        {1, 100, true},        // idle
        {5, 40, true},         // in a technique
        {StateDying, 100, false},
        {StateItem, 0, false},
        {1, 0, false},         // a person or an object
        {StateFree, 100, false},
    };
    for (int16_t before : {3, 0, -4}) {
        SetUp();
        CurrentRoom().EnemiesLeft = before;
        for (int i = 0; i < 6; ++i) {
            ActorTable[5 + i].State = slots[i].state;
            ActorTable[5 + i].MaxHp = slots[i].maxHp;
            TrailOn[5 + i] = 1;
        }
        modBackHyoziH::BackdropTint = 0xFFFFFF;
        KAIWA::EventFadeTimer = 9;
        StoreRoomEnemies();
        EXPECT_EQ(CurrentRoom().EnemiesLeft, (before < 0 ? 0 : before) + 2) << before;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(TrailOn[5 + i], slots[i].counted ? 0 : 1) << "slot " << 5 + i;
        EXPECT_EQ(modBackHyoziH::BackdropTint, 0);
        EXPECT_EQ(KAIWA::EventFadeTimer, 0);
    }
}

// Two stores before the next entry count the monsters once; the entry of
// the next room starts counting again.
TEST_F(MoveBetweenRooms, TheMonstersAreStoredOncePerRoomChange) {
    ActorTable[5].State = 1;
    ActorTable[5].MaxHp = 100;
    StoreRoomEnemies();
    StoreRoomEnemies();
    EXPECT_EQ(CurrentRoom().EnemiesLeft, 1);
    CurrentRoom().RespawnTimer = 300;
    EnterRoom();
    ActorTable[5].State = 1;
    StoreRoomEnemies();
    EXPECT_EQ(CurrentRoom().EnemiesLeft, 2);
}

// The banner slides in by 55 a frame for 11 frames, rests at 125 and from
// its 101st frame slides out by 40 a frame.
TEST_F(MoveBetweenRooms, TheCautionBannerSlidesInAndOut) {
    CautionBannerX = -480;
    CautionBannerTimer = 0;
    const struct {
        int16_t frame, x;
    } at[] = {{1, -425}, {2, -370}, {11, 125}, {12, 125}, {100, 125}, {101, 165}, {120, 925}};
    int16_t frame = 0;
    for (const auto& a : at) {
        while (frame < a.frame) {
            DrawCautionBanner();
            ++frame;
        }
        EXPECT_EQ(CautionBannerTimer, a.frame);
        EXPECT_EQ(CautionBannerX, a.x) << "frame " << a.frame;
    }
}

}  // namespace
