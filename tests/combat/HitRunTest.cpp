// The leader's chain step hitting a monster through the real main loop,
// headless: the monster's damage number rises, its hurt motion runs, and the
// third hit defeats it and throws out its loot.
#include <algorithm>

#include "FightFixture.h"
#include "actors/LeaderFixture.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "gamedata/DATAWEPITEM.h"
#include "shell/FormVM.h"

namespace {

using namespace leadertest;

constexpr int kSheet = 20;
constexpr int kDigits = 60;
constexpr int16_t kMonster = 5;

class HitRun : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        acKYOTU::ActionGauge[1] = 200;
        // Chain step 1 cuts 80 px ahead for three frames: 1.5 times the power.
        Script("tiawaz1", Hy(1000, 2) + "DAM,0,80,-30,30,-100,0,3,10,1,0,0,1.5,1,3,-4,kiri\n" + Hy(1100, 6) + "END\n");
        for (int k = 2; k <= 5; ++k) Script("tiawaz" + std::to_string(k), Hy(3000, 6) + "END\n");
        for (int k = 1; k <= 5; ++k)
            FILELOAD::PreloadSkillScript(static_cast<int16_t>(k), "tiawaz" + std::to_string(k), 1);
        ActorTable[1].Power = 10;  // 15 a hit with a plain weapon
        FILESYSTEM::CastTable[1].WeaponClass = 0;
        FILESYSTEM::CastTable[1].WeaponNumber = 0;
        DATAWEPITEM::WeaponTable[0][0] = Records::WeaponRecord{};
        modMAP::EnterRoom();
        FormVM::GameMode = 1;

        Script("kcaskam1", Hy(10, 40) + "RET,0,0\n");
        Script("kcasdam1", Hy(20, 8) + "END\n");
        Script("kcassin2", Hy(30, 4) + "END\n");
        // Within the cut's reach of the leader at 300.
        ActorRecord& m = fighttest::SpawnTrainingMonster(kMonster, kSheet, 340);
        m.DropChance = {0, 1000, 0, 0, 0, 0};
        m.DropClass = {0, 3, 0, 0, 0, 0};
        m.DropNumber = {0, 1, 0, 0, 0, 0};
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[kSheet] = gfx::CreateTexture(2, 2, px.data(), "monster");
        DX3DM::TextureSlots[kDigits] = gfx::CreateTexture(2, 2, px.data(), "digits");
    }
    void TearDown() override {
        DX3DM::TextureSlots[kSheet].reset();
        DX3DM::TextureSlots[kDigits].reset();
        ConfigFile::EffectLevel = 0;
        FormVM::ResetForTests();
        LeaderTest::TearDown();
    }

    struct Frame {
        int32_t hp;
        int16_t state;
        int cell = -1;      // the monster's body cell drawn
        int16_t value = 0;  // its number, 0 none
        int32_t numberY = 0;
        std::string digits;  // drawn
    };
    Frame Pass() {
        calls.clear();
        FormVM::RendPass();
        Frame f;
        f.hp = ActorTable[kMonster].Hp;
        f.state = ActorTable[kMonster].State;
        for (int n = 1; n <= 10; ++n) {
            const modDAMAGE::DamagePopup& p = modDAMAGE::DamagePopups[n];
            if (p.Active && p.Owner == kMonster) {
                f.value = p.Value;
                f.numberY = p.Y;
            }
        }
        for (const DX3DM::DrawCall& c : calls) {
            if (c.slot == kSheet) f.cell = c.src.Left;  // it fades in: any alpha
            // The number's digits, apart from the head-up display's.
            if (c.slot == kDigits && f.value != 0 && c.y == static_cast<float>(f.numberY))
                f.digits += static_cast<char>('0' + c.src.Left / 10);
        }
        return f;
    }
};

TEST_F(HitRun, TheChainStepHitsNumbersRiseTheHurtMotionRunsAndTheThirdHitDefeats) {
    Keys("10 Z down\n11 Z up\n40 Z down\n41 Z up\n70 Z down\n71 Z up\n");
    std::vector<Frame> frames;
    while (FormVM::PassCount < 120) frames.push_back(Pass());

    // The hit points frame by frame, each value once.
    std::vector<int32_t> hps;
    for (const Frame& f : frames)
        if (hps.empty() || hps.back() != f.hp) hps.push_back(f.hp);
    EXPECT_EQ(hps, (std::vector<int32_t>{40, 25, 10, -5})) << "one hit of 15 per chain step";

    const auto first = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.hp == 25; });
    ASSERT_NE(first, frames.end());
    EXPECT_EQ(first->state, StateHurt);
    EXPECT_EQ(first->value, 15);
    EXPECT_EQ(first->cell, 20) << "the hurt motion, drawn in the frame of the hit";
    EXPECT_EQ(first->digits, "15");
    const Frame& later = *(first + 5);
    EXPECT_EQ(later.value, 15);
    EXPECT_LT(later.numberY, first->numberY) << "the number hops up";
    EXPECT_EQ((first + 9)->state, StateIdle) << "the hurt motion ended";
    EXPECT_EQ((first + 9)->cell, 10) << "back in its stance";

    const auto second = std::find_if(first, frames.end(), [](const Frame& f) { return f.hp == 10; });
    ASSERT_NE(second, frames.end());
    // The hit stun of the first hit has run out by then: each hit starts a
    // combo of its own.
    EXPECT_EQ(second->value, 15) << "a new combo";

    const auto third = std::find_if(second, frames.end(), [](const Frame& f) { return f.hp == -5; });
    ASSERT_NE(third, frames.end());
    EXPECT_EQ(third->value, 15);
    EXPECT_EQ(third->state, StateDying);
    EXPECT_EQ(third->cell, 30) << "the dying motion";
    EXPECT_EQ(frames.back().state, StateFree) << "its dying motion's end freed the slot";

    const ActorRecord& item = ActorTable[6];
    EXPECT_EQ(item.State, StateItem) << "the loot lies in the first free slot";
    EXPECT_EQ(item.ItemClass, 3);
    EXPECT_EQ(item.ItemNumber, 1);
    EXPECT_EQ(RoomItemActor[6], 0);
    EXPECT_EQ(LastHitBy[kMonster], 1);
}

TEST_F(HitRun, NumbersStandStillAtEffectsLevel2) {
    ComboDamage[kMonster] = 7;
    modDAMAGE::AddEnemyDamageNumber(kMonster);
    Frame f = Pass();
    EXPECT_EQ(f.digits, "7");
    EXPECT_EQ(modDAMAGE::DamagePopups[1].Age, 1);
    ConfigFile::EffectLevel = 2;
    for (int i = 0; i < 3; ++i) {
        f = Pass();
        EXPECT_EQ(f.digits, "") << "not drawn";
    }
    EXPECT_EQ(modDAMAGE::DamagePopups[1].Age, 1) << "nor aged";
    ConfigFile::EffectLevel = 1;
    EXPECT_EQ(Pass().digits, "7");
    EXPECT_EQ(modDAMAGE::DamagePopups[1].Age, 2);
}

}  // namespace
