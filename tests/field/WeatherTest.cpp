// Weather and temple light: the drifting sprites, the sun and its glare, the
// temple glow and the pedestal light, by time of day and effects level; the
// time-of-day tick.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "field/NewSystem.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Gfx.h"
#include "support/Headless.h"

namespace {

using namespace NewSystem;
using Calls = std::vector<DX3DM::DrawCall>;

// Records the sprites drawn and controls the random numbers, so a test can compare exact positions
// and colours. The recorder and the random hook both point into this object, and TearDown detaches
// them before it is destroyed.
class Weather : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        ConfigFile::Fps30Mode = false;
        ConfigFile::EffectLevel = 0;
        const std::vector<uint32_t> px(16, 0xFFFFFFFFu);
        // The draw calls carry the texture's name, by which a test can tell this layer from the
        // pictures in the slots.
        DX3DM::LayerTextures[2] = gfx::CreateTexture(4, 4, px.data(), "layer2");
        for (int s : {19, 30, 101}) DX3DM::TextureSlots[s] = gfx::CreateTexture(4, 4, px.data(), "pic");
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        modBackHyoziH::TimeOfDay = 1;
        modBackHyoziH::BackdropTint = 0x406080;
        modBackHyoziH::CameraX = 100;
        // Serves the queued values first and rest_ once the queue is empty, and counts the draws,
        // so a test can also show that no random number was used.
        vb::SetRndHook([this] {
            ++draws_;
            if (rnd_.empty()) return rest_;
            const float v = rnd_.front();
            rnd_.pop_front();
            return v;
        });
        draws_ = 0;
        calls_.clear();
        DX3DM::SetDrawRecorder(&calls_);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        vb::SetRndHook({});
        DX3DM::LayerTextures[2].reset();
        for (int s : {19, 30, 101}) DX3DM::TextureSlots[s].reset();
        ConfigFile::EffectLevel = 0;
        hensu::ResetGameState();
    }
    // Hands over the calls recorded since the last Take and leaves the list empty, so that each
    // check sees its own frames.
    Calls Take() {
        Calls c;
        c.swap(calls_);
        return c;
    }

    Calls calls_;
    std::deque<float> rnd_;
    float rest_ = 0.5f;
    int draws_ = 0;
};

TEST_F(Weather, NothingAtNightOrAtTheSimplestEffects) {
    struct Case {
        int16_t level, time;
        bool shown;
    } cases[] = {{0, 1, true}, {1, 2, true}, {2, 1, false}, {0, 3, false}, {1, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.time));
        // Runs in addition to the framework's own SetUp and TearDown, so both have to stand being
        // called repeatedly.
        SetUp();
        ConfigFile::EffectLevel = c.level;
        modBackHyoziH::TimeOfDay = c.time;
        DrifterActive[1] = 1;
        DrifterX[1] = 500;
        DrifterSpeed[1] = 10;
        DrawDriftingSprites();
        DrawDaylightOverlay();
        // A drifter moves by its speed plus 1 a frame: 500 - 11 = 489.
        EXPECT_EQ(DrifterX[1], c.shown ? 489 : 500) << "the sprites do not even move";
        // One drifter, one sun and five pieces of glare, or nothing at all.
        EXPECT_EQ(Take().size(), c.shown ? 1u + 1u + 5u : 0u);
        EXPECT_EQ(draws_ > 0, c.shown);
        DrawTempleLightOverlay();  // drawn in every case
        EXPECT_EQ(Take().size(), 1u);
        TearDown();
    }
}

TEST_F(Weather, ADrifterCrossesTheView) {
    rnd_ = {0.0f, 0.5f, 0.0f};  // sprite 1 starts at y 300 with speed 10
    rest_ = 0.5f;               // the others wait; no animation starts
    DrawDriftingSprites();
    EXPECT_EQ(DrifterActive[1], 1);
    EXPECT_EQ(DrifterX[1], 1024);
    EXPECT_EQ(DrifterY[1], 300);
    EXPECT_EQ(DrifterSpeed[1], 10);
    EXPECT_TRUE(Take().empty()) << "not drawn in the frame it starts";
    int frames = 0;
    while (DrifterActive[1] == 1 && frames < 1000) {
        DrawDriftingSprites();
        ++frames;
    }
    // After 111 frames x is 1024 - 1221 = -197, not yet beyond -200; the next step reaches -208
    // and ends the flight.
    EXPECT_EQ(frames, 112);
    const Calls drawn = Take();
    ASSERT_EQ(drawn.size(), 112u) << "drawn in its last frame too";
    EXPECT_FLOAT_EQ(drawn[0].x, 1024 - 11 - 100);
    EXPECT_FLOAT_EQ(drawn[0].y, 298);
    EXPECT_FLOAT_EQ(drawn.back().x, 1024 - 11 * 112 - 100);
    EXPECT_LT(DrifterX[1], -200);
    EXPECT_EQ(drawn[0].texture, "layer2");
    // The strip begins at 256 and its columns are 128 wide; a drifter that is not animated shows
    // the second one.
    EXPECT_EQ(drawn[0].src.Left, 128 + 256);
    EXPECT_EQ(drawn[0].src.Top, 150);
    EXPECT_EQ(drawn[0].src.Bottom, 278);
    // The backdrop's tint from SetUp, 0x406080, with full alpha.
    EXPECT_EQ(drawn[0].color, 0xFF406080u);
    EXPECT_FALSE(drawn[0].additive);
}

