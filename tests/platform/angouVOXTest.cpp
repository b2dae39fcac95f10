// Working folders, the start-up decryption and its progress frames.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/FrameGlobals.h"
#include "platform/PictureCrypt.h"
#include "platform/angouVOX.h"
#include "support/Headless.h"

namespace {

// Seals pictures the way the encryption tool does (fewer iterations, for speed).
const picturecrypt::Encryptor& Sealer() {
    // Built on first use and kept for the whole test program, so every picture sealed through it
    // belongs to one encryption run and opens with one derived key. The tests that want
    // PictureKeyDerivations() to be 1 rest on this.
    static picturecrypt::Encryptor enc(picturecrypt::kDefaultPassword, 2000);
    return enc;
}

// EXPECT and not ASSERT, since ASSERT returns without a value and so works only in void functions.
// A failed seal is recorded and the test goes on with whatever out holds.
std::string Sealed(const std::string& picture) {
    std::string out;
    EXPECT_TRUE(Sealer().Seal(picture, out));
    return out;
}

TEST(PictureNames, TheRuleAndItsReverse) {
    // Each row is checked in both directions, so the two name functions must stay exact inverses:
    // rnn and vnn, rga and vte, rpg and vpg. No dot is needed before the three letters, as "barnn"
    // shows.
    struct {
        const char* stored;
        const char* picture;
    } cases[] = {
        {"face.rnn", "face.vnn"}, {"x.rga", "x.vte"}, {"glow.rpg", "glow.vpg"},
        {"rnn", "vnn"},           {"barnn", "bavnn"},  // only the last three letters count
    };
    for (auto& c : cases) {
        EXPECT_EQ(angouVOX::DecryptedName(c.stored), c.picture);
        EXPECT_EQ(angouVOX::EncryptedName(c.picture), c.stored);
    }
    // An empty result means "not a stored picture". Capitals do not match, "nn" is shorter than an
    // ending, and a name that is already decrypted has no further decrypted name.
    for (const char* other : {"FACE.RNN", "face.rn", "a.png", "nn", "", "face.vnn"})
        EXPECT_EQ(angouVOX::DecryptedName(other), "") << other;
}

TEST(PictureCrypt, SealedPicturesOpenOnlyWhole) {
    const std::string picture = "\x89PNG picture bytes";
    const std::string good = Sealed(picture);
    picturecrypt::Decryptor d(picturecrypt::kDefaultPassword);
    std::string out, error;
    ASSERT_TRUE(d.Open(good, out, &error)) << error;
    EXPECT_EQ(out, picture);

    // Works on a copy and changes one bit only, so good stays usable for the next row and for the
    // wrong password check at the end.
    auto flipped = [&](size_t at) {
        std::string s = good;
        s[at] = static_cast<char>(s[at] ^ 1);
        return s;
    };
    std::string bigIterations = good;
    // With the 2000 rounds of Sealer() (0x7D0) in the lower bytes, the count becomes 0x7F0007D0,
    // or 2,130,708,432. The row below wants it turned down for the count itself, not reported as a
    // wrong password.
    bigIterations[11] = '\x7F';  // asks for two billion rounds
    struct {
        const char* what;
        std::string data;
        // Only a part of the message has to match. A flipped salt gives a different key from the
        // same password, so it ends in the same message as a damaged picture or tag: the two
        // causes cannot be told apart.
        const char* reason;
    } bad[] = {
        {"empty", "", "not an encrypted picture"},
        {"plain picture", picture, "not an encrypted picture"},
        {"header only", good.substr(0, 40), "truncated"},
        {"last byte cut", good.substr(0, good.size() - 1), "wrong password or damaged"},
        {"picture byte flipped", flipped(45), "wrong password or damaged"},
        {"salt flipped", flipped(13), "wrong password or damaged"},
        {"tag flipped", flipped(good.size() - 2), "wrong password or damaged"},
        {"version", flipped(4), "unknown format"},
        {"hostile iterations", bigIterations, "unacceptable"},
    };
    for (auto& b : bad) {
        // Filled before each call to show that a failed Open empties the output; without this a
        // leftover picture from an earlier call could be taken for the result.
        out = "stale";
        EXPECT_FALSE(d.Open(b.data, out, &error)) << b.what;
        EXPECT_EQ(out, "") << b.what;
        EXPECT_NE(error.find(b.reason), std::string::npos) << b.what << ": " << error;
    }
    picturecrypt::Decryptor wrong("angou-templx");
    EXPECT_FALSE(wrong.Open(good, out, &error));
    EXPECT_NE(error.find("wrong password"), std::string::npos);
}

// Many threads opening files of two encryption runs at once: each key is
// derived once, every picture comes out whole; a key prepared from a header
// ahead of the files is not derived again.
TEST(PictureCrypt, ThreadsShareTheKeysDerivedOnce) {
    // Same password and same rounds, yet two runs with a key each. Even pictures come from first
    // and odd ones from second, and their lengths grow by 37 bytes a step, starting with no
    // padding at all.
    picturecrypt::Encryptor first(picturecrypt::kDefaultPassword, 2000), second(picturecrypt::kDefaultPassword, 2000);
    std::vector<std::string> pictures, sealed;
    for (int i = 0; i < 64; ++i) {
        pictures.push_back("picture " + std::to_string(i) + std::string(static_cast<size_t>(i * 37), 'x'));
        std::string out;
        ASSERT_TRUE((i % 2 ? second : first).Seal(pictures.back(), out));
        sealed.push_back(out);
    }
    picturecrypt::Decryptor d(picturecrypt::kDefaultPassword);
    EXPECT_FALSE(d.Prepare("not a header of ours, though long enough for one"));
    // The header alone is enough to derive a key. sealed[0] comes from first, so from here on only
    // the key of second is still to be derived.
    EXPECT_TRUE(d.Prepare(std::string_view(sealed[0]).substr(0, picturecrypt::kHeaderSize)));
    EXPECT_EQ(d.Derivations(), 1);
    // Sized before the threads start, so that no element moves while they write. Each index
    // belongs to one thread, so the strings need no lock; only the failure count is shared, and it
    // is atomic.
    std::vector<std::string> opened(sealed.size());
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    // Thread t takes pictures t, t + 4, t + 8 and so on. Threads 1 and 3 therefore both start on
    // pictures of second, whose key does not exist yet, and may ask for it at the same moment. The
    // loop variable t is captured by value because it changes while the threads run.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (size_t i = static_cast<size_t>(t); i < sealed.size(); i += 4)
                if (!d.Open(sealed[i], opened[i])) ++failures;
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(opened, pictures);
    // One key from Prepare and one derived by the threads. A higher count would mean that two
    // threads derived the same key, or that the prepared one was not found.
    EXPECT_EQ(d.Derivations(), 2);
}

TEST(PictureCrypt, ThePasswordSetting) {
    // The setting's name matches in any letter case, blanks around the equals sign are optional
    // and the line end, "\r\n" included, is no part of the password. A commented line or one
    // without an equals sign gives an empty string.
    struct {
        const char* text;
        const char* password;
    } cases[] = {
        {"picture_password = kagi-no-ana\r\n", "kagi-no-ana"},
        {"# a comment\nother = 1\nPicture_Password=abc\n", "abc"},
        {"#picture_password = no\n", ""},
        {"picture_password\n", ""},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(picturecrypt::PasswordFromSettings(c.text), c.password) << c.text;

    testsupport::ScratchFolder dir;
    // The variable wins over the file, and the file over the built-in password. One inherited from
    // the shell would hide both other sources, so it is cleared first. It is cleared again at the
    // end because the environment is shared by all tests in the process.
    unsetenv(picturecrypt::kPasswordVariable);
    EXPECT_EQ(picturecrypt::PicturePassword(), "angou-temple");
    dir.Write("temples.ini", "picture_password = from-file\n");
    EXPECT_EQ(picturecrypt::PicturePassword(), "from-file");
    setenv(picturecrypt::kPasswordVariable, "from-env", 1);
    EXPECT_EQ(picturecrypt::PicturePassword(), "from-env");
    unsetenv(picturecrypt::kPasswordVariable);
}

class Decryption : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so the scratch folder is already in place when
    // PrepareWorkFolders makes the working folders in it. Settings that are global to the process
    // are put back to known values, as an earlier test may have changed them.
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        unsetenv(picturecrypt::kPasswordVariable);
        FormVM::QuitFlag = 0;
        FormVM::Fps30Phase = 0;
        ConfigFile::Fps30Mode = false;
        angouVOX::PrepareWorkFolders();
        DX3DM::SetDrawRecorder(&calls);
        // A slow start-up: every file takes a frame time, so each one gets
        // its progress frame.
        clock.StepEveryReading(15);
    }
    void TearDown() override {
        // The recorder points at the calls member, so it has to be taken away before the fixture
        // is destroyed; later drawing would otherwise write into a dead vector.
        DX3DM::SetDrawRecorder(nullptr);
        DX3DM::TextureSlots[1].reset();
        ConfigFile::Fps30Mode = false;
        FormVM::QuitFlag = 0;
    }
    // Keeps the progress lines in drawing order and drops the sprites of the wait picture, so
    // tests can compare texts whether or not that picture is drawn.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& c : calls)
            if (c.kind == DX3DM::DrawCall::Text) t.push_back(c.text);
        return t;
    }
    // Takes a path as the game writes it, with backslashes and a leading one, and lets gamefs turn
    // it into a real path.
    bool Has(const std::string& gamePath) const { return gamefs::IsRegularFile(gamefs::Resolve(gamePath)); }
    testsupport::ScratchFolder dir;
    testsupport::FakeClock clock;
    std::vector<DX3DM::DrawCall> calls;
};

