// The nine recollection scenes as command tables: each scene chosen by the
// state, its set-up (light, leader's x and view, cast places, entries and
// facings) and its script entry by entry against one written-out list of
// kinds, slots, motions, places, windows (number, place, side, face) and the
// in-text codes that bind; the end mark after the last entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "events/dataKAISOU.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using dataMAP1::EventQueue;
namespace rc = dataKAISOU;

// One expected entry.
struct Want {
    // What these four hold depends on the kind: for a window (kind 1 or 2) param is the side of
    // the face and a, b the place; for a turn, a motion or a move param is the slot. A closed
    // window has the negative of its number as kind.
    int16_t kind = 0, param = 0, a = 0, b = 0;
    std::string name;
    std::string text;   // exact text when textRule is '='
    char textRule = 0;  // '=' exact, '~' ends in the code D, 0 a spoken line
};
// For entries without a name or text; both stay empty, so the comparison also demands that the
// queue holds none there.
Want Cmd(int16_t kind, int16_t param = 0, int16_t a = 0, int16_t b = 0) {
    Want w;
    w.kind = kind;
    w.param = param;
    w.a = a;
    w.b = b;
    return w;
}

// The list of a script in words, one per entry, "*n" repeating a word:
//   f6.0 facing of slot 6        m6.key motion of slot 6
//   p6.480.330 slot 6 to x, depth  x8 slot 8 removed
//   in / out fades 12 and 13     down music to 1000 (15)
//   dark stage light 0 (225)     music.key music (5)
//   w90 a wait                   c1, c2 a window closed
//   pic.name, pic2.name, away    the event pictures 38, 39, 203
//   223, 229, 226, 45            leave; leave without a room; over the ground; pages
//   2b1:face window 2 at the bottom (70, 320), face at the left (style 1);
//   1t2:face window 1 at the top (50, 40), face at the right (style 2);
//   then =text for an exact text, ~D for a line running into the next.
std::vector<Want> Parse(const std::string& script) {
    std::vector<Want> out;
    std::istringstream in(script);
    std::string word;
    auto num = [](const std::string& s) { return static_cast<int16_t>(std::stoi(s)); };
    // Cuts a word at its dots: "p6.480.330" gives "p6", "480", "330". A word without a dot comes
    // back whole as the one part, so p[0] below can be read for every word.
    auto split = [](const std::string& s) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t dot; (dot = s.find('.', start)) != std::string::npos; start = dot + 1)
            parts.push_back(s.substr(start, dot - start));
        parts.push_back(s.substr(start));
        return parts;
    };
    while (in >> word) {
        int times = 1;
        // "2b1:oliF3*4" becomes the word "2b1:oliF3" and 4 repeats. A word with '=' is left alone,
        // since a star there would belong to the exact text.
        if (const size_t star = word.rfind('*'); star != std::string::npos && word.find('=') == std::string::npos) {
            times = std::stoi(word.substr(star + 1));
            word = word.substr(0, star);
        }
        Want w;
        const std::vector<std::string> p = split(word);
        if (word.size() > 3 && (word[1] == 'b' || word[1] == 't') && word[3] == ':') {
            // In "2b1:tiaF4=D" the first digit is the window and so the kind (2), the letter picks
            // the place (b: 70, 320), the second digit is the side (1), and the face runs from the
            // fifth character on.
            w.kind = num(word.substr(0, 1));
            w.a = word[1] == 'b' ? 70 : 50;
            w.b = word[1] == 'b' ? 320 : 40;
            w.param = num(word.substr(2, 1));
            std::string face = word.substr(4);
            if (const size_t eq = face.find('='); eq != std::string::npos) {
                // "tiaF4=D" is parted into the text "D" and the face "tiaF4"; the text is taken
                // first because face is cut short afterwards.
                w.text = face.substr(eq + 1);
                w.textRule = '=';
                face = face.substr(0, eq);
            } else if (face.size() > 2 && face.substr(face.size() - 2) == "~D") {
                // "tiaF4~D" leaves the face "tiaF4". Only the ending of the line is checked later,
                // not its words.
                w.textRule = '~';
                face = face.substr(0, face.size() - 2);
            }
            w.name = face;
        } else if (word == "in") {
            w.kind = 12;
        } else if (word == "out") {
            w.kind = 13;
        } else if (word == "down") {
            // The 1000 goes into a, the same field in which a wait keeps its length.
            w = Cmd(15, 0, 1000);
        } else if (word == "dark") {
            w.kind = 225;
        } else if (word == "away") {
            w.kind = 203;
        } else if (word == "223" || word == "229" || word == "226" || word == "45") {
            w.kind = num(word);
        } else if (p[0] == "music" || p[0] == "pic" || p[0] == "pic2") {
            // These words must be met before the single-letter branches below: "music.ending"
            // would otherwise be taken for a motion and "pic.ept2.vpg" for a move, and reading a
            // slot number from their letters would throw.
            w.kind = p[0] == "music" ? 5 : p[0] == "pic" ? 38 : 39;
            // Cut from the whole word and not taken from p[1], because the name may hold a dot
            // itself: "pic.ept2.vpg" gives "ept2.vpg".
            w.name = word.substr(p[0].size() + 1);
        } else if (word[0] == 'w') {
            w = Cmd(41, 0, num(word.substr(1)));
        } else if (word[0] == 'c') {
            // Closing is the window's number negated: c2 becomes kind -2.
            w.kind = static_cast<int16_t>(-num(word.substr(1)));
        } else if (word[0] == 'x') {
            w = Cmd(220, num(word.substr(1)));
        } else if (word[0] == 'f') {
            // "f6.1" is kind 43 for slot 6 with facing 1 in a.
            w = Cmd(43, num(p[0].substr(1)), num(p[1]));
        } else if (word[0] == 'm') {
            w = Cmd(7, num(p[0].substr(1)));
            w.name = word.substr(p[0].size() + 1);
        } else if (word[0] == 'p') {
            // "p6.480.330" is kind 206 for slot 6 with x 480 in a and depth 330 in b.
            w = Cmd(206, num(p[0].substr(1)), num(p[1]), num(p[2]));
        } else {
            // The failure does not stop the parsing. An empty entry of kind 0 is still added for
            // the word, so the entries after it keep their numbers.
            ADD_FAILURE() << "no such word in a script list: " << word;
        }
        for (int i = 0; i < times; ++i) out.push_back(w);
    }
    return out;
}

