// The light temple's garden (map 10): its monster table, the garden's
// regions of encounters, its rooms built with six room templates and the
// garden statues, its event dispatcher and the arrival scene.
#pragma once

#include <cstdint>

namespace dataMAP10 {

// ---- the map ----

// Fills MonsterTypes for the garden: drop 1 of types 1 to 20 emptied, the
// four pets, types 5 to 18 in order, then the difficulty's scaling of types
// 1 to 18.
void SetMapMonsters();
// Builds map 10 from its map-state file "MP10": every room's defaults and
// its region's encounters (x 0 to 15, y 1 to 15; later regions over earlier
// ones), the 48 rooms column by column through the templates and statues,
// the enemy level and the first build's five items, and the healing spot of
// (4, 2) on every build. The walls of rooms without an up exit take their
// look by the parity of the room the party enters through.
void BuildMap();

// ---- the room templates (the room at the build cursor) ----
// Exits as up, left, down, right: 0 closed, 1 the neighbour, 2 out of the
// map; the wall quarters back-left, back-right, front-left, front-right: 0
// walled, 1 open. Each writes the exits first.

// The lawn room with its upper and lower walls.
void BuildRoom(int16_t up, int16_t left, int16_t down, int16_t right);
// The walled lawn room; a left or right exit of 3 is an arch, 4 a sunken
// gateway, both stored as 1.
void BuildArchRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft, int16_t backRight,
                   int16_t frontLeft, int16_t frontRight);
// Water crossed by a railed causeway.
void BuildCausewayRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft, int16_t backRight,
                       int16_t frontLeft, int16_t frontRight);
// The causeway broken by deep water between pillars of a kind (1 to 5).
void BuildPierRoom(int16_t kind, int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft,
                   int16_t backRight, int16_t frontLeft, int16_t frontRight);
// Water without a causeway.
void BuildPoolRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft, int16_t backRight,
                   int16_t frontLeft, int16_t frontRight);
// The pool with a landing and a walkway toward an up or down exit.
void BuildBridgeRoom(int16_t up, int16_t left, int16_t down, int16_t right, int16_t backLeft, int16_t backRight,
                     int16_t frontLeft, int16_t frontRight);
// The statues of the room at the build cursor, after its template: the left
// and right statue kinds (1 to 4; other kinds none) and the two pillars.
void PlaceGardenStatues(int16_t left, int16_t right, int16_t pillarA, int16_t pillarB);

// ---- the events ----

// The dispatcher: the arrival scene in (8, 1) while the garden counter
// (progress counter 3) is below 3, which it raises to 3; nothing to play
// there: EventResult -1; another room keeps it. No room raises an event of
// its own: the scene waits for another trigger in (8, 1).
void MapEvent(int16_t& trigger);
// The ground garden's arrival monologue.
void SceneGardenArrival();

}  // namespace dataMAP10