TEST_F(Decryption, TheWorkingFoldersAreMade) {
    for (const char* d : {"templ", "templ/ic", "templ/ch", "templ/ef", "SAVE", "SAVE/MAP", "SAVE/MAP/dat-1",
                          "SAVE/MAP/dat0"})
        EXPECT_TRUE(gamefs::IsDirectory(dir.Path() / d)) << d;
    EXPECT_EQ(angouVOX::ImageRoot, "\\templ\\");
}

TEST_F(Decryption, EveryFileDrawsAProgressFrameNamingTheNext) {
    for (int i = 1; i <= 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "p%02d.rnn", i);
        dir.Write(std::string("angcg/ic/") + name, Sealed("picture " + std::to_string(i)));
    }
    testsupport::WriteSolidPng(dir.Path() / "mus/Wait1.jpg", 4, 4, 0xFF204060u);
    angouVOX::LoadWaitPicture();
    angouVOX::DecryptFolder("\\angcg\\ic\\", "\\templ\\ic\\");
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 12u);
    // The number counts the files finished and the name is the file that comes next: after p01 the
    // line reads 001 and p02. After the twelfth file nothing follows, so the name is empty.
    EXPECT_EQ(texts[0], "処理中(001):p02.rnn");
    EXPECT_EQ(texts[10], "処理中(011):p12.rnn");
    EXPECT_EQ(texts[11], "処理中(012):");
    // The wait picture, in texture slot 1, is drawn before the text, so the text lies on top of
    // it.
    EXPECT_EQ(calls.front().kind, DX3DM::DrawCall::Sprite);
    EXPECT_EQ(calls.front().slot, 1);
    EXPECT_EQ(calls.back().rect.Left, 10);
    EXPECT_EQ(calls.back().rect.Top, 448);
    EXPECT_EQ(calls.back().rect.Right, 620);
    EXPECT_EQ(calls.back().rect.Bottom, 480);
    EXPECT_EQ(calls.back().color, 0xFFFFFFFFu);
    EXPECT_EQ(gamefs::ReadAll(dir.Path() / "templ/ic/p07.vnn"), "picture 7");
    EXPECT_EQ(angouVOX::PictureKeyDerivations(), 1);  // one key for the whole start
    EXPECT_EQ(FormVM::QuitFlag, 0);
}

