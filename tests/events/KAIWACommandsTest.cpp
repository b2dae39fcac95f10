// The scene commands that act on the world, run through the queue on a small
// room: motions, facings, placing and removing actors, fades, story state,
// the leader change and the warps; and commands whose slot or index lies
// outside its table, which change nothing and let the scene go on.
#include <functional>

#include "TalkFixture.h"
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "events/dataKAISOU.h"
#include "field/ProbeModules.h"
#include "field/modBackHyoziH.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/modFILE.h"

namespace {

using namespace talktest;
using namespace ActorSlots;
using dataMAP1::EventCursor;
using dataMAP1::EventQueue;
namespace bg = modBackHyoziH;

constexpr int16_t kGround = 30;  // the fixture room's floor
constexpr int16_t kMarker = 4321;

class Commands : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        for (auto& column : modMAP::HeightGrid) column.fill(kGround);
        for (const char* script : {"pose", "zinucomB1"})
            folder.Write(std::string("stk/") + script + ".vrn",
                         "HY," + std::to_string(kMarker) + ",0,80,128,-40,-128,5,0,0\nEND\n");
    }
    // Runs the one command with a window after it; the scene must go on to
    // the window.
    void Run(const Cmd& c) {
        Scene({c, Say(1, "Pあ"), {0}});
        modMAP::StartMapEvent();
        EXPECT_EQ(EventCursor, 2) << "kind " << c.kind << " goes on";
    }
    static bool Loaded(int slot) { return FILELOAD::SkillStepTable[static_cast<size_t>(slot)][1].P3 == kMarker; }
};

