// Every text file the game reads whole has a size limit by its kind: a file
// one byte over it (sparse, so the test takes no disk space) is not read and
// is treated as a damaged file of its kind is; it is named once, and the
// game goes on (or, for the command line's key script, refuses the run).
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "platform/Particle.h"
#include "platform/PictureCrypt.h"
#include "platform/SeqFile.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "platform/modPatch.h"
#include "shell/FormVM.h"
#include "support/Headless.h"

namespace {

// Makes a file of `size` bytes that holds no data blocks.
void SparseFile(const std::filesystem::path& file, uintmax_t size) {
    // The scratch folder may not hold SAVE/MAP or stk yet, so the folders above the file are made
    // first. A failed ASSERT in this helper ends the helper but not the test that called it.
    std::filesystem::create_directories(file.parent_path());
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << file;
    // Growing an empty file this way sets its size without writing any data; what is read from it
    // is zero bytes.
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0) << file;
    ::close(fd);
}

// The lines of the text that hold `part`.
int LinesNaming(const std::string& text, const std::string& part) {
    // Counts the lines that hold the part, not its occurrences: "big.vrn big.vrn\nok\n" gives 1.
    // Text after the last line feed is not counted, so a message has to end its line to be seen
    // here.
    int n = 0;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        n += text.substr(start, end - start).find(part) != std::string::npos;
    return n;
}

// The readers under test work on global game state, so it is reset before and after a test.
// Message boxes go to a hook that drops them, and a password set in the caller's environment is
// removed so that it cannot influence the run.
class OversizedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        sys::SetMsgBoxHook([](const std::string&, const std::string&) {});
        ::unsetenv("TEMPLES_PICTURE_PASSWORD");
    }
    void TearDown() override {
        sys::SetMsgBoxHook({});
        hensu::ResetGameState();
    }
};

