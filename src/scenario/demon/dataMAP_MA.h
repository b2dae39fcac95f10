// The demon temple (map 36, "魔神殿"): its monster table, its 11 by 11 rooms
// in three regions that only scenes join (the main maze, the deep row, the
// trial rows), the ten arena rooms that each hold one demon key, the
// dispatcher, the room-entry hook with its two ambushes, the scenes of the
// arenas and of the trial that opens after the ending, and the story's end:
// the guide, the deep row, the villain's talk and the finale.
#pragma once

#include <cstdint>

namespace dataMAP_MA {

// ---- the map ----

// Fills MonsterTypes: drop 1 of types 1 to 20 emptied, types 1 to 22 as
// rows (the lancers' Counter by the leader's level), the dream guide 23 and
// the adviser's recollection cast 26 by their looks only; then the
// difficulty's scaling of types 1 to 26.
void SetMapMonsters();
// Builds map 36 from its map-state file "MP36": every room's defaults and
// encounter table, the rooms row by row, the rooms with settings of their
// own, the arenas whose flag is 0, the record books, the enemy level and
// the first build's items.
void BuildMap();
// An ordinary room at the build cursor: its exits (note the order: up,
// left, down, right), its wall pictures and height boxes by them.
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right);
// A corridor room at the build cursor (left and right exits only) with the
// back picture cells a, b, c (1 to 10; 0 none).
void BuildCorridorRoom(int16_t a, int16_t b, int16_t c);
// One ornament (kind 0, 1 or 2) as a back tile at (x, y) of the room at the
// build cursor.
void AddRoomOrnament(int16_t kind, int16_t x, int16_t y);

// ---- the events ----

// The dispatcher: the guide's and the keeper's room (11, 6) plays its first
// matching rule only; the deep row's (1, 3) and (11, 3), the keeper's
// reward room (11, 2) and the ten arenas one rule per trigger. Nothing
// queued: EventResult -1.
void MapEvent(int16_t& trigger);
// The keeper and the guide placed; the ambushes of (7, 3) and (9, 3) started.
void RoomEnterHook();

// The scenes, each written from entry 1 with what it changes as it is
// queued.
void SceneArenaStart();    // slot 5 on the ground
void SceneArenaClear();
void SceneTrialInvite();
void SceneTrialStart();    // the trial rooms' respawn timers 0
void SceneTrialReward();   // the count raised and its reward given

// The story scenes the dispatcher queues, each with what it changes as it
// is queued.
void SceneGuideIntro();     // the guide faces right, the companion left at the leader's left
void SceneKeysReminder();   // empty unless tia leads
void SceneKeysDelivered();  // (1, 3)'s automatic event armed; on to (1, 3), keys kept
void SceneKeysRefused();
// The deep row's respawn timers 0, (1, 3)'s automatic event off, (11, 3)'s
// automatic and clear events on, the guide at (450, 280).
void SceneGuideFarewell();
// Flags 69 and 70 back to 0 (the ambushes armed again), the talking villain
// placed in slot 6 and the fighting one spawned in slot 5.
void SceneVillainTalk();
void SceneFinale();         // into the final recollection

}  // namespace dataMAP_MA
