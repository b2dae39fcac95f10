// The light temple's events on its two floors, and the scenes the simple
// temple shares: the dispatcher as rules (the entrance, the pedestal, the
// climbing hint, the lights room and its guardian), the pedestal placed on
// entry, and the scenes by leader with what each sets as it is queued.
#include "scenario/light/dataMAP_LI.h"

#include <cstdint>
#include <string>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"

namespace dataMAP_LI {

namespace {

using namespace ActorSlots;
using MapFrame::LeaderIs;
using MapFrame::LeaderMotion;
using MapFrame::Only;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

// ---- the story's state ----

constexpr int16_t kKeyItems = 17, kStaffNumber = 5;  // the light staff
constexpr int16_t kStaffFlag = 97;                   // 2: the staff stands on the pedestal
constexpr int16_t kStaffPlaced = 2;
constexpr int16_t kGuardianFlag = 75;  // 1: the guardian has appeared
constexpr int16_t kCounter = 10;       // 1 after the arrival, 2 after the climbing hint
constexpr int16_t kClimbHinted = 2;
constexpr int16_t kGuardianSlot = 5, kPedestalSlot = 5;
constexpr int16_t kGuardianType = 20, kAttendantType = 19, kPedestalType = 22;

int16_t& Staffs() { return DATAWEPITEM::WeaponTable[kKeyItems][kStaffNumber].Owned; }
bool StaffPlaced() { return hensu::StoryFlags[kStaffFlag] >= kStaffPlaced; }
bool OnFirstFloor() { return modMAP::MapName == "光神殿"; }
bool OnSecondFloor() { return modMAP::MapName == "光神殿2"; }
std::string LeaderKey() { return ActorTable[1].Key; }

// ---- the scenes' lines ----

// Every window stands low, at (70, 320), in window 2 with its face on
// style 2.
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
    Only(Tia, Says("tiaF5", "Pここは光の神殿みたい。")),
    Only(Tia, Says("tiaF5", "Pでも、まだ光の杖を持ってない。E先に杖を探しに行こう。")),
    Only(Mor, Says("morF1", "Pここが光の神殿か。")),
    Only(Cro, Says("croF1", "Pここは光の神殿みたいね。")),
    Only(Liv, Says("livF1", "Pおっ、光の神殿じゃねえか。")),
    Only(Ril, Says("rilF1", "Pここは光の神殿ね。")),
    Only(Ril, Says("rilF1", "Pでも光の杖がまだないわ。E先に探しましょう。")),
    kClose,
    WaitFrames(30),
    MapFrame::WarpByPlace(6),  // back to the garden's (8, 4)
};

constexpr SceneLine kArrival[] = {
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pここが光の神殿……。")),
    Only(Mor, Says("morF1", "Pここが光の神殿か。")),
    Only(Cro, Says("croF1", "Pここが光の神殿ね。")),
    Only(Liv, Says("livF1", "Pここが光の神殿か！")),
    Only(Ril, Says("rilF1", "Pここが光の神殿……。")),
};

constexpr SceneLine kClimbHint[] = {
    WaitFrames(30),
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pこのくらいの高さの壁なら、E登れそうだね。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pこの高さの壁なら、E登れそうだな。")),
    Only(Cro, Says("croF1", "Pこの高さなら、E登れそうね。")),
    Only(Liv, Says("livF1", "Pこんくらいの壁なら、Eよじ登れそうだぜ。")),
    Only(Ril, Says("rilF1", "Pこの高さの壁なら、E登れそうよ。")),
};

// The guardian's lines up to the leader's stance, whose name is the
// leader's key followed by "comB1".
constexpr SceneLine kGuardian[] = {
    MapFrame::MoveTo(1, 300, 270),  // the leader
    MapFrame::MoveTo(4, 330, 280),  // the companion
    MapFrame::MoveTo(5, 600, 270),  // the guardian
    MapFrame::Music("gear"),
    MapFrame::SayAt(2, MapFrame::kFaceRight, "damF1", 50, 210,
                    "PEEES　　　　　　　　　　　　　　　光の神殿守護者"),
    {25},  // the arena: the room is locked
};
constexpr SceneLine kGuardianAfterStance[] = {MapFrame::CompanionMotion("comB1")};

// The staff set into the pedestal, up to the victory motion.
constexpr SceneLine kPedestal[] = {
    Only(Tia, Says("tiaF5", "Pこれが光の神殿の台座……。")),
    Only(Tia, Says("tiaF5", "Pここに光の杖を納めるんだね。")),
    Only(Mor, Says("morF1", "Pこれが台座か。Eここに光の杖を納めればいいんだな。")),
    Only(Cro, Says("croF1", "Pこれが台座ね。Eここに光の杖を納めましょう。")),
    Only(Liv, Says("livF1", "Pこれが台座か。Eよっしゃ、杖をぶっさしてやるぜ！")),
    Only(Ril, Says("rilF1", "Pこれが光の神殿の台座ね。")),
    Only(Ril, Says("rilF1", "Pここに光の杖を納めるのね。")),
    MapFrame::Sound("flash2"),
    {17, kStaffFlag, "", kStaffPlaced},
    kClose,
    WaitFrames(90),
    Only(Tia, Says("tiaF4", "Pこれで、E光の神殿はもう大丈夫！")),
    Only(Mor, Says("morF1", "Pこれで光の神殿はもう安心だ。")),
    Only(Cro, Says("croF1", "Pこれで光の神殿はもう大丈夫ね。")),
    Only(Liv, Says("livF1", "Pこれで光の神殿も安泰だぜ！")),
    Only(Ril, Says("rilF1", "Pこれで光の神殿はもう大丈夫よ。")),
};
constexpr SceneLine kPedestalFade[] = {
    kClose,
    MapFrame::MusicDown(1000),
    WaitFrames(120),
    MapFrame::FadeOut(),
    WaitFrames(90),
    {222, 0},  // a recollection
};

// ---- the dispatcher ----

bool PedestalWaits(int16_t t) { return OnSecondFloor() && StaffNotSet(t); }
bool ClimbNotHinted(int16_t) { return OnFirstFloor() && hensu::ProgressCounters[kCounter] < kClimbHinted; }
bool LightsMissingHere(int16_t t) { return OnFirstFloor() && LightsMissing(t); }
bool GuardianWaitsHere(int16_t t) { return OnFirstFloor() && !LightsMissing(t) && GuardianWaits(t); }

void QueueClimbHint() {
    LightTempleClimbHintScene();
    hensu::ProgressCounters[kCounter] = kClimbHinted;
}
void QueueGuardian() { StartGuardian(6, SceneGuardianIntro); }

constexpr MapFrame::EventRule kRules[] = {
    {1, 4, StaffMissing, LightTempleNoStaffScene},
    {1, 4, FirstArrival, LightTempleArrivalScene},
    {9, 4, PedestalWaits, LightTemplePedestalScene},
    {4, 2, ClimbNotHinted, QueueClimbHint},
    {4, 6, ClimbNotHinted, QueueClimbHint},
    {6, 4, LightsMissingHere, LightTempleLightsHintScene},
    {6, 4, GuardianWaitsHere, QueueGuardian},
};

bool PedestalToPlace() { return OnSecondFloor() && !StaffPlaced(); }
constexpr MapFrame::PlacementRow kPedestalRow[] = {
    {9, 4, PedestalToPlace, kPedestalSlot, kPedestalType, 512, 268, MapFrame::kKeepPlaced, 0},
};

}  // namespace

