// A monster's attacks on the leader through the real main loop, headless, in
// a room of the test's own: a row hurts the standing leader, the same row is
// side-stepped by the leader guarding and facing it, a grab holds the leader
// until the holder lets go, and a held leader killed loses one life only.
#include <algorithm>

#include "RunMonster.h"
#include "actors/LeaderFixture.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "gamedata/DATAWEPITEM.h"
#include "shell/FormVM.h"
#include "support/EffectLog.h"

namespace {

using namespace leadertest;

// Texture slot of the monster's picture: SpawnRunMonster is given it, SetUp puts a texture there
// and TearDown empties it again.
constexpr int kSheet = 20;
// Actor slot of the monster, and so the value PlayerHolder takes while the monster holds the
// leader.
constexpr int16_t kMonster = 5;

// An attack row of the monster: 80 ahead, 3 frames, the given stun, power,
// whether it may be evaded, its push and its word.
std::string Dam(int stun, double power, int evadable, int knockX, const std::string& word) {
    // The order of the fields is the script's, not that of the parameters: stun comes first, then
    // evadable, power, push and word. std::to_string writes a double with six decimals, so a power
    // of 0.1 goes out as 0.100000.
    return "DAM,0,80,-30,30,-100,0,3," + std::to_string(stun) + ",1,0," + std::to_string(evadable) + "," +
           std::to_string(power) + ",0," + std::to_string(knockX) + ",0," + word + "\n";
}

// Stages the leader and one monster in a room, then lets the real main loop play the fight. Attack
// gives the monster a script, Passes runs the loop and keeps one Frame per pass, and the tests
// search those frames for the moment something changed. Expectations are set relative to that
// moment, so they do not depend on how many passes the monster needs to strike.
class LeaderDamageRun : public LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        // Enough gauge to pay for a side-step: the guard test looks for a drop of at least 50.
        acKYOTU::ActionGauge[1] = 200;
        ActorRecord& leader = ActorTable[1];
        leader.HitHeight = 100;
        leader.BodyDepth = 20;
        leader.ElementRate.fill(1.0f);
        leader.Facing = 1;  // toward the monster
        hensu::Lives = 2;
        FILESYSTEM::CastTable[1].WeaponClass = 0;
        FILESYSTEM::CastTable[1].WeaponNumber = 0;
        DATAWEPITEM::WeaponTable[0][0] = Records::WeaponRecord{};
        // The first cell of each script names the motion, so a drawn cell tells which script is
        // running: 7001 is the hurt, 7004 the hold, 7005 the fall. The two scripts of 300 frames
        // need no END, since the longest run here is 90 passes.
        Script("tiadam1", Hy(7001, 30) + "END\n");
        Script("tiadamR", Hy(7004, 300));
        Script("tiasin1", Hy(7005, 40) + "END\n");
        Script("tiahuk1", Hy(7007, 10) + "END\n");
        Script("tiasin2", Hy(7008, 300));
        modMAP::EnterRoom();
        FormVM::GameMode = 1;

