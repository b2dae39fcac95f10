// Sprite effects: definitions and their cache, the effect picture cache,
// spawning, and the script's effect steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "platform/Files.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"
#include "support/Headless.h"

namespace {

using namespace FILELOAD;
using namespace ActorSlots;

// One frame row of a .vrf file with the given duration (and colour text).
std::string Row(int duration, const std::string& colour = "FFFF", int srcX = 0) {
    // RowsAndColourTexts reads the columns back in this order: a tag, the source corner, the size,
    // the offset, the scale, the colour text and the duration. Row(3) therefore gives
    // "t,0,0,16,16,0,0,1,1,FFFF,3".
    return "t," + std::to_string(srcX) + ",0,16,16,0,0,1,1," + colour + "," + std::to_string(duration) + "\r\n";
}

// The definition, instance and picture tables are globals, so state is reset before and after a
// test. Helpers write files only; nothing is cached until a test looks a definition up or spawns
// it.
class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        // The three fixed pictures of the start-up.
        DX3DM::EffectTextureNames[1] = "normal1.vnn";
        // Entry n of this table belongs to texture slot 99 + n: PicturesAreReplacedOldestFirst
        // finds entry 1 in slot 100, entry 2 in 101 and entry 4, the first that may be replaced,
        // in 103.
        DX3DM::EffectTextureNames[2] = "light1.vpg";
        DX3DM::EffectTextureNames[3] = "mahouzin.vnn";
    }
    void TearDown() override {
        // EffectSteps hands the particle code a pointer to one of its own members. The pointer
        // must be taken back here, before the fixture is destroyed, or a later start would write
        // into freed memory.
        Particle::SetStartRecorder(nullptr);
        hensu::ResetGameState();
    }
    // "\stk\ef\<name>.vrf" naming `picture`, with the given rows.
    void Def(const std::string& name, const std::string& picture, const std::string& rows = Row(3)) {
        // Rewriting a file does not touch a definition that is already cached. Tests that reuse a
        // name clear its EffectDefTable entry or reset the game state first.
        folder_.Write("stk/ef/" + name + ".vrf", "\"" + picture + "\"\r\n" + rows);
    }
    // A picture of the effect folder of the decrypted pictures.
    void Picture(const std::string& name) {
        // A failed ASSERT leaves this helper but not the calling test, which then runs on without
        // its picture.
        ASSERT_TRUE(testsupport::WriteSolidPng(folder_.Path() / "templ" / "ef" / name, 16, 16, 0xFF808080u));
    }
    // The effect "e" with its picture, ready to spawn.
    void Ready(const std::string& name = "e") {
        // A spawn needs both files: with a definition whose picture cannot be loaded, no instance
        // is started.
        Picture("p.vnn");
        Def(name, "p.vnn");
    }
    // Gives the lowest-numbered running instance, or 0 for none. Instances are handed out from 10
    // downwards, so 10 after a spawn means that exactly one is running.
    static int Taken(int actor) {
        for (int n = 1; n <= 10; ++n)
            if (EffectInstanceTable[actor][n].Mode != 0) return n;
        return 0;
    }

    // As a member it is built before SetUp and removed after TearDown, so the folder is there for
    // the whole life of a test.
    testsupport::ScratchFolder folder_;
};

