// The simple light temple (map 37, "光神控"): the first floor's grid of rooms
// as plain walled boxes, with the second floor's pedestal room and items
// on the same floor.
#pragma once

#include <cstdint>

namespace dataMAP_LIH {

// The light temple's monster table, the two guards coming in away from the
// leader.
void SetMapMonsters();
// Builds map 37 from "MP37": the defaults, every room through BuildRoom
// with its own settings, the pedestal room, the candles not yet taken, the
// record book, the enemy level and the first build's items.
void BuildMap();
// One room at the build cursor (note the order: up, left, down, right): its
// exits, a wall picture over each closed side, the room walled in with a
// floor and a doorway on each open side.
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right);

// The simple temple's dispatcher: (1, 4) turns a party without the staff
// back, else greets it once; (8, 4) sets the staff while it is not set;
// (6, 4) hints at the lights while their flags sum to less than 3, walling
// the right doorway; (7, 4) opens the guardian's fight once. Every other
// call plays nothing.
void MapEvent(int16_t& trigger);
// (8, 4) while the staff is not set: the pedestal in slot 5 on the floor at
// (512, 268).
void RoomEnterHook();
// The floors' guardian scene.
void SceneGuardianIntro();
// The voice's lines with the way barred; the room's right doorway walled
// at once, until the room's ground is laid again.
void LightTempleLightsHintScene();

}  // namespace dataMAP_LIH