// One figure expected on the stage once the scene is written, before its first entry runs; later
// moves and turns of the same slot belong to the script.
struct Cast {
    int16_t slot;
    const char* key;
    int16_t x, depth, facing;
};

struct SceneCase {
    const char* what;
    // The state that chooses the scene: seen goes into story flag 82, chapter into progress
    // counter 1, and arg is handed to EnterRecollection.
    int16_t seen, chapter, arg;
    // viewLeft follows from leaderX: 320 less, held within 0 to 384. So 550 gives 230, 100 gives 0
    // and 800 gives 384.
    int16_t tint, leaderX, viewLeft;
    std::vector<Cast> cast;
    // The queue index of the closing entry of kind 0, one more than the number of entries in the
    // script with repeats counted out. The prologue has 41 entries and its mark at 42.
    int16_t endMark;
    std::string script;
};

// The prologue has to stay first and keep its name: TheirOtherChanges takes it as kScenes[0] and
// skips it by name in its loop.
const SceneCase kScenes[] = {
    {"prologue", 0, 0, 0, 1, 100, 0, {{6, "ptia", 220, 330, 1}, {7, "pels", 0, 0, 0}}, 42,
     "f6.0 2b1:tiaF4=D m6.ptiakam2 in "
     "2b1:tiaF5 f6.1 2b1:tiaF5*2 f6.0 2b1:tiaF5 c2 "
     "p7.480.330 m7.pelssta1 w90 "
     "f6.1 2b1:tiaF1b 2b2:elsF2*2 2b1:tiaF5 2b2:elsF2*3 2b1:tiaF5 2b2:elsF2*5 "
     "c2 w60 2b2:elsF2*2 m7.pelsend1 2b2:elsF2 2b1:tiaF5 "
     "c2 w60 out w30 223 in"},
    {"opening", 0, 7, 0, 1, 550, 230, {{6, "ktib", 670, 330, 0}, {7, "kolb", 0, 330, 0}}, 50,
     "f6.0 2b2:tiaF4=D in "
     "2b2:tiaF4 2b2:tiaF4b*2 2b1:oliF3 c2 "
     "out w60 p7.430.330 in "
     "2b2:tiaF4 f6.1 2b2:tiaF4~D 2b2:tiaF4b "
     "2b1:oliF3 2b2:tiaF4 2b1:oliF3*2 2b2:tiaF4b 2b2:tiaF4 2b1:oliF3 2b2:tiaF4 "
     "c2 w60 2b1:oliF3*4 2b2:tiaF4 "
     "down out dark 2b2:tiaF4 p6.430.10 p7.430.10 2b1:oliF3 "
     "2b2:damF1 c2 w90 2b2:damF1*2 c2 w60 "
     "out w30 223 in"},
    {"recollection 1", 1, 7, 0, 1, 200, 0,
     {{6, "ktia", 260, 340, 0}, {7, "koli", 170, 370, 0}, {8, "kmit", 810, 363, 1}, {9, "kbra", 750, 335, 1}}, 56,
     "f6.1 2b2:tiaD1=D in "
     "2b2:tiaD1 2b1:oliD1 f6.0 2b2:tiaD1 "
     "m9.kbraido1 m8.kmitido1 c2 w150 "
     "2b2:braF1 m6.ktiakam2 2b1:tiaD1 2b1:oliD2 2b2:braF1*3 2b2:mitF1~D 2b2:mitF1 m8.kmitcom1 "
     "2b2:mitF1 2b2:braF1 2b1:tiaD1 2b2:braF1 2b2:mitF1 m8.kmitcom1 "
     "2b2:braF1 2b1:tiaD1 2b2:braF1 2b2:mitF1 2b1:oliD2 2b2:braF1 "
     "f9.0 m9.kbraido1 2b1:tiaD10 f8.0 m8.kmitido1 m6.ktiakam1 "
     "c2 w90 f6.1 2b2:tiaD1 2b1:oliD1 2b2:tiaD1 2b1:oliD1 c2 "
     "down w90 f6.0 w90 out w30 223 in"},
    {"recollection 2", 2, 8, 0, 2, 400, 80,
     {{6, "ktia", 500, 315, 1}, {7, "koli", 580, 340, 1}, {8, "kbra", 280, 340, 0}}, 76,
     "f6.1 2b2:tiaD2=D m6.ktiakam3 in "
     "2b2:tiaD2 2b2:oliD2 f6.0 2b2:tiaD3 2b2:oliD2 2b2:tiaD3 2b2:oliD2 c2 w90 "
     "2b1:braF2 m6.ktiakam2 2b2:tiaD2 2b1:braF2 2b2:oliD2 2b1:braF2*2 f6.1 m6.ktiakam2 "
     "2b2:tiaD2 2b1:braF2*2 2b2:tiaD2 2b1:braF2 2b2:tiaD2 2b1:braF2*2 2b2:oliD2 2b1:braF2 2b2:tiaD2 "
     "c2 f8.1 m8.kbraido1 w45 "
     "out w60 p6.470.330 p7.330.330 x8 f6.1 m6.ktiakam1 in w60 "
     "f7.1 2b1:oliD2 f7.0 2b2:tiaD2 c2 w90 2b2:tiaD2 2b1:oliD2 2b2:tiaD2 2b1:oliD2 m6.ktiakam3 "
     "2b2:tiaD2*3 2b1:oliD2 "
     "out dark 2b2:damF1 2b2:tiaD3 2b1:oliD1 2b1:oliD2*2 c2 "
     "down w90 out w30 223 in"},
    {"recollection 3", 3, 8, 0, 1, 800, 384, {{6, "ktia", 750, 300, 1}, {7, "koli", 780, 340, 1}}, 36,
     "f6.1 2b2:tiaD2=D m6.ktiakam3 in "
     "2b2:tiaD1 2b2:oliD1 2b2:tiaD1 2b2:oliD1 2b2:tiaD1 2b2:oliD1 2b2:tiaD1 2b2:oliD1 2b2:tiaD1 2b2:oliD1 "
     "c2 down w90 "
     "2b2:tiaD1*3 c2 "
     "out dark 2b2:oliD2 2b2:tiaD1 2b2:oliD2 c2 "
     "w120 2b2:damF1 c2 "
     "w60 out w30 223 in"},
    {"recollection 4", 4, 8, 0, 1, 520, 200, {{7, "kolc", 300, 350, 0}, {9, "kbra", 620, 340, 1}}, 63,
     "out 2b2:oliD1=D 2b1:oliD1 2b2:tiaD1 c2 w60 "
     "2b2:tiaD1 2b1:oliD1 2b2:tiaD1*2 2b1:oliD1 2b2:tiaD1 2b2:tiaD10 c2 w60 "
     "2b1:oliD2 2b1:oliD1 c2 w120 "
     "in m7.kolcido1 w90 "
     "2b2:braF1 2b1:oliC1 2b2:braF1 2b1:oliC1 2b2:braF3 2b1:oliC2 2b2:braF1*2 2b1:oliC2 2b2:braF3 "
     "2b1:oliC1 2b2:braF3*2 2b1:oliC2 2b2:braF3 2b1:oliC1 2b2:braF1 2b1:oliC2 2b2:braF1 2b2:braF3 c2 "
     "f7.1 m7.kolcido2 w120 f7.0 2b1:oliC1*2 c2 "
     "down w30 f7.1 m7.kolcido1 w20 out w90 "
     "2b2:damF1*3 223 in"},
    {"recollection 5", 5, 8, 0, 1, 200, 0,
     {{6, "ktia", 950, 300, 1}, {7, "koli", 400, 335, 1}, {8, "kand", 240, 330, 0}, {9, "kaug", 950, 355, 0}}, 76,
     "1t2:oliD2=D p6.0.20 m6.ktiakam3 in "
     "1t2:oliD2 2b1:andF1*2 1t2:oliD2 2b1:andF1*2 1t2:oliD2 2b1:andF1*2 1t2:oliD2 2b1:andF1 1t2:oliD2 "
     "2b1:andF1*2 1t2:oliD2 2b1:andF1 1t2:oliD2 2b1:andF1*2 1t2:oliD2 2b1:andF1 1t2:oliD2 "
     "c1 c2 w60 "
     "f7.0 2b1:andF1*2 1t2:oliD2 2b1:andF1 f7.1 1t2:oliD2 f8.1 2b1:andF1 "
     "c1 c2 out w60 p9.210.355 f8.0 in "
     "2b1:augF1*2 2b1:andF1*2 1t2:oliD2 c1 c2 w60 "
     "2b1:andF1*2 2b1:augF1 1t2:oliD2 2b1:andF1 c1 c2 w60 "
     "2b1:andF1 1t2:oliD2 f8.1 2b1:andF1 1t2:oliD2*2 "
     "c1 c2 w60 w90 out w30 223 in"},
    {"recollection 6", 6, 9, 0, 1, 200, 0,
     {{6, "ktib", 950, 300, 1}, {7, "koli", 400, 340, 1}, {8, "kand", 240, 330, 0}}, 66,
     "2b2:tiaD2=D p6.0.20 m6.ktiakam3 in "
     "2b1:andF1 1t2:oliD2 2b1:andF1*2 1t2:oliD2 2b1:andF1~D 2b1:andF1 1t2:oliD2 2b1:andF1 1t2:oliD2 "
     "2b1:andF1 1t2:oliD2 2b1:andF1 1t2:oliD2 2b1:andF1 1t2:oliD2 2b1:andF1 1t2:oliD2 c1 c2 "
     "out w90 1b2:oliD2 2t1:tiaD1 c1 c2 "
     "music.ending w60 p1.400.10 p6.470.330 p7.330.330 p8.10.10 f6.1 f7.0 in "
     "1b2:oliD1 2t1:tiaD1*2 1b2:oliD1 2t1:tiaD1 1b2:oliD1 c1 c2 w60 1b2:oliD1 2t1:tiaD1 "
     "down c1 c2 w90 dark out w60 "
     "2t2:damF1*3 c2 w60 "
     "229 226 in"},
    {"waking-up", 3, 2, 1, 1, 200, 0, {{6, "ktia", 250, 330, 0}, {7, "koli", 470, 330, 1}}, 65,
     "pic.ept2.vpg 2b2:damF1=PE　D 2b2:damF1*2 c2 "
     "pic2.ept1.vpg w60 2b2:damF1*5 c2 "
     "w60 2b2:damF1*2 c2 w90 "
     "away 2b1:tiaD2=D m6.ktiakam3 in "
     "2b1:tiaD1 2b2:oliD1 2b1:tiaD1 2b2:oliD1 2b1:tiaD1 2b2:oliD1 2b1:tiaD1 2b2:oliD1 2b1:tiaD1 c2 w60 "
     "2b2:oliD1*4 2b1:tiaD1 f7.0 2b2:oliD1*3 c2 w60 "
     "f7.1 2b1:tiaD1 2b2:oliD1 2b1:tiaD1*2 2b2:oliD1 2b1:tiaD1*3 2b2:oliD1 2b1:tiaD1 c2 w60 "
     "2b1:tiaD10 c1 c2 w90 out w120 45"},
};

