// mor, cro, liv and ril, each made leader by the party set-up, played
// through the real main loop in the fixture room: a jump that takes off,
// steers and lands; a held guard that side-steps; a throwing hit that lies
// and gets up; a last fall and a last blow under the game-over screen. What
// the enemies' hits would set (the side-step's start, the throw, the blow)
// is set between two frames.
#include "CharacterFixture.h"
#include "combat/modDAMAGE.h"
#include "platform/Particle.h"
#include "screens/gameOVER.h"

namespace {

using namespace charactertest;

// The cells of one character that these runs look for.
struct Looks {
    double takeOff;       // FallSpeed
    const char* voice;    // take-off voice, "" none
    const char* landing;  // landing sound in a room of look 20
    int neutralRising;    // the neutral air pose's x just after take-off
    int forwardRising;    // the forward pose's x while rising fast
    int heldGuard;        // the guard's held stance (x)
    int16_t dodgeFrame, dodgeTick;
    // Cells (x) of the ten frames after the dodge. mor's first shows frame
    // 100, whose record no script has given a height yet: nothing is drawn.
    std::vector<int> sideStep;
    std::vector<int> launch;  // the air poses' x while thrown
    int lyingX;
    std::array<const char*, 3> voices;
    int stillX, stillY;  // the collapse after a plain fall
};

const Looks& LooksOf(const std::string& key) {
    static const std::map<std::string, Looks> looks = {
        {"mor",
         {-13,
          "",
          "foot3",
          960,
          0,
          256,
          100,
          0,
          {-1, 448, 448, 448, 448, 448, 448, 448, 448, 448},
          {800, 896, 640},
          896,
          {"mordam2", "mordam4", "mordam5"},
          64,
          0}},
        {"cro",
         {-12,
          "croido02",
          "foot3",
          128,
          200,
          200,
          2,
          0,
          {0, 0, 100, 100, 100, 200, 200, 200, 200, 200},
          {200, 320, 448},
          320,
          {"crodam1", "crooiuti1", "crooiuti2"},
          832,
          0}},
        {"liv",
         {-11,
          "livido1",
          "foot3",
          0,
          400,
          0,
          4,
          100,
          {600, 600, 700, 700, 700, 700, 700, 700, 700, 700},
          {700, 896, 768},
          896,
          {"livdam1", "livdam1", "livdam2"},
          400,
          640}},
        {"ril",
         {-13,
          "rilido02",
          "foot2",
          0,
          900,
          640,
          3,
          100,
          {720, 720, 720, 720, 720, 720, 720, 720, 720, 640},
          {400, 512, 640},
          512,
          {"rildam03", "riloiuti2", "riloiuti2"},
          0,
          384}},
    };
    return looks.at(key);
}

class CharacterPlay : public CharacterLoop {
protected:
    void WriteScripts(const std::string& key, const Records::CastRecord&) override {
        Script(key + "huk2", Hy(4242, 10) + "END\n");  // getting up after the throw
        Script(key + "sin1", Hy(5151, 6) + "END\n");   // the last fall
        Script(key + "sinFD", Hy(5353, 4) + "END\n");  // the last blow
        Script(key + "sin2", Hy(5252, 6) + "END\n");   // the game over's
    }
    const Looks& Of() const { return LooksOf(Key()); }
    static bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
};

TEST_P(CharacterPlay, AJumpTakesOffSteersAndLands) {
    const Looks& k = Of();
    SoundLog sounds(folder, {"croido02", "livido1", "rilido02", "step1", "foot2", "foot3"});
    modMAP::CurrentRoom().Look = 20;
    const float factor = ActorTable[1].KnockbackResist;
    Keys(
        "5 Right down\n6 Right up\n"      // face right
        "10 V down\n11 V up\n"            // take off
        "14 Right down\n30 Right up\n");  // steer forward

    RunTo(9);
    EXPECT_EQ(ActorTable[1].Facing, 1);
    sounds.Take();
    RunTo(10);
    EXPECT_EQ(passes[10].state, "JUMP");
    EXPECT_NEAR(passes[10].height, passes[9].height + k.takeOff + 0.5 / factor, 1e-4) << "the take-off speed";
    const std::vector<std::string> takeOffSounds = sounds.Take();
    EXPECT_EQ(takeOffSounds,
              std::string(k.voice).empty() ? std::vector<std::string>{} : std::vector<std::string>{k.voice});
    RunTo(13);
    EXPECT_EQ(passes[12].cell, k.neutralRising);
    EXPECT_FLOAT_EQ(passes[13].x, passes[10].x) << "no drift without a key";

    RunTo(30);
    const float drift = static_cast<float>(vb::CInt(5.0 * factor * 0.9));
    for (int p = 15; p < 30; ++p) {
        SCOPED_TRACE("pass " + std::to_string(p));
        EXPECT_EQ(passes[p].state, "JUMP");
        EXPECT_FLOAT_EQ(passes[p].x - passes[p - 1].x, drift) << "toward the facing";
    }
    EXPECT_EQ(passes[16].cell, k.forwardRising);
    sounds.Take();

    int landed = 0;
    for (int p = 31; p < 200 && landed == 0; ++p) {
        RunTo(p);
        if (passes[p].state.empty()) landed = p;
    }
    ASSERT_GT(landed, 0);
    EXPECT_FLOAT_EQ(passes[landed].height, 0);
    EXPECT_EQ(passes[landed - 1].state, "JUMP");
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{k.landing}) << "the landing sound of the room's look";
}