TEST_F(Decryption, ProgressFramesComeAtMostOncePerFrameTimeAndAfterTheLastFile) {
    for (int i = 1; i <= 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "p%02d.rnn", i);
        dir.Write(std::string("angcg/ic/") + name, Sealed("picture " + std::to_string(i)));
    }
    // Each reading of the clock moves it on by msPerFile. At 5 ms a new frame is due after three
    // files (15 ms), giving 1, 4, 7 and 10. At 14 ms one file is not enough but two are (28 ms),
    // giving the odd numbers. File 12 gets its frame even when the time is not up, so the final
    // count is shown.
    struct Case {
        int msPerFile;
        std::vector<std::string> texts;
    } cases[] = {
        {0, {"処理中(001):p02.rnn", "処理中(012):"}},  // a fast machine: the first and the last
        {5, {"処理中(001):p02.rnn", "処理中(004):p05.rnn", "処理中(007):p08.rnn", "処理中(010):p11.rnn",
             "処理中(012):"}},
        {14, {"処理中(001):p02.rnn", "処理中(003):p04.rnn", "処理中(005):p06.rnn", "処理中(007):p08.rnn",
              "処理中(009):p10.rnn", "処理中(011):p12.rnn", "処理中(012):"}},
    };
    for (const Case& c : cases) {
        angouVOX::PrepareWorkFolders();
        clock.StepEveryReading(c.msPerFile);
        calls.clear();
        // The present counter runs on through the whole process, so only the difference counts:
        // one present for each progress line.
        const int64_t presents = gfx::PresentCount();
        angouVOX::DecryptFolder("\\angcg\\ic\\", "\\templ\\ic\\");
        EXPECT_EQ(Texts(), c.texts) << c.msPerFile << " ms per file";
        EXPECT_EQ(gfx::PresentCount() - presents, static_cast<int64_t>(c.texts.size()));
        EXPECT_EQ(gamefs::ListFiles(dir.Path() / "templ/ic").size(), 12u);  // every file all the same
    }
}

