// A hit on the leader: falls, throws, hurt motions by facing and knock (the
// shadow's the other way round), blinking, paralysed and held leaders, the
// armour's effects, counters held within 16 bits, hits on the fallen leader,
// the hurt voices, and the end of a grab with its one life per fall.
#include <functional>

#include "LeaderHitFixture.h"

namespace {

using namespace leaderhit;

// Sets up the two things that decide how the leader takes a hit, the knock of the attacker's row
// and the armour worn; the other conditions are set by each test.
class LeaderDamage : public LeaderHitTest {
protected:
    // These are the row's raw values. The speeds they give the standing leader are multiplied by
    // its KnockbackResist, while some of the decisions below look at the raw values.
    void Knock(double kx, double ky) {
        EnemyRow().KnockX = kx;
        EnemyRow().KnockY = ky;
    }
    // The number means something only together with the class: number 16 acts under class 14 and
    // does nothing under 13.
    void Armour(int16_t cls, int16_t number) {
        FILESYSTEM::CastTable[1].ArmourClass = cls;
        FILESYSTEM::CastTable[1].ArmourNumber = number;
    }
    // Turns plain voice names into the form the sound log holds, so the two lists can be compared
    // directly.
    std::vector<std::string> Played(const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const std::string& n : names) out.push_back(Def(n));
        return out;
    }
};

// A hit that empties the hit points makes the leader fall. It is blown down, with sinFD instead of
// sin1, if the knock is strong or the leader is at least 100 above its ground, counting both
// height and jump offset.
TEST_F(LeaderDamage, AFallBlowsTheLeaderDownByTheKnockAndItsHeight) {
    struct Case {
        const char* what;
        double kx, ky;
        float height, jump;
        const char* motion;
        int16_t blown;
    };
    // The limits apply to the row's raw knock: with a resist of 1.5, a KX of 14.9 becomes a speed
    // of 22.35 and still does not blow the leader down. The same goes for a KY of -6.9, which
    // becomes -10.35.
    const Case cases[] = {
        {"KX 15", 15, 0, 0, 0, "sinFD", 1},
        {"KX -15", -15, 0, 0, 0, "sinFD", 1},
        {"KX 14.9", 14.9, 0, 0, 0, "sin1", 0},
        {"KY -7", 0, -7, 0, 0, "sinFD", 1},
        {"KY -6.9", 0, -6.9, 0, 0, "sin1", 0},
        {"100 above its ground", 0, 0, -100, 0, "sinFD", 1},
        {"99 above it", 0, 0, -99, 0, "sin1", 0},
        {"lifted by its jump offset", 0, 0, 0, -100, "sinFD", 1},
    };
    for (const Case& c : cases) {
        // Set up and torn down by hand for each case, inside the pair the framework runs around
        // the whole test. Both must therefore bear being run twice in a row.
        SetUp();
        ActorTable[1].Hp = 5;
        ActorTable[1].KnockbackResist = 1.5f;
        ActorHeight[1] = c.height;
        ActorJumpOffset[1] = c.jump;
        // From here on everything a fall must clear starts out set, or the checks for 0 would pass
        // without the fall doing anything.
        acKYOTU::PlayerThrown = -1;
        ParalysisFlag[1] = FaintFlag[1] = 1;
        LaunchState[1] = 1;
        HitStunTimer[1] = 9;
        // Starts as the opposite of the expected value, so the fall has to write it in both
        // directions.
        modDAMAGE::PlayerBlownDown = static_cast<int16_t>(1 - c.blown);
        Knock(c.kx, c.ky);
        modDAMAGE::DamagePlayer(kSlot);
        EXPECT_EQ(Motion(), c.motion) << c.what;
        EXPECT_EQ(modDAMAGE::PlayerBlownDown, c.blown) << c.what;
        // A hit here takes 10, and the hit points are not held at 0: 5 - 10 leaves -5.
        EXPECT_EQ(ActorTable[1].Hp, -5) << c.what;
        EXPECT_EQ(hensu::Lives, 1) << c.what;
        EXPECT_EQ(ActorTable[1].State, 1) << c.what;
        EXPECT_EQ(acKYOTU::ActionState, "DOWN") << c.what;
        EXPECT_EQ(acKYOTU::PlayerThrown, 0) << c.what;
        EXPECT_EQ(ParalysisFlag[1] + FaintFlag[1], 0) << c.what;
        // The fallen leader still flies off with the scaled knock, but without the stun and the
        // launch state a hit on a standing leader sets.
        EXPECT_DOUBLE_EQ(LaunchSpeed[1], 1.5 * c.ky) << c.what;
        EXPECT_EQ(LaunchState[1], 0) << c.what;
        EXPECT_EQ(HitStunTimer[1], 0) << c.what;
        EXPECT_DOUBLE_EQ(KnockbackSpeed[1], 1.5 * c.kx) << c.what << ": pushed by an attacker looking toward -x";
        EXPECT_EQ(NoHitTimer[1], 0) << c.what << ": a fall adds no frames";
        EXPECT_EQ(ActorJumpOffset[1], 0) << c.what;
        TearDown();
    }
}

