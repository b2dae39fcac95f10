// Save slots: what a save writes and a load gives back, the slot's files,
// the last-slot file, damaged and hostile game-state files, failed saves and
// the leftovers of broken ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>

#include "SaveFixture.h"
#include "combat/ActorSlots.h"
#include "field/NewSystem.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "platform/FrameGlobals.h"
#include "scenario/home/dataMAP1.h"
#include "screens/modmenuMAIN.h"

namespace {

using namespace savetest;
using FILELOAD::SlotState;
using FILESYSTEM::CastTable;
using FILESYSTEM::CompanionTable;

// Puts a comma after each value, the last one too, so that joined pieces stay apart: 1 and 23 give
// "1,23,", while 12 and 3 give "12,3,".
template <class... T>
std::string Join(const T&... v) {
    std::ostringstream s;
    ((s << v << ','), ...);
    return s.str();
}

// One group of the saved lines: distinct values written into the running
// game, and the group's values read back from it.
struct Group {
    const char* name;
    std::function<void()> set;
    std::function<std::string()> read;
};

// The values have to meet two conditions: they differ from those of a fresh game, or the round
// trip would prove nothing, and they lie within the ranges the save checks, or SaveGame would
// refuse them. Distinct values within a group make swapped fields show.
const Group kGroups[] = {
    {"play clock",
     [] {
         hensu::PlayHours = 123;
         hensu::PlayMinutes = 45;
         hensu::PlaySeconds = 59;
     },
     [] { return Join(hensu::PlayHours, hensu::PlayMinutes, hensu::PlaySeconds); }},
    {"item counts",
     [] {
         for (int c = 1; c <= 20; ++c)
             for (int k = 0; k <= 20; ++k) {
                 // The cell's own indexes form its value: cell (3, 7) owns 307 and has a stock of
                 // -308. A shifted row or column, or the two numbers exchanged, gives a different
                 // text.
                 DATAWEPITEM::WeaponTable[c][k].Owned = static_cast<int16_t>(c * 100 + k);
                 DATAWEPITEM::WeaponTable[c][k].Stock = static_cast<int16_t>(-(c * 100 + k) - 1);
             }
     },
     [] {
         std::string s;
         for (int c = 1; c <= 20; ++c)
             for (int k = 0; k <= 20; ++k)
                 s += Join(DATAWEPITEM::WeaponTable[c][k].Owned, DATAWEPITEM::WeaponTable[c][k].Stock);
         return s;
     }},
    {"money",
     [] {
         // The two ends of the 32-bit range. The lowest is written as a subtraction because
         // 2147483648 does not fit an int before the minus sign applies.
         hensu::Money = 2147483647;
         hensu::BonusPoints = -2147483647 - 1;
     },
     [] { return Join(hensu::Money, hensu::BonusPoints); }},
    {"place",
     [] {
         // The name has to be in the game's map table and the room inside the grid, as a load
         // refuses others.
         modMAP::MapName = "海岸";
         modMAP::RoomX = 10;
         modMAP::RoomY = 3;
         // Neither 512.37 nor 0.1 has an exact binary form, so rounding in the text form would
         // change the bits, and the hexadecimal output in the reader would show it.
         ActorSlots::ActorX[1] = 512.37f;
         ActorSlots::ActorY[1] = 0.1f;
     },
     [] {
         // Every bit of the positions comes back.
         return Join(modMAP::MapName, modMAP::RoomX, modMAP::RoomY, std::hexfloat, ActorSlots::ActorX[1],
                     ActorSlots::ActorY[1]);
     }},
    {"return point",
     [] {
         modmenuMAIN::ReturnPointMap = "地神殿2";
         modmenuMAIN::ReturnPointRoomX = 6;
         modmenuMAIN::ReturnPointRoomY = 5;
         // A negative coordinate and the largest 16-bit one, so that both sign and width are
         // tested.
         modmenuMAIN::ReturnPointX = -12;
         modmenuMAIN::ReturnPointY = 32767;
     },
     [] {
         return Join(modmenuMAIN::ReturnPointMap, modmenuMAIN::ReturnPointRoomX, modmenuMAIN::ReturnPointRoomY,
                     modmenuMAIN::ReturnPointX, modmenuMAIN::ReturnPointY);
     }},
    {"party",
     [] {
         // 5 is accepted as the leader, while 6 is refused in the test of damaged files.
         hensu::LeaderIndex = 5;
         hensu::CompanionIndex = 13;
         ActorSlots::PoisonFlag[1] = 1;
     },
     [] { return Join(hensu::LeaderIndex, hensu::CompanionIndex, ActorSlots::PoisonFlag[1]); }},
    {"time of day",
     [] {
         NewSystem::PhaseDefeatCount = 25;
         modBackHyoziH::TimeOfDay = 3;
         modBackHyoziH::DayCount = 400;
     },
     [] { return Join(NewSystem::PhaseDefeatCount, modBackHyoziH::TimeOfDay, modBackHyoziH::DayCount); }},
    {"map-away counters",
     [] {
         // Runs from 27 up to 999 for map 37, with no value used twice.
         for (int m = 1; m <= 37; ++m) modMAP::MapAwayCount[m] = static_cast<int16_t>(m * 27);
     },
     [] {
         std::string s;
         for (int m = 1; m <= 37; ++m) s += Join(modMAP::MapAwayCount[m]);
         return s;
     }},
    {"progress counters and story flags",
     [] {
         // Runs from -23 to 110, so negative counters are covered as well. The flags below reach
         // 200 * 163 = 32600, just under the 16-bit top of 32767.
         for (int i = 1; i <= 20; ++i) hensu::ProgressCounters[i] = static_cast<int16_t>(i * 7 - 30);
         for (int i = 1; i <= 200; ++i) hensu::StoryFlags[i] = static_cast<int16_t>(i * 163);
     },
     [] {
         std::string s;
         for (int i = 1; i <= 20; ++i) s += Join(hensu::ProgressCounters[i]);
         for (int i = 1; i <= 200; ++i) s += Join(hensu::StoryFlags[i]);
         return s;
     }},
    {"roster",
     [] {
         // Cycles through 2, 1, 0, so neighbouring entries differ and the values stay within those
         // the roster check accepts.
         for (int i = 1; i <= 30; ++i) FILESYSTEM::Roster[i].Status = static_cast<int16_t>((i * 2) % 3);
     },
     [] {
         std::string s;
         for (int i = 1; i <= 30; ++i) s += Join(FILESYSTEM::Roster[i].Status);
         return s;
     }},
    {"characters",
     [] {
         for (int c = 1; c <= 7; ++c) {
             Records::CastRecord& r = CastTable[c];
             // A base 50 apart for each character; the small offsets added to it below cannot run
             // into the next character's values.
             const int16_t b = static_cast<int16_t>(c * 50);
             r.Level = b;
             r.Exp = 100000 * c + 1;
             r.NextExp = 100000 * c + 2;
             r.WeaponClass = static_cast<int16_t>(c);
             r.WeaponNumber = static_cast<int16_t>(20 - c);
             // Gives 14 for odd characters and 13 for even ones.
             r.ArmourClass = static_cast<int16_t>(13 + c % 2);
             r.ArmourNumber = static_cast<int16_t>(c + 3);
             // Hit points, kills and combo damage are set above 32767, so a field cut to 16 bits
             // on the way would be found.
             r.MaxHp = 70000 + c;
             r.Hp = 60000 + c;
             r.Kills = 1000000 + c;
             r.Strength = static_cast<int16_t>(b + 1);
             r.Magic = static_cast<int16_t>(b + 2);
             r.Dexterity = static_cast<int16_t>(b + 3);
             r.Defence = static_cast<int16_t>(b + 4);
             r.GaugeMax = static_cast<int16_t>(b + 5);
             // The remainder keeps the stages at 0 to 5, as 6 is refused: character 5 gets 5,
             // character 6 gets 0.
             r.ChargeStages = static_cast<int16_t>(c % 6);
             // The sums run from 2 to 12, inside the twenty techniques a slot can name.
             for (int k = 1; k <= 5; ++k) r.SlotTech[k] = static_cast<int16_t>((c + k) % 21);
             for (int j = 1; j <= 20; ++j) {
                 r.TechState[j] = static_cast<int16_t>(j % 2);
                 r.TechCost[j] = static_cast<int16_t>(j % 5 + c);
                 // Technique 20 of character 7 gets 2007, so both indexes can be read from the
                 // number.
                 r.TechUse[j] = static_cast<int16_t>(j * 100 + c);
             }
             r.BestComboHits = static_cast<int16_t>(b + 9);
             r.BestComboDamage = 500000 + c;
         }
     },
     [] {
         std::string s;
         for (int c = 1; c <= 7; ++c) {
             const Records::CastRecord& r = CastTable[c];
             s += Join(r.Level, r.Exp, r.NextExp, r.WeaponClass, r.WeaponNumber, r.ArmourClass, r.ArmourNumber,
                       r.MaxHp, r.Hp, r.Kills, r.Strength, r.Magic, r.Dexterity, r.Defence, r.GaugeMax,
                       r.ChargeStages, r.BestComboHits, r.BestComboDamage);
             for (int k = 1; k <= 5; ++k) s += Join(r.SlotTech[k]);
             for (int j = 1; j <= 20; ++j) s += Join(r.TechState[j], r.TechCost[j], r.TechUse[j]);
         }
         return s;
     }},
    {"companion models",
     [] {
         for (int m = 1; m <= 20; ++m) {
             Records::CompanionRecord& r = CompanionTable[m];
             r.Level = static_cast<int16_t>(m + 40);
             r.Exp = 3000 * m;
             r.NextExp = 3000 * m + 7;
             // Model 20 uses class 20, the last one of the weapon table; class 21 is refused.
             r.WeaponClass = static_cast<int16_t>(m);
             r.WeaponNumber = static_cast<int16_t>(m % 7);
             r.Strength = static_cast<int16_t>(m * 3);
             r.Magic = static_cast<int16_t>(m * 5);
             r.Dexterity = static_cast<int16_t>(m * 7);
             r.Kills = 90000 + m;
             // Gives the states 0, 1 and 2 in turn, shifted by one from model to model.
             for (int j = 1; j <= 5; ++j) r.TechState[j] = static_cast<int16_t>((m + j) % 3);
         }
     },
     [] {
         std::string s;
         for (int m = 1; m <= 20; ++m) {
             const Records::CompanionRecord& r = CompanionTable[m];
             s += Join(r.Level, r.Exp, r.NextExp, r.WeaponClass, r.WeaponNumber, r.Strength, r.Magic, r.Dexterity,
                       r.Kills);
             for (int j = 1; j <= 5; ++j) s += Join(r.TechState[j]);
         }
         return s;
     }},
    {"trade requests",
     [] {
         for (int i = 1; i <= 4; ++i) {
             // The wanted items are 13/4, 14/8, 15/12 and 16/16, all cells within the item table.
             dataMAP1::TradeWantClass[i] = static_cast<int16_t>(12 + i);
             dataMAP1::TradeWantNumber[i] = static_cast<int16_t>(i * 4);
             dataMAP1::TradeWantCount[i] = static_cast<int16_t>(i + 1);
             dataMAP1::TradeRewardCount[i] = static_cast<int16_t>(i * 2);
             dataMAP1::TradeRewardNumber[i] = static_cast<int16_t>(8 + i);
             dataMAP1::TradeTitleClass[i] = static_cast<int16_t>(19 + i % 2);
         }
     },
     [] {
         std::string s;
         for (int i = 1; i <= 4; ++i)
             s += Join(dataMAP1::TradeWantClass[i], dataMAP1::TradeWantNumber[i], dataMAP1::TradeWantCount[i],
                       dataMAP1::TradeRewardCount[i], dataMAP1::TradeRewardNumber[i], dataMAP1::TradeTitleClass[i]);
         return s;
     }},
};

using SaveSlots = SaveTest;

// Each round saves one group to slot 2, starts a fresh game and loads the slot again. The expected
// text is read from the running game before the save, so a set that touches related values needs
// no second list of them.
TEST_F(SaveSlots, EveryLineGroupComesBack) {
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.name);
        StartTestGame();
        g.set();
        const std::string saved = g.read();
        std::string error;
        ASSERT_TRUE(FILELOAD::SaveGame(2, &error)) << error;
        StartTestGame();
        // Without this check, a group whose values equal the fresh ones would pass even if the
        // load did nothing.
        ASSERT_NE(g.read(), saved) << "the fresh game differs";
        ASSERT_TRUE(FILELOAD::LoadGame(2, &error)) << error;
        EXPECT_EQ(g.read(), saved);
    }
}

