// What the temples share: a temple's story state (its staff, the pedestal's
// flag, the guardian's flag, the arrival's counter), the rules of their
// dispatchers, the shapes of their scenes and the steps of their monster
// tables.
//
// How a temple uses it (the fire temple is the whole example):
//
//   constexpr TempleFrame::Temple kTemple = {
//       .name = "炎", .staffNumber = 1, .staffFlag = 93, .guardianFlag = 74,
//       .counter = 8, .entrance = {1, 5}, .pedestal = {13, 5}};
//
//   // the dispatcher: turned back without the staff (every entry), the
//   // arrival once with it, the pedestal, the guardian's room
//   constexpr MapFrame::EventRule kRules[] = {
//       TempleFrame::NoStaffRule<kTemple>(NoStaffScene),
//       TempleFrame::ArrivalRule<kTemple>(ArrivalScene),
//       TempleFrame::PedestalRule<kTemple>(PedestalScene),
//       TempleFrame::GuardianRule<kTemple>({12, 5}, GuardianScene),
//   };
//   void MapEvent(int16_t& trigger) { MapFrame::RunEventRules(kRules, trigger); }
//
//   // the hook: the pedestal in slot 5 while the staff is not placed
//   constexpr MapFrame::PlacementRow kPlacements[] = {
//       TempleFrame::PedestalPlacement<kTemple>(22, 362, 288, 100)};
//   void RoomEnterHook() { MapFrame::PlaceByRows(kPlacements); }
//
//   // the scenes: the leader's lines as rows (`using namespace
//   // TempleFrame::Lines;` then TiaSays, MorSays, ... or Only(Tia, Says(face,
//   // text))), the rest written by the frame
//   void NoStaffScene() { TempleFrame::WriteNoStaffScene(kTemple, 1); }
//   void ArrivalScene() { TempleFrame::WriteArrivalScene(kTemple, kArrival); }
//   void GuardianScene() { TempleFrame::WriteGuardianScene(kTemple, kStage); }
//   void PedestalScene() {
//       NewSystem::SpinPedestalLight();
//       MapFrame::SceneWriter w;
//       TempleFrame::AddPedestalScene(w, kTemple, kPedestal);  // the lines before the staff goes in
//       w.End();
//       TempleFrame::Staffs(kTemple) = 0;
//   }
//
//   // the monster table
//   const TempleFrame::Roster kRoster = {.types = kTypes, .lancers = kLancers,
//       .eventActors = SetEventActors, .lateTypes = kLateTypes};
//   void SetMapMonsters() { TempleFrame::SetTempleMonsters(kRoster); }
//
// A temple whose rule differs writes its own condition and uses the same
// rows (the water temple's pedestal waits for its candles); a temple whose
// lines differ writes its own rows and the frame's writers around them (its
// own turn-back lines: WriteNoStaffScene(lines, warpCode)). A room's plan
// laid by conditions uses MapFrame::PieceRow and RowsThatHold (MapRooms.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"

