// The eight procedures every playable character's module (actTIAL, actMORI,
// actCROW, actLIVE, actRILL) declares in its own namespace; each runs the
// common procedure of actors/acKYOTU_Character.h over the module's table:
//   ActMain      the leader's whole per-frame update at its place in the
//                depth order;
//   ActCollapse  state "SIN": the collapsed leader;
//   ActHit       the hit step while the leader is thrown;
//   ActStand     the stand cycle (state "");
//   ActWalk      one walking step and the walk cycle (state "ID");
//   ActGuard     the guard cycle (state "DEF");
//   ActJump      air drift and jump pose (states "JUMP" and "JUMB");
//   ActInput     the player's keys and game pad turned into actions, once
//                per field frame while no scene runs.
// ACKYOTU_CHARACTER_PROCEDURES (acKYOTU_Character.h) defines them.
#pragma once

#include <cstdint>

#define ACKYOTU_CHARACTER_DECLARATIONS()  \
    void ActMain();                       \
    void ActCollapse();                   \
    void ActHit();                        \
    void ActStand();                      \
    void ActWalk(int16_t dx, int16_t dy); \
    void ActGuard();                      \
    void ActJump();                       \
    void ActInput();
