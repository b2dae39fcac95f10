// The switchboard between the rooms and the map modules' events, and the
// start of a scene.
//
// The map modules' dispatchers and room-entry hooks are not there yet:
// triggers are counted and declined, and no hook runs.
#include "field/modMAP.h"

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "enemies/tekiACT.h"
#include "events/KAIWA.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"

namespace modMAP {

int16_t EventResult = 0;
int32_t MapEventCount = 0;
int16_t LastMapEventTrigger = 0;

// STAND-IN (map events): counts the trigger and declines it.
void RunMapEvents(int16_t& trigger) {
    EventResult = 0;
    ++MapEventCount;
    LastMapEventTrigger = trigger;
    EventResult = -1;
}

// STAND-IN: empty until its module is built.
void RunRoomEnterHooks() {}

void StartMapEvent() {
    using namespace ActorSlots;
    hensu::TalkMode = 1;
    dataMAP1::EventCursor = 0;
    for (size_t w = 1; w <= 2; ++w) {
        KAIWA::TalkWindows[w].Active = 0;
        KAIWA::TalkWindows[w].Shown.clear();
    }
    KAIWA::EventPicture2Shown = 0;
    tekiACT::RoomClearTalkDelay = 0;

    acKYOTU::QueuedState.clear();
    acKYOTU::QueuedMotion.clear();
    acKYOTU::AttackKeyLatch = 0;
    acKYOTU::ChargeMeter = 0;
    acKYOTU::HeldRight = 0;
    acKYOTU::HeldLeft = 0;
    acKYOTU::HeldUp = 0;
    acKYOTU::HeldDown = 0;

    for (int s = 1; s <= 10; ++s) {
        ScriptMoveMode[s] = 0;
        TrailOn[s] = 0;
    }
    for (int s = 5; s <= 10; ++s)
        if (ActorTable[s].State > 0 && ActorTable[s].MaxHp > 0) {
            ActorTable[s].State = 1;
            ScriptMoveMode[s] = 0;
        }
    if (hensu::CompanionIndex > 0) {
        ScriptMoveMode[4] = 0;
        if (ActorTable[4].State >= 2) FILELOAD::LoadSkillScript(4, ActorTable[4].Key + "kam1");
        ActorTable[4].State = 1;
    }
    KAIWA::RunEventCommands();
}

}  // namespace modMAP
