// The forest's monster kinds in the common shape: which states each main
// routes, when each turns toward the controlled character, and that none
// thinks in a frozen field.
#include <algorithm>
#include <vector>

#include "enemies/KindFixture.h"
#include "gamedata/hensu.h"

namespace {

using namespace kindtest;

const char* const kAllKinds[] = {"ztob", "zlic", "zjab", "zhop", "zant",  "zelk", "zshe", "zsco", "zwlp", "zscc",
                                 "zmil", "zmos", "zbee", "zsea", "zseab", "zsll", "zssl", "zjfh", "zjfb", "zmin",
                                 "zdem", "zskp", "zlos", "zskl", "zhar", "zgob", "zwra", "zgri", "zvge", "zhip",
                                 "zhel", "zwyv", "zbis", "zsks", "zwil", "zdyu", "zbea", "zsek", "zsab", "zkob"};

bool Has(const std::vector<int16_t>& v, int16_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

using Kinds = KindTest;

// A routed state plays the script one frame and draws the actor; a state
// that no entry covers runs nothing at all.
TEST_F(Kinds, RouteTheStatesTheirTablesCover) {
    struct Row {
        const char* key;
        std::vector<int16_t> routed;
    };
    const std::vector<int16_t> all = {1, 2, 5, 43, -1, 0, 3, 4, 6, -2, 41};
    const std::vector<int16_t> walkers = {1, 2, 5, -1};
    const std::vector<int16_t> upright = {1, 5, 43, -1};
    const Row rows[] = {
        {"ztob", {1, 2, 5, 43, -1}},
        {"zlic", {1, 2, 5, 43, -1, 6, 41}},
        {"zjab", all},
        {"zhop", all},
        {"zant", walkers},
        {"zelk", upright},
        {"zshe", upright},
        {"zsco", walkers},
        {"zwlp", walkers},
        {"zscc", walkers},
        {"zmil", walkers},
        {"zmos", walkers},
        {"zbee", walkers},
        {"zsea", upright},
        {"zseab", upright},
        {"zsll", upright},
        {"zssl", upright},
        {"zjfh", {1, 5, -1}},
        {"zjfb", {1, 5, -1}},
        {"zmin", {1, 2, 5, 43, -1}},
        {"zdem", {1, 2, 5, 43, -1}},
        {"ztou", all},
        {"zskp", {1, 5, -1}},
        {"zlos", {1, 5, -1}},
        {"zskl", {1, 2, 5, 43, -1}},
        {"zhar", {1, 2, 5, 43, -1}},
        {"zgob", {1, 2, 5, 43, -1}},
        {"zwra", {1, 2, 5, 43, -1}},
        {"zgri", {1, 2, 5, 43, -1}},
        {"zvge", all},
        {"zhip", all},
        {"zhel", all},
        {"zwyv", all},
        {"zbib", all},
        {"zbis", all},
        {"zsks", {1, 2, 5, 43, -1}},
        {"zwil", {1, 5, 43, -1}},
        {"zdyu", {1, 2, 5, 43, -1}},
        {"zbea", {1, 2, 5, 43, -1}},
        {"zsek", all},
        {"zseb", all},
        {"zsab", {1, 2, 5, 43, -1}},
        {"zsac", all},
        {"zkob", {1, 2, 5, 43, -1}},
        {"zwrt", all},
    };
    for (const Row& r : rows)
        for (int16_t state : all) {
            Kind(r.key);
            ActorTable[s].State = state;
            const bool routed = Has(r.routed, state);
            EXPECT_EQ(Main() != "nothing drawn", routed) << r.key << " in " << state;
            EXPECT_EQ(ActorTable[s].StepTimer, routed ? 1 : 0) << r.key << " in " << state;
        }
}

// Facing 1 when the controlled character is left of the actor, in the
// states each kind turns in; an equal x looks toward +x, or toward -x for the
// kinds that take a tie as the left.
TEST_F(Kinds, TurnInTheStatesTheirTablesSay) {
    struct Row {
        const char* key;
        const char* key2;
        std::vector<int16_t> turns;
        bool tieLeft = false;
    };
    const std::vector<int16_t> always = {1, 2, 5, 43, -1};
    const std::vector<int16_t> upToWalking = {1, 2, -1};
    const Row rows[] = {
        {"ztob", "", always},
        {"zlic", "zlic", always},
        {"zlic", "zlid", upToWalking},
        {"zlic", "zlii", upToWalking},
        {"zjab", "", always},
        {"zhop", "", always},
        {"zant", "", always},
        {"zelk", "", always},
        {"zshe", "", always},
        {"zsco", "", always},
        {"zwlp", "", always},
        {"zscc", "", always},
        {"zmil", "", {1}},
        {"zmos", "", always},
        {"zbee", "", always},
        {"zsea", "", upToWalking},
        {"zseab", "", upToWalking},
        {"zsll", "", upToWalking},
        {"zssl", "", upToWalking},
        {"zjfh", "zjfi", always},
        {"zjfb", "", always},
        {"zmin", "", {1, 2, 5, -1}},
        {"zdem", "", upToWalking},
        {"zskp", "", {1}},
        {"zlos", "zlob", always},
        {"zskl", "", upToWalking},
        {"zhar", "", {1, 2, 5, -1}, true},
        {"zgob", "", upToWalking, true},
        {"zwra", "zwrb", upToWalking, true},
        {"zgri", "", upToWalking, true},
        {"zvge", "", upToWalking, true},
        {"zhip", "", {1}},
        {"zhel", "zhem", {1, 2}},
        {"zwyv", "zwyb", {1, 2}},
        {"zbib", "zbis", {}},
        {"zbis", "", always},
        {"zsks", "", always},
        {"zwil", "", always},
        {"zdyu", "", {1, 2}},
        {"zbea", "", {1}},
        {"zsek", "", upToWalking, true},
        {"zseb", "", {}},
        {"zsab", "", {2}},
        {"zsac", "", {}},
        {"zkob", "", upToWalking, true},
        {"zwrt", "", {}},
    };
    for (const Row& r : rows)
        for (int16_t state : always) {
            const bool turns = Has(r.turns, state);
            // the controlled character 1 px to the left, 1 px to the right, at the same x
            const struct {
                float dx;
                int16_t before, turned;
            } sides[] = {{-1, 0, 1}, {1, 1, 0}, {0, int16_t(r.tieLeft ? 0 : 1), int16_t(r.tieLeft ? 1 : 0)}};
            for (const auto& side : sides) {
                Kind(r.key, r.key2, side.dx);
                ActorTable[s].State = state;
                ActorTable[s].Facing = side.before;
                Main();
                EXPECT_EQ(ActorTable[s].Facing, turns ? side.turned : side.before)
                    << r.key << "/" << r.key2 << " in " << state << " at " << side.dx;
            }
        }
}

// In a frozen field an idle actor draws no roll, loads nothing, keeps its
// State and its facing rule's turning, and still plays and draws its script.
TEST_F(Kinds, NeverThinkInAFrozenField) {
    for (const char* key : kAllKinds) {
        Kind(key, "", -1, 0);
        hensu::FieldState = 1;
        EXPECT_EQ(Main({RollFor(0), 0.0f, 0.0f}), "") << key;
        EXPECT_EQ(rnd.Drawn(), 0u) << key;
        EXPECT_EQ(ActorTable[s].State, StateIdle) << key;
        EXPECT_EQ(ActorTable[s].Hp, 200) << key;
        EXPECT_EQ(ActorX[s], 300) << key;
        const std::string k = key;
        const bool turnsAsItThinks = k == "zmil" || k == "zhip" || k == "zhel" || k == "zwyv" || k == "zdyu" ||
                                     k == "zbea" || k == "zsab";
        EXPECT_EQ(ActorTable[s].Facing, turnsAsItThinks ? 0 : 1)
            << key << ": the ant lion, the hippogriff, the hounds, the wyverns, the dullahan, the gatekeeper and "
               "the cactus turn only as they think or walk";
    }
}

}  // namespace
