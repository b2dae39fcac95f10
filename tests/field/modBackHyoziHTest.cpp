// The room around the actors: camera, shake, backdrop, surface bands,
// foreground, props, the level-up trigger and banners, the frames that are
// not drawn, and the time of day with its colour fade.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/NewSystem.h"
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

using namespace ActorSlots;
using namespace modBackHyoziH;

// Fixture for the drawing tests. It works on global state, so SetUp puts known values in place and
// TearDown undoes the pieces that would outlive a test. The targets and textures are created under
// names such as "surface" and "letters", and the recorder stores those names with the draws, which
// is how a test tells one picture from another without reading pixels.
class RoomDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        // The reset has to come before the room, actor and tint assignments below, or it would
        // wipe them out again.
        hensu::ResetGameState();
        ConfigFile::Fps30Mode = false;
        ConfigFile::EffectLevel = 0;
        FormVM::Fps30Phase = 0;
        // The shared render targets are kept here and put back in TearDown; the tests need targets
        // whose recorded names they know.
        savedBackdrop = DX3DM::BackdropTarget;
        savedForeground = DX3DM::ForegroundTarget;
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        // Opaque white, 256 by 256. The surface texture is 256 by 32 and reads just the first 8192
        // entries of the same buffer.
        std::vector<uint32_t> px(256 * 256, 0xFFFFFFFFu);
        DX3DM::TextureSlots[14] = gfx::CreateTexture(256, 32, px.data(), "surface");
        DX3DM::TextureSlots[60] = gfx::CreateTexture(256, 256, px.data(), "letters");
        DX3DM::LayerTextures[2] = gfx::CreateTexture(256, 256, px.data(), "layer2");
        modMAP::MapName = "荒地";
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        ActorX[1] = 300;
        ActorY[1] = 300;
        BackdropTint = 0x406080;
        SceneTint = 0x8090A0;
        // The hook reads the member when it is called, so a test steers the next random number by
        // assigning rnd. It captures this fixture, so TearDown must remove it before the object is
        // gone.
        vb::SetRndHook([this] { return rnd; });
        // The recorder holds the address of the member, not a copy. It must be detached in
        // TearDown, or later draws would write into a destroyed vector.
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        vb::SetRndHook({});
        DX3DM::BackdropTarget = savedBackdrop;
        DX3DM::ForegroundTarget = savedForeground;
        DX3DM::TextureSlots[14].reset();
        DX3DM::TextureSlots[60].reset();
        DX3DM::LayerTextures[2].reset();
        ConfigFile::Fps30Mode = false;
        hensu::ResetGameState();
    }
    // Returns a reference, so a test sets up the room by assigning straight to its fields.
    static modMAP::RoomRecord& Room() { return modMAP::CurrentRoom(); }
    // Runs one background frame and returns a copy of its draws alone. The member keeps them too
    // until the next clear, so a test can still look at the last frame through calls.
    std::vector<DX3DM::DrawCall> Background() {
        calls.clear();
        DrawBackground();
        return calls;
    }
    // Draws with the camera scroll and shake that the last Background left behind; a test that
    // checks positions has to call that first.
    std::vector<DX3DM::DrawCall> Foreground() {
        calls.clear();
        DrawForeground();
        return calls;
    }
    // The draws of one picture among the recorded ones.
    static std::vector<DX3DM::DrawCall> Of(const std::vector<DX3DM::DrawCall>& drawn, const std::string& texture) {
        // Keeps the drawing order, which the tests rely on when they address pieces by index or
        // take the last banner.
        std::vector<DX3DM::DrawCall> v;
        for (const DX3DM::DrawCall& c : drawn)
            if (c.texture == texture) v.push_back(c);
        return v;
    }

    std::vector<DX3DM::DrawCall> calls;
    DX3DM::TexturePtr savedBackdrop, savedForeground;
    float rnd = 0.5f;
};

