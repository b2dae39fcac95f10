// A new game's first scenes, the notices and the record book as command
// lists, by who leads; what they change as they are queued; the dispatcher
// queuing them by room, trigger and chapter.
#include <string>
#include <vector>

#include "HomeForestEventsFixture.h"

namespace {

using dataMAP1::EventQueue;
using hometest::HomeEventsTest;

// An expected command: kind, param, name, a, b and the text, which is
// matched whole, or, ending in "*", by what comes before the star.
struct Cmd {
    int16_t kind;
    int16_t param = 0;
    const char* name = "";
    int16_t a = 0, b = 0;
    const char* text = "";
};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
const std::string kIdeographicSpace = "\u3000";

// The queue from entry 1 against the list, then the end mark after it.
void ExpectCommands(const std::vector<Cmd>& want) {
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("command " + std::to_string(i + 1));
        const dataMAP1::EventCommand& c = EventQueue[i + 1];
        const Cmd& w = want[i];
        EXPECT_EQ(c.Kind, w.kind);
        EXPECT_EQ(c.Param, w.param);
        EXPECT_EQ(c.Name, w.name);
        EXPECT_EQ(c.A, w.a);
        EXPECT_EQ(c.B, w.b);
        const std::string text = w.text;
        if (!text.empty() && text.back() == '*')
            EXPECT_EQ(c.Text.rfind(text.substr(0, text.size() - 1), 0), 0u) << c.Text;
        else
            EXPECT_EQ(c.Text, text);
    }
    EXPECT_EQ(EventQueue[want.size() + 1].Kind, 0) << "the end mark";
}

// tia in the bottom window, her face at its left.
Cmd Tia(const char* text) { return {1, 1, "tiaF5", 70, 320, text}; }
Cmd Notice(int16_t side, const char* text) { return {1, side, "damF1", 70, 320, text}; }

const std::string kSign = "PEEE" + Repeat(kIdeographicSpace, 12) + "安らぎの家" + kIdeographicSpace + "⇒";
const std::string kTrainingTitle = "PE" + Repeat(kIdeographicSpace, 8) + "練習場";
const std::string kTrainingText = "PE" + kIdeographicSpace + "連続技の練習にどうぞ。";

struct SceneCase {
    const char* what;
    void (*scene)();
    int16_t leader;
    std::vector<Cmd> commands;
};

std::vector<Cmd> Arrival(bool tia) {
    std::vector<Cmd> c;
    if (tia) c.push_back({7, 0, "tiaTOKU1"});
    for (const Cmd& cmd : std::vector<Cmd>{
             {-1},
             {-2},
             Tia("D"),
             Tia("PE　*"),  // is this her dream?
             Tia("E　*"),   // is what she looks for here?
             Tia("PE　*"),  // silence
             {9, 1},        // she turns to +x
             Tia("PE　*"),  // she notices something
             {7, 0, "tiakam1"},
         })
        c.push_back(cmd);
    return c;
}

TEST_F(HomeEventsTest, TheOpeningScenesAndTheNoticesByWhoLeads) {
    const SceneCase cases[] = {
        {"the first dream, tia", dataMAP1::SceneOpeningRecollection, 1, {{222}}},
        {"the first dream, ril", dataMAP1::SceneOpeningRecollection, 5, {{222}}},
        {"the arrival, tia", dataMAP1::SceneDreamArrival, 1, Arrival(true)},
        {"the arrival, mor", dataMAP1::SceneDreamArrival, 2, Arrival(false)},
        {"the signboard, tia", dataMAP1::SceneRestHouseSign, 1, {Notice(2, kSign.c_str())}},
        {"the signboard, cro", dataMAP1::SceneRestHouseSign, 3, {Notice(2, kSign.c_str())}},
        {"the training ground, tia",
         dataMAP1::SceneTrainingSign,
         1,
         {Notice(1, kTrainingTitle.c_str()), Notice(2, kTrainingText.c_str())}},
        {"the training ground, liv",
         dataMAP1::SceneTrainingSign,
         4,
         {Notice(1, kTrainingTitle.c_str()), Notice(2, kTrainingText.c_str())}},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.what);
        hensu::LeaderIndex = c.leader;
        ClearQueue();
        dataMAP1::SceneQueued = 0;
        c.scene();
        EXPECT_EQ(dataMAP1::SceneQueued, 1);
        ExpectCommands(c.commands);
    }
}

// What the scenes change as they are queued: the arrival sets the healing
// items to 10 whatever they were; neither opening scene changes the chapter,
// and the first dream nothing at all.
TEST_F(HomeEventsTest, TheArrivalSetsTenHealingItemsWhateverThereWere) {
    for (int16_t before : {0, 3, 10, 11, 32767}) {
        SCOPED_TRACE(before);
        hensu::ProgressCounters[1] = 1;
        Healing() = before;
        dataMAP1::SceneOpeningRecollection();
        EXPECT_EQ(Healing(), before);
        dataMAP1::SceneDreamArrival();
        EXPECT_EQ(Healing(), 10);
        EXPECT_EQ(hensu::ProgressCounters[1], 1);
    }
}

