// New game and start from a save slot: the reset both go through, then the
// start of the home forest or the slot's game, up to the room entered.
#include <cstdio>

#include "combat/ActorSlots.h"
#include "field/NewSystem.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/FrameGlobals.h"
#include "screens/modCASTSET.h"
#include "screens/modShop.h"
#include "screens/modmenuMAIN.h"

namespace FILESYSTEM {

namespace {

// The shop's stock at the start of a game. Nothing is owned: the starting
// equipment is in the character records.
struct StockRow {
    int16_t itemClass, number, stock;
};
constexpr StockRow kStartStock[] = {
    // class number stock
    {15, 4, 100}, {15, 5, 100}, {15, 7, 25}, {15, 8, 25},
    {1, 1, 1},    {1, 3, 1},    {1, 5, 1},   {2, 1, 1},   {2, 5, 1},  {2, 6, 1},  {3, 1, 1},
    {3, 2, 1},    {3, 4, 1},    {3, 5, 1},   {4, 1, 1},   {4, 2, 1},  {4, 3, 1},  {4, 4, 1},
    {4, 7, 1},    {6, 1, 1},    {6, 4, 1},   {6, 11, 1},  {7, 1, 1},  {7, 2, 1},  {7, 3, 1},
    {7, 4, 1},    {8, 1, 1},    {8, 2, 1},   {8, 3, 1},   {8, 4, 1},  {14, 1, 1}, {14, 2, 1},
};

constexpr const char* kHomeForest = "安らぎの森";

// The party's actors from their records, their pictures; the companion's
// only while there is one.
void SetUpParty() {
    modCASTSET::ApplyEquipmentStats();
    modCASTSET::LoadCastPortraits();
    modCASTSET::LoadWeaponPicture();
    if (hensu::CompanionIndex > 0) {
        modCASTSET::ApplyCompanionStats();
        modCASTSET::LoadCompanionPortraits();
        modCASTSET::LoadCompanionWeaponPicture();
    }
}

}  // namespace

void ClearMapStates() { FILELOAD::ClearSaveFolder("dat-1"); }

void InitItems() {
    for (int c = 1; c <= 20; ++c)
        for (int k = 1; k <= 20; ++k) {
            DATAWEPITEM::WeaponTable[c][k].Owned = 0;
            DATAWEPITEM::WeaponTable[c][k].Stock = 0;
        }
    for (const StockRow& r : kStartStock) DATAWEPITEM::WeaponTable[r.itemClass][r.number].Stock = r.stock;
    for (int m = 1; m <= 20; ++m)
        for (int t = 1; t <= 5; ++t) {
            Records::CompanionRecord& model = CompanionTable[m];
            model.TechState[t] = 0;
            model.TechWeight[t] = 0;
            model.TechKind[t] = 0;
        }
    hensu::PlayFrames = 0;
    hensu::PlaySeconds = 0;
    hensu::PlayMinutes = 0;
    hensu::PlayHours = 0;
    modBackHyoziH::DayCount = 0;
    NewSystem::PhaseDefeatCount = 0;
    modBackHyoziH::TimeOfDay = 1;
    for (int m = 1; m <= 37; ++m) modMAP::MapAwayCount[m] = 0;
}

void NewGame() {
    ClearMapStates();
    InitItems();
    InitCharacters();
    hensu::ProgressCounters[1] = 0;
    hensu::LeaderIndex = 1;
    hensu::CompanionIndex = 0;
    modMAP::BuildMapByNumber(1);
    modMAP::RoomX = 6;
    modMAP::RoomY = 6;
    ActorSlots::ActorX[1] = 560;
    ActorSlots::ActorY[1] = 280;
    modmenuMAIN::ResetReturnPoint();
    modCASTSET::ResetLeaderState();
    FormVM::GameMode = 1;
    SetUpParty();
    modMAP::EnterRoom();
}

bool StartFromSlot(std::string* error) {
    const int16_t slot = FILELOAD::CurrentSaveSlot;
    // The slot is read and checked before anything is reset: a slot that
    // cannot be loaded leaves the running game as it was.
    FILELOAD::SaveData saved;
    std::string fault;
    const FILELOAD::SlotState state = FILELOAD::ReadSaveSlot(slot, saved, &fault);
    if (state != FILELOAD::SlotState::Saved) {
        if (error) *error = state == FILELOAD::SlotState::Empty ? "the slot holds no save" : fault;
        return false;
    }
    ClearMapStates();
    InitItems();
    InitCharacters();
    modCASTSET::ResetLeaderState();
    FormVM::GameMode = 1;
    hensu::ProgressCounters[1] = 0;
    // Defaults that the slot overwrites.
    modMAP::RoomX = 3;
    modMAP::RoomY = 3;
    modMAP::MapName = kHomeForest;
    ActorSlots::ActorX[1] = 560;
    ActorSlots::ActorY[1] = 280;
    modmenuMAIN::ResetReturnPoint();
    FILELOAD::LoadGame(slot, saved);
    modMAP::RebuildCurrentMap();
    modShop::ApplyStockWeaponBonus();
    SetUpParty();
    modMAP::EnterRoom();
    return true;
}

}  // namespace FILESYSTEM