// The camera is the leader's x minus 320, held between 0 and 384. Leader 500 gives 180; 900 would
// give 580 and is cut to 384; 100 would give -220 and is raised to 0. The cases 703 and 704 sit on
// both sides of the upper limit. The camera keeps its fraction, while the scroll used for drawing
// is a whole number: 0.5 becomes 0 and 1.5 becomes 2.
TEST_F(RoomDrawing, TheCameraFollowsTheLeaderWithinTheRoom) {
    struct Case {
        float leaderX;
        double camera;
        float scroll;
        float backdropX;
    } cases[] = {
        {100, 0, 0, 0}, {900, 384, 384, -384}, {500, 180, 180, -180}, {320.5f, 0.5, 0, 0},
        {321.5f, 1.5, 2, -2},  // the scroll rounds half to even
        {704, 384, 384, -384}, {703, 383, 383, -383},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaderX);
        ActorX[1] = c.leaderX;
        // A wrong value on purpose, so that the zero expected below proves the draw writes CameraY
        // and does not merely leave it alone.
        CameraY = 7;
        const auto backdrop = Of(Background(), "BackdropTarget");
        EXPECT_DOUBLE_EQ(CameraX, c.camera);
        EXPECT_DOUBLE_EQ(CameraY, 0);
        EXPECT_FLOAT_EQ(BackdropScroll, c.scroll);
        ASSERT_EQ(backdrop.size(), 1u);
        EXPECT_FALSE(backdrop[0].hasSrc) << "drawn whole";
        EXPECT_FLOAT_EQ(backdrop[0].x, c.backdropX);
        EXPECT_FLOAT_EQ(backdrop[0].y, 0);
        EXPECT_FLOAT_EQ(backdrop[0].scaleX, 1);
        // The tint holds no alpha; the draw adds the opaque 0xFF on top of 0x406080.
        EXPECT_EQ(backdrop[0].color, 0xFF406080u);
    }
    // The blinded colour replaces BackdropTint and is not mixed with it, so no trace of 0x406080
    // is left.
    DarknessFlag[1] = 1;
    EXPECT_EQ(Of(Background(), "BackdropTarget")[0].color, 0xFF111111u) << "nearly black while blinded";
}