class RecollectionScenes : public ::testing::Test {
protected:
    // Also called by hand at the start of each row of the loops below, since gtest itself runs it
    // just once per test.
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        // the home forest's table: the first dream's cast are its people
        dataMAP1::SetMapMonsters();
        modMAP::MapName = "安らぎの森";
        // Room (3, 2), leader 2 and companion 3 are what the later scenes must save as the way
        // back. They differ from the prologue's (3, 3), 1 and 0, so a mix-up of the two shows.
        modMAP::RoomX = 3;
        modMAP::RoomY = 2;
        hensu::LeaderIndex = 2;
        hensu::CompanionIndex = 3;
        // Anything but 1 would do here: the waking-up has to change it to 1 and the other scenes
        // have to leave it.
        modBackHyoziH::TimeOfDay = 3;
    }
    void TearDown() override { hensu::ResetGameState(); }

    // Enters the interlude of the state and writes its scene, as the stage's
    // entry does, without playing it.
    static void Write(const SceneCase& c) {
        hensu::StoryFlags[82] = c.seen;
        hensu::ProgressCounters[1] = c.chapter;
        testing::internal::CaptureStderr();  // the cast's pictures and scripts are not in this folder
        // The assertion leaves only this function when the stage is refused; the calling test goes
        // on to its own checks.
        ASSERT_TRUE(rc::EnterRecollection(c.arg));
        // Needs the stage that EnterRecollection has just prepared. It fills the queue and runs
        // none of it, so places and facings can still be checked as the set-up left them.
        rc::PlayRecollectionScene();
        testing::internal::GetCapturedStderr();
    }
};

