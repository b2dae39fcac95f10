/*
 * Fills actor slots 5 to 10 from the map's monster types and settles a room's enemies when it is
 * entered. PrepareRoomEnemies first works out how many enemies the room still has to give, and
 * SpawnMonster spends that count, so the refill must come before the boss spawn. SpawnMonster
 * chooses its own place for the actor, while PlaceMonster relies on ActorX and ActorY being set
 * before the call. All per-actor state lies in parallel arrays under one slot number, with the
 * leader in slot 1 and the companion in slot 4.
 */
#include "combat/SenM.h"

#include <algorithm>

#include "actors/FieldHud.h"
#include "actors/gameMain.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modITEMDISPLAY.h"
#include "enemies/tekiACT.h"
#include "field/modMAP.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM_Sprites.h"

namespace SenM {

using namespace ActorSlots;

constexpr int16_t kFirstRoomSlot = 5;
constexpr int16_t kLastRoomSlot = 10;

// DrawEnemySprite gives a blinking actor its yellow flash only while this is 1.
int16_t EnemyDrawPhase = 0;

namespace {

// Each height cell covers 10 by 10 units, so x 257 falls in column 25. The bounds are tested on
// the doubles, before the casts to int, and a place off the grid counts as ground 0.
int16_t GroundAt(float x, float y) {
    int16_t v = 0;
    const double c = vb::Fix(x / 10.0), r = vb::Fix(y / 10.0);
    if (c < 0 || r < 0 || c >= modMAP::kHeightColumns || r >= modMAP::kHeightRows) return 0;
    modMAP::HeightCell(static_cast<int>(c), static_cast<int>(r), v);
    return v;
}

// The slot limits also keep slot - kFirstRoomSlot within 0 to 5 for the preload calls.
bool Spawnable(int16_t slot, int16_t type) {
    return slot >= kFirstRoomSlot && slot <= kLastRoomSlot && type >= 0 && type < modMAP::kMonsterTypeCount;
}

int16_t LeaderLevel() {
    const int16_t i = hensu::LeaderIndex;
    return i >= 0 && i < Records::kCastCount ? FILESYSTEM::CastTable[i].Level : 0;
}

// What both spawners copy from the type.
void CopyLooks(ActorRecord& a, const modMAP::MonsterType& t) {
    a.Name = t.Name;
    a.Key = t.Key;
    a.Key2 = t.Key2;
    a.WeaponKey = t.WeaponKey;
    a.WeaponShown = t.DrawStyle;
    a.HitWidth = t.Sizes[1];
    a.HitHeight = t.Sizes[2];
    a.BodyHeight = t.Sizes[3];
    a.BodyHalfWidth = t.Sizes[4];
    a.BodyDepth = t.Sizes[5];
    a.SizeSpare = t.Sizes[6];
    a.KnockbackResist = t.KnockbackResist;
    a.SpawnX = t.SpawnX;
    a.SpawnY = t.SpawnY;
    a.ThinkRange = t.ThinkRange;
    a.Blink = t.Blink;
    a.Evade = t.Evade;
    a.Counter = t.Counter;
    a.Floating = t.Floating;
}

// A monster faces the leader; the shadow turns its back on it.
void FaceLeader(int16_t slot) {
    // Facing 1 looks toward smaller x: a monster at 500 with the leader at 300 gets 1. An equal x
    // gives 0 in both branches.
    ActorRecord& a = ActorTable[slot];
    if (a.Name == "シャドウ") a.Facing = ActorX[1] > ActorX[slot] ? 1 : 0;
    else a.Facing = ActorX[1] < ActorX[slot] ? 1 : 0;
}

// Slots are reused, so without this a new actor would inherit the poison, launch or last hit of
// the one before it.
void ClearHitState(int16_t slot) {
    LastHitId[slot].clear();
    KnockbackSpeed[slot] = 0;
    LaunchState[slot] = 0;
    ScriptMoveMode[slot] = 0;
    PoisonFlag[slot] = 0;
    ParalysisFlag[slot] = 0;
    FaintFlag[slot] = 0;
}

// A stat of a new monster: a growth below 120 never adds anything, and the
// monster's own level (not the map's) multiplies it.
int16_t GrownStat(int16_t base, int16_t growth, int levelFloor, int level, int bonus) {
    // The fraction is dropped before the level multiplies, so growth comes in whole levels: a
    // growth of 240 at level 10 adds either 0 or 10.
    const double grown = vb::Int(static_cast<double>(vb::Rnd()) * growth / 120.0) * level;
    return vb::CIntHeld(static_cast<double>(base) + levelFloor + grown + bonus);
}

// One x for a monster placed away from the leader (px the leader's x).
double AwayFromLeader(double px, int tries) {
    // The result runs from `from` to from + span - 1, so roll(600, 50) gives 50 to 649.
    auto roll = [](int span, int from) { return vb::Int(static_cast<double>(vb::Rnd()) * span) + from; };
    if (modMAP::RoomEntryFrame == 1) {
        if (px > 800) return roll(600, 50);
        if (px < 200) return roll(300, 400);
        return roll(900, 100);
    }
    // After five misplaced tries the side no longer matters and most of the width is open, which
    // gives a better chance of finding ground.
    if (tries >= 5) return roll(900, 100);
    if (px > 600) return roll(100, 50);
    if (px < 500) return roll(100, 900);
    return vb::Int(2.0 * vb::Rnd()) == 0 ? roll(100, 50) : roll(100, 900);
}

// Places a new monster by its type's rules, trying again (ten tries in all)
// while it lands far above or below any ground.
void PlaceBySpawnRules(int16_t slot) {
    ActorRecord& a = ActorTable[slot];
    for (int tries = 0;;) {
        // The x rules overwrite one another in order: 0 and 999 draw any x, and 1000 or more then
        // replaces it with a place away from the leader. With both x and y fixed, each retry gives
        // the same place.
        if (a.SpawnX != 0) ActorX[slot] = a.SpawnX;
        if (a.SpawnX == 0 || a.SpawnX == 999) ActorX[slot] = static_cast<float>(vb::Int(vb::Rnd() * 1024.0));
        if (a.SpawnY != 0) ActorY[slot] = a.SpawnY;
        if (a.SpawnY == 0 || a.SpawnY == 999) ActorY[slot] = static_cast<float>(vb::Int(vb::Rnd() * 380.0) + 50);
        if (a.SpawnX >= 1000) ActorX[slot] = static_cast<float>(AwayFromLeader(ActorX[1], tries));
        // Both x and y must be final here, because the heights below are taken from ActorGround.
        modMOVE::CheckGroundContact(slot);
        if (a.Floating != 0) {
            ActorHeight[slot] = -static_cast<float>(ActorGround[slot]) - 50;
            a.BaseHeight = ActorHeight[slot];
        } else {
            ActorHeight[slot] = -static_cast<float>(ActorGround[slot]) - 10;
        }
        ActorJumpOffset[slot] = 0;
        // Negative heights are up. Ground 100 puts a walker at -110 and passes; ground -300 puts
        // it at 290 and is tried again. The tenth try is kept wherever it lands.
        if (ActorHeight[slot] >= -300 && ActorHeight[slot] <= 200) return;
        if (++tries >= 10) return;
    }
}

}  // namespace

void SpawnMonster(int16_t slot, int16_t type) {
    // Other slots and types lie outside the preload and type tables.
    if (!Spawnable(slot, type)) return;
    FadeState[slot] = 1;
    FadeCounter[slot] = 0;
    const modMAP::MonsterType& t = modMAP::MonsterTypes[type];
    const bool shownAtOnce = t.Key == "zseb" || t.Key == "zsac";
    if (shownAtOnce) FadeState[slot] = 0;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (room.EnemiesLeft < 1 && !shownAtOnce && t.Key2 != "zslb" && type <= 14) return;

    ActorRecord& a = ActorTable[slot];
    a.State = StateIdle;
    ActorDrawOffset[slot] = 0;
    LaunchState[slot] = 0;
    CopyLooks(a, t);
    a.DefaultElement = t.DefaultElement;
    a.ElementRate = t.ElementRate;
    for (int i = 1; i <= 5; ++i) {
        a.Resist[i] = t.Resist[i];
        a.DropNumber[i] = t.DropNumber[i];
        a.DropClass[i] = t.DropClass[i];
    }

    // Worked out wide and held within the fields' widths: odd map data gives
    // an odd monster, never a fault.
    const int level = std::max<int>(1, LeaderLevel() + t.LevelOffset);
    a.Level = vb::CIntHeld(level);
    // The floor is added flat, while growth uses the monster's own level: level 4 on a map of
    // level 10 starts from 10 but multiplies its growth by 4.
    const int floor = std::max<int>(a.Level, modMAP::MapLevel);
    // The type's stats fill the actor's by position, in this order of draws.
    a.MagicAttack = GrownStat(t.Strength, t.StrengthGrowth, floor, a.Level, t.StatBonus);
    a.Power = GrownStat(t.Magic, t.MagicGrowth, floor, a.Level, t.StatBonus);
    a.CritRate = GrownStat(t.Dexterity, t.DexterityGrowth, floor, a.Level, 0);
    a.MagicDefence = GrownStat(t.Defence, t.DefenceGrowth, floor, a.Level, 0);
    const double hp = static_cast<double>(t.BaseHp) + floor +
                      vb::Int(static_cast<double>(vb::Rnd()) * t.HpGrowth / 120.0) * a.Level;
    // A base of 100 with floor 10 and no growth gives 154 here, while MaxHp takes the plain 100.
    a.Hp = vb::CLngHeld(hp * 1.4);
    a.MaxHp = t.BaseHp;

    a.Money = vb::CLngHeld(t.MoneyBase * 1.5 + a.Level);
    // Every five full levels add one point, here and to Exp: level 12 adds 2.
    a.BonusPoints = vb::CIntHeld(vb::Fix(a.Level / 5.0) + static_cast<double>(t.BonusBase));
    a.Exp = vb::CIntHeld(vb::Fix(a.Level / 5.0 + t.ExpBase));
    static constexpr double kDropFactor[] = {1.0, 1.1, 1.2, 1.3};  // by Difficulty
    const int16_t difficulty = ConfigFile::Difficulty;
    for (int i = 1; i <= 5; ++i) {
        // The chance is rounded after each factor: 5 becomes 7.5, held as 8, and difficulty 2
        // makes that 9.6, held as 10. The range test also guards the index into kDropFactor.
        int16_t c = vb::CIntHeld(t.DropChance[i] * 1.5);
        if (difficulty >= 1 && difficulty <= 3) c = vb::CIntHeld(c * kDropFactor[difficulty]);
        a.DropChance[i] = c;
    }

    // Leaving here spends none of the room's count and loads no sprite or script.
    if (a.Name.empty()) {
        a.State = StateFree;
        return;
    }
    TrailOn[slot] = 0;
    PlaceBySpawnRules(slot);
    FaceLeader(slot);
    DX3DM::CacheActorSprite(slot);
    FILELOAD::PreloadSkillScript(static_cast<int16_t>(slot - kFirstRoomSlot), a.Key + "dam1", 2);
    FILELOAD::PreloadSkillScript(static_cast<int16_t>(slot - kFirstRoomSlot), a.Key + "kam1", 3);
    // This tests the spawn rule, not the resulting place, so 999 and 1000 also play the entrance
    // although their x is drawn.
    if (a.SpawnX < 1 || a.SpawnX > 1000) {
        FILELOAD::InstallEnemyStanceScript(slot);
    } else {
        FILELOAD::LoadSkillScript(slot, a.Key + "sta1");
        a.State = StateTechnique;
    }
    ClearHitState(slot);
    HitStunTimer[slot] = 0;
    // The types let into a spent room come through here too, and the clamp keeps their spawn from
    // taking the count to -1.
    room.EnemiesLeft = static_cast<int16_t>(std::max(room.EnemiesLeft - 1, 0));
    gameMain::EnemiesPresent = 1;

    // These copies need the final position, so they follow the placing.
    if (a.Key == "zseab") {
        KindWorkA[slot] = ActorX[slot];
        KindWorkB[slot] = ActorY[slot];
        FlightVelY[slot] = static_cast<float>(vb::Int(vb::Rnd() * 100.0) + 50);
        FlightVelX[slot] = 0;
    } else if (a.Key == "zharp") {
        KindWorkA[slot] = 0;
        KindWorkB[slot] = 0;
        FlightVelX[slot] = 0;
    }
}

void PlaceMonster(int16_t slot, int16_t type) {
    if (!Spawnable(slot, type)) return;
    const modMAP::MonsterType& t = modMAP::MonsterTypes[type];
    ActorRecord& a = ActorTable[slot];
    a.State = StateIdle;
    FadeState[slot] = 1;
    FadeCounter[slot] = 0;
    ActorDrawOffset[slot] = 0;
    LaunchState[slot] = 0;
    CopyLooks(a, t);
    a.Money = t.MoneyBase;
    a.BonusPoints = vb::CIntHeld(t.BonusBase);
    a.Exp = t.ExpBase;
    a.Hp = 0;
    a.MaxHp = 0;
    FaceLeader(slot);
    modMOVE::CheckGroundContact(slot);
    // Stands exactly on the ground, where a spawned walker starts 10 above it.
    ActorHeight[slot] = -static_cast<float>(ActorGround[slot]);
    TrailOn[slot] = 0;
    DX3DM::CacheActorSprite(slot);
    FILELOAD::PreloadSkillScript(static_cast<int16_t>(slot - kFirstRoomSlot), a.Key + "kam1", 3);
    FILELOAD::LoadSkillScript(slot, a.Key + "kam1");
    ClearHitState(slot);
    for (int n = 1; n < kEffectInstances; ++n) EffectInstanceTable[slot][n].Mode = 0;
}

void PrepareRoomEnemies() {
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) {
            // Timers of 400 or more never count down, so they never run out here.
            int16_t& t = modMAP::RoomGrid[x][y].RespawnTimer;
            if (t > 0 && t < 400) --t;
        }
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (room.RespawnTimer < 1) room.EnemiesLeft = room.EnemyRefill;
    // The delay restarts on every entry, refilled or not. With a delay of 3, the third room entry
    // after this one finds the timer at 0; coming back sooner sets it to 3 again.
    room.RespawnTimer = room.RespawnDelay;
    if (room.EnemiesLeft < 0) room.EnemiesLeft = 0;

