// The demon temple's story scenes without the main loop: each scene's
// commands by leader, the places in them that bind (facings, moves, the
// lock, the finale's timing), what each changes as it is queued, and the
// guide and the villain's room through the dispatcher in the built map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "scenario/demon/DemonTempleEventsFixture.h"
#include "scenario/demon/dataMAP_MA.h"
#include "scenario/home/dataMAP1.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventCommand;
using dataMAP1::EventQueue;

// Compares what the demon temple's scenes write into the global event queue, and into rooms, flags
// and actors, with expected tables. A test sets the leader and the room, clears the queue, calls a
// scene directly or through MapEvent, and then reads the entries from index 1 on. The queued
// commands are not run here, so the changes seen are those made while queueing. Queue, room grid
// and actor table are shared by the tests, which is why cases clear or preset what they check
// before each call.
class DemonTempleStory : public demontest::DemonEventsTest {
protected:
    // The commands before the end mark.
    static std::vector<EventCommand> Commands() {
        // Copies the entries by value, so the result stays valid after the queue is cleared. Its
        // own index 0 holds command 1.
        std::vector<EventCommand> out;
        for (int i = 1; i <= Count(); ++i) out.push_back(EventQueue[static_cast<size_t>(i)]);
        return out;
    }
    // The index (from 1) of the first command of a kind (and name, when
    // given) at or after `from`; 0 when none.
    static int Find(int16_t kind, const std::string& name = "", int from = 1) {
        // A `from` beyond the last command skips the loop and gives 0, which cannot be mistaken
        // for a hit because commands count from 1.
        for (int i = from; i <= Count(); ++i) {
            const EventCommand& c = EventQueue[static_cast<size_t>(i)];
            if (c.Kind == kind && (name.empty() || c.Name == name)) return i;
        }
        return 0;
    }
    // Hands out a reference into the live queue: read it before the next scene overwrites the
    // entry.
    static const EventCommand& Cmd(int i) { return EventQueue[static_cast<size_t>(i)]; }
};

// Each token is a command's kind, followed by its name where it has one. Param, A, B and Text do
// not show in a listing, so a wrong facing or move target passes this comparison and has to be
// caught by TheScenesCommandsThatBind.
constexpr const char* kIntro =
    "12 7:tiaTOKU1 7:pelssta1 1:tiaF5 9 -1 41 1:tiaF5 1:elsF2 9 1:elsF2 1:elsF2 1:elsF2 1:elsF2 -1 41 1:elsF2 "
    "1:elsF2 1:elsF2 -1 41 9 41 1:tiaF5 1:tiaF5 18:comB1 1:damF1 1:damF1 7:tiacomB1";
constexpr const char* kReminderTia = "7:tiaTOKU1 1:elsF2 7:tiacom1";
constexpr const char* kDelivered =
    "1:elsF2 7:tiaTOKU1 1:tiaF5 1:elsF2 1:tiaF5 1:tiaF5 1:elsF2 1:elsF2 1:elsF2 -1 41 7:pelsend1 13 41 226";
constexpr const char* kRefused = "1:elsF2";
// Later checks depend on the order here: elsF2 stands at 6 and 8, the 43s at 9 and 24, the 220 at
// 21 and tiacom1 at 27, the end.
constexpr const char* kFarewell =
    "12 7:tiaTOKU1 7:pelssta1 1:tiaF5 9 1:elsF2 7:tiaTOKU1 1:elsF2 43 1:tiaF5 1:elsF2 1:tiaF5 1:tiaF1b -1 41 "
    "1:elsF2 1:elsF2 7:pelsend1 1:elsF2 1:tiaF5 220 -1 41 43 1:tiaF5 1:tiaF1b 7:tiacom1";
// The tokens count from 1: the four 206 are commands 1 to 4, tiacom1 is 22 with the boss command
// at 23, and the lock, 25, is command 31.
constexpr const char* kTalk =
    "206 206 206 206 41 43 1:braF1 7:tiaTOKU1 1:tiaF5 1:braF1 1:braF1 1:braF1 1:tiaF1b 1:tiaF1b 1:tiaF1b "
    "1:tiaF1b -1 41 1:braF1 1:braF1 1:braF3 7:tiacom1 5:boss 1:tiaF5 1:tiaF5 1:tiaF5 -1 41 1:braF1 1:braF3 25 "
    "7:kbracom1 41 220 206 7:tiacomB1 18:comB1";