// Pins the relation between the counter and what is seen: 10 gives 8 shaken frames, 3 gives 1, and
// 2 or less gives none. Whoever sets ShakeFrames has to allow for these two frames.
TEST_F(RoomDrawing, AShakeOfNFramesShowsNMinusTwoShakenFrames) {
    struct Case {
        int16_t frames;
        int shaken;
    } cases[] = {{10, 8}, {3, 1}, {2, 0}, {1, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        ShakeFrames = c.frames;
        int shaken = 0;
        // Twelve frames outlast the longest count of 10, so the counter must have reached 0 by the
        // end, and must not have gone below it.
        for (int f = 0; f < 12; ++f) {
            // Alternates between the two ends of the random range. The expected offsets fit
            // Int(rnd * 30) - 15 and Int(rnd * 20) - 10: with 0.999, 29.97 is cut to 29 and gives
            // 14, and 19.98 is cut to 19 and gives 9.
            rnd = f % 2 == 0 ? 0.0f : 0.999f;
            const auto backdrop = Of(Background(), "BackdropTarget");
            // Neither end of the range yields a zero offset, so two zeros identify a frame without
            // shake, and the backdrop must then be back at its place.
            if (ShakeX == 0 && ShakeY == 0) {
                EXPECT_FLOAT_EQ(backdrop[0].x, 0);
                continue;
            }
            ++shaken;
            EXPECT_EQ(ShakeX, f % 2 == 0 ? -15 : 14);
            EXPECT_EQ(ShakeY, f % 2 == 0 ? -10 : 9);
            EXPECT_FLOAT_EQ(backdrop[0].x, ShakeX);
            EXPECT_FLOAT_EQ(backdrop[0].y, ShakeY);
        }
        EXPECT_EQ(shaken, c.shaken);
        EXPECT_EQ(ShakeFrames, 0);
    }
}

// Two bands drift left at different speeds. With SurfaceScroll at 2, band A moves one pixel on
// every second drawn frame and band B one on every fourth. The offsets and their tick counters
// persist between frames, so the expected values depend on the number of frames drawn since the
// reset.
TEST_F(RoomDrawing, SurfaceBandsScrollOnA256PixelCycle) {
    Room().Look = 4;
    Room().SurfaceScroll = 2.0f;
    Room().SurfaceRowY1 = 300;
    Room().SurfaceRowY2 = 400;
    ActorX[1] = 500;  // camera 180
    std::vector<float> a, b;
    // The offsets are read after the draw: the second frame already shows A at -1, the fourth
    // shows A at -2 and B at -1.
    for (int f = 0; f < 8; ++f) {
        Background();
        a.push_back(SurfaceOffsetA);
        b.push_back(SurfaceOffsetB);
    }
    EXPECT_EQ(a, (std::vector<float>{0, -1, -1, -2, -2, -3, -3, -4}));
    EXPECT_EQ(b, (std::vector<float>{0, 0, 0, -1, -1, -1, -1, -2}));

    // One frame's pieces: band A at both rows, then band B 10 pixels higher,
    // five 256-pixel pieces each, in the scene's tint at the look's alpha.
    const auto pieces = Of(calls, "surface");
    ASSERT_EQ(pieces.size(), 20u);
    // The row changes fastest, then the piece, then the band. Piece 13 is band B, second piece,
    // second row: x is 256 - 2 - 180 = 74 and y is 400 - 10 = 390. Five pieces span 1280 pixels,
    // so even at an offset of -255 they reach 1025, past the 1024 pixels of the backdrop.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const bool bandB = i >= 10;
        const int piece = (i % 10) / 2;
        const float offset = bandB ? -2 : -4;
        EXPECT_FLOAT_EQ(pieces[i].x, 256.0f * piece + offset - 180);
        EXPECT_FLOAT_EQ(pieces[i].y, (i % 2 == 0 ? 300 : 400) - (bandB ? 10 : 0));
        EXPECT_EQ(pieces[i].color, 0x448090A0u);
    }

    // Continues from the eight frames above up to 512 in total. A has then taken 256 steps and is
    // back at 0; B has taken 128 and is halfway through its cycle.
    for (int f = 8; f < 512; ++f) Background();
    EXPECT_FLOAT_EQ(SurfaceOffsetA, 0) << "256 steps of two frames";
    EXPECT_FLOAT_EQ(SurfaceOffsetB, -128);

    // The look changes the alpha alone: 0x44 for look 4, 0x66 for look 5, over the same scene
    // tint.
    Room().Look = 5;
    EXPECT_EQ(Of(Background(), "surface")[0].color, 0x668090A0u);

    struct Hidden {
        const char* what;
        std::function<void()> setup;
    } hidden[] = {
        {"simple backgrounds", [] { ConfigFile::EffectLevel = 2; }},
        {"darkness", [] { DarknessFlag[1] = 1; }},
        {"another look", [] { Room().Look = 6; }},
    };
    // Each row starts again from a visible setting, look 5, and spoils one condition. A hidden
    // band must also stand still, so the offset and tick are noted before the draw.
    for (const Hidden& h : hidden) {
        SCOPED_TRACE(h.what);
        ConfigFile::EffectLevel = 0;
        DarknessFlag[1] = 0;
        Room().Look = 5;
        h.setup();
        const float before = SurfaceOffsetA;
        const int16_t tick = SurfaceTickA;
        const auto drawn = Background();
        EXPECT_TRUE(Of(drawn, "surface").empty());
        EXPECT_EQ(Of(drawn, "BackdropTarget").size(), 1u) << "the backdrop all the same";
        EXPECT_FLOAT_EQ(SurfaceOffsetA, before);
        EXPECT_EQ(SurfaceTickA, tick);
    }
}

