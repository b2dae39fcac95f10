// The south-east forest (map 4): its monster table, its rooms, its event
// dispatcher, room-entry hook and scenes; the turn-back scenes the other
// forests and the wasteland queue too; and the lost creature joining the
// party.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"

namespace dataMAP4 {

// ---- the map ----

// Fills MonsterTypes for the forest: drop 1 of types 1 to 20 emptied, the
// four pets, then types 5 to 14, 20 and the two event actors 23 and 25 in
// the table's order (the cactus's Blink by the leader's level); then the
// difficulty's scaling of types 1 to 25.
void SetMapMonsters();
// Builds map 4 into RoomGrid from its map-state file "MP4": the extent and
// name, every room's defaults and the chapter's encounter list (x, y 1 to
// 15), the 25 rooms row by row with their exits, props, tiles and height
// boxes, the first build's items, and the healing spot of (5, 1) on every
// build. Enters no room.
void BuildMap();

// Every room's defaults before its chapter's encounters; the north-east
// forest starts from them too.
extern const MapFrame::RoomDefaults kRoomDefaults;

// ---- the events ----

// The dispatcher: the relic of (3, 1) on its first visit, the turn-backs of
// (1, 1) by chapter, and in (4, 1) the rescue fight (chapter 4, on entry)
// and the rescue (the creature in slot 6 touched, no enemy left). Nothing
// queued: EventResult -1.
void MapEvent(int16_t& trigger);
// In chapter 4 only: the navigation marker at the edge of the room on the
// shortest way to (4, 1), or in (4, 1) the lost creature in slot 6.
void RoomEnterHook();

// The turn-back scenes: the leader speaks and the party warps back by place
// (command 47, code 4). The dispatchers of maps 2, 3, 5 and 8 queue them
// too. 1: chapter 1 or below; 2: chapters 2 and 3, the companion's motion
// first; 3: chapter 5, back to the rest house first. 2 and 3 set MapLevel to
// 0 as they are queued where the map's name does not end in "森".
void SceneTurnBack1();
void SceneTurnBack2();
void SceneTurnBack3();
// The turn-backs by chapter of the ways in of the north-west forest and the
// wasteland: chapter 1 or below, 2 to 4, 5; open from chapter 6.
extern const std::array<MapFrame::ChapterScene, 3> kTurnBacksBeforeChapter6;

// The relic of (3, 1): progress counter 2 becomes 1 as it is queued.
void SceneAncientRelic();
// The boss jaguar over the lost creature; the fight locks the room. Story
// flag 120 becomes 1 and slot 6 State 5 as it is queued.
void ScenePetRescueFight();
// The creature rescued: the dog runs home, the creature joins (command
// 201). The chapter becomes 5 as it is queued.
void ScenePetRescued();

// Event command 201: the creature in actor slot 6 joins the party as its
// companion (the cat model 2) where it stood, in slot 4; slot 6 is freed and
// the backdrop fades in from black.
void JoinCompanionFromSlot6();

}  // namespace dataMAP4
