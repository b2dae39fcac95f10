// The action module of the first playable character (key "tia"): its eight
// procedures over the common action layer acKYOTU.
#pragma once

#include <cstdint>

namespace actTIAL {

// The leader's whole per-frame update at its place in the depth order.
void ActMain();
// State "SIN": the collapsed leader.
void ActCollapse();
// The hit step while the leader is thrown.
void ActHit();
// The stand cycle (state "").
void ActStand();
// One walking step and the walk cycle (state "ID").
void ActWalk(int16_t dx, int16_t dy);
// The guard cycle (state "DEF").
void ActGuard();
// Air drift and jump pose (states "JUMP" and "JUMB").
void ActJump();
// The player's keys and game pad turned into actions; once per field frame
// while no scene runs.
void ActInput();

}  // namespace actTIAL
