// The first character played through the real main loop, headless, from a
// key script: it walks, jumps, guards, attacks in a chain and releases a
// charged technique. The fixture folder holds small scripts for its motions.
#include "LeaderFixture.h"
#include "field/modMAP.h"
#include "screens/modCASTSET.h"
#include "shell/FormVM.h"

namespace {

using namespace leadertest;
using namespace acKYOTU;

class LeaderRun : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        ActionGauge[1] = 200;
        // Chain step 1: a cut, a hit row, the hand-over to a queued step.
        Script("tiawaz1", Hy(1000, 6) + "DAM,0,80,20,20,-100,0,7,10,1,0,1,1.5,1,3,0,kiri\n" + Hy(1100, 6) +
                              "REN\n" + Hy(1200, 6) + "END\n");
        // Chain step 2 lunges forward 3 px a frame.
        Script("tiawaz2", Hy(2000, 6) + "MOVA,3,0,0\n" + Hy(2100, 6) + "END\n");
        for (int k = 3; k <= 5; ++k) Script("tiawaz" + std::to_string(k), Hy(3000, 6) + "END\n");
        Script("tiawaz21b", Hy(2121, 10) + "END\n");  // the technique of charge level 2
        for (int k = 1; k <= 5; ++k)
            FILELOAD::PreloadSkillScript(static_cast<int16_t>(k), "tiawaz" + std::to_string(k), 1);
        modMAP::EnterRoom();
        FormVM::GameMode = 1;
    }
    void TearDown() override {
        FormVM::ResetForTests();
        LeaderTest::TearDown();
    }
};

TEST_F(LeaderRun, WalksJumpsGuardsAttacksAndReleasesACharge) {
    Keys("10 Right down\n30 Right up\n"  // walk right for 20 frames
         "40 V down\n41 V up\n"          // a jump straight up
         "100 C down\n120 C up\n"        // guard for 20 frames
         "130 Z down\n131 Z up\n"        // chain step 1 ...
         "136 Z down\n137 Z up\n"        // ... and step 2 queued during it
         "170 X down\n210 X up\n");      // a charge of 40 frames: level 2

    RunTo(9);
    EXPECT_EQ(passes[9].state, "");
    EXPECT_FLOAT_EQ(passes[9].x, 300);
    EXPECT_EQ(passes[9].cell % 80, 0) << "standing";

    RunTo(35);
    EXPECT_EQ(passes[10].state, "ID");
    EXPECT_FLOAT_EQ(passes[10].x, 306);
    EXPECT_EQ(passes[10].cellTop, 896) << "a walk cell";
    EXPECT_FLOAT_EQ(passes[29].x, 420);  // 20 steps of 6
    EXPECT_EQ(passes[30].state, "");
    EXPECT_FLOAT_EQ(passes[35].x, 420);
    EXPECT_EQ(ActorTable[1].Facing, 1);

    RunTo(95);
    EXPECT_EQ(passes[40].state, "JUMP");
    EXPECT_FLOAT_EQ(passes[40].height, -11.5f);
    EXPECT_FLOAT_EQ(passes[63].height, -138);  // the top
    EXPECT_EQ(passes[86].state, "JUMP");
    EXPECT_EQ(passes[87].state, "") << "landed after 48 frames";
    EXPECT_FLOAT_EQ(passes[87].height, 0);
    EXPECT_FLOAT_EQ(passes[87].x, 420) << "no drift without a direction";

    RunTo(125);
    EXPECT_EQ(passes[100].state, "DEF");
    EXPECT_EQ(Cells(100, 104), (std::vector<int>{800, 576, 576, 640, 640}));
    EXPECT_EQ(passes[119].state, "DEF");
    EXPECT_EQ(passes[120].state, "");
    EXPECT_DOUBLE_EQ(ActionGauge[1], 180 + 6 * 0.5) << "20 frames of guard, then 6 of filling";

    RunTo(140);
    EXPECT_EQ(passes[130].state, "ATKN1");
    EXPECT_EQ(Cells(130, 140), (std::vector<int>{1000, 1000, 1000, 1000, 1000, 1100, 1100, 1100, 1100, 1100, 1100}));
    EXPECT_EQ(AttackRow[1], 1) << "the hit row is active";
    EXPECT_EQ(QueuedState, "ATKN2");
    RunTo(165);
    EXPECT_EQ(passes[141].state, "ATKN2") << "the REN step started the queued step";
    EXPECT_EQ(Cells(141, 152), (std::vector<int>{2000, 2000, 2000, 2000, 2000, 2000, 2100, 2100, 2100, 2100, 2100,
                                                 2100}));
    EXPECT_FLOAT_EQ(passes[146].x, 420);
    EXPECT_FLOAT_EQ(passes[152].x, 420 + 6 * 3) << "the lunge moved it while its cell showed";
    EXPECT_EQ(passes[153].state, "") << "END: the chain is over";
    EXPECT_EQ(passes[153].cell % 80, 0) << "standing again";

    RunTo(215);
    EXPECT_EQ(passes[209].state, "");
    EXPECT_EQ(passes[210].state, "ATKLV");
    EXPECT_EQ(passes[210].cell, 2121);
    EXPECT_EQ(modCASTSET::TechniqueUsed[2], 1);
}

}  // namespace
