// A short fight replayed from a key script through the main loop, headless,
// with the random numbers seeded: the leader walks up to the room's one
// monster and cuts at it until it falls; its dying motion ends and frees the
// slot with the experience awarded, its loot is thrown out and lands, and
// the leader walks onto it and takes it. Played twice from the same seed, the
// fight goes the same way.
#include <algorithm>

#include "FightFixture.h"
#include "actors/LeaderFixture.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "gamedata/DATAWEPITEM.h"
#include "shell/FormVM.h"

namespace {

using namespace leadertest;

constexpr int kSheet = 20;
constexpr int16_t kMonster = 5;
constexpr int16_t kLoot = 6;  // the first free slot while the monster dies
constexpr uint64_t kSeed = 2024;

// The replay: walk right for 20 frames (6 px each), three cuts, then walk
// right onto the loot.
constexpr const char* kKeys =
    "5 Right down\n25 Right up\n"
    "40 Z down\n41 Z up\n"
    "70 Z down\n71 Z up\n"
    "100 Z down\n101 Z up\n"
    "170 Right down\n215 Right up\n";

// What each pass of the main loop left.
struct Frame {
    int64_t pass;
    float leaderX;
    int32_t hp;
    int16_t state;
    int16_t number;  // the monster's damage number, 0 none
    int16_t lootState;
    float lootX, lootHeight, lootSpeed;
    int16_t owned;
    int16_t popupTimer;
    int32_t exp;
    bool popupComposed = false;  // "GetItem!" written into the pop-up's page
    bool popupDrawn = false;     // the page shown on the field
    bool operator==(const Frame&) const = default;
};

class FightReplay : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        acKYOTU::ActionGauge[1] = 200;
        // Chain step 1 cuts 80 px ahead of the leader facing right for three
        // frames, 1.5 times the power, with no push along x.
        Script("tiawaz1", Hy(1000, 2) + "DAM,-80,0,-30,30,-100,0,3,10,1,0,0,1.5,1,0,-4,kiri\n" + Hy(1100, 6) + "END\n");
        for (int k = 2; k <= 5; ++k) Script("tiawaz" + std::to_string(k), Hy(3000, 6) + "END\n");
        // The monster's key names no kind: it plays only its scripts.
        Script("kcaskam1", Hy(10, 40) + "RET,0,0\n");
        Script("kcasdam1", Hy(20, 8) + "END\n");
        Script("kcassin2", Hy(30, 4) + "SINI\n" + Hy(31, 4) + "END\n");
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        for (int slot : {kSheet, 15, 101, 142}) DX3DM::TextureSlots[slot] = gfx::CreateTexture(2, 2, px.data(), "t");
        savedPage = DX3DM::PageTextureC;
        DX3DM::PageTextureC = gfx::CreateRenderTarget(256, 128, "PageTextureC");
    }
    void TearDown() override {
        for (int slot : {kSheet, 15, 101, 142}) DX3DM::TextureSlots[slot].reset();
        DX3DM::PageTextureC = savedPage;
        FormVM::ResetForTests();
        LeaderTest::TearDown();
    }

    // Sets the room up and plays the key script from the seed, pass by pass.
    std::vector<Frame> Play(int64_t passes) {
        // The leader afresh, standing at (300, 300).
        LeaderTest::TearDown();
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        vb::SetRndHook({});
        vb::RandomizeSeed(kSeed);
        DATAWEPITEM::InitWeaponTable();
        hensu::ItemPopupEnabled = 1;  // as the title screen leaves it
        ActorTable[1].Power = 10;     // 15 a cut with no weapon
        acKYOTU::ActionGauge[1] = 200;
        FILESYSTEM::CastTable[1].NextExp = 100;  // no level-up in this fight
        FILESYSTEM::CastTable[1].WeaponClass = 0;
        FILESYSTEM::CastTable[1].WeaponNumber = 0;
        DATAWEPITEM::WeaponTable[0][0] = Records::WeaponRecord{};
        for (int k = 1; k <= 5; ++k)
            FILELOAD::PreloadSkillScript(static_cast<int16_t>(k), "tiawaz" + std::to_string(k), 1);
        modMAP::EnterRoom();
        FormVM::GameMode = 1;

        ActorRecord& m = fighttest::SpawnTrainingMonster(kMonster, kSheet, 460);
        m.Facing = 1;  // toward the leader
        m.Exp = 7;
        m.DropNumber[1] = 4;
        m.DropClass[1] = 15;
        m.DropChance[1] = 1000;  // always wins
        std::string error;
        EXPECT_TRUE(FormVM::ParseKeyScript(kKeys, FormVM::Run.keys, error)) << error;

        std::vector<Frame> frames;
        while (FormVM::PassCount < passes) {
            calls.clear();
            FormVM::RendPass();
            Frame f{FormVM::PassCount, ActorX[1], ActorTable[kMonster].Hp, ActorTable[kMonster].State, 0,
                    ActorTable[kLoot].State, ActorX[kLoot], ActorHeight[kLoot], DropVelocityY[kLoot],
                    DATAWEPITEM::WeaponTable[15][4].Owned, modITEMDISPLAY::ItemPopupTimer,
                    FILESYSTEM::CastTable[1].Exp};
            for (int n = 1; n <= 10; ++n) {
                const modDAMAGE::DamagePopup& p = modDAMAGE::DamagePopups[n];
                if (p.Active && p.Owner == kMonster) f.number = p.Value;
            }
            for (const DX3DM::DrawCall& c : calls) {
                f.popupComposed |= c.kind == DX3DM::DrawCall::Text && c.text == "GetItem!";
                f.popupDrawn |= c.kind == DX3DM::DrawCall::Sprite && c.texture == "PageTextureC";
            }
            frames.push_back(f);
        }
        return frames;
    }

    DX3DM::TexturePtr savedPage;
};

