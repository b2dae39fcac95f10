// The fire temple's events: the dispatcher as rules (the entrance, the
// pedestal, the guardian's bridge), the pedestal placed on entry, and the
// four scenes by leader with what each sets as it is queued.
#include "scenario/fire/dataMAP_HI.h"

#include <cstdint>

#include "field/NewSystem.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/TempleFrame.h"

namespace dataMAP_HI {

namespace {

using MapFrame::SceneLine;
using namespace TempleFrame::Lines;

// ---- the story's state ----

// The fire staff; flag 93 2 once it stands on the pedestal, flag 74 1 once
// the guardian's fight has opened, counter 8 1 once the arrival was
// remarked on.
constexpr TempleFrame::Temple kTemple = {.name = "炎",
                                         .staffNumber = 1,
                                         .staffFlag = 93,
                                         .guardianFlag = 74,
                                         .counter = 8,
                                         .entrance = {1, 5},
                                         .pedestal = {13, 5}};
constexpr TempleFrame::Room kGuardianRoom = {12, 5};

// ---- the scenes' lines ----

constexpr SceneLine kArrival[] = {
    kTiaPonders,
    TiaSays("Pここが炎の神殿……。"),
    TiaSays("Pすごく暑い……。E溶けちゃいそう。"),
    kTiaAtEase,
    MorSays("Pここが炎の神殿か。"),
    MorSays("Pひどい暑さだな。E長居は無用だ。"),
    CroSays("Pここが炎の神殿ね。"),
    CroSays("Pなんて暑さなの……。E気をつけて進みましょう。"),
    LivSays("Pここが炎の神殿か！"),
    LivSays("Pあっちいな、おい！Eオレさまの頭が焼けちまうぜ！"),
    RilSays("Pここが炎の神殿……。"),
    RilSays("Pとっても暑いわ。Eお肌が焼けちゃう。"),
};

// The leader, the companion and the guardian on the bridge.
constexpr TempleFrame::GuardianStage kStage = {{300, 240}, {330, 250}, {550, 250}};

// The staff set into the pedestal: the leader's lines before it.
constexpr SceneLine kPedestal[] = {
    TiaSays("Pこれが炎の神殿の台座……。"),
    TiaSays("Pここに炎の杖を納めるんだね。"),
    kTiaAtEase,
    MorSays("Pこれが炎の神殿の台座か。"),
    MorSays("Pここに杖を納めればいいんだな。"),
    CroSays("Pこれが炎の神殿の台座ね。"),
    CroSays("Pここに杖を納めましょう。"),
    LivSays("Pこれが台座か。"),
    LivSays("Pよっしゃ、E杖をぶっさしてやるぜ！"),
    RilSays("Pこれが炎の神殿の台座ね。"),
    RilSays("Pここに杖を納めるのね。"),
};

// ---- the pedestal ----

constexpr int16_t kPedestalType = 22;
constexpr MapFrame::PlacementRow kPlacements[] = {
    TempleFrame::PedestalPlacement<kTemple>(kPedestalType, 362, 288, 100),
};

// ---- the dispatcher ----

// Every other call in these rooms, and any call elsewhere, plays nothing.
constexpr MapFrame::EventRule kRules[] = {
    TempleFrame::NoStaffRule<kTemple>(FireTempleNoStaffScene),
    TempleFrame::ArrivalRule<kTemple>(FireTempleArrivalScene),
    TempleFrame::PedestalRule<kTemple>(FireTemplePedestalScene),
    TempleFrame::GuardianRule<kTemple>(kGuardianRoom, FireGuardianScene),
};

// The guardian's own motion after both stances.
void GuardianStrikes(MapFrame::SceneWriter& w) { TempleFrame::AddActorMotion(w, TempleFrame::kEventSlot, "waz2"); }

}  // namespace

// ---- the scenes ----

void FireTempleNoStaffScene() { TempleFrame::WriteNoStaffScene(kTemple, 1); }  // back to the wasteland's (10, 8)

void FireTempleArrivalScene() { TempleFrame::WriteArrivalScene(kTemple, kArrival); }

void FireGuardianScene() { TempleFrame::WriteGuardianScene(kTemple, kStage, GuardianStrikes); }

void FireTemplePedestalScene() {
    NewSystem::SpinPedestalLight();
    MapFrame::SceneWriter w;
    TempleFrame::AddPedestalScene(w, kTemple, kPedestal);
    w.End();
    TempleFrame::Staffs(kTemple) = 0;  // the staff stays in the pedestal
}

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

void RoomEnterHook() { MapFrame::PlaceByRows(kPlacements); }

}  // namespace dataMAP_HI