constexpr const char* kFinale = "15 41 5:se-non 13 41 222";

// Each scene's commands under tia and under another leader: only the
// leader's own motions change, and the reminder is empty for others.
TEST_F(DemonTempleStory, TheSevenScenesAsCommandTablesByLeader) {
    struct Case {
        const char* scene;
        void (*queue)();
        int16_t leader;
        std::string want;
    };
    // Builds another leader's listing from tia's. Text that does not contain `from` comes back
    // unchanged, so a mistyped token would show up as a mismatch for that leader.
    auto swap = [](std::string s, const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text, so a replacement that contained the
        // searched text could not loop forever.
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
        return s;
    };
    // The swaps show how little depends on the leader: in the farewell only the closing tiacom1
    // becomes morcom1 while tiaTOKU1 stays, and in the talk tiacomB1 becomes rilcomB1 while the
    // earlier tiacom1 stays tia's.
    const Case cases[] = {
        {"intro", dataMAP_MA::SceneGuideIntro, 1, kIntro},
        {"intro", dataMAP_MA::SceneGuideIntro, 3, swap(kIntro, "7:tiacomB1", "7:crocomB1")},
        {"reminder", dataMAP_MA::SceneKeysReminder, 1, kReminderTia},
        {"reminder", dataMAP_MA::SceneKeysReminder, 2, ""},
        {"reminder", dataMAP_MA::SceneKeysReminder, 5, ""},
        {"delivered", dataMAP_MA::SceneKeysDelivered, 1, kDelivered},
        {"refused", dataMAP_MA::SceneKeysRefused, 4, kRefused},
        {"farewell", dataMAP_MA::SceneGuideFarewell, 1, kFarewell},
        {"farewell", dataMAP_MA::SceneGuideFarewell, 2, swap(kFarewell, " 7:tiacom1", " 7:morcom1")},
        {"talk", dataMAP_MA::SceneVillainTalk, 1, kTalk},
        {"talk", dataMAP_MA::SceneVillainTalk, 5, swap(kTalk, "7:tiacomB1", "7:rilcomB1")},
        {"finale", dataMAP_MA::SceneFinale, 1, kFinale},
        {"finale", dataMAP_MA::SceneFinale, 4, kFinale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " leader " << c.leader);
        ClearQueue();
        Leader(c.leader);
        // The scene name is a char pointer, so one side must be a std::string for the text to be
        // compared and not the addresses. The talk gets (11, 3), the intro (11, 6).
        At(c.scene == std::string("farewell") ? 1 : 11, c.scene == std::string("talk") ? 3 : 6);
        c.queue();
        EXPECT_EQ(Listing(), c.want);
        // The entry right after the last counted command must be the mark; otherwise entries left
        // from a longer scene could be read on as part of this one.
        EXPECT_EQ(EventQueue[static_cast<size_t>(Count() + 1)].Kind, 0) << "the end mark";
        for (const EventCommand& cmd : Commands())
            if (cmd.Kind == 1) {
                // Messages share one place, 70 and 320, and differ only in style, 1 or 2. The text
                // is printed on failure to tell which message was off.
                EXPECT_EQ(cmd.A, 70) << cmd.Text;
                EXPECT_EQ(cmd.B, 320) << cmd.Text;
                EXPECT_TRUE(cmd.Param == 1 || cmd.Param == 2) << cmd.Text;
                EXPECT_FALSE(cmd.Text.empty());
            }
    }
}

