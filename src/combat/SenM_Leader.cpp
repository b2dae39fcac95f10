// The enemy steps that act on the leader: the follow-up of a landed attack,
// healing, the four statuses and the grab.
#include <iterator>
#include <string>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/Basic.h"

namespace SenM {

namespace {

using namespace ActorSlots;
using FILELOAD::SkillStep;

// The enemy's current attack row is the last row that hit the leader.
bool RowHitLeader(int16_t s) {
    const FILELOAD::AttackDef* row = FILELOAD::CurrentAttackRow(s);
    return row && row->Id == LastHitId[1];
}

int RndInt(int n) { return static_cast<int>(vb::Int(vb::Rnd() * static_cast<float>(n))); }

// A status on the leader: its flag, its timer (none for poison) and whether
// it lays the leader down. The resistance is Resist(1 + its row).
struct LeaderStatus {
    int16_t op;
    PerFighter<int16_t>* flag;
    PerFighter<int16_t>* timer;
    bool laysDown;
};
// op, flag, timer, lays down; in the order of the resistances
const LeaderStatus kStatuses[] = {
    {FILELOAD::OpDOKU, &PoisonFlag, nullptr, false},
    {FILELOAD::OpMAHI, &ParalysisFlag, &ParalysisTimer, true},
    {FILELOAD::OpKIZETU, &FaintFlag, &FaintTimer, true},
    {FILELOAD::OpDARK, &DarknessFlag, &DarknessTimer, false},
};

}  // namespace

bool FollowUpLandedAttack(int16_t s) {
    if (!(RowHitLeader(s) || ActorTable[1].Hp < 1)) return false;
    const ActorRecord& a = ActorTable[s];
    if (a.Key == "zhip") {
        FILELOAD::LoadSkillScript(s, "zhipwaz2b");
        return true;
    }
    if (a.Key == "zhar") {
        if (!(RndInt(3) > 0 && a.Level > 18)) return false;
        FILELOAD::LoadSkillScript(s, "zharwaz2");
        return true;
    }
    if (a.Key == "zsks" && hensu::PlayerHolder == s) {
        const bool other = modFILE::AltReactionMode != 0 && RndInt(2) == 0;
        FILELOAD::LoadSkillScript(s, other ? "zskswaz2b" : "zskswaz2c");
        return true;
    }
    return false;
}

void HealLeader() {
    ActorTable[1].Hp = ActorTable[1].MaxHp;
    PoisonFlag[1] = 0;
    DarknessFlag[1] = 0;
}

void AfflictLeader(int16_t s, int16_t op, const SkillStep& step) {
    if (!RowHitLeader(s)) return;
    for (size_t k = 0; k < std::size(kStatuses); ++k) {
        const LeaderStatus& st = kStatuses[k];
        if (st.op != op) continue;
        const int resisted = RndInt(100);
        const int struck = RndInt(100);
        if (!(resisted > ActorTable[1].Resist[k + 1] && struck < step.Duration)) return;
        (*st.flag)[1] = 1;
        if (st.laysDown) ScriptMoveMode[1] = 0;
        if (st.timer) (*st.timer)[1] = step.P5;
        if (st.laysDown) {
            LastHitId[1].clear();
            FILELOAD::LoadSkillScript(1, ActorTable[1].Key + "dow1");
            acKYOTU::ActionState = "DOWN";
            acKYOTU::PlayerThrown = 0;
        }
        return;
    }
}

void GrabLeader(int16_t s, const SkillStep& step) {
    if (!RowHitLeader(s) || hensu::PlayerHolder >= 5) return;
    hensu::PlayerHolder = s;
    hensu::HoldOffsetX = step.P5;
    hensu::HoldOffsetY = step.P6;
    hensu::HoldOffsetHeight = step.P3;
    if (ActorTable[1].Hp > 0) {
        FILELOAD::LoadSkillScript(1, ActorTable[1].Key + "damR");
        acKYOTU::PlayerThrown = 0;
    }
}

void ReleaseLeader(int16_t s) {
    // Only a hold is let go: with nobody holding the leader there is nothing
    // to release, also when the leader lies at no health.
    if (hensu::PlayerHolder < 5) return;
    if (!(hensu::PlayerHolder == s || ActorTable[1].Hp < 1)) return;
    modDAMAGE::ReleaseGrab(hensu::PlayerHolder);
    hensu::PlayerHolder = 0;
}

}  // namespace SenM
