// The looks' decorations over frames: far layers and their scale, the
// pulse, temple windows, lamp glows, lava and fire, drifting banks.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Gfx.h"
#include "platform/Particle.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using namespace modBackHyoziH;
using Calls = std::vector<DX3DM::DrawCall>;
using Strings = std::vector<std::string>;
using Box = std::array<int32_t, 4>;

// Returns the source rectangle as one array, so that a single EXPECT_EQ compares all four edges,
// in the order left, top, right, bottom.
Box Src(const DX3DM::DrawCall& c) { return {c.src.Left, c.src.Top, c.src.Right, c.src.Bottom}; }

// Each test calls the look functions as a frame would and then reads what they left behind: the
// draw calls, the started effects and the looks' own counters. Both recorders and the random hook
// point into this object, so they are detached in TearDown before it is destroyed.
class Looks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        // The frame counts expected below, such as 92 or 515, hold for this mode and phase, so
        // both are set before every test.
        ConfigFile::Fps30Mode = false;
        ConfigFile::EffectLevel = 0;
        FormVM::Fps30Phase = 0;
        const std::vector<uint32_t> px(16, 0xFFFFFFFFu);
        // The last argument is the name the recorded calls carry as their texture, and Of()
        // filters by it. The glows and drifting banks are told apart by slot instead, 100 and 14.
        DX3DM::LayerTextures[1] = gfx::CreateTexture(4, 4, px.data(), "layer1");
        DX3DM::LayerTextures[2] = gfx::CreateTexture(4, 4, px.data(), "layer2");
        DX3DM::TextureSlots[14] = gfx::CreateTexture(4, 4, px.data(), "surface");
        DX3DM::TextureSlots[100] = gfx::CreateTexture(4, 4, px.data(), "effect");
        // The render targets belong to the whole program, so the current ones are kept here and
        // put back in TearDown; the tests draw with small ones of their own.
        saved_[0] = DX3DM::BackdropTarget;
        saved_[1] = DX3DM::ForegroundTarget;
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(64, 64, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(64, 64, "ForegroundTarget");
        modMAP::MapName = "荒地";
        modMAP::RoomX = 2;
        modMAP::RoomY = 1;
        // Flat ground everywhere means no cell counts as lava until a test lowers one.
        for (auto& col : modMAP::HeightGrid) col.fill(0);
        ActorX[1] = 500;  // the camera at 180
        ActorY[1] = 300;
        BackdropTint = 0x406080;
        // Draws come from rnd_ in order, one for each call, and from the constant rest_ once the
        // queue is empty. A test can thus script the first few draws of a frame and hold all later
        // ones at a value of known effect. Adding or reordering random draws in the looks shifts
        // what each scripted number decides.
        vb::SetRndHook([this] {
            if (rnd_.empty()) return rest_;
            const float v = rnd_.front();
            rnd_.pop_front();
            return v;
        });
        started_.clear();
        Particle::SetStartRecorder(&started_);
        calls_.clear();
        DX3DM::SetDrawRecorder(&calls_);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        Particle::SetStartRecorder(nullptr);
        vb::SetRndHook({});
        DX3DM::LayerTextures[1].reset();
        DX3DM::LayerTextures[2].reset();
        DX3DM::TextureSlots[14].reset();
        DX3DM::TextureSlots[100].reset();
        DX3DM::BackdropTarget = saved_[0];
        DX3DM::ForegroundTarget = saved_[1];
        ConfigFile::EffectLevel = 0;
        hensu::ResetGameState();
    }
    // Looks the room up by the current RoomX and RoomY at each call, so a test that changes RoomX
    // afterwards gets a different record.
    static modMAP::RoomRecord& Room() { return modMAP::CurrentRoom(); }
    // Hands over the calls recorded since the last Take and leaves the recorder's list empty. It
    // is also called for that effect alone, to throw away the drawing of a preparing step. The
    // swap keeps calls_ itself in place, which matters because the recorder holds its address.
    Calls Take() {
        Calls c;
        c.swap(calls_);
        return c;
    }
    static Calls Of(const Calls& drawn, const std::string& texture) {
        Calls v;
        for (const auto& c : drawn)
            if (c.texture == texture) v.push_back(c);
        return v;
    }
    // Gives each effect as "key x,y" with the fractions of the position cut off, and empties the
    // list, so a second call reports only what started in between.
    Strings Started() {
        Strings s;
        for (const auto& e : started_)
            s.push_back(e.key + " " + std::to_string(static_cast<int>(e.x)) + "," + std::to_string(static_cast<int>(e.y)));
        started_.clear();
        return s;
    }

    Calls calls_;
    std::vector<Particle::StartedEffect> started_;
    std::deque<float> rnd_;
    float rest_ = 0.5f;
    DX3DM::TexturePtr saved_[2];
};

