// The recollection interludes through the queue: the stage built in room
// (0, 0) with its cast, its scene played from the first command in the same
// talk, the way back to the saved place and party, the count and the chapter,
// and the states without a stage, which are refused. The scene the starting
// scene gave way to never goes on behind the recollection, whatever the
// map's dispatcher answers for the stage's automatic event.
#include <filesystem>
#include <vector>

#include "TalkFixture.h"
#include "combat/ActorSlots.h"
#include "events/dataKAISOU.h"
#include "field/MapModules.h"
#include "field/modBackHyoziH.h"
#include "events/stageNameWindow.h"
#include "shell/FormVM.h"

namespace {

using namespace talktest;
using namespace ActorSlots;
using dataMAP1::EventCursor;
using dataMAP1::EventQueue;
namespace rc = dataKAISOU;

constexpr size_t kSeen = 82, kChapter = 1;
constexpr size_t kMarkerFlag = 150;  // set by the starting scene after its 222

// What the home forest's hook saw on each room entry.
struct Entry {
    int16_t roomX, roomY, cursor, talkMode, companion, firstKind;
    float leaderX, leaderY;
};
std::vector<Entry> g_entries;
int16_t g_answer = 0;  // what the dispatcher answers: 0 nothing, -1 declines
void Hook() {
    g_entries.push_back({modMAP::RoomX, modMAP::RoomY, EventCursor, hensu::TalkMode, hensu::CompanionIndex,
                         EventQueue[1].Kind, ActorX[1], ActorY[1]});
}
void Dispatch(int16_t&) {
    if (g_answer == -1) modMAP::EventResult = -1;
}

class Recollection : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        std::filesystem::create_directories(folder.Path() / "SAVE" / "MAP" / "dat-1");
        g_entries.clear();
        g_answer = 0;
        InMap(1, "安らぎの森", 6, 3, 2);
        hensu::LeaderIndex = 3;
        hensu::CompanionIndex = 2;
        ActorX[1] = 512.5f;
        ActorY[1] = 240.4f;
        // The first recollection, whose way back is the saved place (the
        // first dream's leads on to the home forest's clearing).
        hensu::StoryFlags[kSeen] = 1;
        hensu::ProgressCounters[kChapter] = 3;
    }
    void TearDown() override {
        modMAP::ClearMapModuleReplacements();
        TalkTest::TearDown();
    }
    // The party stands in room (x, y) at (leaderX, depth), led by whom it
    // was led by before the interlude.
    static void ExpectParty(const std::string& what, int16_t x, int16_t y, float leaderX, float depth,
                            int16_t leader = 3, int16_t companion = 2) {
        EXPECT_EQ(modMAP::RoomX, x) << what;
        EXPECT_EQ(modMAP::RoomY, y) << what;
        EXPECT_EQ(ActorX[1], leaderX) << what;
        EXPECT_EQ(ActorY[1], depth) << what;
        EXPECT_EQ(hensu::LeaderIndex, leader) << what;
        EXPECT_EQ(hensu::CompanionIndex, companion) << what;
    }
    // The party in room (x, y) of map n, a test module of that extent whose
    // room entries the hook notes; the room has its automatic event.
    static void InMap(int16_t n, const char* name, int16_t extent, int16_t x, int16_t y) {
        modMAP::ReplaceMapModule(n, {nullptr, nullptr, Dispatch, Hook});
        modMAP::MapName = name;
        modMAP::MapMaxX = extent;
        modMAP::MapMaxY = extent;
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        modMAP::CurrentRoom().AutoEvent = 1;
    }
    // A scene that fades out and enters the interlude at its fourth command;
    // the command after it must never run.
    static void StartingScene(int16_t arg) {
        Scene({{-1}, {-2}, {-1}, {222, arg}, {17, static_cast<int16_t>(kMarkerFlag), "", 1}, {0}});
    }
    // Starts the scene, and with `out` plays it to its end: each window
    // typed out, then a decide key.
    void Play(bool out = true) {
        testing::internal::CaptureStderr();
        modMAP::StartMapEvent();
        if (out) decideKeys = PlayOut();
        stderrText = testing::internal::GetCapturedStderr();
    }
    int PlayOut(int limit = 30000) {
        int keys = 0;
        for (int i = 0; i < limit && hensu::TalkMode == 1; ++i) {
            if (hensu::ConfirmLatch == 1 && KAIWA::EventWaitFrames == 0) {
                Tap('Z');
                ++keys;
            } else {
                Frame();
            }
        }
        return keys;
    }
    int decideKeys = 0;
    std::string stderrText;
};