        // Damage is this Power times the row's power: a row of 1 takes 10 hit points, 0.1 takes 1
        // and 100 takes 1000.
        SpawnRunMonster(folder, kMonster, kSheet).Power = 10;  // 10 a hit at power 1
        ActorX[kMonster] = 340;
        ActorY[kMonster] = 300;
        // Four opaque white pixels, enough for a 2 by 2 texture.
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[kSheet] = gfx::CreateTexture(2, 2, px.data(), "monster");
    }
    void TearDown() override {
        DX3DM::TextureSlots[kSheet].reset();
        DX3DM::ReleaseSound();
        FormVM::ResetForTests();
        LeaderTest::TearDown();
    }

    // The monster starts a technique.
    void Attack(const std::string& script) {
        // The script is written to the same name each time, so a later call replaces the attack
        // before it is loaded into the monster's slot.
        Script("kcaswaz1", script);
        FILELOAD::LoadSkillScript(kMonster, "kcaswaz1");
        ActorTable[kMonster].State = 5;
    }

    // What one pass left behind, copied at once because the next pass overwrites the globals it
    // comes from.
    struct Frame {
        std::string state;
        int32_t hp;
        float x;
        int cell;            // the leader's body cell drawn, -1 none
        int16_t number = 0;  // the leader's damage number, 0 none
        int16_t holder, lives, gameMode;
        double gauge;
    };
    Frame Pass() {
        // Cleared before the pass, so that LastBodyCell finds the cell drawn in this pass and not
        // one from an earlier pass.
        calls.clear();
        FormVM::RendPass();
        Frame f{acKYOTU::ActionState, ActorTable[1].Hp,   ActorX[1],        LastBodyCell().Left, 0,
                hensu::PlayerHolder,  hensu::Lives,       FormVM::GameMode, acKYOTU::ActionGauge[1]};
        // The popups are counted from 1. Owner 0 is taken as the leader's number; should several
        // be active, the one in the highest slot is kept.
        for (int n = 1; n <= 10; ++n) {
            const modDAMAGE::DamagePopup& p = modDAMAGE::DamagePopups[n];
            if (p.Active && p.Owner == 0) f.number = p.Value;
        }
        return f;
    }
    std::vector<Frame> Passes(int n) {
        std::vector<Frame> out;
        for (int i = 0; i < n; ++i) out.push_back(Pass());
        return out;
    }
    // Gives the size of the vector when no frame matches, which is why the tests assert the index
    // is below the size before they use it.
    static size_t FirstWhere(const std::vector<Frame>& v, const std::function<bool(const Frame&)>& pred) {
        return static_cast<size_t>(std::find_if(v.begin(), v.end(), pred) - v.begin());
    }
};

TEST_F(LeaderDamageRun, TheMonstersRowHurtsTheStandingLeader) {
    Attack(Hy(11, 3) + Dam(10, 1, 1, -6, "tsuki") + Hy(12, 30) + "END\n");
    const std::vector<Frame> frames = Passes(20);
    const size_t hit = FirstWhere(frames, [](const Frame& f) { return f.hp < 80; });
    ASSERT_LT(hit, frames.size());
    const Frame& f = frames[hit];
    // 80 hit points less 10 x 1.
    EXPECT_EQ(f.hp, 70);
    EXPECT_EQ(f.state, "DAM");
    EXPECT_EQ(frames[hit + 1].cell, 7001) << "hurt from the front, from the frame after (the leader is drawn first)";
    EXPECT_EQ(f.number, 10);
    EXPECT_LT(frames[hit + 4].x, frames[hit - 1].x) << "pushed away from the monster";
    // The row stays out for 3 frames, so a hit on each of them would leave 50 instead of 70.
    EXPECT_EQ(frames.back().hp, 70) << "the row hit once";
    EXPECT_EQ(frames.back().lives, 2);
}

TEST_F(LeaderDamageRun, TheSameRowIsSideSteppedByTheLeaderGuardingAndFacingIt) {
    testsupport::EffectLog log;
    testsupport::WriteSound(folder, "tiamis1");
    testsupport::WriteSound(folder, "ref1");
    // C goes down and is never released, so the guard lasts through the whole run.
    Keys("1 C down\n");
    // A power of 50 would cost 500 hit points if it landed, far more than the leader has, so a
    // failed side-step cannot go unnoticed.
    Attack(Hy(11, 3) + Dam(10, 50, 1, -6, "tsuki") + Hy(12, 30) + "END\n");
    log.Sounds();
    const std::vector<Frame> frames = Passes(20);
    for (const Frame& f : frames) EXPECT_EQ(f.hp, 80) << "never hurt";
    // The size stands for "not found"; the loop replaces it with the frame whose gauge is at least
    // 50 below that of the frame before.
    size_t dodge = frames.size();
    for (size_t i = 1; i < frames.size(); ++i)
        if (frames[i - 1].gauge - frames[i].gauge >= 50) dodge = i;
    ASSERT_LT(dodge, frames.size()) << "the side-step cost the row's power";
    EXPECT_EQ(frames[dodge].state, "DEF");
    const std::vector<std::string> sounds = log.Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "def/tiamis1.vrw"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "def/ref1.vrw"), sounds.end());
}