// Mode 0 marks an instance as free, and the search goes from 10 down to 1. With 10, 9, 8, 6 and 5
// running it stops at 7, although 1 to 4 are free as well.
TEST_F(Effects, TheHighestFreeInstanceIsTaken) {
    Ready();
    struct Case {
        const char* what;
        std::vector<int> busy;  // instances already running
        const char* name;
        int taken;              // 0: nothing spawned
    } cases[] = {
        {"a first spawn takes 10", {}, "e", 10},
        {"the next one 9", {10}, "e", 9},
        {"a gap below the busy ones", {10, 9, 8, 6, 5}, "e", 7},
        {"ten running drop the eleventh", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "e", 0},
        {"a definition that cannot be read", {}, "missing", 0},
    };
    for (const Case& c : cases) {
        // Clearing this actor's instances instead of resetting the game keeps definition "e"
        // cached from one case to the next.
        for (auto& e : EffectInstanceTable[5]) e = EffectInstance{};
        // The busy ones get mode 3 while the spawn below asks for 2, so a running instance that
        // was overwritten would show.
        for (int n : c.busy) EffectInstanceTable[5][n].Mode = 3;
        SpawnEffect(5, c.name, 100, 200, 2, 0);
        for (int n = 1; n <= 10; ++n) {
            const bool busy = std::find(c.busy.begin(), c.busy.end(), n) != c.busy.end();
            // Reads as: the taken instance has mode 2, a busy one still has 3, the rest stay 0.
            // When all ten are busy, taken is 0 and matches no n, so ten times 3 is expected.
            EXPECT_EQ(EffectInstanceTable[5][n].Mode, n == c.taken ? 2 : busy ? 3 : 0) << c.what << ", " << n;
        }
        // Without a spawn there is no instance to look at, and index 0 is not one.
        if (c.taken == 0) continue;
        const EffectInstance& e = EffectInstanceTable[5][c.taken];
        EXPECT_EQ(e.Row, 1) << c.what;
        EXPECT_EQ(e.RowTimer, 0) << c.what;
        // An instance refers to its definition by table index, not by name, so the name is reached
        // through Def.
        EXPECT_EQ(EffectDefTable[e.Def].Name, "e") << c.what;
    }
    // These two calls have no expectation of their own; they need only return without touching
    // memory outside the table.
    SpawnEffect(16, "e", 0, 0, 2, 0);  // no such actor
    SpawnEffect(-1, "e", 0, 0, 2, 0);
}

// All four arguments arrive as doubles and are stored as 16-bit numbers. Mode ends up as 2 or 3:
// 0, 1 and -7 become 2, while 2.6, 3 and 6 become 3. Coordinates that do not fit are held at the
// limits, so -1e7 gives -32768 and 1e7 gives 32767.
TEST_F(Effects, ModeBlendAndPointAreNormalised) {
    Ready();
    // These two names force blend 2 whatever the caller passes: the cases pass 0 and 1 and expect
    // 2 both times.
    Def("EFFmizu1", "p.vnn");
    Def("EFFmizu2", "p.vnn");
    struct Case {
        const char* name;
        double mode, blend, x, y;
        int16_t wantMode, wantBlend, wantX, wantY;
    } cases[] = {
        {"e", 0, 0, 10, 20, 2, 0, 10, 20},
        {"e", 1, 1, 10, 20, 2, 1, 10, 20},
        {"e", -7, 2, 10, 20, 2, 2, 10, 20},
        {"e", 3, 0, 10, 20, 3, 0, 10, 20},
        {"e", 6, 0, 10, 20, 3, 0, 10, 20},
        {"e", 2.6, 1.5, 10.5, 11.5, 3, 2, 10, 12},  // rounded halves to even
        {"e", 2, 0.5, -1e7, 1e7, 2, 0, -32768, 32767},
        {"EFFmizu1", 2, 0, 10, 20, 2, 2, 10, 20},  // the water always drifts
        {"EFFmizu2", 3, 1, 10, 20, 3, 2, 10, 20},
    };
    for (const Case& c : cases) {
        // With the row emptied, the next spawn lands in instance 10 again, which is the one read
        // below.
        for (auto& e : EffectInstanceTable[1]) e = EffectInstance{};
        SpawnEffect(1, c.name, c.x, c.y, c.mode, c.blend);
        const EffectInstance& e = EffectInstanceTable[1][10];
        EXPECT_EQ(e.Mode, c.wantMode) << c.name << " mode " << c.mode;
        EXPECT_EQ(e.Blend, c.wantBlend) << c.name << " blend " << c.blend;
        EXPECT_EQ(e.X, c.wantX) << c.name << " x " << c.x;
        EXPECT_EQ(e.Y, c.wantY) << c.name << " y " << c.y;
    }
}

