// The leader picking up item actors: the contact box and the height, an item
// rising too fast to take, what each class does (the bag, the pop-up and its
// timer, the sounds and their groups, the effects of class 18), the room's
// item marked taken only by the item placed from the room, and the counts
// held within their 16 and 32 bits.
#include <climits>

#include "ItemFixture.h"
#include "combat/FILELOAD_Effect.h"
#include "field/ProbeModules.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"

namespace {

using namespace itemtest;

constexpr int16_t kS = 7;
using Sounds = std::vector<std::string>;

class ItemPickup : public ItemTest {
protected:
    void TearDown() override {
        probe::Clear();
        ItemTest::TearDown();
    }
    // One frame of the item in slot kS, with a flash draw first.
    void Update() {
        calls.clear();
        modITEMDISPLAY::UpdateItemActor(kS);
    }
    int16_t& Owned(int16_t cls, int16_t number) {
        return DATAWEPITEM::WeaponTable[static_cast<size_t>(cls)][static_cast<size_t>(number)].Owned;
    }
};

TEST_F(ItemPickup, WhatEachClassDoes) {
    const std::string kira = "def/kira1.vrw 3 -300";
    struct Case {
        const char* what;
        int16_t cls, number;
        bool taken;
        int16_t owned;  // after, from 0
        Sounds sounds;
        bool popup;
    };
    const Case cases[] = {
        {"a weapon", 3, 1, true, 1, {kira}, true},
        {"armour", 14, 2, true, 1, {kira}, true},
        {"a usable item", 15, 4, true, 1, {kira}, true},
        {"a material", 16, 1, true, 1, {kira}, true},
        {"a candle", 17, 7, true, 1, {kira}, true},
        {"the leader's own book: read, not kept", 17, 13, true, 0, {kira}, true},
        {"another character's book stays", 17, 14, false, 0, {}, false},
        {"a sixth character's book stays", 17, 18, false, 0, {}, false},
        {"the heal", 18, 1, true, 0, {"def/power1.vrw 1 -300"}, false},
        {"the invincibility", 18, 2, true, 0, {"def/flash3.vrw 1 -300"}, false},
        {"the doll: gone, nothing more", 18, 3, true, 0, {}, false},
        {"money", 18, 4, true, 0, {"def/coinA.vrw 1 -300"}, false},
        {"the black crystal", 18, 5, true, 0, {"def/warp1.vrw 1 -300"}, false},
        {"the record book", 18, 6, true, 0, {"def/kira1.vrw 1 -300"}, false},
        {"class 19 stays", 19, 1, false, 0, {}, false},
        {"no class stays", 0, 1, false, 0, {}, false},
    };
    for (const Case& c : cases) {
        hensu::TalkMode = 0;
        // The black crystal's warp enters a room and stands the leader
        // elsewhere: each case starts from the leader's place.
        ActorX[1] = 500;
        ActorY[1] = 300;
        ActorHeight[1] = ActorJumpOffset[1] = 0;
        for (EffectInstance& e : EffectInstanceTable[1]) e.Mode = 0;
        Item(kS, c.cls, c.number, 510, 290);
        ActorHeight[kS] = 0;
        modITEMDISPLAY::ItemPopupTimer = 0;
        if (c.cls >= 1 && c.cls <= 20) Owned(c.cls, c.number) = 0;
        Heard();
        DX3DM::ReleaseSound();  // each sound is looked for in its own group
        Update();
        EXPECT_EQ(ActorTable[kS].State, c.taken ? StateFree : StateItem) << c.what;
        if (c.cls >= 1 && c.cls <= 20) {
            EXPECT_EQ(Owned(c.cls, c.number), c.owned) << c.what;
        }
        EXPECT_EQ(Heard(), c.sounds) << c.what;
        EXPECT_EQ(Sparkles(), c.taken ? 1 : 0) << c.what;
        const std::vector<std::string> texts = PopupTexts();
        if (c.popup) {
            const std::string& name = DATAWEPITEM::WeaponTable[static_cast<size_t>(c.cls)][static_cast<size_t>(c.number)].Name;
            EXPECT_EQ(texts, (std::vector<std::string>{"GetItem!", name})) << c.what;
            EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 300) << c.what;
        } else {
            EXPECT_TRUE(texts.empty()) << c.what;
            EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 0) << c.what;
        }
    }
    // The sparkle is the heal effect, left at the item's place by slot 1.
    Item(kS, 15, 1, 510.4f, 290);
    for (EffectInstance& e : EffectInstanceTable[1]) e.Mode = 0;
    ActorX[kS] = 510.4f;
    ActorHeight[kS] = -0;
    Update();
    const EffectInstance& sparkle = EffectInstanceTable[1][10];
    EXPECT_EQ(sparkle.Mode, 2);
    EXPECT_EQ(sparkle.X, 510);
    EXPECT_EQ(sparkle.Y, 290 - 64);
    EXPECT_EQ(FILELOAD::EffectDefTable[static_cast<size_t>(sparkle.Def)].Name, "EFFheal1");
}

