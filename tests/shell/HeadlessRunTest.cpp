// The game as a whole, run headless from the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "platform/Files.h"
#include "support/Headless.h"
#include "support/Process.h"

namespace {

using testsupport::Quote;

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::MakeFixture(dir.Path())); }
    std::string Game(const std::string& args) {
        return Quote(testsupport::GameBinary()) + " --root " + Quote(dir.Path().string()) + " " + args;
    }
    testsupport::ScratchFolder dir;
};

TEST_F(HeadlessRun, RunsItsFramesAndEndsCleanly) {
    auto shot = dir.Path() / "shot.png";
    auto r = testsupport::RunCommand(Game("--headless --frames 120 --no-pace --shot 60:" + Quote(shot.string())));
    EXPECT_EQ(r.status, 0) << r.output;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(testsupport::ReadPng(shot, w, h, px));
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 480);
    // the title picture: a blue sky at the top, the name in pale yellow
    uint32_t sky = px[20 * 640 + 20];
    EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF);
    int yellow = 0;
    for (int y = 90; y < 160; ++y)
        for (int x = 200; x < 440; ++x) {
            uint32_t p = px[y * 640 + x];
            if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 120) ++yellow;
        }
    EXPECT_GT(yellow, 200);
    // the lock file is free again: another run starts and ends
    EXPECT_EQ(testsupport::RunCommand(Game("--headless --frames 1 --no-pace")).status, 0);
}

// About 15 seconds of paced frames; the pacing figures themselves belong to
// the benchmarks, the log's shape to this test.
TEST_F(HeadlessRun, APacedRunLogsEveryFrameWithRisingTimes) {
    auto log = dir.Path() / "frames.log";
    auto r = testsupport::RunCommand(Game("--headless --frames 1000 --frame-log " + Quote(log.string())));
    ASSERT_EQ(r.status, 0) << r.output;
    auto text = gamefs::ReadAll(log);
    ASSERT_TRUE(text);
    std::istringstream in(*text);
    std::string line;
    long long expected = 1, last = -1;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long long frame = 0, micros = 0;
        std::string extra;
        ASSERT_TRUE(fields >> frame >> micros) << "line " << expected << ": " << line;
        EXPECT_FALSE(fields >> extra) << line;
        ASSERT_EQ(frame, expected) << line;
        ASSERT_GT(micros, last) << line;
        last = micros;
        ++expected;
    }
    EXPECT_EQ(expected - 1, 1000);
    EXPECT_FALSE(gamefs::Exists(dir.Path() / "frames.log.tmp"));
}

TEST_F(HeadlessRun, AFrameLogThatCannotBeWrittenIsNamedAndTheRunGoesOn) {
    auto log = dir.Path() / "no-such-folder" / "frames.log";
    auto r = testsupport::RunCommand(Game("--headless --frames 3 --no-pace --frame-log " + Quote(log.string())));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frame log: cannot write"), std::string::npos) << r.output;
    EXPECT_FALSE(gamefs::Exists(log));
}

TEST_F(HeadlessRun, EscapeOnTheTitleQuits) {
    dir.Write("keys.txt", "10 Escape down\n12 Escape up\n");
    auto t0 = std::chrono::steady_clock::now();
    auto r = testsupport::RunCommand(Game("--headless --frames 100000 --keys " +
                                          Quote((dir.Path() / "keys.txt").string())));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
}

TEST_F(HeadlessRun, BadCommandLinesAreRefused) {
    for (const char* args : {"--frames", "--frames x", "--shot 5", "--shot 0:a.png", "--bogus", "--keys /nonexistent",
                             "--frame-log", "--draw-bands", "--draw-bands x", "--draw-bands -1", "--draw-bands 9"}) {
        auto r = testsupport::RunCommand(Game(args));
        EXPECT_EQ(r.status, 2) << args << ": " << r.output;
        EXPECT_NE(r.output, "") << args;
    }
    dir.Write("bad.txt", "1 Z sideways\n");
    auto r = testsupport::RunCommand(Game("--keys " + Quote((dir.Path() / "bad.txt").string())));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("line 1"), std::string::npos) << r.output;
    // The file, the line and the reason.
    dir.Write("f1x.txt", "1 F1 down\n2 F1x up\n");
    r = testsupport::RunCommand(Game("--keys " + Quote((dir.Path() / "f1x.txt").string())));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find((dir.Path() / "f1x.txt").string() + ": line 2: unknown key \"F1x\""), std::string::npos)
        << r.output;
}

// The pictures presented are the same, byte for byte, whether the back
// buffer is drawn by the main thread alone or by bands on several threads:
// a progress picture of the start-up, the title's fade and the title.
TEST_F(HeadlessRun, ShotsAreTheSameWithAndWithoutDrawingBands) {
    const char* shots[] = {"p1", "10", "60"};
    std::vector<uint32_t> pictures[2][3];
    const char* bands[] = {"1", "4"};
    for (int run = 0; run < 2; ++run) {
        std::string args = std::string("--headless --frames 61 --no-pace --seed 7 --draw-bands ") + bands[run];
        for (int s = 0; s < 3; ++s)
            args += std::string(" --shot ") + shots[s] + ":" +
                    Quote((dir.Path() / ("shot" + std::to_string(run) + "_" + std::to_string(s) + ".png")).string());
        auto r = testsupport::RunCommand(Game(args));
        ASSERT_EQ(r.status, 0) << r.output;
        for (int s = 0; s < 3; ++s) {
            int w = 0, h = 0;
            ASSERT_TRUE(testsupport::ReadPng(dir.Path() / ("shot" + std::to_string(run) + "_" + std::to_string(s) + ".png"),
                                             w, h, pictures[run][s]));
        }
    }
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(pictures[0][s] == pictures[1][s]) << "shot " << shots[s];
}

TEST_F(HeadlessRun, APictureMissingAmongPresentOnesIsNamedAsThisPlatformWritesIt) {
    ASSERT_TRUE(gamefs::RemoveFile(dir.Path() / "angcg/ic/cur.rnn"));
    auto r = testsupport::RunCommand(Game("--headless --frames 5 --no-pace"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("picture not loaded: templ/ic/cur.vnn ("), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find('\\'), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST_F(HeadlessRun, ATapWithinOneFrameActs) {
    // Esc pressed and let go before frame 30 reads the keyboard: the title
    // starts its exit fade on that frame and ends the game 29 frames later,
    // so a later shot never comes
    dir.Write("keys.txt", "30 Escape down\n30 Escape up\n");
    auto r = testsupport::RunCommand(Game("--headless --frames 1000 --no-pace --keys " +
                                          Quote((dir.Path() / "keys.txt").string()) + " --shot 60:" +
                                          Quote((dir.Path() / "late.png").string())));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("the run ended after 59 frames"), std::string::npos) << r.output;
}

TEST_F(HeadlessRun, TheLockLeavesNoFileBehind) {
    auto before = gamefs::ListFiles(dir.Path());
    ASSERT_EQ(testsupport::RunCommand(Game("--headless --frames 3 --no-pace")).status, 0);
    EXPECT_EQ(gamefs::ListFiles(dir.Path()), before);
}

}  // namespace
