// The magic forest's events: the heroine's pose in the exit room (8, 1), the
// gate keeper of (1, 0) who lets only the first character pass, starts her
// recollection and later sends the party on to the demon temple; the hook
// that stands the gate keeper and the entrance effect in her room.
#include <cstdint>
#include <span>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/outer/dataMAP9.h"

namespace dataMAP9 {

namespace {

using namespace ActorSlots;
using MapFrame::CloseWindow;
using MapFrame::LeaderIs;
using MapFrame::LeaderMotion;
using MapFrame::Only;
using MapFrame::SceneLine;
using MapFrame::WaitFrames;

// ---- the scenes ----

constexpr SceneLine GateKeeper(const char* text) { return MapFrame::Say1(MapFrame::kFaceRight, "elsF2", text); }
constexpr SceneLine FadeOut() { return {13}; }
constexpr SceneLine FadeIn() { return {12}; }
constexpr SceneLine Place(int16_t slot, int16_t x, int16_t y) { return {206, slot, "", x, y}; }
constexpr SceneLine Facing(int16_t slot, int16_t facing) { return {43, slot, "", facing}; }
constexpr SceneLine SlotMotion(int16_t slot, const char* name) { return {7, slot, name}; }
constexpr SceneLine Recollection() { return {222, 0}; }
constexpr SceneLine LeaveTheRoom() { return {226, 0}; }  // from (1, 0): to the demon temple

constexpr int16_t kKeeperSlot = 5, kEffectSlot = 6;

// "close": window 1, then window 2.
constexpr SceneLine kClose[] = {CloseWindow(1), CloseWindow(2)};

// How a meeting begins: the screen goes dark, the heroine and the gate
// keeper face each other, the light comes back.
constexpr SceneLine kMeetingBegins[] = {
    FadeOut(),          WaitFrames(30),    LeaderMotion("tiaTOKU1"),
    Place(1, 410, 305), Place(kKeeperSlot, 620, 305), Place(4, 400, 340),
    Facing(1, 1),       Facing(kKeeperSlot, 0),        FadeIn(),
};
// How it ends: the gate keeper vanishes into the dark.
constexpr SceneLine kKeeperVanishes[] = {
    WaitFrames(90), SlotMotion(kKeeperSlot, "pelsend1"), FadeOut(), WaitFrames(60)};

constexpr SceneLine kArrivalPose[] = {
    Only(LeaderIs<1>, LeaderMotion("tiaTOKU1")),
};

constexpr SceneLine kFirstWords[] = {
    GateKeeper("PE　ようこそ、夢の主よ。E　お待ちしていました。"),
    GateKeeper("PE　この場所は、魔王の神殿とE　この世界とをつなぐ所です。"),
    GateKeeper("PE　あなたがその気なら、E　神殿へお連れしましょう。"),
};
constexpr SceneLine kReturnWords[] = {
    GateKeeper("PE　この世界へ戻ってきたのですね。"),
    GateKeeper("PE　では、もう一度E　魔王の神殿へお送りします。"),
    GateKeeper("PE　お金に余裕があるのなら、E　ワープリングを使うほうが早いですよ。"),
};
constexpr SceneLine kSendOffWords[] = {
    Only(LeaderIs<1>, LeaderMotion("tiaTOKU1")),
    GateKeeper("PE　ようこそ。"),
    GateKeeper("PE　それでは、E　魔王の神殿へ移ります。"),
};
constexpr SceneLine kRefusalWords[] = {
    GateKeeper("PE　ここから先へは、E　夢の主しか入れません。"),
};

// A meeting: its beginning, the gate keeper's words, her vanishing, and
// where it leads.
void WriteMeeting(std::span<const SceneLine> words, std::span<const SceneLine> after) {
    MapFrame::SceneWriter w;
    w.Add(kClose);
    w.Add(kMeetingBegins);
    w.Add(words);
    w.Add(kClose);
    w.Add(kKeeperVanishes);
    w.Add(after);
    w.End();
}
constexpr SceneLine kIntoTheRecollection[] = {Recollection()};
constexpr SceneLine kOnToTheTemple[] = {LeaderMotion("tiakam1"), LeaveTheRoom()};

// ---- the dispatcher ----

constexpr int16_t kPoseX = 8, kPoseY = 1;
constexpr int16_t kKeeperRoomX = 1, kKeeperRoomY = 0;
constexpr int16_t kGardenArrivals = 3;  // the counter the temple gardens share
constexpr int16_t kKeeperMet = 71, kSendOffDue = 73, kRecollectionChoice = 82;
constexpr int16_t kSixthRecollection = 6;

bool PoseDue(int16_t) { return hensu::ProgressCounters[kGardenArrivals] < 3; }
void QueuePose() {
    SceneArrivalPose();
    hensu::ProgressCounters[kGardenArrivals] = 3;
}

constexpr MapFrame::EventRule kPoseRules[] = {
    {kPoseX, kPoseY, PoseDue, QueuePose},
};

bool FirstLeads() { return hensu::LeaderIndex == 1; }

}  // namespace

void SceneArrivalPose() { MapFrame::WriteScene(kArrivalPose); }
void GateKeeperScene() { WriteMeeting(kFirstWords, kIntoTheRecollection); }
void SceneGateKeeperReturn() { WriteMeeting(kReturnWords, kOnToTheTemple); }

void SceneGateKeeperSendOff() {
    MapFrame::SceneWriter w;
    w.Add(kSendOffWords);
    w.Add(kClose);
    w.Add(WaitFrames(90));
    w.Add(LeaveTheRoom());
    w.End();
}

void SceneGateKeeperRefusal() {
    MapFrame::SceneWriter w;
    w.Add(kRefusalWords);
    w.Add(kClose);
    w.End();
}

void MapEvent(int16_t& trigger) {
    MapFrame::RunEventRules(kPoseRules, trigger, MapFrame::OtherRooms::Keep);
    // Nothing else happens outside the gate keeper's room, not even a refusal
    // of an old scene.
    if (modMAP::RoomX != kKeeperRoomX || modMAP::RoomY != kKeeperRoomY) return;

    // Each test is made whatever the ones before did; the send-off, once
    // due, writes its scene over a meeting's queued in the same call (the
    // meeting's flags stay written).
    bool handled = false;
    int16_t& met = hensu::StoryFlags[kKeeperMet];
    if (met == 0 && trigger == kKeeperSlot) {
        if (FirstLeads()) {
            met = 1;
            hensu::StoryFlags[kRecollectionChoice] = kSixthRecollection;
            GateKeeperScene();
        } else {
            SceneGateKeeperRefusal();
        }
        handled = true;
    }
    if (!handled && met == 1 && trigger == kKeeperSlot) {
        if (FirstLeads()) SceneGateKeeperReturn();
        else SceneGateKeeperRefusal();
        handled = true;
    }
    if (hensu::StoryFlags[kSendOffDue] > 0) {
        SceneGateKeeperSendOff();
        handled = true;
    }
    if (!handled) modMAP::EventResult = -1;
}

void RoomEnterHook() {
    if (modMAP::RoomX != kKeeperRoomX || modMAP::RoomY != kKeeperRoomY) return;
    constexpr int16_t kKeeperType = 26, kEffectType = 20;
    ActorX[kKeeperSlot] = 630;
    ActorY[kKeeperSlot] = 300;
    SenM::PlaceMonster(kKeeperSlot, kKeeperType);
    ActorX[kEffectSlot] = 512;
    ActorY[kEffectSlot] = 280;
    SenM::PlaceMonster(kEffectSlot, kEffectType);
}

}  // namespace dataMAP9