namespace TempleFrame {

using MapFrame::SceneLine;

// ---- a temple's story ----

struct Room {
    int16_t x = 0, y = 0;
};

struct Temple {
    // The temple's element as its lines name it ("炎" in "炎の神殿").
    const char* name = "";
    int16_t staffNumber = 0;   // the staff among the key items
    int16_t staffFlag = 0;     // story flag: kStaffPlaced once the staff stands on the pedestal
    int16_t guardianFlag = 0;  // story flag: 1 once the guardian's scene was queued
    int16_t counter = 0;       // progress counter: 1 once the arrival was remarked on
    Room entrance{};           // where the party comes in (and is turned back)
    Room pedestal{};           // where the staff is set
};

inline constexpr int16_t kKeyItems = 17;   // the item class of the staffs
inline constexpr int16_t kStaffPlaced = 2;  // the staff flag's value once it stands
inline constexpr int16_t kEventSlot = 5;    // the pedestal's and the guardian's slot

// How many of the temple's staff the party holds.
int16_t& Staffs(const Temple& t);
bool StaffPlaced(const Temple& t);

// ---- the dispatcher's conditions and rules ----

// Neither placed nor held: the party is turned back, at every entry.
template <const Temple& T>
bool StaffMissing(int16_t) {
    return !StaffPlaced(T) && Staffs(T) == 0;
}
// The arrival not yet remarked on.
template <const Temple& T>
bool FirstArrival(int16_t) {
    return hensu::ProgressCounters[static_cast<size_t>(T.counter)] <= 0;
}
// The staff not yet placed and the pedestal standing in its slot.
template <const Temple& T>
bool PedestalStands(int16_t) {
    return !StaffPlaced(T) && ActorSlots::ActorTable[kEventSlot].State > 0;
}
// The guardian's scene not yet queued.
template <const Temple& T>
bool GuardianWaits(int16_t) {
    return hensu::StoryFlags[static_cast<size_t>(T.guardianFlag)] == 0;
}
// For the hook's rows: the staff not yet placed.
template <const Temple& T>
bool StaffNotPlaced() {
    return !StaffPlaced(T);
}

// The rules every temple's dispatcher starts from, in the order they are
// tried: the entrance's two, then the pedestal's and the guardian's.
template <const Temple& T>
constexpr MapFrame::EventRule NoStaffRule(void (*scene)()) {
    return {T.entrance.x, T.entrance.y, StaffMissing<T>, scene};
}
template <const Temple& T>
constexpr MapFrame::EventRule ArrivalRule(void (*scene)()) {
    return {T.entrance.x, T.entrance.y, FirstArrival<T>, scene};
}
template <const Temple& T>
constexpr MapFrame::EventRule PedestalRule(void (*scene)()) {
    return {T.pedestal.x, T.pedestal.y, PedestalStands<T>, scene};
}
template <const Temple& T>
constexpr MapFrame::EventRule GuardianRule(Room room, void (*scene)()) {
    return {room.x, room.y, GuardianWaits<T>, scene};
}

// ---- the hook ----

// The pedestal placed in slot 5 of the pedestal's room while the staff is
// not yet placed, at (x, y) and that height.
template <const Temple& T>
constexpr MapFrame::PlacementRow PedestalPlacement(int16_t type, int16_t x, int16_t y, int16_t height) {
    return {T.pedestal.x, T.pedestal.y, StaffNotPlaced<T>, kEventSlot, type, x, y, MapFrame::kKeepPlaced, height};
}

// ---- the scenes' lines ----
// (`using namespace TempleFrame::Lines;` brings them into a temple's rows.)

inline namespace Lines {

// Every window of the temples' leaders stands low, at (70, 320), in window 2
// with its face on style 2.
constexpr SceneLine Says(const char* face, const char* text) {
    return MapFrame::SayAt(2, MapFrame::kFaceRight, face, MapFrame::kWindow1X, MapFrame::kWindow1Y, text);
}
// Window 2 closed over a second.
inline constexpr SceneLine kClose = {-2, 1, "", 1000};

// Who leads.
inline constexpr auto Tia = MapFrame::LeaderIs<1>;
inline constexpr auto Mor = MapFrame::LeaderIs<2>;
inline constexpr auto Cro = MapFrame::LeaderIs<3>;
inline constexpr auto Liv = MapFrame::LeaderIs<4>;
inline constexpr auto Ril = MapFrame::LeaderIs<5>;

// A line of one leader, with the face that leader shows in the temples
// unless another is given.
constexpr SceneLine TiaSays(const char* text, const char* face = "tiaF5") {
    return MapFrame::Only(Tia, Says(face, text));
}
constexpr SceneLine MorSays(const char* text, const char* face = "morF1") {
    return MapFrame::Only(Mor, Says(face, text));
}
constexpr SceneLine CroSays(const char* text, const char* face = "croF1") {
    return MapFrame::Only(Cro, Says(face, text));
}
constexpr SceneLine LivSays(const char* text, const char* face = "livF1") {
    return MapFrame::Only(Liv, Says(face, text));
}
constexpr SceneLine RilSays(const char* text, const char* face = "rilF1") {
    return MapFrame::Only(Ril, Says(face, text));
}
// tia's motions around her lines: pondering before, at ease after.
inline constexpr SceneLine kTiaPonders = MapFrame::Only(Tia, MapFrame::LeaderMotion("tiaTOKU1"));
inline constexpr SceneLine kTiaAtEase = MapFrame::Only(Tia, MapFrame::LeaderMotion("tiacom1"));

}  // namespace Lines

// The close of the staff's scene: the window closed, the music faded out,
// two seconds, the picture faded out, a second and a half, a recollection.
inline constexpr SceneLine kFadeToRecollection[] = {
    kClose,
    MapFrame::MusicDown(1000),
    MapFrame::WaitFrames(120),
    MapFrame::FadeOut(),
    MapFrame::WaitFrames(90),
    {222, 0},
};

// ---- the scenes ----

// Lines whose text holds "$" where the temple's name stands, written with
// the name in its place (the lines the temples say alike).
void AddNamed(MapFrame::SceneWriter& w, const Temple& t, std::span<const SceneLine> lines);

// Turned back: the leader's lines, the window closed, half a second, the
// warp by place to `warpCode`. Without lines of its own the temple says the
// lines every temple says ("this is the ... temple; we have not the staff
// yet").
void WriteNoStaffScene(std::span<const SceneLine> lines, int16_t warpCode);
void WriteNoStaffScene(const Temple& t, int16_t warpCode);

// The arrival's lines; the arrival's counter becomes 1 as it is queued.
void WriteArrivalScene(const Temple& t, std::span<const SceneLine> lines);

// The guardian's entrance: the leader, the companion and the guardian
// moved to their places, music "gear", the title ("... の神殿守護者" after a
// pause and fifteen full-width spaces) at (50, 210), the arena locked, the
// leader's stance (its key and "comB1"), the companion's.
struct GuardianStage {
    Room leader, companion, guardian;
    // The leader's actor key: slot 1's unless the temple names another.
    std::string (*leaderKey)() = nullptr;
    // As the scene is queued: the guardian held 3000 pixels above its
    // floor (its height and jump offset) to drop in, the leader and the
    // guardian facing 1, the companion 0.
    bool dropsIn = false;
};
void AddGuardianOpening(MapFrame::SceneWriter& w, const Temple& t, const GuardianStage& stage);
// The opening, then what `more` adds (null: nothing), the end mark; the
// guardian's flag becomes 1 as it is queued.
void WriteGuardianScene(const Temple& t, const GuardianStage& stage, void (*more)(MapFrame::SceneWriter&) = nullptr);

// The staff set on the pedestal: the leader's lines before it, the light
// ("flash2"), the staff's flag set as the scene plays, the window closed, a
// second and a half, the lines every temple says ("the temple is safe
// now"), the leader's victory motion (its key and "win1"), the fade into a
// recollection. The end mark is the caller's.
// With `RilCheers::Twice` ril's victory motion comes once more before it.
enum class RilCheers : int8_t { Once, Twice };
void AddPedestalScene(MapFrame::SceneWriter& w, const Temple& t, std::span<const SceneLine> before,
                      RilCheers ril = RilCheers::Twice);

// A motion named by an actor's key and a suffix: the leader's (slot 1's
// key, scene slot 0) and another slot's.
void AddLeaderMotion(MapFrame::SceneWriter& w, const char* motion);
void AddActorMotion(MapFrame::SceneWriter& w, int16_t slot, const char* motion);

// ---- the monster table ----

// What the temples' kinds share.
inline constexpr std::array<int16_t, 6> kJellyBody = {44, 28, 64, 12, 14, 64};
inline constexpr std::array<int16_t, 6> kLichBody = {44, 28, 144, 32, 24, 144};
inline constexpr std::array<int16_t, 5> kJellyGrowth = {25, 25, 25, 25, 50};
inline constexpr std::array<int16_t, 5> kFighterGrowth = {40, 15, 25, 40, 50};
inline constexpr std::array<int16_t, 5> kSkeletonGrowth = {40, 20, 25, 33, 50};
inline constexpr std::array<int16_t, 5> kLichGrowth = {25, 50, 25, 20, 50};
inline constexpr std::array<int16_t, 5> kImmune = {100, 100, 100, 100, 100};

// Type 23 of every temple late in the story.
inline constexpr MapFrame::TypeRow kShadowLich = {
    23,
    {.name = "シャドウリッチ", .key = "zlic", .key2 = "zlii", .sizes = kLichBody, .knockbackResist = 1.1f,
     .levelOffset = -3, .thinkRange = 100, .expBase = 8, .moneyBase = 70, .bonusBase = 8,
     .base = {15, 28, 10, 28, 450}, .growth = kLichGrowth,
     .drops = {{{14, 4, 500}, {14, 7, 30}, {14, 5, 23}, {14, 8, 12}, {6, 13, 23}}}, .weaponKey = "WB000",
     .spawnX = 1000, .statBonus = 33, .defaultElement = 5, .blink = 2,
     .elementRates = {1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, .resists = {80, 80, 80, 80, 80}}};

// The pedestal: only its plain fields, the body's height given.
constexpr MapFrame::EventActorRow PedestalRow(int16_t type, int16_t height) {
    return {type, "台座", "non", "non", {100, 20, height, 100, 85, height}};
}

// A temple's table: drop 1 of types 1 to 20 emptied, the types in order,
// the lancers' Counter 18 while the leader's level is above 30, the event
// actors (null: none), late in the story (flag 73) the late types; then
// the difficulty's scaling up to the last type written (22, or 24 late).
struct Roster {
    std::span<const MapFrame::TypeRow> types;
    std::span<const int16_t> lancers;
    void (*eventActors)() = nullptr;
    std::span<const MapFrame::TypeRow> lateTypes;
};
void SetTempleMonsters(const Roster& r);
// The same in its two halves, for a temple that writes something between:
// the first steps up to the lancers, and the late types with the scaling.
void SetTempleTypes(const Roster& r);
void SetLateTypesAndScale(const Roster& r);

}  // namespace TempleFrame
