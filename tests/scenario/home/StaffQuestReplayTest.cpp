// The staff quest through the game binary on the placeholder folder, going
// on from a game the test saved with the game's own writer (chapter 5, tia
// leading with the dog, the rest house (4, 3)): the title's Continue loads
// it, tia walks into pam, the decide key held plays the scene through to
// chapter 6 and the room entered again; then left into the clearing (3, 3),
// onto the record book, and a save into slot 2, which the test reads back.
// Seen from outside, by the state log, a shot of the legend and the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "support/Headless.h"
#include "support/Process.h"
#include "support/Replay.h"

namespace {

using namespace ActorSlots;

// The game in slot 1: chapter 5 in the rest house, tia leading at 40 Hp
// with the dog; three healing items, the record book's hint seen. Written
// by the game's own save.
void SaveChapter5(const std::filesystem::path& root) {
    gamefs::SetRoot(root);
    gamefs::MakeDirs(root / "SAVE" / "MAP" / "dat-1");  // the working folder, as the game makes it
    hensu::ResetGameState();
    FILESYSTEM::InitItems();
    FILESYSTEM::InitCharacters();
    modMAP::MapName = "安らぎの森";
    modMAP::RoomX = 4;
    modMAP::RoomY = 3;
    ActorX[1] = 500;
    ActorY[1] = 368;
    hensu::LeaderIndex = 1;
    hensu::CompanionIndex = 1;
    hensu::ProgressCounters[1] = 5;
    hensu::StoryFlags[83] = 1;
    FILESYSTEM::CastTable[1].Hp = 40;
    DATAWEPITEM::WeaponTable[15][1].Owned = 3;
    modMAP::RebuildCurrentMap();
    FILELOAD::CurrentSaveSlot = 1;
    std::string error;
    ASSERT_TRUE(FILELOAD::SaveGame(1, &error)) << error;
    FILELOAD::SaveContinueSlot();
    hensu::ResetGameState();
}

class StaffQuestReplay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::MakeFixture(dir.Path())); }
    void TearDown() override { hensu::ResetGameState(); }
    testsupport::ScratchFolder dir;
};

