// Particles and a look's decoration drawn through the real main loop,
// headless, on a fixture room: the back buffer shows the temple windows of
// look 21 and a particle effect started from its definition file.
#include "FieldRunFixture.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "platform/Particle.h"

namespace {

using namespace leadertest;

constexpr uint32_t kBackdrop = 0x2040C0u;
constexpr uint32_t kWindows = 0xE0C020u;
constexpr uint32_t kSpark = 0xFF40A0u;

class FieldEffectsRun : public FieldRunTest {
protected:
    void SetUp() override {
        FieldRunTest::SetUp();
        const auto pictures = folder.Path() / "bcag" / "cgc";
        ASSERT_TRUE(testsupport::WriteSolidPng(pictures / "fx-backdrop.png", 1024, 512, 0xFF000000u | kBackdrop));
        ASSERT_TRUE(testsupport::WriteSolidPng(pictures / "fx-windows.png", 1024, 512, 0xFF000000u | kWindows));
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "templ" / "ef" / "spark.vnn", 16, 16,
                                               0xFF000000u | kSpark));
        // One particle that stays where it starts: a 16 x 16 cell drawn
        // twice its size, normally blended, from 8 pixels left of and above
        // its point.
        folder.Write("stk/ef/PRfix.vrp",
                     "2,2,-1,1,0,0,0,0,999,0,999,0,\"fixture\",\"spark.png\"\r\n"
                     "EY,0,0,16,16,-8,-8,2,2,FFFFFFFF,500\r\n");

        modMAP::RoomRecord& room = modMAP::CurrentRoom();
        room.Backdrop = "fx-backdrop.png";
        room.Layer[1] = "fx-windows.png";
        room.Look = 21;
        room.OutdoorLight = 1;  // white tints once the entry fade is over
        modMAP::EnterRoom();
        FormVM::GameMode = 1;
    }
};

TEST_F(FieldEffectsRun, WindowsAndAParticle) {
    std::vector<uint32_t> px = Passes(40);
    ASSERT_EQ(modBackHyoziH::TintFadeCounter, 0) << "the entry fade is over";
    ASSERT_DOUBLE_EQ(modBackHyoziH::CameraX, 0);
    // The left window from x 103 and its top piece from x 100 to 320, at y
    // 30; the right pair lies beyond the view.
    EXPECT_EQ(At(px, 150, 100), kWindows);
    EXPECT_EQ(At(px, 310, 100), kWindows);
    EXPECT_EQ(At(px, 150, 145), kBackdrop) << "below them";
    EXPECT_EQ(At(px, 500, 100), kBackdrop) << "right of them";

    Particle::StartEffect("PRfix", 500, 200);
    px = Passes(3);
    EXPECT_EQ(At(px, 500, 200), kSpark);
    EXPECT_EQ(At(px, 492, 192), kSpark) << "its top left corner";
    EXPECT_EQ(At(px, 523, 223), kSpark) << "its bottom right corner";
    EXPECT_EQ(At(px, 491, 200), kBackdrop);
    EXPECT_EQ(At(px, 524, 200), kBackdrop);

    // Leaving the room frees the emitter: the next room shows no particle.
    modMAP::EnterRoom();
    px = Passes(40);
    EXPECT_EQ(At(px, 500, 200), kBackdrop);
}

}  // namespace
