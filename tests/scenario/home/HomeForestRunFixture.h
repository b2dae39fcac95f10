// The home forest through the real main loop, headless, on the placeholder
// game folder: fixed random numbers, centred pad axes, the normal
// difficulty, the room pictures' targets, keys held through passes, a new
// game with its opening played out, and scenes played message by message.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"
#include "support/Headless.h"
#include "support/Process.h"
#include "support/RecordingMixer.h"

namespace hometest {

class ForestRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        ASSERT_TRUE(testsupport::MakeFixture(folder.Path()));
        hensu::ResetGameState();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        FormVM::JoyState = FormVM::DIJOYSTATE{};
        FormVM::JoyState.x = FormVM::JoyState.y = 5000;
        ConfigFile::Fps30Mode = false;
        savedDifficulty = ConfigFile::Difficulty;
        ConfigFile::Difficulty = 1;
        vb::SetRndHook([] { return 0.25f; });
        for (auto& t : DX3DM::LayerTextures) t.reset();
        for (std::string& name : modMAP::LayerNames) name.clear();
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        DATAWEPITEM::InitWeaponTable();
    }
    void TearDown() override {
        sys::ClearInjectedKeys();
        sys::DoEvents();
        vb::SetRndHook({});
        ConfigFile::Difficulty = savedDifficulty;
        FormVM::ResetForTests();
        DX3DM::BackdropTarget.reset();
        DX3DM::ForegroundTarget.reset();
        for (auto& t : DX3DM::LayerTextures) t.reset();
        hensu::ResetGameState();
    }

    static void Passes(int n) {
        for (int i = 0; i < n; ++i) FormVM::RendPass();
    }
    // Holds a key through main-loop passes until the test holds, then lets
    // it go for `after` passes; false when it never held.
    template <typename Until>
    static bool HoldUntil(int vk, Until until, int passes = 300, int after = 1) {
        sys::InjectKey(vk, true);
        bool done = false;
        for (int i = 0; i < passes && !done; ++i) {
            FormVM::RendPass();
            done = until();
        }
        sys::InjectKey(vk, false);
        Passes(after);
        return done;
    }

    // Walks the leader toward (x, y) one pass at a time until `done` holds
    // (or, with `stopThere`, until the leader is there).
    template <typename Done>
    static bool WalkTowards(float x, float y, Done done, int passes = 600, bool stopThere = false) {
        using ActorSlots::ActorX;
        using ActorSlots::ActorY;
        for (int p = 0; p < passes && !done(); ++p) {
            const float dx = x - ActorX[1], dy = y - ActorY[1];
            if (stopThere && dx >= -8 && dx <= 8 && dy >= -6 && dy <= 6) break;
            sys::InjectKey(sys::VK_UP, dy < -6);
            sys::InjectKey(sys::VK_DOWN, dy > 6);
            sys::InjectKey(sys::VK_LEFT, dx < -8);
            sys::InjectKey(sys::VK_RIGHT, dx > 8);
            FormVM::RendPass();
        }
        sys::ClearInjectedKeys();
        return done();
    }

    // Walks the leader toward the actor in the slot one pass at a time, and
    // taps the attack key when `attack` and it is close (within `reach`
    // along the floor); until `done` holds.
    template <typename Done>
    static bool WalkTo(int slot, bool attack, Done done, int passes = 1500, float reach = 100) {
        using ActorSlots::ActorX;
        using ActorSlots::ActorY;
        for (int p = 0; p < passes; ++p) {
            if (done()) {
                sys::ClearInjectedKeys();
                return true;
            }
            const float dx = ActorX[slot] - ActorX[1], dy = ActorY[slot] - ActorY[1];
            const bool close = std::fabs(dx) < reach && std::fabs(dy) < 14;
            sys::InjectKey(sys::VK_LEFT, !close && dx < -8);
            sys::InjectKey(sys::VK_RIGHT, !close && dx > 8);
            sys::InjectKey(sys::VK_UP, std::fabs(dy) >= 6 && dy < 0);
            sys::InjectKey(sys::VK_DOWN, std::fabs(dy) >= 6 && dy > 0);
            sys::InjectKey('Z', attack && close && p % 8 < 2);
            FormVM::RendPass();
        }
        sys::ClearInjectedKeys();
        return done();
    }

    // Into room (x, y) of the current map, the leader at (x0, y0), and
    // through the entry's fade.
    static void EnterAt(int16_t x, int16_t y, float x0, float y0) {
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        ActorSlots::ActorX[1] = x0;
        ActorSlots::ActorY[1] = y0;
        modMAP::EnterRoom();
        Passes(70);
    }

    static void Tap(int vk) {
        sys::InjectKey(vk, true);
        FormVM::RendPass();
        sys::InjectKey(vk, false);
        FormVM::RendPass();
    }
    static bool WaitingForAKey() {
        const KAIWA::TalkWindow& w = KAIWA::TalkWindows[static_cast<size_t>(KAIWA::CurrentTalkWindow)];
        return hensu::TalkMode == 1 && hensu::ConfirmLatch == 1 && KAIWA::EventWaitFrames == 0 && w.Active == 1;
    }

    // Plays the running scene to its end (or until `until` holds): each
    // message typed out (the decide key held while it types when `hurry`),
    // shown while no key is pressed, then a decide key (a cancel key on a
    // question). Returns the texts shown, in order; the chapter at each is
    // kept too.
    std::vector<std::string> PlayScene(bool hurry, int limit = 20000, bool (*until)() = nullptr) {
        std::vector<std::string> shown;
        int16_t lastShown = -1;  // a question's message stays for the key after the answer
        for (int pass = 0; pass < limit && hensu::TalkMode == 1 && !(until && until()); ++pass) {
            if (!WaitingForAKey()) {
                // held while it types; the text that is done holds the key
                // back for some frames, in which it is let go
                sys::InjectKey('Z', hurry && KAIWA::EventWaitFrames == 0);
                FormVM::RendPass();
                continue;
            }
            sys::InjectKey('Z', false);
            const KAIWA::TalkWindow& w = KAIWA::TalkWindows[static_cast<size_t>(KAIWA::CurrentTalkWindow)];
            const int16_t cursor = dataMAP1::EventCursor;
            if (cursor != lastShown) {
                shown.push_back(w.Text);
                chapters.push_back(hensu::ProgressCounters[1]);
                lastShown = cursor;
            }
            // the finished message waits for its key
            Passes(3);
            EXPECT_EQ(dataMAP1::EventCursor, cursor) << "a message waits for a key: " << w.Text;
            Tap(KAIWA::QuestionKind != 0 ? 'X' : 'Z');
        }
        sys::InjectKey('Z', false);
        if (!until) {
            EXPECT_EQ(hensu::TalkMode, 0) << "the scene ended";
        }
        return shown;
    }
    // The texts of the scene's messages, in the queue's order.
    static std::vector<std::string> QueuedMessages() {
        std::vector<std::string> texts;
        for (size_t i = 1; i < dataMAP1::EventQueue.size() && dataMAP1::EventQueue[i].Kind != 0; ++i)
            if (dataMAP1::EventQueue[i].Kind == 1 || dataMAP1::EventQueue[i].Kind == 2)
                texts.push_back(dataMAP1::EventQueue[i].Text);
        return texts;
    }

    static bool InClearing() { return modMAP::RoomX == 3 && modMAP::RoomY == 3; }
    // The first dream on its stage played to its end, into the clearing;
    // the texts of its messages.
    std::vector<std::string> PlayDream(bool hurry) { return PlayScene(hurry, 20000, InClearing); }

    // A new game from the title's reset, and the opening it plays at once
    // played out: the first dream, then tia's monologue in the clearing.
    void StartNewGame() {
        ActorSlots::ActorTable[1].State = 1;  // as the title screen leaves the leader
        FILESYSTEM::NewGame();
        PlayScene(true);
        chapters.clear();
        ASSERT_EQ(modMAP::RoomX, 3);
        ASSERT_EQ(modMAP::RoomY, 3);
        ASSERT_EQ(hensu::ProgressCounters[1], 1);
    }

    std::vector<int16_t> chapters;  // the chapter at each message PlayScene showed
    testsupport::ScratchFolder folder;
    testsupport::RecordingMixer mixer;
    int16_t savedDifficulty = 0;
};

}  // namespace hometest