TEST_F(ItemPickup, TheContactBoxAndTheHeightApart) {
    // The leader stands at (500, 300) on the ground.
    struct Case {
        float x, y;
        float leaderHeight, leaderJump;
        bool taken;
    };
    const Case cases[] = {
        {456, 300, 0, 0, true},    {455, 300, 0, 0, false}, {544, 300, 0, 0, true},  {545, 300, 0, 0, false},
        {500, 261, 0, 0, true},    {500, 260, 0, 0, false}, {500, 324, 0, 0, true},  {500, 325, 0, 0, false},
        {500, 300, -50, 0, true},  {500, 300, -51, 0, false},
        {500, 300, -30, -20, true}, {500, 300, -30, -21, false},  // the jump offset counts
        {500, 300, 50, 0, true},   {500, 300, 51, 0, false},     // and either way
    };
    for (const Case& c : cases) {
        Item(kS, 15, 1, c.x, c.y);
        ActorHeight[1] = c.leaderHeight;
        ActorJumpOffset[1] = c.leaderJump;
        Update();
        EXPECT_EQ(ActorTable[kS].State == StateFree, c.taken)
            << c.x << "," << c.y << " leader " << c.leaderHeight << "+" << c.leaderJump;
    }
}

TEST_F(ItemPickup, AnItemRisingFasterThan10IsNotTaken) {
    // In the air beside the leader's feet; the speed after this frame's
    // gravity counts.
    const struct {
        float speed;
        bool taken;
    } cases[] = {{-11, false}, {-10.5f, true}, {-10, true}, {3, true}};
    for (const auto& c : cases) {
        Item(kS, 15, 1);
        ActorHeight[kS] = -30;
        DropVelocityY[kS] = c.speed;
        Update();
        EXPECT_EQ(ActorTable[kS].State == StateFree, c.taken) << c.speed;
    }
}

TEST_F(ItemPickup, TheHealStopsAtTheMostHitPoints) {
    const struct {
        int32_t hp, want;
    } cases[] = {{20, 70}, {50, 80}, {79, 80}, {80, 80}, {90, 80}};
    for (const auto& c : cases) {
        ActorTable[1].Hp = c.hp;
        Item(kS, 18, 1);
        Update();
        EXPECT_EQ(ActorTable[1].Hp, c.want) << c.hp;
    }
}

TEST_F(ItemPickup, TheInvincibilityAddsUpWithin16Bits) {
    const struct {
        int16_t before, want;
    } cases[] = {{0, 500}, {300, 800}, {32267, 32767}, {32600, 32767}};
    for (const auto& c : cases) {
        NoHitTimer[1] = c.before;
        acKYOTU::PlayerGlowTimer[1] = c.before;
        Item(kS, 18, 2);
        Update();
        EXPECT_EQ(NoHitTimer[1], c.want) << c.before;
        EXPECT_EQ(acKYOTU::PlayerGlowTimer[1], c.want) << c.before << ": drawn glowing as long";
        EXPECT_EQ(ActorTable[kS].State, StateFree) << c.before;
    }
}

// Fix((Int(r1 x M x 3) + Int(r2 x M x 2)) x (1 + Difficulty / 10)), with M
// the item's money and r1 drawn before r2.
TEST_F(ItemPickup, MoneyByTwoDrawsAndTheDifficulty) {
    struct Case {
        int32_t money;  // the item's
        float r1, r2;
        int16_t difficulty;
        int32_t purse, want;
    };
    const Case cases[] = {
        {30, 0.5f, 0.5f, 0, 0, 75},
        {30, 0.5f, 0.5f, 2, 0, 90},
        {10, 0.99f, 0.5f, 3, 0, 50},    // 29 + 10 = 39, x 1.3: 50.7
        {10, 0.5f, 0.99f, 3, 0, 44},    // 15 + 19 = 34, x 1.3: 44.2; r1 is drawn first
        {30, 0, 0, 0, 100, 100},
        {30, 0.5f, 0.5f, 0, INT32_MAX - 10, INT32_MAX},  // the purse holds 32 bits
    };
    for (const Case& c : cases) {
        ConfigFile::Difficulty = c.difficulty;
        hensu::Money = c.purse;
        Item(kS, 18, 4).Money = c.money;
        rnd.Script({0, c.r1, c.r2}, 0.9f);
        Update();
        EXPECT_EQ(hensu::Money, c.want) << c.money << " " << c.r1 << " " << c.r2 << " " << c.difficulty;
        EXPECT_EQ(rnd.Drawn(), 3u) << "the flash, then two";
    }
}

// A full count stays full; the item is taken all the same.
TEST_F(ItemPickup, TheBagCountHolds16Bits) {
    Owned(15, 3) = 32767;
    Item(kS, 15, 3);
    Update();
    EXPECT_EQ(ActorTable[kS].State, StateFree);
    EXPECT_EQ(Owned(15, 3), 32767);
    EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 300);
}

