// The water temple's events: the dispatcher as rules (the entrance, the
// pedestal, the four rooms beside it), the guardian's fight and the statue,
// the pedestal placed on entry, and the six scenes by leader with what each
// sets as it is queued.
#include "scenario/temples/dataMAP_MI.h"

#include <cstdint>
#include <string>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "scenario/common/MapFrame.h"

namespace dataMAP_MI {

namespace {

using namespace ActorSlots;
using MapFrame::LeaderIs;
using MapFrame::LeaderMotion;
using MapFrame::Only;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

// ---- the story's state ----

constexpr int16_t kKeyItems = 17;
constexpr int16_t kStaffNumber = 2, kCandleNumber = 10;
constexpr int16_t kCandlesNeeded = 4;
constexpr int16_t kStaffFlag = 94;     // 2: the staff stands on the pedestal
constexpr int16_t kStaffPlaced = 2;
constexpr int16_t kGuardianFlag = 78;  // 1: the guardian's scene was queued
constexpr int16_t kCounter = 6;        // 1 arrived, 2 inscription read, 3 staff placed

int16_t Staffs() { return DATAWEPITEM::WeaponTable[kKeyItems][kStaffNumber].Owned; }
int16_t Candles() { return DATAWEPITEM::WeaponTable[kKeyItems][kCandleNumber].Owned; }
int16_t Counter() { return hensu::ProgressCounters[kCounter]; }
bool StaffPlaced() { return hensu::StoryFlags[kStaffFlag] >= kStaffPlaced; }

// ---- the scenes' lines ----

// Every window stands low, at (70, 320), in window 2 with its face on style
// 2; the guardian's title stands higher.
constexpr SceneLine Says(const char* face, const char* text) {
    return MapFrame::SayAt(2, MapFrame::kFaceRight, face, MapFrame::kWindow1X, MapFrame::kWindow1Y, text);
}
constexpr SceneLine Inscription(const char* text) { return Says("damF1", text); }
// The window closed and a wait, written field by field.
constexpr SceneLine kClose = {-2, 1, "", 1000};

constexpr auto Tia = LeaderIs<1>;
constexpr auto Mor = LeaderIs<2>;
constexpr auto Cro = LeaderIs<3>;
constexpr auto Liv = LeaderIs<4>;
constexpr auto Ril = LeaderIs<5>;

constexpr SceneLine kArrival[] = {
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pここが水の神殿……。E静かで、ひんやりしてる。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pここが水の神殿か。E気を引き締めていこう。")),
    Only(Cro, Says("croF1", "Pここが水の神殿ね。E足もとに気をつけましょう。")),
    Only(Liv, Says("livF1", "Pここが水の神殿か！")),
    Only(Liv, Says("livF1", "Pよーし、Eここはオレさまが暴れまくってやるぜ！")),
    Only(Ril, Says("rilF1", "Pここが水の神殿……。E水の匂いがするわ。")),
};

constexpr SceneLine kNoStaff[] = {
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pここは水の神殿みたい。")),
    Only(Tia, Says("tiaF5", "Pでも、まだ水の杖を持ってない。E先に杖を探しに行こう。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pここが水の神殿か。")),
    Only(Mor, Says("morF1", "Pだが水の杖がまだない。E先に杖を探そう。")),
    Only(Cro, Says("croF1", "Pここは水の神殿みたいね。")),
    Only(Cro, Says("croF1", "Pでも水の杖がないわ。E先に探しに行きましょう。")),
    Only(Liv, Says("livF1", "Pおっ、水の神殿じゃねえか。")),
    Only(Liv, Says("livF1", "Pけど杖がねえとどうにもならねえな。E先に探しに行こうぜ。")),
    Only(Ril, Says("rilF1", "Pここは水の神殿ね。")),
    Only(Ril, Says("rilF1", "Pでも水の杖がまだないわ。E先に探しましょう。")),
    kClose,
    WaitFrames(30),
    MapFrame::WarpByPlace(2),  // to the coast's (1, 1)
};

// The inscription, read at the pedestal.
constexpr SceneLine kInscription[] = {
    Inscription("P『この台座の力は、E魔法の氷によって封じられた。』"),
    Inscription("P『杖を還さんとする者は、E神殿の四隅に置かれし魔法のキャンドルをE集めよ。』"),
};

constexpr SceneLine kPedestalSealed[] = {
    Only(Tia, Says("tiaF5", "Pこれが水の神殿の台座……。")),
    Only(Tia, LeaderMotion("tiaTOKU1")),
    Only(Tia, Says("tiaF5", "Pでも、光っていない。E聞いていた話と違う……。")),
    Only(Mor, Says("morF1", "Pこれが水の神殿の台座か。")),
    Only(Mor, Says("morF1", "Pだが光っていないな。E聞いた話と違う。")),
    Only(Cro, Says("croF1", "Pこれが台座ね。")),
    Only(Cro, Says("croF1", "Pでも光っていないわ。E話と違うわね。")),
    Only(Liv, Says("livF1", "Pこれが台座か。")),
    Only(Liv, Says("livF1", "Pなんだよ、ちっとも光ってねえじゃねえか。")),
    Only(Liv, Says("livF4", "Pオレさまの頭のほうがE光ってるくらいだぜ！")),
    Only(Ril, Says("rilF1", "Pこれが水の神殿の台座ね。")),
    Only(Ril, Says("rilF1", "Pでも光っていないわ。E話と違う……。")),
    kClose,
    WaitFrames(30),
    Only(Tia, Says("tiaF5", "Pあれ？")),
    Only(Tia, Says("tiaF5", "P台座に何か書いてある。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "P待て、台座に何か書いてあるぞ。")),
    Only(Cro, Says("croF1", "P見て、台座に文字が書いてあるわ。")),
    Only(Liv, Says("livF1", "Pん？")),
    Only(Liv, Says("livF1", "P何か書いてあるぜ。")),
    Only(Ril, Says("rilF1", "P台座に何か書いてあるわ。")),
    kInscription[0],
    kInscription[1],
};

constexpr SceneLine kCandlesMissing[] = {
    Only(Tia, Says("tiaF5", "Pキャンドルがまだ足りないみたい。")),
    Only(Mor, Says("morF1", "Pキャンドルがまだ足りないな。")),
    Only(Cro, Says("croF1", "Pキャンドルがまだ足りないわ。")),
    Only(Liv, Says("livF1", "Pキャンドルがまだ足りねえな。")),
    Only(Ril, Says("rilF1", "Pキャンドルがまだ足りないわね。")),
    kInscription[0],
    kInscription[1],
};

// The guardian's lines up to the leader's stance, whose name is the
// leader's key followed by "comB1".
constexpr SceneLine kGuardian[] = {
    {206, 1, "", 380, 270},  // the leader
    {206, 4, "", 400, 280},  // the companion
    {206, 5, "", 600, 270},  // the guardian
    {5, 0, "gear"},
    MapFrame::SayAt(2, MapFrame::kFaceRight, "damF1", 50, 210,
                    "PEEES　　　　　　　　　　　　　　　水の神殿守護者"),
    {25},  // the arena: the room is locked
};
constexpr SceneLine kGuardianAfterStance[] = {MapFrame::CompanionMotion("comB1")};

// The staff set into the pedestal, up to the leader's victory motion (its
// key followed by "win1"), then the fade into the recollection.
constexpr SceneLine kStaff[] = {
    Only(Tia, Says("tiaF5", "Pこれで……いいのかな。")),
    Only(Tia, Says("tiaF5", "P水の杖を、E台座に納めよう。")),
    Only(Tia, LeaderMotion("tiacom1")),
    Only(Mor, Says("morF1", "Pこれでいいはずだ。")),
    Only(Mor, Says("morF1", "P杖を台座に納めるぞ。")),
    Only(Cro, Says("croF1", "Pこれでいいのかしら。")),
    Only(Cro, Says("croF1", "P杖を納めましょう。")),
    Only(Liv, Says("livF1", "Pこれでいいんだな？")),
    Only(Liv, Says("livF1", "Pよっしゃ、E杖をぶっさしてやるぜ！")),
    Only(Ril, Says("rilF1", "Pこれでいいのね。")),
    Only(Ril, Says("rilF1", "Pもったいないけど……")),
    Only(Ril, Says("rilF1", "Eしかたないわね。")),  // continues the page
    {19, 0, "flash2"},
    {17, kStaffFlag, "", kStaffPlaced},
    kClose,
    WaitFrames(90),
    Only(Tia, Says("tiaF4", "Pこれで、E水の神殿はもう大丈夫！")),
    Only(Mor, Says("morF1", "Pこれで水の神殿はもう安心だ。")),
    Only(Cro, Says("croF1", "Pこれで水の神殿はもう大丈夫ね。")),
    Only(Liv, Says("livF1", "Pこれで水の神殿も安泰だぜ！")),
    Only(Ril, Says("rilF1", "Pこれで水の神殿はもう大丈夫よ。")),
    Only(Ril, LeaderMotion("rilwin1")),
};
constexpr SceneLine kStaffFade[] = {
    kClose,
    {15, 0, "", 1000},  // the music fades out
    WaitFrames(120),
    {13},  // the picture fades out
    WaitFrames(90),
    {222, 0},  // a recollection
    {0},       // and a second end mark
};

// ---- the rooms' actors ----

constexpr int16_t kActorSlot = 5;  // the pedestal, the statue or the guardian
constexpr int16_t kAttendantSlots[] = {6, 7};
constexpr int16_t kGuardianType = 19, kAttendantType = 20, kStatueType = 21, kPedestalType = 22;
constexpr int16_t kGuardianReturnDelay = 500;

struct Place {
    float x, y;
};
constexpr Place kStatuePlace = {650.0f, 280.0f};
constexpr Place kPedestalPlace = {512.0f, 268.0f};
constexpr Place kAttendantPlaces[] = {{650.0f, 200.0f}, {680.0f, 430.0f}};
constexpr int16_t kPedestalRoomX = 5, kPedestalRoomY = 5;

void StartGuardianFight() {
    modMAP::BuildCursorX = modMAP::RoomX;
    modMAP::BuildCursorY = modMAP::RoomY;
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.RespawnDelay = kGuardianReturnDelay;  // a later entry brings the guardian back
    room.BossType = kGuardianType;
    SenM::SpawnMonster(kActorSlot, kGuardianType);
    for (int16_t slot : kAttendantSlots) SenM::SpawnMonster(slot, kAttendantType);
    SceneWaterGuardian();
}

void StandStatue() {
    modMAP::CurrentRoom().BossType = kStatueType;
    SenM::PlaceMonster(kActorSlot, kStatueType);
    ActorTable[kActorSlot].Facing = 1;
    ActorX[kActorSlot] = kStatuePlace.x;
    ActorY[kActorSlot] = kStatuePlace.y;
    ActorHeight[kActorSlot] = 0;
}

// ---- the dispatcher ----

bool StaffMissing(int16_t) { return !StaffPlaced() && Staffs() == 0; }
bool FirstArrival(int16_t) { return Counter() < 1; }
bool InscriptionUnread(int16_t) { return Counter() < 2 && Candles() < kCandlesNeeded; }
bool CandlesStillMissing(int16_t) { return Candles() < kCandlesNeeded && Counter() == 2; }
bool StaffDue(int16_t) { return !StaffPlaced() && Candles() >= kCandlesNeeded; }
// On entry only: a touch in these rooms (the statue's) plays nothing, and a
// fight started then would lose its scene for good.
bool GuardianDue(int16_t trigger) {
    return trigger == 0 && hensu::StoryFlags[kGuardianFlag] == 0 && Candles() >= kCandlesNeeded;
}
bool StatueDue(int16_t trigger) {
    return trigger == 0 && hensu::StoryFlags[kGuardianFlag] == 0 && Candles() < kCandlesNeeded;
}

// clang-format off
constexpr MapFrame::EventRule kRules[] = {
    // room, condition, what it queues or does
    {10, 5, StaffMissing, SceneWaterNoStaff},
    {10, 5, FirstArrival, SceneWaterArrival},
    {5, 5, InscriptionUnread, SceneWaterPedestalSealed},
    {5, 5, CandlesStillMissing, SceneWaterCandlesMissing},
    {5, 5, StaffDue, SceneWaterStaff},
    // the four rooms beside the pedestal
    {5, 4, GuardianDue, StartGuardianFight}, {5, 4, StatueDue, StandStatue, false},
    {4, 5, GuardianDue, StartGuardianFight}, {4, 5, StatueDue, StandStatue, false},
    {6, 5, GuardianDue, StartGuardianFight}, {6, 5, StatueDue, StandStatue, false},
    {5, 6, GuardianDue, StartGuardianFight}, {5, 6, StatueDue, StandStatue, false},
};
// clang-format on

std::string LeaderMotionName(const char* motion) { return ActorTable[1].Key + motion; }

}  // namespace

// ---- the scenes ----

void SceneWaterArrival() {
    MapFrame::WriteScene(kArrival);
    hensu::ProgressCounters[kCounter] = 1;
}

void SceneWaterNoStaff() { MapFrame::WriteScene(kNoStaff); }

void SceneWaterPedestalSealed() {
    MapFrame::WriteScene(kPedestalSealed);
    hensu::ProgressCounters[kCounter] = 2;
}

void SceneWaterCandlesMissing() { MapFrame::WriteScene(kCandlesMissing); }

void SceneWaterGuardian() {
    MapFrame::SceneWriter w;
    w.Add(kGuardian);
    w.Add(7, 0, LeaderMotionName("comB1"), 0, 0, "");
    w.Add(kGuardianAfterStance);
    w.End();
    ActorTable[kActorSlot].Facing = 1;
    ActorHeight[kActorSlot] = 0;
    for (size_t i = 0; i < std::size(kAttendantSlots); ++i) {
        const int16_t slot = kAttendantSlots[i];
        ActorTable[slot].Facing = 1;
        ActorX[slot] = kAttendantPlaces[i].x;
        ActorY[slot] = kAttendantPlaces[i].y;
    }
    ActorTable[1].Facing = 1;
    ActorTable[4].Facing = 0;
    hensu::StoryFlags[kGuardianFlag] = 1;
}

void SceneWaterStaff() {
    modMAP::CurrentRoom().OutdoorLight = 2;
    hensu::ProgressCounters[kCounter] = 3;
    DX3DM::PlaySE(0, "\\def\\warp2", 500, 1);
    NewSystem::SpinPedestalLight();
    DX3DM::LoadTextureSlot(30, "\\bcag\\cgc\\WT01.vwn", 0xFF010010u, DX3DM::TextureFilter::Linear);
    MapFrame::SceneWriter w;
    w.Add(kStaff);
    w.Add(7, 0, LeaderMotionName("win1"), 0, 0, "");
    w.Add(kStaffFade);
    w.End();
    DATAWEPITEM::WeaponTable[kKeyItems][kStaffNumber].Owned = 0;
}

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger, MapFrame::OtherRooms::Keep); }

void RoomEnterHook() {
    if (modMAP::RoomX != kPedestalRoomX || modMAP::RoomY != kPedestalRoomY || StaffPlaced()) return;
    ActorX[kActorSlot] = kPedestalPlace.x;
    ActorY[kActorSlot] = kPedestalPlace.y;
    SenM::PlaceMonster(kActorSlot, kPedestalType);
    ActorHeight[kActorSlot] = 0;
}

}  // namespace dataMAP_MI
