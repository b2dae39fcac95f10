// The rest house's story of chapters 5 to 10 through the real main loop,
// headless, on the placeholder folder: each scene reached by its touch or
// by the room's entry and played by the runner with decide keys. Every
// message is shown as queued (window, face, side, place, codes), the one
// after a "D" with both windows open; the waits hold, the shakes run, the
// music and sounds play (recording mixer); the event pictures come and go,
// the flicker over the homecoming but not over the legend; liv joins in slot
// 8; night falls and day breaks; the room entered again stands the new
// chapter's cast; talk mode is off at the end.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "HomeForestRunFixture.h"
#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "gamedata/Records.h"
#include "screens/modCASTSET.h"

namespace {

using namespace ActorSlots;
namespace bg = modBackHyoziH;

// What stood on the screen while a message waited for its key.
struct Shown {
    int cursor;
    int window;
    std::string face;
    int side, x, y;
    std::string text;
    std::string otherText;  // the other window's text while it is open too
    int16_t pictureFade, flicker, timeOfDay, chapter;
    std::string slot8;  // key of the actor in slot 8, "" when free
    float x7, y7;       // where slot 7 stands
    int16_t facing4;    // the companion's facing
};

class StoryRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        // the sounds loaded afresh through this test's mixer
        for (auto& group : DX3DM::SoundNameCache) group.fill(std::string());
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
        StartNewGame();
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* name : {"tiaF", "pamF", "morF", "livF", "croF", "rilF", "elsF", "damF", "epp1", "epb1",
                                 ".vrn", "z-poi2", "volmaq", "bikkuri1"})
            EXPECT_EQ(err.find(name), std::string::npos) << name << " is in the folder: " << err;
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }

    // The dog with the party, as the welcome left it.
    static void DogJoins() {
        hensu::CompanionIndex = 1;
        ActorTable[4].State = 1;
        modCASTSET::ApplyCompanionStats();
        modCASTSET::LoadCompanionPortraits();
        modCASTSET::LoadCompanionWeaponPicture();
    }
    // Into the rest house's first room in the chapter, the leader at (x, y);
    // the room calls its events on entry when `autoEvent` (as the map is
    // built while the story waits for one of its scenes).
    void EnterRestHouse(int16_t chapter, float x, float y, bool autoEvent = false) {
        hensu::ProgressCounters[1] = chapter;
        modMAP::RoomX = 4;
        modMAP::RoomY = 3;
        modMAP::RoomGrid[4][3].AutoEvent = autoEvent ? 1 : 0;
        ActorX[1] = x;
        ActorY[1] = y;
        SkipCalls();
        modMAP::EnterRoom();
    }
    // Through the entry's fade, then right into pam until a scene starts.
    bool TouchPam() {
        Passes(70);
        SkipCalls();
        return HoldUntil(sys::VK_RIGHT, [] { return hensu::TalkMode == 1; });
    }

    void Pass() {
        FormVM::RendPass();
        passCursors.push_back(dataMAP1::EventCursor);
        shakes.push_back(bg::ShakeFrames);
    }
    // Plays the running scene with decide keys (held while a message types,
    // then one tap once it waits), noting each message as it waits.
    void Play(int limit = 40000) {
        queue = dataMAP1::EventQueue;
        startCursor = dataMAP1::EventCursor;
        shown.clear();
        passCursors.clear();
        shakes.clear();
        int16_t last = -1;
        for (int pass = 0; pass < limit && hensu::TalkMode == 1; ++pass) {
            if (!WaitingForAKey()) {
                sys::InjectKey('Z', KAIWA::EventWaitFrames == 0);
                Pass();
                continue;
            }
            sys::InjectKey('Z', false);
            const int16_t cursor = dataMAP1::EventCursor;
            if (cursor != last) {
                const int window = KAIWA::CurrentTalkWindow;
                const KAIWA::TalkWindow& w = KAIWA::TalkWindows[static_cast<size_t>(window)];
                const KAIWA::TalkWindow& other = KAIWA::TalkWindows[static_cast<size_t>(3 - window)];
                const int face = w.FaceSlot - 40;
                shown.push_back({cursor, window,
                                 face >= 1 && face <= 10 ? KAIWA::FaceCacheKeys[static_cast<size_t>(face)] : "?",
                                 w.Style, w.X, w.Y, w.Text, other.Active == 1 ? other.Text : "",
                                 KAIWA::EventPictureFade, KAIWA::SunlightOverPicture, bg::TimeOfDay,
                                 hensu::ProgressCounters[1], ActorTable[8].State > 0 ? ActorTable[8].Key : "",
                                 ActorX[7], ActorY[7], ActorTable[4].Facing});
                last = cursor;
            }
            for (int i = 0; i < 3; ++i) Pass();
            ASSERT_EQ(dataMAP1::EventCursor, cursor) << "a message waits for its key";
            sys::InjectKey('Z', true);
            Pass();
            sys::InjectKey('Z', false);
            Pass();
        }
        calls = mixer.Take();  // from the entry or the touch on
        EXPECT_EQ(hensu::TalkMode, 0) << "the scene ended";
        EXPECT_EQ(hensu::FieldState, 0);
    }

    // Each message waited for its key as it was queued, in order; one that
    // ends with "D" waited for none and stood beside the next.
    void ExpectMessagesAsQueued() {
        size_t k = 0;
        std::string beside;
        for (int i = 1; queue[static_cast<size_t>(i)].Kind != 0; ++i) {
            const dataMAP1::EventCommand& c = queue[static_cast<size_t>(i)];
            if (c.Kind != 1 && c.Kind != 2) continue;
            if (!c.Text.empty() && c.Text.back() == 'D') {
                beside = c.Text;
                continue;
            }
            SCOPED_TRACE("command " + std::to_string(i));
            ASSERT_LT(k, shown.size()) << "shown";
            const Shown& s = shown[k++];
            EXPECT_EQ(s.cursor, i);
            EXPECT_EQ(s.window, c.Kind);
            EXPECT_EQ(s.face, c.Name);
            EXPECT_EQ(s.side, c.Param);
            EXPECT_EQ(s.x, c.A);
            EXPECT_EQ(s.y, c.B);
            EXPECT_EQ(s.text, c.Text);
            if (!beside.empty()) {
                EXPECT_EQ(s.otherText, beside) << "shown together";
                beside.clear();
            }
        }
        EXPECT_EQ(k, shown.size()) << "every message shown once";
    }
    const Shown& At(int cursor) const {
        for (const Shown& s : shown)
            if (s.cursor == cursor) return s;
        static const Shown none{};
        ADD_FAILURE() << "no message waited at " << cursor;
        return none;
    }
    // Each wait of the scene held its command for its frames (those after
    // the commands run before Play).
    void ExpectWaitsHeld() {
        for (int i = startCursor + 1; queue[static_cast<size_t>(i)].Kind != 0; ++i) {
            if (queue[static_cast<size_t>(i)].Kind != 41) continue;
            const auto held = std::count(passCursors.begin(), passCursors.end(), i);
            const int frames = queue[static_cast<size_t>(i)].A;
            EXPECT_GE(held, frames - 1) << "the wait of command " << i;
            EXPECT_LE(held, frames + 2) << "the wait of command " << i;
        }
    }
    // The shake counter as the runner first stood on a command.
    int16_t ShakeAt(int cursor) const {
        for (size_t i = 0; i < passCursors.size(); ++i)
            if (passCursors[i] == cursor) return shakes[i];
        return -1;
    }
    // The music tracks loaded, by name, and the scene's sounds played, in
    // order (the talk windows' key sounds left out).
    std::vector<std::string> Music() const {
        std::vector<std::string> names;
        for (const std::string& c : calls)
            if (c.rfind("music mus/", 0) == 0) names.push_back(c.substr(10, c.find(".ogg") - 10));
        return names;
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> played;
        for (const std::string& c : calls) {
            NoteLoad(c);
            if (c.rfind("play ", 0) == 0) {
                const std::string name = soundFiles[c.substr(5)];
                if (name != "comm1") played.push_back(name);
            }
        }
        return played;
    }
    // The sounds' loads are remembered from call to call (a sound loads once).
    void NoteLoad(const std::string& c) {
        const size_t arrow = c.find(" -> ");
        if (c.rfind("load def/", 0) == 0) soundFiles[c.substr(arrow + 4)] = c.substr(9, c.find(".vrw") - 9);
    }
    void SkipCalls() {
        for (const std::string& c : mixer.Take()) NoteLoad(c);
    }
    // The actors standing in slots 5 to 10, as "slot:key".
    static std::string Standing() {
        std::string out;
        for (int s = 5; s <= 10; ++s)
            if (ActorTable[s].State > 0) out += std::to_string(s) + ":" + ActorTable[s].Key + " ";
        return out;
    }

    std::array<dataMAP1::EventCommand, 146> queue{};
    std::vector<Shown> shown;
    std::vector<int16_t> passCursors, shakes;
    std::vector<std::string> calls;
    int startCursor = 0;
    std::map<std::string, std::string> soundFiles;  // handle -> name
};

