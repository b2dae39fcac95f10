// The light temple's events on its two floors, and the scenes the simple
// temple shares: the dispatcher as the temples' rules (the entrance, the
// pedestal) and its own (the climbing hint, the lights room and its
// guardian), the pedestal placed on entry, and the scenes by leader with
// what each sets as it is queued.
#include "scenario/light/dataMAP_LI.h"

#include <cstdint>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/TempleFrame.h"

namespace dataMAP_LI {

namespace {

using namespace ActorSlots;
using namespace TempleFrame::Lines;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

constexpr int16_t kClimbHinted = 2;  // counter 10 after the climbing hint
constexpr int16_t kGuardianType = 20, kAttendantType = 19, kPedestalType = 22;

bool OnFirstFloor() { return modMAP::MapName == "光神殿"; }
bool OnSecondFloor() { return modMAP::MapName == "光神殿2"; }

// ---- the scenes' lines ----

constexpr SceneLine kNoStaff[] = {
    kTiaPonders,
    TiaSays("Pここは光の神殿みたい。"),
    TiaSays("Pでも、まだ光の杖を持ってない。E先に杖を探しに行こう。"),
    MorSays("Pここが光の神殿か。"),
    CroSays("Pここは光の神殿みたいね。"),
    LivSays("Pおっ、光の神殿じゃねえか。"),
    RilSays("Pここは光の神殿ね。"),
    RilSays("Pでも光の杖がまだないわ。E先に探しましょう。"),
};
constexpr int16_t kGardenWarp = 6;  // the light garden's (8, 4)

constexpr SceneLine kArrival[] = {
    kTiaPonders,
    TiaSays("Pここが光の神殿……。"),
    MorSays("Pここが光の神殿か。"),
    CroSays("Pここが光の神殿ね。"),
    LivSays("Pここが光の神殿か！"),
    RilSays("Pここが光の神殿……。"),
};

constexpr SceneLine kClimbHint[] = {
    WaitFrames(30),
    kTiaPonders,
    TiaSays("Pこのくらいの高さの壁なら、E登れそうだね。"),
    kTiaAtEase,
    MorSays("Pこの高さの壁なら、E登れそうだな。"),
    CroSays("Pこの高さなら、E登れそうね。"),
    LivSays("Pこんくらいの壁なら、Eよじ登れそうだぜ。"),
    RilSays("Pこの高さの壁なら、E登れそうよ。"),
};

constexpr TempleFrame::GuardianStage kStage = {{300, 270}, {330, 280}, {600, 270}};

// The staff set into the pedestal: the lines before, and after the pause.
constexpr SceneLine kPedestal[] = {
    TiaSays("Pこれが光の神殿の台座……。"),
    TiaSays("Pここに光の杖を納めるんだね。"),
    MorSays("Pこれが台座か。Eここに光の杖を納めればいいんだな。"),
    CroSays("Pこれが台座ね。Eここに光の杖を納めましょう。"),
    LivSays("Pこれが台座か。Eよっしゃ、杖をぶっさしてやるぜ！"),
    RilSays("Pこれが光の神殿の台座ね。"),
    RilSays("Pここに光の杖を納めるのね。"),
};

constexpr SceneLine kLightsHint[] = {
    Says("damF1", "Pここより先、自然の光は届かぬ……。"),
    Says("damF1", "P神殿内の三つの光を探すがよい"),
};

// ---- the dispatcher ----

bool PedestalWaits(int16_t) { return OnSecondFloor() && TempleFrame::StaffNotPlaced<kTemple>(); }
bool ClimbNotHinted(int16_t) {
    return OnFirstFloor() && hensu::ProgressCounters[static_cast<size_t>(kTemple.counter)] < kClimbHinted;
}
bool LightsMissingHere(int16_t t) { return OnFirstFloor() && LightsMissing(t); }
bool GuardianWaitsHere(int16_t t) {
    return OnFirstFloor() && !LightsMissing(t) && TempleFrame::GuardianWaits<kTemple>(t);
}

void QueueClimbHint() {
    LightTempleClimbHintScene();
    hensu::ProgressCounters[static_cast<size_t>(kTemple.counter)] = kClimbHinted;
}
void QueueGuardian() { StartGuardian(6, SceneGuardianIntro); }

constexpr MapFrame::EventRule kRules[] = {
    TempleFrame::NoStaffRule<kTemple>(LightTempleNoStaffScene),
    TempleFrame::ArrivalRule<kTemple>(LightTempleArrivalScene),
    {9, 4, PedestalWaits, LightTemplePedestalScene},
    {4, 2, ClimbNotHinted, QueueClimbHint},
    {4, 6, ClimbNotHinted, QueueClimbHint},
    {6, 4, LightsMissingHere, LightTempleLightsHintScene},
    {6, 4, GuardianWaitsHere, QueueGuardian},
};

bool PedestalToPlace() { return OnSecondFloor() && TempleFrame::StaffNotPlaced<kTemple>(); }
constexpr MapFrame::PlacementRow kPedestalRow[] = {
    {9, 4, PedestalToPlace, TempleFrame::kEventSlot, kPedestalType, 512, 268, MapFrame::kKeepPlaced, 0},
};

}  // namespace

bool LightsMissing(int16_t) {
    return hensu::StoryFlags[121] + hensu::StoryFlags[122] + hensu::StoryFlags[123] < 3;
}

// ---- the scenes ----

void LightTempleNoStaffScene() { TempleFrame::WriteNoStaffScene(kNoStaff, kGardenWarp); }

void LightTempleArrivalScene() { TempleFrame::WriteArrivalScene(kTemple, kArrival); }

void LightTempleClimbHintScene() {
    MapFrame::WriteScene(kClimbHint);
    hensu::ProgressCounters[static_cast<size_t>(kTemple.counter)] = 1;
}

void SceneGuardianIntro() {
    constexpr int16_t g = TempleFrame::kEventSlot;
    ActorHeight[g] = -3000;  // it drops in from far above
    ActorJumpOffset[g] = -3000;
    ActorTable[1].Facing = 1;
    ActorTable[4].Facing = 0;
    ActorTable[g].Facing = 1;
    TempleFrame::WriteGuardianScene(kTemple, kStage);
}

void WriteLightsHint(std::span<const SceneLine> lines) {
    MapFrame::SceneWriter w;
    w.Add(WaitFrames(30));
    w.Add(lines);
    w.End();
}

void LightTempleLightsHintScene() { WriteLightsHint(kLightsHint); }

void LightTemplePedestalScene() {
    NewSystem::SpinPedestalLight();
    MapFrame::SceneWriter w;
    TempleFrame::AddPedestalScene(w, kTemple, kPedestal, TempleFrame::RilCheers::Once);
    w.End();
    TempleFrame::Staffs(kTemple) = 0;  // the staff stays in the pedestal
}

void StartGuardian(int16_t roomX, void (*scene)()) {
    modMAP::BuildCursorY = 4;
    modMAP::BuildCursorX = roomX;
    modMAP::BuildRoom().RespawnDelay = 500;  // its enemies no longer come back once spent
    SenM::SpawnMonster(TempleFrame::kEventSlot, kGuardianType);
    SenM::SpawnMonster(6, kAttendantType);
    SenM::SpawnMonster(7, kAttendantType);
    scene();
}

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

void RoomEnterHook() { MapFrame::PlaceByRows(kPedestalRow); }

}  // namespace dataMAP_LI
