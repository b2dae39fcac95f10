// The damage numbers: which entry a new number takes, what it shows, its
// colour and scale, its hops, drift and fading by age, the spacing of its
// digits; and the instant kill.
#include <map>

#include "EnemyFixture.h"
#include "combat/modDAMAGE.h"
#include "field/modBackHyoziH.h"

namespace {

using namespace enemytest;
using modDAMAGE::DamagePopup;
using modDAMAGE::DamagePopups;

// The texture slot the digits are drawn from; Frame uses it to pick them out of all the draws.
constexpr int kDigits = 60;

class DamageNumbers : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // A plain white texture is enough, because the tests read the source rectangles of the
        // draws and not their pixels.
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[kDigits] = gfx::CreateTexture(2, 2, px.data(), "digits");
        // The camera is shared by all tests and shifts every digit, so it starts from 0 here.
        modBackHyoziH::CameraX = 0;
    }
    void TearDown() override {
        DX3DM::TextureSlots[kDigits].reset();
        EnemyTest::TearDown();
    }
    // Writes an entry directly, without the rules that choose one for a new number, to build any
    // mix of busy and free entries.
    void Show(size_t entry, int16_t owner, int16_t value = 5) {
        DamagePopups[entry] = DamagePopup{1, value, 10, 10, 3, owner};
    }
    // Gives the owners of entries 1 to 10 in order, with -1 for a free one; counting starts at 1,
    // as entry 0 is not used for numbers here.
    std::vector<int> Owners() const {
        std::vector<int> v;
        for (size_t i = 1; i <= 10; ++i) v.push_back(DamagePopups[i].Active ? DamagePopups[i].Owner : -1);
        return v;
    }
    // Draws one frame of the numbers and gives the digits drawn.
    std::vector<DX3DM::DrawCall> Frame() {
        // Dropping the earlier calls leaves just this frame's digits. Each draw also ages the
        // numbers by one, so calling this is what moves time on.
        calls.clear();
        modDAMAGE::DrawDamageNumbers();
        return Draws(kDigits);
    }
};