// The far layers are drawn before the backdrop, at the scale the module's
// last picture of the previous frame was drawn with.
TEST_F(Looks, FarLayersKeepTheScaleOfTheLastDraw) {
    // Set while RoomX is still 2; the cases then vary only the foreground of this same room.
    Room().Look = 3;
    struct Case {
        const char* what;
        int16_t nearForeground;
        bool entryFrame;
        float scale;
    } cases[] = {
        {"after an enlarged foreground", -1, false, 1.2f},
        {"after a plain foreground", 0, false, 1.0f},
        {"after a frame without a foreground", -1, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Room().NearForeground = c.nearForeground;
        modMAP::RoomEntryFrame = c.entryFrame ? 1 : 0;
        // This first frame only prepares the scale: its foreground is the last picture drawn, or,
        // in the entry frame, is left out. The second DrawBackground, after the entry frame has
        // been cleared, is the one whose layers are checked.
        DrawBackground();
        DrawForeground();
        modMAP::RoomEntryFrame = 0;
        Take();
        DrawBackground();
        const Calls far = Of(Take(), "layer2");
        ASSERT_EQ(far.size(), 3u);
        // With the camera at 180 the terms 18, 135 and 126 are 0.1, 0.75 and 0.7 of it, so the
        // three pieces scroll at different rates. The results are 432, -785 and -476.
        const float x[] = {550 - 100 - 18, 200 - 1000 - 135 + 150, 100 - 500 - 126 + 50};
        const Box src[] = {{0, 0, 1024, 128}, {0, 128, 352, 256}, {352, 128, 700, 256}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(far[i].x, x[i]) << i;
            EXPECT_EQ(far[i].y, 30) << i;
            EXPECT_EQ(Src(far[i]), src[i]) << i;
            EXPECT_EQ(far[i].scaleX, c.scale) << i;
            EXPECT_EQ(far[i].scaleY, c.scale) << i;
            EXPECT_EQ(far[i].color, 0xFF406080u) << i;
        }
        DrawForeground();
        Take();
    }
}

// The pulse sweeps its level from -4 to 19 and back, a step every 4 frames
// in look 6 and every 6 in look 9.
TEST_F(Looks, ThePulseSweepsItsLevel) {
    // From -4 to 19 are 23 steps, so one way takes 23 * 4 = 92 frames or 23 * 6 = 138.
    struct Case {
        int16_t look;
        int frames;  // each way
    } cases[] = {{6, 92}, {9, 138}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        ResetLooks();
        // The light of look 6 neither draws nor counts west of column 6, so in the default room 2
        // the loop below would run to its limit.
        modMAP::RoomX = 6;
        LookValueA[1] = -4;
        auto frame = [&] {
            if (c.look == 6) DrawPulsingLight();
            else DrawPulsingOverlay();
        };
        int up = 0;
        // The limit of 1000 turns a pulse that never reaches its end into a failed count instead
        // of an endless loop.
        while (LookValueA[1] < 19 && up < 1000) {
            frame();
            ++up;
        }
        EXPECT_EQ(up, c.frames);
        EXPECT_EQ(LookValueB[1], 1) << "falling from 19";
        int down = 0;
        while (LookValueA[1] > -4 && down < 1000) {
            frame();
            ++down;
        }
        // The same count as on the way up shows that turning round costs no extra frame.
        EXPECT_EQ(down, c.frames);
        EXPECT_EQ(LookValueB[1], 0) << "rising again from -4";
    }
}

TEST_F(Looks, ThePulsesPictures) {
    LookValueA[1] = 8;  // alpha 0x88
    ShakeX = 3;
    // The pulse functions are called directly below and use the camera and scroll that this call
    // works out from the leader's position. Without it the expected x values would not hold.
    DrawBackground();   // camera 180, scroll 180
    Take();
    modMAP::RoomX = 6;
    DrawPulsingLight();
    const Calls light = Take();
    ASSERT_EQ(light.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(light[i].texture, "layer1");
        EXPECT_EQ(Src(light[i]), (Box{750, 110, 1006, 300}));
        // The pieces are 1006 - 750 = 256 wide and set edge to edge, shifted by the shake: -177,
        // 79, 335 and 591.
        EXPECT_FLOAT_EQ(light[i].x, 256.0f * i - 180 + 3);
        EXPECT_EQ(light[i].y, 0);
        EXPECT_EQ(light[i].color, 0x88406080u);
    }
    modMAP::RoomX = 5;  // west of column 6: nothing, and the pulse waits
    // At 3 the next counted frame would complete a step of four for the light, so an unchanged 3
    // proves that it did not count. The overlay, with a step of six, merely goes on to 4.
    LookTimer[1] = 3;
    DrawPulsingLight();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(LookTimer[1], 3);
    DrawPulsingOverlay();
    const Calls overlay = Take();
    ASSERT_EQ(overlay.size(), 1u);
    EXPECT_EQ(overlay[0].texture, "layer2");
    EXPECT_FALSE(overlay[0].hasSrc) << "the whole picture";
    EXPECT_EQ(overlay[0].x, 3 - 180);
    EXPECT_EQ(LookTimer[1], 4);
}

TEST_F(Looks, TempleWindowsByMapAndTimeOfDay) {
    struct Case {
        const char* map;
        int16_t time;
        size_t windows;  // pieces in the window light
        uint32_t light;
        float pairY;     // y of the map's own pair, 0 none
    } cases[] = {
        {"風神殿", 3, 4, 0xFF444488u, 40},  {"風神殿2", 1, 4, 0xFFFFFFFFu, 30}, {"風神殿3", 2, 4, 0xFFFFBB77u, 80},
        {"風神殿4", 4, 2, 0xFFFFBB77u, 0},  {"荒地", 1, 2, 0xFFFFFFFFu, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        modMAP::MapName = c.map;
        TimeOfDay = c.time;
        CameraX = 100;
        DrawTempleWindows();
        const Calls drawn = Take();
        // The windows come first and the two top pieces last, which is why the latter are found at
        // index c.windows. Maps with a pair of their own have it at indices 2 and 3.
        ASSERT_EQ(drawn.size(), c.windows + 2);
        for (size_t i = 0; i < c.windows; ++i) EXPECT_EQ(drawn[i].color, c.light) << i;
        // The windows move with 0.9 of the camera, 90 of 100, while the top pieces below move with
        // all of it: 715 - 100 = 615.
        EXPECT_FLOAT_EQ(drawn[0].x, 103 - 90);
        EXPECT_FLOAT_EQ(drawn[1].x, 708 - 90);
        if (c.pairY != 0) {
            EXPECT_EQ(drawn[2].y, c.pairY);
            EXPECT_FLOAT_EQ(drawn[3].x, 700 - 90);
        }
        // The top pieces in the backdrop's tint, with the camera.
        EXPECT_EQ(drawn[c.windows].color, 0xFF406080u);
        EXPECT_FLOAT_EQ(drawn[c.windows].x, 0);
        EXPECT_FLOAT_EQ(drawn[c.windows + 1].x, 615);
        EXPECT_EQ(Src(drawn[c.windows + 1]), (Box{715, 0, 910, 110}));
    }
    // No windows while the leader is blinded.
    modMAP::MapName = "風神殿";
    Room().Look = 21;
    DarknessFlag[1] = 1;
    // The comma expression draws first and then takes the calls, so the filter sees just this
    // frame.
    EXPECT_TRUE(Of((DrawBackground(), Take()), "layer1").empty());
}

TEST_F(Looks, LampGlowsByExits) {
    // An open exit removes the lamps that stand in its way. Opening the left takes away two sparks
    // and one lamp, opening the way down one lamp and no spark. An exit of 2 counts as open just
    // as 1 does.
    struct Case {
        const char* what;
        int16_t left, right, up, down;
        size_t sparks, lamps;
    } cases[] = {
        {"all four exits open", 1, 1, 1, 1, 4, 4},
        {"all closed", 0, 0, 0, 0, 10, 8},
        {"only the way down open", 0, 0, 0, 1, 10, 7},
        {"the left open", 2, 0, 0, 0, 8, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetLooks();
        Room().ExitLeft = c.left;
        Room().ExitRight = c.right;
        Room().ExitUp = c.up;
        Room().ExitDown = c.down;
        CameraX = 100;
        rest_ = 0.0f;  // every spark placed anew; the bright lamps
        DrawLampGlows();
        const Calls drawn = Take();
        size_t sparks = 0, lamps = 0;
        for (const auto& d : drawn) {
            EXPECT_EQ(d.slot, 100);
            EXPECT_EQ(Src(d), (Box{480, 192, 512, 224}));
            EXPECT_TRUE(d.additive);
            // Sparks and lamps share texture and source rectangle, so only the scale tells them
            // apart in the recorded calls.
            if (d.scaleX == 1.8f) ++sparks;
            if (d.scaleX == 3.0f) ++lamps;
        }
        EXPECT_EQ(sparks, c.sparks);
        EXPECT_EQ(lamps, c.lamps);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn[0].x, 168 - 100) << "the first spark at its lamp";
        EXPECT_EQ(drawn[0].y, 20);
        EXPECT_EQ(drawn[0].color, 0x33AAAACDu);
        // All sparks are drawn before the first lamp, so the number of sparks is also the index of
        // that lamp.
        EXPECT_EQ(drawn[sparks].x, 185 - 100 - 50);
        EXPECT_EQ(drawn[sparks].color, 0x33AAAACCu);
        // The glows are drawn additively; the blend has to be back to normal afterwards or later
        // pictures would be added too.
        EXPECT_EQ(gfx::CurrentBlend(), gfx::Blend::Normal);
    }
    // Sparks rise a pixel a frame and dim after five frames; the lamps dim
    // on about half the frames.
    rest_ = 0.6f;
    Room().ExitLeft = Room().ExitRight = Room().ExitUp = Room().ExitDown = 1;
    // There is no reset here: the sparks placed at y 20 by the last case live on, since a draw of
    // 0.6 does not place them anew. Six frames later the first is at 14.
    for (int f = 0; f < 6; ++f) DrawLampGlows();
    const Calls drawn = Take();
    EXPECT_EQ(GlowAge[1][1], 6);
    EXPECT_EQ(GlowY[1][1], 20 - 6);
    // With all exits open a frame has four sparks and four lamps, so the eighth call from the end
    // is the first spark of the last frame.
    EXPECT_EQ(drawn[drawn.size() - 8].color, 0x22AAAACDu);
    EXPECT_EQ(drawn.back().color, 0x22AAAACCu);
}

TEST_F(Looks, LavaFlamesEruptionsAndBands) {
    // A cell is 10 pixels wide, so a flame in cell (52, 22) starts at 520,220.
    modMAP::HeightGrid[52][22] = -500;  // lava at cell (52, 22)
    rest_ = 0.5f;                        // cell (52, 22)
    for (int f = 0; f < 30; ++f) DrawLavaRoom();
    EXPECT_TRUE(Started().empty());
    DrawLavaRoom();  // the 31st frame tries a cell
    EXPECT_EQ(Started(), Strings{"PRL7honoo1 520,220"});
    modMAP::HeightGrid[52][22] = 0;
    // The previous try restarted the wait, so 31 frames are again just enough for one try, this
    // time at a cell that is no longer lava.
    for (int f = 0; f < 31; ++f) DrawLavaRoom();
    EXPECT_TRUE(Started().empty()) << "no flame over ground";

    // Eruptions come every 62 to 101 frames, with a shake.
    for (float r : {0.0f, 0.99f}) {
        SCOPED_TRACE(r);
        // The eruption comes when the timer passes 100, so the next frame sets one off. The first
        // scripted draw then picks where the timer starts again: 0 for a draw of 0, 39 for 0.99.
        LookTimer[2] = 100;
        ShakeFrames = 0;
        rnd_ = {r, 0.5f, 0.5f};
        DrawLavaRoom();
        const Strings s = Started();
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.back(), "PRRhhunka 500,500");
        EXPECT_EQ(ShakeFrames, 5);
        int frames = 0;
        // Counts the wait by raising the timer by hand, without drawing: 101 steps from 0, or 62
        // from 39, until it exceeds 100.
        while (LookTimer[2] <= 100) {
            ++LookTimer[2];
            ++frames;
        }
        EXPECT_EQ(frames, r == 0 ? 101 : 62);
        Started();
    }

    // The bands: two of three pieces, brightening with the colour steps.
    ResetLooks();
    Take();
    SurfaceOffsetA = -256;
    SurfaceTickA = 14;
    CameraX = 100;
    DrawLavaRoom();
    EXPECT_EQ(SurfaceOffsetA, 256) << "the bands repeat every 512 pixels";
    const Calls bands = Of(Take(), "layer1");
    ASSERT_EQ(bands.size(), 6u);
    // The offset of 256 less the camera's 100 gives 156, and the pieces follow 512 apart. The same
    // three positions serve the upper and the lower band.
    const float x[] = {156, 668, 1180, 156, 668, 1180};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(bands[i].x, x[i]) << i;
        EXPECT_EQ(bands[i].y, i < 3 ? 40 : 340) << i;
        EXPECT_EQ(bands[i].src.Right, i % 3 == 2 ? 400 : 640) << i;
        EXPECT_EQ(bands[i].src.Bottom, i < 3 ? 970 : 870) << i;
        EXPECT_EQ(bands[i].color, 0xFF888888u) << i;
        EXPECT_TRUE(bands[i].additive) << i;
    }
    const uint32_t greys[] = {0x888888, 0x888888, 0xAAAAAA, 0xBBBBBB, 0xCCCCCC, 0xEEEEEE, 0xFFFFFF, 0xFFFFFF,
                              0xDDDDDD, 0xBBBBBB, 0x888888, 0x666666, 0x666666, 0x666666, 0x666666, 0x888888};
    // Step 0 was checked by the colours above. Each step here lasts 11 frames, and the last call
    // of the last frame shows the grey reached; step 15 is back at the grey of step 0.
    for (int step = 1; step < 16; ++step) {
        for (int f = 0; f < 11; ++f) DrawLavaRoom();
        EXPECT_EQ(Of(Take(), "layer1").back().color, 0xFF000000u + greys[step]) << step;
    }
    EXPECT_EQ(gfx::CurrentBlend(), gfx::Blend::Normal);

    // While the leader is blinded the bands stay dark and still; the flames
    // and eruptions go on.
    DarknessFlag[1] = 1;
    const float offset = SurfaceOffsetA;
    for (int f = 0; f < 40; ++f) DrawLavaRoom();
    EXPECT_TRUE(Of(Take(), "layer1").empty());
    EXPECT_EQ(SurfaceOffsetA, offset);
}