TEST_P(CharacterPlay, AHeldGuardSideSteps) {
    const Looks& k = Of();
    Keys("20 C down\n100 C up\n");
    RunTo(50);
    for (int p = 20; p <= 50; ++p) EXPECT_EQ(passes[p].state, "DEF") << "pass " << p;
    EXPECT_EQ(passes[50].cell, k.heldGuard);
    const double gauge = ActionGauge[1];
    // An evadable row met the guard: the dodge's start.
    ActionFrame = k.dodgeFrame;
    ActionTick = k.dodgeTick;
    RunTo(60);
    EXPECT_EQ(Cells(51, 60), k.sideStep);
    EXPECT_EQ(passes[60].state, "DEF");
    EXPECT_DOUBLE_EQ(ActionGauge[1], gauge - 10) << "the guard drains 1 a frame";
    RunTo(100);
    EXPECT_EQ(passes[100].state, "") << "released";
}

TEST_P(CharacterPlay, AThrowingHitLiesAndGetsUp) {
    const Looks& k = Of();
    SoundLog sounds(folder, {"shogeki", k.voices[0], k.voices[1], k.voices[2]});
    rnd = 0.5f;  // the second voice
    RunTo(20);
    sounds.Take();
    // The throw: the action cancelled, lifted by 30 and launched.
    ResetPlayerAction();
    PlayerThrown = -1;
    ActionState = "DAM";
    ActionFrame = 0;
    ActorHeight[1] -= 30;
    LaunchSpeed[1] = -6 * ActorTable[1].KnockbackResist;
    HitStunTimer[1] = 60;

    int landed = 0;
    std::map<int, std::vector<std::string>> plays;
    for (int p = 21; p <= 80; ++p) {
        RunTo(p);
        plays[p] = sounds.Take();
        if (landed == 0 && passes[p].height == 0) landed = p;
    }
    ASSERT_GT(landed, 21);
    for (int p = 21; p < landed; ++p) {
        EXPECT_EQ(passes[p].state, "DAM") << "pass " << p;
        EXPECT_TRUE(Contains(k.launch, passes[p].cell)) << "pass " << p << ": " << passes[p].cell;
    }
    for (int p = landed; p < 80; ++p) {
        EXPECT_EQ(passes[p].state, "DAM") << "pass " << p;
        EXPECT_EQ(passes[p].cell, k.lyingX) << "pass " << p;
        const std::vector<std::string> expected =
            p == landed + 2 ? std::vector<std::string>{"shogeki", k.voices[1]} : std::vector<std::string>{};
        EXPECT_EQ(plays[p], expected) << "pass " << p;
    }
    EXPECT_EQ(passes[79].frame, 10) << "lying still";
    EXPECT_EQ(passes[80].state, "ATKHUK") << "the stun is over: getting up";
    EXPECT_EQ(passes[80].cell, 4242);
    EXPECT_EQ(PlayerThrown, 0);
    EXPECT_EQ(NoHitTimer[1], 40);
    RunTo(95);
    EXPECT_EQ(passes[95].state, "") << "standing again";
}