TEST_F(FightReplay, TheLeaderDefeatsTheMonsterAndTakesItsLoot) {
    const std::vector<Frame> frames = Play(260);
    auto first = [&](auto pred) { return std::find_if(frames.begin(), frames.end(), pred); };

    // Each cut takes Fix((weapon 0 + power 10 - half the monster's power 0)
    // x 1.5 x element rate 1) = 15, and shows it.
    std::vector<int32_t> hps;
    for (const Frame& f : frames)
        if (hps.empty() || hps.back() != f.hp) hps.push_back(f.hp);
    EXPECT_EQ(hps, (std::vector<int32_t>{40, 25, 10, -5}));
    for (int32_t hp : {25, 10}) {
        const auto hit = first([&](const Frame& f) { return f.hp == hp; });
        ASSERT_NE(hit, frames.end());
        EXPECT_EQ(hit->state, StateHurt) << hp;
        EXPECT_EQ(hit->number, 15) << hp;
        EXPECT_GT(hit->leaderX, 400) << "the leader walked up first";
    }
    const auto defeat = first([](const Frame& f) { return f.hp == -5; });
    ASSERT_NE(defeat, frames.end());
    EXPECT_EQ(defeat->state, StateDying);
    EXPECT_EQ(defeat->number, 15);
    EXPECT_EQ(defeat->lootState, StateItem) << "the loot thrown out at the defeat";
    EXPECT_LT(defeat->lootSpeed, 0) << "thrown upward";
    EXPECT_EQ(defeat->exp, 0);

    // The dying motion (SINI, END) frees the slot, and the experience comes
    // with it.
    const auto freed = first([](const Frame& f) { return f.state == StateFree && f.hp == -5; });
    ASSERT_NE(freed, frames.end());
    EXPECT_EQ(freed->exp, 7);
    EXPECT_EQ((freed - 1)->exp, 0);
    EXPECT_EQ((freed - 1)->state, StateDying);
    EXPECT_EQ(FILESYSTEM::CastTable[1].Kills, 1);

    // The loot rises, falls and lands away from the leader, who walks onto
    // it and takes it.
    const auto top = std::min_element(defeat, frames.end(),
                                      [](const Frame& a, const Frame& b) { return a.lootHeight < b.lootHeight; });
    EXPECT_LT(top->lootHeight, -200);
    const auto landed = first([&](const Frame& f) { return f.pass > top->pass && f.lootHeight == 0 && f.lootSpeed == 0; });
    ASSERT_NE(landed, frames.end());
    EXPECT_EQ(landed->lootState, StateItem) << "lying on the ground";
    EXPECT_GT(landed->lootX, 600) << "thrown along x, away from the leader";
    EXPECT_LT(landed->leaderX, 500);
    const auto taken = first([](const Frame& f) { return f.owned == 1; });
    ASSERT_NE(taken, frames.end());
    EXPECT_GT(taken->pass, landed->pass);
    EXPECT_EQ(taken->lootState, StateFree);
    EXPECT_LT(landed->lootX - taken->leaderX, 45) << "within reach";
    EXPECT_GE(landed->lootX - (taken - 1)->leaderX, 45) << "out of reach a frame earlier";
    EXPECT_GT((taken - 1)->leaderX, landed->leaderX) << "the leader walked there";
    EXPECT_TRUE(taken->popupComposed);
    EXPECT_EQ(taken->popupTimer, 299) << "set to 300, counted down by the field";
    EXPECT_TRUE((taken + 1)->popupDrawn) << "shown on the field";
    EXPECT_EQ(frames.back().owned, 1);
}

TEST_F(FightReplay, TheSameSeedPlaysTheSameFight) {
    const std::vector<Frame> once = Play(260);
    const std::vector<Frame> again = Play(260);
    ASSERT_EQ(once.size(), again.size());
    for (size_t n = 0; n < once.size(); ++n) ASSERT_EQ(once[n], again[n]) << "pass " << once[n].pass;
}

}  // namespace
