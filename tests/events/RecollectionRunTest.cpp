// A recollection through the real main loop, headless and seeded, on the
// placeholder folder: a scene of the map gives command 222 with two
// recollections seen in chapter 8, the second recollection plays on its
// stage on decide keys to its end, its cast standing at their places in the
// warm light under the message window, and the party comes back with the
// count one higher.
#include <gtest/gtest.h>

#include <vector>

#include "combat/ActorSlots.h"
#include "events/dataKAISOU.h"
#include "field/MapModules.h"
#include "field/modBackHyoziH.h"
#include "platform/FrameGlobals.h"
#include "platform/Gfx.h"
#include "scenario/home/HomeForestRunFixture.h"

namespace {

using namespace ActorSlots;

constexpr size_t kSeen = 82, kChapter = 1;

// The map's scene in the clearing: fade out, a short wait, the recollection.
void Dispatch(int16_t& trigger) {
    static constexpr dataMAP1::SceneLine kScene[] = {{13}, {41, 0, "", 30}, {222, 0}};
    if (trigger == 0 && modMAP::RoomX == 3 && modMAP::RoomY == 3 && hensu::StoryFlags[kSeen] == 2 &&
        hensu::ProgressCounters[kChapter] == 8)
        dataMAP1::WriteScene(kScene);
}

class RecollectionRun : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
    }
    void TearDown() override {
        modMAP::ClearMapModuleReplacements();
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) {
        return px[static_cast<size_t>(y) * gfx::kScreenWidth + x] & 0xFFFFFFu;
    }
};

TEST_F(RecollectionRun, TheSecondRecollectionPlaysOnItsStageAndCountsOnTheWayBack) {
    StartNewGame();
    modMAP::ReplaceMapModule(1, {nullptr, nullptr, Dispatch, nullptr});
    hensu::StoryFlags[kSeen] = 2;
    hensu::ProgressCounters[kChapter] = 8;
    ActorX[1] = 620;
    ActorY[1] = 330;
    testing::internal::CaptureStderr();
    modMAP::EnterRoom();
    ASSERT_EQ(hensu::TalkMode, 1) << "the map's scene";

    std::vector<uint32_t> shot;
    double viewLeft = -1;
    int keys = 0;
    bool staged = false;
    for (int pass = 0; pass < 30000 && hensu::TalkMode == 1; ++pass) {
        staged = staged || (modMAP::RoomX == 0 && modMAP::RoomY == 0);
        if (!WaitingForAKey()) {
            FormVM::RendPass();
            continue;
        }
        // the adviser's first line, the stage lit and the cast standing
        if (dataMAP1::EventCursor == 14 && shot.empty()) {
            shot = gfx::ReadBackBuffer();
            viewLeft = modBackHyoziH::CameraX;
        }
        Tap('Z');
        ++keys;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(staged);
    EXPECT_EQ(hensu::TalkMode, 0);
    EXPECT_EQ(keys, 38) << "a key for each spoken line";
    for (const char* name : {"ZI-M4", "kaisou1", "tiaD2", "braF2", "oliD2", "ktiakam3", "kbraido1"})
        EXPECT_EQ(err.find(name), std::string::npos) << name << " is in the folder: " << err;

    // back in the clearing, counted
    EXPECT_EQ(modMAP::RoomX, 3);
    EXPECT_EQ(modMAP::RoomY, 3);
    EXPECT_EQ(ActorX[1], 620);
    EXPECT_EQ(ActorY[1], 330);
    EXPECT_EQ(hensu::StoryFlags[kSeen], 3);
    EXPECT_EQ(hensu::ProgressCounters[kChapter], 8);
    EXPECT_EQ(dataKAISOU::RecollectionTint, 0);

    // mid-scene: the view from x 80; tia at 500, the attendant at 580 and
    // the adviser at 280, each in their colour under the warm light
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(viewLeft, 80);
    // the figures' bodies (40 above their feet) in the placeholder colours
    // under the actors' warm tint (0xFFBB77)
    const struct {
        const char* who;
        int x, y;
        int r, g, b;
    } cast[] = {{"tia", 500, 315, 230, 120, 140}, {"the attendant", 580, 340, 90, 110, 200},
                {"the adviser", 280, 340, 120, 80, 40}};
    for (const auto& m : cast) {
        SCOPED_TRACE(m.who);
        const uint32_t p = At(shot, m.x - 80, m.y - 36);
        EXPECT_NEAR(static_cast<int>(p >> 16), m.r, 3);
        EXPECT_NEAR(static_cast<int>((p >> 8) & 255), m.g * 0xBB / 255, 3);
        EXPECT_NEAR(static_cast<int>(p & 255), m.b * 0x77 / 255, 3);
    }
    // the message window at the bottom, over the stage
    int blue = 0;
    for (int x = 200; x < 570; ++x) {
        const uint32_t p = At(shot, x, 430);
        if ((p & 255) > ((p >> 8) & 255) + 10 && (p & 255) > (p >> 16) + 10) ++blue;
    }
    EXPECT_GT(blue, 180);
}

}  // namespace