// Fixes the file format itself, which a round trip cannot do: a writer and reader changed together
// would still agree with each other. Values are mostly put at the first and last entry of a block,
// so a missing or extra line moves a later one. Lines with fields not set here show the values of
// a fresh game.
TEST_F(SaveSlots, DataFileFollowsTheLayoutLineByLine) {
    hensu::PlayHours = 1;
    hensu::PlayMinutes = 2;
    hensu::PlaySeconds = 3;
    DATAWEPITEM::WeaponTable[1][0].Owned = 4;
    DATAWEPITEM::WeaponTable[1][0].Stock = 5;
    DATAWEPITEM::WeaponTable[2][0].Owned = 6;
    DATAWEPITEM::WeaponTable[20][20].Stock = 7;
    hensu::Money = 123456789;
    hensu::BonusPoints = 42;
    modMAP::MapName = "海岸";
    modMAP::RoomX = 10;
    modMAP::RoomY = 3;
    // 512.5 and 280.25 are exact in binary, so their decimal text is certain.
    ActorSlots::ActorX[1] = 512.5f;
    ActorSlots::ActorY[1] = 280.25f;
    ActorSlots::PoisonFlag[1] = 1;
    NewSystem::PhaseDefeatCount = 5;
    modBackHyoziH::TimeOfDay = 2;
    modBackHyoziH::DayCount = 9;
    modMAP::MapAwayCount[1] = 11;
    modMAP::MapAwayCount[37] = 37;
    hensu::ProgressCounters[1] = 8;
    hensu::ProgressCounters[20] = 20;
    hensu::StoryFlags[1] = 1;
    hensu::StoryFlags[200] = 200;
    FILESYSTEM::Roster[30].Status = 2;
    CastTable[1].Level = 12;
    CastTable[1].Exp = 3456;
    CastTable[1].NextExp = 4000;
    CastTable[1].Kills = 77;
    CastTable[1].Hp = 70;
    CastTable[1].TechUse[20] = 9;
    CastTable[1].BestComboHits = 12;
    CastTable[1].BestComboDamage = 3456;
    CastTable[2].Level = 3;
    CompanionTable[1].Kills = 5;
    CompanionTable[20].TechState[5] = 2;
    dataMAP1::TradeWantClass[1] = 16;
    dataMAP1::TradeWantNumber[1] = 2;
    dataMAP1::TradeWantCount[1] = 3;
    dataMAP1::TradeRewardCount[1] = 1;
    dataMAP1::TradeRewardNumber[1] = 9;
    dataMAP1::TradeTitleClass[1] = 19;
    dataMAP1::TradeTitleClass[4] = 20;
    ASSERT_TRUE(FILELOAD::SaveGame(1));

    const std::vector<std::string> lines = Lines(SlotFile(1, "data.vrm"));
    // The clock takes 1 line, items 20 * 21 = 420, then come 5 single lines, 37 away counters, 20
    // progress counters, 200 flags, 30 roster entries, 7 * 26 for characters, 20 * 8 for
    // companions and 4 trade requests: 1059. The test stops here on another count, because the
    // indexes below rely on it.
    ASSERT_EQ(lines.size(), 1059u);
    const struct {
        int line;
        const char* text;
    } expected[] = {
        {1, "1,2,3"},
        {2, "4,5"},                 // class 1, number 0
        {23, "6,0"},                // class 2, number 0
        {421, "0,7"},               // class 20, number 20
        {422, "123456789,42"},
        {423, "\"海岸\",10,3,512.5,280.25"},
        {424, "\"安らぎの森\",3,3,512,280"},
        {425, "1,0,1"},
        {426, "5,2,9"},
        {427, "11"},
        {463, "37"},
        {464, "8"},
        {483, "20"},
        {484, "1"},
        {683, "200"},
        {713, "2"},
        {714, "12,3456,4000"},      // tia: level, experience, next
        {715, "1,1,14,1"},          // weapon, armour
        {716, "80,70,77"},          // maximum hit points, hit points, kills
        {717, "25,33,25,25,200"},   // STR, MGC, DEX, DEF, gauge
        {718, "2,1,2,1,1,1"},       // charge stages, slots 1 to 5
        {719, "1,1,0"},             // technique 1: learned, cost, uses
        {738, "0,0,9"},             // technique 20
        {739, "12,3456"},           // best combo
        {740, "3,0,5"},             // mor
        {895, "0,0"},               // the last line of character 7
        {898, "35,25,25,5"},        // companion 1: STR, MGC, DEX, kills
        {1055, "2"},                // companion 20, technique 5
        {1056, "16,2,3,1,9,19"},
        {1059, "0,0,0,0,0,20"},
    };
    // The table counts lines from 1 as the fault messages do, and the vector counts from 0.
    for (const auto& e : expected) EXPECT_EQ(lines[static_cast<size_t>(e.line - 1)], e.text) << "line " << e.line;
}

