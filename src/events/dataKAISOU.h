// The recollection interludes: the party leaves its room for a stage built in
// room (0, 0) of the current map, a recollection scene plays there with its
// own cast, and the party comes back to where it stood.
//
// Which stage and scene come is decided by one rule from the argument of the
// last entry (above 0: the waking-up), the recollections seen (StoryFlags
// 82) and the chapter (ProgressCounters 1).
#pragma once

#include <cstdint>

namespace dataKAISOU {

// ---- the place and party the interlude left ----
extern int16_t SavedRoomX;
extern int16_t SavedRoomY;
extern int16_t SavedPlayerX;  // the leader's x and depth, rounded
extern int16_t SavedPlayerY;
extern int16_t SavedLeader;
extern int16_t SavedCompanion;

// The argument of the last EnterRecollection: above 0 the final stage and the
// waking-up.
extern int16_t RecollectionFinal;
// The stage light a recollection scene chooses for the next fade-in (event
// command 12): 0 the room's own, 1 white, 2 warm. Commands 223 and 229 clear
// it.
extern int16_t RecollectionTint;
// 1 from EnterRecollection until the stage's scene is written: room (0, 0)
// entered otherwise (a saved game, the stage entered again) gets no scene.
extern int16_t StagePending;

// Leaves the current room for the stage: saves the map state, the room, the
// leader's place, the leader and the companion; no companion on the stage;
// the leader at (100, 20); builds the stage (arg above 0 the final one, 0 the
// one the story's state calls for) into room (0, 0) and makes it current.
// The caller enters the room. A state with no stage, or a negative argument,
// is refused: nothing is saved or moved (named on stderr), false.
bool EnterRecollection(int16_t arg);
// On the entry into room (0, 0) that EnterRecollection prepared: the cursor
// back to 0 and the scene of the stage written from index 1, so the running
// scene goes on with it. Any other entry, and a state with no scene, leave
// the queue and the cursor as they are.
void PlayRecollectionScene();
// Puts the party back (room, place, leader, companion), counts the
// recollection in chapters 7 to 10, keeps the next entry from placing the
// room's item again, and after the sixth moves the story to chapter 9. The
// caller enters the room where it needs to.
void LeaveRecollection();

// ---- the stages: each writes room (0, 0) afresh and its cast ----
void StageRecollectionPrologue();
void StageRecollectionOpening();
void StageRecollection1();
void StageRecollection2();
void StageRecollection3();
void StageRecollection4();
void StageRecollection5();
void StageRecollection6();
void StageWakingUp();

// ---- the scenes ----
// Each stands its cast on the stage (the light of the next fade-in, the
// leader's x for the view, the cast's places, entries and facings) and
// writes its script into the event queue from index 1 with its end mark.
// The first dream: the party is to come back in the home forest's clearing
// (3, 3) at (600, 280), tia leading, no companion. Recollection 6 ends by
// leaving the restored room over the ground (command 226 with 0); the
// waking-up sets the morning and ends in the closing pages.
void SceneRecollectionPrologue();
void SceneRecollectionOpening();
void SceneRecollection1();
void SceneRecollection2();
void SceneRecollection3();
void SceneRecollection4();
void SceneRecollection5();
void SceneRecollection6();
void SceneWakingUp();

// Forgets the recollection state (tests).
void ResetKaisou();

}  // namespace dataKAISOU
