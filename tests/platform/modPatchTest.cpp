/*
 * Runs modPatch::ApplyPatches on a small game folder built for each test, then checks which files
 * arrived, what is left in PAC, which message boxes came up and what went to stderr. Each known
 * subfolder of PAC has a fixed destination, and a file leaves PAC only once it has been copied, so
 * a second Apply() acts as the next start of the game and picks up what remained. The fixture
 * collects boxes through a hook and stderr around each run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Files.h"
#include "platform/Sys.h"
#include "platform/modPatch.h"
#include "support/Headless.h"

namespace {

class Patches : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook keeps a pointer to this fixture, so TearDown has to replace it with an empty
        // one before the fixture goes.
        sys::SetMsgBoxHook([this](const std::string& text, const std::string& title) {
            boxes.push_back(title + ": " + text);
        });
    }
    void TearDown() override { sys::SetMsgBoxHook({}); }
    bool Exists(const char* rel) const { return gamefs::Exists(dir.Path() / rel); }
    // A missing file reads as "(none)", so a failed comparison tells it from an empty one.
    std::string Read(const char* rel) const { return gamefs::ReadAll(dir.Path() / rel).value_or("(none)"); }
    // err holds the latest run only, while boxes keeps growing; tests that apply twice clear boxes
    // in between.
    void Apply() {
        testing::internal::CaptureStderr();
        modPatch::ApplyPatches();
        err = testing::internal::GetCapturedStderr();
    }
    testsupport::ScratchFolder dir;
    std::vector<std::string> boxes;
    std::string err;
};

const std::string kDone = "修正パッチ: パッチ処理が終了しました";

TEST_F(Patches, NoPatchFolderDoesNothing) {
    Apply();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(modPatch::PatchStatus, 0);
}

TEST_F(Patches, AnEmptyPatchFolderIsRemovedSilently) {
    std::filesystem::create_directories(dir.Path() / "PAC");
    Apply();
    EXPECT_FALSE(Exists("PAC"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Patches, TwoBackgroundsAreCopiedAndTheFoldersRemoved) {
    dir.Write("bcag/CGC/bg01.vwn", "old");
    dir.Write("PAC/cgcchange/bg01.vwn", "new 1");
    dir.Write("PAC/cgcchange/bg02.vwn", "new 2");
    Apply();
    EXPECT_EQ(Read("bcag/CGC/bg01.vwn"), "new 1");
    EXPECT_EQ(Read("bcag/CGC/bg02.vwn"), "new 2");
    EXPECT_FALSE(Exists("PAC"));
    EXPECT_EQ(boxes, (std::vector<std::string>{kDone}));
    EXPECT_EQ(err, "");
    // the next start finds nothing to do
    boxes.clear();
    Apply();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Patches, DestinationsMatchWithoutRegardToCase) {
    dir.Write("stk/ef/keep.vrp", "kept");
    dir.Write("stk/talk1.txt", "old");
    dir.Write("angcg/ch/x.rnn", "old");
    dir.Write("PAC/stkchange/talk1.txt", "new talk");
    dir.Write("PAC/chchange/x.rnn", "new picture");
    std::filesystem::create_directories(dir.Path() / "PAC/effchange");  // empty: just removed
    Apply();
    EXPECT_EQ(Read("stk/talk1.txt"), "new talk");
    EXPECT_EQ(Read("stk/ef/keep.vrp"), "kept");
    // The files went into the existing "stk". A second folder in capitals would split the game's
    // data on a file system that tells the two apart.
    EXPECT_FALSE(Exists("STK"));
    EXPECT_EQ(Read("angcg/ch/x.rnn"), "new picture");
    EXPECT_FALSE(Exists("PAC"));
    EXPECT_EQ(boxes, (std::vector<std::string>{kDone}));
}

TEST_F(Patches, OnlyEmptySubfoldersGiveNoMessage) {
    std::filesystem::create_directories(dir.Path() / "PAC/stkchange");
    std::filesystem::create_directories(dir.Path() / "PAC/chchange");
    Apply();
    EXPECT_FALSE(Exists("PAC"));
    EXPECT_TRUE(boxes.empty());
    // The status is set because a PAC folder was found, even though nothing was copied and no box
    // appeared.
    EXPECT_EQ(modPatch::PatchStatus, 1);
}

TEST_F(Patches, AFailedCopyKeepsItsFileForTheNextStart) {
    // A plain file under the folder's name makes the copy into it fail. The other subfolder is
    // still handled, and the box carries the same title with a different text.
    dir.Write("angcg/ef", "a file where the folder should be");
    dir.Write("PAC/effchange/glow.rpg", "new glow");
    dir.Write("PAC/cgcchange/bg.vwn", "new bg");
    Apply();
    EXPECT_EQ(Read("bcag/CGC/bg.vwn"), "new bg");
    EXPECT_FALSE(Exists("PAC/cgcchange"));
    EXPECT_EQ(Read("PAC/effchange/glow.rpg"), "new glow");
    EXPECT_NE(err.find("effchange"), std::string::npos) << err;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0], kDone);
    EXPECT_EQ(boxes[0].rfind("修正パッチ: ", 0), 0u);

    std::filesystem::remove(dir.Path() / "angcg/ef");
    std::filesystem::create_directories(dir.Path() / "angcg/ef");
    boxes.clear();
    Apply();
    EXPECT_EQ(Read("angcg/ef/glow.rpg"), "new glow");
    EXPECT_FALSE(Exists("PAC"));
    EXPECT_EQ(boxes, (std::vector<std::string>{kDone}));
}

TEST_F(Patches, EntriesItDoesNotKnowStayInPlace) {
    dir.Write("PAC/stkchange/a.txt", "a");
    // Subfolders are not entered and loose files are not touched, so PAC stays. The closing
    // message still comes, as a.txt was copied.
    dir.Write("PAC/stkchange/sub/b.txt", "b");
    dir.Write("PAC/readme.txt", "notes");
    Apply();
    EXPECT_EQ(Read("STK/a.txt"), "a");
    EXPECT_FALSE(Exists("PAC/stkchange/a.txt"));
    EXPECT_EQ(Read("PAC/stkchange/sub/b.txt"), "b");
    EXPECT_EQ(Read("PAC/readme.txt"), "notes");
    EXPECT_EQ(boxes, (std::vector<std::string>{kDone}));
    EXPECT_NE(err.find("stays"), std::string::npos) << err;
}

TEST_F(Patches, ANameThatIsNoPlainNameIsNotCopied) {
    // a Linux file name may hold backslashes, which the game reads as separators
    std::filesystem::create_directories(dir.Path() / "PAC/stkchange");
    gamefs::WriteAtomic(dir.Path() / "PAC/stkchange" / "..\\..\\evil.txt", "x");
    Apply();
    EXPECT_FALSE(Exists("evil.txt"));
    // Read as separators, the backslashes would lead from STK up two levels, to a place next to
    // the game folder.
    EXPECT_FALSE(Exists("../evil.txt"));
    EXPECT_TRUE(Exists("PAC/stkchange/..\\..\\evil.txt"));
    EXPECT_NE(err.find("not a plain file name"), std::string::npos) << err;
}

}  // namespace
