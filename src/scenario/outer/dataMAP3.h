// The south-west forest (map 3): its monster table, its maze of rooms with
// the water row, the staff room and the resting place; its event
// dispatcher, the room-entry hook that stands ril in the resting place, and
// the water staff's five scenes.
#pragma once

#include <cstdint>

namespace dataMAP3 {

// ---- the map ----

// Fills MonsterTypes for the forest: drop 1 of types 1 to 20 emptied, types
// 1 to 9, 11, 15 and 16 as rows (the cactus's Blink by the leader's level),
// ril's three actor types 22 to 24; then the difficulty's scaling of types 1
// to 24, which here also shifts every level offset.
void SetMapMonsters();
// Builds map 3 into RoomGrid from its map-state file "MP3": the extent and
// name, every room's defaults and its row's encounter list (x, y 1 to 15),
// the 25 rooms with their exits, water, props, tiles and height boxes, the
// staff room's automatic event while story flag 80 is 0, the first build's
// items, and the healing spot of (3, 4) on every build. Enters no room.
void BuildMap();

// ---- the events ----

// The dispatcher, by room only (neither the trigger nor the leader counts):
// in (3, 4) ril's scenes, in (2, 4) the staff's, in (5, 1) the turn-backs
// by chapter. A block that queues nothing sets EventResult to -1; other
// rooms are left as they are.
void MapEvent(int16_t& trigger);
// Room (3, 4): ril in slot 5 at (125, 260), facing left, until the
// guardian's fight has begun (story flag 81 at most 2).
void RoomEnterHook();

// ril eyes the staff's guardian and sends the leader on (flag 81 was 0).
void SceneRilWatching();
// ril sends the leader on again (flag 81 is 1 or 2).
void SceneRilHurryOn();
// The leader sees the staff lying in (2, 4).
void SceneStaffSighted();
// The staff picked up: its guardian, type 16, is spawned into slot 8 and
// falls from 500 above onto (340, 280); the fight locks the room, and the
// room's cleared event is armed.
void SceneStaffGuardianFight();
// The guardian beaten: ril (type 23 in slot 6) claims the staff and the
// leader hands it over. The staff's owned count is 0 and room (2, 4) is
// unlocked as the scene is queued; 62 commands and the end mark.
void SceneStaffHandedOver();

}  // namespace dataMAP3
