// Particle emitters: definitions read from their files, the four patterns
// over their frames, keyframes, limits, the shared picture cache, and files
// that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Gfx.h"
#include "platform/Particle.h"
#include "support/Headless.h"

namespace {

using namespace Particle;

// A keyframe row whose source x names it (10 x row), with its steps and
// colour.
std::string Ey(int row, int steps, const std::string& colour = "FF112233") {
    // The source x of 10 x row is what Drawn() divides by 10 to tell which row was drawn. The
    // other fixed values come back in the draw call: an 8 x 6 source, offsets -4 and -3, scales
    // 1.5 and 2.
    return "EY," + std::to_string(10 * row) + ",0,8,6,-4,-3,1.5,2," + colour + "," + std::to_string(steps) + "\r\n";
}

// The defaults suit a test that wants a plain emitter: with P1 at 1 the emission draw is Int(rnd x
// 1) = 0, so it emits whenever asked. 999 marks a parameter as unset. p counts from 0 but the
// emitter's Param from 1, so p[3] is P4 and Param[4].
struct Header {
    int mode = 2, duration = 100, blend = 0;
    std::vector<double> p = {1, 0, 0, 999, 999, 999, 999, 999, 999};  // P1 to P9
    std::string picture = "p.png";
};

// Builds the whole .vrp text: one header line of mode, duration, blend, P1 to P9, a quoted note
// and the quoted picture, then the rows exactly as given, so that a test can pass broken rows too.
std::string Text(const Header& h, const std::string& rows) {
    std::string s = std::to_string(h.mode) + "," + std::to_string(h.duration) + "," + std::to_string(h.blend);
    for (double v : h.p) s += "," + vb::NumberText(v);
    return s + ",\"note\",\"" + h.picture + "\"\r\n" + rows;
}

// Gives each test a scratch folder with a small picture, a scripted random source and a recording
// of the draw calls. Tests with a table of cases call SetUp and TearDown again around each case,
// inside the pair that gtest runs, so both must stand being run twice in a row and must leave
// emitter 1 free for the next case. SetUp does not reset rnd_ and rest_; a case that changes them
// hands them on to the next.
class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        ConfigFile::EffectLevel = 0;
        // The three fixed pictures hold texture slots 100 to 102 (name n is slot 99 + n), which is
        // why the first picture loaded by a test is expected in slot 103.
        DX3DM::EffectTextureNames[1] = "normal1.vnn";
        DX3DM::EffectTextureNames[2] = "light1.vpg";
        DX3DM::EffectTextureNames[3] = "mahouzin.vnn";
        // Written as p.vnn although the headers ask for p.png: the lookup swaps the ending.
        ASSERT_TRUE(testsupport::WriteSolidPng(folder_.Path() / "templ" / "ef" / "p.vnn", 16, 16, 0xFF808080u));
        // Random numbers come from rnd_ in the order listed, then rest_ for as long as needed, so
        // a test scripts just the draws it cares about.
        vb::SetRndHook([this] {
            if (rnd_.empty()) return rest_;
            const float v = rnd_.front();
            rnd_.pop_front();
            return v;
        });
        calls_.clear();
        DX3DM::SetDrawRecorder(&calls_);
    }
    // The recorder and the random hook both point into this fixture, so they are taken off before
    // it is destroyed.
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        vb::SetRndHook({});
        ConfigFile::EffectLevel = 0;
        hensu::ResetGameState();
    }
    void Vrp(const std::string& key, const Header& h, const std::string& rows) const {
        folder_.Write("stk/ef/" + key + ".vrp", Text(h, rows));
    }
    // Starts `key` and returns the emitter it took (0 none or emitter 0).
    static int Start(const std::string& key, double x = 300, double y = 200) {
        // A started emitter has State 2 until its first UpdateParticles makes it 1; 0 is free. The
        // search runs from the top down because several starts without an update between them
        // leave several emitters at 2, and the newest is then the highest one.
        StartEffect(key, x, y);
        for (int e = kRunEmitters; e >= 1; --e)
            if (EmitterTable[e].State == 2) return e;
        return 0;
    }
    // Rows drawn since the last call, by their source x.
    std::vector<int> Drawn() {
        // Empties the recording as well, so anything else a test wants from calls_ must be read
        // first. The invisible step has source x 0 and shows up as row 0.
        std::vector<int> rows;
        for (const auto& c : calls_) rows.push_back(c.src.Left / 10);
        calls_.clear();
        return rows;
    }
    // Particles are numbered from 1; index 0 is not counted.
    static int AliveCount(int e) {
        int n = 0;
        for (int i = 1; i <= kParticles; ++i) n += EmitterTable[e].Particles[i].Alive != 0;
        return n;
    }

    testsupport::ScratchFolder folder_;
    std::deque<float> rnd_;
    // At 0 the emission draw hits whatever P1 is; a test that wants no further emissions sets 0.5
    // with a P1 of 2 or more.
    float rest_ = 0.0f;
    std::vector<DX3DM::DrawCall> calls_;
};

