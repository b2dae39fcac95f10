// The usable items (class 15) taken from the main menu's item list, and the
// two rings: the return ring home to the forest, the warp ring back to the
// place the return ring was used.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "actors/acKYOTU.h"
#include "actors/gameMain.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "screens/modBP.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuTX.h"

namespace modmenuMAIN {

namespace {

using ActorSlots::ActorTable;

constexpr int16_t kUsableClass = 15;
constexpr int16_t kHomeMap = 1;

void Sound(int group, const char* name) { DX3DM::PlaySE(group, name, 500, 1); }

// A 16-bit value that items raise again and again stops at 32,767 instead
// of overflowing.
int16_t Raised(int16_t value, int32_t by) { return vb::CIntHeld(static_cast<double>(value) + by); }

// ---- the effects ----

// The heal of the healing item by its grade (story flag 64); another grade
// heals nothing.
constexpr int32_t kHealByGrade[] = {100, 150, 200};

void HealLeader() {
    const int16_t grade = hensu::StoryFlags[64];
    const int32_t heal = grade >= 0 && grade < static_cast<int16_t>(std::size(kHealByGrade))
                             ? kHealByGrade[static_cast<size_t>(grade)]
                             : 0;
    ActorSlots::ActorRecord& leader = ActorTable[1];
    leader.Hp = static_cast<int32_t>(std::min<int64_t>(int64_t{leader.Hp} + heal, leader.MaxHp));
    if (Records::CastRecord* c = acKYOTU::LeaderRecord()) c->Hp = leader.Hp;
}

void CurePoison() { ActorSlots::PoisonFlag[1] = 0; }
void CureDarkness() { ActorSlots::DarknessFlag[1] = 0; }
void ArmourMode() { ActorTable[1].Blink = Raised(ActorTable[1].Blink, 900); }

void Regenerate() {
    ActorSlots::RegenTimer[1] = vb::CLngHeld(static_cast<double>(ActorSlots::RegenTimer[1]) + 100);
    ActorSlots::RegenFlag[1] = 1;
}

void CallPartner() {
    FormVM::GameMode = 1;
    hensu::FieldState = 0;
    modBP::OpenPartnerSelectScreen();
}

// A cookie: one of the leader's base stats + 1, and the leader rebuilt.
template <int16_t Records::CastRecord::*Stat>
void Cookie() {
    Records::CastRecord* c = acKYOTU::LeaderRecord();
    if (!c) return;
    c->*Stat = Raised(c->*Stat, 1);
    modCASTSET::StoreLeaderState();
    modCASTSET::ApplyEquipmentStats();
}

// The current map's rooms (within the room grid) whose enemies can come
// back get them back at their next entry.
void MonsterBait() {
    const int lastX = std::min<int>(modMAP::MapMaxX, modMAP::kGridSize - 1);
    const int lastY = std::min<int>(modMAP::MapMaxY, modMAP::kGridSize - 1);
    for (int x = 1; x <= lastX; ++x)
        for (int y = 1; y <= lastY; ++y) {
            modMAP::RoomRecord& r = modMAP::RoomGrid[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (r.RespawnDelay < 400) r.RespawnTimer = 0;
        }
}

void ForbiddenBook() { modMAP::MapLevel = Raised(modMAP::MapLevel, 10); }

void DismissCompanion() {
    hensu::CompanionIndex = 0;
    ActorTable[4].State = 0;
}

// ---- the item table ----

struct UsableItem {
    int16_t number;
    void (*effect)();   // nullptr: nothing happens
    bool usedUp;        // one is used up (before the effect)
    bool ring;          // refused while the room's boss holds the exits
    bool leavesMenu;    // the menu is left, so the list is not refreshed
};
constexpr UsableItem kUsableItems[] = {
    // number  effect                          used up  ring   leaves the menu
    {1, HealLeader, true, false, false},                           // 傷薬
    {2, CurePoison, true, false, false},                           // 毒消し
    {3, CureDarkness, true, false, false},                         // 目薬
    {4, ArmourMode, true, false, false},                           // 興奮剤
    {5, Regenerate, true, false, false},                           // 再生薬
    {6, CallPartner, true, false, true},                           // 召還の書
    {7, WarpHome, true, true, true},                               // リターンリング
    {8, WarpBack, true, true, true},                               // ワープリング
    {9, Cookie<&Records::CastRecord::Strength>, true, false, false},   // 腕力のクッキー
    {10, Cookie<&Records::CastRecord::Magic>, true, false, false},     // 魔力のクッキー
    {11, Cookie<&Records::CastRecord::Dexterity>, true, false, false}, // 器用さのクッキー
    {12, Cookie<&Records::CastRecord::Defence>, true, false, false},   // 守備力のクッキー
    {13, nullptr, false, false, false},
    {14, nullptr, false, false, false},
    {15, MonsterBait, true, false, false},                         // 魔物の餌
    {16, ForbiddenBook, true, false, false},                       // 禁断の書
    {17, nullptr, false, false, false},
    {18, nullptr, false, false, false},
    {19, DismissCompanion, false, false, false},                   // イヌイラズ
    {20, nullptr, false, false, false},
};

const UsableItem* FindUsableItem(int16_t n) {
    for (const UsableItem& u : kUsableItems)
        if (u.number == n) return &u;
    return nullptr;
}

// Where a warp leaves from: the map's state saved first, then the live
// enemies put back into the room's count (so the file holds the count
// before them, as always).
void LeavePlace() {
    Sound(0, "\\def\\warp1");
    modMAP::SaveMapState();
    modMAP::StoreRoomEnemies();
}

void ArriveInField() {
    modMAP::EnterRoomAfterMove();
    FormVM::GameMode = 1;
    hensu::FieldState = 0;
}

}  // namespace

bool BossLockHolds() { return modMAP::CurrentRoom().ArenaLock == 1 && gameMain::EnemiesPresent == 1; }

void UseMenuItem() {
    const int16_t entry = SelectedEntry();
    if (entry == 0) return;
    const int16_t n = ListItems[static_cast<size_t>(entry)];
    Records::WeaponRecord* item = DATAWEPITEM::FindCell(kUsableClass, n);
    if (!item) return;
    if (item->Desc2 == modmenuTX::kUnusableNote) {
        Sound(0, "\\def\\beep1");
        return;
    }
    const UsableItem* use = FindUsableItem(n);
    bool leftMenu = false;
    if (use && use->ring && BossLockHolds()) {
        Sound(MenuCursor, "\\def\\beep1");
    } else if (use) {
        if (use->usedUp) item->Owned = vb::CIntHeld(item->Owned - 1.0);
        if (use->effect) use->effect();
        leftMenu = use->leavesMenu;
    }
    if (leftMenu) return;
    RelistOwnedItems();
    modmenuTX::ComposePartyPage();
    modmenuTX::ComposeItemListPage();
    Sound(0, "\\def\\comm1");
    Sound(0, "\\def\\kira2");
}

void WarpHome() {
    LeavePlace();
    ReturnPointMap = modMAP::MapName;
    ReturnPointRoomX = modMAP::RoomX;
    ReturnPointRoomY = modMAP::RoomY;
    ReturnPointX = vb::CIntHeld(ActorSlots::ActorX[1]);
    ReturnPointY = vb::CIntHeld(ActorSlots::ActorY[1]);
    modMAP::RoomX = 3;
    modMAP::RoomY = 3;
    ActorSlots::ActorX[1] = 800;
    ActorSlots::ActorY[1] = 270;
    modMAP::BuildMapByNumber(kHomeMap);
    ArriveInField();
}

void WarpBack() {
    modMAP::SkipRoomItemOnce = 1;
    LeavePlace();
    modMAP::RoomX = ReturnPointRoomX;
    modMAP::RoomY = ReturnPointRoomY;
    ActorSlots::ActorX[1] = ReturnPointX;
    ActorSlots::ActorY[1] = ReturnPointY;
    modMAP::MapName = ReturnPointMap;
    // The demon temple's upper rows are reached through its hall.
    if (modMAP::MapName == "魔神殿" && modMAP::RoomY <= 3) {
        modMAP::RoomX = 10;
        modMAP::RoomY = 6;
        ActorSlots::ActorX[1] = 700;
        ActorSlots::ActorY[1] = 290;
    }
    modMAP::RebuildCurrentMap();
    ArriveInField();
}

}  // namespace modmenuMAIN
