// A room actor in slot 6 standing on flat dry ground, away from the leader,
// with a scratch game folder for its scripts, pictures in its sheet (texture
// slot 20), weapon (35) and shadow (15) slots so that its drawing is
// recorded, and a scripted random source.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "support/Headless.h"
#include "support/ScriptedRnd.h"

namespace enemytest {

using namespace ActorSlots;
using FILELOAD::SkillStepTable;

inline constexpr int16_t kSlot = 6;
inline constexpr int kSheet = 20;
inline constexpr int kWeapon = 29 + kSlot;
inline constexpr int kShadow = 15;

// A display step whose cell's left edge (P3) names it: 80 x 128, its top-left
// corner 40 px behind and 128 px above the feet.
inline std::string Hy(int cell, int duration, int jump = 0) {
    return "HY," + std::to_string(cell) + ",0,80,128,-40,-128," + std::to_string(duration) + "," +
           std::to_string(jump) + ",0\n";
}

using testsupport::ScriptedRnd;

class EnemyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        rnd.Script({});
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        modMAP::CurrentRoom().WaterLevel = -400;
        for (auto& column : modMAP::HeightGrid) column.fill(0);
        ActorTable[1].Key = "tia";
        ActorX[1] = 700;
        ActorY[1] = 100;
        ActorRecord& a = ActorTable[kSlot];
        a.Name = "ゴブリン";
        a.Key = "zgob";
        a.Key2 = "zgob";
        a.State = StateTechnique;
        a.TextureSlot = kSheet;
        ActorX[kSlot] = 300;
        ActorY[kSlot] = 300;
        std::vector<uint32_t> px(4, 0xFFFFFFFFu);
        for (int slot : {kSheet, kWeapon, kShadow})
            DX3DM::TextureSlots[slot] = gfx::CreateTexture(2, 2, px.data(), "t" + std::to_string(slot));
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        for (int slot : {kSheet, kWeapon, kShadow}) DX3DM::TextureSlots[slot].reset();
        hensu::ResetGameState();
    }

    void Script(const std::string& name, const std::string& text) { folder.Write("stk/" + name + ".vrn", text); }
    // Writes a script and loads it into the actor's slot.
    void Run(const std::string& text, const std::string& name = "test") {
        Script(name, text);
        FILELOAD::LoadSkillScript(kSlot, name);
    }
    // The stance that END installs: cell 50, held long.
    void PreloadStance(const std::string& text = Hy(50, 40)) {
        Script("zgobkam1", text);
        FILELOAD::PreloadSkillScript(kSlot - 5, "zgobkam1", 3);
    }

    // The draws of one texture slot since the recording was cleared.
    std::vector<DX3DM::DrawCall> Draws(int slot) const {
        std::vector<DX3DM::DrawCall> out;
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == slot) out.push_back(c);
        return out;
    }
    // The opaque body cell drawn since the last call (its left edge), -1
    // when the body was not drawn.
    int BodyDrawn() {
        int cell = -1;
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == kSheet && (c.color >> 24) == 0xFF) cell = c.src.Left;
        calls.clear();
        return cell;
    }
    // Runs n frames of the common step and gives the body cell drawn in each.
    std::vector<int> Frames(int n) {
        std::vector<int> shown;
        calls.clear();
        for (int i = 0; i < n; ++i) {
            SenM::EnemyCommonStep(kSlot);
            shown.push_back(BodyDrawn());
        }
        return shown;
    }

    testsupport::ScratchFolder folder;
    std::vector<DX3DM::DrawCall> calls;
    ScriptedRnd rnd;
};

}  // namespace enemytest