// Chapter 5, tia and the dog: touching pam plays the staff quest through;
// chapter 6 and its cast once the room is entered again.
TEST_F(StoryRun, TheStaffQuestPlaysThroughToChapter6) {
    DogJoins();
    EnterRestHouse(5, 500, 368);
    ASSERT_EQ(Standing(), "5:pam 6:zinu 7:pmor ");
    ASSERT_TRUE(TouchPam()) << "pam touched";
    EXPECT_EQ(DATAWEPITEM::WeaponTable[17][4].Owned, 1) << "given as queued";
    Play();
    ExpectMessagesAsQueued();
    ExpectWaitsHeld();
    ASSERT_FALSE(HasFailure());

    // the homecoming's picture with its flicker; off before mor speaks; the
    // legend's without it, off again before the statue's line
    EXPECT_EQ(At(5).pictureFade, 1);
    EXPECT_EQ(At(5).flicker, 1);
    EXPECT_EQ(At(15).pictureFade, 0);
    for (int n = 25; n <= 31; ++n) {
        EXPECT_EQ(At(n).pictureFade, 1) << n;
        EXPECT_EQ(At(n).flicker, 0) << n;
    }
    EXPECT_EQ(At(33).pictureFade, 0);
    // the quake: long, cut to 290, then to 30
    EXPECT_GT(ShakeAt(43), 19000);
    EXPECT_GT(ShakeAt(51), 250);
    EXPECT_LE(ShakeAt(51), 290);
    EXPECT_LE(ShakeAt(53), 30);
    EXPECT_GT(ShakeAt(53), 20);
    // liv joins in slot 8 for the scene
    EXPECT_EQ(At(63).slot8, "");
    EXPECT_EQ(At(71).slot8, "liv");
    // the chapter changes at its command, after the last message
    EXPECT_EQ(At(136).chapter, 5);

    const std::vector<std::string> music = Music();
    const std::vector<std::string> tracks = {"bouken", "sotoniwa", "se-non", "forest", "VECDE", "forest"};
    ASSERT_GE(music.size(), tracks.size());
    EXPECT_EQ(std::vector<std::string>(music.begin(), music.begin() + 6), tracks);
    std::vector<std::string> sounds = {"z-poi2", "volmaq"};
    sounds.insert(sounds.end(), 8, "bikkuri1");
    EXPECT_EQ(Sounds(), sounds);

    EXPECT_EQ(hensu::ProgressCounters[1], 6);
    EXPECT_EQ(modMAP::RoomX, 4);
    EXPECT_EQ(modMAP::RoomY, 3);
    const std::string cast = Standing();
    EXPECT_EQ(cast.rfind("5:pam ", 0), 0u) << cast;
    EXPECT_EQ(cast.find("pmor"), std::string::npos) << "chapter 6's cast: " << cast;
    EXPECT_EQ(cast.find("liv"), std::string::npos) << "liv does not stay: " << cast;
    EXPECT_EQ(FILESYSTEM::Roster[12].Status, Records::RosterOwned);
}

