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
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "scenario/common/MapFrame.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/wind/dataMAP_KA_Floors.h"

namespace dataMAP_KA {

namespace {

using namespace ActorSlots;
using MapFrame::LeaderIs;
using MapFrame::LeaderMotion;
using MapFrame::Only;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

// ---- the story's state ----

constexpr int16_t kKeyItems = 17, kStaffNumber = 3;  // the wind staff
constexpr size_t kStaffFlag = 95;                    // 2: the staff stands on the pedestal
constexpr int16_t kStaffPlaced = 2;
constexpr size_t kGuardianFlag = 76;  // 1: the guardian has appeared
constexpr size_t kSwitchFlag = 118;   // 1: floor 3's pit is open
constexpr size_t kCounter = 7;        // 1: the arrival was remarked on
constexpr int16_t kEventSlot = 5;     // the switch, the pedestal, the guardian

int16_t& Staffs() { return DATAWEPITEM::WeaponTable[kKeyItems][kStaffNumber].Owned; }
bool StaffPlaced() { return hensu::StoryFlags[kStaffFlag] >= kStaffPlaced; }
bool ObjectPresent() { return ActorTable[kEventSlot].State > 0; }

// ---- the scenes' lines ----

// Every window of the leader stands low, at (70, 320), in window 2 with its
// face on style 2.
constexpr SceneLine Says(const char* face, const char* text) {
    return MapFrame::SayAt(2, MapFrame::kFaceRight, face, MapFrame::kWindow1X, MapFrame::kWindow1Y, text);
}
constexpr SceneLine kClose = {-2, 1, "", 1000};

constexpr auto Tia = LeaderIs<1>;
constexpr auto Mor = LeaderIs<2>;
constexpr auto Cro = LeaderIs<3>;
constexpr auto Liv = LeaderIs<4>;
constexpr auto Ril = LeaderIs<5>;

constexpr SceneLine kNoStaff[] = {
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pここは風の神殿みたい。")),
    Only(Tia, Says("tiaF5", "Pでも、まだ風の杖を持ってない。E先に杖を探しに行こう。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pここが風の神殿か。")),
    Only(Mor, Says("morF1", "Pだが風の杖がまだない。E先に杖を探そう。")),
    Only(Cro, Says("croF1", "Pここは風の神殿みたいね。")),
    Only(Cro, Says("croF1", "Pでも風の杖がないわ。E先に探しに行きましょう。")),
    Only(Liv, Says("livF1", "Pおっ、風の神殿じゃねえか。")),
    Only(Liv, Says("livF1", "Pけど杖がねえとどうにもならねえな。E先に探しに行こうぜ。")),
    Only(Ril, Says("rilF1", "Pここは風の神殿ね。")),
    Only(Ril, Says("rilF1", "Pでも風の杖がまだないわ。E先に探しましょう。")),
    kClose,
    WaitFrames(30),
    MapFrame::WarpByPlace(5),  // back to the garden's (15, 1)
};

constexpr SceneLine kArrival[] = {
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pここが風の神殿……。")),
    Only(Tia, Says("tiaF5", "P台座は、Eきっと上の階にあるんだね。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pここが風の神殿か。")),
    Only(Mor, Says("morF1", "P台座は上の階だろう。E登っていくしかないな。")),
    Only(Cro, Says("croF1", "Pここが風の神殿ね。")),
    Only(Cro, Says("croF1", "P台座はきっと上の階よ。E上を目指しましょう。")),
    Only(Liv, Says("livF1", "Pここが風の神殿か！")),
    Only(Liv, Says("livF1", "P台座は上のほうだな。Eてっぺんまで登ってやるぜ！")),
    Only(Ril, Says("rilF1", "Pここが風の神殿……。")),
    Only(Ril, Says("rilF1", "P台座は上の階にあるはずね。E登りましょう。")),
};

// The guardian's lines up to the leader's stance, whose name is the
// leader's key followed by "comB1".
constexpr SceneLine kGuardian[] = {
    MapFrame::MoveTo(1, 300, 270),           // the leader
    MapFrame::MoveTo(4, 330, 280),           // the companion
    MapFrame::MoveTo(kEventSlot, 600, 270),  // the guardian
    MapFrame::Music("gear"),
    MapFrame::SayAt(2, MapFrame::kFaceRight, "damF1", 50, 210, "PEEES　　　　　　　　　　　　　　　風の神殿守護者"),
    {25},  // the arena: the room is locked
};
constexpr SceneLine kGuardianAfterStance[] = {MapFrame::CompanionMotion("comB1")};

// The staff set into the pedestal, up to the victory motion.
constexpr SceneLine kPedestal[] = {
    Only(Tia, Says("tiaF5", "Pこれが風の神殿の台座……。")),
    Only(Tia, Says("tiaF5", "Pここに風の杖を納めるんだね。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pこれが風の神殿の台座か。")),
    Only(Mor, Says("morF1", "Pここに杖を納めればいいんだな。")),
    Only(Cro, Says("croF1", "Pこれが風の神殿の台座ね。")),
    Only(Cro, Says("croF1", "Pここに杖を納めましょう。")),
    Only(Liv, Says("livF1", "Pこれが台座か。")),
    Only(Liv, Says("livF1", "Pよっしゃ、E杖をぶっさしてやるぜ！")),
    Only(Ril, Says("rilF1", "Pこれが風の神殿の台座ね。")),
    Only(Ril, Says("rilF1", "Pここに杖を納めるのね。")),
    MapFrame::Sound("flash2"),
    {17, static_cast<int16_t>(kStaffFlag), "", kStaffPlaced},
    kClose,
    WaitFrames(90),
    Only(Tia, Says("tiaF4", "Pこれで、E風の神殿はもう大丈夫！")),
    Only(Mor, Says("morF1", "Pこれで風の神殿はもう安心だ。")),
    Only(Cro, Says("croF1", "Pこれで風の神殿はもう大丈夫ね。")),
    Only(Liv, Says("livF1", "Pこれで風の神殿も安泰だぜ！")),
    Only(Ril, Says("rilF1", "Pこれで風の神殿はもう大丈夫よ。")),
};
constexpr SceneLine kPedestalFade[] = {
    kClose,
    MapFrame::MusicDown(1000),
    WaitFrames(120),
    MapFrame::FadeOut(),
    WaitFrames(90),
    {222, 0},  // a recollection
};

std::string LeaderMotionName(const char* motion) { return ActorTable[1].Key + motion; }

// ---- the dispatcher ----

bool StaffMissing(int16_t) { return !StaffPlaced() && Staffs() == 0; }
bool FirstArrival(int16_t) { return hensu::ProgressCounters[kCounter] < 1; }
bool SwitchPresent(int16_t) { return ObjectPresent(); }
bool PedestalStands(int16_t) { return !StaffPlaced() && ObjectPresent(); }
bool GuardianWaits(int16_t) { return hensu::StoryFlags[kGuardianFlag] == 0; }

constexpr MapFrame::EventRule kFloor1Rules[] = {
    {1, 4, StaffMissing, WindTempleNoStaffScene},
    {1, 4, FirstArrival, WindTempleArrivalScene},
};
constexpr MapFrame::EventRule kFloor3Rules[] = {{2, 1, SwitchPresent, WindTempleSwitchEvent}};
constexpr MapFrame::EventRule kFloor6Rules[] = {
    {2, 1, PedestalStands, WindTemplePedestalScene},
    {2, 2, GuardianWaits, WindTempleGuardianScene},
};

// ---- the hook ----

bool SwitchStands() { return hensu::StoryFlags[kSwitchFlag] == 0; }
bool PedestalWaits() { return !StaffPlaced(); }
constexpr MapFrame::PlacementRow kFloor3Objects[] = {{2, 1, SwitchStands, kEventSlot, 21, 512, 290,
                                                      MapFrame::kKeepPlaced, 0}};
constexpr MapFrame::PlacementRow kFloor6Objects[] = {{2, 1, PedestalWaits, kEventSlot, 22, 512, 280,
                                                      MapFrame::kKeepPlaced, 0}};

// The six floors by their whole names: their rules (none: every room plays
// nothing) and the objects their hook places.
struct FloorEvents {
    std::string_view name;
    int16_t map;
    std::span<const MapFrame::EventRule> rules;
    std::span<const MapFrame::PlacementRow> objects;
};
constexpr FloorEvents kFloors[] = {
    {"風神殿", 27, kFloor1Rules, {}},       {"風神殿2", 28, {}, {}}, {"風神殿3", 29, kFloor3Rules, kFloor3Objects},
    {"風神殿4", 30, {}, {}},                {"風神殿5", 31, {}, {}}, {"風神殿6", 32, kFloor6Rules, kFloor6Objects},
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

void WindTempleNoStaffScene() { MapFrame::WriteScene(kNoStaff); }

void WindTempleArrivalScene() {
    MapFrame::WriteScene(kArrival);
    hensu::ProgressCounters[kCounter] = 1;
}

void WindTempleGuardianScene() {
    MapFrame::SceneWriter w;
    w.Add(kGuardian);
    w.Add(7, 0, LeaderMotionName("comB1"), 0, 0, "");
    w.Add(kGuardianAfterStance);
    w.End();
    ActorHeight[kEventSlot] = -3000;
    ActorJumpOffset[kEventSlot] = -3000;
    ActorTable[1].Facing = 1;
    ActorTable[4].Facing = 0;
    ActorTable[kEventSlot].Facing = 1;
    hensu::StoryFlags[kGuardianFlag] = 1;
}

void WindTemplePedestalScene() {
    NewSystem::SpinPedestalLight();
    MapFrame::SceneWriter w;
    w.Add(kPedestal);
    w.Add(7, 0, LeaderMotionName("win1"), 0, 0, "");
    w.Add(kPedestalFade);
    w.End();
    Staffs() = 0;  // the staff stays in the pedestal
}

void WindTempleSwitchEvent() {
    hensu::StoryFlags[kSwitchFlag] = 1;
    for (int16_t i = 0; i <= kQueueHead; ++i) dataMAP1::EventQueue[static_cast<size_t>(i)].Kind = 0;
    dataMAP1::SceneQueued = 1;  // the event starts and ends in this frame
    ActorTable[kEventSlot].State = 0;
    DX3DM::PlaySE(0, "\\def\\dl1", ActorX[1], 2);
    // Floor 3 saved and built again at once, its pit open; a floor whose
    // state could not be written is built from the rooms as they stand, so
    // nothing taken comes back from an older file.
    const bool saved = modMAP::SaveMapState();
    modMAP::ClearRoomForBuild();
    BuildFloor(29, saved ? MapFrame::MapState::FromFile : MapFrame::MapState::AsItStands);
    modMAP::PrepareRoomGraphics();
}

}  // namespace dataMAP_KA
