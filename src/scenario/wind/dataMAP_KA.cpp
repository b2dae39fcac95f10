// The wind temple's events: the dispatcher as rules by floor (the entrance,
// the switch, the pedestal, the guardian), the switch and the pedestal
// placed on entry, the four scenes by leader with what each sets as it is
// queued, and the switch that opens floor 3's pit at once.
#include "scenario/wind/dataMAP_KA.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "combat/ActorSlots.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/TempleFrame.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/wind/dataMAP_KA_Floors.h"

namespace dataMAP_KA {

namespace {

using namespace ActorSlots;
using namespace TempleFrame::Lines;
using TempleFrame::kEventSlot;
using MapFrame::SceneLine;

// ---- the story's state ----

constexpr TempleFrame::Temple kTemple = {.name = "風", .staffNumber = 3, .staffFlag = 95, .guardianFlag = 76,
                                         .counter = 7, .entrance = {1, 4}, .pedestal = {2, 1}};
constexpr size_t kSwitchFlag = 118;  // 1: floor 3's pit is open
constexpr int16_t kBackToTheGarden = 5;  // the warp by place to the garden's (15, 1)

// ---- the scenes' lines ----

constexpr SceneLine kArrival[] = {
    kTiaPonders,
    TiaSays("Pここが風の神殿……。"),
    TiaSays("P台座は、Eきっと上の階にあるんだね。"),
    kTiaAtEase,
    MorSays("Pここが風の神殿か。"),
    MorSays("P台座は上の階だろう。E登っていくしかないな。"),
    CroSays("Pここが風の神殿ね。"),
    CroSays("P台座はきっと上の階よ。E上を目指しましょう。"),
    LivSays("Pここが風の神殿か！"),
    LivSays("P台座は上のほうだな。Eてっぺんまで登ってやるぜ！"),
    RilSays("Pここが風の神殿……。"),
    RilSays("P台座は上の階にあるはずね。E登りましょう。"),
};

// The leader, the companion and the guardian, which drops in from above.
constexpr TempleFrame::GuardianStage kStage = {{300, 270}, {330, 280}, {600, 270}, nullptr, true};

// The leader's lines before the staff is set.
constexpr SceneLine kPedestal[] = {
    TiaSays("Pこれが風の神殿の台座……。"),
    TiaSays("Pここに風の杖を納めるんだね。"),
    kTiaAtEase,
    MorSays("Pこれが風の神殿の台座か。"),
    MorSays("Pここに杖を納めればいいんだな。"),
    CroSays("Pこれが風の神殿の台座ね。"),
    CroSays("Pここに杖を納めましょう。"),
    LivSays("Pこれが台座か。"),
    LivSays("Pよっしゃ、E杖をぶっさしてやるぜ！"),
    RilSays("Pこれが風の神殿の台座ね。"),
    RilSays("Pここに杖を納めるのね。"),
};

// ---- the dispatcher ----

bool SwitchPresent(int16_t) { return ActorTable[kEventSlot].State > 0; }

constexpr MapFrame::EventRule kFloor1Rules[] = {
    TempleFrame::NoStaffRule<kTemple>(WindTempleNoStaffScene),
    TempleFrame::ArrivalRule<kTemple>(WindTempleArrivalScene),
};
constexpr MapFrame::EventRule kFloor3Rules[] = {{2, 1, SwitchPresent, WindTempleSwitchEvent}};
constexpr MapFrame::EventRule kFloor6Rules[] = {
    TempleFrame::PedestalRule<kTemple>(WindTemplePedestalScene),
    TempleFrame::GuardianRule<kTemple>({2, 2}, WindTempleGuardianScene),
};

// ---- the hook ----

bool SwitchStands() { return hensu::StoryFlags[kSwitchFlag] == 0; }
constexpr int16_t kSwitchType = 21, kPedestalType = 22;
constexpr MapFrame::PlacementRow kFloor3Objects[] = {
    {2, 1, SwitchStands, kEventSlot, kSwitchType, 512, 290, MapFrame::kKeepPlaced, 0}};
constexpr MapFrame::PlacementRow kFloor6Objects[] = {
    TempleFrame::PedestalPlacement<kTemple>(kPedestalType, 512, 280, 0)};

// The six floors by their whole names: their rules (none: every room plays
// nothing) and the objects their hook places.
struct FloorEvents {
    std::string_view name;
    std::span<const MapFrame::EventRule> rules;
    std::span<const MapFrame::PlacementRow> objects;
};
constexpr FloorEvents kFloors[] = {
    {"風神殿", kFloor1Rules, {}}, {"風神殿2", {}, {}}, {"風神殿3", kFloor3Rules, kFloor3Objects},
    {"風神殿4", {}, {}},          {"風神殿5", {}, {}}, {"風神殿6", kFloor6Rules, kFloor6Objects},
};

// The floor whose whole name MapName is; nullptr elsewhere (the garden,
// whose name begins the same).
const FloorEvents* CurrentFloor() {
    for (const FloorEvents& f : kFloors)
        if (modMAP::MapName == f.name) return &f;
    return nullptr;
}

constexpr int16_t kQueueHead = 5;  // entries 0 to 5 emptied by the switch

}  // namespace

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) {
    const FloorEvents* floor = CurrentFloor();
    if (!floor) return;  // the garden: its own dispatcher's result stands
    MapFrame::RunEventRules(floor->rules, trigger);
}

void RoomEnterHook() {
    if (const FloorEvents* floor = CurrentFloor()) MapFrame::PlaceByRows(floor->objects);
}

// ---- the scenes ----

void WindTempleNoStaffScene() { TempleFrame::WriteNoStaffScene(kTemple, kBackToTheGarden); }

void WindTempleArrivalScene() { TempleFrame::WriteArrivalScene(kTemple, kArrival); }

void WindTempleGuardianScene() { TempleFrame::WriteGuardianScene(kTemple, kStage); }

void WindTemplePedestalScene() {
    NewSystem::SpinPedestalLight();
    MapFrame::SceneWriter w;
    TempleFrame::AddPedestalScene(w, kTemple, kPedestal, TempleFrame::RilCheers::Once);
    w.End();
    TempleFrame::Staffs(kTemple) = 0;  // the staff stays in the pedestal
}

void WindTempleSwitchEvent() {
    hensu::StoryFlags[kSwitchFlag] = 1;
    for (int16_t i = 0; i <= kQueueHead; ++i) dataMAP1::EventQueue[static_cast<size_t>(i)].Kind = 0;
    dataMAP1::SceneQueued = 1;  // the event starts and ends in this frame
    ActorTable[kEventSlot].State = 0;
    DX3DM::PlaySE(0, "\\def\\dl1", ActorX[1], 2);
    MapFrame::RebuildMapInPlace(BuildFloor, 29);  // floor 3 again at once, its pit open
}

}  // namespace dataMAP_KA
