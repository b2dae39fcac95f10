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
#include "scenario/common/TempleFrame.h"

namespace dataMAP_MI {

namespace {

using namespace ActorSlots;
using MapFrame::SceneLine;
using namespace TempleFrame::Lines;
using MapFrame::WaitFrames;

// ---- the story's state ----

// The water staff; flag 94 2 once it stands on the pedestal, flag 78 1 once
// the guardian's scene was queued, counter 6 1 arrived, 2 inscription read,
// 3 staff placed.
constexpr TempleFrame::Temple kTemple = {.name = "水",
                                         .staffNumber = 2,
                                         .staffFlag = 94,
                                         .guardianFlag = 78,
                                         .counter = 6,
                                         .entrance = {10, 5},
                                         .pedestal = {5, 5}};
constexpr int16_t kCandleNumber = 10;
constexpr int16_t kCandlesNeeded = 4;

int16_t Candles() { return DATAWEPITEM::WeaponTable[TempleFrame::kKeyItems][kCandleNumber].Owned; }
int16_t Counter() { return hensu::ProgressCounters[static_cast<size_t>(kTemple.counter)]; }
bool StaffPlaced() { return TempleFrame::StaffPlaced(kTemple); }

// ---- the scenes' lines ----

// The pedestal's inscription.
constexpr SceneLine Inscription(const char* text) { return Says("damF1", text); }

constexpr SceneLine kArrival[] = {
    kTiaPonders,
    TiaSays("Pここが水の神殿……。E静かで、ひんやりしてる。"),
    kTiaAtEase,
    MorSays("Pここが水の神殿か。E気を引き締めていこう。"),
    CroSays("Pここが水の神殿ね。E足もとに気をつけましょう。"),
    LivSays("Pここが水の神殿か！"),
    LivSays("Pよーし、Eここはオレさまが暴れまくってやるぜ！"),
    RilSays("Pここが水の神殿……。E水の匂いがするわ。"),
};

// The inscription, read at the pedestal.
constexpr SceneLine kInscription[] = {
    Inscription("P『この台座の力は、E魔法の氷によって封じられた。』"),
    Inscription("P『杖を還さんとする者は、E神殿の四隅に置かれし魔法のキャンドルをE集めよ。』"),
};

constexpr SceneLine kPedestalSealed[] = {
    TiaSays("Pこれが水の神殿の台座……。"),
    kTiaPonders,
    TiaSays("Pでも、光っていない。E聞いていた話と違う……。"),
    MorSays("Pこれが水の神殿の台座か。"),
    MorSays("Pだが光っていないな。E聞いた話と違う。"),
    CroSays("Pこれが台座ね。"),
    CroSays("Pでも光っていないわ。E話と違うわね。"),
    LivSays("Pこれが台座か。"),
    LivSays("Pなんだよ、ちっとも光ってねえじゃねえか。"),
    LivSays("Pオレさまの頭のほうがE光ってるくらいだぜ！", "livF4"),
    RilSays("Pこれが水の神殿の台座ね。"),
    RilSays("Pでも光っていないわ。E話と違う……。"),
    kClose,
    WaitFrames(30),
    TiaSays("Pあれ？"),
    TiaSays("P台座に何か書いてある。"),
    kTiaAtEase,
    MorSays("P待て、台座に何か書いてあるぞ。"),
    CroSays("P見て、台座に文字が書いてあるわ。"),
    LivSays("Pん？"),
    LivSays("P何か書いてあるぜ。"),
    RilSays("P台座に何か書いてあるわ。"),
    kInscription[0],
    kInscription[1],
};

constexpr SceneLine kCandlesMissing[] = {
    TiaSays("Pキャンドルがまだ足りないみたい。"),
    MorSays("Pキャンドルがまだ足りないな。"),
    CroSays("Pキャンドルがまだ足りないわ。"),
    LivSays("Pキャンドルがまだ足りねえな。"),
    RilSays("Pキャンドルがまだ足りないわね。"),
    kInscription[0],
    kInscription[1],
};

// The leader, the companion and the guardian beside the pedestal.
constexpr TempleFrame::GuardianStage kStage = {{380, 270}, {400, 280}, {600, 270}};

// The staff set into the pedestal: the leader's lines before it.
constexpr SceneLine kStaff[] = {
    TiaSays("Pこれで……いいのかな。"),
    TiaSays("P水の杖を、E台座に納めよう。"),
    kTiaAtEase,
    MorSays("Pこれでいいはずだ。"),
    MorSays("P杖を台座に納めるぞ。"),
    CroSays("Pこれでいいのかしら。"),
    CroSays("P杖を納めましょう。"),
    LivSays("Pこれでいいんだな？"),
    LivSays("Pよっしゃ、E杖をぶっさしてやるぜ！"),
    RilSays("Pこれでいいのね。"),
    RilSays("Pもったいないけど……"),
    RilSays("Eしかたないわね。"),  // continues the page
};
constexpr SceneLine kSecondEndMark = {0};

// ---- the rooms' actors ----

constexpr int16_t kActorSlot = TempleFrame::kEventSlot;  // the pedestal, the statue or the guardian
constexpr int16_t kAttendantSlots[] = {6, 7};
constexpr int16_t kGuardianType = 19, kAttendantType = 20, kStatueType = 21, kPedestalType = 22;
constexpr int16_t kGuardianReturnDelay = 500;

struct Place {
    float x, y;
};
constexpr Place kStatuePlace = {650.0f, 280.0f};
constexpr Place kAttendantPlaces[] = {{650.0f, 200.0f}, {680.0f, 430.0f}};
constexpr MapFrame::PlacementRow kPlacements[] = {
    TempleFrame::PedestalPlacement<kTemple>(kPedestalType, 512, 268, 0),
};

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

bool InscriptionUnread(int16_t) { return Counter() < 2 && Candles() < kCandlesNeeded; }
bool CandlesStillMissing(int16_t) { return Candles() < kCandlesNeeded && Counter() == 2; }
bool StaffDue(int16_t) { return !StaffPlaced() && Candles() >= kCandlesNeeded; }
// On entry only: a touch in these rooms (the statue's) plays nothing, and a
// fight started then would lose its scene for good.
bool GuardianDue(int16_t trigger) {
    return trigger == 0 && TempleFrame::GuardianWaits<kTemple>(trigger) && Candles() >= kCandlesNeeded;
}
bool StatueDue(int16_t trigger) {
    return trigger == 0 && TempleFrame::GuardianWaits<kTemple>(trigger) && Candles() < kCandlesNeeded;
}

// clang-format off
constexpr MapFrame::EventRule kRules[] = {
    // room, condition, what it queues or does
    TempleFrame::NoStaffRule<kTemple>(SceneWaterNoStaff),
    TempleFrame::ArrivalRule<kTemple>(SceneWaterArrival),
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

}  // namespace

// ---- the scenes ----

void SceneWaterArrival() { TempleFrame::WriteArrivalScene(kTemple, kArrival); }

void SceneWaterNoStaff() { TempleFrame::WriteNoStaffScene(kTemple, 2); }  // to the coast's (1, 1)

void SceneWaterPedestalSealed() {
    MapFrame::WriteScene(kPedestalSealed);
    hensu::ProgressCounters[static_cast<size_t>(kTemple.counter)] = 2;
}

void SceneWaterCandlesMissing() { MapFrame::WriteScene(kCandlesMissing); }

void SceneWaterGuardian() {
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
    TempleFrame::WriteGuardianScene(kTemple, kStage);
}

void SceneWaterStaff() {
    modMAP::CurrentRoom().OutdoorLight = 2;
    hensu::ProgressCounters[static_cast<size_t>(kTemple.counter)] = 3;
    DX3DM::PlaySE(0, "\\def\\warp2", 500, 1);
    NewSystem::SpinPedestalLight();
    DX3DM::LoadTextureSlot(30, "\\bcag\\cgc\\WT01.vwn", 0xFF010010u, DX3DM::TextureFilter::Linear);
    MapFrame::SceneWriter w;
    TempleFrame::AddPedestalScene(w, kTemple, kStaff);
    w.Add(kSecondEndMark);
    w.End();
    TempleFrame::Staffs(kTemple) = 0;
}

// ---- the dispatcher and the hook ----

void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger, MapFrame::OtherRooms::Keep); }

void RoomEnterHook() { MapFrame::PlaceByRows(kPlacements); }

}  // namespace dataMAP_MI
