// The south-west forest's events: the dispatcher's three room blocks as
// rules, ril standing in the resting place, and the water staff's five
// scenes with what each does as it is queued.
#include "scenario/outer/dataMAP3.h"

#include <algorithm>
#include <cstdint>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/outer/dataMAP4.h"

namespace dataMAP3 {

namespace {

using namespace ActorSlots;
using MapFrame::CloseWindowP1;
using MapFrame::Faces;
using MapFrame::FadeIn;
using MapFrame::FadeOut;
using MapFrame::LeaderFaces;
using MapFrame::LeaderMotion;
using MapFrame::Motion;
using MapFrame::MoveTo;
using MapFrame::Music;
using MapFrame::SayAt;
using MapFrame::SceneLine;
using MapFrame::Shake;
using MapFrame::Sound;
using MapFrame::WaitFrames;

constexpr int16_t kStaffFlag = 81;  // 0 ril not met, 1 met, 2 the staff seen, 3 the fight, 4 handed over
int16_t& Staff81() { return hensu::StoryFlags[kStaffFlag]; }
int16_t Chapter() { return hensu::ProgressCounters[1]; }
int16_t& StaffOwned() { return DATAWEPITEM::WeaponTable[17][2].Owned; }

constexpr int16_t kRilSlot = 5, kRilHandOverSlot = 6, kGuardianSlot = 8, kCompanionSlot = 4;
constexpr int16_t kRilType = 23, kGuardianType = 16;
constexpr int16_t kFacingLeft = 0;  // toward smaller x

// ril speaks low at (70, 320), the leader high at (50, 40); in the staff
// room both swap places and styles.
constexpr SceneLine Ril(const char* text) { return SayAt(1, 1, "rilF1", 70, 320, text); }
constexpr SceneLine Tia(const char* text) { return SayAt(2, 2, "tiaF4", 50, 40, text); }
constexpr SceneLine TiaLow(const char* face, const char* text) { return SayAt(2, 2, face, 70, 320, text); }
constexpr SceneLine RilHigh(const char* text) { return SayAt(1, 2, "rilF1", 50, 40, text); }
constexpr SceneLine TiaLowStyle1(const char* text) { return SayAt(2, 1, "tiaF4", 70, 320, text); }
constexpr SceneLine FaceLeader(int16_t slot) { return {34, slot}; }
constexpr SceneLine SlotScript(int16_t slot, const char* name) { return {205, slot, name}; }

// ---- ril in the resting place ----

constexpr SceneLine kRilWatching[] = {
    Ril("Pう～ん、困ったわねぇ……。"),
    LeaderMotion("tiaTOKU1"),
    Ril("Pどうにかして、Eあれを手に入れられないかしら。E高く売れそうなのに。"),
    Ril("Pでも、Eあれを守ってる化け物とは、Eやり合いたくないのよねぇ……。"),
    Tia("Pあの……、Eどうかしたんですか？"),
    FaceLeader(kRilSlot),
    SlotScript(kRilSlot, "pribkam2"),
    Ril("Pえっ！？　な、E何でもないわよ！Eほら、先を急ぐんでしょ？"),
    LeaderMotion("tiakam1"),
};

constexpr SceneLine kRilHurryOn[] = {
    FaceLeader(kRilSlot),
    LeaderMotion("tiaTOKU1"),
    Ril("Pまだいたの？Eほらほら、先を急ぎなさいよ。"),
    LeaderMotion("tiakam1"),
};

// The garden counter as the ril scenes leave it: at least 1, never lowered,
// so that the arrival scenes of the gardens, the coast and the magic forest
// once seen are not played again.
constexpr int16_t kGardenCounter = 3;
int16_t GardenCounterAfterRil() { return std::max<int16_t>(hensu::ProgressCounters[kGardenCounter], 1); }

void WriteRilScene(std::span<const SceneLine> lines) {
    MapFrame::SceneWriter w;
    w.Add(lines);
    w.Add(16, kGardenCounter, "", GardenCounterAfterRil(), 0, "");
    w.End();
}

// ---- the staff ----

constexpr SceneLine kStaffSighted[] = {
    LeaderMotion("tiaTOKU1"),
    TiaLow("tiaF4", "Pあれは……、E神殿の杖かな？"),
    LeaderMotion("tiakam1"),
};

constexpr SceneLine kGuardianFight[] = {
    LeaderFaces(kFacingLeft),
    LeaderMotion("tiaTOKU1"),
    Music("fight"),
    {25},
    Sound("step4"),
    TiaLow("tiaF1b", "Pきゃっ！？"),
    LeaderMotion("tiacom1"),
};
constexpr float kGuardianX = 340.0f, kGuardianY = 280.0f, kGuardianDrop = -500.0f;

constexpr SceneLine kHandedOver[] = {
    WaitFrames(90),
    LeaderMotion("tiaTOKU1"),
    Music("forest"),
    TiaLowStyle1("Pはぁ、はぁ……。"),
    RilHigh("Pパチパチパチ……。Eいやぁ、お見事お見事！"),
    LeaderFaces(1),
    Faces(kCompanionSlot, 0),
    TiaLowStyle1("Pあ、Eさっきの……。"),
    CloseWindowP1(1),
    CloseWindowP1(2),
    FadeOut(),
    WaitFrames(30),
    MoveTo(1, 440, 310),
    MoveTo(kRilHandOverSlot, 550, 310),
    MoveTo(kCompanionSlot, 420, 340),
    FadeIn(),
    Music("vecde"),
    RilHigh("Pあの恐ろしい化け物がいなくなって、E助かったわぁ。"),
    RilHigh("Pその杖、Eじつはわたしのなのよね。E返してくれる？"),
    TiaLowStyle1("Pでもこれ、E神殿にまつられている杖じゃ……？"),
    Shake(10),
    RilHigh("Pぎくっ！"),
    Faces(kRilHandOverSlot, 1),
    RilHigh("Pな、何だ、E知ってたの……。Eじゃあ、あきらめるしかないかしら。"),
    CloseWindowP1(1),
    CloseWindowP1(2),
    WaitFrames(60),
    TiaLowStyle1("Pもしかして、E神殿の人なんですか？"),
    Faces(kRilHandOverSlot, 0),
    RilHigh("Pそ、そう！　そうなのよ！Eわたし、神殿の者なの！"),
    RilHigh("Eだから、Eその杖を返してちょうだい。"),
    TiaLowStyle1("Pそうだったんですか。Eはい、お返しします。"),
    RilHigh("Pあら、E素直な子ねぇ……。Eおほん、E感謝してあげるわ！"),
    Faces(kRilHandOverSlot, 0),
    RilHigh("Pあなた、E名前は何ていうの？"),
    TiaLowStyle1("Pティアです。"),
    TiaLowStyle1("Eあなたのお名前は？"),
    RilHigh("Pわたし？　E名乗るほどの者じゃないわ。"),
    Faces(kRilHandOverSlot, 1),
    RilHigh("Pでも、Eどうしてもって言うなら……。"),
    CloseWindowP1(1),
    CloseWindowP1(2),
    WaitFrames(60),
    RilHigh("P美と知恵の大魔導師、Eとでも呼んでもらおうかしら！"),
    TiaLowStyle1("P……大魔導師さん？"),
    Faces(kRilHandOverSlot, 0),
    Shake(10),
    RilHigh("Pお～っほっほっほ！"),
    RilHigh("Pさぁて、Eこの杖をさっそく売りに……Eじゃなくて、届けに行かなくちゃ。"),
    RilHigh("Pじゃあね～！"),
    CloseWindowP1(1),
    Motion(kRilHandOverSlot, "priccom1"),
    TiaLowStyle1("Pあっ、E大魔導師さ～ん！"),
    CloseWindowP1(1),
    CloseWindowP1(2),
    FadeOut(),
    WaitFrames(30),
    Music("forest"),
    MoveTo(kRilHandOverSlot, 10, 20),
    {220, kRilHandOverSlot},
    FadeIn(),
    LeaderMotion("tiacom1"),
};
constexpr float kRilHandOverX = 10.0f, kRilHandOverY = 20.0f;

constexpr int16_t kStaffRoomX = 2, kStaffRoomY = 4;

// ---- the dispatcher ----

bool Staff81Is0(int16_t) { return Staff81() == 0; }
bool Staff81Below3(int16_t) { return Staff81() < 3; }
bool Staff81AtMost1(int16_t) { return Staff81() <= 1; }
bool StaffHeldAnd81Is3(int16_t) { return StaffOwned() >= 1 && Staff81() == 3; }
bool StaffHeldAnd81Is2(int16_t) { return StaffOwned() >= 1 && Staff81() == 2; }
bool ChapterAtMost1(int16_t) { return Chapter() <= 1; }
bool Chapter2To4(int16_t) { return Chapter() >= 2 && Chapter() <= 4; }
bool Chapter5(int16_t) { return Chapter() == 5; }

// The staff thread's next value, written before its scene.
template <int16_t Value, void (*Scene)()>
void StaffStep() {
    Staff81() = Value;
    Scene();
}

// Three blocks, one per room, each in its order; the hand-over is tried
// before the fight, so a call that starts the fight never hands the staff
// over too.
constexpr MapFrame::EventRule kRules[] = {
    // room, condition, scene (with the thread's value written first)
    {3, 4, Staff81Is0, StaffStep<1, SceneRilWatching>},
    {3, 4, Staff81Below3, SceneRilHurryOn},
    {kStaffRoomX, kStaffRoomY, Staff81AtMost1, StaffStep<2, SceneStaffSighted>},
    {kStaffRoomX, kStaffRoomY, StaffHeldAnd81Is3, StaffStep<4, SceneStaffHandedOver>},
    {kStaffRoomX, kStaffRoomY, StaffHeldAnd81Is2, StaffStep<3, SceneStaffGuardianFight>},
    {5, 1, ChapterAtMost1, dataMAP4::SceneTurnBack1},
    {5, 1, Chapter2To4, dataMAP4::SceneTurnBack2},
    {5, 1, Chapter5, dataMAP4::SceneTurnBack3},
};

constexpr float kRilX = 125.0f, kRilY = 260.0f;

}  // namespace

void SceneRilWatching() { WriteRilScene(kRilWatching); }

void SceneRilHurryOn() { WriteRilScene(kRilHurryOn); }

void SceneStaffSighted() { MapFrame::WriteScene(kStaffSighted); }

void SceneStaffGuardianFight() {
    SenM::SpawnMonster(kGuardianSlot, kGuardianType);  // above 14: whatever the room's count
    ActorX[kGuardianSlot] = kGuardianX;
    ActorY[kGuardianSlot] = kGuardianY;
    ActorHeight[kGuardianSlot] = kGuardianDrop;
    MapFrame::WriteScene(kGuardianFight);
    modMAP::CurrentRoom().ClearEvent = 1;  // beating it raises the room's cleared event
}

void SceneStaffHandedOver() {
    SenM::PlaceMonster(kRilHandOverSlot, kRilType);
    ActorY[kRilHandOverSlot] = kRilHandOverY;
    ActorX[kRilHandOverSlot] = kRilHandOverX;
    ActorTable[kRilHandOverSlot].Facing = kFacingLeft;
    StaffOwned() = 0;
    MapFrame::WriteScene(kHandedOver);
    modMAP::RoomGrid[kStaffRoomX][kStaffRoomY].ArenaLock = 0;
}

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger, MapFrame::OtherRooms::Keep); }

void RoomEnterHook() {
    if (Staff81() > 2) return;
    ActorX[kRilSlot] = kRilX;
    ActorY[kRilSlot] = kRilY;
    SenM::PlaceMonster(kRilSlot, kRilType);
    ActorTable[kRilSlot].Facing = kFacingLeft;
}

}  // namespace dataMAP3
