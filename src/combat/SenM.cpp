#include "combat/SenM.h"

#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modITEMDISPLAY.h"
#include "enemies/tekiACT.h"
#include "field/modMAP.h"
#include "platform/Basic.h"

namespace SenM {

using namespace ActorSlots;

int16_t EnemyDrawPhase = 0;

namespace {
int16_t GroundAt(float x, float y) {
    int16_t v = 0;
    const double c = vb::Fix(x / 10.0), r = vb::Fix(y / 10.0);
    if (c < 0 || r < 0 || c >= modMAP::kHeightColumns || r >= modMAP::kHeightRows) return 0;
    modMAP::HeightCell(static_cast<int>(c), static_cast<int>(r), v);
    return v;
}
}  // namespace

// STAND-IN (monster spawning): see the header.
void SpawnMonster(int16_t slot, int16_t type) {
    if (slot < 0 || slot >= kFighterCount || type < 0 || type >= modMAP::kMonsterTypeCount)
        vb::RaiseError(vb::ErrSubscript);
    const modMAP::MonsterType& t = modMAP::MonsterTypes[type];
    ActorRecord& a = ActorTable[slot];
    a = ActorRecord{};
    a.Name = t.Name;
    a.Key = t.Key;
    a.Key2 = t.Key2;
    a.HitWidth = t.Sizes[1];
    a.HitHeight = t.Sizes[2];
    a.BodyHeight = t.Sizes[3];
    a.BodyHalfWidth = t.Sizes[4];
    a.BodyDepth = t.Sizes[5];
    a.SizeSpare = t.Sizes[6];
    a.MaxHp = t.BaseHp;
    a.Hp = t.BaseHp;
    a.Floating = t.Floating;
    a.State = StateIdle;
    ActorX[slot] = 512;
    ActorY[slot] = 300;
    ActorHeight[slot] = -static_cast<float>(GroundAt(ActorX[slot], ActorY[slot]));
    ActorJumpOffset[slot] = 0;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.EnemiesLeft = vb::I16(room.EnemiesLeft - 1);
}

void PrepareRoomEnemies() {
    for (int x = 1; x <= 15; ++x)
        for (int y = 1; y <= 15; ++y) {
            int16_t& t = modMAP::RoomGrid[x][y].RespawnTimer;
            if (t > 0 && t < 400) --t;
        }
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (room.RespawnTimer < 1) room.EnemiesLeft = room.EnemyRefill;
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
    if (room.EnemiesLeft < 1) modMAP::CautionBannerTimer = 300;
    tekiACT::RoomClearTalk.clear();

    bool anyActive = false;
    for (int s = 5; s <= 10; ++s)
        if (ActorTable[s].State > 0) anyActive = true;
    if (!anyActive && room.EnemiesLeft < 1 && room.ItemPending == 1) modITEMDISPLAY::PlaceRoomItem();
}

}  // namespace SenM