TEST_F(Looks, TheLavaLookRestsAtTheSimplestEffects) {
    Room().Look = 25;
    ConfigFile::EffectLevel = 2;
    modMAP::HeightGrid[52][22] = -500;
    // 120 frames are longer than both the 31 of a flame and the 101 of the longest wait for an
    // eruption, so either would have shown if its timer ran.
    for (int f = 0; f < 120; ++f) DrawBackground();
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(LookTimer[1], 0);
    EXPECT_EQ(ShakeFrames, 0);
}

TEST_F(Looks, FireRoomParticles) {
    modMAP::HeightGrid[52][22] = -500;
    rest_ = 0.5f;
    // Seven frames are enough here for a flame and a second effect in the same cell, where the
    // lava room needs 31 for its flame.
    for (int f = 0; f < 7; ++f) UpdateFireRoom();
    EXPECT_EQ(Started(), (Strings{"PRL7honoo1 520,220", "PRRhhunka3 520,220"}));
    LookTimer[2] = 100;
    rnd_ = {0.0f, 0.5f, 0.5f};
    UpdateFireRoom();
    EXPECT_EQ(Started(), Strings{"PRRhhunka2 500,400"});
    EXPECT_EQ(ShakeFrames, 0) << "no shake";
    EXPECT_EQ(LookTimer[2], 0);
}

