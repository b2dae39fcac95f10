// The rest house's story scenes of chapters 5 to 10 as command lists: each
// scene's table entered once here, every command checked by kind, Param,
// Name, A, B and its text's codes, the lines by leader and by liv's and ril's
// levels, and the end mark after the last.
#include <string>
#include <vector>

#include "HomeForestEventsFixture.h"

namespace {

using dataMAP1::EventQueue;
using hometest::HomeEventsTest;

// The codes a command's text carries: none, a new page, a line added to the
// page, a new page that ends with "D" (the next command at once).
enum class Text { None, Page, More, PageD };

// One expected queue entry. The defaults are zeros, an empty name and no text, so a row states
// just what differs, and a field left out is still checked against its default. The words of a
// message are not held here: text stands for the shape its codes must have.
struct Cmd {
    int16_t kind = 0, param = 0;
    const char* name = "";
    int16_t a = 0, b = 0;
    Text text = Text::None;
};

// The window's message: kind 1 at (70, 320), kind 2 at (50, 40); the face's
// side (1 left, 2 right) and key.
constexpr Cmd W1(int16_t side, const char* face, Text t = Text::Page) { return {1, side, face, 70, 320, t}; }
// The window and the side of the face are independent: W2(2, "tiaF5") is a message of window 2
// with the face on the right.
constexpr Cmd W2(int16_t side, const char* face, Text t = Text::Page) { return {2, side, face, 50, 40, t}; }
// A command without a message. As its text is None, the queue's entry must have an empty text too.
// Place and number go in a and b: K(41, 0, "", 90) is a wait with its 90 frames in A.
constexpr Cmd K(int16_t kind, int16_t param = 0, const char* name = "", int16_t a = 0, int16_t b = 0) {
    return {kind, param, name, a, b, Text::None};
}
constexpr Text More = Text::More, PageD = Text::PageD;

// Whether a text carries exactly the codes: "PE" and an ideographic space to
// start a page, "E" and one to add a line, a final "D" where stated; inside
// it, no ASCII letter but the line breaks' "E".
bool HasCodes(const std::string& t, Text codes) {
    // A command that should carry no message fails on any leftover text.
    if (codes == Text::None) return t.empty();
    const std::string start = codes == Text::More ? "E　" : "PE　";
    // rfind from position 0 tests the beginning only. A text no longer than its start code has no
    // words and is refused.
    if (t.rfind(start, 0) != 0 || t.size() <= start.size()) return false;
    // The final "D" is checked both ways: a PageD text must have it, and a Page or More text must
    // not, because it would let the runner go on without a key.
    const bool endsD = t.back() == 'D';
    if (endsD != (codes == Text::PageD)) return false;
    // The scan starts at 1 to pass over the first code letter and stops before a final "D". The
    // "E" of "PE" at index 1 is allowed like the line breaks' own. The bytes of Japanese
    // characters in UTF-8 lie outside 'A' to 'z' whether char is signed or not, so only plain
    // ASCII can fail here; the range also takes in the signs between 'Z' and 'a'.
    for (size_t i = 1; i + (endsD ? 1 : 0) < t.size(); ++i)
        if (t[i] >= 'A' && t[i] <= 'z' && t[i] != 'E') return false;
    return true;
}

// Checks the queue from entry 1 against the commands and the end mark after
// them.
void ExpectQueue(const std::vector<Cmd>& expected) {
    // Entry 0 of the queue is not looked at: expected[0] is compared with EventQueue[1], and the
    // trace gives the queue's number, the same as in the lists' margin notes.
    for (size_t i = 0; i < expected.size(); ++i) {
        const Cmd& e = expected[i];
        const dataMAP1::EventCommand& c = EventQueue[i + 1];
        SCOPED_TRACE("command " + std::to_string(i + 1));
        EXPECT_EQ(c.Kind, e.kind);
        EXPECT_EQ(c.Param, e.param);
        EXPECT_EQ(c.Name, e.name);
        EXPECT_EQ(c.A, e.a);
        EXPECT_EQ(c.B, e.b);
        EXPECT_TRUE(HasCodes(c.Text, e.text)) << c.Text;
    }
    // The end mark's index must lie inside the queue before it is read. For 143 commands it is
    // 144, within the 146 entries. A failed ASSERT leaves this helper only; the calling test goes
    // on.
    ASSERT_LT(expected.size() + 1, EventQueue.size());
    // Without this check a scene that queued one command too many would pass, as the loop above
    // looks no further than the expected list.
    EXPECT_EQ(EventQueue[expected.size() + 1].Kind, 0) << "the end mark after the last command";
}

// For a run of messages with the same window, side and face. Their words may differ, since only
// the codes are compared.
std::vector<Cmd> Repeat(int n, Cmd c) { return std::vector<Cmd>(static_cast<size_t>(n), c); }

// A row of a list by leader: all leaders (0) or one.
struct Row {
    // Leaders count from 1, which leaves 0 free to mean a row for all of them.
    int16_t leader;
    Cmd cmd;
};
constexpr Row Any(Cmd c) { return {0, c}; }
// Keeps the rows' order, so the place of a shared command in the result depends on how many rows
// of the leader's own come before it.
std::vector<Cmd> ForLeader(const std::vector<Row>& rows, int16_t leader) {
    std::vector<Cmd> out;
    for (const Row& r : rows)
        if (r.leader == 0 || r.leader == leader) out.push_back(r.cmd);
    return out;
}

// ---- the staff quest ----

std::vector<Cmd> StaffQuestList() {
    // The numbers in the margin are queue entries, and the run through the main loop looks
    // messages up by the same ones. Entry 3 names the homecoming's picture, which is on at message
    // 5; entry 14 comes before message 15, where it is off. A row put in or taken out shifts all
    // later numbers in both tests.
    std::vector<Cmd> l = {
        K(18, 0, "com1"), W1(1, "pamF1"), K(38, 0, "epp1.vpg"), K(5, 0, "bouken"), W1(1, "pamF1"),  // 1-5
        K(7, 0, "tiaTOKU1"), W1(1, "pamF1"), W1(1, "pamF1", More), K(19, 0, "z-poi2"), W1(2, "tiaF2"),  // 6-10
        K(206, 4, "", 600, 270), K(-1), K(41, 0, "", 90), K(203), W1(2, "morF2"),  // 11-15
        W1(2, "morF2"), W2(1, "tiaF4"), W1(2, "morF1"), K(15, 0, "", 1000), W2(1, "tiaF4"),  // 16-20
        W1(1, "pamF1"), K(-2), K(5, 0, "sotoniwa"), K(38, 0, "epb1.vpg"),  // 21-24
    };
    // Appends a block to the list, so that repeated runs can stand between blocks written out by
    // hand.
    auto add = [&l](const std::vector<Cmd>& more) { l.insert(l.end(), more.begin(), more.end()); };
    add(Repeat(5, W1(1, "pamF1")));  // 25-29: the legend
    add(Repeat(2, W1(2, "morF1")));  // 30-31
    // Kind 200 carries the shake's frames: 20000 at entry 41, cut to 290 at 48 and to 30 at 52.
    // Entry 46 ends with "D" in window 2, so it stays open beside 47 in window 1. From entry 68 on
    // motions go to slot 8, where the run finds liv at message 71 but not yet at 63.
    add({
        K(203), W1(2, "morF1"), W2(1, "tiaF4"), W2(1, "tiaF4", More), K(15, 0, "", 1000),  // 32-36
        K(-1), K(-2), K(41, 0, "", 30), K(5, 0, "se-non"), K(200, 20000),  // 37-41
        K(19, 0, "volmaq"), K(41, 0, "", 45), K(7, 1, "tiakam1"), K(7, 7, "pmorkam2"), W2(1, "tiaF1b", PageD),  // 42-46
        W1(2, "morF3"), K(200, 290), K(-1), K(-2), K(41, 0, "", 120),  // 47-51
        K(200, 30), K(41, 0, "", 90), K(7, 7, "pmorkam1"), W1(1, "pamF1"), K(7, 0, "tiaTOKU1"),  // 52-56
        K(5, 0, "forest"), W1(1, "pamF1"), W1(1, "pamF1"), W1(1, "pamF1", More), W2(1, "tiaF5"),  // 57-61
        W1(1, "pamF1"), W1(2, "morF2"), K(-2), K(-1), K(41, 0, "", 90),  // 62-66
        K(207), K(7, 8, "lividoEV"), K(5, 0, "VECDE"), K(9, 0), W1(1, "livF1"),  // 67-71
        K(7, 8, "livkamEV"), W1(2, "pamF1"), W1(1, "livF1"), W1(2, "pamF1"), W1(1, "livF1"),  // 72-76
        W1(2, "tiaF4"), K(7, 8, "livTOKU1"), K(200, 10), W1(1, "livF4"), K(200, 10),  // 77-81
        K(7, 5, "pamcomO"), W1(2, "pamF4"), K(200, 10), W1(1, "livF4"), K(-1),  // 82-86
        K(41, 0, "", 90), K(7, 8, "livcom1"), W1(1, "livF1"), K(7, 8, "livkam2"), K(200, 10),  // 87-91
        K(7, 5, "pamcomO2"), W1(2, "pamF4"), K(200, 10), W1(1, "livF1"), K(200, 10),  // 92-96
        W1(2, "morF4"), K(200, 10), K(7, 8, "livTOKU1"), W1(1, "livF1"), K(200, 10),  // 97-101
        W1(2, "pamF4"), K(15, 0, "", 1000), K(9, 1), W2(2, "tiaF5"), K(5, 0, "forest"),  // 102-106
        W1(2, "pamF1"), W1(2, "pamF1", More), W1(2, "morF1"), W2(1, "livF1"), W2(1, "livF1"),  // 107-111
        W1(2, "morF1"), W2(2, "tiaF5"),  // 112-113
    });
    add(Repeat(3, W1(1, "pamF1")));  // 114-116
    // The new chapter, 6, stands in A of entry 140. The last message is 136, so the run still
    // reads chapter 5 while that one waits.
    add({
        W1(2, "morF1"), W2(2, "tiaF5"), W1(2, "morF1"), W1(2, "morF1"), W2(2, "tiaF4"),  // 117-121
        W1(2, "morF1"), W2(2, "tiaF4"), W2(1, "livF1"), W1(2, "morF1"), W1(1, "pamF1"),  // 122-126
        W2(1, "livF1"), W2(1, "livF1"), W1(2, "morF2"), K(-2), W1(1, "pamF1"),  // 127-131
        W1(1, "pamF1", More), W1(1, "pamF1"), W1(2, "morF1"), W1(1, "livF1"), W2(2, "tiaF4"),  // 132-136
        K(-1), K(-2), K(7, 0, "tiacomB2"), K(16, 1, "", 6), K(41, 0, "", 120),  // 137-141
        K(202), K(41, 0, "", 30),  // 142-143
    });
    return l;
}

// The same list under every leader (tia's faces and motions), 143 commands
// and the end mark in entry 144, the last entry but one.
TEST_F(HomeEventsTest, TheStaffQuestListIsTheSameUnderEveryLeader) {
    const std::vector<Cmd> list = StaffQuestList();
    // Guards the hand-written table itself: 24 + 5 + 2 + 82 + 3 + 27 rows make 143. A slip in it
    // shows here, before it turns into a long row of mismatches.
    ASSERT_EQ(list.size(), 143u);
    for (int16_t leader = 1; leader <= 5; ++leader) {
        SCOPED_TRACE(leader);
        hensu::LeaderIndex = leader;
        // Cleared for each leader, because the expected list is the same every time: the entries
        // of the leader before would otherwise pass even if the scene queued nothing.
        ClearQueue();
        dataMAP1::SceneStaffQuestBegins();
        ExpectQueue(list);
        // Entry 145 lies behind the end mark at 144. Still holding 99, it shows that the longest
        // of these lists did not run over the queue's last entry.
        EXPECT_EQ(EventQueue[145].Kind, 99) << "the last entry stays";
    }
}

// ---- cro and ril ----

TEST_F(HomeEventsTest, TheVisitorNoticedIsOneLineOfTheLeader) {
    // Indexed by leader, 1 to 5; the empty first entry only fills place 0.
    const char* const faces[] = {"", "tiaF4", "morF1", "croF1", "livF1", "rilF1"};
    for (int16_t leader = 1; leader <= 5; ++leader) {
        SCOPED_TRACE(leader);
        hensu::LeaderIndex = leader;
        ClearQueue();
        dataMAP1::SceneVisitorNoticed();
        ExpectQueue({W1(1, faces[leader])});
    }
}

std::vector<Row> CroOffersHelpRows() {
    // The margin numbers hold for leader 1. Blocks A to D differ in length by leader, so the
    // shared rows after them move: pam's answer after block A is entry 12 for leader 1 but 11 for
    // leader 2, who has one row there instead of two.
    std::vector<Row> rows = {
        Any(K(13)), Any(K(41, 0, "", 60)), Any(K(206, 1, "", 455, 350)), Any(K(206, 9, "", 555, 335)),  // 1-4
        Any(K(43, 9, "", 0)), Any(K(43, 5, "", 0)), Any(K(9, 1)), Any(K(12)),  // 5-8
        // A
        {1, W2(1, "tiaF4")}, {1, K(7, 0, "tiaTOKU1")}, {2, W2(1, "morF2")}, {3, W2(1, "croF1")},
        {4, W2(1, "livF1")}, {5, W2(1, "rilF1")}, {5, K(7, 0, "rilTOKU1")},
        Any(K(205, 9, "pcrokam2")), Any(W1(1, "pamF1")),  // 11-12
        // B
        {1, W2(1, "tiaF4")}, {2, W2(1, "morF2")}, {3, W2(1, "croF1")}, {4, W2(1, "livF1")}, {5, W2(1, "rilF1")},
        Any(W1(1, "pamF1")), Any(W1(1, "pamF1", More)), Any(W2(1, "croF2")), Any(W2(1, "croF2")),  // 14-17
        Any(W1(1, "pamF1")),  // 18
        // C
        {1, W2(1, "tiaF4")}, {2, W2(1, "morF2")}, {3, W2(1, "croF1")},
        {4, W2(1, "livF1")}, {4, K(200, 10)}, {4, W2(1, "livF4")}, {4, K(200, 10)}, {4, K(7, 5, "pamcomO")},
        {4, W1(1, "pamF4")}, {4, K(200, 10)}, {4, W2(1, "livF4")},
        {5, W2(1, "rilF1")}, {5, W2(1, "rilF1", More)}, {5, W2(1, "rilF1")}, {5, W1(1, "pamF1")}, {5, W2(1, "rilF1")},
        Any(W1(1, "pamF1")), Any(W2(1, "croF2")), Any(W1(1, "pamF1")), Any(W1(1, "pamF1")),  // 20-23
        Any(W2(1, "croF2")), Any(W2(1, "croF2")), Any(W2(1, "croF2", More)), Any(W2(1, "croF2")),  // 24-27
        Any(W1(1, "pamF1")), Any(K(-1)), Any(K(-2)), Any(K(13)), Any(K(41, 0, "", 60)),  // 28-32
        // D
        {1, K(7, 0, "tiacom1")}, {5, K(7, 0, "rilcom1")},
        Any(K(220, 9)), Any(K(12)),  // 34-35
    };
    return rows;
}

TEST_F(HomeEventsTest, CroOffersHelpByLeader) {
    const std::vector<Row> rows = CroOffersHelpRows();
    // Thirty rows are shared; the rest come from blocks A, B, C and D. Leader 1 adds 2 + 1 + 1 + 1
    // for 35, leaders 2 and 3 add three for 33, leader 4 adds 1 + 1 + 8 for 40, and leader 5 adds
    // 2 + 1 + 5 + 1 for 39. Place 0 is unused.
    const size_t counts[] = {0, 35, 33, 33, 40, 39};
    for (int16_t leader = 1; leader <= 5; ++leader) {
        SCOPED_TRACE(leader);
        hensu::LeaderIndex = leader;
        ClearQueue();
        dataMAP1::SceneCroOffersHelp();
        // The whole table is filtered anew for each leader, so a row given to the wrong leader
        // shows in the count or in the comparison.
        const std::vector<Cmd> list = ForLeader(rows, leader);
        ASSERT_EQ(list.size(), counts[leader]);
        ExpectQueue(list);
    }
}

TEST_F(HomeEventsTest, TheQuarrelIsThreeLines) {
    // No leader is set in this test, so the three lines are checked under the one the fixture
    // leaves.
    ClearQueue();
    dataMAP1::SceneQuarrelOverheard();
    ExpectQueue({W1(2, "pamF1"), W1(2, "rilF1"), W1(1, "tiaF4")});
}

std::vector<Cmd> RilCaughtList() {
    // Entries 26 and 55 end with "D", and each is followed by a message in the other window, so
    // the two can stand together. Entry 58 brings chapter 8, right after the last message. Names
    // are compared exactly, so "vecde" must stay in small letters here although the staff quest's
    // list has capitals.
    return {
        K(13), K(41, 0, "", 60), K(206, 1, "", 455, 350), K(43, 5, "", 0), K(9, 1),  // 1-5
        K(12), K(5, 0, "vecde"), W2(1, "tiaF4"), K(43, 7, "", 0), K(200, 10),  // 6-10
        W1(2, "rilF1"), K(7, 0, "tiaTOKU1"), W2(1, "tiaF4"), K(200, 10), W1(2, "rilF1"),  // 11-15
        W1(1, "pamF1"), W2(1, "tiaF4"), W1(1, "pamF1"), W2(1, "tiaF4"), K(200, 10),  // 16-20
        K(7, 5, "pamcomO"), W1(1, "pamF1"), K(200, 10), W1(2, "rilF1"), W2(1, "tiaF4"),  // 21-25
        W2(1, "pamF1", PageD), W1(2, "rilF1"), W2(1, "tiaF4"), K(-1, 1), K(-2, 1),  // 26-30
        K(41, 0, "", 40), K(9, 0), K(41, 0, "", 30), W2(1, "tiaF5"), W2(1, "tiaF5"),  // 31-35
        K(-1, 1), K(-2, 1), K(41, 0, "", 30), K(9, 1), K(41, 0, "", 30),  // 36-40
        W2(1, "tiaF4"), W2(1, "tiaF5"), W2(1, "tiaF2"), W1(2, "rilF1"), W2(2, "pamF1"),  // 41-45
        W2(2, "pamF1", More), K(200, 10), K(43, 7, "", 1), W1(2, "rilF1"), K(43, 7, "", 0),  // 46-50
        W2(1, "tiaF5b"), W2(1, "tiaF5b"), K(200, 10), W1(2, "rilF1"), W1(2, "rilF1", PageD),  // 51-55
        W2(1, "tiaF2"), W1(2, "rilF1"), K(16, 1, "", 8), K(-1), K(-2),  // 56-60
        K(13), K(41, 0, "", 60), K(5, 0, "forest"), K(7, 0, "tiacom1"), K(220, 7),  // 61-65
        K(12),  // 66
    };
}

// 66 commands under every leader, tia's faces and motions; the end mark in
// entry 67.
TEST_F(HomeEventsTest, RilCaughtIsTheSameUnderEveryLeader) {
    const std::vector<Cmd> list = RilCaughtList();
    ASSERT_EQ(list.size(), 66u);
    for (int16_t leader = 1; leader <= 5; ++leader) {
        SCOPED_TRACE(leader);
        hensu::LeaderIndex = leader;
        ClearQueue();
        dataMAP1::SceneRilCaught();
        ExpectQueue(list);
    }
}

// ---- the wind staff and the staffs' return ----

std::vector<Cmd> WindStaffList() {
    // Entries 14 and 15 move slots 7 and 8 to (460, 320) and (450, 350), after the wait of entry
    // 12. In the run slot 7 is still at x 10 for message 8 and at 460 by message 17. Entries 50
    // and 51 name the same two slots, which the run finds free at the end.
    return {
        W1(2, "pamF1"), K(7, 0, "tiaTOKU1"), W2(1, "tiaF4"), K(43, 5, "", 0), K(43, 1, "", 0),  // 1-5
        W1(1, "morF2"), W2(1, "pamF1"), W2(1, "pamF1"), K(-1, 1), K(-2, 1),  // 6-10
        K(13), K(41, 0, "", 60), K(206, 1, "", 580, 310), K(206, 7, "", 460, 320), K(206, 8, "", 450, 350),  // 11-15
        K(12), W1(1, "livF1"), W1(2, "tiaF4"), K(200, 10), W1(1, "livF4"),  // 16-20
        K(200, 10), K(7, 5, "pamcomO"), W1(2, "pamF4"), K(200, 10), W1(1, "livF4"),  // 21-25
        W1(2, "pamF1"), W1(1, "morF2"), W1(2, "pamF1"), W1(1, "morF2"), W1(2, "tiaF4"),  // 26-30
        W1(2, "pamF1"), W1(1, "livF1"), W1(1, "livF1"), W1(1, "tiaF4"), K(200, 10),  // 31-35
        W1(1, "livF4"), K(200, 10), K(7, 5, "pamcomO2"), W1(2, "pamF4"), K(-1, 1),  // 36-40
        K(-2, 1), W1(2, "damF1"), W1(2, "damF1"), W1(2, "damF1"), K(-1),  // 41-45
        K(-2), K(13), K(41, 0, "", 60), K(7, 0, "tiacom1"), K(220, 7),  // 46-50
        K(220, 8), K(12),  // 51-52
    };
}

TEST_F(HomeEventsTest, TheWindStaffReportIsTheSameUnderEveryLeader) {
    const std::vector<Cmd> list = WindStaffList();
    ASSERT_EQ(list.size(), 52u);
    for (int16_t leader = 1; leader <= 5; ++leader) {
        SCOPED_TRACE(leader);
        hensu::LeaderIndex = leader;
        ClearQueue();
        dataMAP1::SceneWindStaffReport();
        ExpectQueue(list);
    }
}

// The list of the staffs' return for a leader and liv's and ril's levels:
// row 5 by leader, row 8 while liv is below 4, row 21 (a) while ril is below
// 5 and (b) above 10.
std::vector<Cmd> StaffsRestoredList(int16_t leader, int16_t livLevel, int16_t rilLevel) {
    // Indexed by leader, with an empty command in place 0. Leader 2 gets "morF2", the face the run
    // under mor's lead expects in entry 5.
    const Cmd row5[] = {{}, W1(1, "tiaF5"), W1(1, "morF2"), W1(2, "croF1"), W1(2, "livF1"), W1(2, "rilF1")};
    // The margin numbers from here on count the full list of 129, with rows 8 and 21 both present.
    // Each of the two that is left out moves everything after it one entry forward.
    std::vector<Cmd> l = {K(5, 0, "bouken"), K(9, 1), K(12), W1(2, "pamF1"), row5[leader],  // 1-5
                          W1(1, "tiaF5"), W1(2, "livF1")};                                   // 6-7
    // A line added to the page row 7 opens, so it has to come directly after it.
    if (livLevel < 4) l.push_back(W1(2, "livF1", More));                                   // 8
    l.insert(l.end(), {
        W1(1, "tiaF5b"), K(200, 10), W1(2, "livF4"), K(200, 10), K(43, 5, "", 1),  // 9-13
        K(7, 5, "pamcomO"), W1(1, "pamF4"), K(200, 10), W1(2, "livF4"), K(43, 5, "", 0),  // 14-18
        W1(1, "morF2"), W1(2, "rilF1"),  // 19-20
    });
    // Levels 5 to 10 skip this row; 4 and 11 both have it. The two cases look alike in this list,
    // as only their words differ, and the test compares those separately.
    if (rilLevel < 5 || rilLevel > 10) l.push_back(W1(2, "rilF1", More));  // 21
    // Kind 227 carries the time of day: 3 in row 73, before els's visit, and 1 in row 114, before
    // the morning's talk. The run reads these values at messages 76 and 117.
    l.insert(l.end(), {
        W1(2, "croF2"), K(43, 5, "", 1), W1(1, "pamF1"), W1(1, "pamF1"), W1(2, "rilF1"),  // 22-26
        K(200, 10), K(7, 5, "pamcomO"), W1(1, "pamF4"), K(200, 10), W1(2, "livF4"),  // 27-31
        K(200, 10), K(7, 5, "pamcomO"), W1(1, "pamF4"), K(43, 5, "", 0), W1(1, "pamF4", More),  // 32-36
        K(200, 10), W1(1, "morF1"), W1(1, "morF1", More), K(43, 5, "", 1), W1(2, "rilF1"),  // 37-41
        K(200, 10), W1(2, "livF4"), K(200, 10), K(7, 5, "pamcomO"), W1(1, "pamF4"),  // 42-46
        K(43, 5, "", 0), W1(1, "tiaF4"), W1(2, "pamF1"), W1(2, "rilF1"), W1(2, "livF1"),  // 47-51
        W1(2, "livF4", More), K(43, 5, "", 1), K(7, 5, "pamcomO"), K(200, 10), W1(1, "pamF4"),  // 52-56
        K(200, 10), W1(2, "morF4"), K(200, 10), W1(2, "livF4"), W1(1, "tiaF2"),  // 57-61
        K(15, 0, "", 1000), K(-1), K(13), K(41, 0, "", 120), K(5, 0, "se-non"),  // 62-66
        K(220, 6), K(206, 1, "", 280, 300), K(206, 4, "", 10, 10), K(7, 1, "tiaTOKU1"), K(206, 5, "", 100, 10),  // 67-71
        K(43, 1, "", 0), K(227, 3), K(12), K(41, 0, "", 90), W1(1, "tiaF5"),  // 72-76
        K(7, 7, "pelssta1"), K(206, 7, "", 530, 300), W1(2, "elsF1"), W1(1, "tiaF4"), K(43, 1, "", 1),  // 77-81
        W1(1, "tiaF4"), K(-1), K(41, 0, "", 60), W1(1, "tiaF4"), W1(1, "tiaF4"),  // 82-86
        K(-1), K(41, 0, "", 90), W1(2, "elsF1"), W1(1, "tiaF5"), W1(2, "elsF1"),  // 87-91
        W1(2, "elsF1"), W1(1, "tiaF5"), W1(2, "elsF1"), W1(2, "elsF1"), W1(1, "tiaF5"),  // 92-96
        W1(2, "elsF1"), W1(2, "elsF1", More), K(7, 7, "pelsend1"), K(-1), K(41, 0, "", 60),  // 97-101
        K(220, 7), W1(1, "tiaF5"), K(-1), K(13), K(41, 0, "", 90),  // 102-106
        K(5, 0, "forest"), K(206, 1, "", 480, 360), K(206, 4, "", 430, 350), K(206, 5, "", 600, 368),
        K(43, 1, "", 1),  // 107-111
        K(43, 4, "", 0), K(43, 5, "", 0), K(227, 1), K(12), K(41, 0, "", 60),  // 112-116
        W1(2, "pamF4"), W1(1, "tiaF5"), W1(2, "pamF1"), K(-1), K(41, 0, "", 90),  // 117-121
        W1(2, "pamF1"), W1(1, "tiaF5"), W1(1, "tiaF4"), K(-1, 1), K(7, 0, "tiacomB1"),  // 122-126
        K(41, 0, "", 90), K(202), K(41, 0, "", 30),  // 127-129
    });
    return l;
}

// By leader and by liv's and ril's levels at and beside their bounds: 127,
// 128 or 129 commands; (a) and (b) are different lines.
TEST_F(HomeEventsTest, TheStaffsRestoredByLeaderAndLevels) {
    struct Case {
        int16_t leader, liv, ril;
        size_t count;
    };
    // The count is 127, plus one for liv below 4, plus one for ril below 5 or above 10. So {1, 3,
    // 11} gives 129, {3, 4, 10} gives 127 and {5, 3, 5} gives 128. Levels 3 and 4, 4 and 5, and 10
    // and 11 stand on either side of the bounds.
    const Case cases[] = {
        {1, 3, 11, 129}, {2, 4, 5, 127},  {3, 4, 10, 127}, {4, 4, 4, 128}, {5, 3, 5, 128},
        {1, 1, 1, 129},  {2, 4, 11, 128}, {3, 3, 10, 128}, {5, 5, 4, 128}, {4, 20, 30, 128},
    };
    // Kept outside the loop, since a single case has only one of the two lines and they can be
    // compared only once all have run.
    std::string textA, textB;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "leader " << c.leader << ", liv " << c.liv << ", ril " << c.ril);
        hensu::LeaderIndex = c.leader;
        // Leader and both levels have to be set before the scene is called, because it picks its
        // rows while it fills the queue.
        FILESYSTEM::CastTable[4].Level = c.liv;
        FILESYSTEM::CastTable[5].Level = c.ril;
        ClearQueue();
        dataMAP1::SceneStaffsRestored();
        const std::vector<Cmd> list = StaffsRestoredList(c.leader, c.liv, c.ril);
        ASSERT_EQ(list.size(), c.count);
        ExpectQueue(list);
        // row 21, where it is: the line after ril's agreement
        const size_t ril21 = c.liv < 4 ? 21 : 20;
        // Row 21 is entry 21 only while row 8 is there. With liv at 4 or above it moves up to
        // entry 20, and reading 21 would give cro's line instead.
        if (c.ril < 5) textA = EventQueue[ril21].Text;
        if (c.ril > 10) textB = EventQueue[ril21].Text;
    }
    // An empty text would mean that no case reached this line, and the comparison below would then
    // pass without proving anything.
    EXPECT_FALSE(textA.empty());
    EXPECT_FALSE(textB.empty());
    // ExpectQueue checks codes and not words, so the same line queued for both levels would go
    // unnoticed without this.
    EXPECT_NE(textA, textB);
}

}  // namespace