    if (room.BossType > 0 && room.EnemiesLeft > 0) {
        SpawnMonster(5, room.BossType);
        if (ActorTable[5].MaxHp > 0) gameMain::EnemiesPresent = 1;
    }

    ActorX[4] = ActorX[1];
    ActorY[4] = ActorY[1];
    ActorRecord& companion = ActorTable[4];
    if (companion.State > 0) {
        companion.State = StateIdle;
        FILELOAD::LoadSkillScript(4, companion.Key + "kam1");
        ScriptMoveMode[4] = 0;
        TrailOn[4] = 0;
    }
    ActorHeight[4] = -static_cast<float>(GroundAt(ActorX[4], ActorY[4]));
    ActorJumpOffset[4] = 0;

    if (room.ArenaLock == 1) {
        modMAP::CautionBannerTimer = 0;
        modMAP::CautionBannerX = -480;
    }
    // Comes after the arena reset, so a locked room with no enemies left ends with 300 rather than
    // 0.
    if (room.EnemiesLeft < 1) modMAP::CautionBannerTimer = 300;
    tekiACT::RoomClearTalk.clear();

    // A spent count only means that no more will come. A boss that took the last one is still
    // active, and the item has to wait for it.
    bool anyActive = false;
    for (int s = 5; s <= 10; ++s)
        if (ActorTable[s].State > 0) anyActive = true;
    if (!anyActive && room.EnemiesLeft < 1 && room.ItemPending == 1) modITEMDISPLAY::PlaceRoomItem();
}

// The records take the combo the head-up display shows, whichever enemy
// that is; the slot only tells whether a combo has ended: it is dying, or it
// has come down and is out of its hit stun.
void RecordBestCombo(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    const int16_t shown = FieldHud::ComboShownSlot;
    if (shown < 0 || shown >= kFighterCount) return;
    const ActorRecord& a = ActorTable[slot];
    if (a.State != StateDying && (LaunchState[slot] != 0 || a.State == StateHurt)) return;
    // Hits and damage are raised separately, so the two records can come from different combos: 10
    // hits for 50, then 4 for 90, leave 10 and 90.
    FieldHud::BestComboHits = std::max(FieldHud::BestComboHits, ComboHits[shown]);
    FieldHud::BestComboDamage = std::max(FieldHud::BestComboDamage, ComboDamage[shown]);
}

}  // namespace SenM