// The stage of the state is built, the scene plays from its first command
// in the talk that entered it, and the party comes back rounded to whole
// pixels; the starting scene does not go on, nor start again.
TEST_F(Recollection, TheStagePlaysItsSceneAndThePartyComesBack) {
    const struct {
        const char* what;
        const char* mapName;  // the home forest records, another map has no module
        const char* stateFile;
        int16_t answer;
    } cases[] = {
        {"the dispatcher ignores the stage", "安らぎの森", "MP1.vrm", 0},
        {"the dispatcher declines it", "安らぎの森", "MP1.vrm", -1},
        {"a map without a module", "海岸", "MP7.vrm", 0},
    };
    for (const auto& c : cases) {
        SetUp();
        modMAP::MapName = c.mapName;
        g_answer = c.answer;
        StartingScene(0);
        Play();

        EXPECT_EQ(hensu::StoryFlags[kMarkerFlag], 0) << c.what << ": the starting scene went on";
        EXPECT_EQ(hensu::TalkMode, 0) << c.what << ": the recollection's end ended the talk";
        EXPECT_EQ(EventCursor, 56) << c.what << ": the recollection's end record";
        EXPECT_EQ(decideKeys, 26) << c.what << ": a key for each spoken line but the one that runs on";
        EXPECT_EQ(modMAP::RoomX, 3) << c.what;
        EXPECT_EQ(modMAP::RoomY, 2) << c.what;
        EXPECT_EQ(ActorX[1], 512) << c.what << ": 512.5 rounds to the even 512";
        EXPECT_EQ(ActorY[1], 240) << c.what;
        EXPECT_EQ(hensu::LeaderIndex, 3) << c.what;
        EXPECT_EQ(hensu::CompanionIndex, 2) << c.what;
        EXPECT_EQ(rc::RecollectionTint, 0) << c.what;
        EXPECT_EQ(modMAP::MapName, c.mapName) << c.what << ": the map is not built again";
        if (std::string(c.mapName) == "安らぎの森") {
            ASSERT_EQ(g_entries.size(), 2u) << c.what << ": the stage, then the room left";
            const Entry& stage = g_entries[0];
            EXPECT_EQ(stage.roomX, 0) << c.what;
            EXPECT_EQ(stage.roomY, 0) << c.what;
            EXPECT_EQ(stage.companion, 0) << c.what << ": no companion on the stage";
            EXPECT_EQ(stage.leaderX, 100) << c.what;
            EXPECT_EQ(stage.leaderY, 20) << c.what;
            const Entry& back = g_entries[1];
            EXPECT_EQ(back.roomX, 3) << c.what;
            EXPECT_EQ(back.cursor, 54) << c.what << ": the way back is the scene's 223";
            EXPECT_EQ(back.firstKind, 43) << c.what << ": the scene's first command, a turn";
            EXPECT_EQ(back.talkMode, 1) << c.what << ": in the same talk";
        }
        EXPECT_EQ(modMAP::SkipRoomItemOnce, 0) << c.what << ": spent by the entry";
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SAVE" / "MAP" / "dat-1" / c.stateFile))
            << c.what << ": the map state saved first";
        TearDown();
    }
    SetUp();
}