TEST_F(Looks, DriftingBanks) {
    // A bank starts at x 1024, moves its speed plus 1 each frame and is dropped once it is left of
    // -520, a way of 1544 pixels. At speed 8 that takes 172 frames (172 * 9 = 1548), at 14 it
    // takes 103 (1545) and at 2 it takes 515 (1545).
    struct Case {
        const char* what;
        bool clouds;
        int16_t time;
        std::deque<float> start;  // chance, y, speed, variant (two draws)
        double y;
        int16_t speed, variant;
        uint32_t colour;
        int frames;  // until it is dropped
    } cases[] = {
        {"a cloud at speed 8 moves 9 a frame", true, 1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, -50, 8, 0, 0xCCBBAA77u, 172},
        {"clouds at night", true, 3, {0.0f, 0.5f, 0.99f, 0.6f, 0.6f}, 175, 14, 1, 0xCC666666u, 103},
        {"fog", false, 3, {0.0f, 0.5f, 0.5f, 0.0f, 0.5f}, 206, 2, 0, 0x88406080u, 515},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetLooks();
        TimeOfDay = c.time;
        // The five draws are used up by bank 1 in its first frame, so bank 2 already draws from
        // rest_.
        rnd_ = c.start;
        rest_ = 0.5f;  // the other banks do not start
        auto frame = [&] { c.clouds ? DrawCloudBanks() : DrawFogBanks(); };
        frame();
        ASSERT_EQ(DriftActive[1], 1);
        EXPECT_EQ(DriftActive[2], 0);
        EXPECT_EQ(LookValueA[1], 1024);
        EXPECT_EQ(LookValueB[1], c.y);
        EXPECT_EQ(LookTimer[1], c.speed);
        EXPECT_EQ(DriftVariant[1], c.variant);
        EXPECT_TRUE(Take().empty()) << "not drawn in the frame it starts";
        int drawn = 0;
        while (DriftActive[1] == 1 && drawn < 1000) {
            frame();
            ++drawn;
        }
        EXPECT_EQ(drawn, c.frames);
        EXPECT_LT(LookValueA[1], -520);
        const Calls calls = Take();
        ASSERT_EQ(calls.size(), static_cast<size_t>(c.frames)) << "drawn in its last frame too";
        // The bank moves before it is drawn, so even its first picture is one move away from 1024.
        EXPECT_EQ(calls[0].x, 1024 - c.speed - 1);
        EXPECT_EQ(calls[0].y, c.y);
        EXPECT_EQ(calls[0].slot, 14);
        EXPECT_EQ(calls[0].src.Top, c.variant * 256);
        EXPECT_EQ(calls[0].color, c.colour);
    }
    // Nothing at the simplest effects.
    ResetLooks();
    ConfigFile::EffectLevel = 2;
    // A draw of 0 started a bank in the cases above, so here only the effect level can be what
    // holds them back.
    rest_ = 0.0f;
    DrawCloudBanks();
    DrawFogBanks();
    EXPECT_EQ(DriftActive[1], 0);
}

}  // namespace