TEST_F(Weather, ADriftersAnimation) {
    DrifterActive[1] = 1;
    DrifterX[1] = 1024;
    DrifterSpeed[1] = 10;
    rnd_ = {0.03f};  // Int(1.2) = 1 starts the animation; sprites 2 to 5 wait (rest 0.5)
    std::vector<int> columns;
    for (int f = 0; f < 17; ++f) {
        DrawDriftingSprites();
        // at() throws if nothing was drawn, where plain indexing would read past the end of an
        // empty list.
        columns.push_back(Take().at(0).src.Left - 256);
    }
    // The first column lasts two frames and the later ones three, out to the fourth column and
    // back: 2 + 5 * 3 = 17. It ends on column 128, the one shown at rest, so the picture does not
    // jump when the frame counter returns to 0.
    const std::vector<int> want = {0, 0, 128, 128, 128, 256, 256, 256, 384, 384, 384, 256, 256, 256, 128, 128, 128};
    EXPECT_EQ(columns, want);
    EXPECT_EQ(DrifterFrame[1], 0);
}

TEST_F(Weather, TheSunAndItsGlare) {
    // A higher draw makes the sun more opaque and the glare fainter: from 0.1 to 0.9 the sun's
    // alpha rises from 0x77 to 0x99 while the glare's falls from 0x1B to 0x11.
    struct Case {
        float rnd;
        uint32_t sun, glare;
    } cases[] = {{0.1f, 0x77FFFFFFu, 0x1BFFFFFFu}, {0.5f, 0x88FFFFFFu, 0x16FFFFFFu}, {0.9f, 0x99FFFFFFu, 0x11FFFFFFu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rnd);
        rest_ = c.rnd;
        modBackHyoziH::CameraX = 250;
        modBackHyoziH::CameraY = 10;
        DrawDaylightOverlay();
        const Calls drawn = Take();
        ASSERT_EQ(drawn.size(), 6u);
        EXPECT_EQ(drawn[0].slot, 19);
        EXPECT_EQ(drawn[0].x, 374);
        EXPECT_EQ(drawn[0].y, 20);
        EXPECT_EQ(drawn[0].color, c.sun);
        // In drawing order, which matters because the check pairs pieces[i] with draw call i + 1;
        // call 0 is the sun. The first x depends on the rounding: rounding 492.5 up would give
        // 493.
        struct Piece {
            float x, y, scale;
            int32_t left, top;
        } pieces[] = {
            {492, 20, 0.75f, 0, 0},  // 37.5 - 185 + 640 = 492.5, half to even
            {425, 50, 1.0f, 128, 0},
            {405, 80, 0.8f, 0, 128},
            {328, 110, 1.2f, 128, 0},
            {120, 170, 2.0f, 0, 128},
        };
        for (int i = 0; i < 5; ++i) {
            const DX3DM::DrawCall& p = drawn[i + 1];
            EXPECT_EQ(p.slot, 101) << i;
            EXPECT_EQ(p.x, pieces[i].x) << i;
            EXPECT_EQ(p.y, pieces[i].y) << i;
            EXPECT_EQ(p.scaleX, pieces[i].scale) << i;
            EXPECT_EQ(p.src.Left, pieces[i].left) << i;
            EXPECT_EQ(p.src.Top, pieces[i].top) << i;
            EXPECT_EQ(p.color, c.glare) << i;
            EXPECT_TRUE(p.additive) << i;
        }
        // The glare is drawn additively, so the normal blend has to be back afterwards or later
        // sprites would be added to the picture too.
        EXPECT_EQ(gfx::CurrentBlend(), gfx::Blend::Normal);
    }
}