// The record book: its hint the first time, under its story flag; then the
// save screen (all else 0 or empty) and the end; its item is placed on every
// entry from then on. A later pickup skips the hint.
TEST_F(HomeEventsTest, TheRecordBookShowsItsHintOnceThenTheSaveScreen) {
    const Cmd save = {224};
    const struct {
        const char* what;
        int16_t shown, pending;
        std::vector<Cmd> commands;
    } cases[] = {
        {"the first pickup", 0, 0, {Notice(2, "PE　*"), save}},
        {"the first pickup, placed once the room is cleared", 0, 1, {Notice(2, "PE　*"), save}},
        {"a later pickup", 1, 0, {save}},
        {"a later pickup of a book placed once cleared", 1, 1, {save}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modMAP::RoomX = 3;
        modMAP::RoomY = 3;
        modMAP::CurrentRoom().ItemClass = 18;
        modMAP::CurrentRoom().ItemNumber = 6;
        modMAP::CurrentRoom().ItemPending = c.pending;
        modMAP::RoomGrid[2][3].ItemPending = 1;
        hensu::StoryFlags[83] = c.shown;
        ClearQueue();
        dataMAP1::UseRecordBook();
        ExpectCommands(c.commands);
        EXPECT_EQ(hensu::StoryFlags[83], 1);
        EXPECT_EQ(modMAP::CurrentRoom().ItemPending, 0) << "placed on entry from now on";
        EXPECT_EQ(modMAP::CurrentRoom().ItemClass, 18) << "the book stays";
        EXPECT_EQ(modMAP::RoomGrid[2][3].ItemPending, 1) << "only the current room";
        EXPECT_EQ(EventQueue[c.commands.size() + 2].Kind, 99) << "nothing behind the end mark";
    }
}

// Through the dispatcher: the start room in chapter 0 queues the first dream
// whatever the trigger, the signboard's touch too, and leaves the chapter;
// the clearing in chapter 0 raises it to 1 and queues the arrival by any
// trigger, the signboard's touch included, and from chapter 1 on shows only
// the sign; the training ground's notice comes by any trigger.
TEST_F(HomeEventsTest, TheDispatcherQueuesTheOpeningAndTheNotices) {
    const std::string arrival = "7:tiaTOKU1 -1 -2 1:tiaF5 1:tiaF5 1:tiaF5 1:tiaF5 9 1:tiaF5 7:tiakam1";
    const struct {
        const char* what;
        int16_t x, y, trigger, chapter;
        const char* listing;  // nullptr: nothing queued
        int16_t chapterAfter;
    } cases[] = {
        {"the start room entered", 6, 6, 0, 0, "222", 0},
        {"the start room's sign touched", 6, 6, 5, 0, "222", 0},
        {"the start room cleared", 6, 6, -2, 0, "222", 0},
        {"the start room's sign later", 6, 6, 5, 1, "1:damF1", 1},
        {"the start room entered later", 6, 6, 0, 1, nullptr, 1},
        {"the clearing entered", 3, 3, 0, 0, arrival.c_str(), 1},
        {"the clearing's sign touched", 3, 3, 5, 0, arrival.c_str(), 1},
        {"the clearing cleared", 3, 3, -2, 0, arrival.c_str(), 1},
        {"the clearing's sign later", 3, 3, 5, 1, "1:damF1", 1},
        {"the clearing entered later", 3, 3, 0, 1, nullptr, 1},
        {"the clearing in chapter 4", 3, 3, 0, 4, nullptr, 4},
        {"the training ground entered", 4, 1, 0, 4, "1:damF1 1:damF1", 4},
        {"the training ground touched", 4, 1, 7, 4, "1:damF1 1:damF1", 4},
        {"the training ground in chapter 0", 4, 1, 0, 0, "1:damF1 1:damF1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        hensu::ProgressCounters[1] = c.chapter;
        Healing() = 2;
        modMAP::EventResult = 0;
        ClearQueue();
        int16_t trigger = c.trigger;
        dataMAP1::MapEvent(trigger);
        EXPECT_EQ(hensu::ProgressCounters[1], c.chapterAfter);
        if (c.listing) {
            EXPECT_EQ(Listing(), c.listing);
            EXPECT_EQ(modMAP::EventResult, 0);
        } else {
            EXPECT_EQ(modMAP::EventResult, -1);
            EXPECT_EQ(EventQueue[1].Kind, 99);
        }
        const bool arrived = c.listing == arrival.c_str();
        EXPECT_EQ(Healing(), arrived ? 10 : 2);
    }
}

}  // namespace