TEST_F(Decryption, TheThreeFoldersCountFromOneEachAndThirtyFramesSkipTheWaitPicture) {
    dir.Write("angcg/ic/a.rnn", Sealed("a"));
    dir.Write("angcg/ic/b.rga", Sealed("b"));
    dir.Write("angcg/ef/c.rpg", Sealed("c"));
    dir.Write("angcg/ch/d.rnn", Sealed("d"));
    testsupport::WriteSolidPng(dir.Path() / "mus/Wait1.jpg", 4, 4, 0xFF204060u);
    testsupport::WriteSolidPng(dir.Path() / "mus/Wait2.jpg", 4, 4, 0xFF604020u);
    // Thirty-frame mode makes LoadWaitPicture put Wait2.jpg into slot 1 in place of Wait1.jpg, but
    // the progress frames then hold text only. The slot is checked by the texture's name, as no
    // sprite call shows it.
    ConfigFile::Fps30Mode = true;
    angouVOX::LoadWaitPicture();
    angouVOX::DecryptDataFolders();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"処理中(001):b.rga", "処理中(002):", "処理中(001):",
                                                 "処理中(001):"}));
    for (const auto& c : calls) EXPECT_EQ(c.kind, DX3DM::DrawCall::Text);
    for (const char* p : {"\\templ\\ic\\a.vnn", "\\templ\\ic\\b.vte", "\\templ\\ef\\c.vpg", "\\templ\\ch\\d.vnn"})
        EXPECT_TRUE(Has(p)) << p;
    EXPECT_NE(gfx::Name(DX3DM::TextureSlots[1].get()).find("Wait2.jpg"), std::string::npos);

    // Removes the decrypted pictures only. The working folders stay for later use, and so do the
    // sealed files they came from.
    angouVOX::DeleteTempFiles();
    for (const char* p : {"\\templ\\ic\\a.vnn", "\\templ\\ic\\b.vte", "\\templ\\ef\\c.vpg", "\\templ\\ch\\d.vnn"})
        EXPECT_FALSE(Has(p)) << p;
    EXPECT_TRUE(gamefs::IsDirectory(dir.Path() / "templ/ch"));
    EXPECT_TRUE(Has("\\angcg\\ch\\d.rnn"));
}

