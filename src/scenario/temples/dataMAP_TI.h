// The ground temple (maps 24 to 26, "地神殿", "地神殿2", "地神殿3"): one
// monster table for its three floors, a builder per floor and the room
// builder they share, the locked doors with their keys, the switch of floor
// 1, the guardian and the pedestal of floor 3, and their scenes.
#pragma once

#include <cstdint>

namespace dataMAP_TI {

// ---- the map ----

// Fills MonsterTypes for every floor: drop 1 of types 1 to 20 emptied, no
// pets, types 0 to 10 and 15 to 22 (the lancers' Counter by the leader's
// level, the door, switch and pedestal only as event actors), 23 and 24
// only while story flag 73 is set; then the difficulty's scaling of types 1
// to the last one written (type 0 never scaled).
void SetMapMonsters();
// The floors' builders: the map-state file, the extent and name, every
// room's defaults with its region's encounters drawn anew, the 30 rooms with
// their doors, stairs, pits and the switch's passage by the story flags, the
// keys not yet taken, the first build's items and the healing spots. They
// enter no room.
void BuildMap24();
void BuildMap25();
void BuildMap26();
// The standard tiles and height boxes of the room at the build cursor, from
// its four exit words (0 wall, 1 open, 4 stairs up or a doorway the room
// closes itself, 5 stairs down).
void BuildRoom();

// ---- the events ----

// One dispatcher for the three floors (by the whole name, so the garden
// "地神殿外庭" that reaches it by its name's first characters is left alone):
// the five locked doors, the switch, the pedestal and the guardian.
void MapEvent(int16_t& trigger);
// Puts the switch, the doors still locked and the pedestal into slot 5.
void RoomEnterHook();

// Writes the current floor's map-state file; false (named on stderr) when it
// cannot be written.
bool SaveTempleFloor();
// Open the locked door of room (x, y) with one key: the door actor gone,
// the sound, the floor saved and built again at once, the room's pictures
// prepared, a key fewer.
void OpenTempleDoorUp(int16_t& x, int16_t& y);
void OpenTempleDoorDown(int16_t& x, int16_t& y);
// The switch of floor 1: flag 111 set, the passage of (5, 1) opened as a
// door opens, without a key.
void OpenTempleSeal();

// ---- the scenes ----

// The guardian placed high above, the party and the guardian moved to
// their places, the title, the arena; story flag 79 set as it is queued.
void SceneGroundGuardian();
// A door touched without a key.
void SceneLockedDoor();
// The staff set on its pedestal, into a recollection; the chapter becomes 7
// and the staff leaves the bag as it is queued.
void SceneGroundStaff();
// The first five records of the event queue end at once.
void ClearEventQueueHead();

}  // namespace dataMAP_TI