// The first dream, entered from anywhere with anybody, leads on to the
// home forest's clearing (3, 3) at (600, 280), tia leading and no companion;
// it counts nothing and leaves the chapter.
TEST_F(Recollection, TheFirstDreamLeadsOnToTheClearing) {
    for (int16_t chapter : {0, 1}) {
        SetUp();
        SCOPED_TRACE(chapter);
        hensu::StoryFlags[kSeen] = 0;
        hensu::ProgressCounters[kChapter] = chapter;
        modMAP::RoomX = 6;
        modMAP::RoomY = 6;
        ActorX[1] = 560;
        ActorY[1] = 280;
        StartingScene(0);
        Play();
        ASSERT_EQ(g_entries.size(), 2u) << "the stage, then the clearing";
        EXPECT_EQ(g_entries[0].roomX, 0);
        EXPECT_EQ(g_entries[1].roomX, 3);
        EXPECT_EQ(g_entries[1].roomY, 3);
        EXPECT_EQ(g_entries[1].companion, 0);
        EXPECT_EQ(g_entries[1].leaderX, 600);
        EXPECT_EQ(g_entries[1].leaderY, 280);
        EXPECT_EQ(modMAP::RoomX, 3);
        EXPECT_EQ(modMAP::RoomY, 3);
        EXPECT_EQ(hensu::LeaderIndex, 1);
        EXPECT_EQ(hensu::CompanionIndex, 0);
        EXPECT_EQ(hensu::StoryFlags[kSeen], 0);
        EXPECT_EQ(hensu::ProgressCounters[kChapter], chapter);
        EXPECT_EQ(hensu::StoryFlags[kMarkerFlag], 0) << "the starting scene did not go on";
        TearDown();
    }
    SetUp();
}

// The room the party comes back to does not place its item that once.
TEST_F(Recollection, TheRoomItemIsNotPlacedOnTheWayBack) {
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.ItemClass = 15;
    room.ItemNumber = 6;
    room.ItemPending = 0;
    StartingScene(0);
    Play();
    EXPECT_NE(ActorTable[6].State, StateItem);
    modMAP::EnterRoom();
    EXPECT_EQ(ActorTable[6].State, StateItem) << "the next entry places it";
}

