// mor, cro, liv and ril thrown and collapsed: the air poses around each
// threshold of LaunchSpeed, the lying frames up to 10 and past the table,
// the impact and the voice once per pass, the still collapse, and the
// blown-down collapse's impact and smoke once however long the flight.
#include <array>

#include "CharacterFixture.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/modDAMAGE.h"
#include "platform/Particle.h"

namespace {

using namespace charactertest;

// The sentinels a procedure that leaves a value alone keeps.
constexpr int16_t kUnset = 77;

// Fixture for the hit and collapse procedures. It records each particle effect started during a
// test in started, and its helpers put the leader into the state one procedure expects. The tests
// then call c.hit or c.collapse by hand, one call standing for one frame, and read back the
// globals and the last body cell drawn.
class CharacterHurt : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Emptied before the recorder is attached, so the list holds only what the test itself
        // starts.
        started.clear();
        Particle::SetStartRecorder(&started);
    }
    void TearDown() override {
        // The recorder is a bare pointer to a member of this fixture, so it must be detached
        // before the fixture is destroyed. Otherwise a later effect would be written into a dead
        // vector.
        Particle::SetStartRecorder(nullptr);
        CharacterTest::TearDown();
    }
    // Sets the thrown state and the height only. Heights grow downwards: -200 is in the air and 0
    // is the ground line. LaunchSpeed, ActionFrame and ActionTick stay as they were, so a test
    // that depends on them sets them itself after this call.
    void Throw(float height) {
        ActionState = "DAM";
        PlayerThrown = -1;
        ActorHeight[1] = height;
    }
    // Sets up the state the collapse procedure works in, from frame 1 and tick 0. A blownDown of 1
    // gives the flight and landing; 0 gives the single still pose, whatever height and launch say.
    void Collapse(int16_t blownDown, float height, double launch) {
        ActionState = "SIN";
        ActionFrame = 1;
        ActionTick = 0;
        modDAMAGE::PlayerBlownDown = blownDown;
        ActorHeight[1] = height;
        LaunchSpeed[1] = launch;
    }
    // Marks the weapon pose and the P6 of each record in row 1 with 77, a value no expected pose
    // contains, so a field the procedure leaves alone can be told from one it writes. P5 is not
    // marked, because the tests expect it to be written in every pose they check.
    static void PresetWeaponAndRecords() {
        PlayerWeaponX = PlayerWeaponY = PlayerWeaponLayer = kUnset;
        PlayerWeaponAngle = kUnset;
        for (FILELOAD::SkillStep& st : SkillStepTable[1]) st.P6 = kUnset;
    }
    std::vector<Particle::StartedEffect> started;
};

// A cell drawn: left, top, width, height; the record's P5 and P6; the
// weapon's side (kUnset: not set).
struct Pose {
    int x, y, w, h;
    int16_t anchorX, anchorY, layer;
};