// The table holds 50 definitions. When a 51st arrives, entries 20 to 50 are freed, the newcomer
// goes into 30, and entries 1 to 19 survive. Later definitions fill the freed entries from 20
// upwards.
TEST_F(Effects, AFullCacheKeepsItsFirstEntries) {
    Picture("p.vnn");
    // Definition i gets duration i, so the rows found in an entry tell which definition they came
    // from.
    for (int i = 1; i <= 52; ++i) Def("d" + std::to_string(i), "p.vnn", Row(i));
    for (int i = 1; i <= 50; ++i) ASSERT_EQ(FindEffectDef("d" + std::to_string(i)), i);
    EXPECT_EQ(FindEffectDef("d51"), 30);
    for (int i = 1; i <= 50; ++i) {
        // Reads as: d1 to d19 in their old places, d51 in entry 30, and an empty name elsewhere.
        const std::string want = i <= 19 ? "d" + std::to_string(i) : i == 30 ? "d51" : "";
        EXPECT_EQ(EffectDefTable[i].Name, want) << "entry " << i;
    }
    // Freeing clears the name but leaves the rows, so the name decides whether an entry is in use.
    // Leftover durations prove nothing.
    EXPECT_EQ(EffectDefTable[25].Duration[1], 25);  // a freed entry keeps its rows
    EXPECT_EQ(FindEffectDef("d52"), 20);
    EXPECT_EQ(FindEffectDef("d5"), 5);  // still cached
    // The rows of d25 still lie in entry 25, but without a name they are not found. Entry 20 has
    // just gone to d52, which leaves 21 as the lowest free one.
    EXPECT_EQ(FindEffectDef("d25"), 21);  // read again, into the next free entry
}

// The change of extension is case-sensitive and looks at the end of the name alone: .jpg becomes
// .vpg, .png and .tga become .vnn, while "a.JPG" and "b.jpg.bmp" stay as they are.
TEST_F(Effects, PictureExtensionsOfTheDecryptedPictures) {
    struct Case {
        const char* inFile;
        const char* picture;
    } cases[] = {
        {"a.jpg", "a.vpg"},  {"a.png", "a.vnn"},       {"a.tga", "a.vnn"}, {"a.JPG", "a.JPG"},
        {"a.Png", "a.Png"},  {"a.vnn", "a.vnn"},       {"炎.png", "炎.vnn"}, {"b.jpg.bmp", "b.jpg.bmp"},
    };
    for (const Case& c : cases) {
        // The reset empties both caches, so each case gets definition entry 1 and picture entry 4
        // again.
        hensu::ResetGameState();
        // The picture is written under the expected name, so "a.jpg" can load only if it is looked
        // up as "a.vpg".
        Picture(c.picture);
        Def("x", c.inFile);
        EXPECT_EQ(FindEffectDef("x"), 1) << c.inFile;
        EXPECT_EQ(EffectDefTable[1].Picture, c.picture) << c.inFile;
        EXPECT_EQ(DX3DM::EffectTextureNames[4], c.picture) << c.inFile;
    }
}

// Twelve pictures used in turn, one used again in between: entries 4 to 10
// are replaced oldest first, the fixed ones are found and never replaced.
TEST_F(Effects, PicturesAreReplacedOldestFirst) {
    // f1 to f7 fill slots 103 to 109. Using f2 again makes it recent, so f8 replaces f1 in 103, f9
    // passes over 104 and replaces f3 in 105, and f10 to f12 follow in 106 to 108. At the end f2
    // and f7 are left of the first seven.
    for (int i = 1; i <= 12; ++i) Picture("f" + std::to_string(i) + ".vnn");
    struct Use {
        const char* picture;
        int slot;
    } uses[] = {
        {"f1.vnn", 103}, {"f2.vnn", 104}, {"f3.vnn", 105}, {"f4.vnn", 106}, {"f5.vnn", 107},
        {"f6.vnn", 108}, {"f7.vnn", 109}, {"f2.vnn", 104}, {"normal1.vnn", 100}, {"f8.vnn", 103},
        {"f9.vnn", 105}, {"f10.vnn", 106}, {"f11.vnn", 107}, {"f12.vnn", 108}, {"light1.vpg", 101},
    };
    for (const Use& u : uses) {
        Def("d", u.picture);
        // The single definition "d" is rewritten for each use; clearing its entry makes the next
        // lookup read the file again instead of finding the old picture in the cache.
        EffectDefTable[1] = EffectDef{};
        ASSERT_EQ(FindEffectDef("d"), 1) << u.picture;
        EXPECT_EQ(EffectDefTable[1].TextureSlot, u.slot) << u.picture;
    }
    const std::vector<std::string> want = {"",       "normal1.vnn", "light1.vpg", "mahouzin.vnn", "f8.vnn", "f2.vnn",
                                           "f9.vnn", "f10.vnn",     "f11.vnn",    "f12.vnn",      "f7.vnn"};
    EXPECT_EQ(std::vector<std::string>(DX3DM::EffectTextureNames.begin(), DX3DM::EffectTextureNames.end()), want);
    // One load for each of f1 to f12. The second use of f2 and the fixed pictures are found by
    // name and add nothing.
    EXPECT_EQ(FILELOAD::EffectFilesOpened().pictures, 12);
}

