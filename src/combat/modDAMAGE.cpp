// Damage to the leader: an enemy's row that reached it (side-stepped, taken
// by the companion, or applied), hits on the fallen leader, the hurt voices,
// the fall outside a hit and the end of a grab.
#include "combat/modDAMAGE.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE_Shared.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"

namespace modDAMAGE {

int16_t PlayerBlownDown = 0;
int16_t PlayerFallCounted = 0;

namespace {

using namespace ActorSlots;
using FILELOAD::AttackDef;
using acKYOTU::ActionState;

// Up to three sound names, each as likely as the others.
struct Voices {
    std::array<std::string_view, 3> names{};
    int count = 0;
};

// Int(Rnd x n).
int RndInt(int n) { return static_cast<int>(vb::Int(vb::Rnd() * static_cast<float>(n))); }
// A 1 in n draw.
bool OneIn(int n) { return RndInt(n) == 0; }

void PlayDefSound(int group, std::string_view name, int kind) {
    DX3DM::PlaySE(group, "\\def\\" + std::string(name), 500, kind);
}
// One of the list at random; a list of one plays without a draw.
void PlayOneOf(int group, const Voices& v, int kind) {
    if (v.count <= 0) return;
    int pick = v.count == 1 ? 0 : RndInt(v.count);
    if (pick >= v.count) pick = v.count - 1;
    PlayDefSound(group, v.names[static_cast<size_t>(pick)], kind);
}

void LoadLeaderScript(std::string_view suffix) {
    FILELOAD::LoadSkillScript(1, ActorTable[1].Key + std::string(suffix));
}

// A push along x by an attacker: as given when it looks toward -x.
double PushBy(int16_t attacker, double v) { return ActorTable[attacker].Facing == 1 ? v : -v; }

bool LeaderOnGround() { return ActorHeight[1] == static_cast<float>(-ActorGround[1]); }

// A fall at no health costs one life.
void TakeLife() {
    hensu::Lives = vb::CIntHeld(hensu::Lives - 1.0);
    PlayerFallCounted = 1;
}

void ShowHitOnLeader() {
    FILELOAD::SpawnEffect(1, "EFFdam1", ActorX[1], ActorHeight[1] + ActorY[1] - ActorTable[1].HitHeight / 2.0, 3, 1);
}

bool WearsArmour(int16_t number) {
    const Records::CastRecord* c = acKYOTU::LeaderRecord();
    return c && c->ArmourClass == 14 && c->ArmourNumber == number;
}

// ---- the side-step ----

enum class DodgePush { Row, HalfRow, Fixed };

// Per character: the voice (when `sometimes`, only with even odds), the
// effect sound, the guard frame and tick it jumps to, and the push.
struct DodgeRow {
    std::string_view key;
    Voices voice;
    bool sometimes;
    std::string_view sound;
    int16_t frame, tick;
    DodgePush push;
};
// key, voice(s), sometimes, sound, frame, tick, push
constexpr DodgeRow kDodges[] = {
    {"tia", {{"tiamis1"}, 1}, false, "ref1", 3, 0, DodgePush::Row},
    {"mor", {{"mormis1"}, 1}, true, "yoke1", 100, 0, DodgePush::Fixed},
    {"cro", {{"cromis1"}, 1}, false, "ref1", 2, 0, DodgePush::HalfRow},
    {"ril", {{"rilmis01", "rilmis02"}, 2}, false, "yoke1", 3, 100, DodgePush::Row},
    {"liv", {{"livwazWA1", "livwazYo1"}, 2}, false, "ref1", 4, 100, DodgePush::HalfRow},
};

// ---- the companion's guard ----

// Slot 4 close to the leader, the model's guard roll (drawn only for a
// companion close by), a row that may be evaded and a companion not busy.
bool CompanionIntercepts(const AttackDef& row) {
    const int16_t m = hensu::CompanionIndex;
    if (m <= 0 || m >= Records::kCompanionCount) return false;
    if (!(std::fabs(static_cast<double>(ActorX[4]) - ActorX[1]) < 60 &&
          std::fabs(static_cast<double>(ActorY[4]) - ActorY[1]) < 40))
        return false;
    if (!(RndInt(100) <= FILESYSTEM::CompanionTable[static_cast<size_t>(m)].GuardChance)) return false;
    return row.Evadable == 1 && ActorTable[4].State < 3;
}

// ---- hits on the leader ----

// The hurt motion: from the front, or pushed softly, or hard.
std::string_view HurtMotion(bool front, double r, const AttackDef& row) {
    if (front) return "dam1";
    return r * row.KnockY >= -7 && std::fabs(r * row.KnockX) <= 7 ? "dam2" : "dam3";
}

// The hit emptied the leader's hit points.
void Fall(int16_t s, const AttackDef& row) {
    ActorTable[1].State = 1;
    ActionState = "DOWN";
    TakeLife();
    acKYOTU::PlayerThrown = 0;
    ParalysisFlag[1] = 0;
    FaintFlag[1] = 0;
    const bool high = ActorJumpOffset[1] + ActorHeight[1] <= static_cast<float>(-100 - ActorGround[1]);
    const bool blown = row.KnockY <= -7 || high || std::fabs(row.KnockX) >= 15;
    LoadLeaderScript(blown ? "sinFD" : "sin1");
    PlayerBlownDown = blown ? 1 : 0;
    const double r = ActorTable[1].KnockbackResist;
    LaunchSpeed[1] = r * row.KnockY;
    LaunchState[1] = 0;
    HitStunTimer[1] = 0;
    KnockbackSpeed[1] = PushBy(s, row.KnockX * r);
}

// The armour worn may answer a hit, each piece with a draw of its own.
void ArmourEffects() {
    ActorRecord& leader = ActorTable[1];
    if (WearsArmour(16)) {
        if (OneIn(3)) {
            AddHeld(leader.Blink, 30);
            acKYOTU::PlayerThrown = 0;
            hensu::PlayerHolder = 0;  // breaks free of a hold
        }
    } else if (WearsArmour(12)) {
        if (OneIn(4)) {
            RegenFlag[1] = 1;
            AddHeld(RegenTimer[1], 12);
        }
    } else if (WearsArmour(11)) {
        if (OneIn(4)) {
            AddHeld(NoHitTimer[1], 48);
            AddHeld(acKYOTU::PlayerGlowTimer[1], 60);
            hensu::PlayerHolder = 0;
        }
    }
}

// The leader's reaction to a hit it survived without blinking.
void React(int16_t s, const AttackDef& row) {
    ActorRecord& leader = ActorTable[1];
    const double r = leader.KnockbackResist;
    if (ParalysisFlag[1] != 0 || hensu::PlayerHolder >= 5) {
        ActionState = "DOWN";
        PlayPlayerHurtVoice();
    } else {
        const bool facing = leader.Facing == ActorTable[s].Facing;
        if (ActorTable[s].Name != kShadowName) {
            if (std::fabs(row.KnockX) > 14 || row.KnockY > 10) {
                acKYOTU::PlayerThrown = -1;
                ActorHeight[1] -= 30;
                PlayPlayerHurtVoice();
                acKYOTU::ActionFrame = 0;
            } else if (LaunchSpeed[1] >= 0) {
                acKYOTU::ActionFrame = 0;
            } else {
                acKYOTU::PlayerThrown = 0;  // hurt while rising
            }
            if (acKYOTU::PlayerThrown == 0) LoadLeaderScript(HurtMotion(facing, r, row));
        } else {
            // The shadow's hits count the facing the other way round and
            // never throw.
            LoadLeaderScript(HurtMotion(!facing, r, row));
        }
        ActionState = "DAM";
        FaintFlag[1] = 0;
    }
    if (hensu::PlayerHolder == s || hensu::PlayerHolder == 0) {
        leader.State = 1;
        HitStunTimer[1] = row.HitStun;
    }
    if (WearsArmour(7)) HitStunTimer[1] = vb::CIntHeld(2.0 * HitStunTimer[1]);
    LaunchSpeed[1] = r * row.KnockY;
    LaunchState[1] = 1.0;
    KnockbackSpeed[1] = PushBy(s, row.KnockX * r);
    acKYOTU::ChargeMeter = 0;
}

// ---- hits on the fallen leader ----

// Per character: its cries when not blown away (the alternative reactions:
// `altOdds` 1 in n for the `alt` cries, otherwise the `altElse` ones; 0 keeps
// the plain cries), and the odds of being blown away again on the ground.
struct FallenRow {
    std::string_view key;
    Voices plain;
    int altOdds;
    Voices alt;
    Voices altElse;
    int blowAgainOdds;
};
// key, plain cries, alternative odds, alternative cries, otherwise, blow-again odds
constexpr FallenRow kFallen[] = {
    {"tia", {{"tiaoiuti2", "tiaoiuti1", "tiaoiuti4"}, 3}, 5, {{"tiadow2", "tiasin1", "tiadow1"}, 3},
     {{"tiaoiuti2", "tiaoiuti1", "tiaoiuti4"}, 3}, 5},
    {"mor", {{"mordam5"}, 1}, 0, {}, {}, 5},
    {"ril", {{"riloiuti1", "rildam04"}, 2}, 4, {{"riloiuti2", "rildam05", "rildow03"}, 3},
     {{"riloiuti1", "rildam04"}, 2}, 5},
    {"cro", {{"crooiuti1", "crooiuti2"}, 2}, 5, {{"crosin1", "crodam4", "crodam5"}, 3},
     {{"crooiuti1", "crooiuti2", "crodam5"}, 3}, 5},
    {"liv", {{"livdam1", "livdam4"}, 2}, 0, {}, {}, 10},
};

void CryFallen(const FallenRow& f) {
    if (modFILE::AltReactionMode != 0 && f.altOdds > 0) {
        PlayOneOf(2, OneIn(f.altOdds) ? f.alt : f.altElse, 2);
        return;
    }
    PlayOneOf(2, f.plain, 2);
}

void BlowDown() {
    LoadLeaderScript("sinFD");
    ActionState = "DOWN";
}

}  // namespace

void PlayerDodge(int16_t s) {
    const AttackDef* current = FILELOAD::CurrentAttackRow(s);
    if (!current) return;
    AttackDef& row = FILELOAD::AttackTable[static_cast<size_t>(s)][static_cast<size_t>(AttackRow[s])];
    ActorRecord& leader = ActorTable[1];
    for (const DodgeRow& d : kDodges) {
        if (d.key != leader.Key) continue;
        if (!d.sometimes || OneIn(2)) PlayOneOf(s, d.voice, 2);
        PlayDefSound(s, d.sound, 1);
        acKYOTU::ActionFrame = d.frame;
        acKYOTU::ActionTick = d.tick;
        Particle::StartEffect("PRREF1", ActorX[1], ActorY[1] - 84 + ActorHeight[1]);
        const double sign = leader.Facing == 1 ? 1.0 : -1.0;
        const double full = row.KnockX * leader.KnockbackResist;
        switch (d.push) {
            case DodgePush::Row: KnockbackSpeed[1] = sign * full; break;
            case DodgePush::HalfRow: KnockbackSpeed[1] = sign * full / 2; break;
            case DodgePush::Fixed: KnockbackSpeed[1] = -sign * 10; break;
        }
        break;
    }
    AddHeld(NoHitTimer[1], 40);
    AddHeld(acKYOTU::PlayerGlowTimer[1], 40);
    row.Power /= 2;  // until the attacker's script is loaded again
}

void CompanionGuardsPlayer() {
    ActorRecord& c = ActorTable[4];
    c.Blink = 60;
    AddHeld(NoHitTimer[1], 30);
    FILELOAD::SpawnEffect(4, "PRS2", ActorX[4], ActorHeight[4] + ActorY[4] + ActorJumpOffset[4] - c.BodyHeight / 2.0,
                          3, 1);
    FILELOAD::LoadSkillScript(4, c.Key + "DEF");
    c.State = 5;
}

void DamagePlayer(int16_t s) {
    const AttackDef* current = FILELOAD::CurrentAttackRow(s);
    if (!current) return;
    const AttackDef& row = *current;
    ActorRecord& leader = ActorTable[1];
    if (ActionState == "SIN" || leader.Hp <= 0) {
        KnockDownPlayer(s);
        return;
    }
    LastHitId[1] = row.Id;
    if (CompanionIntercepts(row)) {
        CompanionGuardsPlayer();
        return;
    }
    if (leader.Blink == 0) acKYOTU::ResetPlayerAction();
    ActorHeight[1] += ActorJumpOffset[1];
    ActorJumpOffset[1] = 0;
    PlayHitSound(s, row.HitSound);
    ShowHitOnLeader();
    leader.Hp = vb::CLngHeld(leader.Hp - static_cast<double>(CalcEnemyDamage(s)));
    FieldHud::HpFlashTimer = 5;
    if (leader.Hp <= 0) {
        Fall(s, row);
        return;
    }
    ArmourEffects();
    if (leader.Blink == 0) React(s, row);
    if (hensu::PlayerHolder > 0) {
        KnockbackSpeed[1] = 0;
        LaunchSpeed[1] = 0;
        acKYOTU::PlayerShakeTimer = 10;
    }
    AddHeld(NoHitTimer[1], 12);
}

void KnockDownPlayer(int16_t s) {
    const AttackDef* current = FILELOAD::CurrentAttackRow(s);
    if (!current || hensu::PlayerHolder > 0) return;
    const AttackDef& row = *current;
    acKYOTU::ActionFrame = 1;
    if (!(modFILE::AltReactionMode != 0 && ActorTable[s].Key == "zjfb")) PlayDefSound(2, "dam-sw1", 1);
    NoHitTimer[1] = 22;
    ShowHitOnLeader();
    if (LaunchSpeed[1] >= 0) {
        for (const FallenRow& f : kFallen) {
            if (f.key != ActorTable[1].Key) continue;
            const bool strong = std::fabs(row.KnockY) >= 6 || std::fabs(row.KnockX) > 7;
            if (!strong) {
                CryFallen(f);
            } else if (PlayerBlownDown == 0) {
                BlowDown();
                if (f.key == "tia") PlayerBlownDown = 1;
            } else if (LeaderOnGround() && OneIn(f.blowAgainOdds)) {
                BlowDown();
            } else {
                CryFallen(f);
            }
            break;
        }
    }
    // The leader's knock-back resistance does not count here.
    KnockbackSpeed[1] = PushBy(s, row.KnockX);
    if (row.KnockY >= -6 && std::fabs(row.KnockX) <= 6) {
        if (LeaderOnGround()) LaunchSpeed[1] = 0;
    } else {
        LaunchSpeed[1] = row.KnockY;
        ActorHeight[1] = static_cast<float>(ActorHeight[1] + row.KnockY);
        PlayerBlownDown = 1;
    }
}

void PlayPlayerHurtVoice() {
    // By LeaderIndex 1 to 5.
    static constexpr Voices kHurt[] = {
        {{"tiadam1", "tiadam2", "tiadam3"}, 3},    {{"mordam2", "mordam3", "mordam4"}, 3},
        {{"crodam3", "crodam4", "crodam5"}, 3},    {{"livdam2", "livdam3", "livdam4"}, 3},
        {{"rildam02", "rildam03", "rildam04"}, 3},
    };
    const int i = hensu::LeaderIndex;
    if (i < 1 || i > 5) return;
    PlayOneOf(2, kHurt[i - 1], 2);
}

void CollapsePlayer() {
    ActorTable[1].State = 1;
    ActionState = "DOWN";
    acKYOTU::Airborne = 0;
    ActorHeight[1] = static_cast<float>(-ActorGround[1]);
    ActorJumpOffset[1] = 0;
    TakeLife();
    ParalysisFlag[1] = 0;
    FaintFlag[1] = 0;
    PlayerBlownDown = 0;
    const char* motion = hensu::Lives <= 0 && hensu::LeaderIndex == 1 ? "dowOTO" : "sin1";
    LoadLeaderScript(motion);
}

void ReleaseGrab(int16_t h) {
    ActorRecord& leader = ActorTable[1];
    if (leader.Hp > 0) {
        ActionState = FaintFlag[1] != 0 || ParalysisFlag[1] != 0 ? "DOWN" : "DAM";
        return;
    }
    if (ActionState == "SIN") return;
    leader.State = 1;
    ActionState = "DOWN";
    // One fall, one life: a hold let go after the hit that emptied the hit
    // points throws the leader but takes no second life.
    if (PlayerFallCounted == 0) TakeLife();
    hensu::PlayerHolder = 0;
    acKYOTU::PlayerThrown = 0;
    LoadLeaderScript("sin1");
    PlayerBlownDown = 0;
    // Thrown by the holder's current row; nobody (slot 0) throws nothing.
    const AttackDef* row = h > 0 ? FILELOAD::CurrentAttackRow(h) : nullptr;
    const double r = leader.KnockbackResist;
    LaunchSpeed[1] = row ? r * row->KnockY : 0;
    LaunchState[1] = 0;
    HitStunTimer[1] = 0;
    KnockbackSpeed[1] = row ? PushBy(h, row->KnockX * r) : 0;
}

}  // namespace modDAMAGE