TEST_P(CharacterPlay, ALastFallLiesStillUnderTheGameOver) {
    const Looks& k = Of();
    SoundLog sounds(folder, {"shogeki"});
    RunTo(20);
    // One hit point left on a floor that hurts every frame.
    ActorTable[1].Hp = 1;
    hensu::Lives = 1;
    modMAP::CurrentRoom().HazardDepth = 1;
    modMAP::CurrentRoom().HazardInterval = 1;
    RunTo(21);
    EXPECT_EQ(passes[21].state, "DOWN");
    EXPECT_EQ(hensu::Lives, 0);
    int over = 0;
    for (int p = 22; p < 40 && over == 0; ++p) {
        RunTo(p);
        if (FormVM::GameMode == 10) over = p;
    }
    ASSERT_GT(over, 0) << "the fall's motion ended into the game over";
    RunTo(over + 60);
    for (int p = over + 1; p <= over + 60; ++p) {
        SCOPED_TRACE("pass " + std::to_string(p));
        EXPECT_EQ(passes[p].state, "SIN");
        EXPECT_EQ(passes[p].frame, 1);
        EXPECT_EQ(passes[p].cell, k.stillX);
        EXPECT_EQ(passes[p].cellTop, k.stillY);
    }
    EXPECT_EQ(FormVM::GameMode, 10);
    EXPECT_TRUE(sounds.Take().empty()) << "a plain fall is silent";
}

TEST_P(CharacterPlay, ALastBlowFliesLandsAndRestsUnderTheGameOver) {
    const Looks& k = Of();
    SoundLog sounds(folder, {"shogeki"});
    ReadyImpactEffect();
    std::vector<Particle::StartedEffect> started;
    Particle::SetStartRecorder(&started);
    RunTo(20);
    // The blow took the last hit points with no lives left: launched high.
    ResetPlayerAction();
    ActorTable[1].Hp = 0;
    hensu::Lives = 0;
    modDAMAGE::PlayerBlownDown = 1;
    ActionState = "DOWN";
    FILELOAD::LoadSkillScript(1, Key() + "sinFD");
    ActorHeight[1] -= 30;
    LaunchSpeed[1] = -9 * ActorTable[1].KnockbackResist;

    std::vector<int> impacts, smokes, effects;
    int over = 0, landed = 0;
    for (int p = 21; p <= 140; ++p) {
        const size_t before = started.size();
        const int instances = EffectInstances();
        RunTo(p);
        if (over == 0 && FormVM::GameMode == 10) over = p;
        if (landed == 0 && over > 0 && LaunchSpeed[1] == 0) landed = p;
        if (SoundLog::Count(sounds.Take(), "shogeki") > 0) impacts.push_back(p);
        for (size_t s = before; s < started.size(); ++s)
            if (started[s].key == "PRRkem1") smokes.push_back(p);
        if (EffectInstances() > instances) effects.push_back(p);
    }
    Particle::SetStartRecorder(nullptr);
    ASSERT_GT(over, 0);
    ASSERT_GT(landed, over) << "the game over began in the air";
    for (int p = over + 1; p < landed; ++p) {
        EXPECT_EQ(passes[p].state, "SIN");
        EXPECT_EQ(passes[p].frame, 1) << "pass " << p;
        EXPECT_TRUE(Contains(k.launch, passes[p].cell)) << "pass " << p << ": " << passes[p].cell;
    }
    EXPECT_EQ(impacts, std::vector<int>{landed});
    EXPECT_EQ(smokes, (std::vector<int>{landed, landed + 15}));
    EXPECT_EQ(effects, std::vector<int>{landed});
    EXPECT_EQ(passes[landed + 17].frame, 10);
    EXPECT_EQ(passes[140].frame, 10);
    EXPECT_EQ(passes[140].state, "SIN");
    EXPECT_EQ(passes[140].cell, k.lyingX);
}

INSTANTIATE_TEST_SUITE_P(TheFour, CharacterPlay, ::testing::ValuesIn(kFour),
                         [](const ::testing::TestParamInfo<Character>& p) { return std::string(p.param.key); });

}  // namespace
