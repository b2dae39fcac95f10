// The demon temple through the real main loop: the home forest's run
// fixture with the fixture's pictures loaded and the game's stderr kept for
// the missing names a test lists, and a fight whose keys are chosen from the
// state each frame.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "scenario/home/HomeForestRunFixture.h"

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace demontest {

class DemonRunTest : public hometest::ForestRunTest {
protected:
    // Names the game must not report missing on stderr.
    explicit DemonRunTest(std::vector<const char*> present) : present_(std::move(present)) {}
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        testing::internal::CaptureStderr();
    }
    void TearDown() override {
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* name : present_)
            EXPECT_EQ(err.find(name), std::string::npos) << "the fixture has it: " << err;
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }

    static int16_t& Keys() { return DATAWEPITEM::WeaponTable[17][12].Owned; }
    static void Hold(bool left, bool right, bool up, bool down, bool attack = false) {
        sys::InjectKey(sys::VK_LEFT, left);
        sys::InjectKey(sys::VK_RIGHT, right);
        sys::InjectKey(sys::VK_UP, up);
        sys::InjectKey(sys::VK_DOWN, down);
        sys::InjectKey('Z', attack);
    }
    // The nearest enemy standing in slots 5 to 10; 0 when none.
    static int NearestEnemy() {
        using namespace ActorSlots;
        int target = 0;
        float best = 1e9f;
        for (int s = 5; s <= 10; ++s)
            if (ActorTable[s].State > 0 && ActorTable[s].MaxHp > 0) {
                const float d = std::abs(ActorX[s] - ActorX[1]) + std::abs(ActorY[s] - ActorY[1]);
                if (d < best) best = d, target = s;
            }
        return target;
    }
    static bool EnemyStands() { return NearestEnemy() != 0; }
    // Fights until `done`: toward the nearest enemy in depth first, then
    // along the room until the swing (300 pixels round the leader, every
    // height of a flier) reaches it; turned toward it, the attack key pressed
    // and let go. Nothing is pressed while a scene talks. The leader is kept
    // standing.
    template <typename Done>
    static bool FightUntil(Done done, int passes = 6000) {
        using namespace ActorSlots;
        for (int pass = 0; pass < passes; ++pass) {
            if (done()) {
                sys::ClearInjectedKeys();
                return true;
            }
            const int t = NearestEnemy();
            if (t == 0 || hensu::TalkMode != 0) {
                Hold(false, false, false, false);
            } else {
                const float dx = ActorX[t] - ActorX[1], dy = ActorY[t] - ActorY[1];
                const int phase = pass % 12;
                if (std::abs(dy) > 60) Hold(false, false, dy < 0, dy > 0);
                else if (std::abs(dx) > 240) Hold(dx < 0, dx > 0, false, false);
                else Hold(phase < 2 && dx < 0, phase < 2 && dx > 0, false, false, phase >= 4 && phase < 7);
            }
            FormVM::RendPass();
            ActorTable[1].Hp = ActorTable[1].MaxHp;
        }
        sys::ClearInjectedKeys();
        return done();
    }
    // Holds Left at the room's left edge for some passes (the leader kept
    // standing): the room stays when it is locked.
    static void PushAtTheLeftEdge(float y) {
        using namespace ActorSlots;
        ActorX[1] = 30;
        ActorY[1] = y;
        for (int p = 0; p < 40; ++p) {
            Hold(true, false, false, false);
            FormVM::RendPass();
            ActorTable[1].Hp = ActorTable[1].MaxHp;
        }
        sys::ClearInjectedKeys();
    }
    // The room's actors and the leader, for a failure's message.
    static std::string Standing() {
        using namespace ActorSlots;
        std::string g;
        for (int k = 5; k <= 10; ++k)
            if (ActorTable[k].State != 0)
                g += std::to_string(k) + ":" + ActorTable[k].Key + " state " + std::to_string(ActorTable[k].State) +
                     " hp " + std::to_string(ActorTable[k].Hp) + " @" + std::to_string(ActorX[k]) + "," +
                     std::to_string(ActorY[k]) + " h " + std::to_string(ActorHeight[k]) + "; ";
        return g + " leader @" + std::to_string(ActorX[1]) + "," + std::to_string(ActorY[1]) + " room (" +
               std::to_string(modMAP::RoomX) + "," + std::to_string(modMAP::RoomY) + ") mode " +
               std::to_string(FormVM::GameMode) + " talk " + std::to_string(hensu::TalkMode) + " left " +
               std::to_string(modMAP::CurrentRoom().EnemiesLeft) + " action " + acKYOTU::ActionState;
    }

private:
    std::vector<const char*> present_;
};

}  // namespace demontest
