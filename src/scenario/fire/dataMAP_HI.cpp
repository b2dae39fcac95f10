// The fire temple's events: the dispatcher as rules (the entrance, the
// pedestal, the guardian's bridge), the pedestal placed on entry, and the
// four scenes by leader with what each sets as it is queued.
#include "scenario/fire/dataMAP_HI.h"

#include <cstdint>
#include <string>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"

namespace dataMAP_HI {

namespace {

using namespace ActorSlots;
using MapFrame::LeaderIs;
using MapFrame::LeaderMotion;
using MapFrame::Only;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

// ---- the story's state ----

constexpr int16_t kKeyItems = 17, kStaffNumber = 1;  // the fire staff
constexpr int16_t kStaffFlag = 93;                   // 2: the staff stands on the pedestal
constexpr int16_t kStaffPlaced = 2;
constexpr int16_t kGuardianFlag = 74;  // 1: the guardian's fight has opened
constexpr int16_t kCounter = 8;        // 1: the arrival was remarked on

int16_t& Staffs() { return DATAWEPITEM::WeaponTable[kKeyItems][kStaffNumber].Owned; }
bool StaffPlaced() { return hensu::StoryFlags[kStaffFlag] >= kStaffPlaced; }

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
    Only(Tia, Says("tiaF5", "Pここは炎の神殿みたい。")),
    Only(Tia, Says("tiaF5", "Pでも、まだ炎の杖を持ってない。E先に杖を探しに行こう。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pここが炎の神殿か。")),
    Only(Mor, Says("morF1", "Pだが炎の杖がまだない。E先に杖を探そう。")),
    Only(Cro, Says("croF1", "Pここは炎の神殿みたいね。")),
    Only(Cro, Says("croF1", "Pでも炎の杖がないわ。E先に探しに行きましょう。")),
    Only(Liv, Says("livF1", "Pおっ、炎の神殿じゃねえか。")),
    Only(Liv, Says("livF1", "Pけど杖がねえとどうにもならねえな。E先に探しに行こうぜ。")),
    Only(Ril, Says("rilF1", "Pここは炎の神殿ね。")),
    Only(Ril, Says("rilF1", "Pでも炎の杖がまだないわ。E先に探しましょう。")),
    kClose,
    WaitFrames(30),
    MapFrame::WarpByPlace(1),  // back to the wasteland's (10, 8)
};

constexpr SceneLine kArrival[] = {
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pここが炎の神殿……。")),
    Only(Tia, Says("tiaF5", "Pすごく暑い……。E溶けちゃいそう。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pここが炎の神殿か。")),
    Only(Mor, Says("morF1", "Pひどい暑さだな。E長居は無用だ。")),
    Only(Cro, Says("croF1", "Pここが炎の神殿ね。")),
    Only(Cro, Says("croF1", "Pなんて暑さなの……。E気をつけて進みましょう。")),
    Only(Liv, Says("livF1", "Pここが炎の神殿か！")),
    Only(Liv, Says("livF1", "Pあっちいな、おい！Eオレさまの頭が焼けちまうぜ！")),
    Only(Ril, Says("rilF1", "Pここが炎の神殿……。")),
    Only(Ril, Says("rilF1", "Pとっても暑いわ。Eお肌が焼けちゃう。")),
};

// The guardian's lines up to the leader's stance, whose name is the
// leader's key followed by "comB1".
constexpr SceneLine kGuardian[] = {
    {206, 1, "", 300, 240},  // the leader
    {206, 4, "", 330, 250},  // the companion
    {206, 5, "", 550, 250},  // the guardian
    {5, 0, "gear"},
    MapFrame::SayAt(2, MapFrame::kFaceRight, "damF1", 50, 210, "PEEES　　　　　　　　　　　　　　　炎の神殿守護者"),
    {25},  // the arena: the room is locked
};
constexpr SceneLine kGuardianAfterStance[] = {MapFrame::CompanionMotion("comB1")};

// The staff set into the pedestal, up to the victory motion.
constexpr SceneLine kPedestal[] = {
    Only(Tia, Says("tiaF5", "Pこれが炎の神殿の台座……。")),
    Only(Tia, Says("tiaF5", "Pここに炎の杖を納めるんだね。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pこれが炎の神殿の台座か。")),
    Only(Mor, Says("morF1", "Pここに杖を納めればいいんだな。")),
    Only(Cro, Says("croF1", "Pこれが炎の神殿の台座ね。")),
    Only(Cro, Says("croF1", "Pここに杖を納めましょう。")),
    Only(Liv, Says("livF1", "Pこれが台座か。")),
    Only(Liv, Says("livF1", "Pよっしゃ、E杖をぶっさしてやるぜ！")),
    Only(Ril, Says("rilF1", "Pこれが炎の神殿の台座ね。")),
    Only(Ril, Says("rilF1", "Pここに杖を納めるのね。")),
    {19, 0, "flash2"},
    {17, kStaffFlag, "", kStaffPlaced},
    kClose,
    WaitFrames(90),
    Only(Tia, Says("tiaF4", "Pこれで、E炎の神殿はもう大丈夫！")),
    Only(Mor, Says("morF1", "Pこれで炎の神殿はもう安心だ。")),
    Only(Cro, Says("croF1", "Pこれで炎の神殿はもう大丈夫ね。")),
    Only(Liv, Says("livF1", "Pこれで炎の神殿も安泰だぜ！")),
    Only(Ril, Says("rilF1", "Pこれで炎の神殿はもう大丈夫よ。")),
    Only(Ril, LeaderMotion("rilwin1")),  // and once more below, as every leader's
};
constexpr SceneLine kPedestalFade[] = {
    kClose,
    {15, 0, "", 1000},  // the music fades out
    WaitFrames(120),
    {13},  // the picture fades out
    WaitFrames(90),
    {222, 0},  // a recollection
};

// ---- the pedestal ----

constexpr int16_t kPedestalSlot = 5, kGuardianSlot = 5;
constexpr int16_t kPedestalType = 22;
constexpr float kPedestalX = 362.0f, kPedestalY = 288.0f, kPedestalHeight = 100.0f;
constexpr int16_t kPedestalRoomX = 13, kPedestalRoomY = 5;

// ---- the dispatcher ----

bool StaffMissing(int16_t) { return !StaffPlaced() && Staffs() == 0; }
bool FirstArrival(int16_t) { return hensu::ProgressCounters[kCounter] <= 0; }
bool PedestalStands(int16_t) { return !(hensu::StoryFlags[kStaffFlag] > 1) && ActorTable[kPedestalSlot].State > 0; }
bool GuardianWaits(int16_t) { return hensu::StoryFlags[kGuardianFlag] == 0; }

// Every other call in these rooms, and any call elsewhere, plays nothing.
constexpr MapFrame::EventRule kRules[] = {
    {1, 5, StaffMissing, FireTempleNoStaffScene},
    {1, 5, FirstArrival, FireTempleArrivalScene},
    {13, 5, PedestalStands, FireTemplePedestalScene},
    {12, 5, GuardianWaits, FireGuardianScene},
};

std::string SlotMotion(int16_t slot, const char* motion) { return ActorTable[slot].Key + motion; }

}  // namespace