// Rows are named by their source x; the invisible step after the last row
// of the file draws row k + 1, which has no picture (0), colour or scale.
TEST_F(Particles, AParticleShowsItsRowsAndOneInvisibleStep) {
    // The step counter goes up before the draw, so the first row shows one frame less than its
    // steps. With rows of 2, 2 and 2 steps, frame 1 counts to 1 and draws row 1; frame 2 reaches
    // 2, moves on and draws row 2; frame 3 draws row 2 again; frames 4 and 5 draw row 3, and frame
    // 6 draws the invisible step.
    struct Case {
        const char* what;
        std::string rows;
        std::vector<int> drawn;  // rows drawn, frame by frame
        bool invisibleLast;
        int16_t state;           // the emitter's after the last particle ended
    } cases[] = {
        {"three rows, then the invisible step", Ey(1, 2) + Ey(2, 2) + Ey(3, 2), {1, 2, 2, 3, 3, 0}, true, 0},
        {"a row of no steps ends the particle at that row", Ey(1, 2) + Ey(2, 0) + Ey(3, 2), {1, 2}, false, 0},
        // ended in the emitter's first frame, which never frees it
        {"a first row of no steps ends it at once", Ey(1, 0) + Ey(2, 2), {1}, false, 1},
        {"no rows: one invisible step", "", {0}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Header h;
        h.duration = 2;  // one emission, in the first frame
        Vrp("one", h, c.rows);
        const int e = Start("one");
        ASSERT_EQ(e, 1);
        // Ten frames outlast the longest case, which draws six times.
        for (int frame = 0; frame < 10; ++frame) UpdateParticles();
        ASSERT_FALSE(calls_.empty());
        // Copied before Drawn() empties calls_.
        const DX3DM::DrawCall last = calls_.back();
        EXPECT_EQ(Drawn(), c.drawn);
        EXPECT_EQ(last.color == 0 && last.scaleX == 0 && last.scaleY == 0, c.invisibleLast);
        EXPECT_EQ(AliveCount(e), 0);
        EXPECT_EQ(EmitterTable[e].State, c.state);
        TearDown();
    }
}

TEST_F(Particles, TheDrawOfARow) {
    Header h;
    // Parameters left at 999 stay out of the sum, so the position worked out below depends on P4,
    // P7 and P9 alone.
    h.duration = 2;
    h.blend = -1;
    h.p = {1, 0, 0, 4, 999, 999, 0.5, 999, 0.25};  // horizontal speed 4, gravity 0.5, spin 0.25
    Vrp("one", h, Ey(1, 5));
    rnd_ = {0.0f, 0.0f, 0.75f};  // emit at the origin; VX = 0.75 x 8 - 4 = 2; VY = 0
    // Emitters live in room coordinates; the camera's x is taken off when a particle is drawn.
    modBackHyoziH::CameraX = 100;
    ASSERT_EQ(Start("one", 300.4, 200), 1);
    UpdateParticles();
    ASSERT_EQ(calls_.size(), 1u);
    const DX3DM::DrawCall& c = calls_[0];
    EXPECT_EQ(c.slot, 103);
    EXPECT_EQ(c.src.Left, 10);
    EXPECT_EQ(c.src.Right, 18);
    EXPECT_EQ(c.src.Bottom, 6);
    EXPECT_EQ(c.scaleX, 1.5f);
    EXPECT_EQ(c.scaleY, 2.0f);
    EXPECT_EQ(c.centreX, 4.0f);  // the offsets' sizes
    EXPECT_EQ(c.centreY, 3.0f);
    EXPECT_FLOAT_EQ(c.rotation, 0.25f);
    EXPECT_EQ(c.x, 198.0f);  // 300.4 + 2 - 4 - 100 = 198.4
    EXPECT_EQ(c.y, 198.0f);  // 200 + 0.5 - 3 = 197.5, half to even
    EXPECT_EQ(c.color, 0xFF112233u);
    EXPECT_FALSE(c.additive) << "a Blend below 0 draws normally";
    EXPECT_EQ(gfx::CurrentBlend(), gfx::Blend::Normal);
    // After this the two further steps are calls_[0] and calls_[1], so the checks below look at
    // the third step. Across: 300.4 + 3 x 2 - 4 - 100 = 202.4. Down: the speeds 0.5, 1 and 1.5 add
    // up to 3, and 200 + 3 - 3 = 200.
    calls_.clear();
    UpdateParticles();
    UpdateParticles();
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[1].x, 202.0f) << "2 more across a step";
    EXPECT_EQ(calls_[1].y, 200.0f) << "falling 0.5 faster a step";
}

