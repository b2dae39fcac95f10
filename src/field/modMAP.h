// The map model: the rooms of the current map (RoomGrid), its extent, name
// and enemy level, the ground heights of the current room, the monster types
// of the map, the setters with which a map module describes its rooms and
// monsters, and the map table with which a map is built by its number.
//
// A map module fills the grid through the build cursor (BuildCursorX,
// BuildCursorY): the prop, tile and height-box setters write the room the
// cursor points at. The tile and box setters start a room by themselves when
// the cursor has moved since the room they wrote last.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace modMAP {

// ---- room records ----

inline constexpr int kGridSize = 17;     // rooms 0 to 16 in both directions
inline constexpr int kPropCount = 6;     // props 0 to 5 (1 to 5 used)
inline constexpr int kTileCount = 16;    // tiles 0 to 15 (1 to 15 used)
inline constexpr int kBoxCount = 26;     // height boxes 0 to 25 (1 to 25 used)
inline constexpr int kEncounterCount = 11;  // encounter entries 0 to 10 (1 to 10 used)

// One box of a room's height grid: columns BoxX0 to BoxX1 and rows BoxY0 to
// BoxY1 (both ends included) get the ground height BoxHeight.
struct HeightBoxRecord {
    int16_t BoxX0 = 0;
    int16_t BoxY0 = 0;
    int16_t BoxX1 = 0;
    int16_t BoxY1 = 0;
    int16_t BoxHeight = 0;
    bool operator==(const HeightBoxRecord&) const = default;
};

// One room of a map. A record nobody has written holds 0 and "" everywhere.
struct RoomRecord {
    int16_t Visited = 0;  // 1 once entered
    int16_t Exists = 0;   // 1 for every room a builder defines; nothing reads it
    // 0 wall, 1 into the neighbouring room, 2 out of the map
    int16_t ExitUp = 0;
    int16_t ExitDown = 0;
    int16_t ExitLeft = 0;
    int16_t ExitRight = 0;
    // label and badge cells in icon texture 60
    int16_t LabelX = 0;
    int16_t LabelY = 0;
    int16_t BadgeX = 0;
    int16_t BadgeRow = 0;
    std::string Title;
    int16_t AutoEvent = 0;   // 1: entering calls the map's events with trigger 0
    int16_t ClearEvent = 0;  // 1: clearing calls them once with trigger -2
    int16_t HazardDepth = 0;     // floor damage below this depth (-600: none)
    int16_t HazardInterval = 0;  // frames between two floor-damage hits
    // the room item
    int16_t ItemPending = 0;  // 1: placed once the room is cleared; 0: on entry
    int16_t ItemClass = 0;    // 0: no item
    int16_t ItemNumber = 0;
    int16_t ItemX = 0;
    int16_t ItemY = 0;
    int16_t ItemFlag = 0;  // StoryFlags entry set on pickup (0 none)
    std::string Bgm;       // "" keeps the music that plays
    int16_t OutdoorLight = 0;  // 0 look table, 1 time of day, 2 temple light
    int16_t Look = 0;
    std::string Backdrop;
    int16_t NearForeground = 0;  // -1: foreground enlarged and scrolling faster
    int16_t Mirror = 0;          // -1: floor reflections
    int16_t ExitGround = 0;      // 0 none; else standing above it leaves the room
    int16_t PitDepth = 0;        // 0 none; else falling below it leaves the room
    int16_t WaterLevel = 0;      // -400 in dry rooms
    int16_t SurfaceRowY1 = 0;
    int16_t SurfaceRowY2 = 0;
    std::string Surface;
    float SurfaceScroll = 0;  // frames per one-pixel scroll step
    int16_t MaxEnemies = 0;
    int16_t EnemyRefill = 0;
    int16_t EnemiesLeft = 0;
    int16_t BossType = 0;
    int16_t EncounterCount = 0;
    int16_t RespawnDelay = 0;
    int16_t RespawnTimer = 0;
    int16_t ArenaLock = 0;
    std::array<int16_t, kEncounterCount> EncounterType{};
    std::array<int16_t, kEncounterCount> EncounterPercent{};
    std::array<std::string, 5> Layer;  // 1 to 4: pictures of LayerTextures 1 to 4
    // props, eight parallel arrays
    std::array<int16_t, kPropCount> PropLayer{};  // picture slot 1 to 4, 0 no prop
    std::array<int16_t, kPropCount> PropX{};
    std::array<int16_t, kPropCount> PropDepth{};  // y used to sort among the actors
    std::array<int16_t, kPropCount> PropDrawY{};  // screen y of the picture
    std::array<int16_t, kPropCount> PropRight{};
    std::array<int16_t, kPropCount> PropBottom{};
    std::array<int16_t, kPropCount> PropLeft{};
    std::array<int16_t, kPropCount> PropTop{};
    int16_t BackTiles = 0;   // tiles 1 .. BackTiles
    int16_t FrontTiles = 0;  // the FrontTiles tiles after them
    // tiles, seven parallel arrays
    std::array<int16_t, kTileCount> TileLayer{};
    std::array<int16_t, kTileCount> TileLeft{};
    std::array<int16_t, kTileCount> TileTop{};
    std::array<int16_t, kTileCount> TileRight{};
    std::array<int16_t, kTileCount> TileBottom{};
    std::array<int16_t, kTileCount> TileX{};
    std::array<int16_t, kTileCount> TileY{};
    int16_t HeightBoxes = 0;
    std::array<HeightBoxRecord, kBoxCount> HeightBox{};
    bool operator==(const RoomRecord&) const = default;
};