// The stage and its cast by the state; every stage starts room (0, 0)
// afresh, also the second one built in the same map.
TEST_F(Recollection, EachStageStartsTheRoomAfresh) {
    const struct {
        int16_t seen, chapter, arg;
        const char* backdrop;
        const char* bgm;
        int16_t look, outdoorLight, backTiles, frontTiles;
        std::vector<std::pair<int, const char*>> cast;
    } cases[] = {
        {0, 0, 0, "epb1.vbg", "se-non", 1, 0, 1, 1, {}},
        {0, 1, 0, "epb1.vbg", "se-non", 1, 0, 1, 1, {}},
        {0, 7, 0, "ZI-M4.vbg", "ending", 9, 1, 1, 1, {{23, "ktib"}, {24, "kolb"}}},
        {1, 3, 0, "ZI-M1.vbg", "kaisou", 1, 0, 1, 0, {{23, "ktia"}, {24, "koli"}, {25, "kbra"}, {26, "kmit"}}},
        {2, 8, 0, "ZI-M4.vbg", "kaisou", 9, 1, 1, 1, {{23, "ktia"}, {24, "koli"}, {25, "kbra"}}},
        {3, 8, 0, "ZI-M4.vbg", "ending", 9, 1, 1, 1, {{23, "ktia"}, {24, "koli"}}},
        {4, 8, 0, "ZI-M2.vbg", "kaisou", 1, 0, 1, 0, {{23, "ktia"}, {24, "kolc"}, {25, "kbra"}}},
        {5, 8, 0, "ZI-M4.vbg", "kaisou", 9, 1, 1, 1, {{23, "ktia"}, {24, "koli"}, {25, "kand"}, {26, "kaug"}}},
        {6, 9, 0, "ZI-M4.vbg", "kaisou", 9, 1, 1, 1, {{23, "ktib"}, {24, "koli"}, {25, "kand"}}},
        {9, 0, 1, "ZI-M4.vbg", "ending", 9, 1, 1, 1, {{25, "ktia"}, {24, "koli"}}},
    };
    // a stage before, with more tiles, boxes and a title of its own
    modMAP::BuildCursorX = 0;
    modMAP::BuildCursorY = 0;
    modMAP::BuildRoom().Title = "前の部屋";
    for (int i = 0; i < 5; ++i) modMAP::AddRoomTile(1, 3, 0, 0, 10, 10, 0, 0);
    for (int i = 0; i < 5; ++i) modMAP::AddHeightBox(0, 10, 0, 10, 7);
    for (auto& t : modMAP::MonsterTypes) {
        t.Blink = 3;
        t.Floating = 1;
    }
    for (const auto& c : cases) {
        hensu::StoryFlags[kSeen] = c.seen;
        hensu::ProgressCounters[kChapter] = c.chapter;
        modMAP::RoomX = 3;
        modMAP::RoomY = 2;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(rc::EnterRecollection(c.arg));
        testing::internal::GetCapturedStderr();
        const std::string what = std::to_string(c.seen) + "/" + std::to_string(c.chapter) + "/" +
                                 std::to_string(c.arg);
        EXPECT_EQ(modMAP::RoomX, 0) << what;
        EXPECT_EQ(modMAP::RoomY, 0) << what;
        const modMAP::RoomRecord& stage = modMAP::RoomGrid[0][0];
        EXPECT_EQ(stage.Backdrop, c.backdrop) << what;
        EXPECT_EQ(stage.Bgm, c.bgm) << what;
        EXPECT_EQ(stage.Look, c.look) << what;
        EXPECT_EQ(stage.OutdoorLight, c.outdoorLight) << what;
        EXPECT_EQ(stage.Title, "") << what;
        EXPECT_EQ(stage.AutoEvent, 1) << what;
        EXPECT_EQ(stage.MaxEnemies, 0) << what;
        EXPECT_EQ(stage.RespawnDelay, 500) << what;
        EXPECT_EQ(stage.ExitUp + stage.ExitDown + stage.ExitLeft + stage.ExitRight, 0) << what;
        EXPECT_EQ(stage.BackTiles, c.backTiles) << what;
        EXPECT_EQ(stage.FrontTiles, c.frontTiles) << what;
        ASSERT_EQ(stage.HeightBoxes, 2) << what;
        EXPECT_EQ(stage.HeightBox[1], (modMAP::HeightBoxRecord{0, 0, 104, 48, 0})) << what;
        EXPECT_EQ(stage.HeightBox[2], (modMAP::HeightBoxRecord{0, 0, 104, 15, 500})) << what;
        for (const auto& [type, key] : c.cast) {
            const modMAP::MonsterType& t = modMAP::MonsterTypes[static_cast<size_t>(type)];
            EXPECT_EQ(t.Key, key) << what;
            EXPECT_EQ(t.Key2, "kaisou") << what;
            EXPECT_EQ(t.WeaponKey, "W000") << what;
            EXPECT_FALSE(t.Name.empty()) << what << " " << key;
            const bool granddaughter = std::string(key) == "kmit";
            EXPECT_EQ(t.Sizes[5], granddaughter ? 24 : 20) << what << " " << key;
            EXPECT_EQ(t.Sizes[6], granddaughter ? 124 : 224) << what << " " << key;
            EXPECT_EQ(t.Blink, granddaughter ? 3 : 0) << what << " " << key;
            EXPECT_EQ(t.Floating, granddaughter ? 1 : 0) << what << " " << key;
            modMAP::MonsterTypes[static_cast<size_t>(type)].Blink = 3;
            modMAP::MonsterTypes[static_cast<size_t>(type)].Floating = 1;
        }
        EXPECT_EQ(rc::SavedRoomX, 3) << what;
        EXPECT_EQ(rc::RecollectionFinal, c.arg) << what;
    }
}