// Chapter 7 with two recollections seen: the entry's line, then cro's offer
// by touching pam under liv's lead; cro leaves, the fire staff is the
// party's.
TEST_F(StoryRun, CroIsNoticedThenOffersHerHelp) {
    hensu::StoryFlags[82] = 2;
    hensu::LeaderIndex = 4;
    EnterRestHouse(7, 500, 368, true);
    ASSERT_EQ(hensu::TalkMode, 1) << "the entry's scene";
    EXPECT_EQ(hensu::StoryFlags[84], 1);
    Play();
    ExpectMessagesAsQueued();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(Standing().find("9:pcro"), std::string::npos) << "cro stays for her offer: " << Standing();

    ASSERT_TRUE(TouchPam()) << "pam touched";
    EXPECT_EQ(hensu::StoryFlags[84], 2);
    Play();
    ExpectMessagesAsQueued();
    ExpectWaitsHeld();
    EXPECT_EQ(shown.size(), 21u) << "liv's lead";
    EXPECT_EQ(Sounds(), std::vector<std::string>(3, "bikkuri1"));
    EXPECT_EQ(ActorTable[9].State, 0) << "cro left";
    EXPECT_FLOAT_EQ(ActorX[1], 455);
    EXPECT_EQ(DATAWEPITEM::WeaponTable[17][1].Owned, 1);
    EXPECT_EQ(hensu::ProgressCounters[1], 7);
}

