/*
 * Turns a room's own item, or the loot rolled for a defeated monster, into an item actor in a free
 * fighter slot. The class and number go into the slot first; PlaceRoomItem or LaunchDropItem then
 * sets the State, the position and the starting velocity that UpdateItemActor flies from. Until
 * that State is written the slot still counts as free, so a roll that wins nothing needs no
 * undoing. Heights grow more negative upward, so a negative vertical velocity rises.
 */
#include "combat/modITEMDISPLAY.h"

#include <cmath>

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modMAP.h"
#include "gamedata/Records.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "screens/modCASTSET.h"

namespace modITEMDISPLAY {

using namespace ActorSlots;

int16_t ItemPopupTimer = 0;

namespace {

// The fallback loot: items of class 18 with an effect on pickup.
constexpr int16_t kFallbackClass = 18;
constexpr int16_t kFallbackHeal = 1;
constexpr int16_t kFallbackGuard = 2;  // a short invincibility
constexpr int16_t kFallbackMoney = 4;
// The monster that never leaves the heal behind.
constexpr const char* kBombName = "スカルゴールド爆弾";

void SetFallback(ActorRecord& item, int16_t number) {
    item.ItemClass = kFallbackClass;
    item.ItemNumber = number;
}

// The first of slots 5 to 10 that is free; 0 none.
int16_t FirstFreeSlot() {
    for (int16_t s = 5; s <= 10; ++s)
        if (ActorTable[s].State == StateFree) return s;
    return 0;
}

}  // namespace

// The class must be set before this runs. HitWidth and HitHeight stop being a hit box here:
// DrawWeapon reads them as the left and top of the picture on the item sheet, so class 3 gives
// left (3 - 1) * 32 = 64, top 128.
void SetItemIconCell(int16_t slot) {
    ActorRecord& a = ActorTable[slot];
    const int16_t c = a.ItemClass;
    if (c >= 1 && c <= 6) {
        a.HitWidth = static_cast<int16_t>((c - 1) * 32);
        a.HitHeight = 128;
    } else if (c == 7 || c == 8) {
        a.HitWidth = 192;
        a.HitHeight = 0;
    } else if (c >= 9 && c <= 11) {
        a.HitWidth = 160;
        a.HitHeight = 0;
    } else if (c == 12) {
        a.HitWidth = 192;
        a.HitHeight = 128;
    } else if (c >= 15) {
        a.HitWidth = 32;
        a.HitHeight = 32;
    }
}

void PlaceRoomItem() {
    const int16_t s = FirstFreeSlot();
    if (s == 0) return;
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    ActorRecord& a = ActorTable[s];
    // Otherwise DispatchEnemy would go on drawing the last occupant's effects around the item.
    for (EffectInstance& e : EffectInstanceTable[s]) e.Mode = 0;
    a.ItemClass = room.ItemClass;
    a.ItemNumber = room.ItemNumber;
    a.State = StateItem;
    ActorHeight[s] = -500;
    ActorJumpOffset[s] = -20;
    ActorX[s] = room.ItemX;
    ActorY[s] = room.ItemY;
    DropVelocityX[s] = 0;
    DropVelocityY[s] = -5;
    RoomItemActor[s] = 1;
    SetItemIconCell(s);
}

void DropEnemyLoot(int16_t enemy) {
    if (enemy < 5 || enemy > 10) return;
    const int16_t s = FirstFreeSlot();
    if (s == 0) return;
    ActorRecord& item = ActorTable[s];
    ActorRecord& e = ActorTable[enemy];
    // The tests below take a class above 0 as a win, so the last occupant's class must not
    // survive.
    item.ItemClass = 0;
    // The money fallback, the money it is worth and the heal fallback follow
    // the defeated monster, not what the receiving slot's last occupant left.
    item.Money = e.Money;
    item.Name = e.Name;

    const Records::CastRecord* leader = modCASTSET::LeaderRecord();
    const bool luckyCape = leader && leader->ArmourClass == 14 && leader->ArmourNumber == 8;
    for (size_t k = 1; k <= 4; ++k) {
        // Written back, held within its 16 bits.
        if (luckyCape) e.DropChance[k] = vb::CIntHeld(e.DropChance[k] * 1.5);
        // Chances count in thousandths: the draw is 0 to 999, so 300 wins 30% of the time, or 45%
        // once the cape has made it 450.
        if (vb::Int(1000.0f * vb::Rnd()) < e.DropChance[k]) {
            item.ItemClass = e.DropClass[k];
            item.ItemNumber = e.DropNumber[k];
        }
    }
    if (item.ItemClass > 0) {
        LaunchDropItem(s, enemy);
        SetItemIconCell(s);
        return;
    }

    const double money = vb::Int(vb::Rnd() * 7.0f);
    const double guard = vb::Int(vb::Rnd() * 42.0f);
    // At Difficulty 1 the range is 1 * 20 + 15 = 35, so one draw in 35 gives 0.
    const double heal = vb::Int(vb::Rnd() * static_cast<float>(ConfigFile::Difficulty * 20 + 15));
    if (money == 1 && item.Money > 0) SetFallback(item, kFallbackMoney);
    if (guard == 1) SetFallback(item, kFallbackGuard);
    if (heal == 0 && item.Name != kBombName) SetFallback(item, kFallbackHeal);
    // No icon cell is needed, since DrawItemActor picks the class 18 pictures by item number.
    if (item.ItemClass > 0) LaunchDropItem(s, enemy);
}

void LaunchDropItem(int16_t item, int16_t enemy) {
    if (item < 5 || item > 10 || enemy < 0 || enemy >= kFighterCount) return;
    ActorTable[item].State = StateItem;
    RoomItemActor[item] = 0;
    // Reads the enemy's jump offset before the next line writes the item's, which matters if both
    // are the same slot.
    ActorHeight[item] = ActorJumpOffset[enemy] + ActorHeight[enemy] - 20;
    ActorJumpOffset[item] = -20;
    ActorX[item] = ActorX[enemy];
    ActorY[item] = ActorY[enemy];
    DX3DM::PlaySE(1, "\\def\\itm", 500, 3);

    // Thrown along the leader's current row, whoever struck the last blow.
    const FILELOAD::AttackDef* row = FILELOAD::CurrentAttackRow(1);
    const double knockX = row ? row->KnockX : 0;
    const double knockY = row ? row->KnockY : 0;
    float vx = static_cast<float>(ActorTable[enemy].Facing == 0 ? knockX - 3 : 3 - knockX);
    float vy = static_cast<float>(-std::fabs(knockY) - 2);
    // A knock of 4 gives -6, too weak, and becomes -14; a knock of 10 gives -12 and stays.
    if (vy > -8) vy = -14;
    // Slow throws are widened and fast ones damped: 4 becomes 6, 12 becomes 8.4, 8 is kept. A
    // widened speed stays below 7.5, so the damping never follows it.
    if (std::fabs(vx) < 5) vx *= 1.5f;
    if (std::fabs(vx) > 10) vx = vx / 10 * 7;
    DropVelocityX[item] = vx;
    DropVelocityY[item] = vy;
}

}  // namespace modITEMDISPLAY