TEST_F(Weather, TheTempleLight) {
    struct Case {
        const char* map;
        int flag;  // the staff's StoryFlags entry, 0 none
        float x, y;
    } cases[] = {
        {"炎神殿", 93, 198, 70},  {"風神殿6", 95, 348, 100}, {"地神殿3", 96, 348, 100}, {"水神殿", 94, 348, 100},
        {"闇神殿", 98, 348, 100}, {"光神殿2", 97, 348, 100}, {"光神控", 97, 348, 100},  {"風神殿", 0, 348, 100},
    };
    for (const Case& c : cases) {
        for (int16_t staff : {0, 2}) {
            SCOPED_TRACE(std::string(c.map) + (staff == 2 ? " with its staff" : ""));
            // The reset also returns PedestalAngle to 0. Without it the 0.5 turned by the case
            // before would still be there.
            SetUp();
            modMAP::MapName = c.map;
            if (c.flag != 0) hensu::StoryFlags[c.flag] = staff;
            PedestalSpin = 0.5;
            rest_ = 0.5f;
            DrawTempleLightOverlay();
            const Calls drawn = Take();
            // The glow is drawn in all cases; the pedestal light joins it when the map's flag is
            // 2, and not at 0.
            const bool pedestal = c.flag != 0 && staff == 2;
            ASSERT_EQ(drawn.size(), pedestal ? 2u : 1u);
            EXPECT_EQ(drawn[0].slot, 101);
            EXPECT_EQ(drawn[0].src.Left, 512);
            EXPECT_EQ(drawn[0].src.Top, 256);
            EXPECT_EQ(drawn[0].x, c.x);
            EXPECT_EQ(drawn[0].y, c.y);
            EXPECT_EQ(drawn[0].color, 0x88FFFFFFu);
            EXPECT_TRUE(drawn[0].additive);
            if (pedestal) {
                EXPECT_EQ(drawn[1].slot, 30);
                EXPECT_EQ(drawn[1].x, c.x);
                EXPECT_EQ(drawn[1].y, c.y);
                EXPECT_EQ(drawn[1].centreX, 64);
                EXPECT_EQ(drawn[1].centreY, 64);
                // The spin is added before drawing, so an angle of 0 and a spin of 0.5 already
                // show as 0.5 in this frame.
                EXPECT_FLOAT_EQ(drawn[1].rotation, 0.5f);
                EXPECT_EQ(drawn[1].color, 0xFFFFFFFFu);
                EXPECT_FALSE(drawn[1].additive) << "in the restored blend";
            } else {
                EXPECT_EQ(PedestalAngle, 0) << "unchanged";
                EXPECT_EQ(PedestalSpin, 0.5);
            }
            TearDown();
        }
    }
}

TEST_F(Weather, ThePedestalLightSpinsAndSlows) {
    modMAP::MapName = "水神殿";
    hensu::StoryFlags[94] = 2;
    // Never set: it turns by 0 in the first frame, then at 0.02 a frame.
    DrawTempleLightOverlay();
    EXPECT_EQ(PedestalAngle, 0);
    EXPECT_EQ(PedestalSpin, 0.02);
    DrawTempleLightOverlay();
    EXPECT_DOUBLE_EQ(PedestalAngle, 0.02);

    PedestalAngle = 0;
    SpinPedestalLight();
    EXPECT_EQ(PedestalSpin, 1.0);
    DrawTempleLightOverlay();
    EXPECT_DOUBLE_EQ(PedestalAngle, 1.0);
    // Starts at 1 because the draw above has already slowed the light once. Going from 1.0 to 0.02
    // in 196 frames is a loss of 0.005 a frame on average; the tolerance of 1 allows for rounding
    // in the sum.
    int frames = 1;
    while (PedestalSpin > 0.0201 && frames < 1000) {
        DrawTempleLightOverlay();
        ++frames;
    }
    EXPECT_NEAR(frames, 196, 1);
    for (int f = 0; f < 3; ++f) DrawTempleLightOverlay();
    // An exact comparison works because the spin settles on 0.02 itself and does not merely come
    // close.
    EXPECT_EQ(PedestalSpin, 0.02) << "and keeps turning at 0.02";
    // The angle starts again at 0 once a turn is full.
    PedestalAngle = 6.27;
    // 6.27 + 0.02 = 6.29 passes a full turn of about 6.283. The angle goes to exactly 0; the small
    // excess is not carried over.
    DrawTempleLightOverlay();
    EXPECT_EQ(PedestalAngle, 0);
}

TEST_F(Weather, EveryTwentySixthDefeatMovesTheTimeOfDayOn) {
    modBackHyoziH::TimeOfDay = 1;
    for (int i = 1; i <= 25; ++i) TickTimeOfDay();
    EXPECT_EQ(PhaseDefeatCount, 25);
    EXPECT_EQ(modBackHyoziH::TimeOfDay, 1);
    // The call that moves the time on also clears the count, so the next phase again takes 26
    // calls.
    TickTimeOfDay();
    EXPECT_EQ(PhaseDefeatCount, 0);
    EXPECT_EQ(modBackHyoziH::TimeOfDay, 2);
}

}  // namespace
