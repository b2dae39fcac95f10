// Pets in a room of the test map, through the real main loop: the spawner
// fills the room, the pets think, walk and attack, and a hurt one lands and
// recovers.
#include <deque>

#include "actors/LeaderFixture.h"
#include "combat/SenM.h"
#include "field/MapModules.h"
#include "field/TestMapModule.h"
#include "platform/Files.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;
using leadertest::Hy;

// Slots 5 to 8 as the spawner fills them: zinu, ztyo, znek, zhit.
constexpr const char* kKeys[] = {"zinu", "ztyo", "znek", "zhit"};

class PetRoom : public leadertest::LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        vb::SetRndHook([this] {
            if (queue.empty()) return 0.5f;
            const float v = queue.front();
            queue.pop_front();
            return v;
        });
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        for (const char* key : kKeys) {
            const std::string k = key;
            Script(k + "kam1", Hy(10, 20) + "RET,0,0\n");
            // 100 px ahead at 2 px a frame, stopped after 20 frames
            Script(k + "ido1", Hy(20, 1) + "MOVC,0,100,0,2\n" + Hy(21, 20) + "MOVEND\n" + Hy(22, 10) + "END\n");
            Script(k + "waz1", Hy(30, 1) + Hy(31, 20) + "END\n");
            Script(k + "dam1", Hy(40, 200) + "END\n");
        }
        testmap::Install();
        modMAP::BuildMapByNumber(7);
        modMAP::RoomX = 4;
        modMAP::RoomY = 1;
        ActorX[1] = 500;
        ActorY[1] = 250;
        modMAP::EnterRoom();
        FormVM::GameMode = 1;
    }
    void TearDown() override {
        modMAP::ClearMapModuleReplacements();
        FormVM::ResetForTests();
        LeaderTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) FormVM::RendPass();
    }
    // The think rolls of one frame, in slot order (the pets stand at one depth).
    void Rolls(std::initializer_list<int> rolls) {
        for (int r : rolls) queue.push_back((static_cast<float>(r) + 0.5f) / 120.0f);
    }
    std::string States() const {
        std::string out;
        for (int s = 5; s <= 10; ++s) out += std::to_string(ActorTable[s].State) + " ";
        return out;
    }
    std::deque<float> queue;
};

TEST_F(PetRoom, PetsFillTheRoomThinkWalkAttackAndRecover) {
    // The first frame: one pet of each kind, placed 50 px and 100 px either
    // side of the controlled character. Each spawn takes its encounter roll,
    // four stats, hit points, its depth (240) and its place.
    const int rolls[] = {10, 40, 60, 90};
    const int xs[] = {450, 550, 600, 400};
    for (int i = 0; i < 4; ++i) {
        queue.push_back((static_cast<float>(rolls[i]) + 0.5f) / 100.0f);
        queue.insert(queue.end(), 6, 0.5f);
        queue.push_back((static_cast<float>(xs[i] - 100) + 0.5f) / 900.0f);
    }
    Frames(1);
    ASSERT_TRUE(queue.empty());
    EXPECT_EQ(States(), "1 1 1 1 0 0 ");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ActorTable[5 + i].Key, kKeys[i]);
        EXPECT_EQ(ActorX[5 + i], xs[i]);
    }
    EXPECT_EQ(modMAP::CurrentRoom().EnemiesLeft, 2);

    // Rolls of 60 start nothing; the room stays at its maximum.
    Frames(5);
    EXPECT_EQ(States(), "1 1 1 1 0 0 ");

    // All four roll 0: a walk toward the controlled character of 20 frames
    // at 2 px, stopped by its script's MOVEND; the move handler sees that in
    // the frame after and puts the pet back into its stance.
    Rolls({0, 0, 0, 0});
    Frames(1);
    EXPECT_EQ(States(), "2 2 2 2 0 0 ");
    Frames(20);
    EXPECT_EQ(States(), "2 2 2 2 0 0 ");
    const float walked[] = {490, 510, 560, 440};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ActorX[5 + i], walked[i]) << kKeys[i];
    Frames(1);
    EXPECT_EQ(States(), "1 1 1 1 0 0 ");

    // Now close to it, each starts its first technique, which ends in the
    // stance.
    Rolls({10, 10, 3, 10});
    Frames(1);
    EXPECT_EQ(States(), "5 5 5 5 0 0 ");
    Frames(21);
    EXPECT_EQ(States(), "1 1 1 1 0 0 ");

    // A hit on the dog: thrown up at 6 px a frame and pushed 4 px a frame
    // toward +x, 30 frames of stun. It lands without a bounce, slides 18 px
    // and stands up when its stun runs out.
    ActorTable[5].State = StateHurt;
    HitStunTimer[5] = 30;
    EnemyAirborne[5] = 1;
    EnemyFallSpeed[5] = -6;
    KnockbackSpeed[5] = 4;
    FILELOAD::LoadSkillScript(5, "zinudam1");
    Frames(20);
    EXPECT_LT(ActorHeight[5], -1.0f) << "in the air";
    Frames(9);
    EXPECT_EQ(ActorTable[5].State, StateHurt);
    EXPECT_EQ(ActorHeight[5], 0) << "back on its ground";
    EXPECT_EQ(EnemyAirborne[5], 1);
    Frames(2);
    EXPECT_EQ(ActorTable[5].State, StateIdle);
    EXPECT_EQ(EnemyAirborne[5], 0);
    EXPECT_EQ(KnockbackSpeed[5], 0);
    EXPECT_EQ(ActorX[5], 508);
    EXPECT_EQ(ActorHeight[5], 0);
}

}  // namespace