// The rooms of the current map, indexed [column x][row y], both 0 to 16.
// Ordinary rooms lie at 1..MapMaxX, 1..MapMaxY; room (0, 0) is the
// recollection stage; row and column 16 are never used.
extern std::array<std::array<RoomRecord, kGridSize>, kGridSize> RoomGrid;
extern int16_t MapMaxX;
extern int16_t MapMaxY;

// The current room.
extern int16_t RoomX;
extern int16_t RoomY;
RoomRecord& CurrentRoom();

// Copies of the current room's label, badge and title, made on entry.
extern int16_t RoomLabelX;
extern int16_t RoomLabelY;
extern int16_t RoomBadgeX;
extern int16_t RoomBadgeRow;
extern std::string RoomTitle;
extern std::string ShownRoomTitle;  // the title shown last
extern int16_t RoomTitleTimer;      // frames the title window stays up

// ---- the ground of the current room ----

inline constexpr int kHeightColumns = 116;  // columns 0 to 115, x / 10
inline constexpr int kHeightRows = 53;      // rows 0 to 52, depth / 10
inline constexpr int16_t kNoGround = -500;  // a pit
inline constexpr int16_t kWallAbove = 400;  // higher cells are walls

// Ground heights in pixels above the base floor, [Fix(x / 10)][Fix(y / 10)].
extern std::array<std::array<int16_t, kHeightRows>, kHeightColumns> HeightGrid;

// Writes the height boxes 1 to HeightBoxes of a room into HeightGrid, box 1
// first, each over the cells it covers (a box whose ends are swapped covers
// nothing; the parts of a box outside the grid are left out). Cells that no
// box covers keep their values.
void ApplyHeightBoxes(const RoomRecord& room);
// Reads HeightGrid(c, r) into value; false (value untouched) for a cell
// outside the grid.
bool HeightCell(int c, int r, int16_t& value);

// ---- building rooms at the build cursor ----

extern int16_t BuildCursorX;
extern int16_t BuildCursorY;
// The room that the tile and box setters started last, and the map name then.
extern int16_t BuildRoomX;
extern int16_t BuildRoomY;
extern std::string BuildMapName;
// The tile and box index that the next tile or box call writes.
extern int16_t NextTileIndex;
extern int16_t NextBoxIndex;

RoomRecord& BuildRoom();  // the room at the build cursor

// Prop i := picture slot layer (0 none), source rectangle, x, depth, drawY.
void SetRoomProp(int16_t i, int16_t layer, int16_t left, int16_t top, int16_t right, int16_t bottom,
                 int16_t x, int16_t depth, int16_t drawY);
// Prop i := the picture of a preset kind; PropX x, PropDrawY y, PropDepth y +
// the kind's depth offset. A kind not in the table gives no prop (layer 0,
// empty rectangle, depth 0) at x, y.
void PutPropPresetA(int16_t i, int16_t kind, int16_t x, int16_t y);
void PutPropPresetB(int16_t i, int16_t kind, int16_t x, int16_t y);

