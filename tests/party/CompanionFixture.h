// The companion (slot 4, model 1 "zinu") standing on flat dry ground left of
// the leader, with a scratch game folder for its scripts, pictures in its
// sheet (texture slot 12), weapon (13) and shadow (15) slots so that its
// drawing is recorded, and a scripted random source.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "combat/EnemyFixture.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "party/actOTOMO.h"
#include "platform/DX3DM.h"
#include "support/Headless.h"
#include "support/PlaceholderTextures.h"

namespace companiontest {

using namespace ActorSlots;
using FILELOAD::SkillStepTable;
using enemytest::Hy;
using enemytest::ScriptedRnd;

inline constexpr int16_t kSelf = 4;
inline constexpr int kSheet = 12;
inline constexpr int kWeapon = 13;
inline constexpr int kShadow = 15;

// A random number that Int(Rnd x n) turns into k.
inline float Gives(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }

// Model 1 "zinu" as the companion in slot 4 at (x, y), in `state`: a
// walk that ends with a chance of 1 in 100, following beyond 150 across or
// 60 in depth, engaging within 60 and 30, no technique. Gives the model.
inline Records::CompanionRecord& PlaceCompanion(float x, float y, int16_t state) {
    hensu::CompanionIndex = 1;
    Records::CompanionRecord& m = FILESYSTEM::CompanionTable[1];
    m = Records::CompanionRecord{};
    m.Key = "zinu";
    m.SpriteKey = "zinu";
    m.ChaseWeight = 100;
    m.FollowX = 150;
    m.FollowY = 60;
    m.AttackRangeX = 60;
    m.AttackRangeY = 30;
    ActorRecord& c = ActorTable[kSelf];
    c.Name = "イヌ";
    c.Key = "zinu";
    c.Key2 = "zinu";
    c.State = state;
    c.KnockbackResist = 1;
    ActorX[kSelf] = x;
    ActorY[kSelf] = y;
    return m;
}

class CompanionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        rnd.Script({});
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        modMAP::CurrentRoom().WaterLevel = -400;
        for (auto& column : modMAP::HeightGrid) column.fill(0);
        ActorRecord& leader = ActorTable[1];
        leader.Key = "tia";
        leader.State = 1;
        leader.Hp = leader.MaxHp = 80;
        ActorX[1] = 700;
        ActorY[1] = 300;

        PlaceCompanion(400, 300, StateTechnique);
        pictures.Create();
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        pictures.Release();
        hensu::ResetGameState();
    }

    Records::CompanionRecord& Model() { return FILESYSTEM::CompanionTable[1]; }

    void Script(const std::string& name, const std::string& text) { folder.Write("stk/" + name + ".vrn", text); }
    // Writes a script and loads it into the companion's slot.
    void Run(const std::string& text, const std::string& name = "test") {
        Script(name, text);
        FILELOAD::LoadSkillScript(kSelf, name);
    }
    // The stance (cell 50) and the walk (cell 60) that the installs copy in.
    void PreloadStanceAndWalk(const std::string& stance = Hy(50, 40) + "RET,0,0\n",
                              const std::string& walk = Hy(60, 40) + "RET,0,0\n") {
        Script("zinukam1", stance);
        Script("zinuido5", walk);
        FILELOAD::PreloadSkillScript(1, "zinukam1", 4);
        FILELOAD::PreloadSkillScript(2, "zinuido5", 4);
    }
    // An enemy in slot s at (x, y), active and with hit points.
    static void Enemy(int16_t s, float x, float y) {
        ActorTable[s].State = StateIdle;
        ActorTable[s].Hp = ActorTable[s].MaxHp = 40;
        ActorTable[s].Key = "zgob";
        ActorX[s] = x;
        ActorY[s] = y;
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
    // How often the opaque body was drawn since the recording was cleared.
    int BodyDraws() const {
        int n = 0;
        for (const DX3DM::DrawCall& c : calls) n += c.slot == kSheet && (c.color >> 24) == 0xFF;
        return n;
    }
    // The alphas of the afterimages drawn since the recording was cleared.
    std::vector<uint32_t> Afterimages() const {
        std::vector<uint32_t> out;
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == kSheet && (c.color >> 24) != 0xFF) out.push_back(c.color >> 24);
        return out;
    }
    // Runs n frames of the executor and gives the body cell drawn in each.
    std::vector<int> Frames(int n) {
        std::vector<int> shown;
        calls.clear();
        for (int i = 0; i < n; ++i) {
            actOTOMO::RunCompanionAction();
            shown.push_back(BodyDrawn());
        }
        return shown;
    }

    testsupport::ScratchFolder folder;
    testsupport::PlaceholderTextures pictures{kSheet, kWeapon, kShadow};
    std::vector<DX3DM::DrawCall> calls;
    ScriptedRnd rnd;
};

}  // namespace companiontest
