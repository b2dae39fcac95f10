// The field drawn through the real main loop, headless, on a fixture room:
// the back buffer shows the room's backdrop, the leader (mirrored when it
// faces the other way) over its shadow, and the money in the head-up
// display's digits.
#include "FieldRunFixture.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"

namespace {

using namespace leadertest;

constexpr uint32_t kBackdrop = 0x2040C0u;
constexpr uint32_t kRed = 0xFF0000u, kGreen = 0x00FF00u;

// The colour of digit d in the fixture's digit picture.
uint32_t DigitColour(int d) { return static_cast<uint32_t>(40 + 20 * d) << 16 | 0xFF00u; }

class FieldDrawRun : public FieldRunTest {
protected:
    void SetUp() override {
        FieldRunTest::SetUp();
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "bcag" / "cgc" / "drawrun-backdrop.png", 1024, 512,
                                               0xFF000000u | kBackdrop));

        // The sheet: every 80-pixel cell red on its left half, green on its right.
        std::vector<uint32_t> sheet(480 * 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 480; ++x) sheet[y * 480 + x] = 0xFF000000u | (x % 80 < 40 ? kRed : kGreen);
        DX3DM::TextureSlots[10] = gfx::CreateTexture(480, 128, sheet.data(), "sheet");
        DX3DM::TextureSlots[11].reset();
        std::vector<uint32_t> shadow(128 * 128, 0xFFFF00FFu);
        DX3DM::TextureSlots[15] = gfx::CreateTexture(128, 128, shadow.data(), "shadow");
        std::vector<uint32_t> digits(100 * 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 100; ++x) digits[y * 100 + x] = 0xFF000000u | DigitColour(x / 10);
        DX3DM::TextureSlots[60] = gfx::CreateTexture(100, 16, digits.data(), "digits");

        modMAP::RoomRecord& room = modMAP::CurrentRoom();
        room.Backdrop = "drawrun-backdrop.png";
        room.OutdoorLight = 1;  // daylight: white tints once the entry fade is over
        hensu::Money = 1234;
        modMAP::EnterRoom();
        FormVM::GameMode = 1;
    }
    void TearDown() override {
        DX3DM::TextureSlots[15].reset();
        DX3DM::TextureSlots[60].reset();
        FieldRunTest::TearDown();
    }
};

TEST_F(FieldDrawRun, BackdropLeaderShadowAndMoney) {
    std::vector<uint32_t> px = Passes(40);
    ASSERT_EQ(modBackHyoziH::TintFadeCounter, 0) << "the entry fade is over";
    ASSERT_DOUBLE_EQ(modBackHyoziH::CameraX, 0);
    EXPECT_EQ(At(px, 100, 100), kBackdrop);
    EXPECT_EQ(At(px, 630, 300), kBackdrop);

    // The leader at x 300 with its feet at depth 300: the cell from x 260 to
    // 340, rows 172 to 299, drawn as stored while it faces left.
    EXPECT_EQ(At(px, 270, 250), kRed);
    EXPECT_EQ(At(px, 330, 250), kGreen);
    EXPECT_EQ(At(px, 300, 171), kBackdrop) << "nothing above the cell";

    // The shadow lies on the ground at depth 300 - 77, scaled to 89 x 76
    // from x 260; the body covers all of it but its right edge.
    const uint32_t shadow = At(px, 345, 260);
    EXPECT_GT(shadow >> 16, 0x80u) << std::hex << shadow;
    EXPECT_LT((shadow >> 8) & 0xFF, 0x40u) << std::hex << shadow;
    EXPECT_EQ(At(px, 352, 260), kBackdrop) << "the shadow ends 89 pixels from its left";

    // Money 1234 in eight places from x 540: digits at 590, 600, 610, 620.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(At(px, 595 + 10 * i, 24), DigitColour(i + 1)) << "digit " << i + 1;
    EXPECT_EQ(At(px, 585, 24), kBackdrop) << "nothing left of the first digit";

    ActorTable[1].Facing = 1;
    px = Passes(1);
    EXPECT_EQ(At(px, 270, 250), kGreen) << "mirrored about the leader";
    EXPECT_EQ(At(px, 330, 250), kRed);
}

}  // namespace