// A new number takes the first entry, counted from 1, that is free or already belongs to its
// owner. Only when all ten belong to others is one drawn at random.
TEST_F(DamageNumbers, TheEntryANewNumberTakes) {
    ComboDamage[kSlot] = 42;
    // Halves show the rounding: 100.5 becomes 100, and 250.5 - 50 = 200.5 becomes 200. Below,
    // 401.5 becomes 402, which neither cutting nor rounding halves down would give.
    ActorX[kSlot] = 100.5f;
    ActorY[kSlot] = 250.5f;

    Show(1, 5);
    Show(2, kSlot);
    modDAMAGE::AddEnemyDamageNumber(kSlot);
    EXPECT_EQ(Owners(), (std::vector<int>{5, kSlot, -1, -1, -1, -1, -1, -1, -1, -1})) << "its own older entry, reused";
    const DamagePopup& p = DamagePopups[2];
    EXPECT_EQ(p.Value, 42);
    EXPECT_EQ(p.Age, 0);
    EXPECT_EQ(p.X, 100) << "halves to even";
    EXPECT_EQ(p.Y, 200) << "50 above the depth line, halves to even";

    DamagePopups.fill({});
    Show(2, kSlot);
    modDAMAGE::AddEnemyDamageNumber(kSlot);
    EXPECT_EQ(Owners(), (std::vector<int>{kSlot, kSlot, -1, -1, -1, -1, -1, -1, -1, -1}))
        << "a free entry before it: the older one stays";
    EXPECT_EQ(DamagePopups[2].Value, 5);

    for (size_t i = 1; i <= 10; ++i) Show(i, i == 7 ? kSlot : 5);
    modDAMAGE::AddEnemyDamageNumber(kSlot);
    EXPECT_EQ(DamagePopups[7].Value, 42) << "ten shown, one its own";
    // Nothing has been drawn up to here: the random choice is the last resort and must not use up
    // a draw while a place can be found.
    EXPECT_EQ(rnd.Drawn(), 0u);

    for (size_t i = 1; i <= 10; ++i) Show(i, 5);
    // 0.35 of ten entries is 3.5, cut to 3, and counting from 1 makes it entry 4.
    rnd.Script({0.35f});
    modDAMAGE::AddEnemyDamageNumber(kSlot);
    EXPECT_EQ(Owners(), (std::vector<int>{5, 5, 5, kSlot, 5, 5, 5, 5, 5, 5})) << "ten shown, none its own: at random";
    EXPECT_EQ(rnd.Drawn(), 1u);

    // The leader's damage: owner 0, placed at slot 1.
    DamagePopups.fill({});
    Show(1, 5);
    Show(2, 0);
    ActorX[1] = 401.5f;
    ActorY[1] = 300;
    modDAMAGE::AddPlayerDamageNumber(77);
    EXPECT_EQ(Owners(), (std::vector<int>{5, 0, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(DamagePopups[2].Value, 77);
    EXPECT_EQ(DamagePopups[2].X, 402);
    EXPECT_EQ(DamagePopups[2].Y, 250);
}

TEST_F(DamageNumbers, AComboTotalPast16BitsShowsTheMostANumberHolds) {
    // The combo total is wider than a number's value. Stored without the limit, 40000 would wrap
    // to -25536.
    ComboDamage[kSlot] = 40000;
    modDAMAGE::AddEnemyDamageNumber(kSlot);
    EXPECT_EQ(DamagePopups[1].Value, 32767);
    std::string shown;
    // The digits lie side by side in the texture, 10 pixels each, so a left edge of 70 means a 7.
    for (const DX3DM::DrawCall& c : Frame()) shown += static_cast<char>('0' + c.src.Left / 10);
    EXPECT_EQ(shown, "32767");
}

TEST_F(DamageNumbers, ColourAndScaleByValueAndOwner) {
    struct Case {
        int16_t value, owner;
        float scale;
        uint32_t rgb;
        std::string digits;
    };
    // The scale steps up at 100 and at 200 for every owner; the colour follows those steps except
    // for owner 0, which keeps its own. The steps go by the signed value, so -120 stays small and
    // white although it is drawn as 120.
    const Case cases[] = {
        {99, 5, 1, 0xFFFFFF, "99"},      {100, 5, 1.4f, 0xFFFF00, "100"}, {199, 5, 1.4f, 0xFFFF00, "199"},
        {200, 5, 2, 0xFF6666, "200"},    {250, 0, 2, 0xFFFF33, "250"},    {50, 0, 1, 0xFFFF33, "50"},
        {0, 5, 1, 0xFFFFFF, "0"},        {-120, 5, 1, 0xFFFFFF, "120"},
    };
    for (const Case& c : cases) {
        DamagePopups.fill({});
        Show(1, c.owner, c.value);
        std::string shown;
        for (const DX3DM::DrawCall& d : Frame()) {
            shown += static_cast<char>('0' + d.src.Left / 10);
            EXPECT_EQ(d.src.Right - d.src.Left, 10) << c.value;
            EXPECT_EQ(d.src.Top, 0) << c.value;
            EXPECT_EQ(d.src.Bottom, 16) << c.value;
            EXPECT_FLOAT_EQ(d.scaleX, c.scale) << c.value;
            EXPECT_FLOAT_EQ(d.scaleY, c.scale) << c.value;
            // The top byte is left out, because it is the opacity and changes with age.
            EXPECT_EQ(d.color & 0xFFFFFFu, c.rgb) << c.value;
        }
        EXPECT_EQ(shown, c.digits) << c.value << ": the magnitude without leading zeros";
    }
}

TEST_F(DamageNumbers, HopsDriftAndFadeByAge) {
    ComboDamage[kSlot] = 250;
    ActorX[kSlot] = 300;
    ActorY[kSlot] = 300;
    modDAMAGE::AddEnemyDamageNumber(kSlot);
    // Set after the number is added, so the camera affects where it is drawn and not the position
    // stored in the entry.
    modBackHyoziH::CameraX = 100.25;
    std::map<int, int> rise, drift;
    std::map<int, uint32_t> alpha;
    // Each pass draws one frame and the age grows with it. The number is still drawn at age 91,
    // fully transparent, and its entry is freed after that.
    for (int age = 1; age <= 91; ++age) {
        const std::vector<DX3DM::DrawCall> d = Frame();
        ASSERT_EQ(d.size(), 3u) << "age " << age;
        // 250 is the starting line, 50 above the actor's 300.
        rise[age] = 250 - static_cast<int>(d[0].y);
        // 199 is where the first digit would stand without drift: 300 - 100.25 - 1 = 198.75,
        // rounded.
        drift[age] = static_cast<int>(d[0].x) - 199;
        alpha[age] = d[0].color >> 24;
        EXPECT_EQ(DamagePopups[1].Active, age <= 90 ? 1 : 0) << "age " << age;
    }
    EXPECT_TRUE(Frame().empty()) << "freed after the draw at age 91";

    EXPECT_EQ(rise[1], 14);
    // The first hop starts at 14 a frame and loses 1 each frame, so 14 + 13 + ... + 1 = 105 at age
    // 14, and the fall has used it all up by age 29.
    EXPECT_EQ(rise[14], 105) << "the first hop's top";
    EXPECT_EQ(rise[29], 0) << "back on its line";
    EXPECT_EQ(rise[44], 40) << "the second hop";
    EXPECT_EQ(rise[59], 5);
    EXPECT_EQ(rise[75], 24) << "the third";
    EXPECT_EQ(rise[89], 7);
    EXPECT_EQ(rise[91], 7) << "no motion from 90";
    EXPECT_EQ(drift[1], 1);
    EXPECT_EQ(drift[29], 29);
    EXPECT_EQ(drift[89], 89);
    EXPECT_EQ(drift[91], 89);
    for (const auto& [age, a] : alpha)
        EXPECT_EQ(a, age < 30 ? 0xBBu : age < 60 ? 0xFFu : age < 90 ? 0x88u : 0u) << "age " << age;
}

TEST_F(DamageNumbers, DigitsStandTenTimesTheScaleApart) {
    // The value sets the scale and so the spacing: 42 is drawn at 1 with digits 10 apart, 105 at
    // 1.4 with 14, 250 at 2 with 20. The first digit is also moved left by half the scale.
    struct Case {
        int16_t value;
        double cameraX;
        std::vector<float> xs;
    };
    // The entry's x is 10 and becomes 11 in the draw.
    const Case cases[] = {
        {250, 0, {10, 30, 50}},           // 11 - 1, + 20 each
        {105, 0.25, {10, 24, 38}},        // 11 - 0.25 - 0.7 = 10.05, + 14 each
        {42, -3.5, {14, 24}},             // 11 + 3.5 - 0.5 = 14
        {42, -2, {12, 22}},               // 11 + 2 - 0.5 = 12.5: halves to even
    };
    for (const Case& c : cases) {
        DamagePopups.fill({});
        Show(1, 5, c.value);
        modBackHyoziH::CameraX = c.cameraX;
        std::vector<float> xs;
        for (const DX3DM::DrawCall& d : Frame()) xs.push_back(d.x);
        EXPECT_EQ(xs, c.xs) << c.value << " at camera " << c.cameraX;
    }
}

// The kill works through the state and not through the hit points: the enemy goes into its dying
// state with 995 left. In any other state than a living one the call must change nothing at all.
TEST_F(DamageNumbers, InstantKill) {
    // The 130 given to the dying motion's script here is the number looked for in P3 below.
    Script("zgobsin2", Hy(130, 9));
    struct Case {
        const char* what;
        int16_t state, wantState;
        int32_t wantHp;
    };
    const Case cases[] = {
        {"a living enemy dies, 5 hit points less", StateIdle, StateDying, 995},
        {"one already dying: nothing", StateDying, StateDying, 1000},
        {"a free slot: nothing", StateFree, StateFree, 1000},
        {"an item actor: nothing", StateItem, StateItem, 1000},
    };
    for (const Case& c : cases) {
        ActorRecord& a = ActorTable[kSlot];
        a.State = c.state;
        a.Hp = 1000;
        // Set again for every case to values a kill would change, so an untouched actor can be
        // told from a killed one.
        SkillStepTable[kSlot][1].P3 = 0;
        ScriptMoveMode[kSlot] = 1;
        ParalysisFlag[kSlot] = 1;
        FaintFlag[kSlot] = 1;
        modDAMAGE::KillEnemyInstantly(kSlot);
        const bool killed = c.state == StateIdle;
        EXPECT_EQ(a.State, c.wantState) << c.what;
        EXPECT_EQ(a.Hp, c.wantHp) << c.what;
        EXPECT_EQ(SkillStepTable[kSlot][1].P3, killed ? 130 : 0) << c.what << ": the dying motion";
        EXPECT_EQ(ScriptMoveMode[kSlot], killed ? 0 : 1) << c.what;
        EXPECT_EQ(ParalysisFlag[kSlot], killed ? 0 : 1) << c.what;
        EXPECT_EQ(FaintFlag[kSlot], killed ? 0 : 1) << c.what;
    }
}

}  // namespace
