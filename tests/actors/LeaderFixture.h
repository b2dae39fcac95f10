// A leader (tia, slot 1) standing on flat dry ground in a room of its own,
// with a scratch game folder for its skill scripts, pictures in its sheet and
// weapon slots so that its drawing is recorded, fixed random numbers and
// injectable keys.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/Headless.h"

namespace leadertest {

using namespace ActorSlots;
using FILELOAD::SkillStepTable;

// The attack, charge, guard and jump keys.
inline constexpr int kZ = 'Z', kX = 'X', kC = 'C', kV = 'V';

// A display step whose cell's left edge (P3) names it, 80 x 128 centred.
inline std::string Hy(int cell, int duration, int jump = 0) {
    return "HY," + std::to_string(cell) + ",0,80,128,-40,-128," + std::to_string(duration) + "," +
           std::to_string(jump) + ",0\n";
}

// What one pass of the main loop left: the leader's state, frame and place,
// and the body cell drawn.
struct Pass {
    std::string state;
    int16_t frame = 0;
    float x = 0, y = 0, height = 0;
    int cell = -1, cellTop = -1;  // the body cell drawn, -1 none
};

class LeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        ConfigFile::Fps30Mode = false;
        FormVM::JoyState = FormVM::DIJOYSTATE{};
        FormVM::JoyState.x = 5000;
        FormVM::JoyState.y = 5000;
        vb::SetRndHook([this] { return rnd; });
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        hensu::Lives = 1;
        ActorRecord& a = ActorTable[1];
        a.Key = "tia";
        a.Key2 = "tial";
        a.State = 1;
        a.KnockbackResist = 1;
        a.GaugeCap = 200;
        a.Hp = 80;
        a.MaxHp = 80;
        ActorX[1] = 300;
        ActorY[1] = 300;
        ActorHeight[1] = 0;
        ActorGround[1] = 0;
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        modMAP::CurrentRoom().WaterLevel = -400;
        modMAP::CurrentRoom().HazardDepth = -600;
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        DX3DM::TextureSlots[10] = gfx::CreateTexture(2, 2, px.data(), "sheet");
        DX3DM::TextureSlots[11] = gfx::CreateTexture(2, 2, px.data(), "weapon");
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        DX3DM::TextureSlots[10].reset();
        DX3DM::TextureSlots[11].reset();
        sys::ClearInjectedKeys();
        sys::DoEvents();
        vb::SetRndHook({});
        hensu::ResetGameState();
    }

    void Script(const std::string& name, const std::string& text) { folder.Write("stk/" + name + ".vrn", text); }
    // Writes a script and loads it into the leader's slot.
    void Run(const std::string& text, const std::string& name = "test") {
        Script(name, text);
        FILELOAD::LoadSkillScript(1, name);
    }

    void Press(int vk) {
        sys::InjectKey(vk, true);
        sys::DoEvents();
    }
    void Release(int vk) {
        sys::InjectKey(vk, false);
        sys::DoEvents();
    }
    // The input of the module whose key is the leader's.
    void Input() { acKYOTU::ModuleByKey(ActorTable[1].Key)->ActInput(); }
    // Holds the key for n frames of input, then releases it for one.
    void HoldFor(int vk, int frames) {
        Press(vk);
        for (int i = 0; i < frames; ++i) Input();
        Release(vk);
        Input();
    }
    void Tap(int vk) { HoldFor(vk, 1); }

    // The source rectangle of the last opaque body cell among the recorded
    // draws; Left is -1 when the body was not drawn.
    DX3DM::RECT LastBodyCell() const {
        DX3DM::RECT cell{-1, -1, -1, -1};
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == 10 && (c.color >> 24) == 0xFF) cell = c.src;
        return cell;
    }
    // The left edge of the body cell drawn since the last call, -1 when the
    // body was not drawn.
    int BodyDrawn() {
        int cell = LastBodyCell().Left;
        calls.clear();
        return cell;
    }
    // Every draw of the body sheet since the recording was cleared shows the
    // cell at (left, top), and there is at least one.
    void ExpectBodyCell(int left, int top) const {
        bool found = false;
        for (const DX3DM::DrawCall& d : calls)
            if (d.slot == 10) {
                EXPECT_EQ(d.src.Left, left);
                EXPECT_EQ(d.src.Top, top);
                found = true;
            }
        EXPECT_TRUE(found);
    }
    // Replays a key script through the main loop.
    static void Keys(const std::string& script) {
        std::string error;
        ASSERT_TRUE(FormVM::ParseKeyScript(script, FormVM::Run.keys, error)) << error;
    }
    // Runs passes of the main loop up to and including `last`, remembering
    // each in `passes`.
    void RunTo(int64_t last) {
        while (FormVM::PassCount < last) {
            calls.clear();
            FormVM::RendPass();
            Pass p{acKYOTU::ActionState, acKYOTU::ActionFrame, ActorX[1], ActorY[1], ActorHeight[1]};
            const DX3DM::RECT cell = LastBodyCell();
            if (cell.Left >= 0) {
                p.cell = cell.Left;
                p.cellTop = cell.Top;
            }
            passes[FormVM::PassCount] = p;
        }
    }
    std::vector<int> Cells(int64_t from, int64_t to) {
        std::vector<int> v;
        for (int64_t p = from; p <= to; ++p) v.push_back(passes[p].cell);
        return v;
    }

    // Afterimages drawn since the last call.
    int AfterimagesDrawn() {
        int n = 0;
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == 10 && (c.color & 0xFFFFFFu) == 0x4444AAu) ++n;
        calls.clear();
        return n;
    }

    testsupport::ScratchFolder folder;
    std::vector<DX3DM::DrawCall> calls;
    std::map<int64_t, Pass> passes;
    float rnd = 0.5f;
};

}  // namespace leadertest
