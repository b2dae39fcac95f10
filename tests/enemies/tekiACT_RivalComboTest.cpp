// The rivals' combos through their scripts' REN steps, with scripted
// rolls: for every phase and key the technique loaded and the phase after;
// a REN draw that fails keeps the phase; phase 3's four endings; phase 0 and
// other values left alone; one link per REN step; a whole chain.
#include <map>
#include <string>
#include <vector>

#include "combat/EnemyFixture.h"

namespace {

using namespace ActorSlots;
using enemytest::Hy;
using enemytest::kSlot;

// The cell of each follow-up's script.
const std::map<std::string, int>& FollowUps() {
    static const std::map<std::string, int> cells = {
        {"waz1", 11},   {"waz1b", 12},  {"waz1c", 13},  {"waz2", 14},  {"waz2b", 15},   {"waz3", 16},
        {"waz3c", 17},  {"waz3e", 18},  {"waz7b", 19},  {"waz9b", 20}, {"waz14b", 21},  {"waz16b", 22},
        {"wazTH2", 23}, {"waztomc", 24}, {"wazDS2", 25},
    };
    return cells;
}
constexpr int kComboCell = 2;  // the technique running when its REN step comes
// The REN step's draw: 0 calls the combo, 1 does not.
constexpr float kCalls = 0.25f, kPasses = 0.75f;
float Ending(int t) { return (static_cast<float>(t) + 0.5f) / 4.0f; }

class RivalCombo : public enemytest::EnemyTest {
protected:
    // A rival of the key in State 5 whose running technique reaches a REN
    // step in its second frame; every follow-up shows its cell and has REN
    // steps of its own, three frames apart.
    void Rival(const std::string& key, float phase) {
        for (const auto& [suffix, cell] : FollowUps())
            Script(key + suffix, Hy(cell, 3) + "REN\n" + Hy(cell, 3) + "REN\n" + Hy(cell, 30));
        ActorTable[kSlot].Key = key;
        ActorTable[kSlot].State = StateTechnique;
        KindWorkA[kSlot] = phase;
        Run(Hy(1, 1) + Hy(1, 1) + "REN\n" + Hy(kComboCell, 9));
    }
    static std::string Shown(int cell) {
        if (cell == kComboCell) return "";
        for (const auto& [suffix, c] : FollowUps())
            if (c == cell) return suffix;
        return "?";
    }
};

TEST_F(RivalCombo, EachPhaseLoadsItsKeysTechniqueAndMovesOn) {
    const struct {
        const char* key;
        float phase;
        std::vector<float> draws;  // the REN step's and phase 3's
        const char* loads;
        float after;
    } rows[] = {
        {"tia", 1, {kCalls}, "waz2", 2},
        {"mor", 1, {kCalls}, "waz1b", 2},
        {"cro", 1, {kCalls}, "waz1c", 2},
        {"tia", 1, {kPasses}, "", 1},
        {"tia", 2, {kCalls}, "waz3", 3},
        {"mor", 2, {kCalls}, "waz3", 3},
        {"cro", 2, {kCalls}, "waz3", 3},
        {"cro", 2, {kPasses}, "", 2},
        {"tia", 3, {kCalls, Ending(0)}, "waz1", 4},
        {"mor", 3, {kCalls, Ending(0)}, "waz1", 4},
        {"cro", 3, {kCalls, Ending(0)}, "waz3e", 4},
        {"tia", 3, {kCalls, Ending(1)}, "waz7b", 0},
        {"mor", 3, {kCalls, Ending(1)}, "waz7b", 0},
        {"cro", 3, {kCalls, Ending(1)}, "waz1c", 0},
        {"tia", 3, {kCalls, Ending(2)}, "waz9b", 0},
        {"mor", 3, {kCalls, Ending(2)}, "waz14b", 0},
        {"cro", 3, {kCalls, Ending(2)}, "waz3c", 0},
        {"tia", 3, {kCalls, Ending(3)}, "wazTH2", 0},
        {"mor", 3, {kCalls, Ending(3)}, "waz16b", 0},
        {"cro", 3, {kCalls, Ending(3)}, "waztomc", 0},
        {"mor", 3, {kPasses}, "", 3},
        {"tia", 4, {kCalls}, "waz2b", 5},
        {"mor", 4, {kCalls}, "waz1b", 5},
        {"cro", 4, {kCalls}, "waz7b", 5},
        {"tia", 5, {kCalls}, "waz7b", 0},
        {"mor", 5, {kCalls}, "waz16b", 0},
        {"cro", 5, {kCalls}, "wazDS2", 0},
        // no combo running: nothing loaded, nothing drawn but the REN step's
        {"tia", 0, {kCalls}, "", 0},
        {"mor", 6, {kCalls}, "", 6},
        {"cro", 2.5f, {kCalls}, "", 2.5f},
        {"tia", -1, {kCalls}, "", -1},
    };
    for (const auto& r : rows) {
        SetUp();
        Rival(r.key, r.phase);
        Frames(1);
        rnd.Script(r.draws, kPasses);
        Frames(1);
        const std::string at = std::string(r.key) + " in phase " + std::to_string(r.phase);
        EXPECT_EQ(KindWorkA[kSlot], r.after) << at;
        EXPECT_EQ(rnd.Drawn(), r.draws.size()) << at << ": one link per REN step";
        EXPECT_EQ(Shown(Frames(1).back()), r.loads) << at;
        EXPECT_EQ(ActorTable[kSlot].State, StateTechnique) << at;
        TearDown();
    }
}

// A whole chain over the rival's scripts, each REN step one link: a failed
// draw waits for the next REN step in whatever script then runs; the chain
// that takes phase 3's first ending goes on through 4 and 5 to 0, and then
// stays there.
TEST_F(RivalCombo, AChainRunsThroughItsScripts) {
    Rival("mor", 1);
    rnd.Script({kCalls, kPasses, kCalls, kCalls, Ending(0), kCalls, kCalls, kCalls, kCalls}, kPasses);
    std::vector<std::string> shown;
    std::vector<float> phases = {1};
    for (int f = 0; f < 60; ++f) {
        const std::string now = Shown(Frames(1).back());
        if (now != "?" && (shown.empty() || shown.back() != now)) shown.push_back(now);
        if (KindWorkA[kSlot] != phases.back()) phases.push_back(KindWorkA[kSlot]);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"waz1b", "waz3", "waz1", "waz1b", "waz16b"}));
    EXPECT_EQ(phases, (std::vector<float>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(rnd.Drawn(), 9u) << "two more REN steps in its last script, which change nothing";
}

}  // namespace