// A strong knock on a leader who survives throws it: it is lifted by 30, cries, and keeps its
// present motion. A weaker one only starts a hurt motion, without a cry.
TEST_F(LeaderDamage, TheRowsOwnKnockThrowsTheLeader) {
    struct Case {
        double kx, ky;
        bool thrown;
        const char* motion;
    };
    // A KX of 20 or -15 throws and 14 does not; a KY of 11 throws and 10 does not. Only a positive
    // KY counts here, unlike the negative one that blows a falling leader down.
    const Case cases[] = {
        {20, 0, true, "old"}, {-15, 0, true, "old"}, {14, 0, false, "dam2"}, {0, 11, true, "old"},
        {0, 10, false, "dam2"},
    };
    for (const Case& c : cases) {
        SetUp();
        Sounds({"tiadam1", "tiadam2", "tiadam3"});
        // At 0.5 the KX of 20 would shrink to 10, below the 14 that does not throw, so the first
        // row fails if the scaled value is used.
        ActorTable[1].KnockbackResist = 0.5f;  // the throw reads the row's own values
        acKYOTU::ActionFrame = 5;
        Knock(c.kx, c.ky);
        // Reading the log empties it, so the sounds of the set-up are not counted with those of
        // the hit.
        log.Sounds();
        modDAMAGE::DamagePlayer(kSlot);
        const std::string what = std::to_string(c.kx) + " " + std::to_string(c.ky);
        EXPECT_EQ(acKYOTU::PlayerThrown, c.thrown ? -1 : 0) << what;
        EXPECT_EQ(ActorHeight[1], c.thrown ? -30 : 0) << what;
        EXPECT_EQ(Motion(), c.motion) << what;
        EXPECT_EQ(acKYOTU::ActionState, "DAM") << what;
        EXPECT_EQ(acKYOTU::ActionFrame, c.thrown ? 0 : 1) << what << ": a motion loaded starts at its step 1";
        EXPECT_EQ(log.Sounds(), c.thrown ? Played({"tiadam2"}) : Played({})) << what;
        TearDown();
    }
}

// The leader looks toward -x (Facing 0); an attacker's Facing 0 looks toward
// +x, so equal values face each other.
TEST_F(LeaderDamage, TheHurtMotionByFacingAndKnockAndTheShadowsTheOtherWayRound) {
    // The facing of the two picks dam1 or the pair dam2 and dam3, and the strength of the scaled
    // knock then picks within that pair.
    struct Case {
        const char* name;
        bool facing;  // the two face each other
        double kx, ky;
        float r;
        const char* motion;
        int16_t attackerFacing = 1;
    };
    // Looking the same way, the leader gets dam2 or, for a strong knock, dam3. A knock of 5, -3
    // becomes 7.5, -4.5 at a resist of 1.5 and gives dam3, while -7, -7 at 1 stays with dam2. Face
    // to face it gets dam1 however strong the knock. For the shadow the two facings change places,
    // and even a KX of 20 only gives dam3.
    const Case cases[] = {
        {"ゴブリン", false, 5, -3, 1, "dam2"},
        {"ゴブリン", false, 5, -8, 1, "dam3"},
        {"ゴブリン", false, 5, -3, 1.5f, "dam3"},
        {"ゴブリン", false, -7, -7, 1, "dam2"},
        {"ゴブリン", true, 5, -8, 1, "dam1"},
        {"ゴブリン", false, 5, -3, 1, "dam2", 0},
        {"シャドウ", false, 5, -3, 1, "dam1"},
        {"シャドウ", true, 5, -3, 1, "dam2"},
        {"シャドウ", true, 5, -8, 1, "dam3"},
        {"シャドウ", true, 20, 0, 1, "dam3"},
    };
    for (const Case& c : cases) {
        SetUp();
        ActorRecord& e = Attacker(540, c.attackerFacing);
        e.Name = c.name;
        // Equal values face each other, so the attacker's own value makes them meet and 1 minus it
        // makes them look the same way.
        ActorTable[1].Facing = c.facing ? c.attackerFacing : static_cast<int16_t>(1 - c.attackerFacing);
        ActorTable[1].KnockbackResist = c.r;
        // The state, the frame, the charge and the faint start at values the hit has to replace.
        ActorTable[1].State = 7;
        acKYOTU::ActionFrame = 5;
        acKYOTU::ChargeMeter = 30;
        FaintFlag[1] = 1;
        Knock(c.kx, c.ky);
        modDAMAGE::DamagePlayer(kSlot);
        const std::string what = std::string(c.name) + " " + c.motion + " " + std::to_string(c.kx) + "," +
                                 std::to_string(c.ky);
        EXPECT_EQ(Motion(), c.motion) << what;
        EXPECT_EQ(acKYOTU::ActionState, "DAM") << what;
        EXPECT_EQ(acKYOTU::PlayerThrown, 0) << what << ": the shadow never throws";
        EXPECT_EQ(acKYOTU::ActionFrame, 1) << what << ": the motion's first step";
        EXPECT_EQ(FaintFlag[1], 0) << what;
        EXPECT_EQ(ActorTable[1].State, 1) << what;
        EXPECT_EQ(HitStunTimer[1], 20) << what;
        EXPECT_DOUBLE_EQ(LaunchSpeed[1], c.r * c.ky) << what;
        EXPECT_EQ(LaunchState[1], 1.0) << what;
        // The sign comes from the attacker's facing alone: a KX of 5 gives 5 from an attacker with
        // Facing 1 and -5 from one with Facing 0, wherever the leader looks.
        EXPECT_DOUBLE_EQ(KnockbackSpeed[1], (c.attackerFacing == 1 ? 1 : -1) * c.r * c.kx) << what;
        EXPECT_EQ(acKYOTU::ChargeMeter, 0) << what;
        EXPECT_EQ(NoHitTimer[1], 12) << what;
        EXPECT_EQ(FieldHud::HpFlashTimer, 5) << what;
        EXPECT_EQ(ActorTable[1].Hp, 90) << what;
        EXPECT_EQ(hensu::Lives, 2) << what;
        TearDown();
    }
}