// Starts filling the room at the build cursor (called by the tile and box
// setters, not by builders): tile and box numbering from 1, BackTiles and
// FrontTiles 0; props, HeightBoxes and the stored tiles and boxes stay.
void BeginRoomBuild();
// Adds one tile; list 1 counts it as a back tile, 2 as a front tile, any
// other value in neither. Back tiles must come first: the lists are not kept
// apart. A tile beyond the fifteenth of a room is left out (named on stderr).
void AddRoomTile(int16_t list, int16_t layer, int16_t left, int16_t top, int16_t right, int16_t bottom,
                 int16_t x, int16_t y);
// Adds one tile with the picture of a preset type; a type not in the table
// still adds and counts a tile, with layer 0 and an empty rectangle.
void AddTilePresetA(int16_t list, int16_t type, int16_t x, int16_t y);
void AddTilePresetB(int16_t list, int16_t type, int16_t x, int16_t y);
// Adds one height box over columns x0 to x1 and rows y0 to y1 (note the
// argument order; the record keeps x0, y0, x1, y1). Also starts a new room
// when MapName has changed. A box beyond the 25th is left out (stderr).
void AddHeightBox(int16_t x0, int16_t x1, int16_t y0, int16_t y1, int16_t height);

// ---- monster types ----

inline constexpr int kMonsterTypeCount = 28;  // types 0 to 27

struct MonsterType {
    std::string Name;
    std::string Key;   // behaviour key, names the skill scripts
    std::string Key2;  // sprite-sheet key
    // 1 to 6: hit-box width and height, body height, half-width, depth, spare
    std::array<int16_t, 7> Sizes{};
    int16_t FacingRule = 0;
    std::string WeaponKey;
    int16_t DrawStyle = 0;
    int16_t SpawnX = 0;  // 0 or 999 random, above 999 away from the leader
    int16_t SpawnY = 0;  // 0 or 999 random
    int16_t ThinkRange = 0;
    float KnockbackResist = 0;
    int16_t Strength = 0;
    int16_t Defence = 0;
    int16_t Magic = 0;
    int16_t Dexterity = 0;
    int32_t BaseHp = 0;
    int16_t StatBonus = 0;
    int16_t StrengthGrowth = 0;  // per level, in 1/120 steps
    int16_t DefenceGrowth = 0;
    int16_t MagicGrowth = 0;
    int16_t DexterityGrowth = 0;
    int32_t HpGrowth = 0;
    int16_t LevelOffset = 0;
    int16_t ExpBase = 0;
    int32_t MoneyBase = 0;
    int32_t BonusBase = 0;
    int16_t DefaultElement = 0;
    std::array<int16_t, 6> DropNumber{};  // entries 1 to 5
    std::array<int16_t, 6> DropClass{};   // 0: the entry never drops
    std::array<int16_t, 6> DropChance{};  // per mille
    std::array<float, 7> ElementRate{};   // damage factor per element 0 to 6
    std::array<int16_t, 6> Resist{};      // status effects 1 to 5
    int16_t Blink = 0;
    int16_t Evade = 0;    // percent
    int16_t Counter = 0;  // percent
    int16_t Floating = 0;
    bool operator==(const MonsterType&) const = default;
};

// The monster types of the current map; 1 to 4 are the pets, the map's own
// from 5 on, 0 unused.
extern std::array<MonsterType, kMonsterTypeCount> MonsterTypes;

// One drop entry of a monster table's row; class 0 writes nothing.
struct MonsterDropRow {
    int16_t itemClass = 0, number = 0, chance = 0;  // the chance per mille
};

// A fighting monster type as the maps' tables give it, with the values that
// most rows share as defaults.
struct MonsterRow {
    std::string_view name, key, key2;
    std::array<int16_t, 6> sizes{};  // size words 1 to 6
    float knockbackResist = 1.0f;
    int16_t levelOffset = 0;
    int16_t thinkRange = 0;
    int16_t expBase = 0;
    int32_t moneyBase = 0, bonusBase = 0;
    // magic attack, power, critical rate, magic defence, HP: the stat
    // setters' order (into Strength, Magic, Dexterity, Defence, BaseHp)
    std::array<int16_t, 5> base{};
    std::array<int16_t, 5> growth{};        // of the same, in the same order
    std::array<MonsterDropRow, 5> drops{};  // entries 1 to 5
    std::string_view weaponKey = "W000";    // no weapon picture
    int16_t drawStyle = 0;
    int16_t spawnX = 1001, spawnY = 0;  // away from the leader
    int16_t statBonus = 20;
    bool writesDefaultElement = true;
    int16_t defaultElement = 0;
    int16_t blink = 0, evade = 0, counter = 0, floating = 0;
    std::array<float, 7> elementRates{1, 1, 1, 1, 1, 1, 1};
    std::array<int16_t, 5> resists{};  // 1 to 5
};