// Every row of the choice: the scene plays from its first entry in the talk
// that entered the stage, its cast standing; played to its end on decide
// keys it brings the party back to the saved room and rounded place, with
// its leader and companion and without the room's item. The count rises
// only when a recollection is left in chapters 7 to 10, and the sixth moves
// the story to chapter 9. The first dream leads on to the clearing; the
// waking-up stays on the stage for the closing pages.
TEST_F(Recollection, TheCountAndTheChapter) {
    const struct {
        int16_t seen, chapter, arg, seenAfter, chapterAfter;
        int16_t firstKind, firstWindow;  // the scene's entry 1, and where the runner first stops
        std::vector<std::pair<int, const char*>> cast;
    } cases[] = {
        {0, 0, 0, 0, 0, 43, 2, {{6, "ptia"}, {7, "pels"}}},  // the prologue
        {0, 1, 0, 0, 1, 43, 2, {{6, "ptia"}, {7, "pels"}}},  // the prologue in chapter 1
        {0, 7, 0, 1, 7, 43, 2, {{6, "ktib"}, {7, "kolb"}}},  // the opening
        {0, 10, 0, 1, 10, 43, 2, {{6, "ktib"}, {7, "kolb"}}},
        {1, 6, 0, 1, 6, 43, 2, {{6, "ktia"}, {7, "koli"}, {8, "kmit"}, {9, "kbra"}}},  // not counted in chapter 6
        {1, 11, 0, 1, 11, 43, 2, {{6, "ktia"}, {7, "koli"}, {8, "kmit"}, {9, "kbra"}}},
        {2, 7, 0, 3, 7, 43, 2, {{6, "ktia"}, {7, "koli"}, {8, "kbra"}}},
        {3, 10, 0, 4, 10, 43, 2, {{6, "ktia"}, {7, "koli"}}},
        {4, 8, 0, 5, 8, 13, 2, {{7, "kolc"}, {9, "kbra"}}},
        {5, 8, 0, 6, 9, 1, 1, {{6, "ktia"}, {7, "koli"}, {8, "kand"}, {9, "kaug"}}},  // the sixth: chapter 9
        {6, 9, 0, 7, 9, 2, 1, {{6, "ktib"}, {7, "koli"}, {8, "kand"}}},
        {7, 10, 1, 7, 10, 38, 2, {{6, "ktia"}, {7, "koli"}}},  // the waking-up, whatever the count
        {0, 3, 1, 0, 3, 38, 2, {{6, "ktia"}, {7, "koli"}}},
    };
    for (const auto& c : cases) {
        SetUp();
        dataMAP1::SetMapMonsters();  // the first dream's people are the home forest's
        hensu::StoryFlags[kSeen] = c.seen;
        hensu::ProgressCounters[kChapter] = c.chapter;
        modMAP::RoomRecord& room = modMAP::CurrentRoom();
        room.ItemClass = 15;
        room.ItemNumber = 6;
        room.ItemPending = 0;
        StartingScene(c.arg);
        Play(false);
        const std::string what = std::to_string(c.seen) + "/" + std::to_string(c.chapter) + "/" +
                                 std::to_string(c.arg);
        ASSERT_EQ(g_entries.size(), 1u) << what << ": the stage";
        EXPECT_EQ(g_entries[0].roomX, 0) << what;
        EXPECT_EQ(hensu::TalkMode, 1) << what;
        EXPECT_EQ(EventQueue[1].Kind, c.firstKind) << what;
        EXPECT_EQ(EventCursor, c.firstWindow) << what << ": played from entry 1 to its first window";
        for (const auto& [slot, key] : c.cast) {
            EXPECT_EQ(ActorTable[static_cast<size_t>(slot)].State, StateIdle) << what << " " << key;
            EXPECT_EQ(ActorTable[static_cast<size_t>(slot)].Key, key) << what;
        }

        // the first window, only the code D, is passed over without a key
        testing::internal::CaptureStderr();
        Frames(40);
        EXPECT_GT(EventCursor, c.firstWindow) << what;
        EXPECT_NE(EventQueue[static_cast<size_t>(EventCursor)].Text.back(), 'D') << what << ": a spoken line waits";
        decideKeys = PlayOut();
        testing::internal::GetCapturedStderr();
        EXPECT_GT(decideKeys, 0) << what;
        EXPECT_EQ(hensu::TalkMode, 0) << what << ": played to its end";
        EXPECT_EQ(hensu::StoryFlags[kSeen], c.seenAfter) << what;
        EXPECT_EQ(hensu::ProgressCounters[kChapter], c.chapterAfter) << what;
        EXPECT_EQ(hensu::StoryFlags[kMarkerFlag], 0) << what;
        if (c.arg > 0) {
            // the waking-up does not leave the stage: the closing pages follow
            EXPECT_EQ(modMAP::RoomX, 0) << what;
            EXPECT_EQ(FormVM::GameMode, 7) << what << ": the page window";
        } else if (c.seen == 0 && c.chapter < 2) {
            ExpectParty(what + ": the clearing", 3, 3, 600, 280, 1, 0);
        } else {
            ExpectParty(what + ": back, rounded", 3, 2, 512, 240);
            EXPECT_NE(ActorTable[6].State, StateItem) << what << ": no room item on the way back";
            EXPECT_EQ(rc::RecollectionTint, 0) << what;
        }
        TearDown();
    }
    SetUp();
}

