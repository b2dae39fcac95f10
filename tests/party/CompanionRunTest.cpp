// The companion through the real main loop, headless, in a room of its own
// with a model and three small scripts: it follows the walking leader,
// walks to a monster, starts its technique, is drawn in every frame, and
// stands still behind the main menu.
#include <algorithm>

#include "actors/LeaderFixture.h"
#include "party/CompanionFixture.h"
#include "party/actOTOMO.h"
#include "shell/FormVM.h"
#include "support/PlaceholderTextures.h"

namespace {

using namespace leadertest;

constexpr int kCompanionSheet = 12;
constexpr int kMonsterSheet = 20;
using companiontest::kSelf;
constexpr int16_t kMonster = 5;

// A random number that Int(Rnd x 80) turns into k.
float Gives(int k) { return (static_cast<float>(k) + 0.5f) / 80.0f; }

class CompanionRun : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        ActorX[1] = 300;
        modMAP::EnterRoom();
        FormVM::GameMode = 1;

        // The walk heads 20 px short of its target at 4 px a frame and aims
        // again every 17 frames; the technique cuts once and ends.
        Script("zinukam1", Hy(50, 40) + "RET,0,0\n");
        Script("zinuido5", Hy(60, 1) + "MOVC,1,-20,0,4\n" + Hy(61, 8) + Hy(62, 8) + "RET,0,0\n");
        Script("zinuwaz1", Hy(70, 10) + "DAM,0,80,-30,30,-100,0,3,10,1,0,0,1,1,0,0,kami\n" + Hy(71, 10) + "END\n");
        FILELOAD::PreloadSkillScript(1, "zinukam1", 4);
        FILELOAD::PreloadSkillScript(2, "zinuido5", 4);

        Records::CompanionRecord& m = companiontest::PlaceCompanion(250, 300, StateIdle);
        m.ChaseWeight = 1000;
        m.AttackRangeX = 40;
        m.TechState[1] = 1;
        m.TechWeight[1] = 5;
        m.TechRangeX[1] = 200;
        m.TechRangeY[1] = 60;
        m.TechKey[1] = "waz1";
        FILELOAD::InstallCompanionSkill(1);

        Script("zgobkam1", Hy(10, 40) + "RET,0,0\n");
        ActorRecord& e = ActorTable[kMonster];
        e.Name = "ゴブリン";
        e.Key = "zgob";
        e.Key2 = "zgob";
        e.State = StateIdle;
        e.Hp = e.MaxHp = 10000;
        e.TextureSlot = kMonsterSheet;
        ActorX[kMonster] = 950;
        ActorY[kMonster] = 300;
        FILELOAD::LoadSkillScript(kMonster, "zgobkam1");

        pictures.Create();
    }
    void TearDown() override {
        pictures.Release();
        FormVM::ResetForTests();
        LeaderTest::TearDown();
    }

    struct Frame {
        int16_t state, target, step, timer;
        float x, y;
        int bodies = 0;  // the companion's body drawn
        int cell = -1;
    };
    Frame Pass() {
        calls.clear();
        FormVM::RendPass();
        Frame f{ActorTable[kSelf].State, actOTOMO::CompanionTarget, ActorTable[kSelf].Step,
                ActorTable[kSelf].StepTimer, ActorX[kSelf], ActorY[kSelf]};
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == kCompanionSheet && (c.color >> 24) == 0xFF) {
                ++f.bodies;
                f.cell = c.src.Left;
            }
        return f;
    }

    testsupport::PlaceholderTextures pictures{kCompanionSheet, 13, 15, kMonsterSheet};
};

TEST_F(CompanionRun, FollowsWalksToAMonsterStartsItsTechniqueAndStandsStillBehindTheMenu) {
    Keys("5 Right down\n35 Right up\n400 Escape down\n401 Escape up\n");
    std::vector<Frame> frames{Frame{}};  // frames[p] is pass p
    // Draw 1 of 80: a standing companion follows the leader once it is more
    // than 100 px away; the walk and the technique's draws go on.
    rnd = Gives(1);
    while (FormVM::PassCount < 150) frames.push_back(Pass());
    // Draw 10: it tries its technique and, with no monster in reach, walks
    // to the nearest.
    rnd = Gives(10);
    while (FormVM::PassCount < 440) frames.push_back(Pass());

    for (size_t p = 1; p < frames.size(); ++p) ASSERT_EQ(frames[p].bodies, 1) << "drawn once in pass " << p;

    const auto begin = frames.begin() + 1;
    const auto follow = std::find_if(begin, frames.end(), [](const Frame& f) {
        return f.state == StateMoving && f.target == 1;
    });
    ASSERT_NE(follow, frames.end()) << "it never followed the leader";
    EXPECT_GT(ActorX[1], 400) << "the leader walked";
    EXPECT_GT(frames[149].x, frames[1].x + 100) << "it came after the leader";
    EXPECT_EQ(std::find_if(begin, frames.begin() + 150, [](const Frame& f) { return f.state == StateTechnique; }),
              frames.begin() + 150)
        << "no monster in reach while it followed";

    const auto approach = std::find_if(frames.begin() + 150, frames.end(), [](const Frame& f) {
        return f.state == StateMoving && f.target == kMonster;
    });
    ASSERT_NE(approach, frames.end()) << "it never walked to the monster";
    const auto technique =
        std::find_if(approach, frames.end(), [](const Frame& f) { return f.state == StateTechnique; });
    ASSERT_NE(technique, frames.end()) << "it never started its technique";
    EXPECT_EQ(technique->target, kMonster);
    EXPECT_GE(technique->x, ActorX[kMonster] - 200) << "within the technique's reach";
    EXPECT_TRUE(std::any_of(technique, frames.end(), [](const Frame& f) { return f.cell == 70; }))
        << "the technique's cell was shown";

    // The menu opened at pass 400: everything of the companion stands.
    ASSERT_EQ(hensu::FieldState, 3);
    for (size_t p = 402; p < frames.size(); ++p) {
        EXPECT_EQ(frames[p].x, frames[401].x) << p;
        EXPECT_EQ(frames[p].y, frames[401].y) << p;
        EXPECT_EQ(frames[p].step, frames[401].step) << p;
        EXPECT_EQ(frames[p].timer, frames[401].timer) << p;
        EXPECT_EQ(frames[p].state, frames[401].state) << p;
    }
}

}  // namespace
