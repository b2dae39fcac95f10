// Saves killed part way: a child process saves again and again and is killed
// at every step of its saves, and at random moments. After each kill every
// slot that held a save loads, with its old save or its new one, whole, and
// the last-slot file names a slot that loads.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "SaveFixture.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/hensu.h"
#include "platform/Files.h"
#include "platform/SeqFile.h"
#include "support/Process.h"

extern char** environ;

namespace {

using namespace savetest;
using FILELOAD::SlotState;

// The child's saves: i goes to slot 1 + i % 2 with Money i (see
// tools/save_stress.cpp).
constexpr long kSeedSaves = 2;   // saves 1 and 2 fill both slots
constexpr long kFirstSave = 3;   // the saves that are killed: 3, 4, 5
constexpr long kKilledSaves = 3;

std::string StressCommand(const std::filesystem::path& dir, long first, long count, const std::string& extra) {
    return testsupport::Quote(testsupport::Tool("save_stress")) + " " + testsupport::Quote(dir.string()) + " " +
           std::to_string(first) + " " + std::to_string(count) + extra;
}

int16_t MapLevelOf(const std::filesystem::path& file) {
    seqfile::Reader in;
    int16_t maxX = 0, maxY = 0, level = -1;
    if (!in.Open(file, gamefs::limits::kMapState) || !in.ReadValues(maxX, maxY, level)) return -1;
    return level;
}

// Every slot loads a whole save of its own, at least as new as the seed's.
void ExpectWholeSlots(long lastSave) {
    for (int16_t slot = 1; slot <= 2; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        FILELOAD::SaveData d;
        std::string fault;
        ASSERT_EQ(FILELOAD::ReadSaveSlot(slot, d, &fault), SlotState::Saved) << fault;
        const long save = d.Money;
        EXPECT_EQ(1 + save % 2, slot);
        EXPECT_GE(save, 1);
        EXPECT_LE(save, lastSave);
        // Its map states belong to the same save.
        std::vector<std::string> files = {"MP1.vrm", "MP7.vrm", "data.vrm"};
        if (save % 2 == 1) files = {"MP1.vrm", "MP7.vrm", "MP9.vrm", "data.vrm"};
        const std::string dir = "SAVE/MAP/dat" + std::to_string(slot);
        EXPECT_EQ(FilesIn(dir), files);
        for (const std::string& f : files) {
            if (f != "data.vrm") {
                EXPECT_EQ(MapLevelOf(gamefs::Root() / dir / f), save) << f;
            }
        }
    }
    FILELOAD::CurrentSaveSlot = 0;
    FILELOAD::LoadContinueSlot();
    EXPECT_TRUE(FILELOAD::CurrentSaveSlot == 1 || FILELOAD::CurrentSaveSlot == 2) << FILELOAD::CurrentSaveSlot;
    // Nothing of the broken save is left beside the slots.
    EXPECT_EQ(SaveMapEntries(), (std::vector<std::string>{"cont.txt", "dat-1", "dat1", "dat2"}));
}

class SaveCrash : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        ASSERT_EQ(testsupport::RunCommand(StressCommand(seed.Path(), 1, kSeedSaves, Mode())).status, 0);
    }
    void TearDown() override { hensu::ResetGameState(); }
    std::string Mode() const { return GetParam() ? "" : " --two-step"; }
    // A copy of the seed folder, made the game folder while it lives.
    std::unique_ptr<testsupport::ScratchFolder> FreshCopy() const {
        auto dir = std::make_unique<testsupport::ScratchFolder>();
        std::filesystem::copy(seed.Path(), dir->Path(), std::filesystem::copy_options::recursive);
        return dir;
    }

    testsupport::ScratchFolder seed;
};

TEST_P(SaveCrash, KilledAtEveryStep) {
    long steps = 0;
    {
        auto dir = FreshCopy();
        const auto run = testsupport::RunCommand(StressCommand(dir->Path(), kFirstSave, kKilledSaves, Mode()));
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_EQ(std::sscanf(run.output.c_str(), "steps %ld", &steps), 1) << run.output;
        ExpectWholeSlots(kFirstSave + kKilledSaves - 1);
    }
    ASSERT_GE(steps, 3 * 9);
    for (long k = 1; k <= steps; ++k) {
        SCOPED_TRACE("killed at step " + std::to_string(k));
        auto dir = FreshCopy();
        const auto run = testsupport::RunCommand(
            StressCommand(dir->Path(), kFirstSave, kKilledSaves, Mode() + " --kill-at " + std::to_string(k)));
        ASSERT_EQ(run.output.find("steps"), std::string::npos) << "not killed: " << run.output;
        ExpectWholeSlots(kFirstSave + kKilledSaves - 1);
        if (HasFailure()) return;
    }
}

TEST_P(SaveCrash, KilledAtRandomMoments) {
    const std::string tool = testsupport::Tool("save_stress");
    std::mt19937 rng(GetParam() ? 11 : 12);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto dir = FreshCopy();
        std::vector<std::string> args = {tool, dir->Path().string(), std::to_string(kFirstSave), "1000000"};
        if (!GetParam()) args.push_back("--two-step");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + rng() % 200));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        ExpectWholeSlots(1000000 + kFirstSave);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Swap, SaveCrash, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Exchange" : "TwoRenames"; });

}  // namespace