TEST_F(SaveSlots, SlotHoldsTheWorkingFolderAndNothingElse) {
    // The home forest never left: the save's own map state is its only one.
    ASSERT_TRUE(FILELOAD::SaveGame(3));
    EXPECT_EQ(FilesIn("SAVE/MAP/dat3"), (std::vector<std::string>{"MP1.vrm", "data.vrm"}));

    // Another game's slot: none of its files survive a save over it.
    folder.Write("SAVE/MAP/dat5/MP9.vrm", "1,1,0\r\n");
    // A save replaces the slot's folder as a whole. If it wrote into the old one, this file and
    // MP9.vrm would survive and mix two games.
    folder.Write("SAVE/MAP/dat5/notes.txt", "x");
    folder.Write("SAVE/MAP/dat5/data.vrm", "old");
    WriteWorkMapFile(7, 3);
    // Map 40 is copied into the slot, while MP41.vrm and scratch.txt from the same working folder
    // are left out.
    WriteWorkMapFile(40, 4);
    folder.Write("SAVE/MAP/dat-1/MP41.vrm", "not a map of the game");
    folder.Write("SAVE/MAP/dat-1/scratch.txt", "x");
    ASSERT_TRUE(FILELOAD::SaveGame(5));
    // The names are sorted as text, so MP40 comes before MP7.
    EXPECT_EQ(FilesIn("SAVE/MAP/dat5"), (std::vector<std::string>{"MP1.vrm", "MP40.vrm", "MP7.vrm", "data.vrm"}));
    for (const char* f : {"MP1.vrm", "MP7.vrm", "MP40.vrm"})
        EXPECT_EQ(gamefs::ReadAll(SlotFile(5, f)), gamefs::ReadAll(folder.Path() / "SAVE/MAP/dat-1" / f)) << f;
    // The list has no cont.txt: SaveGame does not write the last-slot file, which takes a separate
    // call to SaveContinueSlot.
    EXPECT_EQ(SaveMapEntries(), (std::vector<std::string>{"dat-1", "dat3", "dat5"}));
}

