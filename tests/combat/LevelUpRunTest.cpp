// A level-up earned in a fight, through the real main loop, headless, in a
// fixture room: the leader attacks a monster and finishes it; once the
// monster's dying script ends its experience reaches the leader's next
// level, the level-up waits for the attack to end, then the level-up pose
// runs and its banner rises above the leader until it has gone.
#include <vector>

#include "actors/LeaderFixture.h"
#include "combat/NewSystem.h"
#include "field/modMAP.h"
#include "screens/modCASTSET.h"
#include "shell/FormVM.h"

namespace {

using namespace leadertest;

constexpr int16_t kMonster = 5;

class LevelUpRun : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        acKYOTU::ActionGauge[1] = 200;
        Script("tiawaz1", Hy(1000, 20) + "END\n");
        for (int k = 2; k <= 5; ++k) Script("tiawaz" + std::to_string(k), Hy(3000, 6) + "END\n");
        Script("tialvup1", Hy(4242, 30) + "END\n");
        Script("kcassin2", Hy(10, 4) + Hy(20, 4) + "END\n");
        for (int k = 1; k <= 5; ++k)
            FILELOAD::PreloadSkillScript(static_cast<int16_t>(k), "tiawaz" + std::to_string(k), 1);
        modCASTSET::LeaderSpriteKey = "tial";  // the sheet in slot 10 stays
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[60] = gfx::CreateTexture(2, 2, px.data(), "letters");

        Records::CastRecord& tia = FILESYSTEM::CastTable[1];
        tia.Level = 1;
        tia.Exp = 0;
        tia.NextExp = 5;
        tia.Kills = 0;
        tia.Hp = ActorTable[1].Hp;
        tia.MaxHp = ActorTable[1].MaxHp;
        modMAP::EnterRoom();
        FormVM::GameMode = 1;

        // A goblin within reach, worth exactly the next level.
        ActorRecord& m = ActorTable[kMonster];
        m.Name = "ゴブリン";
        m.Key = "kcas";
        m.Key2 = "kcas";
        m.State = StateIdle;
        m.MaxHp = 10;
        m.Hp = 10;
        m.Exp = 5;
        m.BonusPoints = 2;
        ActorX[kMonster] = 360;
        ActorY[kMonster] = 300;
        Script("kcaskam1", Hy(50, 40));
        FILELOAD::LoadSkillScript(kMonster, "kcaskam1");
    }
    void TearDown() override {
        FormVM::ResetForTests();
        DX3DM::TextureSlots[60].reset();
        LeaderTest::TearDown();
    }
    // The level-up banners drawn since the recording was cleared (their y).
    std::vector<float> Banners() const {
        std::vector<float> ys;
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == 60 && c.src.Left == 60 && c.src.Top == 32 && c.src.Right == 128 && c.src.Bottom == 48)
                ys.push_back(c.y);
        return ys;
    }
    // One pass; the banners it drew.
    std::vector<float> Pass() {
        calls.clear();
        FormVM::RendPass();
        return Banners();
    }
    // The blow that finishes the goblin, as a defeating hit of the leader
    // leaves it: dying with its defeat script, credited to the leader.
    static void FinishingBlow() {
        ActorTable[kMonster].Hp = 0;
        ActorTable[kMonster].State = StateDying;
        LastHitBy[kMonster] = 1;
        FILELOAD::LoadSkillScript(kMonster, "kcassin2");
    }
};

TEST_F(LevelUpRun, ADefeatReachingTheNextLevelWaitsForTheAttackThenRaisesTheBanner) {
    const Records::CastRecord& tia = FILESYSTEM::CastTable[1];
    Keys("3 Z down\n4 Z up\n");
    RunTo(4);
    ASSERT_EQ(acKYOTU::ActionState, "ATKN1");
    FinishingBlow();

    // The defeat script runs out while the attack goes on; the reward is
    // paid at once, the level-up waits.
    int passes = 0;
    while (ActorTable[kMonster].State != StateFree && passes < 20) {
        RunTo(FormVM::PassCount + 1);
        ++passes;
    }
    ASSERT_EQ(ActorTable[kMonster].State, StateFree) << "the defeat script has ended";
    EXPECT_EQ(tia.Exp, 5);
    EXPECT_EQ(tia.Kills, 1);
    EXPECT_EQ(hensu::BonusPoints, 2);
    EXPECT_EQ(NewSystem::LevelUpMark, 2);
    EXPECT_EQ(acKYOTU::ActionState, "ATKN1");
    while (acKYOTU::ActionState == "ATKN1" && passes < 40) {
        EXPECT_TRUE(Pass().empty()) << "no banner while the level-up waits";
        EXPECT_EQ(NewSystem::LevelUpMark, 2);
        EXPECT_EQ(tia.Level, 1);
        ++passes;
    }
    ASSERT_EQ(acKYOTU::ActionState, "") << "the attack has ended";

    // The next frame's background starts the level-up: the pose, the new
    // level and the banner from the leader's feet, falling 4 a frame.
    std::vector<float> ys = Pass();
    EXPECT_EQ(acKYOTU::ActionState, "ATKPOSE");
    EXPECT_EQ(tia.Level, 2);
    EXPECT_EQ(tia.NextExp, 15);
    EXPECT_EQ(NewSystem::LevelUpMark, 1);
    EXPECT_EQ(LastBodyCell().Left, 4242) << "the level-up pose is shown";
    EXPECT_GE(NoHitTimer[1], 90);
    ASSERT_EQ(ys, std::vector<float>{300 - 4});
    int frames = 1;
    while (NewSystem::LevelUpMark == 1 && frames < 200) {
        const std::vector<float> next = Pass();
        ASSERT_EQ(next.size(), 1u) << frames;
        EXPECT_FLOAT_EQ(next[0], ys.back() - 4) << frames;
        ys.push_back(next[0]);
        ++frames;
    }
    EXPECT_EQ(NewSystem::LevelUpMark, 0);
    EXPECT_EQ(frames, 76) << "from 0 to below -300, drawn once more on the last";
    EXPECT_TRUE(Pass().empty()) << "gone";
    EXPECT_EQ(tia.Level, 2) << "one level per defeat";
}

}  // namespace