// A picture that cannot be loaded is not recorded under its name: the entry
// keeps its picture, the spawn starts nothing, and the picture is tried again
// (and found) once it is there.
TEST_F(Effects, APictureThatCannotBeLoadedIsNotRecorded) {
    Picture("old.vnn");
    Def("old", "old.vnn");
    ASSERT_EQ(FindEffectDef("old"), 1);
    // The address is kept for comparison only: a failed load must leave the very same texture in
    // the slot, not a reloaded copy.
    const gfx::Texture* held = DX3DM::TextureSlots[103].get();
    // Six misses age "old" into the oldest entry.
    for (int i = 1; i <= 6; ++i) {
        // The six pictures fill entries 5 to 10, so entry 4 with "old.vnn" is next in line to be
        // replaced when "new.vnn" is asked for.
        Picture("g" + std::to_string(i) + ".vnn");
        ASSERT_NE(DX3DM::UseEffectPicture("g" + std::to_string(i) + ".vnn"), 0);
    }
    Def("new", "new.vnn");
    ::testing::internal::CaptureStderr();
    SpawnEffect(5, "new", 0, 0, 2, 0);
    // The second spawn meets a picture already known to be missing, so it must not add another
    // line to the error output.
    SpawnEffect(5, "new", 0, 0, 2, 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Taken(5), 0);
    EXPECT_EQ(DX3DM::EffectTextureNames[4], "old.vnn");
    EXPECT_EQ(DX3DM::TextureSlots[103].get(), held);
    int lines = 0;
    for (size_t from = 0, end; from < err.size(); from = end + 1) {
        // Without a last line break, find gives npos; taking the smaller of that and the size lets
        // the unfinished line count too, and then ends the loop.
        end = std::min(err.find('\n', from), err.size());
        lines += err.substr(from, end - from).find("new.vnn") != std::string::npos;
    }
    EXPECT_EQ(lines, 1) << err;

    // Remembered as missing until the folders change (a patch, another game
    // folder): the spawns of a frame search for nothing.
    Picture("new.vnn");
    // Taken after the failed attempts, so that the check holds whether or not a failed load is
    // counted.
    const auto loads = EffectFilesOpened().pictures;
    SpawnEffect(5, "new", 0, 0, 2, 0);
    EXPECT_EQ(Taken(5), 0);
    EXPECT_EQ(EffectFilesOpened().pictures, loads);
    gamefs::FoldersChanged();
    SpawnEffect(5, "new", 0, 0, 2, 0);
    EXPECT_EQ(Taken(5), 10);
    EXPECT_EQ(DX3DM::EffectTextureNames[4], "new.vnn");
    // Now the load succeeds, and the new picture replaces "old.vnn" in entry 4, which is slot 103.
    EXPECT_EQ(EffectDefTable[EffectInstanceTable[5][10].Def].TextureSlot, 103);
}

