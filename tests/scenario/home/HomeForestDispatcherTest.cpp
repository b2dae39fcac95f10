// The home forest's dispatcher over its rules: which rules a touch, an entry
// or a clear reaches by room, trigger, chapter (at and beside each bound),
// flags, leader, the actor in slot 6 and the healing items; several rules in
// one call; nothing matched.
#include <string>
#include <vector>

#include "HomeForestEventsFixture.h"
#include "events/KAIWA.h"

namespace {

using namespace ActorSlots;
using hometest::HomeEventsTest;

// Numbers of the rules that matched, in the order they fired. It stands at namespace scope so that
// the hook's lambda can reach it without a capture, and it outlives a single case, so each case
// must clear it.
std::vector<int16_t> fired;

// One call of the dispatcher and the rules it should fire. The defaults describe a touch on pam in
// the rest house's first room in chapter 0, so a case names only what differs. Designated
// initialisers must follow the order of declaration, so moving a member here breaks the cases that
// use it.
struct Case {
    const char* what;
    int16_t x = 4, y = 3;
    // 0 is an entry, -2 a cleared room, and 5 to 10 the slot of the actor or sign touched.
    int16_t trigger = 5;
    int16_t chapter = 0;
    // Story flags 81, 82 and 84. The last two work together: 82 at 1 with 84 set opens cro's
    // offer, while 82 at 2 with 84 unset brings the visitor.
    int16_t f81 = 0, f82 = 0, f84 = 0;
    // 1 is tia, 2 is mor. The one who leads cannot be the one who offers, so slot 7 makes tia's
    // offer only under leader 2.
    int16_t leader = 1;
    const char* key6 = "";
    int16_t state6 = 0;
    // Any count but ten makes pam refill instead of cheer. No case overrides it; the boundary at
    // ten has its own test below.
    int16_t healing = 3;
    std::vector<int16_t> rules;  // those that queue their scene, in order
};

// Rules are numbered in the order the dispatcher tries them, so each expected list ascends. Most
// matches do not stop the search: pam in chapter 2 with cro's offer open gives {8, 10}. The
// service, rule 9, is the exception and fires only if 6, 7 and 8 did not: chapter 7 gives {9} with
// flag 81 at 3, but {6} with it at 4.
const Case kCases[] = {
    // the rest house's first room, entered
    {.what = "the quarrel", .trigger = 0, .chapter = 7, .f81 = 4, .rules = {1}},
    {.what = "no quarrel in chapter 6", .trigger = 0, .chapter = 6, .f81 = 4, .rules = {}},
    {.what = "no quarrel in chapter 8", .trigger = 0, .chapter = 8, .f81 = 4, .rules = {}},
    {.what = "the quarrel, then the visitor", .trigger = 0, .chapter = 7, .f81 = 4, .f82 = 2, .rules = {1, 2}},
    {.what = "the visitor in chapter 8", .trigger = 0, .chapter = 8, .f82 = 2, .rules = {2}},
    {.what = "no visitor below flag 82 2", .trigger = 0, .chapter = 7, .f82 = 1, .rules = {}},
    {.what = "no visitor with flag 84 set", .trigger = 0, .chapter = 7, .f82 = 2, .f84 = 1, .rules = {}},
    {.what = "the staffs restored", .trigger = 0, .chapter = 9, .rules = {3}},
    {.what = "the visitor, then the staffs", .trigger = 0, .chapter = 9, .f82 = 2, .rules = {2, 3}},
    {.what = "nothing on entry in chapter 2", .trigger = 0, .chapter = 2, .rules = {}},
    // pam touched
    {.what = "the welcome in chapter 0", .chapter = 0, .rules = {4}},
    {.what = "the welcome in chapter 1", .chapter = 1, .rules = {4}},
    {.what = "refill in chapter 2", .chapter = 2, .rules = {10}},
    {.what = "nothing from pam in chapter 3", .chapter = 3, .rules = {}},
    {.what = "refill in chapter 4", .chapter = 4, .rules = {10}},
    {.what = "the staff quest", .chapter = 5, .rules = {5}},
    {.what = "the service in chapter 6", .chapter = 6, .rules = {9}},
    {.what = "ril caught holds the service back", .chapter = 7, .f81 = 4, .rules = {6}},
    {.what = "the service in chapter 7", .chapter = 7, .f81 = 3, .rules = {9}},
    {.what = "the wind staff holds the service back", .chapter = 8, .f81 = 5, .rules = {7}},
    {.what = "no wind staff report in chapter 7", .chapter = 7, .f81 = 5, .rules = {9}},
    {.what = "cro's offer holds the service back", .chapter = 6, .f82 = 1, .f84 = 1, .rules = {8}},
    {.what = "ril caught, then cro's offer", .chapter = 7, .f81 = 4, .f82 = 1, .f84 = 1, .rules = {6, 8}},
    {.what = "the welcome, then cro's offer", .chapter = 0, .f82 = 1, .f84 = 1, .rules = {4, 8}},
    {.what = "the quest, then cro's offer", .chapter = 5, .f82 = 1, .f84 = 1, .rules = {5, 8}},
    {.what = "refill, then cro's offer", .chapter = 2, .f82 = 1, .f84 = 1, .rules = {8, 10}},
    {.what = "no offer below flag 82 1", .chapter = 3, .f84 = 1, .rules = {}},
    // slot 6
    {.what = "the healer", .trigger = 6, .chapter = 6, .key6 = "plas", .rules = {11}},
    {.what = "the dog", .trigger = 6, .chapter = 0, .key6 = "zinu", .rules = {12}},
    {.what = "the gathering figure", .trigger = 6, .chapter = 9, .key6 = "pab", .rules = {}},
    // the other pets and slot 7
    {.what = "the butterfly", .trigger = 8, .chapter = 4, .rules = {13}},
    {.what = "no butterfly in chapter 5", .trigger = 8, .chapter = 5, .rules = {}},
    {.what = "the sheep", .trigger = 9, .chapter = 4, .rules = {14}},
    {.what = "the sheep, then cro's offer", .trigger = 9, .chapter = 4, .f82 = 1, .f84 = 1, .rules = {14, 17}},
    {.what = "cro's offer through slot 9", .trigger = 9, .chapter = 6, .f82 = 1, .f84 = 1, .rules = {17}},
    {.what = "mor tells of the quest", .trigger = 7, .chapter = 5, .rules = {15}},
    {.what = "nothing in slot 7 in chapter 6", .trigger = 7, .chapter = 6, .rules = {}},
    {.what = "ril caught by tia", .trigger = 7, .chapter = 7, .rules = {16}},
    {.what = "ril not caught by mor", .trigger = 7, .chapter = 7, .leader = 2, .rules = {}},
    {.what = "tia offers", .trigger = 7, .chapter = 8, .leader = 2, .rules = {18}},
    {.what = "mor offers", .trigger = 8, .chapter = 8, .rules = {19}},
    {.what = "nothing in slot 10", .trigger = 10, .chapter = 4, .rules = {}},
    // the second room
    {.what = "mit", .x = 5, .trigger = 5, .chapter = 6, .rules = {20}},
    {.what = "the idle dog", .x = 5, .trigger = 6, .chapter = 6, .key6 = "zinu", .state6 = 1, .rules = {21}},
    {.what = "the busy dog", .x = 5, .trigger = 6, .chapter = 6, .key6 = "zinu", .state6 = 5, .rules = {}},
    {.what = "ril offers", .x = 5, .trigger = 7, .chapter = 6, .rules = {22}},
    {.what = "liv offers", .x = 5, .trigger = 8, .chapter = 6, .rules = {23}},
    {.what = "cro offers", .x = 5, .trigger = 9, .chapter = 6, .rules = {24}},
    {.what = "nothing on entry", .x = 5, .trigger = 0, .chapter = 6, .rules = {}},
    // the clearing, the start room, the training ground, elsewhere
    {.what = "the sign, then the arrival", .x = 3, .y = 3, .trigger = 5, .chapter = 0, .rules = {25, 26}},
    {.what = "the sign", .x = 3, .y = 3, .trigger = 5, .chapter = 1, .rules = {25}},
    {.what = "the arrival", .x = 3, .y = 3, .trigger = 0, .chapter = 0, .rules = {26}},
    {.what = "the arrival on a clear", .x = 3, .y = 3, .trigger = -2, .chapter = 0, .rules = {26}},
    {.what = "the clearing later", .x = 3, .y = 3, .trigger = 0, .chapter = 1, .rules = {}},
    {.what = "the start sign, then the dream", .x = 6, .y = 6, .trigger = 5, .chapter = 0, .rules = {27, 28}},
    {.what = "the dream", .x = 6, .y = 6, .trigger = 0, .chapter = 0, .rules = {28}},
    {.what = "the start room later", .x = 6, .y = 6, .trigger = 0, .chapter = 1, .rules = {}},
    {.what = "the training notice on entry", .x = 4, .y = 1, .trigger = 0, .chapter = 4, .rules = {29}},
    {.what = "the training notice on a touch", .x = 4, .y = 1, .trigger = 5, .chapter = 4, .rules = {29}},
    {.what = "the training notice on a clear", .x = 4, .y = 1, .trigger = -2, .chapter = 4, .rules = {29}},
    {.what = "a forest room", .x = 2, .y = 2, .trigger = 5, .chapter = 4, .rules = {}},
};

// HomeEventsTest is already a gtest fixture, so only the parameter interface is added. The plain
// tests below keep using HomeEventsTest directly and take no parameter.
class Dispatcher : public HomeEventsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Dispatcher, QueuesTheScenesOfTheRulesThatHold) {
    const Case& c = GetParam();
    Story(c);
    ActorTable[6].Key = c.key6;
    ActorTable[6].State = c.state6;
    Healing() = c.healing;
    // Starts at 0 so that a -1 afterwards can only come from this call.
    modMAP::EventResult = 0;
    fired.clear();
    dataMAP1::RuleFiredHook = [](int16_t rule) { fired.push_back(rule); };
    // Clearing puts 99 in the first command's kind. If that is still there after a call without a
    // match, the dispatcher never touched the queue.
    ClearQueue();

