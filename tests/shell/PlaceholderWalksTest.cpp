// The placeholder monsters' two walks, as the placeholder tool writes them,
// run by the common enemy step: a monster far along the room from the
// leader and 150 pixels behind it in depth comes to the leader's depth on
// the first, and the second takes it to a random depth; a walk that moved
// along the room only (whole pixels of a slow diagonal) would leave it where
// it was in depth, never near enough to hit.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/EnemyFixture.h"
#include "support/Process.h"

namespace {

using namespace enemytest;

class PlaceholderWalks : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ASSERT_TRUE(testsupport::MakeFixture(folder.Path()));
        ActorRecord& a = ActorTable[kSlot];
        a.Name = "モス";
        a.Key = "zmos";
        a.Key2 = "zmos";
        a.Facing = 0;  // toward the leader
        ActorX[1] = 600;
        ActorY[1] = 150;
        ActorX[kSlot] = 100;
        ActorY[kSlot] = 300;
    }
    // Runs the walk for n frames; the monster's depth after each.
    std::vector<float> Walk(const std::string& walk, int n) {
        FILELOAD::LoadSkillScript(kSlot, "zmos" + walk);
        std::vector<float> depth;
        for (int i = 0; i < n; ++i) {
            SenM::EnemyCommonStep(kSlot);
            depth.push_back(ActorY[kSlot]);
        }
        return depth;
    }
};

TEST_F(PlaceholderWalks, TheFirstComesToTheLeadersDepthInFrontOfIt) {
    const std::vector<float> depth = Walk("ido1", 45);
    EXPECT_LE(std::fabs(depth.back() - ActorY[1]), 40.0f) << "within an attack's depth of the leader";
    EXPECT_GE(ActorX[kSlot], 500.0f);
    EXPECT_LE(ActorX[kSlot], 560.0f) << "in front of the leader, not on it";
    for (size_t i = 1; i < depth.size(); ++i) EXPECT_LE(depth[i], depth[i - 1]) << "toward the leader all along";
}

TEST_F(PlaceholderWalks, TheSecondTakesItToARandomDepth) {
    // the random depth code drawn as the walk is read: 0.95 gives 45 pixels
    // before the monster (toward the front), 0.05 gives 45 behind it
    for (const auto& [draw, way] : {std::pair{0.95f, 1.0f}, std::pair{0.05f, -1.0f}}) {
        SCOPED_TRACE(draw);
        ActorX[kSlot] = 100;
        ActorY[kSlot] = 300;
        rnd.Script({draw});
        const std::vector<float> depth = Walk("ido2", 40);
        // the second move (from frame 12 on): 2 a frame in depth, 1 along the room
        const float moved = depth.back() - depth[11];
        EXPECT_GE(moved * way, 30.0f);
        EXPECT_LE(moved * way, 45.0f);
    }
}

}  // namespace