// A definition is taken whole or not at all: one bad value, a row cut short or a 101st row rejects
// the file. A definition without rows is still valid and gets an instance.
TEST_F(Effects, DefinitionsThatFailLeaveTheirEntryFree) {
    Picture("p.vnn");
    std::string hundred, hundredOne;
    for (int i = 0; i < 100; ++i) hundred += Row(1);
    hundredOne = hundred + Row(1);
    struct Case {
        const char* what;
        const char* name;
        std::string text;  // empty: no file
        bool loads;
        // Follows loads unless a case sets it. The picture path with "..\" is the one that does:
        // its definition is read and named, yet the spawn starts nothing.
        bool named = loads;  // the definition was read (its picture may still fail)
    } cases[] = {
        {"no file", "x", "", false},
        {"an empty file", "x", " ", false},
        {"a file ending inside a row", "x", "\"p.vnn\"\r\nt,0,0,16,16,0,0,1,1", false},
        {"a value that is no number", "x", "\"p.vnn\"\r\nt,0,zero,16,16,0,0,1,1,FFFF,3\r\n", false},
        {"a duration beyond 16 bits", "x", "\"p.vnn\"\r\n" + Row(40000), false},
        {"a colour beyond 32 bits", "x", "\"p.vnn\"\r\n" + Row(3, "123456789"), false},
        {"101 rows", "x", "\"p.vnn\"\r\n" + hundredOne, false},
        {"a picture outside the effect folder", "x", "\"..\\ic\\p.vnn\"\r\n" + Row(3), false, true},
        {"an effect name with a separator", "sub\\x", "\"p.vnn\"\r\n" + Row(3), false},
        {"an empty effect name", "", "\"p.vnn\"\r\n" + Row(3), false},
        {"100 rows", "x", "\"p.vnn\"\r\n" + hundred, true},
        {"only a picture", "x", "\"p.vnn\"\r\n", true},
    };
    for (const Case& c : cases) {
        hensu::ResetGameState();
        std::filesystem::remove(folder_.Path() / "stk" / "ef" / "x.vrf");
        // Empty text means that no file is written, which is why the case of an empty file holds a
        // single space.
        if (!c.text.empty()) folder_.Write("stk/ef/x.vrf", c.text);
        ::testing::internal::CaptureStderr();
        SpawnEffect(6, c.name, 0, 0, 2, 0);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Taken(6), c.loads ? 10 : 0) << c.what;
        EXPECT_EQ(EffectDefTable[1].Name, c.named ? "x" : "") << c.what;
    }
}

// A text of up to four digits is read as a signed 16-bit number and widened with its sign: 8000
// becomes FFFF8000 and 7FFF becomes 00007FFF. Longer texts are taken as they stand, so 12345 gives
// 00012345 and 00FF0000 keeps its zero alpha.
TEST_F(Effects, RowsAndColourTexts) {
    Picture("p.vnn");
    struct Case {
        const char* text;
        uint32_t colour;
    } cases[] = {
        {"FFFF", 0xFFFFFFFFu},     {"ffff", 0xFFFFFFFFu},     {"8000", 0xFFFF8000u}, {"7FFF", 0x00007FFFu},
        {"FF", 0x000000FFu},       {"0", 0x00000000u},        {"12345", 0x00012345u}, {"FFFFFFFF", 0xFFFFFFFFu},
        {"80FF2040", 0x80FF2040u}, {"00FF0000", 0x00FF0000u},
    };
    std::string rows;
    for (const Case& c : cases) rows += Row(5, c.text);
    // The eleventh row has a different value in nearly every column, so two swapped columns would
    // show.
    rows += "tag,3,4,50,60,-7,8,1.5,-2.25,FFFF,9\r\n";
    Def("x", "p.vnn", rows);
    ASSERT_EQ(FindEffectDef("x"), 1);
    const EffectDef& d = EffectDefTable[1];
    int r = 1;
    // The ten colour rows leave r at 11, the row that the checks below read.
    for (const Case& c : cases) EXPECT_EQ(d.Colour[r++], c.colour) << c.text;
    EXPECT_EQ(d.SrcX[r], 3);
    EXPECT_EQ(d.SrcY[r], 4);
    EXPECT_EQ(d.Width[r], 50);
    EXPECT_EQ(d.Height[r], 60);
    EXPECT_EQ(d.OffsetX[r], -7);
    EXPECT_EQ(d.OffsetY[r], 8);
    EXPECT_EQ(d.ScaleX[r], 1.5f);
    EXPECT_EQ(d.ScaleY[r], -2.25f);
    EXPECT_EQ(d.Duration[r], 9);
    // Duration 0 is what ends an effect, so the row behind the last one must not hold anything
    // else.
    EXPECT_EQ(d.Duration[r + 1], 0);  // ends after the last row of the file
    EXPECT_EQ(d.TextureSlot, 103);
}