    // MapEvent takes the trigger by reference and the case is const, so it gets a copy, which is
    // compared with the original afterwards.
    int16_t trigger = c.trigger;
    dataMAP1::MapEvent(trigger);
    // Compares order as well as content, so a rule that fires twice or too early fails here even
    // if the right scene ends up queued.
    EXPECT_EQ(fired, c.rules);
    EXPECT_EQ(trigger, c.trigger) << "the trigger is read, not changed";
    if (c.rules.empty()) {
        EXPECT_EQ(modMAP::EventResult, -1);
        EXPECT_EQ(dataMAP1::SceneQueued, 0);
        EXPECT_EQ(dataMAP1::EventQueue[1].Kind, 99) << "nothing written";
    } else {
        EXPECT_EQ(modMAP::EventResult, 0);
        // When several rules fire, this looks at the last one's scene only, since each scene
        // replaces the one before.
        EXPECT_NE(Listing().back(), '!') << "a whole scene with its end mark";
    }
}

// Each case becomes a test of its own, named by CaseName. gtest refuses duplicate names within a
// suite, so a new case needs a name that is not taken.
INSTANTIATE_TEST_SUITE_P(Rules, Dispatcher, ::testing::ValuesIn(kCases), hometest::CaseName());

// What the rules change beside their scenes: pam's cue after her two scenes
// that greet (not through slot 7), the swap candidate, the chapter before the
// arrival (not before the dream).
TEST_F(HomeEventsTest, TheRulesChangeTheirOwnStateAroundTheirScenes) {
    // cue is the expected PamCuePending. swap is the candidate an offer leaves: 1 tia, 2 mor, 3
    // cro, 4 liv, 5 ril, and 0 when nobody offers. chapterAfter differs from chapter only for the
    // arrival, which moves 0 to 1 during the call itself.
    struct Row {
        const char* what;
        int16_t x, y, trigger, chapter, leader;
        int16_t cue, swap, chapterAfter;
    };
    const Row rows[] = {
        {"the quest through pam", 4, 3, 5, 5, 1, 1, 0, 5},
        {"the quest through mor", 4, 3, 7, 5, 1, 0, 0, 5},
        {"the service", 4, 3, 5, 6, 1, 1, 0, 6},
        {"the refill", 4, 3, 5, 2, 1, 0, 0, 2},
        {"tia's offer", 4, 3, 7, 8, 2, 0, 1, 8},
        {"mor's offer", 4, 3, 8, 8, 1, 0, 2, 8},
        {"cro's offer", 5, 3, 9, 6, 1, 0, 3, 6},
        {"liv's offer", 5, 3, 8, 6, 1, 0, 4, 6},
        {"ril's offer", 5, 3, 7, 6, 1, 0, 5, 6},
        {"the arrival", 3, 3, 0, 0, 1, 0, 0, 1},
        {"the dream", 6, 6, 0, 0, 1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Both are cleared for each row because the dispatcher leaves them standing when no rule
        // sets them. Otherwise the arrival, which follows ril's offer, would read candidate 5
        // instead of 0, and the quest through mor would still see pam's cue.
        dataMAP1::PamCuePending = 0;
        dataMAP1::SwapCandidate = 0;
        modMAP::RoomX = r.x;
        modMAP::RoomY = r.y;
        hensu::ProgressCounters[1] = r.chapter;
        hensu::LeaderIndex = r.leader;
        int16_t trigger = r.trigger;
        dataMAP1::MapEvent(trigger);
        EXPECT_EQ(dataMAP1::PamCuePending, r.cue);
        EXPECT_EQ(dataMAP1::SwapCandidate, r.swap);
        EXPECT_EQ(hensu::ProgressCounters[1], r.chapterAfter);
    }
    // The candidate stays until the next offer.
    modMAP::RoomX = 4;
    // Touching pam in chapter 6 gives the service, a rule that makes no offer, so the 4 set by
    // hand must survive the call.
    modMAP::RoomY = 3;
    hensu::ProgressCounters[1] = 6;
    dataMAP1::SwapCandidate = 4;
    int16_t pam = 5;
    dataMAP1::MapEvent(pam);
    EXPECT_EQ(dataMAP1::SwapCandidate, 4);
}

// pam in chapters 2 and 4 cheers a party that carries exactly ten healing
// items; at nine or eleven she refills to ten.
TEST_F(HomeEventsTest, PamCheersAtTenHealingItemsAndRefillsBesideIt) {
    // commands tells the two scenes apart: 2 for the cheer, 5 for the refill.
    struct Row {
        int16_t chapter, healing;
        int commands;  // with tia leading
    };
    for (const Row& r : {Row{2, 10, 2}, Row{2, 9, 5}, Row{4, 11, 5}, Row{4, 10, 2}, Row{4, 0, 5}}) {
        SCOPED_TRACE(std::to_string(r.chapter) + " " + std::to_string(r.healing));
        hensu::ProgressCounters[1] = r.chapter;
        Healing() = r.healing;
        ClearQueue();
        int16_t pam = 5;
        dataMAP1::MapEvent(pam);
        EXPECT_EQ(Count(), r.commands);
        // Every row ends at ten: 9 and 0 are raised, 11 is lowered and 10 stays. The count is
        // already right when MapEvent returns, before any scene has played.
        EXPECT_EQ(Healing(), 10);
    }
}

// Several rules in one call: the last one's scene is in the queue, what the
// earlier ones changed directly stays changed.
TEST_F(HomeEventsTest, AnEarlierMatchKeepsItsChangesThoughALaterSceneIsQueued) {
    // An idle dog in slot 6, state 1, gives the welcome something to change directly: the dog
    // becomes the companion and its state drops to 0.
    ActorTable[6].Key = "zinu";
    ActorTable[6].State = 1;
    ActorX[6] = 650;
    ActorY[6] = 250;
    // With flags 82 and 84 at 1, cro's offer, rule 8, matches after the welcome, rule 4, and its
    // scene takes the queue.
    hensu::StoryFlags[82] = 1;
    hensu::StoryFlags[84] = 1;
    int16_t pam = 5;
    dataMAP1::MapEvent(pam);  // the welcome, then cro's offer
    EXPECT_EQ(Count(), 35) << "cro's offer under tia's lead, not the welcome, is queued";
    EXPECT_EQ(hensu::CompanionIndex, 1) << "the dog joined all the same";
    EXPECT_EQ(ActorTable[6].State, 0);
    EXPECT_EQ(Healing(), 10);

    // In chapter 2 the order turns round: the offer is rule 8 and the refill rule 10, so the
    // refill's scene wins. The queue is not cleared in between, so a count of 5 also shows that
    // the tail of the longer 35-command scene no longer counts.
    hensu::ProgressCounters[1] = 2;
    Healing() = 1;
    dataMAP1::MapEvent(pam);  // cro's offer, then the refill
    EXPECT_EQ(Count(), 5) << "the refill is the last rule";
    EXPECT_EQ(Healing(), 10);
}

// A trigger no rule answers starts nothing through the switchboard: the
// talk stays off and an old scene in the queue is not played again.
TEST_F(HomeEventsTest, ATouchThatNoRuleAnswersStartsNothing) {
    // The switchboard works for whichever map is current, so the home forest must be named for the
    // touch to reach its dispatcher.
    modMAP::MapName = "安らぎの森";
    // An old one-line scene, closed by the empty command after it. It is left in place so that a
    // switchboard that looked only at the queue's content would play it and fail the test.
    dataMAP1::SetEventCommand(1, 1, 1, "pamF1", 70, 320, "PE　古い場面");
    dataMAP1::SetEventCommand(2, 0, 0, "", 0, 0, "");
    // Set after the two commands, so that it is certainly 0 when the switchboard runs: the queue
    // holds a scene, but none is waiting.
    dataMAP1::SceneQueued = 0;  // played long ago
    // In chapter 6 slot 6 does have rules, for the healer "plas" and, in the second room, the idle
    // dog "zinu". The key "pab" matches neither, so the touch is a real one that goes unanswered.
    hensu::ProgressCounters[1] = 6;
    ActorTable[6].Key = "pab";
    int16_t touch = 6;
    modMAP::RunMapEvents(touch);
    // The -1 is the dispatcher's answer for no match; the two checks after it show that the
    // switchboard respected it and opened neither talk nor window.
    EXPECT_EQ(modMAP::EventResult, -1);
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(KAIWA::TalkWindows[1].Active, 0);
}

}  // namespace
