// The ground temple's events: the dispatcher as rules over the doors, the
// switch, the pedestal and the guardian; the room-entry hook's event actors;
// a door or the switch opening (the floor saved and built again at once);
// the guardian, locked-door and staff scenes.
#include "scenario/temples/dataMAP_TI.h"

#include <string>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/temples/dataMAP_TI_Floors.h"

namespace dataMAP_TI {

namespace {

using namespace ActorSlots;
using MapFrame::SceneLine;

constexpr int16_t kEventSlot = TempleFrame::kEventSlot;
constexpr int16_t kKeyClass = TempleFrame::kKeyItems, kKeyNumber = 11;
// The earth staff; flag 96 2 once it stands on the pedestal, flag 79 1 once
// the guardian's scene was queued.
constexpr TempleFrame::Temple kTemple = {.name = "地", .staffNumber = 4, .staffFlag = 96, .guardianFlag = 79};
constexpr int16_t kStaffChapter = 7;

int16_t& Keys() { return DATAWEPITEM::WeaponTable[kKeyClass][kKeyNumber].Owned; }
bool EventActorPresent() { return ActorTable[kEventSlot].State > 0; }

// ---- the scenes ----

// Every window of the door and staff scenes is the temples' low window with
// the first character's face, whoever leads.
using TempleFrame::kClose;
using TempleFrame::Says;
constexpr SceneLine SetFlag(int16_t flag, int16_t value) { return {17, flag, "", value}; }

std::string LeaderKey();
// The party and the guardian; the leader's stance by the leader's own key.
constexpr TempleFrame::GuardianStage kStage = {{300, 270}, {330, 280}, {600, 270}, LeaderKey, true};

constexpr SceneLine kLockedDoor[] = {
    Says("tiaF5", "Pこの扉、開かない……。"),
    MapFrame::LeaderMotion("tiaTOKU1"),
    Says("tiaF5", "P鍵穴があるね。Eどこかで鍵を見つけないと。"),
    MapFrame::LeaderMotion("tiacom1"),
};

constexpr SceneLine kGroundStaff[] = {
    MapFrame::Chapter(kStaffChapter),
    Says("tiaF5", "Pここが、この神殿の台座……。"),
    MapFrame::LeaderMotion("tiaTOKU1"),
    Says("tiaF5", "P大地の杖を、Eここに置けばいいんだね。"),
    MapFrame::LeaderMotion("tiacom1"),
    SetFlag(kTemple.staffFlag, TempleFrame::kStaffPlaced),
    MapFrame::Sound("flash2"),
    kClose,
    MapFrame::WaitFrames(90),
    Says("tiaF4", "Pこれで、E地の神殿はもう大丈夫。"),
    MapFrame::LeaderMotion("tiawin1"),
};

std::string LeaderKey() {
    const Records::CastRecord* leader = acKYOTU::LeaderRecord();
    return leader ? leader->Key : std::string();
}

// ---- opening ----

void PlayOpeningSound() { DX3DM::PlaySE(0, "\\def\\dl1", ActorX[1], 2); }

// The floor built again at once, so the room in front of the player changes.
void RebuildCurrentFloor() {
    if (const FloorRow* floor = CurrentFloor()) MapFrame::RebuildMapInPlace(BuildFloor, floor->map);
}

void OpenDoor() {
    ClearEventQueueHead();
    ActorTable[kEventSlot].State = 0;
    PlayOpeningSound();
    RebuildCurrentFloor();
    Keys() = static_cast<int16_t>(Keys() - 1);
}

// A door touched: with a key held and the door still locked it opens;
// without a key the locked-door scene plays. Anything else reaching the
// door's room (no door actor, a door already open) plays nothing and uses
// no key.
void TouchDoor(const LockRow& door) {
    if (EventActorPresent() && Keys() <= 0) {
        SceneLockedDoor();
        return;
    }
    int16_t& flag = hensu::StoryFlags[static_cast<size_t>(door.flag)];
    if (!EventActorPresent() || flag != 0) {
        modMAP::EventResult = -1;
        return;
    }
    flag = 1;
    int16_t x = modMAP::RoomX, y = modMAP::RoomY;
    if (door.way == Way::Up) {
        OpenTempleDoorUp(x, y);
    } else {
        OpenTempleDoorDown(x, y);
    }
}

// ---- the dispatcher ----

template <size_t I>
void TouchDoorOf() {
    TouchDoor(kDoors[I]);
}
template <size_t I>
constexpr MapFrame::EventRule DoorRule() {
    return {kDoors[I].x, kDoors[I].y, nullptr, TouchDoorOf<I>};
}

void PressSwitch() {
    if (EventActorPresent()) OpenTempleSeal();
}
void TouchPedestal() {
    if (TempleFrame::PedestalStands<kTemple>(0)) {
        SceneGroundStaff();
    } else {
        ClearEventQueueHead();
    }
}
void MeetGuardian() {
    if (TempleFrame::GuardianWaits<kTemple>(0)) {
        SceneGroundGuardian();
    } else {
        modMAP::EventResult = -1;
    }
}

// Floor by floor (floor 2 has none), room and what it does; a room that no
// rule names is left alone.
constexpr MapFrame::EventRule kFloor1Rules[] = {
    DoorRule<0>(),
    DoorRule<1>(),
    DoorRule<2>(),
    {kSwitchRoom.x, kSwitchRoom.y, nullptr, PressSwitch},
};
constexpr MapFrame::EventRule kFloor3Rules[] = {
    DoorRule<3>(),
    DoorRule<4>(),
    {kPedestalRoom.x, kPedestalRoom.y, nullptr, TouchPedestal},
    {kGuardianRoom.x, kGuardianRoom.y, nullptr, MeetGuardian},
};
static_assert(kDoors[0].map == 24 && kDoors[1].map == 24 && kDoors[2].map == 24, "floor 1's doors");
static_assert(kDoors[3].map == 26 && kDoors[4].map == 26, "floor 3's doors");

// ---- the hook ----

struct ActorRow {
    int16_t map, x, y;
    int16_t flag, atMost;  // placed while the flag is at most this
    int16_t type;
    float actorX, actorY;
};
constexpr int16_t kDoorType = 20, kSwitchType = 21, kPedestalType = 22;
constexpr ActorRow DoorActor(const LockRow& d) {
    return {d.map, d.x, d.y, d.flag, 0, kDoorType, 512.0f, d.way == Way::Up ? 100.0f : 470.0f};
}
constexpr ActorRow kActors[] = {
    {24, kSwitchRoom.x, kSwitchRoom.y, kSwitchFlag, 0, kSwitchType, 512.0f, 270.0f},
    DoorActor(kDoors[0]),
    DoorActor(kDoors[1]),
    DoorActor(kDoors[2]),
    DoorActor(kDoors[3]),
    DoorActor(kDoors[4]),
    {26, kPedestalRoom.x, kPedestalRoom.y, kTemple.staffFlag, 1, kPedestalType, 512.0f, 260.0f},
};

}  // namespace

const FloorRow* CurrentFloor() {
    for (const FloorRow& f : kFloors)
        if (modMAP::MapName == f.name) return &f;
    return nullptr;
}

void MapEvent(int16_t& trigger) {
    const FloorRow* floor = CurrentFloor();
    if (!floor) return;  // the garden, whose own dispatcher has run
    if (floor->map == 24) MapFrame::RunEventRules(kFloor1Rules, trigger, MapFrame::OtherRooms::Keep);
    if (floor->map == 26) MapFrame::RunEventRules(kFloor3Rules, trigger, MapFrame::OtherRooms::Keep);
}

void RoomEnterHook() {
    const FloorRow* floor = CurrentFloor();
    if (!floor) return;
    for (const ActorRow& a : kActors) {
        if (a.map != floor->map || a.x != modMAP::RoomX || a.y != modMAP::RoomY) continue;
        if (hensu::StoryFlags[static_cast<size_t>(a.flag)] > a.atMost) continue;
        ActorX[kEventSlot] = a.actorX;
        ActorY[kEventSlot] = a.actorY;
        SenM::PlaceMonster(kEventSlot, a.type);
        ActorHeight[kEventSlot] = 0;
    }
}

bool SaveTempleFloor() {
    if (!CurrentFloor()) return false;
    return modMAP::SaveMapState();
}

void OpenTempleDoorUp(int16_t&, int16_t&) { OpenDoor(); }
void OpenTempleDoorDown(int16_t&, int16_t&) { OpenDoor(); }

void OpenTempleSeal() {
    hensu::StoryFlags[kSwitchFlag] = 1;
    ClearEventQueueHead();
    ActorTable[kEventSlot].State = 0;
    PlayOpeningSound();
    RebuildCurrentFloor();
}

void SceneGroundGuardian() {
    TempleFrame::WriteGuardianScene(kTemple, kStage);
}

void SceneLockedDoor() { MapFrame::WriteScene(kLockedDoor); }

void SceneGroundStaff() {
    NewSystem::SpinPedestalLight();
    MapFrame::SceneWriter w;
    w.Add(kGroundStaff);
    w.Add(TempleFrame::kFadeToRecollection);
    w.End();
    hensu::ProgressCounters[1] = kStaffChapter;
    TempleFrame::Staffs(kTemple) = 0;
}

void ClearEventQueueHead() {
    for (size_t i = 1; i <= 5; ++i) dataMAP1::EventQueue[i].Kind = 0;
}

}  // namespace dataMAP_TI