// The launch speed alone picks the pose in the air. With mor's threshold of -2, a speed of -2.5 is
// the rising pose, exactly -2 is already the tumbling one, 0.75 still tumbles and exactly 1 falls.
// Both procedures must give the same cells, anchors and weapon layer.
TEST_F(CharacterHurt, AirPosesAroundEachThresholdThrownAndBlownDown) {
    struct Case {
        const char* key;
        double rising;  // below it: rising fast; from it to below 1 tumbling; from 1 falling
        Pose rise, tumble, fall;
    };
    const Case cases[] = {
        {"mor",
         -2,
         {800, 128, 98, 128, -49, -128, kUnset},
         {896, 128, 128, 64, -64, -64, kUnset},
         {640, 128, 128, 128, -64, -128, kUnset}},
        {"cro",
         -2,
         {200, 640, 100, 128, -50, -128, 0},
         {320, 640, 128, 64, -64, -64, 0},
         {448, 640, 128, 128, -64, -128, 1}},
        {"liv",
         -3,
         {700, 640, 100, 128, -50, -128, 1},
         {896, 768, 128, 64, -64, -64, 1},
         {768, 768, 128, 128, -64, -128, 1}},
        {"ril",
         -2,
         {400, 512, 100, 128, -50, -128, 0},
         {512, 512, 128, 64, -64, -64, 0},
         {640, 512, 128, 128, -64, -128, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        // Each threshold is tried at its exact value and on its lower side. The fixed -2.5
        // separates liv from the rest: it is below -2, so mor, cro and ril rise, but above liv's
        // -3, so liv tumbles.
        const std::pair<double, const Pose*> speeds[] = {
            {k.rising - 0.5, &k.rise}, {k.rising, &k.tumble}, {-2.5, -2.5 < k.rising ? &k.rise : &k.tumble},
            {0.75, &k.tumble},         {1, &k.fall},          {6, &k.fall},
        };
        for (bool collapse : {false, true})
            for (const auto& [speed, pose] : speeds) {
                SCOPED_TRACE(std::string(collapse ? "blown down" : "thrown") + " at " + std::to_string(speed));
                WithCharacter(k.key, [&](const Character& c) {
                    PresetWeaponAndRecords();
                    if (collapse) {
                        Collapse(1, -200, speed);
                    } else {
                        Throw(-200);
                        LaunchSpeed[1] = speed;
                    }
                    // Set after Collapse, which itself writes frame 1 and tick 0. Starting from 6
                    // and 1 makes the reset done by the procedure visible.
                    ActionFrame = 6;
                    ActionTick = 1;
                    // Emptied so that the cell read below comes from this one call.
                    calls.clear();
                    (collapse ? c.collapse : c.hit)();
                    EXPECT_EQ(ActionFrame, 1);
                    EXPECT_EQ(ActionTick, 0);
                    const DX3DM::RECT cell = LastBodyCell();
                    EXPECT_EQ(cell.Left, pose->x);
                    EXPECT_EQ(cell.Top, pose->y);
                    EXPECT_EQ(cell.Right - cell.Left, pose->w);
                    EXPECT_EQ(cell.Bottom - cell.Top, pose->h);
                    // The anchors go into record 1, because the air pose has just put ActionFrame
                    // back to 1.
                    EXPECT_EQ(SkillStepTable[1][1].P5, pose->anchorX);
                    EXPECT_EQ(SkillStepTable[1][1].P6, pose->anchorY);
                    // For mor the expected layer is 77: the pose is drawn without touching the
                    // weapon's layer.
                    EXPECT_EQ(PlayerWeaponLayer, pose->layer);
                });
            }
    }
}

// The lying frames 0 to 10 of each character: cell y, weapon y, P6 (kUnset:
// left as they were), and the cell's x.
struct Lying {
    // All arrays are indexed by ActionFrame. Index 10 is the resting frame, the one the animation
    // stays on.
    const char* key;
    int x;
    std::array<int, 11> y;
    std::array<int16_t, 11> weaponY, anchorY;
};
constexpr int16_t U = kUnset;
// Frames 0 to 2 and frame 10 use one cell row, frames 3 to 9 the row 64 above it with a shifting
// top edge. For mor the top goes 192, then 128 at frame 3, up to 136 at frames 5 and 6, back to
// 128 at frame 9, and 192 again at rest. The x stays the same throughout.
const Lying kLying[] = {
    {"mor",
     896,
     {192, 192, 192, 128, 132, 136, 136, 133, 130, 128, 192},
     {U, U, U, U, U, U, U, U, U, U, U},
     {-60, -60, -55, U, U, U, U, U, U, U, -60}},
    {"cro",
     320,
     {704, 704, 704, 640, 644, 648, 650, 647, 645, 640, 704},
     {-86, -86, -86, -85, -84, -84, -83, -83, -83, -84, -86},
     {-60, -60, -55, -64, -64, -64, -64, -64, -64, -64, -60}},
    {"liv",
     896,
     {832, 832, 832, 768, 772, 775, 775, 773, 768, 768, 832},
     {-73, -73, -73, -73, -72, -72, -71, -71, -71, -70, -70},
     {-64, -64, -64, -64, -64, -64, -64, -64, -64, -64, -50}},
    {"ril",
     512,
     {576, 576, 576, 512, 516, 520, 520, 517, 515, 512, 576},
     {-86, -86, -86, -85, -84, -84, -83, -83, -83, -84, -86},
     {-60, -60, -55, -64, -64, -64, -64, -64, -64, -64, -60}},
};

// Plays the landed animation from frame 0 and compares each call with the table. The 40 calls
// reach frame 10 at call 20 and spend the rest there, which shows that the frame counter does not
// run on past the table.
TEST_F(CharacterHurt, LyingFramesReachTenAndStay) {
    for (const Lying& k : kLying) {
        SCOPED_TRACE(k.key);
        WithCharacter(k.key, [&](const Character& c) {
            PresetWeaponAndRecords();
            Throw(0);  // landed: the launch set the frame and tick to 0
            ActionFrame = 0;
            ActionTick = 0;
            for (int call = 1; call <= 40; ++call) {
                SCOPED_TRACE("call " + std::to_string(call));
                // Marked again before each call, since every frame writes the same global; without
                // this a value from the frame before could pass for this frame's. P6 needs no
                // second marking, because each frame has its own record.
                PlayerWeaponY = kUnset;
                calls.clear();
                c.hit();
                // A frame lasts two ticks: call 1 leaves frame 0, call 2 begins frame 1, call 20
                // begins frame 10, and call 40 would give 20 but is held at 10.
                const int16_t frame = static_cast<int16_t>(std::min(call / 2, 10));
                // Fatal, because the frame is used as an index below. It leaves only this lambda,
                // so the next character is still tested.
                ASSERT_EQ(ActionFrame, frame);
                const DX3DM::RECT cell = LastBodyCell();
                EXPECT_EQ(cell.Left, k.x);
                EXPECT_EQ(cell.Top, k.y[frame]);
                EXPECT_EQ(cell.Right - cell.Left, 128);
                EXPECT_EQ(cell.Bottom - cell.Top, 64);
                EXPECT_EQ(SkillStepTable[1][frame].P5, -64);
                EXPECT_EQ(SkillStepTable[1][frame].P6, k.anchorY[frame]);
                EXPECT_EQ(PlayerWeaponY, k.weaponY[frame]);
                if (std::string(k.key) == "mor") {
                    for (const DX3DM::DrawCall& d : calls) EXPECT_NE(d.slot, 11) << "mor draws no weapon";
                }
            }
            // Checked after all 40 calls, so it covers the whole animation and not just its last
            // frame.
            if (std::string(k.key) == "mor") {
                EXPECT_EQ(PlayerWeaponX, kUnset) << "mor sets no weapon pose";
                EXPECT_EQ(PlayerWeaponLayer, kUnset);
            }
        });
    }
}

// Starts the lying animation on a frame number beyond the table, with the marks renewed for each
// frame, and makes a single call.
TEST_F(CharacterHurt, FramesPastTheLyingTable) {
    // Frame 11 draws as 10; any other frame draws the lying cell and leaves
    // the weapon's y and the record's P6 alone.
    for (const Lying& k : kLying) {
        SCOPED_TRACE(k.key);
        for (int16_t frame : {11, 15, 200})
            WithCharacter(k.key, [&](const Character& c) {
                PresetWeaponAndRecords();
                Throw(0);
                ActionFrame = frame;
                // With tick 0 the one call only raises the tick, so the frame under test is the
                // one that is drawn.
                ActionTick = 0;
                calls.clear();
                c.hit();
                EXPECT_EQ(ActionFrame, frame) << "no turn on the first tick";
                EXPECT_EQ(LastBodyCell().Top, k.y[10]) << "frame " << frame;
                const bool asTen = frame == 11;
                // The record looked at is the one of the frame itself. Frame 11 writes record 11
                // with the value of frame 10, while records 15 and 200 keep their mark.
                EXPECT_EQ(SkillStepTable[1][frame].P6, asTen ? k.anchorY[10] : kUnset) << "frame " << frame;
                EXPECT_EQ(PlayerWeaponY, asTen ? k.weaponY[10] : kUnset) << "frame " << frame;
            });
    }
}

// Runs the landed animation once for each third of the random range and notes the sounds call by
// call, so that both the moment and the choice of voice are fixed. A voice listed twice, such as
// livdam1, is chosen by two of the thirds.
TEST_F(CharacterHurt, ImpactAndVoiceOncePerPassByAScriptedRandomSource) {
    struct Case {
        const char* key;
        std::array<const char*, 3> voices;
    };
    const Case cases[] = {
        {"mor", {"mordam2", "mordam4", "mordam5"}},
        {"cro", {"crodam1", "crooiuti1", "crooiuti2"}},
        {"liv", {"livdam1", "livdam1", "livdam2"}},
        {"ril", {"rildam03", "riloiuti2", "riloiuti2"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        for (int r = 0; r < 3; ++r)
            WithCharacter(k.key, [&](const Character& c) {
                SCOPED_TRACE("r " + std::to_string(r));
                SoundLog sounds(folder, {"shogeki", k.voices[0], k.voices[1], k.voices[2]});
                // Gives 0.1, about 0.43 and about 0.77, one value inside each third and clear of
                // its edges.
                rnd = static_cast<float>(r) / 3 + 0.1f;
                Throw(0);
                ActionFrame = 0;
                ActionTick = 0;
                std::vector<std::vector<std::string>> plays;
                for (int call = 0; call < 30; ++call) {
                    c.hit();
                    // Taken after every call, so each entry holds the sounds of that call alone.
                    plays.push_back(sounds.Take());
                }
                // The third call on the ground, counting the landing's: frame 1, tick 1.
                for (int call = 0; call < 30; ++call) {
                    const std::vector<std::string> expected =
                        call == 2 ? std::vector<std::string>{"shogeki", k.voices[static_cast<size_t>(r)]}
                                  : std::vector<std::string>{};
                    EXPECT_EQ(plays[static_cast<size_t>(call)], expected) << "call " << call + 1;
                }
                // Bounced into the air and down again: a new pass through frame 1.
                ActorHeight[1] = -200;
                // The call in the air puts the frame back to 1 and the tick to 0. The landed call
                // after it raises the tick to 1, the moment of the impact, so the sounds come on
                // the first call after this landing and not on the third.
                c.hit();
                ActorHeight[1] = 0;
                c.hit();
                EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"shogeki", k.voices[static_cast<size_t>(r)]}));
                // These calls carry the animation on from frame 1 to frame 6, past the impact, and
                // must add no sound.
                for (int call = 0; call < 10; ++call) c.hit();
                EXPECT_TRUE(sounds.Take().empty());
            });
    }
}

// With PlayerBlownDown at 0 the collapse shows one fixed pose for as long as it is called. It
// makes no sound, smoke or impact effect, and it neither flies nor lands although the leader is
// set 100 above the ground with an upward launch.
TEST_F(CharacterHurt, APlainFallLiesStillSilentAndUnchanged) {
    struct Case {
        const char* key;
        Pose pose;
        int16_t weaponX, weaponY;
        double angle;
    };
    const Case cases[] = {
        {"mor", {64, 0, 64, 128, -32, -128, kUnset}, kUnset, kUnset, kUnset},
        {"cro", {832, 0, 64, 128, -32, -128, 1}, -66, -6, 6.19},
        {"liv", {400, 640, 100, 128, -63, -128, 1}, -46, -7, 0},
        {"ril", {0, 384, 100, 128, -50, -128, 1}, -2, -8, 1.49},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        WithCharacter(k.key, [&](const Character& c) {
            SoundLog sounds(folder, {"shogeki"});
            // Readied as in the blown-down test, where the same effect does appear, so a count of
            // 0 at the end means that the plain fall starts none.
            ReadyImpactEffect();
            PresetWeaponAndRecords();
            Collapse(0, -100, -6);  // still in the air: the still pose all the same
            // Both timers start above 0 so that their clearing by the collapse can be seen.
            PlayerGlowTimer[1] = 30;
            FieldHud::ChargeFlashTimer = 15;
            for (int call = 0; call < 30; ++call) {
                ActionFrame = 5;  // whatever else turned them
                ActionTick = 1;
                calls.clear();
                c.collapse();
                // Fatal assertions, so a wrong pose ends this character at its first bad call and
                // is not reported 30 times over.
                ASSERT_EQ(ActionFrame, 1);
                ASSERT_EQ(ActionTick, 0);
                const DX3DM::RECT cell = LastBodyCell();
                ASSERT_EQ(cell.Left, k.pose.x);
                ASSERT_EQ(cell.Top, k.pose.y);
                ASSERT_EQ(cell.Right - cell.Left, k.pose.w);
                ASSERT_EQ(cell.Bottom - cell.Top, k.pose.h);
            }
            EXPECT_EQ(SkillStepTable[1][1].P5, k.pose.anchorX);
            EXPECT_EQ(SkillStepTable[1][1].P6, k.pose.anchorY);
            EXPECT_EQ(PlayerWeaponLayer, k.pose.layer);
            // For mor the weapon's position, layer and angle all keep the mark of 77; the others
            // get a fixed pose for the weapon lying beside them.
            EXPECT_EQ(PlayerWeaponX, k.weaponX);
            EXPECT_EQ(PlayerWeaponY, k.weaponY);
            EXPECT_DOUBLE_EQ(PlayerWeaponAngle, k.angle);
            EXPECT_EQ(PlayerGlowTimer[1], 0);
            EXPECT_EQ(FieldHud::ChargeFlashTimer, 0);
            EXPECT_TRUE(sounds.Take().empty());
            EXPECT_TRUE(started.empty());
            EXPECT_EQ(EffectInstances(), 0);
        });
    }
}

// A flight of 0 calls makes the very first collapse call a landed one, 1 is the shortest flight
// and 50 a long one. The calls are counted from the landing, and the same numbers must come out
// for all three.
TEST_F(CharacterHurt, ABlowsImpactOnceOnTheFirstLandedCallHoweverLongTheFlight) {
    for (int flight : {0, 1, 50}) {
        SCOPED_TRACE("flight of " + std::to_string(flight) + " calls");
        ForEachOfTheFour([&](const Character& c) {
            SoundLog sounds(folder, {"shogeki"});
            ReadyImpactEffect();
            PresetWeaponAndRecords();
            Collapse(1, -200, -6);
            for (int call = 0; call < flight; ++call) {
                // Raised again before each call, so every call in the air has to clear it, not
                // just the first.
                PlayerGlowTimer[1] = 30;
                c.collapse();
                EXPECT_EQ(PlayerGlowTimer[1], 0);
            }
            EXPECT_TRUE(sounds.Take().empty());
            EXPECT_TRUE(started.empty());
            // Landed: the launch has ended on the ground line.
            ActorHeight[1] = 0;
            // The collapse procedure is called on its own here, so the test ends the launch by
            // hand.
            LaunchSpeed[1] = 0;
            // Placed only after the flight and with different x and y, so the smoke's position
            // shows that it is taken from the leader at the moment of landing.
            ActorX[1] = 420;
            ActorY[1] = 280;
            std::vector<int> impacts, smokes, effects;
            std::vector<int16_t> frames;
            for (int call = 1; call <= 60; ++call) {
                // Both counts are taken before the call, so that only what this call starts is put
                // down under its number.
                const size_t before = started.size();
                const int instances = EffectInstances();
                c.collapse();
                if (SoundLog::Count(sounds.Take(), "shogeki") > 0) impacts.push_back(call);
                for (size_t s = before; s < started.size(); ++s) {
                    EXPECT_EQ(started[s].key, "PRRkem1");
                    EXPECT_DOUBLE_EQ(started[s].x, 420);
                    EXPECT_DOUBLE_EQ(started[s].y, 280);
                    smokes.push_back(call);
                }
                if (EffectInstances() > instances) effects.push_back(call);
                frames.push_back(ActionFrame);
            }
            EXPECT_EQ(impacts, (std::vector<int>{1}));
            // The flight leaves frame 1 and tick 0, and each frame lasts two calls, so frame f
            // begins on landed call 2 * (f - 1): frame 9 on call 16 and frame 10 on call 18.
            EXPECT_EQ(smokes, (std::vector<int>{1, 16})) << "again as frame 9 begins";
            EXPECT_EQ(effects, (std::vector<int>{1}));
            // The vector counts from 0, so index 16 is landed call 17, the second call of frame 9.
            EXPECT_EQ(frames[16], 9);
            EXPECT_EQ(frames[17], 10) << "frame 10 on the 18th landed call";
            EXPECT_EQ(frames.back(), 10);
            // The landed frames are the lying frames: mor leaves P6 of 3 to 9
            // and its weapon alone.
            const bool mor = std::string(c.key) == "mor";
            for (int f = 3; f <= 9; ++f) EXPECT_EQ(SkillStepTable[1][f].P6, mor ? kUnset : -64) << "frame " << f;
            if (mor) {
                EXPECT_EQ(PlayerWeaponX, kUnset);
                EXPECT_EQ(PlayerWeaponY, kUnset);
            }
        });
    }
}

}  // namespace
