// The magic forest through the real main loop, headless, on the placeholder
// game folder, with injected keys and a seeded generator: in chapter 10 tia
// walks up from the entrance (1, 1) into the gate keeper's room and touches
// her; the first meeting plays into the sixth recollection, which leaves
// her room for the demon temple (a module of the test's own); back in the
// forest, the next touch sends the party there again. Another leader is only turned away, and no
// flag changes.
#include <cmath>
#include <random>
#include <string>

#include "scenario/common/TempleRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/MapModules.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

void NoMonsters() {}
void DemonTempleBuild() {
    modMAP::MapName = "魔神殿";
    modMAP::MapMaxX = 11;
    modMAP::MapMaxY = 11;
}

class MagicForestRun : public templetest::RunTest {
protected:
    MagicForestRun() : RunTest({"elsF2", "pelsend1", "tiaTOKU1", "tiakam1", "SH-for", "ZI-for1", "cloud"}) {}
    void SetUp() override {
        RunTest::SetUp();
        modMAP::ReplaceMapModule(36, {NoMonsters, DemonTempleBuild, nullptr, nullptr});
        SeedRandom(9);
        hensu::ProgressCounters[1] = 10;
        modMAP::BuildMapByNumber(9);
    }
    using ForestRunTest::EnterAt;  // the entry's fade played out
    // Up from the entrance into the gate keeper's room.
    static bool WalkUpToTheGateKeeper() {
        EnterAt(1, 1, 450, 250);
        return HoldUntil(sys::VK_UP, [] { return modMAP::RoomX == 1 && modMAP::RoomY == 0; }) &&
               (Passes(60), true);
    }
    // Walks the leader to the gate keeper, across first and then up, until
    // a scene runs.
    static bool TouchTheGateKeeper(int passes = 800) {
        for (int p = 0; p < passes && hensu::TalkMode != 1; ++p) {
            const float dx = ActorX[5] - ActorX[1], dy = ActorY[5] - ActorY[1];
            const bool across = std::fabs(dx) > 8;
            sys::InjectKey(sys::VK_LEFT, across && dx < 0);
            sys::InjectKey(sys::VK_RIGHT, across && dx > 0);
            sys::InjectKey(sys::VK_UP, !across && dy < 0);
            sys::InjectKey(sys::VK_DOWN, !across && dy > 0);
            FormVM::RendPass();
        }
        sys::ClearInjectedKeys();
        return hensu::TalkMode == 1;
    }
    // Plays the running scene on, through a recollection, a decide key at
    // each message; until field play resumes.
    bool PlayThrough(bool& staged, int limit = 40000) {
        for (int p = 0; p < limit; ++p) {
            staged = staged || (modMAP::RoomX == 0 && modMAP::RoomY == 0);
            if (hensu::TalkMode == 0 && FormVM::GameMode == 1) return true;
            if (WaitingForAKey()) {
                Tap('Z');
                continue;
            }
            FormVM::RendPass();
        }
        return false;
    }

    static void ExpectInTheDemonTemple(const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(modMAP::MapName, "魔神殿");
        EXPECT_EQ(modMAP::RoomX, 11);
        EXPECT_EQ(modMAP::RoomY, 6);
        EXPECT_EQ(ActorX[1], 460.0f);
        EXPECT_EQ(ActorY[1], 280.0f);
    }

};

TEST_F(MagicForestRun, TheGateKeeperLetsTheFirstCharacterPassIntoHerRecollectionAndOnToTheTemple) {
    ASSERT_TRUE(WalkUpToTheGateKeeper()) << "the entrance's way up in chapter 10; at " << ActorX[1] << ","
                                         << ActorY[1];
    ASSERT_EQ(ActorTable[5].Key, "pels") << "the gate keeper";
    ASSERT_EQ(ActorTable[6].Key, "pefe") << "the entrance effect";

    ASSERT_TRUE(TouchTheGateKeeper()) << "at " << ActorX[1] << "," << ActorY[1];
    EXPECT_EQ(hensu::StoryFlags[71], 1) << "written as the scene is queued";
    EXPECT_EQ(hensu::StoryFlags[82], 6);
    EXPECT_EQ(QueuedMessages().size(), 3u) << "the gate keeper's three windows";
    bool staged = false;
    ASSERT_TRUE(PlayThrough(staged));
    EXPECT_TRUE(staged) << "the recollection's stage";
    ExpectInTheDemonTemple("the recollection leaves the gate keeper's room by its ground");
    EXPECT_EQ(hensu::LeaderIndex, 1);
    EXPECT_EQ(hensu::StoryFlags[82], 7) << "one more recollection seen";

    // Back in the forest, she sends the party on at the next touch.
    modMAP::BuildMapByNumber(9);
    ASSERT_TRUE(WalkUpToTheGateKeeper());
    ASSERT_TRUE(TouchTheGateKeeper());
    EXPECT_EQ(QueuedMessages().size(), 3u) << "the return";
    EXPECT_EQ(hensu::StoryFlags[82], 7) << "written only at the first meeting";
    PlayScene(true);
    ExpectInTheDemonTemple("her send-off");
}

TEST_F(MagicForestRun, AnotherLeaderIsTurnedAwayAndNoFlagChanges) {
    hensu::LeaderIndex = 2;
    ASSERT_TRUE(WalkUpToTheGateKeeper());
    const auto flags = hensu::StoryFlags;
    ASSERT_TRUE(TouchTheGateKeeper());
    EXPECT_EQ(QueuedMessages().size(), 1u) << "the refusal";
    EXPECT_EQ(PlayScene(true).size(), 1u);
    EXPECT_EQ(hensu::StoryFlags, flags);
    EXPECT_EQ(modMAP::MapName, "魔法の森");
    EXPECT_EQ(modMAP::RoomX, 1);
    EXPECT_EQ(modMAP::RoomY, 0);
}

}  // namespace