// ---- the scenes ----

void FireTempleNoStaffScene() { MapFrame::WriteScene(kNoStaff); }

void FireTempleArrivalScene() {
    MapFrame::WriteScene(kArrival);
    hensu::ProgressCounters[kCounter] = 1;
}

void FireGuardianScene() {
    MapFrame::SceneWriter w;
    w.Add(kGuardian);
    w.Add(7, 0, SlotMotion(1, "comB1"), 0, 0, "");
    w.Add(kGuardianAfterStance);
    w.Add(7, kGuardianSlot, SlotMotion(kGuardianSlot, "waz2"), 0, 0, "");
    w.End();
    hensu::StoryFlags[kGuardianFlag] = 1;
}

void FireTemplePedestalScene() {
    NewSystem::SpinPedestalLight();
    MapFrame::SceneWriter w;
    w.Add(kPedestal);
    w.Add(7, 0, SlotMotion(1, "win1"), 0, 0, "");
    w.Add(kPedestalFade);
    w.End();
    Staffs() = 0;  // the staff stays in the pedestal
}

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }

void RoomEnterHook() {
    if (modMAP::RoomX != kPedestalRoomX || modMAP::RoomY != kPedestalRoomY || StaffPlaced()) return;
    ActorX[kPedestalSlot] = kPedestalX;
    ActorY[kPedestalSlot] = kPedestalY;
    SenM::PlaceMonster(kPedestalSlot, kPedestalType);
    ActorHeight[kPedestalSlot] = kPedestalHeight;
}

}  // namespace dataMAP_HI
