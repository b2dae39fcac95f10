// The home forest's room-entry hook by room, chapter, flags, roster and
// leader: who stands in which slot, where, facing which way and how high;
// later steps replacing earlier ones; the navigation marker of chapter 4;
// liv in a scene; every placed actor a touch target of its slot.
#include <string>
#include <vector>

#include "HomeForestEventsFixture.h"
#include "actors/modMOVE.h"
#include "events/KAIWA.h"
#include "field/MapModules.h"

namespace {

using namespace ActorSlots;
using hometest::HomeEventsTest;

// The actors standing in slots 5 to 10: "slot:key@x,y/facing/height".
std::string Standing() {
    // The result stays empty when none of the six slots is in use, so a row expecting "" claims
    // that nobody stands in the room. Positions and heights are cut to whole numbers, so a
    // fraction would not show in a comparison.
    std::string out;
    for (int s = 5; s <= 10; ++s) {
        const ActorSlots::ActorRecord& a = ActorSlots::ActorTable[static_cast<size_t>(s)];
        if (a.State <= 0) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(s) + ":" + a.Key + "@" + std::to_string(static_cast<int>(ActorSlots::ActorX[s])) + "," +
               std::to_string(static_cast<int>(ActorSlots::ActorY[s])) + "/" + std::to_string(a.Facing) + "/" +
               std::to_string(static_cast<int>(ActorSlots::ActorHeight[s]));
    }
    return out;
}

// One row of the hook's table. A row names just the fields that differ from the defaults, so a
// bare one means room (4, 3) in chapter 0 with leader 1 and the flags at zero. The field standing
// has no default: left out, it would be a null pointer, which cannot be compared with a string.
struct Case {
    const char* what;
    int16_t x = 4, y = 3;
    int16_t chapter = 0;
    int16_t leader = 1;
    int16_t companion = 0;
    int16_t f67 = 0, f81 = 0, f82 = 0, f84 = 0;
    std::vector<int> owned = {};  // roster entries owned besides tia
    const char* standing;
};

// The leader stands at x 300: PlaceMonster turns everyone right of it to 1.
const Case kCases[] = {
    {.what = "a new game",
     .standing = "5:pam@600,368/0/-110 6:zinu@650,250/1/0 8:ztyo@770,350/1/0 9:zhit@830,300/1/0"},
    {.what = "tia stands when mor leads", .chapter = 2, .leader = 2,
     .standing = "5:pam@600,368/0/-110 7:ptia@820,430/0/0 8:ztyo@770,350/1/0 9:zhit@830,300/1/0"},
    {.what = "mor replaces the butterfly", .chapter = 4, .owned = {2},
     .standing = "5:pam@600,368/0/-110 8:pmor@420,270/0/-110 9:zhit@830,300/1/0"},
    {.what = "the dog replaces las in chapter 5", .chapter = 5, .owned = {7},
     .standing = "5:pam@600,368/0/-110 6:zinu@650,250/1/0 7:pmor@630,310/1/0"},
    {.what = "las in chapter 6", .chapter = 6, .owned = {7},
     .standing = "5:pam@600,368/0/-110 6:plas@720,270/0/-110"},
    {.what = "ril sells, cro visits", .chapter = 7, .leader = 2, .f81 = 4, .f82 = 2,
     .standing = "5:pam@600,350/0/-110 7:pric@515,350/1/-110 9:pcro@515,350/1/-110"},
    {.what = "cro visits with flag 84 1", .chapter = 8, .f82 = 2, .f84 = 1,
     .standing = "5:pam@600,350/0/-110 9:pcro@515,350/1/-110"},
    {.what = "no visit with flag 84 2", .chapter = 8, .f82 = 2, .f84 = 2, .standing = "5:pam@600,368/0/-110"},
    {.what = "the gathering of chapter 9", .chapter = 9, .leader = 2, .owned = {2, 7},
     .standing = "5:pam@600,368/0/-110 6:pab@650,440/0/-110 7:pels@10,10/0/-110"},
    {.what = "the second room", .x = 5, .chapter = 6, .f67 = 1, .owned = {3, 4, 5},
     .standing = "5:pmit@780,390/1/-110 6:zinu@210,220/0/-110 7:pril@460,440/0/-110 8:pliv@600,260/0/-110 "
                 "9:pcro@800,440/0/-110"},
    {.what = "the second room with the dog along", .x = 5, .chapter = 6, .leader = 5, .companion = 1, .owned = {5},
     .standing = ""},
    {.what = "the second room before mit", .x = 5, .chapter = 5, .leader = 3, .owned = {3, 4},
     .standing = "8:pliv@600,260/0/-110"},
    {.what = "the clearing's sign", .x = 3, .y = 3, .chapter = 3, .standing = "5:non@870,150/1/0"},
    {.what = "the marker replaces the sign", .x = 3, .y = 3, .chapter = 4, .standing = "5:non@512,510/1/0"},
    {.what = "the marker at the top", .x = 2, .y = 4, .chapter = 4, .standing = "5:non@512,-50/1/0"},
    {.what = "the marker at the left", .x = 2, .y = 1, .chapter = 4, .standing = "5:non@-50,250/0/0"},
    {.what = "the marker at the right", .x = 1, .y = 2, .chapter = 4, .standing = "5:non@1100,250/1/0"},
    {.what = "no marker in the training ground", .x = 4, .y = 1, .chapter = 4, .standing = ""},
    {.what = "no marker in the second room", .x = 5, .chapter = 4, .standing = ""},
    {.what = "no marker in the start room", .x = 6, .y = 6, .chapter = 4, .standing = ""},
    {.what = "no marker in chapter 5", .x = 1, .y = 1, .chapter = 5, .standing = ""},
};

class Hook : public HomeEventsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Hook, StandsTheRoomsPeople) {
    const Case& c = GetParam();
    Story(c);
    // Companion, flag 67 and owned entries come from the row too, and they have to be in place
    // before RoomEnterHook, which is called once and whose result Standing reads.
    hensu::CompanionIndex = c.companion;
    hensu::StoryFlags[67] = c.f67;
    for (int entry : c.owned) FILESYSTEM::Roster[static_cast<size_t>(entry)].Status = Records::RosterOwned;
    dataMAP1::RoomEnterHook();
    EXPECT_EQ(Standing(), c.standing);
    // A second pass over the same slots checks what Standing's text leaves out. Standing accepts
    // any positive State, while here it has to be exactly 1.
    for (int s = 5; s <= 10; ++s) {
        if (ActorTable[s].State <= 0) continue;
        EXPECT_EQ(ActorTable[s].State, 1) << s;
        EXPECT_EQ(ActorTable[s].MaxHp, 0) << "a touch target: " << s;
        // The sign and the marker share the key "non", so the chapter tells them apart: in room
        // (3, 3) the sign of chapter 3 must have Hp 0, the marker of chapter 4 Hp 1.
        EXPECT_EQ(ActorTable[s].Hp, ActorTable[s].Key == "non" && c.chapter == 4 ? 1 : 0) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, Hook, ::testing::ValuesIn(kCases), hometest::CaseName());

// The marker by side, and a side outside 1 to 5 where slot 5 stands.
TEST_F(HomeEventsTest, TheGuideMarkerStandsAtItsSide) {
    struct Row {
        int16_t side;
        float x, y;
    };
    // No row expects this start position, so side 1 passes only if the call moves the slot. Each
    // later row starts where the one before ended: side 5 leaves 200, -50, and sides 0, 6 and -1
    // expect that same point, so they must stay behind it in the list.
    ActorX[5] = 333;
    ActorY[5] = 222;
    for (const Row& r : {Row{1, 512, -50}, Row{2, -50, 250}, Row{3, 512, 510}, Row{4, 1100, 250}, Row{5, 200, -50},
                         Row{0, 200, -50}, Row{6, 200, -50}, Row{-1, 200, -50}}) {
        SCOPED_TRACE(r.side);
        // Clearing the record makes each row prove State, Key and Hp afresh. ActorX and ActorY are
        // separate arrays and keep the previous row's position.
        ActorTable[5] = {};
        int16_t side = r.side;
        dataMAP1::PlaceGuideNpc(side);
        EXPECT_FLOAT_EQ(ActorX[5], r.x);
        EXPECT_FLOAT_EQ(ActorY[5], r.y);
        EXPECT_EQ(ActorTable[5].State, 1);
        EXPECT_EQ(ActorTable[5].Key, "non");
        EXPECT_EQ(ActorTable[5].Hp, 1);
        EXPECT_EQ(ActorTable[5].MaxHp, 0);
    }
}

// Event command 207's liv: her fighting figure in slot 8, looking to +x.
TEST_F(HomeEventsTest, LivJoinsTheSceneInSlot8) {
    ActorX[1] = 50;  // she would face the leader the other way
    // The script is command 207 in entry 1 and command 0 in entry 2, with the cursor starting at
    // 0, just below them. TalkMode is set to 1 so that finding 0 afterwards shows the run reached
    // the end.
    dataMAP1::SetEventCommand(1, 207, 0, "", 0, 0, "");
    dataMAP1::SetEventCommand(2, 0, 0, "", 0, 0, "");
    dataMAP1::EventCursor = 0;
    hensu::TalkMode = 1;
    KAIWA::RunEventCommands();
    EXPECT_EQ(hensu::TalkMode, 0) << "the scene went on to its end";
    EXPECT_EQ(Standing(), "8:liv@100,310/1/0");
    // Standing prints Key alone, so the second key needs its own check.
    EXPECT_EQ(ActorTable[8].Key2, "figlive");
}

// A placed actor blocks the leader, and the touch reaches the dispatcher
// with its slot.
TEST_F(HomeEventsTest, APlacedActorsTouchRaisesItsSlot) {
    // Static storage lets the handler below reach the list without a capture. It also outlives the
    // test body, hence the clearing before use.
    static std::vector<int16_t> triggers;
    triggers.clear();
    // This is the name that building map 1 gives, matching the number whose module is replaced. Of
    // the replacement's four entries only the touch handler is filled, and it records the slot it
    // is handed.
    modMAP::MapName = "安らぎの森";
    modMAP::ReplaceMapModule(1, {nullptr, nullptr, [](int16_t& t) { triggers.push_back(t); }, nullptr});
    ActorTable[1].BodyHalfWidth = 16;
    ActorTable[1].BodyDepth = 10;
    ActorTable[1].BodyHeight = 100;
    hensu::ProgressCounters[1] = 0;
    dataMAP1::RoomEnterHook();  // pam, the dog, the butterfly, the sheep
    // These are the slots that the "a new game" row expects to be filled; slot 7 is empty in
    // chapter 0.
    for (int16_t slot : {5, 6, 8, 9}) {
        SCOPED_TRACE(slot);
        triggers.clear();
        // The leader's right edge ends up 2 units past the actor's left edge, 16 being the
        // leader's half width set above. For an actor at 650 with half width 32, the leader goes
        // to 604: its edge is at 620, the actor's at 618. The step of +4 then pushes further in.
        ActorX[1] = ActorX[slot] - ActorTable[slot].BodyHalfWidth - 16 + 2;  // just touching
        ActorY[1] = ActorY[slot];
        // Heights differ between the actors, -110 for pam and 0 for the dog, so the leader is
        // brought level with each one.
        ActorHeight[1] = ActorHeight[slot];
        int16_t dx = 4, dy = 0;
        modMOVE::MoveActor(1, dx, dy);
        EXPECT_EQ(dx, 0) << "blocked";
        // Comparing the whole list also fails on a second call for the same touch.
        EXPECT_EQ(triggers, std::vector<int16_t>{slot});
    }
    // The replacement is global and would otherwise still record touches in later tests. The
    // checks above are all EXPECT, so a failing one does not skip this line.
    modMAP::ClearMapModuleReplacements();
}

}  // namespace
