// The event pictures over frames: picture 1 fading in and out by its level,
// picture 2 opaque beneath it, the flickering sunlight, the way back to the
// field, the field standing still meanwhile, and a picture shot headless
// under a message window.
#include <algorithm>

#include "ShotFixture.h"
#include "TalkFixture.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "platform/Basic.h"

namespace {

using namespace talktest;
using KAIWA::EventPictureFade;
namespace bg = modBackHyoziH;

constexpr uint32_t kTint = 0x808080;

class EventPictures : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        Picture(19, 512, 256);
        for (const char* name : {"epp1.vpg", "epb1.vpg", "ept1.vpg", "ept2.vpg"}) {
            std::filesystem::path p = folder.Path() / "templ" / "ch" / name;
            std::filesystem::create_directories(p.parent_path());
            ASSERT_TRUE(testsupport::WriteSolidPng(p, 4, 4, 0xFF406080u));
        }
        bg::BackdropTint = kTint;
    }
    void TearDown() override {
        vb::SetRndHook({});
        for (int slot : {1, 2, 19, 98}) DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
        TalkTest::TearDown();
    }
    void PictureFrame() {
        calls.clear();
        KAIWA::DrawEventPictures();
    }
    // The draws of a slot in the last frame, in their order.
    std::vector<DX3DM::DrawCall> DrawsOf(int slot) const {
        std::vector<DX3DM::DrawCall> out;
        for (const DX3DM::DrawCall& c : calls)
            if (c.kind == DX3DM::DrawCall::Sprite && c.slot == slot) out.push_back(c);
        return out;
    }
    int Index(int slot) const {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == DX3DM::DrawCall::Sprite && calls[i].slot == slot) return static_cast<int>(i);
        return -1;
    }
    // Picture frames until `frame` of them have run since the count began.
    void FramesTo(int& count, int frame) {
        for (; count < frame; ++count) PictureFrame();
    }
    uint32_t Alpha1() const {
        const auto d = DrawsOf(1);
        return d.size() == 1 ? d[0].color >> 24 : 0x100;
    }
};

// Picture 1 fades in one level every 4 frames and is whole from the 52nd
// frame on; both pictures are drawn at 0.7 in the same rectangle, tinted by
// the room's light.
TEST_F(EventPictures, PictureOneFadesInByItsLevel) {
    Scene({{38, 0, "epp1.vpg"}, {41, 0, "", 1000}, {0}});
    modMAP::StartMapEvent();
    ASSERT_EQ(EventPictureFade, 1);
    const struct {
        int frame;
        uint32_t alpha;
    } rows[] = {{1, 0x00}, {3, 0x00}, {4, 0x11}, {8, 0x11}, {12, 0x22}, {16, 0x44}, {48, 0xEE}, {51, 0xEE},
                {52, 0xFF}, {56, 0xFF}, {200, 0xFF}};
    int frame = 0;
    for (const auto& r : rows) {
        FramesTo(frame, r.frame);
        EXPECT_EQ(Alpha1(), r.alpha) << "frame " << r.frame;
    }
    EXPECT_EQ(KAIWA::PictureFadeLevel, 15) << "the level stays at the top";
    const auto d = DrawsOf(1);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].color & 0xFFFFFFu, kTint);
    EXPECT_FLOAT_EQ(d[0].scaleX, 0.7f);
    EXPECT_FLOAT_EQ(d[0].scaleY, 0.7f);
    EXPECT_EQ(d[0].x, 76);
    EXPECT_EQ(d[0].y, 68);
    EXPECT_EQ(d[0].src.Right, 640);
    EXPECT_EQ(d[0].src.Bottom, 480);
    EXPECT_TRUE(DrawsOf(2).empty()) << "no second picture yet";
}