// What binds within the scenes: the intro's facings and notices, the
// reminder's line, the farewell's end, the talk's moves and lock, the
// finale's timing.
TEST_F(DemonTempleStory, TheScenesCommandsThatBind) {
    Leader(1);
    At(11, 6);
    ClearQueue();
    dataMAP_MA::SceneGuideIntro();
    EXPECT_EQ(Cmd(1).Kind, 12) << "the intro fades in first";
    // Collected in queue order, so the comparison fixes the number of kind 9 commands as well as
    // their values; kIntro holds three.
    std::vector<int16_t> facings;
    for (const EventCommand& c : Commands())
        if (c.Kind == 9) facings.push_back(c.Param);
    EXPECT_EQ(facings, (std::vector<int16_t>{0, 1, 0}));
    // Finds the first of the two damF1 notices; the second must follow directly, hence the check
    // at notice + 1.
    const int notice = Find(1, "damF1");
    ASSERT_NE(notice, 0);
    EXPECT_EQ(Cmd(notice).Text, "PE　魔の神殿と外部の往来はリターンリングとワープリングでのみE　可能です。");
    EXPECT_EQ(Cmd(notice).Param, 2);
    EXPECT_EQ(Cmd(notice + 1).Name, "damF1");
    EXPECT_EQ(Cmd(Find(1, "elsF2")).Param, 2) << "pels on style 2";

    ClearQueue();
    dataMAP_MA::SceneKeysReminder();
    EXPECT_EQ(Cmd(2).Text, "PE　まずは鍵を10個揃えて下さい。");
    EXPECT_EQ(Cmd(2).Param, 2);

    ClearQueue();
    dataMAP_MA::SceneKeysDelivered();
    EXPECT_EQ(Cmd(Count()).Kind, 226);
    EXPECT_EQ(Cmd(Count()).Param, 0) << "on to (1, 3)";

    At(1, 3);
    ClearQueue();
    dataMAP_MA::SceneGuideFarewell();
    // In tia's listing the 220 is command 21 and tiacom1 command 27, so slot 5 is cleared before
    // the leader's last motion.
    const int gone = Find(220);
    ASSERT_NE(gone, 0);
    EXPECT_EQ(Cmd(gone).Param, 5) << "the guide is gone";
    EXPECT_LT(gone, Find(7, "tiacom1")) << "before the leader's com1";
    EXPECT_EQ(Cmd(Count()).Name, "tiacom1") << "the leader's com1 ends it";
    // Starting at 8 skips the elsF2 at 6, and starting at 9 below skips the tiaF5 at 4 and lands
    // on 10. A command added earlier in the scene shifts what these two searches reach.
    EXPECT_EQ(Cmd(Find(1, "elsF2", 8)).Param, 1) << "pels on style 1 here";
    EXPECT_EQ(Cmd(Find(1, "tiaF5", 9)).Param, 2) << "tia on style 2 here";
    // The second search has to begin one past the first hit, or it would return the same 43 again.
    const int turn1 = Find(43), turn2 = Find(43, "", turn1 + 1);
    EXPECT_EQ(Cmd(turn1).Param, 1);
    EXPECT_EQ(Cmd(turn1).A, 0);
    EXPECT_EQ(Cmd(turn2).Param, 1);
    EXPECT_EQ(Cmd(turn2).A, 1);

    At(11, 3);
    ClearQueue();
    dataMAP_MA::SceneVillainTalk();
    struct Move {
        int16_t slot, x, y;
    };
    // Slot 5 is first moved to (10, 10) while slot 6 stands at (500, 340); the end of the scene
    // exchanges the two.
    const Move moves[] = {{1, 200, 340}, {4, 250, 250}, {5, 10, 10}, {6, 500, 340}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Cmd(i + 1).Kind, 206);
        EXPECT_EQ(Cmd(i + 1).Param, moves[i].slot);
        EXPECT_EQ(Cmd(i + 1).A, moves[i].x);
        EXPECT_EQ(Cmd(i + 1).B, moves[i].y);
    }
    EXPECT_EQ(Cmd(5).A, 90);
    EXPECT_EQ(Cmd(6).Param, 6);
    EXPECT_EQ(Cmd(6).A, 1) << "the cast turns to the leader";
    EXPECT_EQ(Cmd(Find(7, "tiaTOKU1")).Param, 1) << "on slot 1";
    EXPECT_EQ(Find(5, "boss"), Find(7, "tiacom1") + 1);
    // The steps after the lock are checked by their offset because their order matters: slot 6
    // plays kbracom1, a 41 with 10 follows, 220 takes slot 6 away, and only then does slot 5 move
    // to (500, 340), the very place slot 6 had.
    const int lock = Find(25);
    ASSERT_NE(lock, 0);
    EXPECT_EQ(Cmd(lock + 1).Name, "kbracom1");
    EXPECT_EQ(Cmd(lock + 1).Param, 6);
    EXPECT_EQ(Cmd(lock + 2).Kind, 41);
    EXPECT_EQ(Cmd(lock + 2).A, 10);
    EXPECT_EQ(Cmd(lock + 3).Kind, 220);
    EXPECT_EQ(Cmd(lock + 3).Param, 6);
    EXPECT_EQ(Cmd(lock + 4).Kind, 206);
    EXPECT_EQ(Cmd(lock + 4).Param, 5);
    EXPECT_EQ(Cmd(lock + 4).A, 500);
    EXPECT_EQ(Cmd(lock + 4).B, 340);
    EXPECT_EQ(Cmd(Find(1, "braF3")).Param, 2);

    ClearQueue();
    dataMAP_MA::SceneFinale();
    EXPECT_EQ(Cmd(1).A, 1000);
    EXPECT_EQ(Cmd(2).A, 240);
    EXPECT_EQ(Cmd(5).A, 150);
    EXPECT_EQ(Cmd(6).Param, 1) << "the final recollection";
}