// A pixel of a shot, as red, green and blue.
struct Rgb {
    int r, g, b;
};
Rgb PixelAt(const std::vector<uint32_t>& px, int x, int y) {
    const uint32_t p = px[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

TEST_F(StaffQuestReplay, TheStaffQuestFromASavedGame) {
    SaveChapter5(dir.Path());
    if (HasFatalFailure()) return;
    const std::string keys = testsupport::ReplayKeys("staffquest.keys");
    ASSERT_FALSE(keys.empty()) << "tests/replays/staffquest.keys";
    // the legend's third message
    const testsupport::ReplayRun run = testsupport::RunReplay(dir.Path(), keys, 5100, 1, {"1100:legend.png"});
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    ASSERT_FALSE(run.log.empty()) << "the state log";
    using testsupport::StateLine;

    // The slot loads into the rest house as saved.
    const int loaded = run.Find([](const StateLine& l) { return l.what == "enter"; });
    ASSERT_GE(loaded, 0);
    const StateLine& house = run.log[static_cast<size_t>(loaded)];
    EXPECT_TRUE(house.InRoom(4, 3)) << house.Get("room");
    EXPECT_EQ(house.Num("x"), 500);
    EXPECT_EQ(house.Int("chapter"), 5);
    EXPECT_EQ(house.Int("leader"), 1);
    EXPECT_EQ(house.Int("companion"), 1);
    EXPECT_EQ(house.Int("hp"), 40);
    EXPECT_EQ(house.Int("healing"), 3);

    // pam touched: the gifts and the full Hp at once, in chapter 5.
    const int touched = run.Find([](const StateLine& l) { return l.what == "frame" && l.Int("talk") == 1; }, loaded);
    ASSERT_GE(touched, 0) << "the scene started";
    const StateLine& start = run.log[static_cast<size_t>(touched)];
    EXPECT_EQ(start.Int("chapter"), 5);
    EXPECT_EQ(start.Int("healing"), 13);
    EXPECT_GT(start.Int("hp"), 40);

    // Its command makes the chapter 6 before the room is entered again,
    // inside the scene; the talk ends there.
    const int again = run.Find([](const StateLine& l) { return l.what == "enter"; }, touched);
    ASSERT_GE(again, 0) << "the room entered again";
    const StateLine& reentered = run.log[static_cast<size_t>(again)];
    EXPECT_TRUE(reentered.InRoom(4, 3));
    EXPECT_EQ(reentered.Int("chapter"), 6);
    EXPECT_EQ(reentered.Int("talk"), 1);
    EXPECT_EQ(reentered.Int("cursor"), 142);
    const int over = run.Find([](const StateLine& l) { return l.what == "frame" && l.Int("talk") == 0; }, again);
    ASSERT_GE(over, 0) << "the scene ended";
    EXPECT_EQ(run.log[static_cast<size_t>(over)].Int("chapter"), 6);
    EXPECT_LT(run.log[static_cast<size_t>(over)].pass, 4450) << "before the decide key is let go";
    EXPECT_EQ(run.log[static_cast<size_t>(over)].Actor(8), "") << "liv does not stay";

    // The clearing, the record book and the save screen in save mode.
    const int screen = run.Find([](const StateLine& l) { return l.Int("mode") == 11; }, over);
    ASSERT_GE(screen, 0) << "the save screen";
    EXPECT_TRUE(run.log[static_cast<size_t>(screen)].InRoom(3, 3));
    EXPECT_EQ(run.log[static_cast<size_t>(screen)].Int("file"), 2);

    // Every picture, sound, track and script of the scene is in the folder.
    for (const char* name : {"epp1", "epb1", "tiaF", "pamF", "morF", "livF", "z-poi2", "volmaq", "bikkuri1", "se-non",
                             "bouken", "sotoniwa", "forest", "VECDE", "tiacomB2", "lividoEV", "livkamEV", "livcom1",
                             "livkam2", "livTOKU1", "pmorkam", "pamcomO", "zinucom1"})
        EXPECT_EQ(run.result.output.find(name), std::string::npos) << name << ": " << run.result.output;

    // The legend: its dark red picture over the room, pam's window at the
    // bottom.
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::ReadPng(dir.Path() / "legend.png", w, h, px));
    ASSERT_EQ(px.size(), 640u * 480u);
    const Rgb picture = PixelAt(px, 320, 150);
    EXPECT_GT(picture.r, 90) << picture.r << "," << picture.g << "," << picture.b;
    EXPECT_LT(picture.g, 70) << "not the homecoming's warm light";
    EXPECT_LT(picture.b, 80);
    int window = 0;
    for (int x = 200; x < 570; ++x) {
        const Rgb p = PixelAt(px, x, 430);
        if (p.b > p.g + 10 && p.b > p.r + 10) ++window;
    }
    EXPECT_GT(window, 180) << "the message window";

    // Slot 2 holds chapter 6 in the clearing with the gifts, the cat as a
    // partner and tia at her full Hp; slot 1 is as the test saved it.
    FILELOAD::SaveData saved;
    std::string error;
    const auto text = gamefs::ReadAll(dir.Path() / "SAVE" / "MAP" / "dat2" / "data.vrm");
    ASSERT_TRUE(text) << "slot 2 saved";
    ASSERT_TRUE(FILELOAD::ParseSaveData(*text, saved, &error)) << error;
    EXPECT_EQ(saved.ProgressCounters[1], 6);
    EXPECT_EQ(saved.RoomX, 3);
    EXPECT_EQ(saved.RoomY, 3);
    EXPECT_EQ(saved.LeaderIndex, 1);
    const struct {
        int cls, number, owned;
    } items[] = {{17, 4, 1}, {15, 1, 13}, {15, 2, 5}, {15, 3, 5}, {15, 7, 1}, {15, 8, 1}, {15, 19, 999}};
    for (const auto& i : items)
        EXPECT_EQ(saved.Owned[static_cast<size_t>(i.cls)][static_cast<size_t>(i.number)], i.owned)
            << i.cls << "/" << i.number;
    EXPECT_EQ(saved.RosterStatus[12], 1) << "the cat";
    EXPECT_EQ(saved.Cast[1].Hp, saved.Cast[1].MaxHp);
    EXPECT_GT(saved.Cast[1].Hp, 40);
    const auto first = gamefs::ReadAll(dir.Path() / "SAVE" / "MAP" / "dat1" / "data.vrm");
    ASSERT_TRUE(first);
    ASSERT_TRUE(FILELOAD::ParseSaveData(*first, saved, &error)) << error;
    EXPECT_EQ(saved.ProgressCounters[1], 5);
}

}  // namespace