TEST_F(Decryption, ABadFileLeavesNoPictureAndIsNamed) {
    const std::string good = Sealed("good picture");
    dir.Write("angcg/ef/a-good.rnn", good);
    dir.Write("angcg/ef/b-cut.rnn", good.substr(0, good.size() / 2));
    dir.Write("angcg/ef/c-plain.rnn", "\x89PNG not sealed");
    std::string damaged = good;
    damaged[50] = static_cast<char>(damaged[50] ^ 0x40);
    dir.Write("angcg/ef/d-damaged.rnn", damaged);
    dir.Write("angcg/ef/notes.txt", "not a picture");
    // A copy from an earlier run must go when its source no longer opens, or the game would show
    // an old picture as if it were the current one.
    dir.Write("templ/ef/d-damaged.vnn", "stale copy of an earlier run");
    testing::internal::CaptureStderr();
    angouVOX::DecryptFolder("\\angcg\\ef\\", "\\templ\\ef\\");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gamefs::ReadAll(dir.Path() / "templ/ef/a-good.vnn"), "good picture");
    for (const char* name : {"b-cut", "c-plain", "d-damaged"}) {
        EXPECT_FALSE(Has(std::string("\\templ\\ef\\") + name + ".vnn")) << name;
        EXPECT_NE(err.find(std::string("angcg/ef/") + name + ".rnn"), std::string::npos) << err;
    }
    EXPECT_EQ(err.find("notes"), std::string::npos);  // not a stored picture: left alone
    EXPECT_EQ(gamefs::ListFiles(dir.Path() / "templ/ef"), (std::vector<std::string>{"a-good.vnn"}));
    // Failed files count as progress too: one good and three bad give four frames. notes.txt is
    // not a stored picture and gets none.
    EXPECT_EQ(Texts().size(), 4u);
    EXPECT_EQ(FormVM::QuitFlag, 0);
}

TEST_F(Decryption, AWrongPasswordGivesNoPictures) {
    dir.Write("angcg/ch/a.rnn", Sealed("a"));
    // Written after SetUp has already called PrepareWorkFolders, so the password has to be read
    // later than that, when decryption begins.
    dir.Write("temples.ini", "picture_password = something-else\n");
    testing::internal::CaptureStderr();
    angouVOX::DecryptFolder("\\angcg\\ch\\", "\\templ\\ch\\");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Has("\\templ\\ch\\a.vnn"));
    EXPECT_NE(err.find("wrong password"), std::string::npos) << err;
    EXPECT_EQ(err.find("something-else"), std::string::npos);  // the password is never shown
}

TEST_F(Decryption, EachGameFolderHasKeysOfItsOwn) {
    // Game folders sealed by runs of their own (each its own salt), opened
    // one after another by one process, each the only folder its keys count
    // for: twice as many folders as one folder may have keys all decrypt.
    for (int folder = 1; folder <= 16; ++folder) {
        // While it lives, this folder takes the place of the fixture's own as the game folder. It
        // must exist before PrepareWorkFolders, which makes the templ folders inside it.
        testsupport::ScratchFolder game;
        angouVOX::PrepareWorkFolders();
        const picturecrypt::Encryptor run(picturecrypt::kDefaultPassword, picturecrypt::kMinIterations);
        std::string sealed;
        ASSERT_TRUE(run.Seal("picture of folder " + std::to_string(folder), sealed));
        game.Write("angcg/ic/p.rnn", sealed);
        testing::internal::CaptureStderr();
        angouVOX::DecryptFolder("\\angcg\\ic\\", "\\templ\\ic\\");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(gamefs::ReadAll(game.Path() / "templ/ic/p.vnn"), "picture of folder " + std::to_string(folder))
            << "folder " << folder << ": " << err;
        EXPECT_EQ(angouVOX::PictureKeyDerivations(), 1) << "folder " << folder;
    }
}