// A new hit while the leader is moving up, with a negative launch speed, ends an earlier throw and
// gives an ordinary hurt motion. Otherwise the throw goes on: the motion stays and only its frame
// goes back to 0.
TEST_F(LeaderDamage, AThrowIsForgottenWhileRisingAndKeptOtherwise) {
    struct Case {
        const char* what;
        double launch;
        int16_t thrown, frame;
        const char* motion;
    };
    const Case cases[] = {
        {"rising", -3, 0, 1, "dam2"},
        {"not rising: still thrown, no new motion", 0, -1, 0, "old"},
    };
    for (const Case& c : cases) {
        SetUp();
        acKYOTU::PlayerThrown = -1;
        acKYOTU::ActionFrame = 5;
        LaunchSpeed[1] = c.launch;
        modDAMAGE::DamagePlayer(kSlot);
        EXPECT_EQ(acKYOTU::PlayerThrown, c.thrown) << c.what;
        EXPECT_EQ(acKYOTU::ActionFrame, c.frame) << c.what;
        EXPECT_EQ(Motion(), c.motion) << c.what;
        TearDown();
    }
}

// Blinking shields the leader from the reaction, not from the damage: 10 hit points go, the 12
// no-hit frames are added and the hit is registered, but nothing that moves the leader changes.
TEST_F(LeaderDamage, ABlinkingLeaderLosesHealthButKeepsItsActionAndSpeeds) {
    ActorTable[1].Blink = 1;
    acKYOTU::ActionState = "ATKN1";
    ActorHeight[1] = -20;
    LaunchSpeed[1] = 2;
    KnockbackSpeed[1] = 3;
    // A KX of 20 would throw a leader who is not blinking and lift it by 30, so the unchanged
    // height and motion below come from the blinking.
    Knock(20, -8);
    modDAMAGE::DamagePlayer(kSlot);
    EXPECT_EQ(ActorTable[1].Hp, 90);
    EXPECT_EQ(acKYOTU::ActionState, "ATKN1");
    EXPECT_EQ(Motion(), "old");
    EXPECT_EQ(ActorHeight[1], -20);
    EXPECT_EQ(LaunchSpeed[1], 2);
    EXPECT_EQ(KnockbackSpeed[1], 3);
    EXPECT_EQ(acKYOTU::PlayerThrown, 0);
    EXPECT_EQ(HitStunTimer[1], 0);
    EXPECT_EQ(NoHitTimer[1], 12);
    EXPECT_TRUE(Hit());
}