// The last recollection, played at the magic forest's gate (1, 0), leaves
// the restored room over the ground: into the demon temple's (11, 6) at
// (460, 280) with the party of before, and without that room's item.
void BuildDemonTemple() {
    modMAP::MapName = "魔神殿";
    modMAP::MapMaxX = 11;
    modMAP::MapMaxY = 11;
    modMAP::RoomGrid[11][6].ItemClass = 15;
    modMAP::RoomGrid[11][6].ItemNumber = 6;
}
TEST_F(Recollection, TheLastOneLeadsIntoTheDemonTemple) {
    InMap(9, "魔法の森", 8, 1, 0);
    modMAP::ReplaceMapModule(36, {nullptr, BuildDemonTemple, Dispatch, Hook});
    hensu::StoryFlags[kSeen] = 6;
    hensu::ProgressCounters[kChapter] = 9;
    StartingScene(0);
    Play();
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(modMAP::MapName, "魔神殿");
    ExpectParty("the temple", 11, 6, 460, 280);
    EXPECT_EQ(hensu::StoryFlags[kSeen], 7);
    EXPECT_EQ(hensu::ProgressCounters[kChapter], 9);
    EXPECT_EQ(rc::RecollectionTint, 0);
    EXPECT_NE(ActorTable[6].State, StateItem) << "the temple's first room places no item on that entry";
    ASSERT_FALSE(g_entries.empty());
    EXPECT_EQ(g_entries.back().roomX, 11) << "the temple's room entered last";
    EXPECT_EQ(EventCursor, 66) << "the scene's end mark";
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SAVE" / "MAP" / "dat-1" / "MP9.vrm"));
}

