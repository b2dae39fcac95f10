// The switchboard between the rooms and the map modules' events.
//
// The map modules' dispatchers and room-entry hooks are not there yet:
// triggers are counted and declined, and no hook runs.
#include "field/modMAP.h"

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

}  // namespace modMAP