TEST_F(RecollectionScenes, EachSceneStandsItsCastAndWritesItsScript) {
    for (const SceneCase& c : kScenes) {
        SetUp();
        SCOPED_TRACE(c.what);
        // Set before the copy is taken, so that Write storing the same value again does not count
        // as a scene changing a flag.
        hensu::StoryFlags[82] = c.seen;
        const auto flagsBefore = hensu::StoryFlags;
        Write(c);

        // the set-up
        EXPECT_EQ(rc::RecollectionTint, c.tint);
        EXPECT_EQ(ActorX[1], c.leaderX);
        EXPECT_EQ(ActorY[1], 20) << "the leader at the back of the stage";
        // The view is not read from the game but worked out from the leader's actual x, with the
        // leader in the middle of a view 640 wide, stopped at both ends of the stage.
        EXPECT_EQ(std::clamp(ActorX[1] - 320.0f, 0.0f, 384.0f), c.viewLeft) << "the view's left edge";
        for (const Cast& m : c.cast) {
            SCOPED_TRACE(m.key);
            const auto s = static_cast<size_t>(m.slot);
            EXPECT_EQ(ActorTable[s].State, StateIdle);
            EXPECT_EQ(ActorTable[s].Key, m.key);
            EXPECT_EQ(ActorTable[s].Hp, 0) << "never an enemy";
            EXPECT_EQ(ActorX[s], m.x);
            EXPECT_EQ(ActorY[s], m.depth);
            EXPECT_EQ(ActorTable[s].Facing, m.facing);
        }
        // Slots around the cast are looked at too, so a figure too many is found: in recollection
        // 4 only 7 and 9 are taken, and 5, 6, 8 and 10 must be free.
        for (size_t s = 5; s <= 10; ++s) {
            const bool cast = std::any_of(c.cast.begin(), c.cast.end(),
                                          [&](const Cast& m) { return static_cast<size_t>(m.slot) == s; });
            if (!cast) {
                EXPECT_EQ(ActorTable[s].State, StateFree) << "slot " << s << " is nobody's";
            }
        }
        EXPECT_EQ(hensu::StoryFlags, flagsBefore) << "no scene sets a flag";
        // SetUp made this 3, so 0 shows that entering the stage took the companion away.
        EXPECT_EQ(hensu::CompanionIndex, 0);

        // the script
        const std::vector<Want> want = Parse(c.script);
        // Checks this test's own table before the queue is read. A word left out or a wrong repeat
        // would shift every later entry and show up as a row of false differences.
        ASSERT_EQ(static_cast<int>(want.size()) + 1, c.endMark) << "the list in this test";
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i + 1));
            // The queue counts from 1 and the list from 0, so want[0] belongs to EventQueue[1].
            const dataMAP1::EventCommand& got = EventQueue[i + 1];
            const Want& w = want[i];
            EXPECT_EQ(got.Kind, w.kind);
            EXPECT_EQ(got.Param, w.param);
            EXPECT_EQ(got.Name, w.name);
            EXPECT_EQ(got.A, w.a);
            EXPECT_EQ(got.B, w.b);
            // Only the kinds 1 and 2 carry text. Closings are -1 and -2 and fall under this rule
            // with the rest.
            if (w.kind != 1 && w.kind != 2) {
                EXPECT_EQ(got.Text, "");
            } else if (w.textRule == '=') {
                EXPECT_EQ(got.Text, w.text);
            } else {
                // Stops here on a short text, so that the first and last characters read below
                // exist.
                ASSERT_GE(got.Text.size(), 4u) << "a spoken line";
                EXPECT_TRUE(got.Text[0] == 'P' || got.Text[0] == 'E') << got.Text;
                // Works both ways: a line marked ~D must end in D, and an unmarked one must not,
                // or it would run on without waiting for a key.
                EXPECT_EQ(got.Text.back() == 'D', w.textRule == '~') << got.Text;
            }
        }
        // Without this entry the scene would run on into whatever the queue held behind it.
        EXPECT_EQ(EventQueue[static_cast<size_t>(c.endMark)].Kind, 0) << "the end mark";
        EXPECT_EQ(dataMAP1::EventCursor, 0) << "played from entry 1";
    }
}