TEST_F(ItemPickup, OnlyTheGateItemCallsTheMapsEvents) {
    probe::Install();
    modMAP::MapName = "安らぎの森";
    const struct {
        int16_t cls, number;
        size_t calls;
    } cases[] = {{17, 2, 1}, {17, 1, 0}, {17, 3, 0}, {15, 2, 0}, {18, 6, 0}};
    for (const auto& c : cases) {
        probe::Log.clear();
        hensu::TalkMode = 0;
        Item(kS, c.cls, c.number);
        Update();
        EXPECT_EQ(probe::Calls("event").size(), c.calls) << c.cls << "/" << c.number;
        if (c.calls) {
            EXPECT_EQ(probe::Calls("event")[0], "event 1 trigger 0");
        }
        EXPECT_EQ(ActorTable[kS].State, StateFree) << c.cls << "/" << c.number;
    }
}

// The record book keeps the leader's state, queues the save screen and
// plays it at once (its hint was shown at an earlier pickup); the room keeps
// its book.
TEST_F(ItemPickup, TheRecordBookOpensTheSaveScreen) {
    hensu::StoryFlags[83] = 1;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.ItemClass = 18;
    room.ItemNumber = 6;
    room.ItemPending = 1;
    room.ItemX = 500;
    room.ItemY = 300;
    room.ItemFlag = 40;
    modITEMDISPLAY::PlaceRoomItem();
    ASSERT_EQ(ActorTable[5].State, StateItem);
    ActorHeight[5] = 0;
    ActorJumpOffset[5] = 0;
    ActorTable[1].Hp = 33;
    FILESYSTEM::CastTable[1].Hp = 80;
    modITEMDISPLAY::UpdateItemActor(5);
    EXPECT_EQ(ActorTable[5].State, StateFree);
    EXPECT_EQ(FILESYSTEM::CastTable[1].Hp, 33) << "the leader's state stored first";
    EXPECT_EQ(room.ItemPending, 0);
    EXPECT_EQ(room.ItemClass, 18) << "the book stays in its room";
    EXPECT_EQ(hensu::StoryFlags[40], 0);
    EXPECT_EQ(dataMAP1::EventQueue[1].Kind, 224) << "the save screen";
    EXPECT_EQ(FormVM::GameMode, 11) << "played at once: the file screen opened";
    EXPECT_EQ(modMAP::SkipRoomItemOnce, 1) << "the file screen's return shows no second book";
    FormVM::GameMode = 0;
}

// Only an item placed from the room's record takes the room's item; a drop
// of the same class and number leaves it (and its story flag) alone.
TEST_F(ItemPickup, TheRoomsItemIsTakenOnlyByTheItemPlacedFromIt) {
    struct Case {
        const char* what;
        int16_t cls, number;
        enum Source { Cleared, Entry, Dropped } source;
        bool roomTaken;
        bool itemTaken;
    };
    const Case cases[] = {
        {"placed once the room is cleared", 15, 1, Case::Cleared, true, true},
        {"shown on entry", 15, 6, Case::Entry, true, true},
        {"the same item dropped by a monster", 15, 1, Case::Dropped, false, true},
        {"the record book", 18, 6, Case::Entry, false, true},
        {"another character's book", 17, 14, Case::Entry, false, false},
        {"the leader's own book", 17, 13, Case::Cleared, true, true},
        {"class 19: the room's item goes, the item stays", 19, 1, Case::Cleared, true, false},
    };
    for (const Case& c : cases) {
        hensu::TalkMode = 0;
        modMAP::SkipRoomItemOnce = 0;  // the record book's save screen sets it
        hensu::StoryFlags.fill(0);
        for (int16_t s = 5; s <= 10; ++s) ActorTable[s] = ActorRecord{};
        modMAP::RoomRecord& room = modMAP::CurrentRoom();
        room.ItemClass = c.cls;
        room.ItemNumber = c.number;
        room.ItemPending = c.source == Case::Entry ? 0 : 1;
        room.ItemX = 500;
        room.ItemY = 300;
        room.ItemFlag = 41;
        int16_t slot = 5;
        if (c.source == Case::Cleared) {
            modITEMDISPLAY::PlaceRoomItem();
        } else if (c.source == Case::Entry) {
            modMAP::EnterRoom();
            slot = 6;
            ActorX[1] = 500;  // the entry put the leader on the room's ground
            ActorY[1] = 300;
        } else {
            ActorRecord& monster = Target(6, 500, 300);
            monster.DropClass[1] = c.cls;
            monster.DropNumber[1] = c.number;
            monster.DropChance[1] = 1000;
            modITEMDISPLAY::DropEnemyLoot(6);
        }
        ASSERT_EQ(ActorTable[slot].State, StateItem) << c.what;
        ActorHeight[slot] = 0;
        ActorJumpOffset[slot] = 0;
        DropVelocityY[slot] = 0;
        ActorX[slot] = 500;
        modITEMDISPLAY::UpdateItemActor(slot);
        EXPECT_EQ(ActorTable[slot].State == StateFree, c.itemTaken) << c.what;
        EXPECT_EQ(room.ItemClass, c.roomTaken ? 0 : c.cls) << c.what;
        EXPECT_EQ(hensu::StoryFlags[41], c.roomTaken ? 1 : 0) << c.what;
        if (c.roomTaken) {
            EXPECT_EQ(room.ItemPending, 0) << c.what;
        }
    }
}

}  // namespace
