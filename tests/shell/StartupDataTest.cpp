// The start-up's data steps, run as the whole program: patch folders, the
// picture decryption with its progress frames, the sound device, and the
// encryption tool that prepares the pictures.
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/PictureCrypt.h"
#include "support/Headless.h"
#include "support/Process.h"

namespace {

using testsupport::Quote;

// Each test gets a new fixture object and so its own placeholder folder, filled anew in SetUp;
// what one run merges, decrypts or deletes there cannot reach the next test. A second start on the
// same folder has to be made within one test.
class Startup : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::MakeFixture(dir.Path())); }
    // Runs the whole program to its end and gives back its exit status and output. `env` goes in
    // front of the binary as a shell assignment (NAME=value), so it holds for this one run and
    // leaves the test's own environment alone.
    testsupport::CommandResult Game(const std::string& args, const std::string& env = "") {
        return testsupport::RunCommand(env + " " + Quote(testsupport::GameBinary()) + " --root " +
                                       Quote(dir.Path().string()) + " --headless --no-pace " + args);
    }
    std::string Shot(const char* name) { return (dir.Path() / name).string(); }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 640 + x]; }
    // Near white: red, green and blue each above 200, alpha ignored. The wait picture's frame,
    // 0x7878C8, does not count: its red and green are 120, and its blue is exactly 200.
    static bool Bright(uint32_t p) { return ((p >> 16) & 255) > 200 && ((p >> 8) & 255) > 200 && (p & 255) > 200; }
    // Counts what lies in the three folders that receive the decrypted pictures. The tests call it
    // after the program has ended, so 0 means that nothing was left on disk.
    size_t DecryptedFiles() {
        size_t n = 0;
        for (const char* d : {"templ/ic", "templ/ch", "templ/ef"}) n += gamefs::ListFiles(dir.Path() / d).size();
        return n;
    }
    testsupport::ScratchFolder dir;
};

TEST_F(Startup, PicturesAreDecryptedWithAProgressLineAndDeletedAtTheEnd) {
    auto r = Game("--frames 60 --shot p1:" + Quote(Shot("progress.png")) + " --shot 60:" + Quote(Shot("title.png")));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("picture"), std::string::npos) << r.output;  // every picture decrypted and loaded
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(testsupport::ReadPng(Shot("progress.png"), w, h, px));
    // The progress line is looked for in the bottom 32 rows, by counting near-white pixels rather
    // than comparing glyphs, so its exact wording may change.
    int text = 0;
    for (int y = 448; y < 480; ++y)
        for (int x = 10; x < 200; ++x) text += Bright(At(px, x, y));
    EXPECT_GT(text, 50);  // the line "処理中(001):..."
    // The middle of the picture must hold no near-white pixel at all, which shows that the bright
    // ones counted above belong to the line and not to a bright background.
    int elsewhere = 0;
    for (int y = 100; y < 400; ++y)
        for (int x = 100; x < 540; ++x) elsewhere += Bright(At(px, x, y));
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(At(px, 40, 200) & 0xFFFFFF, 0x7878C8u);  // the wait picture's frame
    ASSERT_TRUE(testsupport::ReadPng(Shot("title.png"), w, h, px));
    // Blue is the low byte and red is bits 16 to 23; comparing the two leaves the exact shade of
    // the sky open.
    EXPECT_GT(At(px, 20, 20) & 0xFF, (At(px, 20, 20) >> 16) & 0xFF);  // the title's blue sky
    EXPECT_EQ(DecryptedFiles(), 0u);

    // a second start decrypts them again
    r = Game("--frames 60 --shot 60:" + Quote(Shot("again.png")));
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(testsupport::ReadPng(Shot("again.png"), w, h, px));
    EXPECT_GT(At(px, 20, 20) & 0xFF, (At(px, 20, 20) >> 16) & 0xFF);
}

TEST_F(Startup, AWrongPasswordGivesNoPicturesAndAMessageButNoCrash) {
    auto r = Game("--frames 20", std::string(picturecrypt::kPasswordVariable) + "=not-the-one");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("picture not decrypted: angcg/ic/kaiwa3.rnn (wrong password"), std::string::npos)
        << r.output;
    // The message may name the picture and the reason, but the password that was tried must never
    // be printed.
    EXPECT_EQ(r.output.find("not-the-one"), std::string::npos);
    EXPECT_EQ(DecryptedFiles(), 0u);
}