// Chapter 7 with ril at the house: the quarrel on entry, then ril caught by
// touching pam; the windows together after each "D", chapter 8 at its
// command, ril gone.
TEST_F(StoryRun, RilIsOverheardThenCaught) {
    hensu::StoryFlags[81] = 4;
    EnterRestHouse(7, 500, 368, true);
    ASSERT_EQ(hensu::TalkMode, 1) << "the quarrel";
    Play();
    ExpectMessagesAsQueued();
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_EQ(ActorTable[7].Key, "pric");

    ASSERT_TRUE(TouchPam()) << "pam touched";
    Play();
    ExpectMessagesAsQueued();
    ExpectWaitsHeld();
    EXPECT_EQ(At(27).otherText, queue[26].Text) << "pam's and ril's lines together";
    EXPECT_EQ(At(56).otherText, queue[55].Text);
    EXPECT_EQ(At(57).chapter, 7);
    EXPECT_EQ(hensu::ProgressCounters[1], 8);
    EXPECT_EQ(Music().front(), "VECDE") << "its music (the names are the folder's, in any case)";
    EXPECT_EQ(ActorTable[7].State, 0) << "ril left";
    EXPECT_EQ(hensu::StoryFlags[81], 5);
    EXPECT_EQ(FILESYSTEM::Roster[5].Status, Records::RosterForSale);
}

// Chapter 8: touching pam brings mor and liv home with the wind staff; they
// wait in the corner until the screen fades out, then stand by the party,
// and leave at the end.
TEST_F(StoryRun, TheWindStaffComesHome) {
    hensu::StoryFlags[81] = 5;
    EnterRestHouse(8, 500, 368);
    ASSERT_TRUE(TouchPam()) << "pam touched";
    EXPECT_FLOAT_EQ(ActorX[7], 10);
    EXPECT_FLOAT_EQ(ActorY[8], 20);
    Play();
    ExpectMessagesAsQueued();
    ExpectWaitsHeld();
    EXPECT_EQ(shown.size(), 24u);
    for (int n : {1, 3, 6, 7, 8}) {
        EXPECT_FLOAT_EQ(At(n).x7, 10) << "mor waits in the corner at " << n;
        EXPECT_FLOAT_EQ(At(n).y7, 20) << n;
    }
    EXPECT_FLOAT_EQ(At(17).x7, 460) << "placed while the screen was dark";
    EXPECT_EQ(At(42).face, "damF1") << "the notice";
    EXPECT_EQ(ActorTable[7].State, 0);
    EXPECT_EQ(ActorTable[8].State, 0);
    EXPECT_FLOAT_EQ(ActorX[7], 460);
    EXPECT_FLOAT_EQ(ActorX[8], 450);
    EXPECT_EQ(hensu::StoryFlags[81], 6);
}

// Chapter 9 under mor's lead: entering the house plays the staffs' return;
// tia leads from the first message; night for els's visit, day again; the
// room entered again in chapter 10.
TEST_F(StoryRun, TheStaffsReturnAndTiaSetsOut) {
    hensu::LeaderIndex = 2;
    FILESYSTEM::Roster[2].Status = Records::RosterOwned;
    DogJoins();
    EnterRestHouse(9, 300, 368, true);
    ASSERT_EQ(hensu::TalkMode, 1) << "the entry's scene";
    EXPECT_EQ(hensu::LeaderIndex, 1);
    EXPECT_EQ(hensu::ProgressCounters[1], 10);
    Play();
    ExpectMessagesAsQueued();
    ExpectWaitsHeld();
    EXPECT_EQ(queue[5].Name, "morF2") << "the line of the leader who came home";
    EXPECT_EQ(At(76).timeOfDay, 3) << "night";
    EXPECT_EQ(At(117).timeOfDay, 1) << "day";
    EXPECT_EQ(At(117).facing4, 0) << "the dog turned to +x, in the companion's sense";
    // after the room's own on entry
    const std::vector<std::string> music = Music();
    const std::vector<std::string> tracks = {"bouken", "se-non", "forest"};
    ASSERT_GE(music.size(), tracks.size());
    EXPECT_EQ(std::vector<std::string>(music.end() - 3, music.end()), tracks);
    EXPECT_EQ(ActorTable[1].Key, FILESYSTEM::CastTable[1].Key);
    EXPECT_EQ(hensu::ProgressCounters[1], 10);
    const std::string cast = Standing();
    EXPECT_EQ(cast.find("pels"), std::string::npos) << "chapter 10's cast: " << cast;
    EXPECT_EQ(cast.find("pab"), std::string::npos) << cast;
    EXPECT_EQ(cast.rfind("5:pam ", 0), 0u) << cast;
}

}  // namespace