// A leader who cannot react goes to "DOWN" and cries instead of playing a hurt motion. This is not
// a fall, so no life is lost.
TEST_F(LeaderDamage, AParalysedOrHeldLeaderGoesDownCryingWithoutLosingALife) {
    struct Case {
        const char* what;
        int16_t paralysed, holder;
        int16_t state, stun;  // after
        bool stopped;         // speeds 0, shaking
    };
    // Being held, by whichever enemy, stops both speeds and shakes the leader for 10 frames; a
    // leader who is only paralysed is pushed as usual. A hit from an enemy other than the holder
    // leaves the state at 7 and the stun at 3, as they were before.
    const Case cases[] = {
        {"paralysed", 1, 0, 1, 20, false},
        {"held by the attacker", 0, kSlot, 1, 20, true},
        {"held by another enemy", 0, 7, 7, 3, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Sounds({"tiadam1", "tiadam2", "tiadam3"});
        ParalysisFlag[1] = c.paralysed;
        hensu::PlayerHolder = c.holder;
        ActorTable[1].State = 7;
        HitStunTimer[1] = 3;
        Knock(-5, -4);
        log.Sounds();
        modDAMAGE::DamagePlayer(kSlot);
        EXPECT_EQ(acKYOTU::ActionState, "DOWN") << c.what;
        EXPECT_EQ(Motion(), "old") << c.what;
        EXPECT_EQ(log.Sounds(), Played({"tiadam2"})) << c.what;
        EXPECT_EQ(hensu::Lives, 2) << c.what;
        EXPECT_EQ(ActorTable[1].State, c.state) << c.what;
        EXPECT_EQ(HitStunTimer[1], c.stun) << c.what;
        // The knock of -5, -4 arrives unscaled here, as this test leaves the resist as the set-up
        // gives it.
        EXPECT_EQ(KnockbackSpeed[1], c.stopped ? 0 : -5) << c.what;
        EXPECT_EQ(LaunchSpeed[1], c.stopped ? 0 : -4) << c.what;
        EXPECT_EQ(acKYOTU::PlayerShakeTimer, c.stopped ? 10 : 0) << c.what;
        EXPECT_EQ(NoHitTimer[1], 12) << c.what;
        TearDown();
    }
}

// The draws: the damage's critical roll, then the worn piece's own roll,
// then a hurt voice's.
TEST_F(LeaderDamage, EachArmourPieceAnswersAHitWithItsOwnDraw) {
    // Each row names the armour, the holder and the armour's roll, and has its own checks, since
    // every piece changes something else. The number of draws shows how far the hit got.
    struct Case {
        const char* what;
        int16_t cls, number, holder;
        float roll;
        std::function<void()> check;
        // 1 is the critical roll alone and 2 adds the armour's. A third comes from the voice of a
        // leader who is still held and so cries; a lucky 16 or 11 ends the hold before that.
        // Armour 7 has no roll of its own, so its second draw is the voice's.
        size_t draws;
    };
    const Case cases[] = {
        {"16: blinks free of the hold", 14, 16, 7, 0.0f,
         [] {
             // The blinking starts within this same hit, early enough for the leader to skip the
             // reaction, though the hit still costs its hit points.
             EXPECT_EQ(ActorTable[1].Blink, 30);
             EXPECT_EQ(acKYOTU::PlayerThrown, 0);
             EXPECT_EQ(hensu::PlayerHolder, 0);
             EXPECT_EQ(acKYOTU::ActionState, "") << "cancelled, and no reaction while blinking";
             EXPECT_EQ(NoHitTimer[1], 12);
         },
         2},
        {"16: no luck", 14, 16, 7, 0.5f,
         [] {
             EXPECT_EQ(ActorTable[1].Blink, 0);
             EXPECT_EQ(hensu::PlayerHolder, 7);
             EXPECT_EQ(acKYOTU::ActionState, "DOWN");
         },
         3},
        {"12: regenerates", 14, 12, 0, 0.0f,
         [] {
             EXPECT_EQ(RegenFlag[1], 1);
             // The 12 frames are added to the 5 the timer held before, not put in their place.
             EXPECT_EQ(RegenTimer[1], 17);
             EXPECT_EQ(acKYOTU::ActionState, "DAM");
         },
         2},
        {"12: no luck", 14, 12, 0, 0.3f,
         [] {
             EXPECT_EQ(RegenFlag[1], 0);
             EXPECT_EQ(RegenTimer[1], 5);
         },
         2},
        {"11: shields and frees", 14, 11, 7, 0.0f,
         [] {
             // The shield's 60 take the place of a plain hit's 12; the two do not add up to 72.
             EXPECT_EQ(NoHitTimer[1], 60);
             EXPECT_EQ(acKYOTU::PlayerGlowTimer[1], 60);
             EXPECT_EQ(hensu::PlayerHolder, 0);
             EXPECT_EQ(acKYOTU::ActionState, "DAM") << "hurt as a free leader";
             EXPECT_EQ(Motion(), "dam2");
         },
         2},
        {"11: no luck", 14, 11, 7, 0.3f,
         [] {
             EXPECT_EQ(NoHitTimer[1], 12);
             EXPECT_EQ(acKYOTU::PlayerGlowTimer[1], 0);
             EXPECT_EQ(hensu::PlayerHolder, 7);
         },
         3},
        {"7: doubles the stun", 14, 7, 0, 0.0f, [] { EXPECT_EQ(HitStunTimer[1], 40); }, 1},
        {"7: doubles a stun this hit did not set", 14, 7, 7, 0.0f, [] { EXPECT_EQ(HitStunTimer[1], 6); }, 2},
        {"a piece of class 13", 13, 16, 0, 0.0f,
         [] {
             EXPECT_EQ(ActorTable[1].Blink, 0);
             EXPECT_EQ(HitStunTimer[1], 20);
         },
         1},
    };
    for (const Case& c : cases) {
        SetUp();
        Armour(c.cls, c.number);
        hensu::PlayerHolder = c.holder;
        acKYOTU::ActionState = "ID";
        acKYOTU::PlayerThrown = -1;
        LaunchSpeed[1] = -1;  // a throw from before is forgotten
        // Not 0, so an added time can be told from one that is set: 5 becomes 17 with luck and
        // stays 5 without.
        RegenTimer[1] = 5;
        // A free leader's stun is set to 20 and then doubled to 40. A hit from an enemy other than
        // the holder does not set it, so armour 7 doubles this 3 to 6.
        HitStunTimer[1] = 3;
        // The first value goes to the critical roll and the second to the armour, so the order in
        // which the code draws is part of what is checked.
        rnd.Script({0.9f, c.roll});
        modDAMAGE::DamagePlayer(kSlot);
        // The checks are lambdas that do not know their case; the trace adds its name to whatever
        // fails inside them.
        SCOPED_TRACE(c.what);
        c.check();
        EXPECT_EQ(ActorTable[1].Hp, 90);
        EXPECT_EQ(rnd.Drawn(), c.draws);
        TearDown();
    }
}

// These timers are 16-bit. An addition past 32767 would come out negative, and a leader due for
// more protection would lose what it had, so each one stops at the top instead.
TEST_F(LeaderDamage, CountersRaisedByHitsStopAt32767) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"the no-hit frames of a hit",
         [] {
             // With the 12 of a hit this would be 32772, which wraps to -32764.
             NoHitTimer[1] = 32760;
             modDAMAGE::DamagePlayer(kSlot);
         },
         [] { EXPECT_EQ(NoHitTimer[1], 32767); }},
        {"a doubled stun",
         [] {
             FILESYSTEM::CastTable[1].ArmourClass = 14;
             FILESYSTEM::CastTable[1].ArmourNumber = 7;
             // Doubled by armour 7 this would be 60000.
             AttackTable[kSlot][1].HitStun = 30000;
             modDAMAGE::DamagePlayer(kSlot);
         },
         [] { EXPECT_EQ(HitStunTimer[1], 32767); }},
        {"the blink of armour 16",
         [] {
             FILESYSTEM::CastTable[1].ArmourClass = 14;
             FILESYSTEM::CastTable[1].ArmourNumber = 16;
             // The 30 frames of the blink would make this 32780.
             ActorTable[1].Blink = 32750;
             modDAMAGE::DamagePlayer(kSlot);
         },
         [] { EXPECT_EQ(ActorTable[1].Blink, 32767); }},
        {"the shield of armour 11",
         [] {
             FILESYSTEM::CastTable[1].ArmourClass = 14;
             FILESYSTEM::CastTable[1].ArmourNumber = 11;
             NoHitTimer[1] = 32760;
             // Already at the top, where even a single frame more would wrap.
             acKYOTU::PlayerGlowTimer[1] = 32767;
             modDAMAGE::DamagePlayer(kSlot);
         },
         [] {
             EXPECT_EQ(NoHitTimer[1], 32767);
             EXPECT_EQ(acKYOTU::PlayerGlowTimer[1], 32767);
         }},
        {"a side-step",
         [] {
             NoHitTimer[1] = 32760;
             acKYOTU::PlayerGlowTimer[1] = 32760;
             modDAMAGE::PlayerDodge(kSlot);
         },
         [] {
             EXPECT_EQ(NoHitTimer[1], 32767);
             EXPECT_EQ(acKYOTU::PlayerGlowTimer[1], 32767);
         }},
        {"the companion's guard",
         [] {
             NoHitTimer[1] = 32760;
             modDAMAGE::CompanionGuardsPlayer();
         },
         [] { EXPECT_EQ(NoHitTimer[1], 32767); }},
    };
    for (const Case& c : cases) {
        SetUp();
        // The first draw is the damage's critical roll; the second argument is what the draws
        // after it give.
        rnd.Script({0.9f}, 0.0f);  // every armour roll succeeds
        c.act();
        SCOPED_TRACE(c.what);
        c.check();
        TearDown();
    }
}