// Each kind gets a row: a path, its limit, a way to make the game read the file, and a check of
// the state left behind. The file is one byte over the limit, and stderr must then name it on
// exactly one line and give its size.
TEST_F(OversizedFiles, AFileOverItsKindsLimitReadsAsADamagedOne) {
    struct Kind {
        const char* what;
        const char* file;  // in the game folder
        uintmax_t limit;
        std::function<void()> read;
        // Runs after the capture has ended, so nothing it prints can count as a second message.
        std::function<void()> check;  // what a damaged file of the kind leaves
    };
    const Kind kinds[] = {
        {"settings", "SAVE/config.ine", gamefs::limits::kSettings,
         [] {
             // The two presets tell "left alone" from "reset": the volume must keep its odd value,
             // while the flag must fall back to false.
             ConfigFile::BgmVolume = 1234;
             ConfigFile::SimpleLightTemple = true;
             ConfigFile::LoadConfig();
         },
         [] {
             EXPECT_EQ(ConfigFile::BgmVolume, 1234) << "nothing read";
             EXPECT_FALSE(ConfigFile::SimpleLightTemple);
         }},
        {"picture password", "temples.ini", gamefs::limits::kPictureSettings,
         [] { EXPECT_EQ(picturecrypt::PicturePassword(), picturecrypt::PicturePassword()); }, [] {}},
        {"last slot", "SAVE/MAP/cont.txt", gamefs::limits::kLastSlot,
         [] {
             // A slot other than the start value 0, so that a load which cleared the slot would be
             // noticed.
             FILELOAD::CurrentSaveSlot = 4;
             FILELOAD::LoadContinueSlot();
         },
         [] { EXPECT_EQ(FILELOAD::CurrentSaveSlot, 4); }},
        {"reaction setting", "SAVE/ryona.txt", gamefs::limits::kReactionSetting,
         [] {
             // Set to True first, because the expected result is a fall back to False.
             modFILE::AltReactionMode = vb::True;
             modFILE::ReadRyonaSetting();
         },
         [] { EXPECT_EQ(modFILE::AltReactionMode, vb::False); }},
        {"map state", "SAVE/MAP/dat-1/MP7.vrm", gamefs::limits::kMapState,
         [] {
             // A mark in the room grid: the refused map file must not overwrite it or clear it.
             modMAP::RoomGrid[1][1].Visited = 5;
             FILELOAD::LoadMapFile("MP7");
         },
         [] { EXPECT_EQ(modMAP::RoomGrid[1][1].Visited, 5) << "ignored"; }},
        {"save slot", "SAVE/MAP/dat2/data.vrm", gamefs::limits::kSaveSlot,
         [] {
             FILELOAD::SaveData d;
             std::string error;
             // This reader hands its fault back as text. The test prints it, so that the count of
             // naming lines works for this row as for the others.
             EXPECT_EQ(FILELOAD::ReadSaveSlot(2, d, &error), FILELOAD::SlotState::Damaged);
             std::fprintf(stderr, "%s\n", error.c_str());  // the file screen names it so
         },
         [] {}},
        {"skill script", "stk/big.vrn", gamefs::limits::kSkillScript,
         [] {
             FILELOAD::LoadSkillScript(1, "big");
             FILELOAD::LoadSkillScript(1, "big");  // named once all the same
         },
         [] { EXPECT_EQ(FILELOAD::SkillStepTable[1][1].Op, 0) << "read as a missing script"; }},
        {"sprite effect", "stk/ef/big.vrf", gamefs::limits::kEffectDef,
         [] { EXPECT_FALSE(FILELOAD::LoadEffectDef(1, "big")); }, [] {}},
        {"particle effect", "stk/ef/big.vrp", gamefs::limits::kParticleDef,
         [] { Particle::StartEffect("big", 100, 100); },
         [] {
             // No emitter may be left running by an effect whose definition was refused.
             for (const Particle::EmitterRecord& e : Particle::EmitterTable) EXPECT_EQ(e.State, 0);
         }},
        {"key script", "keys.txt", gamefs::limits::kKeyScript,
         [] {
             std::vector<FormVM::KeyEvent> keys;
             std::string error;
             EXPECT_FALSE(FormVM::LoadKeyScript(gamefs::Root() / "keys.txt", keys, error));
             std::fprintf(stderr, "temples: %s\n", error.c_str());  // as the command line says it
             EXPECT_TRUE(keys.empty());
         },
         [] {}},
        {"sealed picture", "angcg/ic/big.rnn", gamefs::limits::kSealedPicture,
         [] { angouVOX::DecryptFolder("\\angcg\\ic\\", "\\templ\\ic\\"); },
         [] { EXPECT_FALSE(gamefs::Exists(gamefs::Root() / "templ/ic/big.vnn")); }},
        {"patch file", "PAC/stkchange/big.vrn", gamefs::limits::kPatchFile, [] { modPatch::ApplyPatches(); },
         [] {
             // A refused patch must be neither moved nor deleted, and nothing of it may reach the
             // STK folder.
             EXPECT_TRUE(gamefs::Exists(gamefs::Root() / "PAC/stkchange/big.vrn")) << "kept for the next start";
             EXPECT_FALSE(gamefs::Exists(gamefs::Root() / "STK/big.vrn"));
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        testsupport::ScratchFolder folder;
        hensu::ResetGameState();
        // The scratch folder has to exist before this line, since the readers look for the file
        // below the game root that it provides.
        SparseFile(folder.Path() / k.file, k.limit + 1);
        testing::internal::CaptureStderr();
        k.read();
        const std::string err = testing::internal::GetCapturedStderr();
        k.check();
        const std::string name = std::filesystem::path(k.file).filename().string();
        // A reader that is called twice, as the skill script is, still has to give 1 here.
        EXPECT_EQ(LinesNaming(err, name), 1) << err;
        EXPECT_NE(err.find(std::to_string(k.limit + 1)), std::string::npos) << "the size is named: " << err;
    }
}

// At the limit a file is read; one byte over, not even partly.
TEST(ReadLimit, AFileAtItsLimitIsReadAndOneByteOverIsNot) {
    testsupport::ScratchFolder folder;
    const std::filesystem::path file = folder.Write("a.txt", "0123456789");
    // Starts as true so that the false expected below must have been written by the call.
    bool tooLarge = true;
    EXPECT_EQ(gamefs::ReadAll(file, 10, &tooLarge), "0123456789");
    EXPECT_FALSE(tooLarge);
    EXPECT_FALSE(gamefs::ReadAll(file, 9, &tooLarge).has_value());
    EXPECT_TRUE(tooLarge);
    // The flag is still true from the call before, so this also shows that a missing file clears
    // it.
    EXPECT_FALSE(gamefs::ReadAll(folder.Path() / "none.txt", 9, &tooLarge).has_value());
    EXPECT_FALSE(tooLarge) << "a missing file is not a large one";
    // A refused copy must not leave a cut or empty target; the same copy with a limit of 10 then
    // succeeds.
    EXPECT_FALSE(gamefs::CopyFile(file, folder.Path() / "b.txt", 9));
    EXPECT_FALSE(gamefs::Exists(folder.Path() / "b.txt"));
    EXPECT_TRUE(gamefs::CopyFile(file, folder.Path() / "b.txt", 10));
    seqfile::Reader r;
    // Open succeeds even over the limit, and the fault shows in Failed and TooLarge. A caller that
    // tests just the result of Open would miss it.
    ASSERT_TRUE(r.Open(file, 9)) << "opens as a damaged file";
    EXPECT_TRUE(r.Failed());
    EXPECT_TRUE(r.TooLarge());
    int32_t v = 7;
    EXPECT_FALSE(r.Read(v));
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(v, 7);
    // Opening again with the same reader clears the earlier failure. The ten digits then read as
    // one number, without the leading zero.
    ASSERT_TRUE(r.Open(file, 10));
    EXPECT_TRUE(r.Read(v));
    EXPECT_EQ(v, 123456789);
}

}  // namespace