// The ordinary foreground moves with the scroll and the shake like the backdrop. The near one is
// scaled by 1.2 and scrolls 1.1 times as fast: 180 becomes 198, then a fixed 50 is taken off x and
// 120 off y. The shake is added unscaled, which gives -198 - 15 - 50 in the combined case.
TEST_F(RoomDrawing, TheForeground) {
    ActorX[1] = 500;  // scroll 180
    struct Case {
        const char* what;
        std::function<void()> setup;
        bool drawn;
        float x, y, scale;
        uint32_t colour;
    } cases[] = {
        {"plain", [] {}, true, -180, 0, 1, 0xFF406080u},
        {"shaken", [] { ShakeFrames = 5; }, true, -180 - 15, -10, 1, 0xFF406080u},
        {"near: enlarged and faster", [] { Room().NearForeground = -1; }, true, -198 - 50, -120, 1.2f, 0xFF406080u},
        {"near and shaken", [] { Room().NearForeground = -1; ShakeFrames = 5; }, true, -213 - 50, -130, 1.2f,
         0xFF406080u},
        {"blinded", [] { DarknessFlag[1] = 1; }, true, -180, 0, 1, 0xFF111111u},
        {"the light temple draws its maze instead", [] { modMAP::MapName = "光神殿"; }, false, 0, 0, 0, 0},
        {"so do its second floor's rooms", [] { modMAP::MapName = "光神殿2"; }, false, 0, 0, 0, 0},
        {"but not the antechamber column", [] { modMAP::MapName = "光神殿2"; modMAP::RoomX = 0; }, true, -180, 0, 1,
         0xFF406080u},
        {"another floor", [] { modMAP::MapName = "光神殿3"; modMAP::RoomX = 0; }, false, 0, 0, 0, 0},
        {"the light temple's garden is not the temple", [] { modMAP::MapName = "光外庭"; }, true, -180, 0, 1,
         0xFF406080u},
        {"nothing on the frame the room was entered, no banner either",
         [] {
             modMAP::RoomEntryFrame = 1;
             NewSystem::LevelUpMark = 1;
             Room().ArenaLock = 1;
         },
         false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case may have left. The shake offsets are cleared along with
        // the counter, since both are globals that outlast a frame.
        ShakeFrames = 0;
        ShakeX = 0;
        ShakeY = 0;
        Room().NearForeground = 0;
        DarknessFlag[1] = 0;
        modMAP::MapName = "荒地";
        modMAP::RoomX = 1;
        modMAP::RoomEntryFrame = 0;
        NewSystem::LevelUpMark = 0;
        Room().ArenaLock = 0;
        rnd = 0.0f;  // a shake of -15, -10
        c.setup();
        // The background must run first: it works out the scroll and the shake that the foreground
        // then uses.
        Background();
        const auto drawn = Foreground();
        const auto fg = Of(drawn, "ForegroundTarget");
        ASSERT_EQ(fg.size(), c.drawn ? 1u : 0u);
        // Where the foreground is left out, no other draw may appear either. That is what checks
        // the room entry case, which has a level-up banner and an arena banner both due.
        if (!c.drawn) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        EXPECT_FALSE(fg[0].hasSrc);
        EXPECT_FLOAT_EQ(fg[0].x, c.x);
        EXPECT_FLOAT_EQ(fg[0].y, c.y);
        EXPECT_FLOAT_EQ(fg[0].scaleX, c.scale);
        EXPECT_FLOAT_EQ(fg[0].scaleY, c.scale);
        EXPECT_EQ(fg[0].color, c.colour);
    }
}

// The timer rises by one with a drawn banner and stops at 120: 119 still draws and becomes 120,
// while 120 draws nothing and stays. Because it does not run on, the banner cannot come back by
// itself.
TEST_F(RoomDrawing, TheCautionBannerOfAnArenaShowsForItsFirst120Frames) {
    Room().ArenaLock = 1;
    for (int16_t timer : {0, 119, 120}) {
        modMAP::CautionBannerTimer = timer;
        const auto banner = Of(Foreground(), "letters");
        EXPECT_EQ(banner.size(), timer < 120 ? 1u : 0u) << timer;
        EXPECT_EQ(modMAP::CautionBannerTimer, timer < 120 ? timer + 1 : timer);
    }
    // With the timer back at 0 the banner would be due again, so its absence here is down to the
    // lock alone.
    Room().ArenaLock = 0;
    modMAP::CautionBannerTimer = 0;
    EXPECT_TRUE(Of(Foreground(), "letters").empty());
}

// A prop reuses the movement fields of its actor slot as a source rectangle: MoveTargetX and
// MoveTargetY are left and top, MoveSpeedX and MoveSpeedY are right and bottom. State selects the
// layer texture. Code that moves actors must therefore not treat such a slot as a moving one.
TEST_F(RoomDrawing, Props) {
    const int16_t s = 12;
    ActorTable[s].State = 2;  // LayerTextures(2)
    ActorX[s] = 500.7f;
    MoveTargetX[s] = 10;
    MoveTargetY[s] = 20.5f;  // rounds to even
    MoveSpeedX[s] = 110;
    MoveSpeedY[s] = 220;
    // The height comes from the room, under the same index 2 as the layer, and not from the
    // actor's own y. With the shake of 9 it gives 259.
    Room().PropDrawY[2] = 250;
    ActorX[1] = 500;  // camera 180
    ShakeFrames = 5;
    rnd = 0.999f;  // shake 14, 9
    // Sets the camera to 180 and the shake to 14 and 9, which DrawSceneObject reads below.
    Background();
    struct Case {
        const char* what;
        std::function<void()> setup;
        size_t drawn;
        uint32_t colour;
    } cases[] = {
        {"placed", [] {}, 1, 0xFF406080u},
        {"blinded", [] { DarknessFlag[1] = 1; }, 1, 0xFF111111u},
        {"layer 0: no picture", [] { ActorTable[12].State = 0; }, 0, 0},
        {"a layer outside the four", [] { ActorTable[12].State = 9; }, 0, 0},
        {"a word that is no rectangle", [] { MoveSpeedX[12] = 1e30f; }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        calls.clear();
        DrawSceneObject(s);
        ASSERT_EQ(calls.size(), c.drawn);
        // Put back before the early continue, so that a case that draws nothing does not spoil the
        // next one.
        ActorTable[s].State = 2;
        DarknessFlag[1] = 0;
        MoveSpeedX[s] = 110;
        if (c.drawn == 0) continue;
        const DX3DM::DrawCall& d = calls[0];
        EXPECT_EQ(d.texture, "layer2");
        EXPECT_EQ(d.src.Left, 10);
        EXPECT_EQ(d.src.Top, 20);
        EXPECT_EQ(d.src.Right, 110);
        EXPECT_EQ(d.src.Bottom, 220);
        // 500.7 - 180 + 14 is 334.7 and is cut to 334, not rounded to 335.
        EXPECT_FLOAT_EQ(d.x, 334);  // Fix(500.7 - 180 + 14)
        EXPECT_FLOAT_EQ(d.y, 259);
        EXPECT_EQ(d.color, c.colour);
    }
}

// A mark of 2 is a level-up that waits, 1 one whose banner runs. DrawBackground makes the change,
// and the action state has to match as a whole word: "ID" passes, "IDX" does not. While the state
// does not fit, the mark stays at 2 and is tried again on a later frame.
TEST_F(RoomDrawing, ALevelUpWaitsUntilTheLeaderStandsOrWalks) {
    struct Case {
        const char* state;
        bool runs;
    } cases[] = {{"", true}, {"ID", true}, {"ATKN1", false}, {"JUMP", false}, {"IDX", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        NewSystem::LevelUpMark = 2;
        acKYOTU::ActionState = c.state;
        ActorHeight[1] = -40;
        ActorJumpOffset[1] = -10.5f;
        Background();
        EXPECT_EQ(NewSystem::LevelUpMark, c.runs ? 1 : 2);
        if (c.runs) {
            // -40 and -10.5 add up to -50.5; rounding half to even gives -50, where rounding away
            // from zero would give -51.
            EXPECT_EQ(NewSystem::LevelUpBannerY, -50) << "from the feet, rounded to even";
        }
    }
    acKYOTU::ActionState = "";
    hensu::CompanionIndex = 1;  // a companion to raise
    struct CompanionCase {
        int16_t state;
        bool runs;
    } companion[] = {{StateIdle, true}, {StateMoving, false}, {StateTechnique, false}};
    // The companion in slot 4 is stricter than the leader: idle lets the level-up start, moving
    // does not.
    for (const CompanionCase& c : companion) {
        NewSystem::CompanionLevelUpMark = 2;
        ActorTable[4].State = c.state;
        ActorHeight[4] = -20;
        Background();
        EXPECT_EQ(NewSystem::CompanionLevelUpMark, c.runs ? 1 : 2) << c.state;
        if (c.runs) {
            EXPECT_EQ(NewSystem::CompanionLevelUpBannerY, -20);
        }
    }
}

// The banner climbs 4 pixels per foreground frame, before it is drawn. From -290 it goes to -294,
// -298 and -302, which with the leader at 300 gives 6, 2 and -2. Passing -300 clears the mark in
// the same call that still draws the banner.
TEST_F(RoomDrawing, ALevelUpBannerRisesAndEndsPast300) {
    ActorX[1] = 500;  // camera 180
    ActorY[1] = 300;
    ActorX[4] = 600;
    ActorY[4] = 320;
    Background();
    NewSystem::LevelUpMark = 1;
    NewSystem::LevelUpBannerY = -290;
    NewSystem::CompanionLevelUpMark = 1;
    NewSystem::CompanionLevelUpBannerY = 0;
    std::vector<float> ys;
    std::vector<int16_t> marks;
    for (int f = 0; f < 4; ++f) {
        // The leader's banner is drawn first, so front and back tell the two apart. On the fourth
        // frame the companion's is the sole one, at 320 - 16 = 304.
        const auto banners = Of(Foreground(), "letters");
        ASSERT_EQ(banners.size(), f < 3 ? 2u : 1u) << f;
        ys.push_back(banners[0].y);
        marks.push_back(NewSystem::LevelUpMark);
        const DX3DM::DrawCall& companion = banners.back();
        EXPECT_FLOAT_EQ(companion.x, 600 - 180 - 60);
        EXPECT_FLOAT_EQ(companion.y, 320 - 4 * (f + 1));
    }
    EXPECT_EQ(ys, (std::vector<float>{6, 2, -2, 304}));  // the last is the companion's, alone
    EXPECT_EQ(marks, (std::vector<int16_t>{1, 1, 0, 0})) << "drawn once more on the frame it ends";
    // A fifth frame, again with the companion's banner alone. The source is 68 by 16 pixels and
    // appears at twice that size, in plain white without the room's tint.
    const auto banner = Of(Foreground(), "letters")[0];
    EXPECT_EQ(banner.src.Left, 60);
    EXPECT_EQ(banner.src.Top, 32);
    EXPECT_EQ(banner.src.Right, 128);
    EXPECT_EQ(banner.src.Bottom, 48);
    EXPECT_FLOAT_EQ(banner.scaleX, 2);
    EXPECT_FLOAT_EQ(banner.scaleY, 2);
    EXPECT_EQ(banner.color, 0xFFFFFFFFu);
}

// In 30-frames mode the frames that are not drawn move neither the camera
// nor any of the room's counters, and start no level-up.
TEST_F(RoomDrawing, AFrameThatIsNotDrawnChangesNothing) {
    ConfigFile::Fps30Mode = true;
    // In this mode phase 1 is the frame that gets drawn and phase 0 the one left out. This first
    // frame puts the camera at 180, so that a later change would show.
    FormVM::Fps30Phase = 1;
    Room().Look = 4;
    Room().ArenaLock = 1;
    ActorX[1] = 500;
    Background();
    // From here on everything is primed to change: the camera would go to 380, the shake count
    // down, the waiting level-up start and the companion's banner rise.
    ActorX[1] = 700;
    ShakeFrames = 6;
    NewSystem::LevelUpMark = 2;
    NewSystem::CompanionLevelUpMark = 1;
    NewSystem::CompanionLevelUpBannerY = -10;
    ActorTable[12].State = 2;
    const float offsetA = SurfaceOffsetA;
    const int16_t tickA = SurfaceTickA, tickB = SurfaceTickB, caution = modMAP::CautionBannerTimer;
    FormVM::Fps30Phase = 0;
    calls.clear();
    DrawBackground();
    DrawForeground();
    DrawSceneObject(12);
    EXPECT_TRUE(calls.empty());
    EXPECT_DOUBLE_EQ(CameraX, 180);
    EXPECT_EQ(ShakeFrames, 6);
    EXPECT_FLOAT_EQ(SurfaceOffsetA, offsetA);
    EXPECT_EQ(SurfaceTickA, tickA);
    EXPECT_EQ(SurfaceTickB, tickB);
    EXPECT_EQ(modMAP::CautionBannerTimer, caution);
    EXPECT_EQ(NewSystem::LevelUpMark, 2);
    EXPECT_EQ(NewSystem::CompanionLevelUpBannerY, -10);
    // The same state on a drawn frame now moves. This proves that the values above were held back
    // by the phase and not by a wrong setup.
    FormVM::Fps30Phase = 1;
    DrawBackground();
    EXPECT_DOUBLE_EQ(CameraX, 380);
    EXPECT_EQ(ShakeFrames, 5);
    EXPECT_EQ(NewSystem::LevelUpMark, 1);
}

// ---- the colour fade and the time of day ----

class Tints : public ::testing::Test {
protected:
    void SetUp() override { hensu::ResetGameState(); }
    void TearDown() override { hensu::ResetGameState(); }
};

// A step is the channel difference divided by 30 and truncated. From 0 to 255 that is 8, so 29
// steps reach 232, or 0xE8. In the mixed case blue goes from 0x20 to 0xFF by 7 a step and reaches
// 32 + 203 = 235, or 0xEB. The last step sets the backdrop to its exact target. The scene tint
// returns to the colour it had at the start, except when the target is black: then it keeps 255 -
// 240 = 15, or 0x0F.
TEST_F(Tints, TheFadeTakesTruncatedStepsAndSnapsAtTheEnd) {
    struct Case {
        const char* what;
        int32_t from, to, sceneAtStart;
        int32_t after29;                  // both tints
        int32_t backdropEnd, sceneEnd;
    } cases[] = {
        {"black to white: 8 a step", 0x000000, 0xFFFFFF, 0xFFFFFF, 0xE8E8E8, 0xFFFFFF, 0xFFFFFF},
        {"white to black: the actors keep the last step", 0xFFFFFF, 0x000000, 0xFFFFFF, 0x171717, 0, 0x0F0F0F},
        {"steps below one do not move", 0x000000, 0x1D1D1D, 0x123456, 0x000000, 0x1D1D1D, 0x123456},
        {"each channel truncates toward zero", 0x10FF20, 0x2000FF, 0x555555, 0x1017EB, 0x2000FF, 0x555555},
        {"between equal colours the actors take it, then their own back", 0x336699, 0x336699, 0x123456,
         0x336699, 0x336699, 0x123456},
        {"between two blacks they keep black", 0, 0, 0x123456, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneTint = c.sceneAtStart;
        BackdropTint = 0x777777;
        // Starting a fade changes neither tint. It sets the counter and puts the scene's present
        // tint aside in FadeToColor2, to be given back at the end.
        StartColorFade(c.from, c.to);
        EXPECT_EQ(TintFadeCounter, 30);
        EXPECT_EQ(BackdropTint, 0x777777) << "the first step sets the tints";
        EXPECT_EQ(FadeToColor2, c.sceneAtStart);
        // Stops one step short, so that the truncated value can be seen before the last step snaps
        // it to the target.
        for (int i = 0; i < 29; ++i) StepColorFade();
        EXPECT_EQ(BackdropTint, c.after29);
        EXPECT_EQ(SceneTint, c.after29);
        EXPECT_EQ(TintFadeCounter, 1);
        StepColorFade();
        EXPECT_EQ(TintFadeCounter, 0);
        EXPECT_EQ(BackdropTint, c.backdropEnd);
        EXPECT_EQ(SceneTint, c.sceneEnd);
    }
}

// Ten steps of 8 give 80, or 0x50. The second fade does not go on from there: it begins at its own
// start colour, and its first step shows 255 - 8 = 247, or 0xF7. A caller that wants no jump has
// to pass the present tint as the start.
TEST_F(Tints, ANewFadeStartsFromItsOwnColour) {
    SceneTint = 0xFFFFFF;
    StartColorFade(0x000000, 0xFFFFFF);
    for (int i = 0; i < 10; ++i) StepColorFade();
    EXPECT_EQ(BackdropTint, 0x505050);
    StartColorFade(0xFFFFFF, 0x000000);
    EXPECT_EQ(TintFadeCounter, 30);
    EXPECT_EQ(FadeToColor2, 0x505050) << "the actors' tint of the moment";
    StepColorFade();
    EXPECT_EQ(BackdropTint, 0xF7F7F7);
}

// The result sits in the top byte, ready to be joined with a tint. Levels up to 1 give 0 and
// levels from 14 on give 0xFF. In between, the alpha is not even: 2 and 3 share 0x11, and 0x33,
// 0x77 and 0xBB do not occur. A plain multiplication by 0x11 would fail here.
TEST_F(Tints, FadeAlphas) {
    const std::pair<int16_t, uint32_t> rows[] = {
        {-4, 0},          {1, 0},           {2, 0x11000000u}, {3, 0x11000000u}, {4, 0x22000000u},
        {5, 0x44000000u}, {6, 0x55000000u}, {7, 0x66000000u}, {8, 0x88000000u}, {9, 0x99000000u},
        {10, 0xAA000000u}, {11, 0xCC000000u}, {12, 0xDD000000u}, {13, 0xEE000000u}, {14, 0xFF000000u},
        {19, 0xFF000000u},
    };
    for (auto [level, alpha] : rows) EXPECT_EQ(GetFadeAlpha(level), alpha) << level;
}

// The colours belong to the time that begins: going from 1 to 2 fades to 0xFFBB77. The day goes up
// when 4 turns into 1. A fade needs OutdoorLight to be exactly 1, as 0 and 2 leave the tints
// alone, though the time still moves on. The titled room differs from the others when time 1
// begins, but not when time 4 does.
TEST_F(Tints, TheTimeOfDayMovesOnAndOutdoorRoomsFadeToIt) {
    modMAP::RoomX = 2;
    modMAP::RoomY = 3;
    struct Case {
        int16_t time;
        int16_t light;
        const char* title;
        int16_t next;
        int16_t daysAfter;
        bool fades;
        int32_t backdrop, scene;  // after the fade
    } cases[] = {
        {1, 1, "", 2, 5, true, 0xFFBB77, 0xFFDD99},
        {2, 1, "", 3, 5, true, 0x224488, 0xAAAAFF},
        {3, 1, "", 4, 5, true, 0xFFDD99, 0xFFEEBB},
        {4, 1, "", 1, 6, true, 0xFFFFFF, 0xFFFFFF},
        {4, 1, "深緑の森", 1, 6, true, 0xCCCCCC, 0xDDDDDD},
        {3, 1, "深緑の森", 4, 5, true, 0xFFDD99, 0xFFEEBB},
        {4, 0, "", 1, 6, false, 0x123456, 0x654321},
        {2, 2, "", 3, 5, false, 0x123456, 0x654321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + " light " + std::to_string(c.light) + " " + c.title);
        // Called by hand to clear what the previous case left, such as the tints and the story of
        // its fade. The room coordinates are then set again before CurrentRoom is used.
        SetUp();
        modMAP::RoomX = 2;
        modMAP::RoomY = 3;
        modMAP::CurrentRoom().OutdoorLight = c.light;
        modMAP::CurrentRoom().Title = c.title;
        TimeOfDay = c.time;
        DayCount = 5;
        BackdropTint = 0x123456;
        SceneTint = 0x654321;
        AdvanceTimeOfDay();
        EXPECT_EQ(TimeOfDay, c.next);
        EXPECT_EQ(DayCount, c.daysAfter);
        EXPECT_EQ(TintFadeCounter, c.fades ? 30 : 0);
        // The fade starts from the backdrop's present tint, so an outdoor room changes without a
        // jump.
        if (c.fades) {
            EXPECT_EQ(FadeFromColor, 0x123456);
            EXPECT_EQ(FadeToColor, c.backdrop);
        }
        while (TintFadeCounter > 0) StepColorFade();
        EXPECT_EQ(BackdropTint, c.backdrop);
        EXPECT_EQ(SceneTint, c.scene);
    }
    // Time 4 wraps to 1 and would raise the day to 32768, which does not fit a signed 16-bit
    // count.
    TimeOfDay = 4;
    DayCount = 32767;
    AdvanceTimeOfDay();
    EXPECT_EQ(DayCount, 32767) << "the count stops at the top of 16 bits";
}

}  // namespace