// ---- hits on the fallen leader ----

TEST_F(LeaderDamage, TheFallenLeaderCriesByCharacterAndReactionSetting) {
    // A hit on the fallen leader plays the hit's sound and then a cry chosen by the character's
    // key. The alternative setting changes the choice for some characters and with it the number
    // of draws.
    struct Case {
        const char* key;
        int16_t alt;
        std::vector<float> rnd;
        const char* voice;  // "" none
        size_t draws;
    };
    // For tia, ril and cro the alternative setting first draws between two groups of voices and
    // then within the chosen one: 0.0 leads tia to tiadow1, while 0.5 leads back to the usual
    // group, where 0.0 is tiaoiuti2 as without the setting. For liv one draw is enough, mor has a
    // single voice and draws nothing, and an unknown key stays silent.
    const Case cases[] = {
        {"tia", 0, {0.0f}, "tiaoiuti2", 1},
        {"tia", 0, {0.5f}, "tiaoiuti1", 1},
        {"tia", 0, {0.9f}, "tiaoiuti4", 1},
        {"tia", -1, {0.0f, 0.9f}, "tiadow1", 2},
        {"tia", -1, {0.5f, 0.0f}, "tiaoiuti2", 2},
        {"mor", 0, {}, "mordam5", 0},
        {"mor", -1, {}, "mordam5", 0},
        {"ril", 0, {0.9f}, "rildam04", 1},
        {"ril", -1, {0.0f, 0.5f}, "rildam05", 2},
        {"ril", -1, {0.5f, 0.0f}, "riloiuti1", 2},
        {"cro", 0, {0.0f}, "crooiuti1", 1},
        {"cro", -1, {0.0f, 0.0f}, "crosin1", 2},
        {"cro", -1, {0.5f, 0.9f}, "crodam5", 2},
        {"liv", 0, {0.9f}, "livdam4", 1},
        {"liv", -1, {0.0f}, "livdam1", 1},
        {"zzz", 0, {}, "", 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Sounds({"dam-sw1", "tiaoiuti1", "tiaoiuti2", "tiaoiuti4", "tiadow1", "mordam5", "rildam04", "rildam05",
                "riloiuti1", "crooiuti1", "crosin1", "crodam5", "livdam1", "livdam4"});
        ActorTable[1].Key = c.key;
        ActorTable[1].Hp = 0;
        // With no hit points and this state, DamagePlayer treats the hit as one on a fallen
        // leader, which takes no hit points, costs no life and is not entered in LastHitId.
        acKYOTU::ActionState = "DOWN";
        acKYOTU::ActionFrame = 9;
        modFILE::AltReactionMode = c.alt;
        LastHitId[1] = "earlier";
        NoHitTimer[1] = 0;
        // Too weak to blow the leader away, so every row ends in a cry and keeps the old motion.
        Knock(3, -2);
        log.Sounds();
        rnd.Script(c.rnd);
        modDAMAGE::DamagePlayer(kSlot);
        const std::string what = std::string(c.key) + (c.alt ? " alt" : "");
        std::vector<std::string> want = {"dam-sw1"};
        if (*c.voice) want.push_back(c.voice);
        EXPECT_EQ(log.Sounds(), Played(want)) << what;
        EXPECT_EQ(rnd.Drawn(), c.draws) << what;
        EXPECT_EQ(acKYOTU::ActionFrame, 1) << what;
        // 22 no-hit frames, against the 12 of a hit on a standing leader.
        EXPECT_EQ(NoHitTimer[1], 22) << what;
        EXPECT_EQ(Motion(), "old") << what;
        EXPECT_EQ(ActorTable[1].Hp, 0) << what;
        EXPECT_EQ(hensu::Lives, 2) << what;
        EXPECT_EQ(LastHitId[1], "earlier") << what;
        TearDown();
    }
}

TEST_F(LeaderDamage, AStrongHitBlowsTheFallenAwayThenOnlyNowAndThen) {
    // PlayerBlownDown remembers that the leader has been blown away. Without it a strong hit
    // succeeds whatever the roll; with it the hit needs luck and a leader on the ground.
    struct Case {
        const char* what;
        const char* key;
        int16_t blownBefore;
        double kx, ky;
        float height;  // the ground is at 0
        float roll;
        bool blown;          // sinFD and "DOWN"
        int16_t blownAfter;  // PlayerBlownDown
    };
    // The roll of 0.5 would fail as a chance, so the first three rows show that the first blow
    // needs none. After it, 0.15 is enough for tia's 1 in 5 but not for liv's 1 in 10. A KY of 6
    // blows mor away but does not launch, so the mark stays 0 and the next strong hit needs no
    // luck either.
    const Case cases[] = {
        {"tia, strong by KY: her first blow marks it", "tia", 0, 0, 6, 0, 0.5f, true, 1},
        {"mor, strong by KY: the others leave it", "mor", 0, 0, 6, 0, 0.5f, true, 0},
        {"tia, strong by KX: the launch marks it anyway", "tia", 0, 10, 0, 0, 0.5f, true, 1},
        {"again on the ground, 1 in 5", "tia", 1, 10, 0, 0, 0.1f, true, 1},
        {"again on the ground, no luck", "tia", 1, 10, 0, 0, 0.3f, false, 1},
        {"tia at 0.15", "tia", 1, 10, 0, 0, 0.15f, true, 1},
        {"liv at 0.15: 1 in 10", "liv", 1, 10, 0, 0, 0.15f, false, 1},
        {"liv at 0.05", "liv", 1, 10, 0, 0, 0.05f, true, 1},
        {"again in the air: only cries", "tia", 1, 10, 0, -50, 0.0f, false, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        // Loads the motions for the key of this case, so that sinFD can be found for characters
        // other than the usual one.
        Motions(c.key);
        ActorTable[1].Key = c.key;
        ActorTable[1].Hp = 0;
        ActorHeight[1] = c.height;
        // Starts from a state other than "DOWN", so that a blow can be seen to set it and a mere
        // cry to leave it.
        acKYOTU::ActionState = "SIN";
        modDAMAGE::PlayerBlownDown = c.blownBefore;
        Knock(c.kx, c.ky);
        rnd.Script({c.roll});
        modDAMAGE::KnockDownPlayer(kSlot);
        EXPECT_EQ(Motion(), c.blown ? "sinFD" : "old") << c.what;
        EXPECT_EQ(acKYOTU::ActionState, c.blown ? "DOWN" : "SIN") << c.what;
        EXPECT_EQ(modDAMAGE::PlayerBlownDown, c.blownAfter) << c.what;
        TearDown();
    }
}

// On the fallen the knock counts unscaled. The push is applied in every case, but the launch speed
// is replaced only by a strong knock, which also lifts the leader by that speed at once.
TEST_F(LeaderDamage, TheFallenLeaderIsPushedAndLaunchedByTheRowAlone) {
    struct Case {
        const char* what;
        double kx, ky;
        int16_t attackerFacing;
        float height;
        double launchBefore;
        double push, launch;
        float heightAfter;
        int16_t blown;
        const char* motion;
    };
    // Launching takes more than blowing away: -6, -6 gives sinFD but no launch, while a KX of 8 or
    // a KY of -7 does both. The launch moves the height by its speed, from 0 to -3 or from -30 to
    // -32. In the last row the mark is set by the launch alone, since a rising leader is not blown
    // away.
    const Case cases[] = {
        {"a soft hit on the ground", 5, -3, 1, 0, 0, 5, 0, 0, 0, "old"},
        {"pushed the other way", 5, -3, 0, 0, 0, -5, 0, 0, 0, "old"},
        {"in the air it keeps its speed", 5, -3, 1, -40, 2.5, 5, 2.5, -40, 0, "old"},
        {"KX -6, KY -6 keep it on the ground", -6, -6, 1, 0, 0, -6, 0, 0, 1, "sinFD"},
        {"KX 8 launches", 8, -3, 1, 0, 0, 8, -3, -3, 1, "sinFD"},
        {"KY -7 launches", 0, -7, 1, 0, 0, 0, -7, -7, 1, "sinFD"},
        {"rising: pushed and launched, neither cry nor blow", 10, -2, 1, -30, -2, 10, -2, -32, 1, "old"},
    };
    for (const Case& c : cases) {
        SetUp();
        Sounds({"dam-sw1", "tiaoiuti1"});
        Attacker(540, c.attackerFacing);
        ActorTable[1].Hp = 0;
        ActorTable[1].KnockbackResist = 1.5f;  // not applied to the fallen
        ActorHeight[1] = c.height;
        LaunchSpeed[1] = c.launchBefore;
        Knock(c.kx, c.ky);
        log.Sounds();
        modDAMAGE::KnockDownPlayer(kSlot);
        EXPECT_EQ(KnockbackSpeed[1], c.push) << c.what;
        EXPECT_EQ(LaunchSpeed[1], c.launch) << c.what;
        EXPECT_EQ(ActorHeight[1], c.heightAfter) << c.what;
        EXPECT_EQ(modDAMAGE::PlayerBlownDown, c.blown) << c.what;
        EXPECT_EQ(Motion(), c.motion) << c.what;
        // The sound of the hit is there in every row. A cry joins it only if the leader is neither
        // rising nor blown away; the first letter tells "old" from "sinFD".
        EXPECT_EQ(log.Sounds().size(), c.launchBefore < 0 ? 1u : *c.motion == 'o' ? 2u : 1u) << c.what;
        TearDown();
    }
}

// A held leader is left out before anything is touched, so even the frame and the timer keep their
// values. The silence of zjfb needs both its key and the alternative setting, and concerns the
// sound alone.
TEST_F(LeaderDamage, KnockDownsWhileHeldAndTheSoundOfZjfb) {
    struct Case {
        const char* what;
        std::function<void()> set;
        bool acts;
        bool sound;
    };
    const Case cases[] = {
        {"held: nothing at all", [] { hensu::PlayerHolder = 5; }, false, false},
        {"zjfb with the alternative reactions: silent",
         [] {
             ActorTable[kSlot].Key = "zjfb";
             modFILE::AltReactionMode = -1;
         },
         true, false},
        {"zjfb without them", [] { ActorTable[kSlot].Key = "zjfb"; }, true, true},
        {"another enemy with them", [] { modFILE::AltReactionMode = -1; }, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Sounds({"dam-sw1"});
        ActorTable[1].Key = "zzz";  // no cries
        ActorTable[1].Hp = 0;
        acKYOTU::ActionFrame = 9;
        // Higher than the 22 a hit gives, so the timer has to come down, which an addition or a
        // maximum would not do.
        NoHitTimer[1] = 40;
        Knock(3, -2);
        // Runs after the common values, so a case can replace any of them.
        c.set();
        log.Sounds();
        modDAMAGE::DamagePlayer(kSlot);
        EXPECT_EQ(acKYOTU::ActionFrame, c.acts ? 1 : 9) << c.what;
        EXPECT_EQ(NoHitTimer[1], c.acts ? 22 : 40) << c.what << ": set, not added";
        EXPECT_EQ(log.Sounds(), c.sound ? Played({"dam-sw1"}) : Played({})) << c.what;
        TearDown();
    }
    // In the game over a hit only knocks the leader about, hit points or not.
    SetUp();
    // The state alone sends the hit down the path for the fallen, as the full 100 hit points and
    // the 22 frames show. The framework's own tear-down ends this last set-up.
    acKYOTU::ActionState = "SIN";
    modDAMAGE::DamagePlayer(kSlot);
    EXPECT_EQ(ActorTable[1].Hp, 100);
    EXPECT_EQ(NoHitTimer[1], 22);
    EXPECT_FALSE(Hit());
}

// The voice goes by LeaderIndex and not by the key: 1 to 5 stand for tia, mor, cro, liv and ril.
// An index outside that range plays nothing and uses no draw.
TEST_F(LeaderDamage, HurtVoicesByLeaderIndex) {
    struct Case {
        int16_t index;
        float rnd;
        const char* voice;  // "" none
    };
    const Case cases[] = {
        {1, 0.0f, "tiadam1"},  {1, 0.9f, "tiadam3"},  {2, 0.0f, "mordam2"}, {2, 0.5f, "mordam3"},
        {3, 0.9f, "crodam5"},  {4, 0.5f, "livdam3"},  {5, 0.0f, "rildam02"}, {5, 0.9f, "rildam04"},
        {0, 0.0f, ""},         {6, 0.0f, ""},
    };
    Sounds({"tiadam1", "tiadam3", "mordam2", "mordam3", "crodam5", "livdam3", "rildam02", "rildam04"});
    for (const Case& c : cases) {
        hensu::LeaderIndex = c.index;
        rnd.Script({c.rnd});
        log.Sounds();
        modDAMAGE::PlayPlayerHurtVoice();
        EXPECT_EQ(log.Sounds(), *c.voice ? Played({c.voice}) : Played({})) << c.index << " " << c.rnd;
        EXPECT_EQ(rnd.Drawn(), *c.voice ? 1u : 0u) << c.index;
    }
    int cached = 0;
    // The eight rows with a voice each name a different one, so eight filled names mean one entry
    // per voice, all in this group.
    for (const std::string& name : DX3DM::SoundNameCache[2]) cached += !name.empty();
    EXPECT_EQ(cached, 8) << "group 2 holds the voices";
}

// ---- the end of a grab ----

TEST_F(LeaderDamage, ReleaseGrabWithAndWithoutHitPoints) {
    // With hit points left, the release only chooses between "DAM" and, for a paralysed or fainted
    // leader, "DOWN". Without them it makes the leader fall, takes a life unless this fall has
    // already cost one, and throws the leader by the holder's row.
    struct Case {
        const char* what;
        int32_t hp;
        std::function<void()> set;
        // Passed separately from PlayerHolder, which is 7 in every case; 0 means a fall without
        // anyone to throw the leader, so the speeds are simply cleared.
        int16_t holder;  // passed
        const char* state;
        int16_t lives;
        bool thrown;  // fell and thrown by the holder's row
    };
    const Case cases[] = {
        {"with hit points", 50, [] {}, 7, "DAM", 2, false},
        {"with hit points, paralysed", 50, [] { ParalysisFlag[1] = 1; }, 7, "DOWN", 2, false},
        {"with hit points, fainted", 50, [] { FaintFlag[1] = 1; }, 7, "DOWN", 2, false},
        {"without: falls, thrown by the holder", 0, [] {}, 7, "DOWN", 1, true},
        {"without, held by nobody: no throw", 0, [] {}, 0, "DOWN", 1, false},
        {"without, the fall already counted", 0, [] { modDAMAGE::PlayerFallCounted = 1; }, 7, "DOWN", 2, true},
        {"in the game over", 0, [] { acKYOTU::ActionState = "SIN"; }, 7, "SIN", 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        ActorTable[7].Facing = 0;
        AttackRow[7] = 1;
        // The throw is scaled and turned like any knock: -6 x 1.5 = -9 upward, and -4 x 1.5 = -6,
        // which the holder's Facing 0 turns into 6.
        AttackTable[7][1].KnockX = -4;
        AttackTable[7][1].KnockY = -6;
        ActorTable[1].KnockbackResist = 1.5f;
        ActorTable[1].Hp = c.hp;
        ActorTable[1].State = 7;
        hensu::PlayerHolder = 7;
        modDAMAGE::PlayerBlownDown = 1;
        // Speeds of 1 and 2 tell the three outcomes apart: left alone, cleared to 0, or replaced
        // by the throw.
        LaunchSpeed[1] = 1;
        KnockbackSpeed[1] = 2;
        c.set();
        modDAMAGE::ReleaseGrab(c.holder);
        EXPECT_EQ(acKYOTU::ActionState, c.state) << c.what;
        EXPECT_EQ(hensu::Lives, c.lives) << c.what;
        // "DOWN" alone does not mean a fall, because a paralysed leader with hit points ends there
        // too.
        const bool fell = c.hp <= 0 && std::string(c.state) == "DOWN";
        EXPECT_EQ(Motion(), fell ? "sin1" : "old") << c.what;
        EXPECT_EQ(ActorTable[1].State, fell ? 1 : 7) << c.what;
        EXPECT_EQ(hensu::PlayerHolder, fell ? 0 : 7) << c.what << ": else the caller lets go";
        EXPECT_EQ(modDAMAGE::PlayerBlownDown, fell ? 0 : 1) << c.what;
        EXPECT_EQ(LaunchSpeed[1], c.thrown ? -9 : fell ? 0 : 1) << c.what;
        EXPECT_EQ(KnockbackSpeed[1], c.thrown ? 6 : fell ? 0 : 2) << c.what;
        TearDown();
    }
}

// Every fall costs one life: the hit that empties the hit points, or the
// floor hazard, and not again when the holder then lets go; a fall that
// began without either (poisoned while held) costs it at the release.
TEST_F(LeaderDamage, OneFallOneLife) {
    // Each case starts with 2 lives, brings about a fall in its own way and then lets go.
    // PlayerFallCounted is what keeps the release from charging for a fall already paid for.
    struct Case {
        const char* what;
        std::function<void()> fall;
        int16_t lives;
    };
    const Case cases[] = {
        {"a held leader killed, then let go",
         [] {
             hensu::PlayerHolder = kSlot;
             // The hit of 10 empties these 5 and takes the life itself, so the release must not
             // take another.
             ActorTable[1].Hp = 5;
             modDAMAGE::DamagePlayer(kSlot);
         },
         1},
        {"a held leader collapsing on the floor hazard",
         [] {
             hensu::PlayerHolder = kSlot;
             ActorTable[1].Hp = 0;
             modDAMAGE::CollapsePlayer();
         },
         1},
        {"a held leader poisoned to nothing", [] {
             // Nothing has charged for this fall yet, so the release is the one to do it.
             hensu::PlayerHolder = kSlot;
             ActorTable[1].Hp = 0;
         },
         1},
        {"a fall counted, the get-up, then poisoned to nothing while held",
         [] {
             ActorTable[1].Hp = 5;
             modDAMAGE::DamagePlayer(kSlot);
             // Getting up must clear the mark of the counted fall. The first fall takes the lives
             // from 2 to 1 and the second, charged at the release, to 0; with the old mark still
             // set it would stay at 1.
             acKYOTU::RecoverFromKnockdown();
             hensu::PlayerHolder = kSlot;
             ActorTable[1].Hp = 0;
         },
         0},
    };
    for (const Case& c : cases) {
        SetUp();
        c.fall();
        modDAMAGE::ReleaseGrab(kSlot);
        // Lets go as the caller of ReleaseGrab does.
        hensu::PlayerHolder = 0;
        EXPECT_EQ(hensu::Lives, c.lives) << c.what;
        EXPECT_EQ(acKYOTU::ActionState, "DOWN") << c.what;
        EXPECT_EQ(Motion(), "sin1") << c.what;
        TearDown();
    }
}

}  // namespace