// The run started with the program gives what the folders decrypted when
// they are called for give: the same progress frames in the same order, the
// same pictures, each bad file named once, one key for the start, whatever
// the order the folders are called for in.
TEST_F(Decryption, TheRunStartedWithTheProgramGivesWhatEachFolderGives) {
    dir.Write("angcg/ic/a.rnn", Sealed("a"));
    dir.Write("angcg/ic/b-bad.rnn", "not sealed");
    dir.Write("angcg/ic/c.rga", Sealed("c"));
    dir.Write("angcg/ef/d.rpg", Sealed("d"));
    dir.Write("angcg/ch/e.rnn", Sealed("e"));
    dir.Write("angcg/ch/f.rnn", Sealed("f"));
    const std::vector<std::string> ic = {"処理中(001):b-bad.rnn", "処理中(002):c.rga", "処理中(003):"},
                                   ef = {"処理中(001):"}, ch = {"処理中(001):f.rnn", "処理中(002):"};
    auto joined = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const char* kIc[] = {"\\angcg\\ic\\", "\\templ\\ic\\"};
    const char* kEf[] = {"\\angcg\\ef\\", "\\templ\\ef\\"};
    const char* kCh[] = {"\\angcg\\ch\\", "\\templ\\ch\\"};
    struct Case {
        const char* what;
        bool started;
        // Each entry points to one of the source and target pairs above, in the order the folders
        // are called for. The expected texts follow that order, not the order in which the work
        // gets done.
        std::vector<const char**> order;
        std::vector<std::string> texts;
    } cases[] = {
        {"called in turn", false, {kIc, kEf, kCh}, joined({ic, ef, ch})},
        {"started with the program", true, {kIc, kEf, kCh}, joined({ic, ef, ch})},
        {"started, the last folder first", true, {kCh, kIc, kEf}, joined({ch, ic, ef})},
        {"started, the second folder first", true, {kEf, kIc, kCh}, joined({ef, ic, ch})},
    };
    for (const Case& c : cases) {
        // Clears the pictures of the case before, so that no case passes on leftovers.
        angouVOX::DeleteTempFiles();
        calls.clear();
        testing::internal::CaptureStderr();
        if (c.started) angouVOX::StartPictureDecryption();
        for (const char** folder : c.order) angouVOX::DecryptFolder(folder[0], folder[1]);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Texts(), c.texts) << c.what;
        EXPECT_EQ(gamefs::ListFiles(dir.Path() / "templ/ic"), (std::vector<std::string>{"a.vnn", "c.vte"})) << c.what;
        EXPECT_EQ(gamefs::ReadAll(dir.Path() / "templ/ef/d.vpg"), "d") << c.what;
        EXPECT_EQ(gamefs::ListFiles(dir.Path() / "templ/ch"), (std::vector<std::string>{"e.vnn", "f.vnn"})) << c.what;
        // Found once, and not again when the search goes on one character further: the bad file is
        // reported a single time even when the early run and the folder call both deal with it.
        const size_t named = err.find("b-bad.rnn");
        EXPECT_NE(named, std::string::npos) << c.what;
        EXPECT_EQ(err.find("b-bad.rnn", named + 1), std::string::npos) << c.what << ": " << err;
    }
    EXPECT_EQ(angouVOX::PictureKeyDerivations(), 1);
}

// A start that ends before the pictures are shown (the window could not be
// opened, say) leaves none of them behind once the decrypted pictures are
// deleted, however far its workers had come; the next start decrypts all.
TEST_F(Decryption, AStartEndedEarlyLeavesNoPictures) {
    for (int i = 0; i < 40; ++i) dir.Write("angcg/ch/p" + std::to_string(i) + ".rnn", Sealed(std::string(4096, 'p')));
    dir.Write("angcg/ic/a.rnn", Sealed("a"));
    angouVOX::StartPictureDecryption();
    // Comes right after the start, with up to 41 files still in work. No worker may write a
    // picture once this returns, or the folder checks below would find it.
    angouVOX::DeleteTempFiles();
    for (const char* folder : {"templ/ic", "templ/ef", "templ/ch"})
        EXPECT_TRUE(gamefs::ListFiles(dir.Path() / folder).empty()) << folder;
    angouVOX::DecryptDataFolders();
    EXPECT_EQ(gamefs::ListFiles(dir.Path() / "templ/ch").size(), 40u);
    EXPECT_EQ(gamefs::ReadAll(dir.Path() / "templ/ic/a.vnn"), "a");
}

// SetUp makes the working folders but no angcg folder, so the source is missing here. Even the
// closing frame, otherwise drawn after the last file, is left out.
TEST_F(Decryption, AnEmptyOrMissingFolderDrawsNothing) {
    angouVOX::DecryptFolder("\\angcg\\ic\\", "\\templ\\ic\\");
    EXPECT_TRUE(calls.empty());
}

}  // namespace