// Once a definition and its picture are cached, a spawn reads nothing: the
// files may even be gone.
TEST_F(Effects, ASpawnOfACachedDefinitionOpensNoFile) {
    Ready();
    SpawnEffect(5, "e", 0, 0, 2, 0);
    ASSERT_EQ(Taken(5), 10);
    const EffectLoadCounts first = EffectFilesOpened();
    EXPECT_EQ(first.definitionFiles, 1);
    EXPECT_EQ(first.pictures, 1);
    // With both folders gone, any attempt to read again would fail and leave the instance
    // unstarted.
    std::filesystem::remove_all(folder_.Path() / "stk");
    std::filesystem::remove_all(folder_.Path() / "templ");
    for (int actor : {5, 6, 1}) SpawnEffect(static_cast<int16_t>(actor), "e", 0, 0, 3, 1);
    // Actor 5 still runs its first effect in 10, so its second goes to 9; actors 6 and 1 have all
    // ten free.
    EXPECT_EQ(EffectInstanceTable[5][9].Mode, 3);
    EXPECT_EQ(EffectInstanceTable[6][10].Mode, 3);
    EXPECT_EQ(EffectInstanceTable[1][10].Mode, 3);
    EXPECT_EQ(EffectFilesOpened().definitionFiles, first.definitionFiles);
    EXPECT_EQ(EffectFilesOpened().pictures, first.pictures);
}

// A definition that could not be read is remembered as missing: spawned
// again it opens no file, until the folders change (a patch, another game
// folder); then it is read.
TEST_F(Effects, AMissingDefinitionIsNotSearchedForAgainUntilTheFoldersChange) {
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) SpawnEffect(5, "e", 0, 0, 2, 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Taken(5), 0);
    // The count includes a file that was looked for and not found: three spawns make one attempt.
    EXPECT_EQ(EffectFilesOpened().definitionFiles, 1);
    Ready();
    SpawnEffect(5, "e", 0, 0, 2, 0);
    EXPECT_EQ(Taken(5), 0) << "still remembered as missing";
    gamefs::FoldersChanged();
    SpawnEffect(5, "e", 0, 0, 2, 0);
    EXPECT_EQ(Taken(5), 10);
    EXPECT_EQ(EffectFilesOpened().definitionFiles, 2);
}