// The changes each scene makes as it is queued.
TEST_F(DemonTempleStory, ChangesAtQueueTime) {
    enum What { Intro, Delivered, Farewell, Talk };
    struct Case {
        What what;
        int16_t roomX, roomY;
    };
    const Case cases[] = {{Intro, 11, 6}, {Delivered, 11, 6}, {Farewell, 1, 3}, {Talk, 11, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The map is built anew for each case, so a room armed by one scene cannot make the next
        // one pass. The presets below must come after it, since they write into the built rooms.
        modMAP::BuildMapByNumber(36);
        Leader(1);
        At(c.roomX, c.roomY);
        ClearQueue();
        FreeSlots();
        ActorX[1] = 600;
        ActorY[1] = 300;
        ActorX[4] = ActorY[4] = 0;
        // 7 is neither of the facings the scenes write, so a facing of 0 or 1 afterwards proves
        // that the scene set it. The heights of -40 and the timers of 9 serve the same purpose.
        ActorTable[1].Facing = ActorTable[4].Facing = ActorTable[5].Facing = 7;
        ActorHeight[5] = ActorHeight[6] = -40;
        for (int x = 1; x <= 11; ++x) modMAP::RoomGrid[x][3].RespawnTimer = 9;
        // Only the farewell starts with this room armed, so its 0 afterwards is a real change,
        // just as the delivery's 1 is.
        modMAP::RoomGrid[1][3].AutoEvent = c.what == Farewell ? 1 : 0;
        modMAP::RoomGrid[11][3].AutoEvent = modMAP::RoomGrid[11][3].ClearEvent = 0;
        hensu::StoryFlags[69] = hensu::StoryFlags[70] = 1;
        Keys() = 10;
        switch (c.what) {
            case Intro: dataMAP_MA::SceneGuideIntro(); break;
            case Delivered: dataMAP_MA::SceneKeysDelivered(); break;
            case Farewell: dataMAP_MA::SceneGuideFarewell(); break;
            case Talk: dataMAP_MA::SceneVillainTalk(); break;
        }
        EXPECT_EQ(Keys(), 10) << "the keys are kept";
        EXPECT_EQ(modMAP::RoomGrid[1][3].AutoEvent, c.what == Delivered ? 1 : 0);
        // The farewell arms both events of (11, 3): the entry that plays the talk and the clear
        // that plays the finale.
        EXPECT_EQ(modMAP::RoomGrid[11][3].AutoEvent, c.what == Farewell ? 1 : 0);
        EXPECT_EQ(modMAP::RoomGrid[11][3].ClearEvent, c.what == Farewell ? 1 : 0);
        for (int x = 1; x <= 11; ++x)
            EXPECT_EQ(modMAP::RoomGrid[x][3].RespawnTimer, c.what == Farewell ? 0 : 9) << x;
        EXPECT_EQ(hensu::StoryFlags[69], c.what == Talk ? 0 : 1);
        EXPECT_EQ(hensu::StoryFlags[70], c.what == Talk ? 0 : 1);
        // The leader was put at (600, 300), so slot 4 must come to 600 - 50 = 550. Slots 4 and 5
        // get opposite facings, and the farewell reverses the intro's pair.
        if (c.what == Intro || c.what == Farewell) {
            EXPECT_EQ(ActorX[4], 550.0f) << "50 pixels left of the leader";
            EXPECT_EQ(ActorY[4], 300.0f);
            EXPECT_EQ(ActorTable[4].Facing, c.what == Intro ? 1 : 0);
            EXPECT_EQ(ActorTable[5].Facing, c.what == Intro ? 0 : 1);
        }
        if (c.what == Farewell) {
            EXPECT_EQ(ActorTable[5].Key, "pels");
            EXPECT_EQ(ActorX[5], 450.0f);
            EXPECT_EQ(ActorY[5], 280.0f);
            EXPECT_EQ(ActorHeight[5], 0.0f);
        }
        // MaxHp separates the two figures: 0 for the one in slot 6 that only plays the scene,
        // above 0 for the one in slot 5 that fights.
        if (c.what == Talk) {
            EXPECT_EQ(ActorTable[6].Key, "kbra") << "the cast";
            EXPECT_EQ(ActorTable[6].MaxHp, 0) << "placed, no enemy";
            EXPECT_EQ(ActorHeight[6], 0.0f);
            EXPECT_EQ(ActorTable[6].Facing, 0);
            EXPECT_GT(ActorTable[5].MaxHp, 0) << "the fighting villain, spawned";
            EXPECT_EQ(ActorHeight[5], 0.0f);
            EXPECT_EQ(ActorTable[1].Facing, 1);
            EXPECT_EQ(ActorTable[4].Facing, 0);
        }
    }
}

// ---- through the dispatcher ----

// pels touched (trigger 5) with 9 and 10 keys, by tia and by another
// leader, before and after the ending.
TEST_F(DemonTempleStory, PelsTouchedByKeysLeaderAndEnding) {
    struct Case {
        int16_t keys, leader, flag73;
        // An empty string differs from nullptr: the event was taken, EventResult stays 7, but the
        // scene wrote no commands, as with 9 keys under leader 3.
        const char* want;  // nullptr: nothing queued
    };
    // Ten keys lead to the delivery or the refusal whatever flag 73 holds; with nine, a flag of 1
    // or 2 silences the guide even for tia.
    const Case cases[] = {
        {9, 1, 0, kReminderTia}, {9, 3, 0, ""},       {10, 1, 0, kDelivered}, {10, 3, 0, kRefused},
        {9, 1, 1, nullptr},      {9, 3, 2, nullptr},  {10, 1, 1, kDelivered}, {10, 2, 2, kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys " << c.keys << " leader " << c.leader << " flag73 " << c.flag73);
        ClearQueue();
        At(11, 6);
        Leader(c.leader);
        Keys() = c.keys;
        hensu::StoryFlags[72] = 1;
        hensu::StoryFlags[73] = c.flag73;
        // 7 is a marker: the dispatcher writes -1 when no event applies, so a 7 left standing
        // means that one did.
        modMAP::EventResult = 7;
        int16_t trigger = 5;
        dataMAP_MA::MapEvent(trigger);
        if (!c.want) {
            EXPECT_EQ(modMAP::EventResult, -1);
        } else {
            EXPECT_EQ(modMAP::EventResult, 7);
            EXPECT_EQ(Listing(), c.want);
        }
        EXPECT_EQ(Keys(), c.keys);
        EXPECT_EQ(hensu::StoryFlags[73], c.flag73);
    }
}

// The delivery arms (1, 3)'s entry, which plays the farewell once; then
// (11, 3)'s entry plays the talk on every entry and its clear the finale.
TEST_F(DemonTempleStory, TheDeepRowsEventsAfterTheDelivery) {
    Leader(1);
    Keys() = 10;
    hensu::StoryFlags[72] = 1;
    At(11, 6);
    int16_t trigger = 5;
    dataMAP_MA::MapEvent(trigger);
    // Must hold before going on: the farewell below is reached through this mark, and the farewell
    // in turn arms (11, 3). The map is not rebuilt in between, so the steps cannot be reordered.
    ASSERT_EQ(modMAP::RoomGrid[1][3].AutoEvent, 1);

    At(1, 3);
    ClearQueue();
    trigger = 0;
    dataMAP_MA::MapEvent(trigger);
    EXPECT_EQ(Listing(), kFarewell);
    EXPECT_EQ(modMAP::RoomGrid[1][3].AutoEvent, 0) << "so it plays once";

    // Two rounds show that neither the talk nor the finale disarms the room, unlike the farewell,
    // which clears its own mark.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        At(11, 3);
        ClearQueue();
        trigger = 0;
        dataMAP_MA::MapEvent(trigger);
        EXPECT_EQ(Listing(), kTalk);
        ClearQueue();
        trigger = -2;
        dataMAP_MA::MapEvent(trigger);
        EXPECT_EQ(Listing(), kFinale);
    }
}

}  // namespace
