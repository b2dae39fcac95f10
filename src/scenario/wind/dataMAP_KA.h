// The wind temple (maps 27 to 32, "風神殿" to "風神殿6"): one monster table
// for its six floors, a builder per floor and the room builder they share,
// the entrance of floor 1, the switch of floor 3, the guardian and the
// pedestal of floor 6, and their scenes.
#pragma once

#include <cstdint>

namespace dataMAP_KA {

// ---- the map ----

// Fills MonsterTypes for every floor: drop 1 of types 1 to 20 emptied, types
// 1 to 12, 15 to 17 and 19 (the lancers' Counter by the leader's level), 23
// and 24 only while story flag 73 is set, the switch and the pedestal as
// event actors; then the difficulty's scaling of types 1 to 22 (the late
// types never scaled).
void SetMapMonsters();
// The floors' builders: the map-state file, the extent and name, every
// room's defaults with the floor's encounters (floors 4 to 6 drawing their
// skeletons per room), the rooms with their stairs, pits, switch, pedestal
// and guardian by the story flags, the record books, the light staff while
// it lies, the map level and the first build's items. They enter no room.
void BuildMap27();
void BuildMap28();
void BuildMap29();
void BuildMap30();
void BuildMap31();
void BuildMap32();
// The room at the build cursor from its four exit codes (0 wall, 1 the
// neighbouring room, 2 out of the map, 4 stairs up, 5 stairs down): its
// exits, walls, doorways, stairs and the fields the stairs leave by.
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right);

// ---- the events ----

// One dispatcher for the six floors (by the whole name: the garden
// "風神殿外庭" that reaches it by its name's first characters is left
// alone): the entrance, the switch, the pedestal and the guardian.
void MapEvent(int16_t& trigger);
// Puts the switch (floor 3) and the pedestal (floor 6) into slot 5 while
// they are there.
void RoomEnterHook();

// ---- the scenes ----

// The first arrival with the wind staff; the temple's counter set.
void WindTempleArrivalScene();
// The party without the staff sent back to the garden.
void WindTempleNoStaffScene();
// The guardian high above, everyone to their places, the title, the arena;
// story flag 76 set as it is queued.
void WindTempleGuardianScene();
// The staff set on its pedestal, into a recollection; the staff leaves the
// bag as it is queued.
void WindTemplePedestalScene();
// The switch of floor 3: flag 118, an empty queue, the switch gone, the
// sound, floor 3 saved and built again with its pit, the room prepared.
void WindTempleSwitchEvent();

}  // namespace dataMAP_KA