// Each motion kind loads its script into its slot and sets the slot's state,
// only where the kind says so.
TEST_F(Commands, MotionsLoadTheirScriptWhereTheKindAllowsIt) {
    const struct {
        const char* what;
        Cmd command;
        std::function<void()> before;
        int slot;
        bool loads;
        int16_t stateAfter;  // of the slot (the leader: not checked)
    } cases[] = {
        {"7, slot 0 is the leader", {7, 0, "pose"}, [] {}, 1, true, 0},
        {"7, the leader walking", {7, 1, "pose"}, [] { acKYOTU::ActionState = "ID"; }, 1, true, 0},
        {"7, the leader in the air", {7, 1, "pose"}, [] { acKYOTU::ActionState = "JUMP"; }, 1, true, 0},
        {"7, the leader down", {7, 1, "pose"}, [] { acKYOTU::ActionState = "DOWN"; }, 1, false, 0},
        {"7, the leader hurt", {7, 1, "pose"}, [] { acKYOTU::ActionState = "DAM"; }, 1, false, 0},
        {"7, the leader thrown", {7, 1, "pose"}, [] { acKYOTU::ActionState = "J-DAM"; }, 1, false, 0},
        {"7, a room actor", {7, 6, "pose"}, [] { ActorTable[6].State = 2; }, 6, true, 5},
        {"7, the companion's slot", {7, 4, "pose"}, [] { ActorTable[4].State = 1; }, 4, false, 1},
        {"18 with a companion", {18, 0, "comB1"},
         [] {
             hensu::CompanionIndex = 1;
             ActorTable[4].Key = "zinu";
             ActorTable[4].State = 1;
         },
         4, true, 5},
        {"18 without a companion", {18, 0, "comB1"},
         [] {
             ActorTable[4].Key = "zinu";
             ActorTable[4].State = 1;
         },
         4, false, 1},
        {"32 on an idle actor", {32, 7, "pose"}, [] { ActorTable[7].State = 1; }, 7, true, 5},
        {"32 on a moving actor", {32, 7, "pose"}, [] { ActorTable[7].State = 2; }, 7, false, 2},
        {"32 on a free slot", {32, 7, "pose"}, [] {}, 7, false, 0},
        {"32 on an actor in a motion", {32, 7, "pose"}, [] { ActorTable[7].State = 5; }, 7, false, 5},
        {"205 on a moving actor", {205, 8, "pose"}, [] { ActorTable[8].State = 2; }, 8, true, 2},
        {"205 on a free slot", {205, 8, "pose"}, [] {}, 8, true, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        acKYOTU::Airborne = 1;
        for (int s : {1, 6}) {
            ActorHeight[s] = -200;
            ActorJumpOffset[s] = -15;
            ScriptMoveMode[s] = 1;
        }
        c.before();
        const std::string stateBefore = acKYOTU::ActionState;
        Run(c.command);
        EXPECT_EQ(Loaded(c.slot), c.loads) << c.what;
        if (c.slot == 1) {
            EXPECT_EQ(acKYOTU::ActionState, c.loads ? "ATKPOSE" : stateBefore) << c.what;
            EXPECT_EQ(acKYOTU::Airborne, c.loads ? 0 : 1) << c.what;
        } else {
            EXPECT_EQ(ActorTable[c.slot].State, c.stateAfter) << c.what;
        }
        // kind 7 puts its actor on the ground and stops its moves
        if (c.command.kind == 7 && c.loads) {
            EXPECT_EQ(ActorHeight[c.slot], -kGround) << c.what;
            EXPECT_EQ(ActorJumpOffset[c.slot], 0) << c.what;
            EXPECT_EQ(ScriptMoveMode[c.slot], 0) << c.what;
        }
        TearDown();
    }
    // slot 0 is written back as the leader's 1 in the record itself
    SetUp();
    Run({7, 0, "pose"});
    EXPECT_EQ(EventQueue[1].Param, 1);
}

// The leader's and the companion's values count the other way round: 0
// turns both towards smaller x.
TEST_F(Commands, FacingsFollowTheirRules) {
    const struct {
        const char* what;
        Cmd command;
        float leaderX, companionX, slot6X;
        int slot;
        int16_t before, after;
    } cases[] = {
        {"9/0", {9, 0}, 100, 100, 100, 1, 1, 0},
        {"9/1", {9, 1}, 100, 100, 100, 1, 0, 1},
        {"9/2, the companion level", {9, 2}, 100, 100, 100, 1, 0, 1},
        {"9/2, the companion to the left", {9, 2}, 200, 100, 100, 1, 1, 0},
        {"9/3, slot 6 to the right", {9, 3, "", 6}, 100, 500, 300, 1, 0, 1},
        {"9/3, slot 6 to the left", {9, 3, "", 6}, 300, 500, 200, 1, 1, 0},
        {"9/7 keeps it", {9, 7}, 100, 500, 300, 1, 1, 1},
        {"10/0", {10, 0}, 100, 100, 100, 4, 0, 1},
        {"10/1", {10, 1}, 100, 100, 100, 4, 1, 0},
        {"10/2, the leader to the left", {10, 2}, 100, 300, 100, 4, 0, 1},
        {"10/2, the leader level", {10, 2}, 100, 100, 100, 4, 1, 0},
        {"10/5 keeps it", {10, 5}, 100, 300, 100, 4, 1, 1},
        {"34, the leader to the right", {34, 6}, 300, 100, 200, 6, 0, 1},
        {"34, the leader level", {34, 6}, 200, 100, 200, 6, 1, 0},
        {"43 sets A", {43, 6, "", 1}, 100, 100, 100, 6, 0, 1},
        {"43 sets A, 0", {43, 6, "", 0}, 100, 100, 100, 6, 1, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        ActorX[1] = c.leaderX;
        ActorX[4] = c.companionX;
        ActorX[6] = c.slot6X;
        ActorTable[c.slot].Facing = c.before;
        Run(c.command);
        EXPECT_EQ(ActorTable[c.slot].Facing, c.after) << c.what;
        TearDown();
    }
    SetUp();
}

// 206 moves by the coordinates that are not 0 and always grounds the actor;
// 220 frees the slot.
TEST_F(Commands, PlacingAndRemovingActors) {
    const struct {
        int16_t a, b;
        float x, y;
    } cases[] = {{300, 250, 300, 250}, {0, 250, 100, 250}, {300, 0, 300, 200}, {0, 0, 100, 200}};
    for (const auto& c : cases) {
        SetUp();
        ActorTable[6].State = 1;
        ActorX[6] = 100;
        ActorY[6] = 200;
        ActorHeight[6] = -120;
        Run({206, 6, "key left in the record", c.a, c.b});
        EXPECT_EQ(ActorX[6], c.x) << c.a << ", " << c.b;
        EXPECT_EQ(ActorY[6], c.y) << c.a << ", " << c.b;
        EXPECT_EQ(ActorHeight[6], -kGround) << "on the ground, " << c.a << ", " << c.b;
        TearDown();
    }
    SetUp();
    ActorTable[9].State = 5;
    Run({220, 9});
    EXPECT_EQ(ActorTable[9].State, 0);
}

// The fade-in takes the room's light, or the light a recollection chose.
TEST_F(Commands, TheFadeInTakesTheRoomsOrTheRecollectionsLight) {
    const struct {
        int16_t tint;
        int32_t backdrop, scene;
    } cases[] = {
        {0, 0xDD66AA, 0xDD99CC},  // look 2, indoors
        {1, 0xFFFFFF, 0xFFFFFF},
        {2, 0xFFAA66, 0xFFBB77},
        {3, 0xDD66AA, 0xDD99CC},
    };
    for (const auto& c : cases) {
        SetUp();
        modMAP::CurrentRoom().Look = 2;
        bg::BackdropTint = 0x123456;
        dataKAISOU::RecollectionTint = c.tint;
        Run({12});
        EXPECT_EQ(bg::FadeFromColor, 0) << "from black, tint " << c.tint;
        EXPECT_EQ(bg::TintFadeCounter, 30);
        while (bg::TintFadeCounter > 0) bg::StepColorFade();
        EXPECT_EQ(bg::BackdropTint, c.backdrop) << "tint " << c.tint;
        EXPECT_EQ(bg::SceneTint, c.scene) << "tint " << c.tint;
        TearDown();
    }
    SetUp();
    bg::BackdropTint = 0x123456;
    Run({13});
    EXPECT_EQ(bg::FadeFromColor, 0x123456);
    EXPECT_EQ(bg::FadeToColor, 0);
}

// The commands that set a value of the world.
TEST_F(Commands, StoryStateLightSoundAndScreens) {
    Run({16, 20, "", 7});
    EXPECT_EQ(hensu::ProgressCounters[20], 7);
    Run({17, 200, "", -3});
    EXPECT_EQ(hensu::StoryFlags[200], -3);
    Run({25});
    EXPECT_EQ(modMAP::CurrentRoom().ArenaLock, 1);
    EXPECT_EQ(modMAP::CautionBannerX, -480);
    EXPECT_EQ(modMAP::CautionBannerTimer, 0);
    Run({225, 0});
    EXPECT_EQ(modMAP::CurrentRoom().OutdoorLight, 0);
    Run({227, 3});
    EXPECT_EQ(bg::TimeOfDay, 3);
    Run({200, 290});
    EXPECT_EQ(bg::ShakeFrames, 290);

    // sounds of the "def" folder, under plain names only; the shake of 10
    // frames has its own
    const auto cached = [](const std::string& name) {
        for (const std::string& n : DX3DM::SoundNameCache[2])
            if (n == name) return true;
        return false;
    };
    Run({19, 0, "step4"});
    EXPECT_TRUE(cached("\\def\\step4"));
    Run({200, 10});
    EXPECT_TRUE(cached("\\def\\bikkuri1"));
    testing::internal::CaptureStderr();
    Run({19, 0, "..\\..\\x"});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a plain file name"), std::string::npos);
    EXPECT_FALSE(cached("\\def\\..\\..\\x"));

    testing::internal::CaptureStderr();
    Run({224});
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(modFILE::FileScreenMode, 2);
    EXPECT_EQ(FormVM::GameMode, 11);
}

// A slot, index or leader outside its table changes nothing: the command is
// named on stderr and the scene goes on.
TEST_F(Commands, ACommandOutsideItsTableChangesNothing) {
    const Cmd cases[] = {
        {7, 11, "pose"}, {7, -1, "pose"}, {206, 11, "", 5, 5}, {32, 16, "pose"}, {34, 16}, {43, -1, "", 1},
        {205, 16, "pose"}, {220, 16}, {220, -2}, {9, 3, "", 16}, {16, 21, "", 5}, {16, -1, "", 5},
        {17, 201, "", 5}, {46, 0}, {46, 6},
    };
    for (const Cmd& c : cases) {
        SetUp();
        for (int s = 0; s <= 15; ++s) ActorTable[s].State = 1;
        const auto table = ActorTable;
        const auto x = ActorX;
        const auto height = ActorHeight;
        const auto flags = hensu::StoryFlags;
        const auto counters = hensu::ProgressCounters;
        const int16_t leader = hensu::LeaderIndex;
        testing::internal::CaptureStderr();
        Run(c);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("outside"), std::string::npos) << "kind " << c.kind << " " << c.param << ": " << err;
        for (int s = 0; s <= 15; ++s) {
            EXPECT_EQ(ActorTable[s].State, table[s].State) << "kind " << c.kind << " slot " << s;
            EXPECT_EQ(ActorTable[s].Facing, table[s].Facing) << "kind " << c.kind << " slot " << s;
        }
        EXPECT_EQ(ActorX, x) << "kind " << c.kind;
        EXPECT_EQ(ActorHeight, height) << "kind " << c.kind;
        EXPECT_EQ(hensu::StoryFlags, flags) << "kind " << c.kind;
        EXPECT_EQ(hensu::ProgressCounters, counters) << "kind " << c.kind;
        EXPECT_EQ(hensu::LeaderIndex, leader) << "kind " << c.kind;
        for (int s = 0; s <= 10; ++s) EXPECT_FALSE(Loaded(s)) << "kind " << c.kind << " slot " << s;
        TearDown();
    }
    SetUp();
}

// The leader change stores the old leader, rebuilds slot 1 for the new one,
// enters the room again and poses both.
TEST_F(Commands, TheLeaderChangeRebuildsTheLeader) {
    FILESYSTEM::InitCharacters();
    hensu::LeaderIndex = 1;
    hensu::CompanionIndex = 1;
    ActorTable[1].Hp = 123;
    ActorTable[4].Key = "zinu";
    ActorTable[4].State = 1;
    const std::string key = FILESYSTEM::CastTable[2].Key;
    folder.Write("stk/" + key + "sta1.vrn", "HY," + std::to_string(kMarker) + ",0,80,128,-40,-128,5,0,0\nEND\n");
    bg::BackdropTint = 0xFFFFFF;
    modMAP::RoomEntryFrame = 0;
    testing::internal::CaptureStderr();
    Run({46, 2});
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(FILESYSTEM::CastTable[1].Hp, 123) << "the old leader's hit points kept";
    EXPECT_EQ(hensu::LeaderIndex, 2);
    EXPECT_EQ(ActorTable[1].Key, key);
    EXPECT_EQ(ActorTable[1].MaxHp, FILESYSTEM::CastTable[2].MaxHp);
    EXPECT_EQ(acKYOTU::ActionState, "ATKPOSE");
    EXPECT_TRUE(Loaded(1)) << "the new leader's stance";
    EXPECT_TRUE(Loaded(4)) << "the companion's pose";
    EXPECT_EQ(ActorTable[4].State, 5);
    EXPECT_EQ(modMAP::RoomEntryFrame, 1) << "the room entered again";
    EXPECT_EQ(bg::FadeFromColor, 0) << "the room fades in from black";
}

// The reply an answer writes after the cursor belongs to the running scene:
// a room entry in it does not start the scene again from its first command.
TEST_F(Commands, AReplyWrittenIntoTheRunningSceneIsNoSceneOfItsOwn) {
    modMAP::CurrentRoom().AutoEvent = 1;
    Scene({Say(1, "Pどうする？"), {0}});
    modMAP::StartMapEvent();
    ASSERT_EQ(EventCursor, 1);
    dataMAP1::SetEventCommand(2, 202, 0, "", 0, 0, "");
    dataMAP1::SetEventCommand(3, 1, 1, "", 70, 320, "P返事");
    dataMAP1::SetEventCommand(4, 0, 0, "", 0, 0, "");
    KAIWA::ApplyChoiceAnswer(0);
    EXPECT_EQ(EventCursor, 3) << "the room entered again, the scene went on to the reply";
    EXPECT_EQ(KAIWA::TalkWindows[1].Text, "P返事");
}

class WarpCommands : public Commands {
protected:
    void SetUp() override {
        Commands::SetUp();
        probe::Clear();
        probe::Install();
    }
    void TearDown() override {
        probe::Clear();
        Commands::TearDown();
    }
};

// Every warp stores the room's monsters, moves the party and builds its map;
// the shortcut goes by the map and room it starts from, and without a row
// it enters the room it is in again.
TEST_F(WarpCommands, EachPlaceAndEachShortcut) {
    const struct {
        int16_t param;
        const char* fromMap;
        int16_t fromX, fromY;
        const char* toMap;  // null: no map built
        int16_t roomX, roomY;
        float x, y;
        int16_t facing;  // the leader faced 1 before
    } cases[] = {
        {1, "安らぎの森", 3, 3, "荒地", 10, 8, 830, 240, 0},
        {2, "安らぎの森", 3, 3, "海岸", 1, 1, 190, 240, 1},
        {3, "安らぎの森", 3, 3, "魔法の森", 1, 8, 190, 240, 1},
        {5, "安らぎの森", 3, 3, "風神殿外庭", 15, 1, 830, 250, 0},
        {6, "安らぎの森", 3, 3, "光外庭", 8, 4, 830, 280, 0},
        {4, "南東の森", 1, 1, "安らぎの森", 5, 5, 512, 400, 1},
        {4, "南西の森", 5, 1, "安らぎの森", 1, 5, 190, 260, 1},
        {4, "北東の森", 1, 5, "安らぎの森", 5, 1, 830, 260, 1},
        {4, "北西の森", 5, 5, "安らぎの森", 1, 1, 512, 130, 1},
        {4, "荒地", 1, 1, "南東の森", 5, 5, 512, 400, 1},
        {4, "南東の森", 3, 3, nullptr, 3, 3, 600, 300, 1},
        {4, "安らぎの森", 1, 1, nullptr, 1, 1, 600, 300, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        modMAP::MapName = c.fromMap;
        modMAP::RoomX = c.fromX;
        modMAP::RoomY = c.fromY;
        modMAP::MapLevel = 5;
        ActorX[1] = 600;
        ActorY[1] = 300;
        ActorTable[1].Facing = 1;
        ActorTable[5].State = 1;
        ActorTable[5].MaxHp = 10;
        bg::BackdropTint = 0x123456;
        modMAP::RoomRecord& from = modMAP::CurrentRoom();
        Run({47, c.param});
        const std::string what = std::to_string(c.param) + " from " + c.fromMap;
        // the monster counted back into the room it left (which a new entry
        // of the same room counts again), the view dark before the entry
        if (c.toMap) {
            EXPECT_EQ(from.EnemiesLeft, 1) << what << ": the monster stored";
        }
        EXPECT_EQ(bg::FadeFromColor, 0) << what << ": the room fades in from black";
        EXPECT_EQ(probe::Calls("build").size(), c.toMap ? 1u : 0u) << what;
        EXPECT_EQ(modMAP::MapName, c.toMap ? c.toMap : c.fromMap) << what;
        EXPECT_EQ(modMAP::RoomX, c.roomX) << what;
        EXPECT_EQ(modMAP::RoomY, c.roomY) << what;
        EXPECT_EQ(ActorX[1], c.x) << what;
        EXPECT_EQ(ActorY[1], c.y) << what;
        EXPECT_EQ(ActorTable[1].Facing, c.facing) << what;
        EXPECT_EQ(modMAP::RoomEntryFrame, 1) << what << ": a room entered";
        if (!c.toMap) {
            EXPECT_EQ(modMAP::MapLevel, 0) << what;
        }
        TearDown();
    }
    // a place that is not in the table moves nothing
    SetUp();
    modMAP::MapName = "安らぎの森";
    ActorTable[5].State = 1;
    ActorTable[5].MaxHp = 10;
    Run({47, 7});
    EXPECT_EQ(modMAP::CurrentRoom().EnemiesLeft, 0);
    EXPECT_EQ(modMAP::RoomEntryFrame, 0);
    EXPECT_TRUE(probe::Calls("build").empty());
}

}  // namespace