TEST_F(SaveSlots, LoadCopiesTheSlotIntoTheWorkingFolder) {
    WriteWorkMapFile(7, 3);
    ASSERT_TRUE(FILELOAD::SaveGame(1));
    // Removes the map states from the working folder. Otherwise MP7.vrm could still be there from
    // before the save, and the test would pass without any copy.
    FILESYSTEM::ClearMapStates();
    ASSERT_TRUE(FILELOAD::LoadGame(1));
    EXPECT_EQ(FilesIn("SAVE/MAP/dat-1"), (std::vector<std::string>{"MP1.vrm", "MP7.vrm", "data.vrm"}));
    // The data file is copied along with the map states, byte for byte.
    EXPECT_EQ(gamefs::ReadAll(folder.Path() / "SAVE/MAP/dat-1/data.vrm"), gamefs::ReadAll(SlotFile(1, "data.vrm")));
}

// Accepted are 0 to 6, with or without a line end. Other numbers, text that is no number and an
// empty or missing file leave the current slot as it is.
TEST_F(SaveSlots, LastSlotFile) {
    FILELOAD::LoadContinueSlot();  // none yet
    EXPECT_EQ(FILELOAD::CurrentSaveSlot, 0);
    FILELOAD::CurrentSaveSlot = 4;
    FILELOAD::SaveContinueSlot();
    EXPECT_EQ(gamefs::ReadAll(folder.Path() / "SAVE/MAP/cont.txt"), "4\r\n");
    const struct {
        const char* text;
        int16_t slot;  // after reading it with CurrentSaveSlot 2
    } cases[] = {
        {"4\r\n", 4}, {"6", 6}, {"0\r\n", 0}, {"7\r\n", 2}, {"-1\r\n", 2}, {"x\r\n", 2}, {"", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Write("SAVE/MAP/cont.txt", c.text);
        // None of the accepted rows holds 2, so this value shows that a bad file changed nothing.
        FILELOAD::CurrentSaveSlot = 2;
        FILELOAD::LoadContinueSlot();
        EXPECT_EQ(FILELOAD::CurrentSaveSlot, c.slot);
    }
}

// The running game as far as a load could change it.
std::string RunningGame() {
    // Uses the save's own text form as a fingerprint, so a field that is saved is compared too. To
    // it come the game mode and the number of files in the working folder, though not their names
    // or contents.
    return FILELOAD::FormatSaveData(FILELOAD::CaptureSaveData()) + "|" + std::to_string(FormVM::GameMode) + "|" +
           Join(FilesIn("SAVE/MAP/dat-1").size());
}

std::string ReplaceLine(std::string text, int line, const std::string& with) {
    size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find("\r\n", start) + 2;
    const size_t end = text.find("\r\n", start);
    return text.replace(start, end - start, with);
}

// Keeps the CR LF of the last line, so the cut falls cleanly between two lines; text appended to
// the result starts a new one. The text must have at least that many lines.
std::string FirstLines(const std::string& text, int lines) {
    size_t end = 0;
    for (int i = 0; i < lines; ++i) end = text.find("\r\n", end) + 2;
    return text.substr(0, end);
}

// Slot 4 is damaged in one way after another while slot 2 stands by as an untouched neighbour.
// Reading, loading and starting from the slot must all refuse it with a fault that tells where the
// damage is, and must leave the running game alone.
TEST_F(SaveSlots, DamagedAndHostileFilesAreRefusedWithoutTouchingAnything) {
    ASSERT_TRUE(FILELOAD::SaveGame(2));
    ASSERT_TRUE(FILELOAD::SaveGame(4));
    const std::string sound = gamefs::ReadAll(SlotFile(4, "data.vrm")).value();
    std::string garbage;
    // A fixed seed, so the same garbage comes in each run.
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) garbage.push_back(static_cast<char>(rng()));

    const struct {
        const char* name;
        std::string text;
        const char* fault;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"blank lines only", "\r\n\r\n", "the file is empty"},
        {"cut after line 1", FirstLines(sound, 1), "ends after line 1 of 1059"},
        {"cut after line 422", FirstLines(sound, 422), "ends after line 422 of"},
        {"cut after line 700", FirstLines(sound, 700), "ends after line 700 of"},
        {"cut after line 1058", FirstLines(sound, 1058), "ends after line 1058 of"},
        {"cut inside line 423", FirstLines(sound, 422) + "\"安らぎ", "line 423: too few values"},
        {"a value that is no number", ReplaceLine(sound, 425, "1,x,0"), "line 425: not a number"},
        {"16-bit overflow", ReplaceLine(sound, 1, "40000,0,0"), "line 1: number out of range"},
        {"32-bit overflow", ReplaceLine(sound, 422, "99999999999,0"), "line 422: number out of range"},
        {"a value too many", ReplaceLine(sound, 1, "1,2,3,4"), "line 1: more values"},
        {"a line too many", sound + "0\r\n", "1060 lines"},
        {"leader far out of range", ReplaceLine(sound, 425, "-32768,0,0"), "line 425: leader -32768"},
        {"leader 6", ReplaceLine(sound, 425, "6,0,0"), "line 425: leader 6"},
        {"companion outside the models", ReplaceLine(sound, 425, "1,31,0"), "line 425: companion 31"},
        {"map not in the map table", ReplaceLine(sound, 423, "\"どこか\",3,3,560,280"), "\"どこか\" is not a map"},
        {"room outside the grid", ReplaceLine(sound, 423, "\"安らぎの森\",99,3,560,280"), "room (99, 3)"},
        {"position far away", ReplaceLine(sound, 423, "\"安らぎの森\",3,3,1e30,280"), "line 423: the leader's position"},
        {"return map not in the table", ReplaceLine(sound, 424, "\"..\\x\",3,3,512,280"), "line 424: the return point's map"},
        {"return room outside the grid", ReplaceLine(sound, 424, "\"海岸\",3,17,512,280"), "line 424: the return point's room (3, 17)"},
        {"time of day 0", ReplaceLine(sound, 426, "5,0,3"), "line 426: time of day 0"},
        {"roster status", ReplaceLine(sound, 684, "7"), "line 684: roster entry 1"},
        {"weapon cell far out", ReplaceLine(sound, 715, "300,1,14,1"), "line 715: character 1's weapon 300/1"},
        {"armour cell negative", ReplaceLine(sound, 741, "2,1,14,-1"), "line 741: character 2's armour 14/-1"},
        {"charge stages", ReplaceLine(sound, 718, "6,1,2,1,1,1"), "line 718: character 1 has 6 charge stages"},
        {"technique slot", ReplaceLine(sound, 718, "2,1,2,1,1,99"), "charge slot 5 holds technique 99"},
        {"companion weapon", ReplaceLine(sound, 1049, "21,0"), "line 1049: companion model 20's weapon 21/0"},
        {"trade cell", ReplaceLine(sound, 1056, "21,1,1,1,9,19"), "line 1056: trade request 1 wants item 21/1"},
        {"trade reward", ReplaceLine(sound, 1059, "16,2,1,1,40,19"), "line 1059: trade request 4 rewards item 15/40"},
        {"binary garbage", garbage, "data.vrm, "},
        {"far too large", std::string(2 << 20, '1'), "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartTestGame();
        // A mark for the save at the end of the round, which must bring this amount back.
        hensu::Money = 4321;
        WriteWorkMapFile(7, 2);
        // Taken after the money and the map file are set, so it describes the game as it stands
        // just before the refused loads.
        const std::string before = RunningGame();
        const auto slot2 = Snapshot("SAVE/MAP/dat2");
        folder.Write("SAVE/MAP/dat4/data.vrm", c.text);

        FILELOAD::SaveData d;
        std::string fault;
        EXPECT_EQ(FILELOAD::ReadSaveSlot(4, d, &fault), SlotState::Damaged);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        EXPECT_FALSE(FILELOAD::LoadGame(4, &fault));
        // StartFromSlot is given no slot number; it takes the current one.
        FILELOAD::CurrentSaveSlot = 4;
        std::string startFault;
        EXPECT_FALSE(FILESYSTEM::StartFromSlot(&startFault));
        // By now fault holds the text from LoadGame, so both ways into a game must report the same
        // thing.
        EXPECT_EQ(startFault, fault);
        EXPECT_EQ(RunningGame(), before);
        EXPECT_EQ(Snapshot("SAVE/MAP/dat2"), slot2);

        // Saving over it works.
        ASSERT_TRUE(FILELOAD::SaveGame(4));
        // The refused file must not block its slot: a new save replaces it and reads back as a
        // sound one.
        EXPECT_EQ(FILELOAD::ReadSaveSlot(4, d), SlotState::Saved);
        EXPECT_EQ(d.Money, 4321);
    }
}

