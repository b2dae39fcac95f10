// The enemy dispatcher: what it runs for a slot, the effects around it, and
// a monster played through the main loop.
#include <map>

#include "actors/LeaderFixture.h"
#include "actors/modTEXTURE.h"
#include "combat/EnemyFixture.h"
#include "combat/FILELOAD_Effect.h"
#include "enemies/tekiACT.h"
#include "field/modBackHyoziH.h"
#include "shell/FormVM.h"

namespace {

using namespace ActorSlots;

constexpr int kEffectPicture = 100;

class Dispatcher : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[kEffectPicture] = gfx::CreateTexture(2, 2, px.data(), "effect");
        FILELOAD::EffectDef& d = FILELOAD::EffectDefTable[1];
        d.TextureSlot = kEffectPicture;
        for (int r = 1; r <= 2; ++r) {
            d.SrcX[r] = static_cast<int16_t>(100 * r);  // row 1 drawn behind, row 2 in front
            d.Width[r] = 4;
            d.Height[r] = 4;
            d.ScaleX[r] = d.ScaleY[r] = 1;
            d.Colour[r] = 0xFFFFFFFFu;
            d.Duration[r] = 50;
        }
        for (int n = 1; n <= 2; ++n) {
            EffectInstance& e = EffectInstanceTable[enemytest::kSlot][n];
            e.Def = 1;
            e.Row = static_cast<int16_t>(n);
            e.Mode = static_cast<int16_t>(n + 1);
        }
        Run(enemytest::Hy(1, 1) + enemytest::Hy(2, 9));
        ActorTable[enemytest::kSlot].Key = "kbra";  // a cast of a scene: a key that names no kind
    }
    void TearDown() override {
        DX3DM::TextureSlots[kEffectPicture].reset();
        EnemyTest::TearDown();
    }
    // What one call drew: "behind", "body", "front" in order.
    std::vector<std::string> Dispatch(int16_t slot = enemytest::kSlot) {
        calls.clear();
        tekiACT::DispatchEnemy(slot);
        std::vector<std::string> drawn;
        for (const DX3DM::DrawCall& c : calls) {
            if (c.slot == kEffectPicture) drawn.push_back(c.src.Left == 100 ? "behind" : "front");
            if (c.slot == enemytest::kSheet) drawn.push_back("body");
        }
        return drawn;
    }
};

TEST_F(Dispatcher, RunsTheCommonStepBetweenTheEffects) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Dispatch(), (V{"behind", "body", "front"}));
    EXPECT_EQ(ActorTable[enemytest::kSlot].Step, 2);

    // An item actor: its own update between the effects, no script.
    ActorTable[enemytest::kSlot].State = StateItem;
    EXPECT_EQ(Dispatch(), (V{"behind", "front"}));
    EXPECT_EQ(ActorTable[enemytest::kSlot].StepTimer, 0);

    // Key "non": nothing at all, not even the effects.
    ActorTable[enemytest::kSlot].State = StateTechnique;
    ActorTable[enemytest::kSlot].Key = "non";
    EXPECT_TRUE(Dispatch().empty());
    EXPECT_EQ(ActorTable[enemytest::kSlot].StepTimer, 0);
    EXPECT_EQ(EffectInstanceTable[enemytest::kSlot][1].RowTimer, 2);

    EXPECT_TRUE(Dispatch(11).empty());
    EXPECT_TRUE(Dispatch(-1).empty());
}

// A monster whose stance walks by a script move and loops, in a room of its
// own, through the real main loop.
class MonsterRun : public leadertest::LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        modMAP::EnterRoom();
        FormVM::GameMode = 1;
        // 100 px ahead at 2 px a frame under two cells, a rest, and round again.
        Script("zwlkkam1", leadertest::Hy(10, 1) + "MOVC,0,100,0,2\n" + leadertest::Hy(20, 10) +
                               leadertest::Hy(30, 10) + "MOVEND\n" + leadertest::Hy(40, 10) + "RET,0,0\n");
        modMAP::MonsterType& t = modMAP::MonsterTypes[7];
        t = modMAP::MonsterType{};
        t.Name = "ウォーカー";
        t.Key = "zwlk";
        t.Key2 = "zwlk";
        t.BaseHp = 30;  // SpawnX and SpawnY 0: a random place
        modMAP::CurrentRoom().EnemiesLeft = 1;
        rnd = 0.5f;     // x 512, depth 240: to the leader's right, facing it
        SenM::SpawnMonster(5, 7);
        ActorTable[5].TextureSlot = enemytest::kSheet;
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[enemytest::kSheet] = gfx::CreateTexture(2, 2, px.data(), "walker");
    }
    void TearDown() override {
        DX3DM::TextureSlots[enemytest::kSheet].reset();
        FormVM::ResetForTests();
        LeaderTest::TearDown();
    }
};

TEST_F(MonsterRun, WalksByItsStanceAndIsDrawnAsItsScriptSays) {
    ASSERT_EQ(ActorX[5], 512);
    ASSERT_EQ(ActorTable[5].Facing, 1);
    std::vector<int> cells, xs, drawnX;
    for (int f = 0; f < 32; ++f) {
        calls.clear();
        FormVM::RendPass();
        int cell = -1;
        float x = 0;
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == enemytest::kSheet) {
                cell = c.src.Left;
                x = c.x;
                EXPECT_EQ(c.scaleX, -1) << "drawn facing -x";
            }
        cells.push_back(cell);
        xs.push_back(static_cast<int>(ActorX[5]));
        drawnX.push_back(static_cast<int>(x));
    }
    std::vector<int> wantCells, wantX;
    for (int f = 1; f <= 32; ++f) {
        wantCells.push_back(f <= 10 ? 20 : f <= 20 ? 30 : f <= 30 ? 40 : 20);
        wantX.push_back(512 - 2 * (f <= 20 ? f : f <= 30 ? 20 : f - 10));
    }
    EXPECT_EQ(cells, wantCells);
    EXPECT_EQ(xs, wantX);
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_EQ(drawnX[i], xs[i] + 40 - static_cast<int>(modBackHyoziH::CameraX)) << "frame " << i + 1;
    EXPECT_EQ(ActorTable[5].State, StateIdle);
}

}  // namespace