TEST_F(LeaderDamageRun, AGrabHoldsTheLeaderUntilTheHoldersUnlock) {
    // The grabbing row cannot be evaded and takes a single hit point. Its stun of 200 outlasts the
    // hold, so it is UNLOCK that frees the leader and not the end of the stun.
    Attack(Hy(11, 3) + Dam(200, 0.1, 0, 0, "tsuki") + Hy(12, 2) + "LOCK,40,0,-10\n" + Hy(13, 30) + "UNLOCK\n" +
           Hy(14, 20) + "END\n");
    const std::vector<Frame> frames = Passes(60);
    const size_t grab = FirstWhere(frames, [](const Frame& f) { return f.holder == kMonster; });
    ASSERT_LT(grab, frames.size());
    // The holder is 0 before the grab as well, so the search must skip those frames. Comparing
    // addresses works because FirstWhere passes the vector's own elements by reference.
    const size_t release = FirstWhere(frames, [&](const Frame& f) { return &f > &frames[grab] && f.holder == 0; });
    ASSERT_LT(release, frames.size());
    // One frame of play either side of 30, for the passes in which LOCK and UNLOCK themselves are
    // carried out.
    EXPECT_GE(release - grab, 29u) << "held through the holder's 30 frames";
    EXPECT_LE(release - grab, 31u);
    for (size_t i = grab + 1; i < release; ++i) {
        // The 40 is the first number of the LOCK line. The monster's place is read after the run,
        // which is right as long as it stands still throughout.
        EXPECT_EQ(frames[i].x, ActorX[kMonster] - 40) << i << ": at the holder's side";
        EXPECT_EQ(frames[i].cell, 7004) << i << ": the held motion";
    }
    EXPECT_EQ(frames[release].state, "DAM") << "let go with its hit points: hurt";
    EXPECT_EQ(frames.back().lives, 2);
}

// The hold ends with the fall's stun, so the holder's UNLOCK finds nobody to
// let go; the fall has cost its one life.
TEST_F(LeaderDamageRun, AHeldLeaderKilledLosesExactlyOneLife) {
    struct Case {
        int16_t lives;
        int16_t livesAfter;
        bool gameOver;
    };
    for (const Case c : {Case{2, 1, false}, Case{1, 0, true}}) {
        // The framework has already run SetUp once; it is run again here, with TearDown at the end
        // of the loop, so that the second case starts with a fresh room and full hit points.
        SetUp();
        hensu::Lives = c.lives;
        // The first row grabs for 1 hit point; 15 frames into the hold the second, at power 100,
        // deals 1000 and kills.
        Attack(Hy(11, 3) + Dam(200, 0.1, 0, 0, "tsuki") + Hy(12, 2) + "LOCK,40,0,-10\n" + Hy(13, 15) +
               Dam(10, 100, 0, 0, "shime") + Hy(15, 10) + "UNLOCK\n" + Hy(14, 20) + "END\n");
        const std::vector<Frame> frames = Passes(90);
        const size_t fall = FirstWhere(frames, [](const Frame& f) { return f.hp <= 0; });
        ASSERT_LT(fall, frames.size()) << c.lives;
        EXPECT_EQ(frames[fall].state, "DOWN") << c.lives;
        EXPECT_EQ(frames[fall + 1].cell, 7005) << c.lives << ": its fall";
        // Checked on every frame, so a second life lost and given back later would show too.
        for (const Frame& f : frames) EXPECT_GE(f.lives, c.livesAfter) << c.lives;
        EXPECT_EQ(frames.back().lives, c.livesAfter) << c.lives;
        // ATKHUK is the state of getting up again, expected when a life is left and not when the
        // last one is gone.
        const bool gotUp = std::any_of(frames.begin(), frames.end(), [](const Frame& f) { return f.state == "ATKHUK"; });
        EXPECT_EQ(gotUp, !c.gameOver) << c.lives;
        // 10 is the mode expected once the lives have run out; otherwise the mode stays at the 1
        // set in SetUp.
        EXPECT_EQ(frames.back().gameMode, c.gameOver ? 10 : 1) << c.lives;
        if (c.gameOver) {
            EXPECT_EQ(frames.back().state, "SIN");
        }
        TearDown();
    }
}

}  // namespace
