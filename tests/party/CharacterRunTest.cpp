// mor, cro, liv and ril, each made leader by the party set-up, played
// through the real main loop from a key script: a walk, a chain of two
// steps, a charged technique and a cancel. The fixture folder holds the
// characters' pictures and small scripts for their motions.
#include "CharacterFixture.h"

namespace {

using namespace charactertest;

class CharacterRun : public CharacterLoop {
protected:
    void WriteScripts(const std::string& key, const Records::CastRecord& r) override {
        // Chain step 1 hands over to a queued step at its REN; step 2 ends.
        Script(key + "waz1", Hy(1000, 6) + Hy(1100, 6) + "REN\n" + Hy(1200, 6) + "END\n");
        Script(key + "waz2", Hy(2000, 6) + Hy(2100, 6) + "END\n");
        for (int k = 3; k <= 5; ++k) Script(key + "waz" + std::to_string(k), Hy(3000, 6) + "END\n");
        Script(r.TechKey[r.SlotTech[2]] + "b", Hy(2121, 10) + "END\n");  // the technique of charge level 2
    }
    // The walk cell of a frame by the character's table.
    int WalkCell(int16_t frame) const {
        if (std::string(GetParam().key) == "cro") return frame == 0 ? 0 : 100 * (frame - 1);
        return 100 * frame;
    }
};

TEST_P(CharacterRun, WalksChainsReleasesAChargeAndCancels) {
    const Character& c = GetParam();
    EXPECT_EQ(ActorTable[1].Key, c.key) << "made leader by the set-up";
    EXPECT_EQ(ActorTable[1].GaugeCap, 200);
    Keys("10 Right down\n30 Right up\n"       // walk right for 20 frames
         "40 Z down\n41 Z up\n"               // chain step 1 ...
         "46 Z down\n47 Z up\n"               // ... and step 2 queued during it
         "80 X down\n120 X up\n"              // a charge of 40 frames: level 2
         "140 Z down\n141 Z up\n145 V down\n150 V up\n");  // an attack cancelled

    RunTo(9);
    EXPECT_EQ(passes[9].state, "");
    EXPECT_FLOAT_EQ(passes[9].x, 300);
    EXPECT_EQ(passes[9].cellTop, 0) << "a stand cell";

    RunTo(35);
    const float step = Scaled(6);
    for (int p = 10; p < 30; ++p) {
        SCOPED_TRACE("pass " + std::to_string(p));
        EXPECT_EQ(passes[p].state, "ID");
        EXPECT_FLOAT_EQ(passes[p].x, 300 + step * static_cast<float>(p - 9));
        EXPECT_EQ(passes[p].cell, WalkCell(passes[p].frame));
        if (!(std::string(c.key) == "cro" && passes[p].frame == 0)) {
            EXPECT_EQ(passes[p].cellTop, 896);
        }
    }
    EXPECT_EQ(passes[30].state, "");
    EXPECT_EQ(passes[30].cellTop, 0);
    EXPECT_FLOAT_EQ(passes[35].x, 300 + 20 * step);
    EXPECT_EQ(ActorTable[1].Facing, 1);

    RunTo(70);
    EXPECT_EQ(passes[40].state, "ATKN1");
    EXPECT_EQ(passes[40].cell, 1000);
    EXPECT_EQ(passes[45].cell, 1100);
    EXPECT_EQ(passes[50].state, "ATKN1");
    EXPECT_EQ(passes[51].state, "ATKN2") << "the REN step started the queued step";
    EXPECT_EQ(passes[51].cell, 2000);
    EXPECT_EQ(passes[57].cell, 2100);
    EXPECT_EQ(passes[62].state, "ATKN2");
    EXPECT_EQ(passes[63].state, "") << "END: the chain is over";
    EXPECT_EQ(passes[63].cellTop, 0);

    RunTo(125);
    EXPECT_EQ(passes[119].state, "");
    EXPECT_EQ(passes[120].state, "ATKLV");
    EXPECT_EQ(passes[120].cell, 2121);
    EXPECT_EQ(modCASTSET::TechniqueUsed[2], 1);

    RunTo(150);
    EXPECT_EQ(passes[140].state, "ATKN1");
    EXPECT_EQ(passes[144].state, "ATKN1");
    EXPECT_EQ(passes[145].state, "") << "cancelled";
    EXPECT_EQ(passes[145].cellTop, 0) << "standing at once";
    EXPECT_DOUBLE_EQ(ActionGauge[1], 200 - 170 + 6 * 0.5) << "the cancel paid 170";
}

INSTANTIATE_TEST_SUITE_P(TheFour, CharacterRun, ::testing::ValuesIn(kFour),
                         [](const ::testing::TestParamInfo<Character>& p) { return std::string(p.param.key); });

}  // namespace