// After the cross-fade picture 2 lies opaque beneath picture 1, which fades
// out and stays invisible.
TEST_F(EventPictures, TheCrossFadeLeavesPictureTwoOpaque) {
    Scene({{38, 0, "epp1.vpg"}, {41, 0, "", 60}, {39, 0, "ept1.vpg"}, {41, 0, "", 1000}, {0}});
    modMAP::StartMapEvent();
    for (int f = 1; f <= 60; ++f) PictureFrame();
    ASSERT_EQ(EventPictureFade, 2) << "the wait ran the cross-fade";
    ASSERT_EQ(KAIWA::EventPicture2Shown, 1);
    const struct {
        int frame;  // after the cross-fade
        uint32_t alpha;
    } rows[] = {{1, 0xFF}, {4, 0xEE}, {8, 0xDD}, {48, 0x11}, {51, 0x11}, {52, 0x00}, {150, 0x00}};
    int frame = 0;
    for (const auto& r : rows) {
        FramesTo(frame, r.frame);
        EXPECT_EQ(Alpha1(), r.alpha) << "frame " << r.frame;
        const auto two = DrawsOf(2);
        ASSERT_EQ(two.size(), 1u) << "frame " << r.frame;
        EXPECT_EQ(two[0].color, 0xFF000000u + kTint) << "frame " << r.frame;
        EXPECT_LT(Index(2), Index(1)) << "picture 2 beneath";
    }
}

// The sunlight flickers over every picture but "epb1.vpg", additively and
// mirrored, in one of three brightnesses drawn anew every frame.
TEST_F(EventPictures, TheSunlightFlickersOverEveryPictureButOne) {
    const struct {
        const char* first;
        const char* second;  // cross-faded to, or null
        bool sunlight;
    } cases[] = {
        {"epp1.vpg", nullptr, true},   {"epb1.vpg", nullptr, false},  {"ept1.vpg", nullptr, true},
        {"ept2.vpg", nullptr, true},   {"epp1.vpg", "epb1.vpg", false}, {"epb1.vpg", "ept2.vpg", true},
    };
    for (const auto& c : cases) {
        SetUp();
        std::vector<Cmd> rows = {{38, 0, c.first}};
        if (c.second) rows.push_back({39, 0, c.second});
        rows.push_back({41, 0, "", 1000});
        rows.push_back({0});
        Scene(rows);
        modMAP::StartMapEvent();
        int draws = 0;
        vb::SetRndHook([&draws] {
            ++draws;
            return 0.5f;
        });
        for (int f = 1; f <= 5; ++f) {
            PictureFrame();
            EXPECT_EQ(draws, c.sunlight ? f : 0) << c.first << ": one draw a frame";
        }
        const auto sun = DrawsOf(19);
        ASSERT_EQ(sun.size(), c.sunlight ? 1u : 0u) << c.first << (c.second ? c.second : "");
        if (c.sunlight) {
            EXPECT_TRUE(sun[0].additive);
            EXPECT_FLOAT_EQ(sun[0].scaleX, -0.8f);
            EXPECT_FLOAT_EQ(sun[0].scaleY, 0.8f);
            EXPECT_EQ(sun[0].x, 485);
            EXPECT_EQ(sun[0].y, 90);
            EXPECT_EQ(sun[0].src.Right, 512);
            EXPECT_GT(Index(19), Index(1)) << "over the pictures";
        }
        TearDown();
    }

    SetUp();
    Scene({{38, 0, "ept1.vpg"}, {41, 0, "", 1000}, {0}});
    modMAP::StartMapEvent();
    const struct {
        float rnd;
        uint32_t colour;
    } colours[] = {{0.0f, 0x2FFFFFFFu}, {0.33f, 0x2FFFFFFFu}, {0.34f, 0x28FFFFFFu}, {0.66f, 0x28FFFFFFu},
                   {0.67f, 0x22FFFFFFu}, {0.99f, 0x22FFFFFFu}};
    for (const auto& c : colours) {
        vb::SetRndHook([r = c.rnd] { return r; });
        PictureFrame();
        const auto sun = DrawsOf(19);
        ASSERT_EQ(sun.size(), 1u);
        EXPECT_EQ(sun[0].color, c.colour) << c.rnd;
    }
}

