// The light temple of two floors (maps 34 "光神殿" and 35 "光神殿2"): its
// monster table, shared with the simple temple, its two builders, the block
// maze of its rooms and the pictures drawn from it, its events.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "scenario/common/MapFrame.h"
#include "scenario/common/TempleFrame.h"

namespace dataMAP_LI {

// ---- the monster table of both shapes ----

// Where the two room-guarding fighters, types 12 and 13, come in.
struct GuardSpawns {
    int16_t fighterX, fighterY;  // type 12
    int16_t soldierX, soldierY;  // type 13
};
// On the floors they stand at fixed places; in the simple temple they come
// in away from the leader at a random depth.
inline constexpr GuardSpawns kFloorGuards = {800, 270, 500, 270};
inline constexpr GuardSpawns kSimpleTempleGuards = {1000, 0, 1000, 0};

// Fills MonsterTypes for any of the three maps: drop 1 of types 1 to 20
// emptied, then types 1 to 10, 12 to 16 and 18 to 21 (the lancers' Counter
// by the leader's level), the pedestal 22; late in the story (flag 73) also
// 23 and 24. Types 11 and 17 keep the earlier map's. Then the difficulty's
// scaling up to the last type.
void SetLightTempleMonsters(const GuardSpawns& guards);

// The floors' table: the guards at their fixed places.
void SetMapMonsters();

// ---- the floors ----

// The first floor from "MP34": every room's defaults with its four random
// skeleton rows, the exits row by row, the rooms' own settings, the candles
// not yet taken, the record book, the enemy level and the first build's
// items.
void BuildMap34();
// The second floor from "MP35": the defaults (one wyvern), the fifteen
// rooms of its galleries, the green candle, the enemy level and the first
// build's items.
void BuildMap35();
// The cursor room's exits (note the order: up, left, down, right); nothing
// else.
void SetRoomExits(int16_t up, int16_t left, int16_t down, int16_t right);

// ---- the block maze ----

// A room of either floor is a grid of 5 x 5 cells, each a cell code:
// -5 pit (-800), -1 shallow pit (-90), 0 floor, 1 low block (50), 2 middle
// block (120), 3 high block (210), 4 platform at floor level, 5 and above a
// wall (800). Columns 1 to 5 run left to right, rows 1 to 5 from the back;
// rows 1 and 5 are the end walls with their doorways.
inline constexpr int kMazeSize = 6;  // index 0 unused
// MazeGrid[column][row]; rows 2 to 4 of a room the tables lack keep the
// codes the room prepared before left.
extern std::array<std::array<int16_t, kMazeSize>, kMazeSize> MazeGrid;
extern int16_t MazeRowIndex;  // the row WriteMazeRow wrote last
extern int16_t MazeBoxCount;  // the next box AddBlockBox writes
// The build cursor WriteMazeRow saw on its previous call.
extern int16_t MazeCursorX;
extern int16_t MazeCursorY;

// The maze as at start-up: every code 0, the counters and cursor 0, no
// layer targets held.
void ResetBlockMaze();

// The ground height of a cell code.
int16_t MazeCodeHeight(int16_t code);
// The height-grid columns and rows (both ends included) of cell (c, r).
struct MazeCell {
    int16_t x0, x1, y0, y1;
};
MazeCell MazeCellBox(int c, int r);

// The current room's rows from the floor's table (the first floor's (6, 4)
// by the lights whose flag is exactly 1, with its music), then its boxes
// (rooms of "光神殿"; rooms of "光神殿2" with RoomX above 0).
void BuildLightTempleGrid();
void BuildLightTempleGrid2();
// The next row of the grid, columns 1 to 5; a new build cursor starts again
// at row 2. No row past 5 is written.
void WriteMazeRow(int16_t c1, int16_t c2, int16_t c3, int16_t c4, int16_t c5);
// The build cursor room's boxes from box 1: the end walls and doorways by
// ExitUp and ExitDown of 1, the floor's ground, a box per cell off that
// ground in reading order, and in the second floor's (9, 4) the pedestal
// (prop 3, slot 13, its block) last.
void BuildBlockBoxes();
// The next box (in the argument order of AddHeightBox); a box past the 25th
// is left out and named on stderr.
void AddBlockBox(int16_t x0, int16_t x1, int16_t y0, int16_t y1, int16_t height);

// ---- the block pictures ----

// Each preparation of a maze room draws, in this order: the room's backdrop
// picture and the maze's floor tiles, blocks and walls into BackdropTarget;
// layer 1 (row 3's blocks rising above the cell behind, row 4's blocks and
// walls that do not) and layer 2 (row 4's blocks rising above row 3) into
// two render targets made once and kept, put into LayerTextures 1 and 2 and
// cleared each time, each shown as the room's prop 1 or 2 (slots 11 and 12,
// depths 211 and 321) over the rectangle its pieces cover, or no prop.
// A failing device call is named once on stderr; the room is then shown
// without its layers and the next room tries again.
void RenderLightTempleBackdrop();
void RenderLightTempleLayer1();
void RenderLightTempleLayer2();
// Lets go of the two layer targets and forgets the failures named.
void ReleaseBlockPictures();

// ---- the events ----

// The floors' dispatcher (either floor unless named): (1, 4) turns a party
// without the staff back, else greets it once; the second floor's (9, 4)
// sets the staff while it is not set; the first floor's (4, 2) and (4, 6)
// hint once at the climbing; its (6, 4) hints at the lights while their
// flags sum to less than 3, then opens the guardian's fight once. Every
// other call plays nothing.
void MapEvent(int16_t& trigger);
// The second floor's (9, 4) while the staff is not set: the pedestal in
// slot 5 on the floor at (512, 268).
void RoomEnterHook();

// The temple's story: the light staff (key item 5), its pedestal's flag
// 97, the guardian's flag 75, the scene counter 10; the way in at (1, 4),
// the floors' pedestal at (9, 4) of the second floor.
inline constexpr TempleFrame::Temple kTemple = {.name = "光",
                                                .staffNumber = 5,
                                                .staffFlag = 97,
                                                .guardianFlag = 75,
                                                .counter = 10,
                                                .entrance = {1, 4},
                                                .pedestal = {9, 4}};
// The three lights' flags (121 to 123) summing to less than 3.
bool LightsMissing(int16_t trigger);

// The scenes, each written from entry 1 with what it sets as it is queued;
// the simple temple shares all but the guardian's and the lights hint.
void LightTempleNoStaffScene();    // the warp back to the garden
void LightTempleArrivalScene();    // progress counter 10 becomes 1
void LightTempleClimbHintScene();  // progress counter 10 becomes 1
void SceneGuardianIntro();  // the guardian drops in, the room locks; flag 75 becomes 1
void LightTempleLightsHintScene();
void LightTemplePedestalScene();  // the light spins; the staff leaves the bag

// The guardian's start in room (roomX, 4): the room's enemies stop coming
// back, the guardian in slot 5 and its two attendants in 6 and 7, then the
// scene.
void StartGuardian(int16_t roomX, void (*scene)());
// The lights hint: a wait of 30 frames, then the voice's lines.
void WriteLightsHint(std::span<const MapFrame::SceneLine> lines);

}  // namespace dataMAP_LI