// The first dream's way back, and the morning of the waking-up, are set as
// the scene is written, before its first entry runs.
TEST_F(RecollectionScenes, TheirOtherChanges) {
    Write(kScenes[0]);
    // The party began in room (3, 2) with leader 2 and companion 3; the prologue replaces all of
    // that with the place and party it leads on to.
    EXPECT_EQ(rc::SavedRoomX, 3);
    EXPECT_EQ(rc::SavedRoomY, 3);
    EXPECT_EQ(rc::SavedPlayerX, 600);
    EXPECT_EQ(rc::SavedPlayerY, 280);
    EXPECT_EQ(rc::SavedLeader, 1);
    EXPECT_EQ(rc::SavedCompanion, 0);
    EXPECT_EQ(modBackHyoziH::TimeOfDay, 3);

    for (const SceneCase& c : kScenes) {
        // Its way back was checked above and is not the place where it began.
        if (std::string(c.what) == "prologue") continue;
        SetUp();
        SCOPED_TRACE(c.what);
        Write(c);
        EXPECT_EQ(rc::SavedRoomX, 3) << "the saved place is where it began";
        EXPECT_EQ(rc::SavedRoomY, 2);
        EXPECT_EQ(rc::SavedLeader, 2);
        EXPECT_EQ(rc::SavedCompanion, 3);
        // Only the waking-up row has an arg above 0; the others keep the 3 from SetUp.
        EXPECT_EQ(modBackHyoziH::TimeOfDay, c.arg > 0 ? 1 : 3) << "the waking-up's morning";
    }
}

}  // namespace