// Random and cut-off effect files: no crash, no hang; a definition either
// loads whole or leaves its entry free, and a file cut at a row's end loads
// the rows before the cut.
TEST_F(Effects, RandomAndTruncatedFiles) {
    Picture("p.vnn");
    std::string valid = "\"p.vnn\"\r\n";
    // rowEnds[k] is the length of the text up to the end of row k; entry 0 is the end of the
    // picture line, with no rows yet.
    std::vector<size_t> rowEnds = {valid.size()};
    for (int i = 1; i <= 4; ++i) {
        // Row i lasts i frames, so the durations alone tell which rows were loaded.
        valid += Row(i, i % 2 ? "FFFF" : "80FF0000", i * 16);
        rowEnds.push_back(valid.size());
    }
    std::vector<std::string> inputs;
    // Input n is the first n characters of the valid file, so below the index of an input is also
    // the position of its cut.
    for (size_t n = 0; n <= valid.size(); ++n) inputs.push_back(valid.substr(0, n));
    // The seed is fixed and the generator is defined by the standard, so a failing input number
    // can be reproduced.
    std::mt19937 gen(20240607);
    const std::string tokens[] = {",", "\r\n", "\"", "p.vnn", "-1", "0", "7", "32768", "1e9", "FFFF", "x", " ", "1.5"};
    for (int i = 0; i < 200; ++i) {
        std::string text;
        const int length = static_cast<int>(gen() % 200);
        for (int k = 0; k < length; ++k)
            text += i % 2 ? std::string(1, static_cast<char>(gen() % 256)) : tokens[gen() % std::size(tokens)];
        // Every fourth text gets a valid picture line in front, so that the random part reaches
        // the reading of rows.
        inputs.push_back(i % 4 == 0 ? "\"p.vnn\"\r\n" + text : text);
    }
    const std::filesystem::path file = folder_.Path() / "stk" / "ef" / "z.vrf";
    std::filesystem::create_directories(file.parent_path());
    for (size_t i = 0; i < inputs.size(); ++i) {
        // An entry left over from the previous input could pass for a result of this one.
        EffectDefTable[1] = EffectDef{};
        std::ofstream(file, std::ios::binary | std::ios::trunc) << inputs[i];
        ::testing::internal::CaptureStderr();
        // Loads straight into entry 1, so each input is really read although the name stays the
        // same.
        const bool loaded = LoadEffectDef(1, "z");
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(EffectDefTable[1].Name, loaded ? "z" : "") << "input " << i;
        // The random inputs come after the cuts and get the whole-or-nothing check alone.
        if (i > valid.size()) continue;
        const auto end = std::find(rowEnds.begin(), rowEnds.end(), i);
        if (end == rowEnds.end()) continue;
        EXPECT_TRUE(loaded) << "cut at " << i;
        const int rows = static_cast<int>(end - rowEnds.begin());
        // A cut after two rows must give durations 1, 2, 0, 0, 0.
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(EffectDefTable[1].Duration[r], r <= rows ? r : 0) << "cut at " << i;
    }
}

// Runs single effect steps and watches both outcomes: started_ records particles, and the actor's
// instance table shows sprite effects.
class EffectSteps : public Effects {
protected:
    void SetUp() override {
        // The base comes first because it resets the game state; the recorder and the files of "e"
        // are added on top of that.
        Effects::SetUp();
        Particle::SetStartRecorder(&started_);
        Ready();
    }
    SkillStep& Step(int actor, double real, int16_t duration, int16_t p5 = 0, int16_t p6 = 0) {
        // Step 4 is rebuilt from scratch, so no field of an earlier case remains. The tests pass
        // the same 4 to RunEffectStep.
        SkillStep& st = SkillStepTable[actor][4];
        st = SkillStep{};
        st.Op = OpEFF;
        st.Real = real;
        st.Duration = duration;
        st.P5 = p5;
        st.P6 = p6;
        return st;
    }
    std::vector<Particle::StartedEffect> started_;
};

// Real 3.0 selects particles, and the duration then gives their kind. Any other Real is the blend
// of a sprite effect, whose duration picks the layer: 0 and 1 give mode 2, 2 and 5 give mode 3. So
// 2.9 is no particle step but a sprite with blend 3.
TEST_F(EffectSteps, ByRealAndDuration) {
    struct Case {
        const char* what;
        double real;
        int16_t duration;
        size_t particles;
        int16_t mode, blend;  // mode 0: no sprite effect
    } cases[] = {
        {"particles, mirrored by facing", 3.0, 0, 1, 0, 0},
        {"particles as they are", 3.0, 1, 1, 0, 0},
        {"particles of an unknown kind", 3.0, 2, 0, 0, 0},
        {"particles of kind 7", 3.0, 7, 0, 0, 0},
        {"behind the body", 0.0, 0, 0, 2, 0},
        {"behind the body, additive", 1.0, 1, 0, 2, 1},
        {"in front of the body", 0.0, 2, 0, 3, 0},
        {"in front, drifting", 2.0, 5, 0, 3, 2},
        {"a real near 3 is a blend", 2.9, 1, 0, 2, 3},
    };
    for (const Case& c : cases) {
        started_.clear();
        for (auto& e : EffectInstanceTable[5]) e = EffectInstance{};
        Step(5, c.real, c.duration);
        RunEffectStep(5, 4, "e", 40, 50);
        EXPECT_EQ(started_.size(), c.particles) << c.what;
        for (const auto& s : started_) {
            EXPECT_EQ(s.key, "e") << c.what;
            EXPECT_EQ(s.x, 40) << c.what;
            EXPECT_EQ(s.y, 50) << c.what;
        }
        EXPECT_EQ(EffectInstanceTable[5][10].Mode, c.mode) << c.what;
        if (c.mode) {
            EXPECT_EQ(EffectInstanceTable[5][10].Blend, c.blend) << c.what;
        }
    }
}