// Writes type t from a row: the names, sizes and scalar fields, then the
// element rates, resistances, base stats and growths through their setters,
// then each drop whose class is not 0, in entry order. Every other field
// (FacingRule, the drops not listed, the default element when the row does
// not write it) keeps what it held.
void SetMonsterRow(int16_t t, const MonsterRow& row);

// A type index outside 0 to 27 or a drop entry outside 0 to 5 raises run-time
// error 9, as an array index out of range does.
void SetMonsterElementRates(int16_t t, float rate0, float rate1, float rate2, float rate3, float rate4,
                            float rate5, float rate6);
void SetMonsterResists(int16_t t, int16_t resist1, int16_t resist2, int16_t resist3, int16_t resist4,
                       int16_t resist5);
// Note the argument order: strength, magic, dexterity, defence, hit points.
void SetMonsterBaseStats(int16_t t, int16_t strength, int16_t magic, int16_t dexterity, int16_t defence,
                         int16_t hp);
void SetMonsterGrowth(int16_t t, int16_t strengthGrowth, int16_t magicGrowth, int16_t dexterityGrowth,
                      int16_t defenceGrowth, int16_t hpGrowth);
void SetMonsterDrop(int16_t t, int16_t n, int16_t itemClass, int16_t number, int16_t chance);

// ---- maps ----

inline constexpr int kMapNumberCount = 38;  // map numbers 0 to 37

// The stored name of the current map; every per-map dispatch compares it.
extern std::string MapName;
// The least enemy level of the current map: 0 no stored state (first
// build), negative: to be computed again, positive: used as it is.
extern int16_t MapLevel;
// Per map number, the room entries made since the map was last current
// (0 to 1000); entry 0 serves names that are not in the map table.
extern std::array<int16_t, kMapNumberCount> MapAwayCount;

struct MapTableRow {
    int16_t number;
    const char* name;  // the stored name, MapName while the map is current
    int16_t maxX;
    int16_t maxY;
    const char* key;  // the map-state file's name without ".vrm"
};
// The row of map n; nullptr for a number that has no map.
const MapTableRow* FindMapRow(int16_t n);
// Every map, in map-number order (27 rows).
std::span<const MapTableRow> MapTable();

// Builds map n into RoomGrid, MapName, the extent, MapLevel and
// MonsterTypes through its module. Enters no room. A number outside the
// table, or one whose module is missing, only clears the visited marks and
// the monsters' drops.
void BuildMapByNumber(int16_t n);
// Every room of the grid blank but for what the map-state file keeps
// (visited marks, enemies left, respawn timers, the item fields), and the
// tile and box setters' room forgotten, so the next builder starts afresh.
// BuildMapByNumber runs it before a map's builder; a map gimmick that calls
// its builder again at once (a temple's door or switch) runs it first too.
// The monster types are left alone.
void ClearRoomForBuild();
// Builds the map that MapName names (after a saved game was loaded).
void RebuildCurrentMap();
// The number of the map that MapName names exactly; 0 when none.
int16_t GetMapNumber();
// On every room entry: the current map's away count := 0, every other one
// counts the entry, up to 1000.
void TickMapVisitCounters();

// The enemy-level rule of map n's builder, run after the rooms are filled:
// a negative MapLevel becomes the leader's level plus the map's constant, at
// least the map's floor; then a MapLevel of 0 is computed the same way and
// the call returns true: the builder makes its first-build placements. Map 1
// only turns 0 into 1 (and returns true then).
bool ApplyEnemyLevelRule(int16_t n, int16_t leaderLevel);

// ---- entering a room ----

// 1 from EnterRoom until the end of the next field frame.
extern int16_t RoomEntryFrame;
// Not 0: the next EnterRoom places no room item (and clears it).
extern int16_t SkipRoomItemOnce;
// The picture names loaded into LayerTextures 1 to 4 (entry 3 also for the
// backdrop) and into texture slot 14: a room asking for the same name
// loads nothing.
extern std::array<std::string, 5> LayerNames;
extern std::string SurfaceName;