// The progress picture exists while frame 1 does not, so decryption comes before the failed sound
// device ends the start. This early exit, with status 1, has to delete the decrypted pictures too.
TEST_F(Startup, WithoutASoundDeviceThePicturesAreStillDecryptedAndNoFrameRuns) {
    auto r = Game("--frames 50 --shot p1:" + Quote(Shot("progress.png")) + " --shot 1:" + Quote(Shot("frame.png")),
                  "TEMPLES_AUDIO_DRIVER=no-such-driver");
    EXPECT_EQ(r.status, 1) << r.output;
    const std::string message = "temples: no sound device could be opened";
    size_t at = r.output.find(message);
    ASSERT_NE(at, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(message, at + 1), std::string::npos);  // once
    EXPECT_TRUE(gamefs::Exists(Shot("progress.png")));
    EXPECT_FALSE(gamefs::Exists(Shot("frame.png")));
    EXPECT_EQ(DecryptedFiles(), 0u);
}

TEST_F(Startup, PatchesAreMergedFirstWithTheirMessageOnce) {
    dir.Write("PAC/cgcchange/WB00.vwn", "patched");
    dir.Write("PAC/cgcchange/bg01.vwn", "new");
    auto r = Game("--frames 2");
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string message = "修正パッチ: パッチ処理が終了しました";
    size_t at = r.output.find(message);
    ASSERT_NE(at, std::string::npos) << r.output;
    // Searching on from one past the first hit finds a repeat, if there is one.
    EXPECT_EQ(r.output.find(message, at + 1), std::string::npos);
    EXPECT_EQ(gamefs::ReadAll(dir.Path() / "bcag/cgc/WB00.vwn"), "patched");
    EXPECT_FALSE(gamefs::Exists(dir.Path() / "PAC"));
}

TEST(EncryptPictures, SealsAFolderIntoTheStoredLayout) {
    testsupport::ScratchFolder dir;
    dir.Write("src/ic/a.vnn", "picture a");
    dir.Write("src/ch/b.vte", "picture b");
    dir.Write("src/ef/c.vpg", "picture c");
    dir.Write("src/ic/notes.txt", "left out");
    // The file ends in a newline but the Decryptor below is given the password without it, so the
    // tool must not take the line end as part of the password.
    dir.Write("key.txt", "kagi-no-ana\n");
    auto tool = Quote(testsupport::Tool("encrypt_pictures"));
    auto r = testsupport::RunCommand(tool + " --password-file " + Quote((dir.Path() / "key.txt").string()) + " " +
                                     Quote((dir.Path() / "src").string()) + " " +
                                     Quote((dir.Path() / "out").string()));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("notes.txt"), std::string::npos) << r.output;
    EXPECT_EQ(gamefs::ListFiles(dir.Path() / "out/ic"), (std::vector<std::string>{"a.rnn"}));
    struct {
        const char* file;
        const char* picture;
    } sealed[] = {{"out/ic/a.rnn", "picture a"}, {"out/ch/b.rga", "picture b"}, {"out/ef/c.rpg", "picture c"}};
    // Both are made outside the loop so that `right` sees all three files, which the count of
    // derivations after it relies on.
    picturecrypt::Decryptor right("kagi-no-ana"), wrong(picturecrypt::kDefaultPassword);
    for (auto& s : sealed) {
        auto data = gamefs::ReadAll(dir.Path() / s.file);
        ASSERT_TRUE(data) << s.file;
        std::string picture;
        EXPECT_TRUE(right.Open(*data, picture)) << s.file;
        EXPECT_EQ(picture, s.picture);
        // Comes after the comparison because it is handed the same `picture` string.
        EXPECT_FALSE(wrong.Open(*data, picture)) << s.file;
    }
    // Three files opened with one derivation: the key is reused while the salt stays the same. A
    // salt for each file would make it 3.
    EXPECT_EQ(right.Derivations(), 1);  // one salt for the whole run

    for (const char* args : {"", "onlyone", "--bogus a b", "--iterations 5 a b"})
        EXPECT_EQ(testsupport::RunCommand(tool + " " + args).status, 2) << args;
    // A source folder that does not exist ends with the same status 2 as a bad command line.
    EXPECT_EQ(testsupport::RunCommand(tool + " " + Quote((dir.Path() / "missing").string()) + " x").status, 2);
}

}  // namespace
