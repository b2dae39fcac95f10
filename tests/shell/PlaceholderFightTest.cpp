// A fight on the placeholder folder is one that can be lost: after the
// opening (replayed), the leader walks down two rooms of the home forest
// and stands still; the monsters there walk up to its depth and hit it
// again and again until it falls, and the game is over. Through the game
// binary, seen by its state log.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenario/home/OpeningReplay.h"
#include "support/Headless.h"
#include "support/Process.h"
#include "support/Replay.h"

namespace {

TEST(PlaceholderFight, ALeaderWhoStandsStillIsHurtKnockedDownAndLoses) {
    testsupport::ScratchFolder dir;
    ASSERT_TRUE(testsupport::MakeFixture(dir.Path()));
    const int64_t done = hometest::kOpeningDone;
    const std::string keys = testsupport::ReplayKeys("opening.keys") + std::to_string(done + 50) + " Down down\n" +
                             std::to_string(done + 200) + " Down up\n";
    const testsupport::ReplayRun run = testsupport::RunReplay(dir.Path(), keys, done + 2100, hometest::kOpeningSeed);
    ASSERT_EQ(run.result.status, 0) << run.result.output;

    // the leader's hit points as they fall, the frames it was hurt, and
    // whether it fell and the game-over screen came
    std::set<long long> hitPoints;
    int hurtFrames = 0;
    bool fell = false, over = false, stoodInTheForest = false;
    for (const auto& l : run.log) {
        if (l.what != "frame" || l.pass < done + 200) continue;
        stoodInTheForest = stoodInTheForest || l.InRoom(3, 5);
        hitPoints.insert(l.Int("hp"));
        hurtFrames += l.Get("action") == "DAM";
        fell = fell || l.Get("action") == "DOWN";
        over = over || l.Int("mode") == 10;
    }
    EXPECT_TRUE(stoodInTheForest);
    EXPECT_GE(hitPoints.size(), 5u) << "hurt again and again";
    EXPECT_GT(hurtFrames, 20);
    EXPECT_EQ(*hitPoints.begin(), 0) << "the hit points run out";
    EXPECT_TRUE(fell) << "knocked down";
    EXPECT_TRUE(over) << "the game-over screen";
}

}  // namespace