TEST_F(Particles, TheFigureStepsEveryParticleSeveralTimesAFrame) {
    Header h;
    h.mode = 1;
    h.p = {1, 2, 40, 1, 999, 3, 999, 999, 999};  // half a turn a step, size 40, 3 steps a frame
    Vrp("fig", h, Ey(1, 2) + Ey(2, 50));
    const int e = Start("fig", 300, 200);
    UpdateParticles();
    EXPECT_EQ(AliveCount(e), 3);
    // Each of the three steps emits one particle and then moves all that are alive, so the first
    // particle has made three steps by the end of the frame, the second two and the third one.
    EXPECT_EQ(calls_.size(), 6u) << "1 + 2 + 3 particle steps";
    const ParticleRecord& first = EmitterTable[e].Particles[1];
    // Row 1 lasts 2 steps: the first step counts to 1, the second moves to row 2 with the count at
    // 0, the third counts to 1.
    EXPECT_EQ(first.Row, 2) << "its rows run three times as fast";
    EXPECT_EQ(first.RowTimer, 1);
    // The emission points go round the figure: a full turn starts again at 0.
    const double phase[] = {3.14159, 0, 3.14159};
    for (int i = 0; i < 3; ++i) {
        const ParticleRecord& p = EmitterTable[e].Particles[i + 1];
        // The tolerance is tight enough to hold the code to 3.14159 rather than a fuller pi:
        // sin(3.14159) x 40 is about 0.0001, far above 1e-9.
        EXPECT_NEAR(p.X, 300 + std::sin(phase[i]) * 40, 1e-9) << i;
        EXPECT_NEAR(p.Y, 200 + std::sin(2 * phase[i]) * 40, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(EmitterTable[e].Phase, 3.14159);
}

TEST_F(Particles, TheFountainEmitsByChanceAndEndsWithItsLastParticle) {
    Header h;
    h.p = {20, 0, 0, 999, 999, 999, 999, 999, 999};  // one frame in twenty
    Vrp("f", h, Ey(1, 3));
    const int e = Start("f");
    // The first number is the emission chance, 0.01 x 20 = 0.2; the other two are used up by the
    // new particle.
    rnd_ = {0.01f, 0.5f, 0.5f};  // frame 1: Int(0.2) = 0 emits
    rest_ = 0.5f;                // then Int(10) misses
    UpdateParticles();
    EXPECT_EQ(AliveCount(e), 1);
    EXPECT_EQ(EmitterTable[e].State, 1);
    UpdateParticles();
    EXPECT_EQ(EmitterTable[e].State, 1);
    // Row 1 has 3 steps, so the third step moves to the invisible one and ends the particle.
    UpdateParticles();  // the particle runs out: the emitter is free long before its duration
    EXPECT_EQ(EmitterTable[e].State, 0);
    // Three frames of the 100 the header allows.
    EXPECT_EQ(EmitterTable[e].Age, 3);
    calls_.clear();
    UpdateParticles();
    EXPECT_TRUE(calls_.empty());
}

// An emitter whose only particle ends in the frame it started is not freed
// then; it stays busy until a start looks for a free emitter.
TEST_F(Particles, AnEmitterIsNeverFreedInItsFirstFrame) {
    Header h;
    h.duration = 2;
    // The single row has a single step, so the first step already passes it, draws the invisible
    // step and ends the particle within frame 1.
    Vrp("f", h, Ey(1, 1));
    const int e = Start("f");
    UpdateParticles();
    EXPECT_EQ(AliveCount(e), 0);
    EXPECT_EQ(EmitterTable[e].State, 1);
    EXPECT_EQ(Start("f"), e) << "freed by the search of the next start";
}

// A burst picks Int(rnd x P2) and multiplies it by 360 / P2; with 8 directions 0.3 gives Int(2.4)
// = 2, which is 90 degrees. In the range 90 to 180 the draws 0 and 0.9 give 0 and 315 and are
// thrown away, and 0.5 gives 180. Mirroring turns a range into 360 minus its ends, swapped: 0 to
// 90 becomes 270 to 360, so 0.3 (90) is refused and 0.8 (270) taken.
TEST_F(Particles, BurstDirections) {
    struct Case {
        const char* what;
        double lowest, highest;
        int16_t mirror;
        std::deque<float> rnd;       // the emission chance, then the direction draws
        double direction;
        double wantLowest, wantHighest;  // the range after the start
    } cases[] = {
        {"any of eight directions: 90 is to the right", 0, 0, 0, {0.0f, 0.3f}, 90, 0, 0},
        {"0 is straight up", 0, 0, 0, {0.0f, 0.1f}, 0, 0, 0},
        {"whole turns allow every direction", 360, -720, 0, {0.0f, 0.9f}, 315, 360, -720},
        {"a range draws again until it fits", 90, 180, 0, {0.0f, 0.0f, 0.9f, 0.5f}, 180, 90, 180},
        {"mirrored: 0 to 90 becomes 270 to 360", 0, 90, 2, {0.0f, 0.3f, 0.8f}, 270, 270, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Header h;
        h.mode = 3;
        h.duration = 2;
        h.p = {1, 8, 5, c.lowest, c.highest, 1, 999, 999, 999};  // speed 5, one step a frame
        Vrp("b", h, Ey(1, 9));
        // Set before the start, because it is the start that turns the range round; Param is
        // checked below before any frame has run.
        ParticleMirror = c.mirror;
        const int e = Start("b", 300, 200);
        ASSERT_EQ(e, 1);
        EXPECT_EQ(EmitterTable[e].Param[4], c.wantLowest);
        EXPECT_EQ(EmitterTable[e].Param[5], c.wantHighest);
        rnd_ = c.rnd;
        UpdateParticles();
        const ParticleRecord& p = EmitterTable[e].Particles[1];
        EXPECT_EQ(p.Direction, c.direction);
        // Direction 0 points up and grows clockwise, and y grows downwards, hence sin for x and
        // minus cos for y. At 90 and speed 5 the particle goes from (300, 200) to (305, 200).
        EXPECT_NEAR(p.X, 300 + 5 * std::sin(c.direction * 3.14159265358979 / 180), 1e-6);
        EXPECT_NEAR(p.Y, 200 - 5 * std::cos(c.direction * 3.14159265358979 / 180), 1e-6);
        // The picture's angle runs the other way round, in radians: direction 90 is drawn at 270
        // degrees.
        EXPECT_NEAR(p.Angle, 3.14159265359 * (360 - c.direction) / 180, 1e-9);
        EXPECT_TRUE(rnd_.empty()) << "every direction drawn was used";
        TearDown();
    }
}

TEST_F(Particles, ABurstTurnsAtItsRate) {
    Header h;
    h.mode = 3;
    h.duration = 2;
    // pi / 36 radians is 5 degrees. The turn is taken off the direction in the same frame the
    // particle starts, so 90 reads 85 after one frame and 80 after two.
    h.p = {1, 4, 10, 0, 0, 1, 999, 3.14159265359 / 36, 999};  // turns 5 degrees a frame
    Vrp("b", h, Ey(1, 9));
    const int e = Start("b");
    rnd_ = {0.0f, 0.3f};  // direction 90
    UpdateParticles();
    EXPECT_NEAR(EmitterTable[e].Phase, 5, 1e-9);
    EXPECT_NEAR(EmitterTable[e].Particles[1].Direction, 85, 1e-9);
    UpdateParticles();
    EXPECT_NEAR(EmitterTable[e].Particles[1].Direction, 80, 1e-9);
    const ParticleRecord& p = EmitterTable[e].Particles[1];
    // The velocity is turned with the direction, so its length must remain P3, here 10.
    EXPECT_NEAR(std::hypot(p.VX, p.VY), 10, 1e-9) << "the speed stays";
}

TEST_F(Particles, TheEllipseGrowsAndMayFollowAnActor) {
    struct Case {
        int blend;
        float attachedX;
        double firstX, secondX;
    } cases[] = {
        {0, 0, 300 - 100, 300 + 110},
        {1, 50, 50 + 300 - 100, 50 + 300 + 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blend);
        SetUp();
        Header h;
        h.mode = 4;
        // For an ellipse a blend of 1 also places the particles relative to the first actor, so
        // its x of 50 is added to the origin.
        h.blend = c.blend;
        h.p = {100, 50, 10, 1, 999, 1, 999, 999, 999};  // half a turn a step, radii growing by 10
        Vrp("el", h, Ey(1, 9));
        ActorSlots::ActorX[0] = c.attachedX;
        const int e = Start("el", 300, 200);
        UpdateParticles();
        // Frame 1 emits at half a turn, 300 - 100 = 200, and the radii then grow to 110 and 60.
        // Frame 2 emits at the full turn, 300 + 110 = 410, and they grow to 120 and 70.
        UpdateParticles();
        EXPECT_NEAR(EmitterTable[e].Particles[1].X, c.firstX, 1e-3);
        EXPECT_NEAR(EmitterTable[e].Particles[2].X, c.secondX, 1e-3);
        EXPECT_EQ(EmitterTable[e].Param[1], 120);
        EXPECT_EQ(EmitterTable[e].Param[2], 70);
        TearDown();
    }
}

TEST_F(Particles, EmittersByEffectsLevel) {
    for (int16_t level : {0, 1}) {
        SCOPED_TRACE(level);
        SetUp();
        ConfigFile::EffectLevel = level;
        Header h;
        Vrp("long", h, Ey(1, 100));
        // The effects level sets how many emitters a start may take: 15 at level 0, 8 at level 1.
        // One start more falls through to emitter 0.
        const int n = level == 0 ? 15 : 8;
        for (int i = 1; i <= n; ++i) ASSERT_EQ(Start("long"), i);
        StartEffect("long", 10, 20);
        EXPECT_EQ(EmitterTable[0].State, 2) << "the next goes to emitter 0";
        EXPECT_EQ(EmitterTable[0].OriginX, 10);
        if (level == 1) {
            EXPECT_EQ(EmitterTable[9].State, 0);
        }
        UpdateParticles();
        EXPECT_EQ(EmitterTable[0].State, 2) << "emitter 0 never runs";
        // Each running emitter has emitted and drawn one particle; emitter 0 was started too but
        // adds no draw.
        EXPECT_EQ(calls_.size(), static_cast<size_t>(n));
        TearDown();
    }
}

TEST_F(Particles, ParticlesAboveSixtyRestWhileTheEffectsLevelIsNotZero) {
    for (int16_t level : {0, 1}) {
        SCOPED_TRACE(level);
        SetUp();
        Header h;
        // The chance draw is 0.5 x 1000000 = 500000, not 0, so the only particles are the two
        // placed by hand on either side of the limit.
        h.p = {1000000, 0, 0, 999, 999, 999, 999, 999, 999};  // practically never emits
        Vrp("x", h, Ey(1, 100));
        rest_ = 0.5f;
        const int e = Start("x");
        EmitterTable[e].Particles[60] = {300, 200, 0, 0, 0, 0, 0, 1, 1};
        EmitterTable[e].Particles[61] = {300, 200, 0, 0, 0, 0, 0, 1, 1};
        ConfigFile::EffectLevel = level;
        UpdateParticles();
        EXPECT_EQ(calls_.size(), level == 0 ? 2u : 1u);
        // The resting particle is neither moved on nor ended: its step count stays at 0.
        EXPECT_EQ(EmitterTable[e].Particles[61].RowTimer, level == 0 ? 1 : 0);
        TearDown();
    }
}

TEST_F(Particles, RoomEntryEndsParticlesAndFreesEmitters) {
    Header h;
    Vrp("long", h, Ey(1, 100));
    const int e = Start("long");
    UpdateParticles();
    // A particle placed by hand past the 60 given to ClearForRoomEntry, to show where the clearing
    // stops.
    EmitterTable[e].Particles[100].Alive = 1;
    ClearForRoomEntry(60);
    EXPECT_EQ(EmitterTable[e].State, 0);
    EXPECT_EQ(EmitterTable[e].Particles[1].Alive, 0);
    EXPECT_EQ(EmitterTable[e].Particles[100].Alive, 1) << "beyond the count given";
}

TEST_F(Particles, PictureNamesAndTheSharedCache) {
    for (const char* name : {"q.vnn", "s.tga"})
        ASSERT_TRUE(testsupport::WriteSolidPng(folder_.Path() / "templ" / "ef" / name, 16, 16, 0xFF808080u));
    struct Case {
        const char* picture;
        int slot;
        int64_t loads;  // pictures loaded so far
    } cases[] = {
        {"p.png", 103, 1},       // looked up and loaded as p.vnn
        {"light1.jpg", 101, 1},  // the fixed picture light1.vpg: nothing loaded
        {"q.vnn", 104, 2},
        {"p.vnn", 103, 2},       // found again
        {"normal1.vnn", 100, 2},
        {"s.tga", 105, 3},       // a particle's "tga" keeps its name
    };
    for (const Case& c : cases) {
        Header h;
        h.picture = c.picture;
        // The same key is written anew for each case, so a start has to take the definition from
        // the file as it is now. No frame runs in between, so each start takes another emitter.
        Vrp("pic", h, Ey(1, 100));
        const int e = Start("pic");
        ASSERT_NE(e, 0) << c.picture;
        EXPECT_EQ(EmitterKeyframes[e].TextureSlot, c.slot) << c.picture;
        EXPECT_EQ(DX3DM::EffectPictureLoads(), c.loads) << c.picture;
    }
    // A particle effect finding its picture does not make it young again, as
    // a sprite effect does.
    EXPECT_EQ(DX3DM::EffectTextureUse[4], 2);
    // Until this call the age of slot 103 (entry 4) stands at 2, one for each picture loaded after
    // it, q.vnn and s.tga. Had the second find of p.vnn reset it, only s.tga would have counted.
    DX3DM::UseEffectPicture("p.vnn");
    EXPECT_EQ(DX3DM::EffectTextureUse[4], 0);
}

// Files that cannot be read or run start nothing: the emitter stays free
// instead of replaying its previous effect, and each file is named once.
TEST_F(Particles, RefusedDefinitions) {
    struct Case {
        const char* what;
        std::string key;
        std::string text;  // empty: no file
    };
    auto def = [](int mode, std::vector<double> p, const std::string& rows = Ey(1, 9),
                  const std::string& picture = "p.png") {
        Header h;
        h.mode = mode;
        h.p = std::move(p);
        h.picture = picture;
        return Text(h, rows);
    };
    // Several of these would leave a running emitter with nothing it could do: eight directions
    // lie at 0, 45, 90 and so on, so none falls between 10 and 40, and a range from 90 to 45 holds
    // nothing at all. They have to be refused at the start, before a frame draws from them.
    const Case cases[] = {
        {"a missing file", "gone", ""},
        {"a key that leads out of the folder", "../x", ""},
        {"a figure of no steps per half turn", "z", def(1, {1, 1, 1, 0, 0, 1, 0, 0, 0})},
        {"an ellipse whose steps are written unset", "z", def(4, {1, 1, 1, 999, 0, 1, 0, 0, 0})},
        {"a burst of no directions", "z", def(3, {1, 0, 1, 0, 0, 1, 0, 0, 0})},
        {"a burst whose range holds none of its directions", "z", def(3, {1, 8, 1, 10, 40, 1, 0, 0, 0})},
        {"a range turned the wrong way", "z", def(3, {1, 8, 1, 90, 45, 1, 0, 0, 0})},
        {"a direction beyond 32 bits", "z", def(3, {1, 8, 1, 1e12, 1e12, 1, 0, 0, 0})},
        {"too many steps a frame", "z", def(1, {1, 1, 1, 1, 0, 1e9, 0, 0, 0})},
        {"a header cut short", "z", "2,100,0,1,2,3\r\n"},
        {"a row cut short", "z", def(2, {1, 0, 0, 0, 0, 0, 0, 0, 0}, "EY,1,2,3\r\n")},
        {"a value that is no number", "z", def(2, {1, 0, 0, 0, 0, 0, 0, 0, 0}, "EY,a,0,8,6,0,0,1,1,FF,3\r\n")},
        {"a colour beyond 32 bits", "z", def(2, {1, 0, 0, 0, 0, 0, 0, 0, 0}, "EY,0,0,8,6,0,0,1,1,1FFFFFFFF,3\r\n")},
        {"a 101st row", "z", def(2, {1, 0, 0, 0, 0, 0, 0, 0, 0}, [] {
             // One row more than the 100 that AParticleEndsAtRowHundred loads and plays.
             std::string rows;
             for (int r = 1; r <= 101; ++r) rows += Ey(r, 1);
             return rows;
         }())},
        {"a picture that leads out of the folder", "z",
         def(2, {1, 0, 0, 0, 0, 0, 0, 0, 0}, Ey(1, 9), "..\\particle.vnn")},
        {"a picture that is missing", "z", def(2, {1, 0, 0, 0, 0, 0, 0, 0, 0}, Ey(1, 9), "no-particle.vnn")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The emitter's previous effect, ended.
        Header h;
        h.duration = 2;
        // Two rows are needed here: a single row of one step would end in the emitter's first
        // frame, which does not free it, and the check for State 0 below would fail.
        Vrp("old", h, Ey(1, 1) + Ey(2, 1));
        ASSERT_EQ(Start("old", 50, 60), 1);
        for (int i = 0; i < 5; ++i) UpdateParticles();
        ASSERT_EQ(EmitterTable[1].State, 0);
        if (!c.text.empty()) folder_.Write("stk/ef/" + c.key + ".vrp", c.text);
        calls_.clear();
        ::testing::internal::CaptureStderr();
        StartEffect(c.key, 300, 200);
        // The second start of the same key must add no second message.
        StartEffect(c.key, 300, 200);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(EmitterTable[1].State, 0);
        // If a refused start had left the emitter running, these frames would draw the rows of
        // "old" again.
        for (int i = 0; i < 5; ++i) UpdateParticles();
        EXPECT_TRUE(calls_.empty());
        // Needed beside the next check: for an empty text find gives npos, which equals size() - 1
        // wrapped round, so silence would pass there.
        EXPECT_FALSE(err.empty());
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "named once: " << err;
        TearDown();
    }
}

TEST_F(Particles, AParticleEndsAtRowHundred) {
    std::string rows;
    for (int r = 1; r <= 100; ++r) rows += Ey(r, 1);
    Header h;
    h.duration = 2;
    Vrp("all", h, rows);
    const int e = Start("all");
    for (int frame = 0; frame < 120; ++frame) UpdateParticles();
    const std::vector<int> drawn = Drawn();
    // Row 1 has one step, so the first step already moves on and draws row 2. Rows 2 to 100 make
    // 99 draws, and no invisible step follows row 100.
    ASSERT_EQ(drawn.size(), 99u);
    EXPECT_EQ(drawn.front(), 2);
    EXPECT_EQ(drawn.back(), 100);
    EXPECT_EQ(EmitterTable[e].State, 0);
}

TEST_F(Particles, AParticleFlungFarIsNotDrawn) {
    Header h;
    h.duration = 2;
    h.p = {1, 0, 0, 1e6, 0, 999, 999, 999, 999};  // up to a million pixels a step across
    Vrp("far", h, Ey(1, 50));
    // VX = 0 x 2000000 - 1000000, so the first step already takes the particle to about x =
    // -999700. It is left out of the drawing but lives on through its 50 steps.
    const int e = Start("far");  // every draw 0: VX is -1e6
    for (int frame = 0; frame < 3; ++frame) UpdateParticles();
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(AliveCount(e), 1);
}

// Random and cut-off definitions never crash the reader or hang a frame.
TEST_F(Particles, RandomAndTruncatedFiles) {
    std::vector<std::string> seeds;
    for (int mode = 1; mode <= 4; ++mode) {
        Header h;
        h.mode = mode;
        // One set of values that all four patterns accept: as a burst, 8 directions within 2 to 90
        // leave 45 and 90 to choose from.
        h.p = {3, 8, 2, 2, 90, 2, 0.1, 0.01, 0.1};
        // The X before the second row gives even the unchanged seeds a line that does not begin
        // with EY.
        seeds.push_back(Text(h, Ey(1, 3) + "X," + Ey(2, 2) + Ey(3, 0)));
    }
    const std::string alphabet = "0123456789,.-\r\nEY\"&Hpng9";
    // The fixture's hook would answer 0 to each draw, and direction 0 lies outside 2 to 90, so a
    // burst could not find a direction. The real generator is used instead, with a fixed seed so
    // that a failure can be repeated.
    vb::SetRndHook({});
    vb::RandomizeSeed(7);
    uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The high bits are taken because the low bits of such a generator repeat after a short
        // period. The 31 bits left also fit an int without turning negative.
        return static_cast<uint32_t>(state >> 33);
    };
    for (int round = 0; round < 400; ++round) {
        std::string text = seeds[next() % seeds.size()];
        switch (next() % 3) {
            // The + 1 lets the cut fall anywhere from an empty file to the whole text.
            case 0: text.resize(next() % (text.size() + 1)); break;  // cut off
            case 1:
                for (int i = 0, n = 1 + next() % 6; i < n; ++i) text[next() % text.size()] = alphabet[next() % alphabet.size()];
                break;
            default:
                text.clear();
                for (int i = 0, n = next() % 120; i < n; ++i) text += alphabet[next() % alphabet.size()];
                break;
        }
        folder_.Write("stk/ef/fz.vrp", text);
        ::testing::internal::CaptureStderr();
        StartEffect("fz", 300, 200);
        for (int frame = 0; frame < 4; ++frame) UpdateParticles();
        ::testing::internal::GetCapturedStderr();
        calls_.clear();
        // Between these resets the effects of earlier rounds may still be running, so new
        // definitions are also tried beside old ones and with few emitters free.
        if (round % 50 == 49) ResetParticles();
    }
    // There is no result to compare: getting here without a crash or a hang is the test.
    SUCCEED();
}

}  // namespace