// Slot 1 is mirrored (2) at facing 1, slots 4 and 5 at any tested facing other than 1. The name
// given to slot 7 makes it follow the rule of slot 1, and slot 0 is not mirrored at all.
TEST_F(EffectSteps, TheMirrorOfParticlesFollowsTheFacing) {
    struct Case {
        int16_t actor;
        const char* name;
        int16_t facing, mirror;
    } cases[] = {
        {1, "", 0, 0},       {1, "", 1, 2},       {4, "", 0, 2},      {4, "", 1, 0},
        {5, "", 0, 2},       {5, "", 1, 0},       {5, "", 2, 2},      {7, "シャドウ", 0, 0},
        {7, "シャドウ", 1, 2}, {0, "", 1, 0},       {0, "", 0, 0},
    };
    for (const Case& c : cases) {
        started_.clear();
        ActorTable[c.actor].Facing = c.facing;
        ActorTable[c.actor].Name = c.name;
        Step(c.actor, 3.0, 0);
        RunEffectStep(c.actor, 4, "e", 0, 0);
        ASSERT_EQ(started_.size(), 1u);
        EXPECT_EQ(started_[0].mirror, c.mirror) << "actor " << c.actor << " " << c.name << " facing " << c.facing;
    }
    // Any other step leaves the mirror off.
    Particle::ParticleMirror = 2;
    Step(1, 3.0, 1);
    started_.clear();
    RunEffectStep(1, 4, "e", 0, 0);
    EXPECT_EQ(started_.at(0).mirror, 0);
}

// Slots 1 and 5 aim at slots 6 to 10, slots 6 and 10 at the low slots. State 0 and StateDying rule
// a target out, which leaves 6 and 10 on one side and 1 and 3 on the other.
TEST_F(EffectSteps, KindThreeStartsOnTheLivingActorsOfTheOtherSide) {
    for (int s = 1; s <= 10; ++s) {
        ActorX[s] = 100.0f * s;
        ActorY[s] = 10.0f * s;
    }
    ActorTable[1].State = 1;
    ActorTable[3].State = 2;
    ActorTable[4].State = 0;
    ActorTable[6].State = 1;
    ActorTable[7].State = StateDying;
    ActorTable[10].State = StateTechnique;
    struct Case {
        int16_t actor;
        std::vector<int> targets;
    } cases[] = {{5, {6, 10}}, {1, {6, 10}}, {6, {1, 3}}, {10, {1, 3}}};
    for (const Case& c : cases) {
        started_.clear();
        // P5 and P6 are offsets from the target, and the position passed to RunEffectStep plays no
        // part: target 6 stands at 600, 60, so its particles start at 605, 54.
        Step(c.actor, 3.0, 3, 5, -6);
        RunEffectStep(c.actor, 4, "e", 0, 0);
        // Stops the test on a wrong count, since the loop below indexes targets by the number of
        // started particles.
        ASSERT_EQ(started_.size(), c.targets.size()) << "actor " << c.actor;
        for (size_t i = 0; i < started_.size(); ++i) {
            const int t = c.targets[i];
            EXPECT_EQ(started_[i].x, 100.0 * t + 5) << "actor " << c.actor << " target " << t;
            EXPECT_EQ(started_[i].y, 10.0 * t - 6) << "actor " << c.actor << " target " << t;
            EXPECT_EQ(started_[i].mirror, 0);
        }
        EXPECT_EQ(Taken(c.actor), 0);
    }
}

}  // namespace
