// The kind procedures of the room's actors: the one shape every monster kind
// shares, the four pet kinds built on it, the passive actors and the people.
//
// A kind is data: a KindDef names its pre-step, a hold (a test that skips
// the routing), its facing rule, its state routing, the factor of its think
// roll and its rules. RunKindMain and Think run any KindDef; a kind's main
// and think procedures are one line each. Whatever a kind does beyond the
// shape is written beside its definition from the same pieces (RollThink,
// RuleHolds, FireRule, ApplyRules, FacePlayer, EndWalk).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "combat/ActorSlots.h"

namespace tekiUGOKI {

using SlotProc = void (*)(int16_t slot);
using SlotTest = bool (*)(int16_t slot);

// ---- the pieces of a kind ----

// The values of the think roll a rule answers to: a few single values and a
// range lo to hi (empty while lo > hi).
struct Rolls {
    std::array<int16_t, 4> values{};
    int16_t count = 0;
    int16_t lo = 1;
    int16_t hi = 0;
    constexpr bool Match(int16_t r) const {
        for (int16_t i = 0; i < count; ++i)
            if (values[static_cast<size_t>(i)] == r) return true;
        return r >= lo && r <= hi;
    }
};
// r is one of the values given.
template <typename... V>
constexpr Rolls Is(V... v) {
    static_assert(sizeof...(V) >= 1 && sizeof...(V) <= 4);
    Rolls r;
    r.values = {static_cast<int16_t>(v)...};
    r.count = static_cast<int16_t>(sizeof...(V));
    return r;
}
constexpr Rolls Below(int16_t n) { return Rolls{{}, 0, INT16_MIN, static_cast<int16_t>(n - 1)}; }
constexpr Rolls AtMost(int16_t n) { return Rolls{{}, 0, INT16_MIN, n}; }
constexpr Rolls AnyRoll() { return Rolls{{}, 0, INT16_MIN, INT16_MAX}; }

// A window: a condition on the distances dx and dy (single precision, taken
// from the actor to the target slot). Bounds are strict unless the
// comparison says otherwise.
enum class Cmp : int8_t { Lt, Le, Gt, Ge };
enum class Join : int8_t {
    None,   // no window: always holds
    And,    // dx and dy
    Or,     // dx or dy
    XOnly,  // dx alone (dy is not tested)
    Sum,    // x against dx + dy by xCmp, and y against it by yCmp
};
struct Window {
    Join join = Join::None;
    Cmp xCmp = Cmp::Lt;
    float x = 0;
    Cmp yCmp = Cmp::Lt;
    float y = 0;
    int16_t target = 1;  // the controlled character unless a rule names another slot
};
inline constexpr Window NoWindow{};
// dx < x and dy < y, to the controlled character or to `target`.
constexpr Window Near(float x, float y, int16_t target = 1) {
    return {Join::And, Cmp::Lt, x, Cmp::Lt, y, target};
}
// dx > x or dy > y.
constexpr Window Far(float x, float y, int16_t target = 1) { return {Join::Or, Cmp::Gt, x, Cmp::Gt, y, target}; }
// dx <= x and dy <= y: the opposite of Far.
constexpr Window Within(float x, float y) { return {Join::And, Cmp::Le, x, Cmp::Le, y}; }
// dx >= x or dy >= y: the opposite of Near.
constexpr Window NotNear(float x, float y) { return {Join::Or, Cmp::Ge, x, Cmp::Ge, y}; }
// dx > x and dy > y: far on both axes.
constexpr Window Beyond(float x, float y) { return {Join::And, Cmp::Gt, x, Cmp::Gt, y}; }
// dx < x, whatever dy.
constexpr Window NearX(float x) { return {Join::XOnly, Cmp::Lt, x}; }
// dx < x or dy < y: near on either axis.
constexpr Window NearEither(float x, float y) { return {Join::Or, Cmp::Lt, x, Cmp::Lt, y}; }
// lo < dx + dy < hi, the sum in single precision.
constexpr Window SumBetween(float lo, float hi) { return {Join::Sum, Cmp::Gt, lo, Cmp::Lt, hi}; }

// A draw Int(Rnd x n) that a rule makes as soon as its roll matches (also
// when its other condition or its window then fails); the rule holds only
// when the draw gives `want`. No draw while n is 0.
struct Draw {
    int16_t n = 0;
    int16_t want = 0;
};
// One chance in n: the draw Int(Rnd x n) gives 0.
constexpr Draw OneIn(int16_t n) { return Draw{n, 0}; }

// A rule: when the roll matches, its draw (if any) gives what it wants, the
// other condition (none when null) and the window hold, the script Key &
// suffix is loaded and State := next (or State first, then the load, when
// stateFirst). With orSuffix a draw Int(Rnd x 2) picks between the two: 0
// the suffix, 1 orSuffix. An `unlessBefore` rule is tried only when the rule
// before it did not fire (it then makes no draw either).
struct Rule {
    Rolls rolls;
    SlotTest condition = nullptr;
    Window window;
    const char* suffix = "";
    int16_t next = 0;
    bool stateFirst = false;
    const char* orSuffix = nullptr;
    Draw draw{};
    bool unlessBefore = false;
};

// When a kind turns toward the controlled character.
enum class Face : int8_t {
    Never,      // the main does not turn it
    Always,     // in every state
    UpToState,  // while State <= upTo
    InState,    // while State = upTo
    Custom,     // by the kind's own procedure
};
// `turn` is how it turns: FacePlayer when null, or FacePlayerTieLeft. A kind
// turns after its pre-step, or before it when `beforePreStep`.
struct FacingRule {
    Face when = Face::Never;
    int16_t upTo = 0;
    SlotProc custom = nullptr;
    SlotProc turn = nullptr;
    bool beforePreStep = false;
};

// One entry of a state routing: the handler runs when State equals `state`
// (or whatever it is, for `Any`; or is `state` or above, for `AtLeast`); the
// first entry that runs ends the routing unless it `goesOn`. Each entry reads
// State anew, so one that goes on may hand the actor to a later entry.
enum class Matches : int8_t { Equal, Any, AtLeast };
struct Route {
    int16_t state = 0;
    SlotProc handler = nullptr;
    bool goesOn = false;
    Matches matches = Matches::Equal;
};
// Every state that no earlier entry took (an entry that went on took none).
constexpr Route Otherwise(SlotProc handler) { return Route{0, handler, false, Matches::Any}; }
// Every state from `state` up.
constexpr Route FromState(int16_t state, SlotProc handler) { return Route{state, handler, false, Matches::AtLeast}; }

struct KindDef {
    const char* key = "";
    bool preStep = true;            // ApplyEnemyKnockback first
    SlotTest hold = nullptr;        // a step of its own after the pre-step; true: no routing this frame
    FacingRule facing;
    std::span<const Route> routing;
    double rollFactor = 1.0;        // k of the think roll
    std::span<const Rule> rules;
    SlotProc afterRouting = nullptr;
    bool facesAsItThinks = false;   // the think turns it (FacePlayer) before its roll
    SlotTest thinksWhile = nullptr; // the rules run only while it holds (and the field is still)
};

// ---- the engine ----

// One frame of a kind's main: pre-step, hold, facing (or facing first),
// routing, after-routing.
// A State that no entry covers runs nothing (the actor is neither stepped nor
// drawn). Slots outside 0 to 10 are ignored.
void RunKindMain(const KindDef& kind, int16_t slot);
// The think: while FieldState <= 0 (and the kind's thinksWhile holds) the
// turn of a kind that faces as it thinks, one roll and the kind's rules in
// order (each that holds loads in turn: the last load wins); then, in every
// case, the common enemy step.
void Think(const KindDef& kind, int16_t slot);
// Int(Rnd x ThinkRange x factor), formed wide and held within 16 bits.
int16_t RollThink(int16_t slot, double factor);
// Makes the rule's draw when the roll matches.
bool RuleHolds(const Rule& rule, int16_t slot, int16_t roll);
void FireRule(const Rule& rule, int16_t slot);
// Every rule that holds fires, in order; true when one fired.
bool ApplyRules(std::span<const Rule> rules, int16_t slot, int16_t roll);
bool WindowHolds(const Window& window, int16_t slot);
// Facing := 1 when the target is left of the actor, else 0.
void FaceSlot(int16_t slot, int16_t target);
void FacePlayer(int16_t slot);
// Facing := 0 when the controlled character is right of the actor, else 1:
// at the same x it looks toward -x.
void FacePlayerTieLeft(int16_t slot);
// The homing of the flyers: FlightVelX and FlightVelY each grow by 0.1
// while the actor's coordinate is below the target's, else shrink by 0.1, in
// single precision, with no limit and no damping.
void HomeIn(int16_t slot, int16_t target);
// The free flight of the flyers that drift on their own speeds: a whole step
// of each speed (rounded half to even, held within 16 bits) through
// MoveObject, FlightVelX held at `maxVelX` from above, then HomeIn toward
// the controlled character.
void FlightStep(int16_t slot, float maxVelX);
// KindWorkA moves by 0.2 toward the controlled character's side (single
// precision): up while the actor is left of it, else down.
void DriftTowardPlayer(int16_t slot);
// A phase in radians advanced by `step` in single precision and back at 0
// once it reaches 6.28318.
void AdvancePhase(float& phase, double step);
// While State >= 1: an actor lower than `limit` (ActorHeight above it) is put
// back at it, its jump offset cleared.
void HoldHeightAtMost(int16_t slot, float limit);
// The end of a walk: the stance, State 1, no script move.
void EndWalk(int16_t slot);
// Loads the script Key & suffix into the slot.
void LoadKindScript(int16_t slot, const char* suffix);
// The test of a move handler: a roll Int(Rnd x n), made in every case (also
// in a frozen field); true when the script's move step is over
// (ScriptMoveMode 0) or the roll is 0.
bool WalkOver(int16_t slot, int16_t n);
// The same test with the variants of the kinds: the roll value that ends the
// walk, a window within which the roll counts as that value (none: no
// nearness), and whether a ScriptMoveMode below 0 also counts as over.
struct WalkEnd {
    int16_t n = 1;
    int16_t endsOn = 0;
    Window near = NoWindow;
    bool overAtOrBelow0 = false;
};
bool WalkOver(int16_t slot, const WalkEnd& end);
void EndWalkOnRoll(int16_t slot, const WalkEnd& end);
// A move handler that ends the walk as EndWalk does when WalkOver(n) says so,
// then the common enemy step.
void EndWalkOnRoll(int16_t slot, int16_t n);

// Other conditions of rules.
template <int16_t N>
bool LevelAtLeast(int16_t slot) {
    return ActorSlots::ActorTable[static_cast<size_t>(slot)].Level >= N;
}
template <int16_t N>
bool LevelAbove(int16_t slot) {
    return ActorSlots::ActorTable[static_cast<size_t>(slot)].Level > N;
}
// A string literal as a template argument.
template <size_t N>
struct Literal {
    char text[N];
    constexpr Literal(const char (&s)[N]) { std::copy_n(s, N, text); }
};
// The actor's second key (its variant) is K.
template <Literal K>
bool Key2Is(int16_t slot) {
    return ActorSlots::ActorTable[static_cast<size_t>(slot)].Key2 == K.text;
}
template <Literal K>
bool Key2IsNot(int16_t slot) {
    return !Key2Is<K>(slot);
}
// The actor's name is not N.
template <Literal N>
bool NameIsNot(int16_t slot) {
    return ActorSlots::ActorTable[static_cast<size_t>(slot)].Name != N.text;
}
bool MaxHpNotZero(int16_t slot);
// The slot's working value is 0 (it belongs to the slot, not to the actor).
bool KindWorkAZero(int16_t slot);
// Both conditions.
template <SlotTest A, SlotTest B>
bool Both(int16_t slot) {
    return A(slot) && B(slot);
}
// The actor of slot 3 is idle (State 1).
bool Slot3Idle(int16_t slot);

// ---- the pet kinds ----
void ZinuMain(int16_t slot);
void ZnekMain(int16_t slot);
void ZhitMain(int16_t slot);
void ZtyoMain(int16_t slot);
void ZinuThink(int16_t slot);
void ZnekThink(int16_t slot);
void ZhitThink(int16_t slot);
void ZtyoThink(int16_t slot);
// The pets' move handler: ends the walk once its move step is over, or on
// one roll in 200 (the roll is made also while the field is frozen).
void PetMove(int16_t slot);
extern const KindDef kZinu;
extern const KindDef kZnek;
extern const KindDef kZhit;
extern const KindDef kZtyo;

// ---- the lich, the jaguar, the hopper and the ant ----
// "ztob", a short-lived actor: it idles and vanishes on one roll in 150.
void ZtobMain(int16_t slot);
void ZtobThink(int16_t slot);
// "zlic", the liches: each variant (Key2) casts its own techniques.
void ZlicMain(int16_t slot);
void ZlicThink(int16_t slot);
// "zjab", the jaguar: a walk that its window refuses becomes roll 10.
void ZjabMain(int16_t slot);
void ZjabThink(int16_t slot);
void ZhopMain(int16_t slot);
void ZhopThink(int16_t slot);
void ZantMain(int16_t slot);
void ZantThink(int16_t slot);
void ZantMove(int16_t slot);

// ---- the beasts, the scorpions and the insects ----
// The elk and "zshe" walk as techniques (State 5).
void ZelkMain(int16_t slot);
void ZelkThink(int16_t slot);
void ZsheMain(int16_t slot);
void ZsheThink(int16_t slot);
void ZscoMain(int16_t slot);
void ZscoThink(int16_t slot);
void ZscoMove(int16_t slot);
// "zwlp", the water leaper: its walk and its stance after it depend on
// whether it is under the room's water.
void ZwlpMain(int16_t slot);
void ZwlpThink(int16_t slot);
void ZwlpMove(int16_t slot);
void ZsccMain(int16_t slot);
void ZsccThink(int16_t slot);
void ZsccMove(int16_t slot);
// "zmil", the ant lion: turns only while it thinks.
void ZmilMain(int16_t slot);
void ZmilThink(int16_t slot);
void ZmilMove(int16_t slot);
// "zmos", the mosquito: a walk ends in a second flight run as a technique.
void ZmosMain(int16_t slot);
void ZmosThink(int16_t slot);
void ZmosMove(int16_t slot);
// "zbee", the bee: its walk by the stored height and ground.
void ZbeeMain(int16_t slot);
void ZbeeThink(int16_t slot);
void ZbeeMove(int16_t slot);
// Under the current room's water: ActorHeight > -WaterLevel.
bool UnderWater(int16_t slot);

// ---- the horses, the skeletons and the jellies ----
void ZseaMain(int16_t slot);
void ZseaThink(int16_t slot);
// "zseab", the fire horse: sways while idle (its phase in FlightVelX, the
// anchor KindWorkA drifting toward the controlled character).
void ZseabMain(int16_t slot);
void ZseabThink(int16_t slot);
// One step of the fire horse's sway.
void FireHorseSway(int16_t slot);
void ZsllMain(int16_t slot);
void ZsllThink(int16_t slot);
void ZsslMain(int16_t slot);
void ZsslThink(int16_t slot);
// "zjfh", the jellies: each variant (Key2) its own technique.
void ZjfhMain(int16_t slot);
void ZjfhThink(int16_t slot);
// "zjfb", the big jelly: other techniques in the demon temple.
void ZjfbMain(int16_t slot);
void ZjfbThink(int16_t slot);

// ---- the minotaur, the skull demon and the homing flyer ----
// "zmin", the minotaur: its walk runs as a technique; a rule that sets a
// technique on the ground clears its launch.
void ZminMain(int16_t slot);
void ZminThink(int16_t slot);
// "zdem", the skull demon: two techniques played in State 2.
void ZdemMain(int16_t slot);
void ZdemThink(int16_t slot);
// "ztou", the homing flyer: turns with a dead band of 100 px and steps in
// every state.
void ZtouMain(int16_t slot);
// Its flight (straight, homing by 0.1 a frame on each axis, while the field
// is still), its death past x -250 or 1350 (its "sin2" restarted each frame
// it is out), its first attack row kept active while its script is on its
// first step, and the common enemy step.
void ZtouStep(int16_t slot);

// ---- the skulls and the lost bodies ----
// "zskp", the skull ape: strikes on two roll values at any distance and
// turns only while idle.
void ZskpMain(int16_t slot);
void ZskpThink(int16_t slot);
// "zlos", the lost bodies: each variant (Key2) its own technique on one
// roll, a technique's State for any variant.
void ZlosMain(int16_t slot);
void ZlosThink(int16_t slot);
// "zskl", the skull fighter: its walk ends at once within 100 x 30.
void ZsklMain(int16_t slot);
void ZsklThink(int16_t slot);
void ZsklMove(int16_t slot);

// ---- the harpies, the goblin, the wraiths, the griffon, the eye, the
// hippogriff and the hounds ----
// "zhar", the harpies: techniques leaving move mode 3 or 4 in KindWorkA;
// moves away (1) or toward (2) the controlled character, and the dive (5)
// of the variant "zharb".
void ZharMain(int16_t slot);
void ZharThink(int16_t slot);
void ZharMove(int16_t slot);
// "zgob", the goblin: its walk ends at once within 120 x 50.
void ZgobMain(int16_t slot);
void ZgobThink(int16_t slot);
void ZgobMove(int16_t slot);
// "zwra", the wraiths: no rule runs while MaxHp is 0; only "zwra" strikes.
void ZwraMain(int16_t slot);
void ZwraThink(int16_t slot);
// "zgri", the griffon: thinks also while it moves.
void ZgriMain(int16_t slot);
void ZgriThink(int16_t slot);
// "zvge", the eye.
void ZvgeMain(int16_t slot);
void ZvgeThink(int16_t slot);
// "zhip", the hippogriff: turns only as it thinks.
void ZhipMain(int16_t slot);
void ZhipThink(int16_t slot);
// "zhel", the hounds: turn as they think and walk; a walk ends in "ido1o".
void ZhelMain(int16_t slot);
void ZhelThink(int16_t slot);
void ZhelMove(int16_t slot);

// ---- the wyverns, the statue, the sea bishop and the skull spider ----
// "zwyv", the wyverns ("zwyv" and the salamanders "zwyb"): they drift on
// their own speeds toward the controlled character (think and move alike)
// and stay 30 px above height 0 while they live.
void ZwyvMain(int16_t slot);
void ZwyvThink(int16_t slot);
void ZwyvMove(int16_t slot);
// "zbib", the statue: plays its script, nothing more.
void ZbibMain(int16_t slot);
// "zbis", the sea bishop: turns before its pre-step; walks as a technique.
void ZbisMain(int16_t slot);
void ZbisThink(int16_t slot);
// "zsks", the skull spider: evades 93 in a hundred while idle, none in its
// techniques, 80 after a walk.
void ZsksMain(int16_t slot);
void ZsksThink(int16_t slot);
void ZsksMove(int16_t slot);

// ---- the wisp, the dullahan, the gatekeeper, Sekhmet, the cactus, the
// kobold and what they launch ----
// "zwil", the wisp: its only move is a walk run as a technique.
void ZwilMain(int16_t slot);
void ZwilThink(int16_t slot);
// "zdyu", the dullahan, and "zsab", the cactus (walking from level 8): their
// walks end as soon as the controlled character is close.
void ZdyuMain(int16_t slot);
void ZdyuThink(int16_t slot);
void ZdyuMove(int16_t slot);
void ZsabMain(int16_t slot);
void ZsabThink(int16_t slot);
void ZsabMove(int16_t slot);
// "zbea", the gatekeeper: hovers on a fixed wave; guarded (State 1, magic
// defence 200) or exposed (State 2, 50), attacking only when exposed; an
// evade exposes it.
void ZbeaMain(int16_t slot);
void ZbeaThink(int16_t slot);
void ZbeaMove(int16_t slot);
// "zsek", Sekhmet: never more than 30 px below height 0.
void ZsekMain(int16_t slot);
void ZsekThink(int16_t slot);
// "zseb", Sekhmet's thrown weapon, and "zsac", the cactus's balls: they fly
// until they leave the room (the balls also until they land below level 10).
void ZsebMain(int16_t slot);
void ZsacMain(int16_t slot);
// "zkob", the kobold: its second and third techniques from levels 16 and 26.
void ZkobMain(int16_t slot);
void ZkobThink(int16_t slot);
void ZkobMove(int16_t slot);
// "zwrt", thunder: frees its slot once its script ended.
void ZwrtMain(int16_t slot);

// ---- the actors without a fighting kind ----
// Plays the script events or the spawn gave it.
void PassiveActorMain(int16_t slot);
// A person: turns toward the controlled character (the keys "pcro", "ptia"
// and those beginning with "pri" keep what an event gave them); pam plays her
// cue once dataMAP1::PamCuePending is set and the controlled character is
// left of x 280, and clears the flag.
void NpcActorMain(int16_t slot);

}  // namespace tekiUGOKI