// The waking-up: the morning before its first entry, its two pictures up
// and down again over the frames, the page window after its last command;
// after the fifth page the party stands in room (10, 6) at (700, 300) with
// the party of before, story flag 73 set and the recollection's light
// cleared, so that a later fade-in lights the room by its own look.
TEST_F(Recollection, TheWakingUpEndsInTheClosingPages) {
    for (const char* name : {"ept1.vpg", "ept2.vpg"}) {
        const std::filesystem::path p = folder.Path() / "templ" / "ch" / name;
        std::filesystem::create_directories(p.parent_path());
        ASSERT_TRUE(testsupport::WriteSolidPng(p, 64, 64, 0xFF6080A0u));
    }
    hensu::StoryFlags[kSeen] = 4;
    hensu::ProgressCounters[kChapter] = 9;
    modBackHyoziH::TimeOfDay = 3;
    StartingScene(1);
    Play(false);
    EXPECT_EQ(modMAP::RoomX, 0);
    EXPECT_EQ(modBackHyoziH::TimeOfDay, 1) << "the morning, from the first entry on";
    EXPECT_EQ(KAIWA::EventPictureFade, 1) << "the first picture comes up";

    int16_t highest = 0;
    bool firstDrawn = false, secondDrawn = false;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 30000 && hensu::TalkMode == 1; ++i) {
        if (hensu::ConfirmLatch == 1 && KAIWA::EventWaitFrames == 0) {
            Tap('Z');
        } else if (KAIWA::EventPictureFade > 0) {
            calls.clear();
            sys::DoEvents();
            KAIWA::DrawEventPictures();  // the field frame's stand-in while a picture is up
            highest = std::max(highest, KAIWA::PictureFadeLevel);
            firstDrawn = firstDrawn || Draws(1) > 0;
            secondDrawn = secondDrawn || (KAIWA::EventPicture2Shown == 1 && Draws(2) > 0);
        } else {
            Frame();
        }
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(highest, 15) << "faded all the way in";
    EXPECT_TRUE(firstDrawn);
    EXPECT_TRUE(secondDrawn);
    EXPECT_EQ(KAIWA::EventPictureFade, 0) << "taken down";
    EXPECT_EQ(EventCursor, 65) << "the scene's end mark";
    ASSERT_EQ(FormVM::GameMode, 7) << "the page window";
    EXPECT_EQ(modMAP::RoomX, 0) << "still on the stage";
    EXPECT_EQ(rc::RecollectionTint, 1);

    testing::internal::CaptureStderr();
    for (int i = 0; i < 6000 && FormVM::GameMode == 7; ++i) stageNameWindow::StageWindowFrame();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(stageNameWindow::PageNumber, 6) << "five pages shown";
    ExpectParty("after the pages", 10, 6, 700, 300);
    EXPECT_EQ(hensu::StoryFlags[73], 1);
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(hensu::StoryFlags[kSeen], 4) << "counted by no way back";
    EXPECT_EQ(hensu::ProgressCounters[kChapter], 9);
    EXPECT_EQ(modBackHyoziH::TimeOfDay, 1);
    EXPECT_EQ(rc::RecollectionTint, 0) << "cleared on the way back from the pages";

    // a fade-in of a later scene: the room's own light, not the stage's white
    modMAP::ApplyRoomLighting();
    const int32_t own = modBackHyoziH::BackdropTint;
    ASSERT_NE(own, 0xFFFFFF) << "a room whose light tells";
    modBackHyoziH::BackdropTint = 0;
    Scene({{12}, {0}});
    Play(false);
    EXPECT_EQ(modBackHyoziH::BackdropTint, own);
}