TEST_F(SaveSlots, FolderInPlaceOfTheDataFile) {
    // Makes a folder with the name of the data file. That is damage, not an empty slot.
    gamefs::MakeDirs(SlotFile(6, "data.vrm"));
    FILELOAD::SaveData d;
    std::string fault;
    EXPECT_EQ(FILELOAD::ReadSaveSlot(6, d, &fault), SlotState::Damaged);
    EXPECT_EQ(fault, "data.vrm, not a file");
    // Slot 1 has no folder at all and is Empty. Slot 7 lies outside the slots 1 to 6 and is
    // reported as Damaged, so it is not offered as free.
    EXPECT_EQ(FILELOAD::ReadSaveSlot(1, d, &fault), SlotState::Empty);
    EXPECT_EQ(FILELOAD::ReadSaveSlot(7, d, &fault), SlotState::Damaged);
}

// Random damage to a sound file: the reader never fails in any other way
// than by refusing it, and what it accepts is a game it can write again.
TEST_F(SaveSlots, RandomAndTruncatedFiles) {
    ASSERT_TRUE(FILELOAD::SaveGame(1));
    const std::string sound = gamefs::ReadAll(SlotFile(1, "data.vrm")).value();
    // The seed is fixed, so a round that fails can be repeated.
    std::mt19937 rng(20240611);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = sound;
        // The 400 rounds are shared evenly, 100 for each kind of damage.
        switch (round % 4) {
            case 0:  // cut anywhere
                // The remainder is at most the size less one, so at least one byte is always cut;
                // the result can be empty.
                text.resize(rng() % text.size());
                break;
            case 1:  // a few bytes changed
                // The bound is drawn anew at each turn, which gives between one and four changes.
                for (int i = 0; i < 1 + static_cast<int>(rng() % 4); ++i)
                    text[rng() % text.size()] = static_cast<char>(rng());
                break;
            case 2:  // a digit changed, so that only the checks can tell
                // Walks on from a random place to the next digit. The new digit may equal the old
                // one, and if no digit follows the text stays whole, so such a round may rightly
                // be accepted.
                for (size_t at = rng() % text.size(); at < text.size(); ++at)
                    if (text[at] >= '0' && text[at] <= '9') {
                        text[at] = static_cast<char>('0' + rng() % 10);
                        break;
                    }
                break;
            default: {  // a stretch of the file doubled
                const size_t at = rng() % text.size();
                // The piece is 0 to 63 bytes long and shorter near the end, where substr stops at
                // the last byte. It is a copy, so inserting it into the same text does not disturb
                // it.
                text.insert(at, text.substr(at, rng() % 64));
                break;
            }
        }
        FILELOAD::SaveData d;
        std::string fault;
        if (!FILELOAD::ParseSaveData(text, d, &fault)) {
            ++refused;
            // A refusal has to come with a reason, as the player would otherwise see an empty
            // message.
            EXPECT_FALSE(fault.empty());
            continue;
        }
        FILELOAD::SaveData again;
        // What the parser accepts must still be accepted after it is written out again; otherwise
        // a player could load a game and then be unable to load its next save.
        EXPECT_TRUE(FILELOAD::ParseSaveData(FILELOAD::FormatSaveData(d), again, &fault)) << fault;
    }
    // Guards the test itself: a parser that accepted nearly everything would pass the checks in
    // the loop.
    EXPECT_GT(refused, 100);
}

