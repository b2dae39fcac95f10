// The hit fixture turned round: the enemy in slot 6 attacks the leader (tia,
// 100 hit points, standing at (500, 300) and facing -x) with an attack row of
// its own. Each of the leader's motions is a script whose first cell names
// it; the enemy's damage is its Power times the row's; the companion is away
// until a test brings it; sounds and particles are logged.
#pragma once

#include <string>
#include <vector>

#include "HitFixture.h"
#include "actors/acKYOTU.h"
#include "gamedata/modFILE.h"
#include "support/EffectLog.h"

namespace leaderhit {

using namespace hittest;

// The leader's motions, by the first cell of their script (1001, 1002, ...).
inline const std::vector<std::string> kMotions = {"dam1", "dam2", "dam3", "sin1", "sinFD", "damR",
                                                  "dow1", "huk1", "old"};

class LeaderHitTest : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        hensu::CompanionIndex = 0;
        hensu::Lives = 2;
        ActorX[4] = 100;
        ActorY[4] = 100;
        ActorRecord& leader = ActorTable[1];
        leader.Key = "tia";
        leader.Hp = leader.MaxHp = 100;
        leader.HitHeight = 100;
        leader.BodyDepth = 20;
        leader.KnockbackResist = 1;
        leader.ElementRate.fill(1.0f);
        ActorHeight[1] = 0;
        ActorGround[1] = 0;
        Motions("tia");
        FILELOAD::LoadSkillScript(1, "tiaold");

        Attacker();
        EnemyRow() = AttackDef{};
        AttackDef& row = EnemyRow();
        row.ReachFar = 80;
        row.DepthFront = -30;
        row.DepthBack = 30;
        row.HeightLow = -100;
        row.IsPhysical = 1;
        row.Power = 1;
        row.HitStun = 20;
        row.Id = "tsuki60";
    }
    void TearDown() override {
        DX3DM::ReleaseSound();  // nothing of the log's mixer is kept
        HitTest::TearDown();
    }

    // The enemy: slot 6 at (540, 300) looking toward -x, at the leader, with
    // Power 10 (a hit of 10 at the row's power 1).
    ActorRecord& Attacker(float x = 540, int16_t facing = 1) {
        ActorRecord& e = Target(kSlot, x, 300);
        e.Facing = facing;
        e.Power = 10;
        e.TextureSlot = kSheet;
        AttackRow[kSlot] = 1;
        return e;
    }
    AttackDef& EnemyRow() { return AttackTable[kSlot][1]; }
    // Writes the motion scripts of a character.
    void Motions(const std::string& key) {
        for (size_t i = 0; i < kMotions.size(); ++i)
            Script(key + kMotions[i], Hy(static_cast<int>(1001 + i), 50));
    }
    // A new load of the row: another id.
    void Reload(const std::string& id) { EnemyRow().Id = id; }

    // The leader's motion now (its script's first cell), "" for none of them.
    static std::string Motion() {
        const int cell = FILELOAD::SkillStepTable[1][1].P3;
        const int i = cell - 1001;
        return i >= 0 && i < static_cast<int>(kMotions.size()) ? kMotions[static_cast<size_t>(i)] : "";
    }
    // The leader counts as hit by the row it last met.
    bool Hit() const { return LastHitId[1] == AttackTable[kSlot][1].Id; }

    // Sound files "\def\<name>.vrw" for the log.
    void Sounds(const std::vector<std::string>& names) {
        for (const std::string& n : names) testsupport::WriteSound(folder, n);
    }
    static std::string Def(const std::string& name) { return "def/" + name + ".vrw"; }

    testsupport::EffectLog log;
};

}  // namespace leaderhit