// Makes the room at (RoomX, RoomY) the current room: frees the room's actor
// slots and particles, shows its title, starts its music and ambience,
// prepares its pictures and ground, its enemies, boss and entry hook, fades
// its lighting in, runs its automatic event and places its item. The caller
// sets RoomX, RoomY and the leader's position first.
void EnterRoom();
// Called as every room entry begins, the room and the leader's place
// already set; null in the game (the state log of test runs sets it).
extern void (*RoomEntryHook)();
// Loads the room's surface, backdrop and layers (by name, only when they
// change), fills HeightGrid from its height boxes, places its props in
// slots 11 to 15 and composes BackdropTarget and ForegroundTarget.
void PrepareRoomGraphics();
void ComposeRoomBackground();
void ComposeRoomForeground();
// Chooses BackdropTint and SceneTint for the current room and sets the fade
// colours from the tint before the call to the new one.
void ApplyRoomLighting();
// Starts the looping ambience of the current map.
void PlayAmbientLoop();

// ---- moving between rooms ----

extern int16_t CautionBannerX;
extern int16_t CautionBannerTimer;

// Takes the party into the neighbouring room (direction 1 left, 2 right,
// 3 up, 4 down) or, for an exit of 2, out of the map; always enters the
// room that is current then.
void ExitRoomToward(int16_t& direction);
// Adds the room's live monsters back to its EnemiesLeft and drops the tint
// to black, before the current room changes. The monsters are counted once
// per room entry: a second call before the next EnterRoom only darkens.
void StoreRoomEnemies();
// 1 from StoreRoomEnemies until the next EnterRoom.
extern int16_t RoomEnemiesStored;
// Enters the new current room.
void EnterRoomAfterMove();
// One frame of the sliding CAUTION banner of an arena room.
void DrawCautionBanner();

// ---- leaving a map ----

// Leaves the map through the current room (direction 1 up, 2 left, 3 down,
// 4 right, 0 falling or other). Saves the map state first, then takes the
// first row of the destination table that matches the map and room: the
// room and the leader's position it gives, the destination map built (unless
// the row stays in the map), the enemies stored and the room entered where
// the row says so. A room without a row only saves.
void LeaveRoom(int16_t& direction);
// Writes the current map's map-state file. A file that cannot be written is
// named on stderr and play goes on with the state in memory; false then.
bool SaveMapState();

// ---- map events ----

// Set to 0 before the map's dispatchers run; -1 from a dispatcher: nothing
// to play.
extern int16_t EventResult;
// Hands an event trigger (0 entry or pickup, -2 room cleared, 5 to 10 the
// touched actor) to every dispatcher whose row matches MapName (by the whole
// name, or by the first three characters for four temples), in row order;
// then starts the queued scene unless one of them declined.
void RunMapEvents(int16_t& trigger);
// Calls every room-entry hook whose row matches MapName (and the room, where
// the row names one), in row order; in room (0, 0) of any map last the
// recollection scene.
void RunRoomEnterHooks();
// Starts the scene written into the event queue: talk mode on, both message
// windows closed, the leader's input and every actor's script move dropped,
// monsters idle, the companion back in its stance; then the runner plays the
// queue from its first command. Only a scene written since the last one
// ended is played (dataMAP1::SceneQueued); without one nothing happens.
// Inside a running scene (a room entered by one of its commands) it only
// prepares: the running scene's runner goes on with the new scene's first
// command.
void StartMapEvent();

// ---- room items ----

// Room (x, y) gets item n (1 to 8) of class 15 at (540, 270); item 6 lies
// there from the entry, the others appear once the room is cleared.
void SetRoomItem1(int16_t& x, int16_t& y);
void SetRoomItem2(int16_t& x, int16_t& y);
void SetRoomItem3(int16_t& x, int16_t& y);
void SetRoomItem4(int16_t& x, int16_t& y);
void SetRoomItem5(int16_t& x, int16_t& y);
void SetRoomItem6(int16_t& x, int16_t& y);
void SetRoomItem7(int16_t& x, int16_t& y);
void SetRoomItem8(int16_t& x, int16_t& y);
// Room (x, y) becomes a quiet room with the record book: no monsters come.
void SetRoomHealingSpot(int16_t& x, int16_t& y);
// The room's side of picking up the item actor in slot: an item placed from
// the room record (ActorSlots::RoomItemActor) whose class and number are the
// room's takes the room's item and sets StoryFlags(ItemFlag) to 1; the
// record book, and a skill book of another character, stay in the room.
void TakeRoomItem(int16_t slot);

// Puts the map model back to its start (tests and a fresh run).
void ResetMapState();

}  // namespace modMAP
