// What every map module shares: the first steps and the last of a monster
// table (the cleared first drops, the four pets, the difficulty's scaling),
// and the scene shape every scene of the game is written with.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "field/modMAP.h"
#include "gamedata/hensu.h"

namespace MapFrame {

// ---- the monster table ----

// Drop entry 1 of types 1 to 20 emptied: the first step of every map's
// monster table.
void ClearFirstDrops();
// The types' Counter raised to `counter` while the leader's level is above
// `level` (the lancers that answer a strong leader's blows).
void SetCounterAboveLevel(std::span<const int16_t> types, int16_t counter, int16_t level);

// The four small creatures in types 1 to 4 (dog, butterfly, cat, sheep), in
// that order: the maps whose types 1 to 4 are not their own monsters.
void SetPetTypes();

// A monster type of a map's table: its number and its row, written through
// modMAP::SetMonsterRow; the rows in order.
struct TypeRow {
    int16_t type;
    modMAP::MonsterRow row;
};
void SetTypeRows(std::span<const TypeRow> rows);
// The whole table of a map whose types 1 to 4 are the pets: drop 1 of
// types 1 to 20 emptied, the pets, the rows in order, then the difficulty's
// scaling of types 1 to highestType.
void SetPetsAndTypes(std::span<const TypeRow> rows, int16_t highestType);

// A type that is only an event actor placed by a room or a scene (a sign,
// a marker, a person a map stands in its rooms): its names and sizes, no
// weapon picture, drawn plain, no rewards, its spawn place (it is placed,
// never spawned), knock-back 1, level offset 1, its think range and, where
// the row gives one, its stat bonus. Nothing else is written.
inline constexpr int16_t kUnwritten = INT16_MIN;
struct EventActorRow {
    int16_t type;
    std::string_view name, key, key2;
    std::array<int16_t, 6> sizes;  // size words 1 to 6
    int16_t spawnX = 0;
    int16_t thinkRange = 1000;
    int16_t statBonus = kUnwritten;
};
void SetEventActorType(const EventActorRow& r);

// A type that is only an actor a room or scene places (a person, a guide, a
// character as a scene actor), written in fewer fields still: its names and
// sizes, its weapon picture and draw style (none, plain by default), its
// spawn place (when given), blink and floating. Nothing else is written, so
// the rest keeps what an earlier table left.
struct PlacedActorRow {
    int16_t type;
    std::string_view name, key, key2;
    std::array<int16_t, 6> sizes;  // size words 1 to 6
    int16_t spawnX = kUnwritten, spawnY = kUnwritten;
    int16_t blink = 0, floating = 0;
    std::string_view weaponKey = "W000";
    int16_t drawStyle = 0;
};
void SetPlacedActorType(const PlacedActorRow& r);

// An event actor that keeps a fighter's place and look (a statue a room's
// boss slot brings): its names, sizes, weapon picture, draw style, spawn
// place, think range, knock-back, level offset, stat bonus and element. No
// stats, growth, rewards or drops are written.
struct StandingActorRow {
    int16_t type;
    std::string_view name, key, key2;
    std::array<int16_t, 6> sizes;  // size words 1 to 6
    std::string_view weaponKey = "W000";
    int16_t drawStyle = 0;
    int16_t spawnX = 0, spawnY = 0;
    int16_t thinkRange = 100;
    float knockbackResist = 1.0f;
    int16_t levelOffset = 0;
    int16_t statBonus = 20;
    int16_t defaultElement = 0;
};
void SetStandingActorType(const StandingActorRow& r);

// Whether the difficulty also shifts every type's level offset (the
// south-west forest's scaling).
enum class LevelShift : int8_t { None, ByDifficulty };

// The last step of every map's monster table: types 1 to the map's highest
// type scaled by the difficulty (hit points by a double product, think range
// by a single one, both rounded half to even). The types a map does not write
// again are scaled again at every build, so their values compound: each is
// held within its field (32 and 16 bits) instead of overflowing after enough
// visits. A difficulty outside 0 to 4 has no row and scales nothing.
void ScaleByDifficulty(int16_t highestType, LevelShift shift = LevelShift::None);

// The forests' cactus blinks once above the leader's level 9, twice above
// 15: decided each time its map's table is filled.
constexpr int16_t CactusBlink(int16_t leaderLevel) { return leaderLevel > 15 ? 2 : leaderLevel > 9 ? 1 : 0; }
// ---- the room-entry hook ----

inline constexpr int16_t kKeepPlaced = INT16_MIN;  // the facing or height PlaceMonster gave

// One step of a room-entry hook: in room (x, y), while the condition holds
// (null: always), the type placed (PlaceMonster) in the slot at (x, y)
// with its facing and height.
struct PlacementRow {
    int16_t roomX, roomY;
    bool (*when)();
    int16_t slot, type;
    int16_t x, y;
    int16_t facing = kKeepPlaced;
    int16_t height = kKeepPlaced;
};
// The rows of the current room, in order.
void PlaceByRows(std::span<const PlacementRow> rows);
// One row's actor placed whatever the room (a scene's own placement).
void PlaceRow(const PlacementRow& row);

// ---- the dispatcher ----

// One rule of a map's event dispatcher: in room (x, y), when the condition
// holds for the trigger (null: always), `queue` writes the scene and the
// flags and counters that make it play once, as it is queued.
// A rule that only places or changes something (`plays` false) ends the
// rules all the same, and the call plays nothing.
struct EventRule {
    int16_t x = 0;
    int16_t y = 0;
    bool (*when)(int16_t trigger) = nullptr;
    void (*queue)() = nullptr;
    bool plays = true;
};

// What a call in a room that no rule names does to EventResult.
enum class OtherRooms : int8_t {
    Decline,  // EventResult -1, as in a named room where nothing was queued
    Keep,     // untouched: the switchboard's value stands
};

// The rules in order, each tried while nothing has been queued (the queued
// mark); a call that queues nothing sets EventResult to -1, so no old scene
// is played again. Returns whether a scene was queued.
bool RunEventRules(std::span<const EventRule> rules, int16_t trigger, OtherRooms others = OtherRooms::Decline);

// Whether the party stands in room (x, y).
bool InRoom(int16_t x, int16_t y);

// A scene queued while the chapter (progress counter 1) is from `from` to
// `to`, both included.
struct ChapterScene {
    int16_t from, to;
    void (*queue)();
};
// A map's way in that turns the party back by chapter: in room (x, y) the
// first row whose chapters hold is queued, and with none EventResult becomes
// -1 (the way is open). In any other room nothing is touched. Returns
// whether a scene was queued.
bool RunChapterScenes(int16_t x, int16_t y, std::span<const ChapterScene> rows);

// ---- the scene shape ----
// A scene writes its commands from entry 1 with a running number, only the
// ones whose condition holds and without gaps, and the end mark (kind 0)
// after the last. Every scene is written through SceneWriter; rows of
// SceneLine keep a scene's list as data.

// Where the two message windows stand in most scenes.
inline constexpr int16_t kWindow1X = 70, kWindow1Y = 320;
inline constexpr int16_t kWindow2X = 50, kWindow2Y = 40;
// The side of a window's face.
inline constexpr int16_t kFaceLeft = 1, kFaceRight = 2;

// How a line is written into its record.
enum class Fields : int8_t {
    All,           // every field of the record
    KindAndParam,  // only the kind and the number: the warp keeps the name, numbers and text the record held
};

// One command of a scene, written only while `when` holds (null: always).
struct SceneLine {
    int16_t kind = 0;
    int16_t param = 0;
    const char* name = "";
    int16_t a = 0;
    int16_t b = 0;
    const char* text = "";
    bool (*when)() = nullptr;
    Fields fields = Fields::All;
};

// A message in window 1 or 2 at a given place, the face at that side.
constexpr SceneLine SayAt(int16_t window, int16_t side, const char* face, int16_t x, int16_t y, const char* text) {
    return {window, side, face, x, y, text};
}
// A message in window 1 (bottom) or window 2 (top) at its usual place.
constexpr SceneLine Say1(int16_t side, const char* face, const char* text) {
    return SayAt(1, side, face, kWindow1X, kWindow1Y, text);
}
constexpr SceneLine Say2(int16_t side, const char* face, const char* text) {
    return SayAt(2, side, face, kWindow2X, kWindow2Y, text);
}
// A motion of the leader (kind 7, slot 0), of the companion (kind 18, the
// name after its key), a wait of some frames, a window closed.
constexpr SceneLine LeaderMotion(const char* name) { return {7, 0, name}; }
constexpr SceneLine CompanionMotion(const char* name) { return {18, 0, name}; }
constexpr SceneLine WaitFrames(int16_t frames) { return {41, 0, "", frames}; }
constexpr SceneLine CloseWindow(int16_t window) { return {static_cast<int16_t>(-window)}; }
// Music, a sound, the music fading out over some milliseconds, the screen
// fading to black, an actor of a slot moved to a place, the chapter
// (progress counter 1) when the command plays.
constexpr SceneLine Music(const char* name) { return {5, 0, name}; }
constexpr SceneLine Sound(const char* name) { return {19, 0, name}; }
constexpr SceneLine MusicDown(int16_t milliseconds) { return {15, 0, "", milliseconds}; }
constexpr SceneLine FadeOut() { return {13}; }
constexpr SceneLine MoveTo(int16_t slot, int16_t x, int16_t y) { return {206, slot, "", x, y}; }
constexpr SceneLine Chapter(int16_t chapter) { return {16, 1, "", chapter}; }
// The warp by place (command 47) with its code: only its kind and code are
// written.
constexpr SceneLine WarpByPlace(int16_t code) {
    SceneLine line{47, code};
    line.fields = Fields::KindAndParam;
    return line;
}
// Facing values of kinds 9 and 43: 0 and 1, each in the sense of the slot
// it turns.
// An event picture into picture slot 1, fading in; all of them off.
constexpr SceneLine Picture(const char* name) { return {38, 0, name}; }
constexpr SceneLine PicturesOff() { return {203}; }
// The screen shakes for some frames (10 also plays the surprise sound).
constexpr SceneLine Shake(int16_t frames) { return {200, frames}; }
// A motion of the actor in a slot (kind 7: slots 0 and 1 are the leader), and
// one played whatever the actor is doing (kind 205).
constexpr SceneLine Motion(int16_t slot, const char* name) { return {7, slot, name}; }
constexpr SceneLine ForcedMotion(int16_t slot, const char* name) { return {205, slot, name}; }
// The leader turns; an actor of a slot turns, leaves; the screen fades in.
constexpr SceneLine LeaderFaces(int16_t facing) { return {9, facing}; }
constexpr SceneLine Faces(int16_t slot, int16_t facing) { return {43, slot, "", facing}; }
constexpr SceneLine Leaves(int16_t slot) { return {220, slot}; }
constexpr SceneLine FadeIn() { return {12}; }
constexpr SceneLine TimeOfDay(int16_t time) { return {227, time}; }
// The room entered again, fading in.
constexpr SceneLine EnterAgain() { return {202}; }
// A window closed by a command that also carries Param 1.
constexpr SceneLine CloseWindowP1(int16_t window) { return {static_cast<int16_t>(-window), 1}; }

// The line, written only while the condition holds.
constexpr SceneLine Only(bool (*when)(), SceneLine line) {
    line.when = when;
    return line;
}
// Conditions of lines and rules: who leads.
template <int16_t Leader>
bool LeaderIs() {
    return hensu::LeaderIndex == Leader;
}

class SceneWriter {
public:
    // A scene from entry 1.
    SceneWriter() = default;
    // An answer's reply: from the entry after the question's message
    // (EventCursor + 1).
    static SceneWriter AfterCursor();

    // The next command.
    void Add(int16_t kind, int16_t param, const std::string& name, int16_t a, int16_t b, const std::string& text);
    // The next command when the line's condition holds; rows in order.
    void Add(const SceneLine& line);
    void Add(std::span<const SceneLine> lines);
    // The end mark after the last command.
    void End();
    // Commands written so far (the number of the last one).
    int16_t Count() const { return n_; }

private:
    int16_t n_ = 0;
};

// A whole scene from entry 1: the lines whose condition holds, then the end
// mark.
void WriteScene(std::span<const SceneLine> lines);

}  // namespace MapFrame