TEST_F(SaveSlots, RunningGameThatCouldNotBeLoadedAgainIsNotSaved) {
    ASSERT_TRUE(FILELOAD::SaveGame(2));
    const auto before = Snapshot("SAVE/MAP/dat2");
    // A time of day that a load would refuse. SaveGame has to find this before it changes the
    // slot, so the earlier save stays byte for byte.
    modBackHyoziH::TimeOfDay = 9;
    std::string error;
    EXPECT_FALSE(FILELOAD::SaveGame(2, &error));
    EXPECT_NE(error.find("time of day 9"), std::string::npos) << error;
    EXPECT_EQ(Snapshot("SAVE/MAP/dat2"), before);
}

// A save whose step fails leaves the old save whole and nothing beside it.
TEST_F(SaveSlots, FailedSaveKeepsTheOldSave) {
    WriteWorkMapFile(7, 1);
    ASSERT_TRUE(FILELOAD::SaveGame(2));
    const auto before = Snapshot("SAVE/MAP/dat2");
    const auto entries = SaveMapEntries();
    // Static, so that the lambda below can read it without capturing anything.
    static std::string failAt;
    // SaveGame asks the hook at its steps, and false makes that step fail. The comparison is by
    // text, not by pointer, because one side is a std::string.
    FILELOAD::SaveStepHook = [](const char* step) { return failAt != step; };
    const struct {
        const char* step;
        // The step "aside" is tested with the exchange turned off, since it belongs to the swap by
        // two renames, where the old save is first moved out of the way.
        bool exchange;
    } cases[] = {
        {"folder", true}, {"map state", true}, {"copy", true}, {"data", true},
        {"flush", true},  {"swap", true},      {"aside", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        failAt = c.step;
        FILELOAD::UseFolderExchange = c.exchange;
        // Differs from the amount in the old save, so new data that reached the slot would show in
        // the snapshot.
        hensu::Money = 99;
        std::string error;
        EXPECT_FALSE(FILELOAD::SaveGame(2, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Snapshot("SAVE/MAP/dat2"), before);
        // The half-built folder must be gone as well, not just the slot unharmed.
        EXPECT_EQ(SaveMapEntries(), entries);
    }
    // Both ways of swapping in work once nothing fails.
    failAt.clear();
    // The hook stays installed, but with an empty name no step matches it, so both saves run to
    // their end.
    for (bool exchange : {true, false}) {
        FILELOAD::UseFolderExchange = exchange;
        // A different amount for each way, so the second save cannot pass on what the first one
        // left.
        hensu::Money = exchange ? 1 : 2;
        ASSERT_TRUE(FILELOAD::SaveGame(2));
        FILELOAD::SaveData d;
        ASSERT_EQ(FILELOAD::ReadSaveSlot(2, d), SlotState::Saved);
        EXPECT_EQ(d.Money, hensu::Money);
        EXPECT_EQ(SaveMapEntries(), entries);
    }
}

// Sets up by hand the folders that a kill at different moments leaves behind, then reads the three
// slots and looks at what remains.
TEST_F(SaveSlots, LeftoversOfBrokenSavesAreCleanedUpAndNeverShown) {
    ASSERT_TRUE(FILELOAD::SaveGame(1));
    const auto slot1 = Snapshot("SAVE/MAP/dat1");
    hensu::Money = 555;
    ASSERT_TRUE(FILELOAD::SaveGame(2));
    const std::string save2 = gamefs::ReadAll(SlotFile(2, "data.vrm")).value();

    // Slot 3: a new save that was being written; slot 2: killed between the
    // two renames of a swap, its old save aside; slot 1: the old save left
    // aside after the new one was in place; a last-slot file half written.
    folder.Write("SAVE/MAP/dat3.saving/data.vrm", FirstLines(save2, 300));
    // Slot 2 now has no folder of its own, just the one set aside and the finished new one. Both
    // hold 555, so the test asks for a whole save and does not fix which of them is taken.
    std::filesystem::rename(folder.Path() / "SAVE/MAP/dat2", folder.Path() / "SAVE/MAP/dat2.old");
    folder.Write("SAVE/MAP/dat2.saving/data.vrm", save2);
    folder.Write("SAVE/MAP/dat1.old/data.vrm", "older");
    folder.Write("SAVE/MAP/cont.txt.tmp123-0", "3");

    FILELOAD::SaveData d;
    // Slot 3 never had a finished save, so its partial folder must count as nothing, not as
    // damage.
    EXPECT_EQ(FILELOAD::ReadSaveSlot(3, d), SlotState::Empty);
    EXPECT_EQ(FILELOAD::ReadSaveSlot(2, d), SlotState::Saved);
    EXPECT_EQ(d.Money, 555);
    EXPECT_EQ(FILELOAD::ReadSaveSlot(1, d), SlotState::Saved);
    // Slot 1 already has its folder in place, so the one set aside is dropped and must not replace
    // it.
    EXPECT_EQ(Snapshot("SAVE/MAP/dat1"), slot1);
    // After the reads no leftover folder remains, and the half-written last-slot file is gone too.
    EXPECT_EQ(SaveMapEntries(), (std::vector<std::string>{"dat-1", "dat1", "dat2"}));
}

}  // namespace