// A state without a stage, or a negative argument, is refused: nothing is
// saved or moved, and the starting scene goes on after its 222 instead of
// starting again without end.
TEST_F(Recollection, AStateWithoutAStageIsRefused) {
    const struct {
        int16_t seen, chapter, arg;
    } cases[] = {{0, 2, 0}, {0, 6, 0}, {7, 8, 0}, {12, 1, 0}, {-1, 8, 0}, {1, 8, -1}};
    for (const auto& c : cases) {
        SetUp();
        hensu::StoryFlags[kSeen] = c.seen;
        hensu::ProgressCounters[kChapter] = c.chapter;
        rc::SavedRoomX = 77;
        rc::RecollectionFinal = 5;
        Scene({{222, c.arg}, Say(1, "Pあ"), {0}});
        Play(false);
        const std::string what = std::to_string(c.seen) + "/" + std::to_string(c.chapter) + "/" +
                                 std::to_string(c.arg);
        EXPECT_NE(stderrText.find("recollection not entered"), std::string::npos) << what << stderrText;
        EXPECT_EQ(EventCursor, 2) << what << ": the scene went on to its window";
        EXPECT_EQ(KAIWA::TalkWindows[1].Active, 1) << what;
        EXPECT_EQ(hensu::TalkMode, 1) << what;
        EXPECT_EQ(modMAP::RoomX, 3) << what;
        EXPECT_EQ(ActorX[1], 512.5f) << what;
        EXPECT_EQ(hensu::CompanionIndex, 2) << what;
        EXPECT_EQ(rc::SavedRoomX, 77) << what;
        EXPECT_EQ(rc::RecollectionFinal, 5) << what;
        EXPECT_TRUE(g_entries.empty()) << what << ": no room entered";
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SAVE" / "MAP" / "dat-1" / "MP1.vrm")) << what;
        TearDown();
    }
    // Entering the stage in such a state leaves the queue and the cursor.
    SetUp();
    hensu::StoryFlags[kSeen] = 9;
    Scene({{41, 0, "", 5}, {0}});
    EventCursor = 1;
    dataMAP1::SceneQueued = 0;
    rc::StagePending = 1;
    rc::PlayRecollectionScene();
    EXPECT_EQ(EventCursor, 1);
    EXPECT_EQ(EventQueue[1].Kind, 41);
    EXPECT_EQ(dataMAP1::SceneQueued, 0);
}

// Only the entry that a recollection prepared plays the stage's scene: room
// (0, 0) entered otherwise (a saved game standing there, whose way back
// would be room (0, 0) itself; the stage entered again) plays nothing.
TEST_F(Recollection, OnlyTheEntryOfANewStagePlaysItsScene) {
    modMAP::RoomX = 0;
    modMAP::RoomY = 0;
    modMAP::CurrentRoom().AutoEvent = 1;
    testing::internal::CaptureStderr();
    modMAP::EnterRoom();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(EventCursor, 0);
    EXPECT_EQ(dataMAP1::SceneQueued, 0);

    modMAP::RoomX = 3;
    modMAP::RoomY = 2;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(rc::EnterRecollection(0));
    modMAP::EnterRoom();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(EventQueue[1].Kind, 43) << "the stage's scene";
    testing::internal::CaptureStderr();
    PlayOut();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(modMAP::RoomX, 3) << "played through, back in the room";
    EventQueue[1].Kind = 41;
    modMAP::RoomX = 0;
    modMAP::RoomY = 0;
    testing::internal::CaptureStderr();
    modMAP::EnterRoom();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(EventQueue[1].Kind, 41) << "not written again";
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(modMAP::RoomX, 0);
}

// Command 229 leaves without entering a room; the scene does that itself.
TEST_F(Recollection, LeavingWithoutEnteringARoom) {
    rc::SavedRoomX = 4;
    rc::SavedRoomY = 5;
    rc::SavedPlayerX = 513;
    rc::SavedPlayerY = 300;
    rc::SavedLeader = 2;
    rc::SavedCompanion = 7;
    rc::RecollectionTint = 2;
    modMAP::RoomX = 0;
    modMAP::RoomY = 0;
    modMAP::RoomEntryFrame = 0;
    Scene({{229}, Say(1, "Pあ"), {0}});
    Play(false);
    EXPECT_EQ(modMAP::RoomX, 4);
    EXPECT_EQ(modMAP::RoomY, 5);
    EXPECT_EQ(ActorX[1], 513);
    EXPECT_EQ(ActorY[1], 300);
    EXPECT_EQ(hensu::LeaderIndex, 2);
    EXPECT_EQ(hensu::CompanionIndex, 7);
    EXPECT_EQ(rc::RecollectionTint, 0);
    EXPECT_EQ(modMAP::SkipRoomItemOnce, 1);
    EXPECT_EQ(modMAP::RoomEntryFrame, 0) << "no room entered";
    EXPECT_EQ(EventCursor, 2);
}

}  // namespace