// While a picture is up the field stands still; a running colour fade goes
// on. Kind 203 gives the field back, fading in from black, and leaves the
// mark of picture 2 until the next scene.
TEST_F(EventPictures, TheFieldStandsStillUntilThePicturesGo) {
    FormVM::GameMode = 1;
    Picture(98, 4, 4);
    ActorSlots::ActorTable[5].State = 1;
    ActorSlots::NoHitTimer[5] = 10;
    Scene({{38, 0, "epp1.vpg"}, {39, 0, "ept1.vpg"}, {13}, {41, 0, "", 10}, {203}, {41, 0, "", 1000}, {0}});
    modMAP::StartMapEvent();
    ASSERT_EQ(bg::TintFadeCounter, 30);
    for (int f = 1; f <= 9; ++f) {
        calls.clear();
        gameMain::FieldFrame();
        EXPECT_EQ(DrawsOf(98).size(), 0u) << "no field drawn, frame " << f;
        EXPECT_EQ(DrawsOf(2).size(), 1u) << "frame " << f;
    }
    EXPECT_EQ(ActorSlots::NoHitTimer[5], 10) << "the actors stood still";
    EXPECT_EQ(bg::TintFadeCounter, 21) << "the fade went on";

    calls.clear();
    gameMain::FieldFrame();  // the wait ends: 203
    EXPECT_EQ(EventPictureFade, 0);
    EXPECT_EQ(KAIWA::PictureFadeLevel, 0);
    EXPECT_EQ(bg::FadeFromColor, 0) << "the field fades in from black";
    EXPECT_EQ(bg::TintFadeCounter, 30);
    EXPECT_EQ(KAIWA::EventPicture2Shown, 1) << "kept until the next scene";
    calls.clear();
    gameMain::FieldFrame();
    EXPECT_EQ(DrawsOf(2).size(), 0u);
    EXPECT_EQ(DrawsOf(98).size(), 2u) << "the field's bars again";
    EXPECT_LT(ActorSlots::NoHitTimer[5], 10) << "the actors move again";
}

// A picture name that is no plain file name loads nothing: the picture is
// empty, not the one before, and the scene goes on.
TEST_F(EventPictures, APictureNameMustBeAPlainFileName) {
    Picture(1, 4, 4);
    Scene({{38, 0, "..\\..\\secret.vpg"}, Say(1, "Pあ"), {0}});
    testing::internal::CaptureStderr();
    modMAP::StartMapEvent();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not a plain file name"), std::string::npos) << err;
    EXPECT_EQ(DX3DM::TextureSlots[1], nullptr);
    EXPECT_EQ(EventPictureFade, 1);
    EXPECT_EQ(dataMAP1::EventCursor, 2);
}

// Through the main loop, headless: the picture fills its rectangle and the
// message window lies over it.
class EventPictureShot : public ShotTest {};

TEST_F(EventPictureShot, APictureUnderAMessageWindow) {
    constexpr uint32_t kGreen = 0xFF20C040u;
    ASSERT_TRUE(testsupport::WriteSolidPng(dir.Path() / "templ" / "ch" / "epb1.vpg", 640, 480, kGreen));
    modMAP::RoomX = 1;
    modMAP::RoomY = 1;
    bg::BackdropTint = 0xFFFFFF;
    dataMAP1::SetEventCommand(1, 38, 0, "epb1.vpg", 0, 0, "");
    dataMAP1::SetEventCommand(2, 1, 1, "damF1", 70, 320, "P絵の前で");
    dataMAP1::SetEventCommand(3, 0, 0, "", 0, 0, "");
    modMAP::StartMapEvent();
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;
    FormVM::Run.shots = {{60, false, dir.Path() / "60.png"}};
    for (int pass = 1; pass <= 60; ++pass) FormVM::RendPass();

    const std::vector<uint32_t> px = Shot("60.png");
    ASSERT_EQ(px.size(), 640u * 480u);
    const auto at = [&px](int x, int y) { return px[static_cast<size_t>(y) * 640 + x] & 0xFFFFFFu; };
    for (auto [x, y] : {std::pair{80, 72}, {300, 200}, {500, 250}, {100, 310}})
        EXPECT_EQ(at(x, y), kGreen & 0xFFFFFFu) << "inside the rectangle at " << x << ", " << y;
    for (auto [x, y] : {std::pair{60, 200}, {300, 60}, {560, 200}})
        EXPECT_EQ(at(x, y), 0u) << "outside the rectangle at " << x << ", " << y;
    EXPECT_NE(at(300, 380), kGreen & 0xFFFFFFu) << "the window lies over the picture";
}

}  // namespace
