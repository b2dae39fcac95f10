// The home forest's event dispatcher: one list of rules, every one that holds
// queuing its scene in order.
#include <cstdint>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

namespace {

using ActorSlots::ActorTable;

constexpr int16_t kAnyTrigger = INT16_MIN;

int16_t Chapter() { return hensu::ProgressCounters[1]; }
int16_t Flag(int i) { return hensu::StoryFlags[static_cast<size_t>(i)]; }

// Whether a rule gives way to an earlier match of the same call.
enum class Gate : uint8_t { Always, Unhandled };

// What a rule changes beside its scene.
enum class Also : uint8_t {
    Nothing,
    CueAfter,          // PamCuePending := 1 after the scene
    SwapAfter,         // SwapCandidate := the value after the scene
    ChapterOneBefore,  // the chapter := 1 before the scene
};

struct Rule {
    int16_t roomX, roomY;
    int16_t trigger;  // kAnyTrigger: every trigger
    Gate gate;
    bool (*holds)();  // the rest of the condition; null: none
    void (*scene)();
    Also also;
    int16_t value;
};

template <int16_t Slot>
void PetReactionIn() {
    int16_t slot = Slot;
    ScenePetReaction(slot);
}

// pam in chapters 2 and 4: she cheers a party carrying exactly ten healing
// items and tops up any other count.
void PamRefillOrCheer() {
    if (DATAWEPITEM::WeaponTable[15][1].Owned == 10)
        ScenePamCheer();
    else
        ScenePamRefill();
}

constexpr Gate A = Gate::Always, U = Gate::Unhandled;
constexpr Also None = Also::Nothing;

// room, trigger, gate, condition, scene, also (value), in the game's order.
constexpr Rule kRules[] = {
    // the rest house's first room
    {4, 3, 0, A, [] { return Chapter() == 7 && Flag(81) == 4; }, SceneQuarrelOverheard, None, 0},             // 1
    {4, 3, 0, A, [] { return Chapter() >= 7 && Flag(82) >= 2 && Flag(84) == 0; }, SceneVisitorNoticed, None, 0},  // 2
    {4, 3, 0, A, [] { return Chapter() == 9; }, SceneStaffsRestored, None, 0},                                 // 3
    {4, 3, 5, A, [] { return Chapter() <= 1; }, SceneRestHouseWelcome, None, 0},                               // 4
    {4, 3, 5, A, [] { return Chapter() == 5; }, SceneStaffQuestBegins, Also::CueAfter, 0},                     // 5
    {4, 3, 5, U, [] { return Flag(81) == 4 && Chapter() == 7; }, SceneRilCaught, None, 0},                     // 6
    {4, 3, 5, U, [] { return Flag(81) == 5 && Chapter() == 8; }, SceneWindStaffReport, None, 0},               // 7
    {4, 3, 5, A, [] { return Flag(84) == 1 && Flag(82) >= 1; }, SceneCroOffersHelp, None, 0},                  // 8
    {4, 3, 5, U, [] { return Chapter() >= 6; }, ScenePamService, Also::CueAfter, 0},                           // 9
    {4, 3, 5, A, [] { return Chapter() == 2 || Chapter() == 4; }, PamRefillOrCheer, None, 0},                  // 10
    {4, 3, 6, A, [] { return ActorTable[6].Key == "plas"; }, SceneHealerWelcome, None, 0},                     // 11
    {4, 3, 6, A, [] { return ActorTable[6].Key == "zinu"; }, PetReactionIn<6>, None, 0},                       // 12
    {4, 3, 8, A, [] { return Chapter() <= 4; }, PetReactionIn<8>, None, 0},                                    // 13
    {4, 3, 9, A, [] { return Chapter() <= 4; }, PetReactionIn<9>, None, 0},                                    // 14
    {4, 3, 7, A, [] { return Chapter() == 5; }, SceneStaffQuestBegins, None, 0},                               // 15
    {4, 3, 7, A, [] { return Chapter() == 7 && hensu::LeaderIndex == 1; }, SceneRilCaught, None, 0},           // 16
    {4, 3, 9, A, [] { return Flag(82) >= 1 && Flag(84) == 1; }, SceneCroOffersHelp, None, 0},                  // 17
    {4, 3, 7, A, [] { return Chapter() >= 8; }, SceneSwapOfferTia, Also::SwapAfter, 1},                        // 18
    {4, 3, 8, A, [] { return Chapter() >= 8; }, SceneSwapOfferMor, Also::SwapAfter, 2},                        // 19
    // the rest house's second room
    {5, 3, 5, A, nullptr, SceneMitReport, None, 0},                                                            // 20
    {5, 3, 6, A, [] { return ActorTable[6].State == 1; }, PetReactionIn<6>, None, 0},                          // 21
    {5, 3, 7, A, nullptr, SceneSwapOfferRil, Also::SwapAfter, 5},                                              // 22
    {5, 3, 8, A, nullptr, SceneSwapOfferLiv, Also::SwapAfter, 4},                                              // 23
    {5, 3, 9, A, nullptr, SceneSwapOfferCro, Also::SwapAfter, 3},                                              // 24
    // the clearing, the start room and the training ground
    {3, 3, 5, A, nullptr, SceneRestHouseSign, None, 0},                                                        // 25
    {3, 3, kAnyTrigger, A, [] { return Chapter() == 0; }, SceneDreamArrival, Also::ChapterOneBefore, 0},       // 26
    {6, 6, 5, A, nullptr, SceneRestHouseSign, None, 0},                                                        // 27
    {6, 6, kAnyTrigger, A, [] { return Chapter() == 0; }, SceneOpeningRecollection, None, 0},                  // 28
    {4, 1, kAnyTrigger, A, nullptr, SceneTrainingSign, None, 0},                                               // 29
};

}  // namespace

void (*RuleFiredHook)(int16_t rule) = nullptr;

void MapEvent(int16_t& trigger) {
    // Each rule is tested on the state the rules before it left.
    bool handled = false;
    int16_t number = 0;
    for (const Rule& r : kRules) {
        ++number;
        if (r.roomX != modMAP::RoomX || r.roomY != modMAP::RoomY) continue;
        if (r.trigger != kAnyTrigger && r.trigger != trigger) continue;
        if (r.gate == Gate::Unhandled && handled) continue;
        if (r.holds && !r.holds()) continue;
        if (r.also == Also::ChapterOneBefore) hensu::ProgressCounters[1] = 1;
        r.scene();
        handled = true;
        if (r.also == Also::CueAfter) PamCuePending = 1;
        if (r.also == Also::SwapAfter) SwapCandidate = r.value;
        if (RuleFiredHook) RuleFiredHook(number);
    }
    if (!handled) modMAP::EventResult = -1;
}

}  // namespace dataMAP1