// ---- the story's state ----

bool StaffMissing(int16_t) { return !StaffPlaced() && Staffs() == 0; }
bool FirstArrival(int16_t) { return hensu::ProgressCounters[kCounter] < 1; }
bool StaffNotSet(int16_t) { return !StaffPlaced(); }
bool LightsMissing(int16_t) {
    return hensu::StoryFlags[121] + hensu::StoryFlags[122] + hensu::StoryFlags[123] < 3;
}
bool GuardianWaits(int16_t) { return hensu::StoryFlags[kGuardianFlag] == 0; }

// ---- the scenes ----

void LightTempleNoStaffScene() { MapFrame::WriteScene(kNoStaff); }

void LightTempleArrivalScene() {
    MapFrame::WriteScene(kArrival);
    hensu::ProgressCounters[kCounter] = 1;
}

void LightTempleClimbHintScene() {
    MapFrame::WriteScene(kClimbHint);
    hensu::ProgressCounters[kCounter] = 1;
}

void SceneGuardianIntro() {
    ActorHeight[kGuardianSlot] = -3000;  // it drops in from far above
    ActorJumpOffset[kGuardianSlot] = -3000;
    ActorTable[1].Facing = 1;
    ActorTable[4].Facing = 0;
    ActorTable[kGuardianSlot].Facing = 1;
    MapFrame::SceneWriter w;
    w.Add(kGuardian);
    w.Add(7, 0, LeaderKey() + "comB1", 0, 0, "");
    w.Add(kGuardianAfterStance);
    w.End();
    hensu::StoryFlags[kGuardianFlag] = 1;
}

void WriteLightsHint(std::span<const SceneLine> lines) {
    MapFrame::SceneWriter w;
    w.Add(WaitFrames(30));
    w.Add(lines);
    w.End();
}

void LightTempleLightsHintScene() {
    static constexpr SceneLine kLines[] = {
        Says("damF1", "Pここより先、自然の光は届かぬ……。"),
        Says("damF1", "P神殿内の三つの光を探すがよい"),
    };
    WriteLightsHint(kLines);
}

void LightTemplePedestalScene() {
    NewSystem::SpinPedestalLight();
    MapFrame::SceneWriter w;
    w.Add(kPedestal);
    w.Add(7, 0, LeaderKey() + "win1", 0, 0, "");
    w.Add(kPedestalFade);
    w.End();
    Staffs() = 0;  // the staff stays in the pedestal
}

void StartGuardian(int16_t roomX, void (*scene)()) {
    modMAP::BuildCursorY = 4;
    modMAP::BuildCursorX = roomX;
    modMAP::BuildRoom().RespawnDelay = 500;  // its enemies no longer come back once spent
    SenM::SpawnMonster(kGuardianSlot, kGuardianType);
    SenM::SpawnMonster(6, kAttendantType);
    SenM::SpawnMonster(7, kAttendantType);
    scene();
}

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

void RoomEnterHook() { MapFrame::PlaceByRows(kPedestalRow); }

}  // namespace dataMAP_LI
