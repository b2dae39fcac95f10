// A monster of one kind in slot 6, idle at (300, 300) on flat dry ground,
// with the scripts of every suffix the kinds load written as one display
// step whose cell names the suffix, the stance preloaded, and scripted
// random numbers.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/EnemyFixture.h"
#include "enemies/tekiUGOKI.h"
#include "gamedata/hensu.h"

namespace kindtest {

using namespace ActorSlots;

inline constexpr int16_t s = enemytest::kSlot;
inline constexpr int kBefore = 60;  // the script the actor plays before its main
inline constexpr int kStance = 50;  // the preloaded stance

// The cell of each suffix a kind may load ("" the script before the main).
inline const std::map<std::string, int>& Cells() {
    static const std::map<std::string, int> cells = {
        {"", kBefore},  {"ido1", 101},  {"ido2", 102},  {"waz1", 111},  {"waz1b", 115}, {"waz2", 112},  {"waz3", 113},
        {"waz4", 114},  {"kam2", 121},  {"sin2", 122},  {"wazL1", 131}, {"wazL2", 132}, {"wazD1", 133}, {"wazW1", 134},
        {"wazF1", 135}, {"wazK1", 136}, {"wazE1", 137}, {"wazE2", 138}, {"wazE3", 139}, {"ido3", 103},
        {"aho1", 104},  {"com1", 105},  {"ido1o", 106}, {"waz5", 116},  {"kam3", 123}, {"idoL", 107},
        {"idoH", 108},  {"com2", 109},  {"sta1", 124},
    };
    return cells;
}
// The suffix a cell names ("stance" for the stance, "?" for none known).
inline std::string SuffixOf(int cell) {
    if (cell == kStance) return "stance";
    if (cell == -1) return "nothing drawn";
    for (const auto& [suffix, c] : Cells())
        if (c == cell) return suffix;
    return "?";
}

// The main of a kind key.
inline tekiUGOKI::SlotProc MainOf(const std::string& key) {
    static const std::map<std::string, tekiUGOKI::SlotProc> mains = {
        {"ztob", tekiUGOKI::ZtobMain}, {"zlic", tekiUGOKI::ZlicMain}, {"zjab", tekiUGOKI::ZjabMain},
        {"zhop", tekiUGOKI::ZhopMain}, {"zant", tekiUGOKI::ZantMain}, {"zelk", tekiUGOKI::ZelkMain},
        {"zshe", tekiUGOKI::ZsheMain}, {"zsco", tekiUGOKI::ZscoMain}, {"zwlp", tekiUGOKI::ZwlpMain},
        {"zscc", tekiUGOKI::ZsccMain}, {"zmil", tekiUGOKI::ZmilMain}, {"zmos", tekiUGOKI::ZmosMain},
        {"zbee", tekiUGOKI::ZbeeMain}, {"zsea", tekiUGOKI::ZseaMain}, {"zseab", tekiUGOKI::ZseabMain},
        {"zsll", tekiUGOKI::ZsllMain}, {"zssl", tekiUGOKI::ZsslMain}, {"zjfh", tekiUGOKI::ZjfhMain},
        {"zjfb", tekiUGOKI::ZjfbMain}, {"zmin", tekiUGOKI::ZminMain}, {"zdem", tekiUGOKI::ZdemMain},
        {"ztou", tekiUGOKI::ZtouMain}, {"zskp", tekiUGOKI::ZskpMain}, {"zlos", tekiUGOKI::ZlosMain},
        {"zskl", tekiUGOKI::ZsklMain}, {"zhar", tekiUGOKI::ZharMain}, {"zgob", tekiUGOKI::ZgobMain},
        {"zwra", tekiUGOKI::ZwraMain}, {"zgri", tekiUGOKI::ZgriMain}, {"zvge", tekiUGOKI::ZvgeMain},
        {"zhip", tekiUGOKI::ZhipMain}, {"zhel", tekiUGOKI::ZhelMain}, {"zwyv", tekiUGOKI::ZwyvMain},
        {"zbib", tekiUGOKI::ZbibMain}, {"zbis", tekiUGOKI::ZbisMain}, {"zsks", tekiUGOKI::ZsksMain},
        {"zwil", tekiUGOKI::ZwilMain}, {"zdyu", tekiUGOKI::ZdyuMain}, {"zbea", tekiUGOKI::ZbeaMain},
        {"zsek", tekiUGOKI::ZsekMain}, {"zseb", tekiUGOKI::ZsebMain}, {"zsab", tekiUGOKI::ZsabMain},
        {"zsac", tekiUGOKI::ZsacMain}, {"zkob", tekiUGOKI::ZkobMain}, {"zwrt", tekiUGOKI::ZwrtMain},
    };
    return mains.at(key);
}

// A case of a kind's rules: the actor, where the controlled character is,
// the think roll and the draws after it, and what it loads ("" nothing) with
// the State it ends in.
struct RuleRow {
    const char* key;
    const char* key2;  // "" the key
    int roll;
    float dx, dy;
    int16_t level;
    std::vector<float> draws;
    const char* loads;
    int16_t state;
};

// A case of a move handler: the walk's move mode, the handler's roll m (of
// its range), where the controlled character is, the field's state, and the
// script shown after it with the State it ends in.
struct WalkRow {
    int16_t mode;
    int m;
    float dx, dy;
    int16_t fieldState;
    const char* shows;
    int16_t state;
};

class KindTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        PreloadStance(enemytest::Hy(kStance, 40));
        Script("before", enemytest::Hy(kBefore, 40));
        ActorTable[3] = ActorRecord{};
    }
    // The actor of the kind (second key key2, the key when empty) in State 1
    // at (300, 300), the controlled character dx, dy away.
    void Kind(const std::string& key, const std::string& key2 = "", float dx = 500, float dy = 200, int16_t level = 1) {
        if (written_.insert(key).second)
            for (const auto& [suffix, cell] : Cells())
                if (!suffix.empty()) Script(key + suffix, enemytest::Hy(cell, 40));
        ActorRecord& a = ActorTable[s];
        a.Key = key;
        a.Key2 = key2.empty() ? key : key2;
        a.State = StateIdle;
        a.ThinkRange = 100;
        a.MaxHp = 200;
        a.Hp = 200;
        a.Level = level;
        a.Facing = 0;
        ActorX[s] = 300;
        ActorY[s] = 300;
        a.Evade = 0;
        a.MagicDefence = 0;
        ActorHeight[s] = 0;
        ActorGround[s] = 0;
        ActorJumpOffset[s] = 0;
        FlightVelX[s] = FlightVelY[s] = FlightVelZ[s] = 0;
        ActorX[1] = 300 + dx;
        ActorY[1] = 300 + dy;
        FILELOAD::LoadSkillScript(s, "before");
    }
    // The random number that gives the think roll r (ThinkRange 100, no factor).
    static float RollFor(int r) { return (static_cast<float>(r) + 0.5f) / 100.0f; }
    // The random number that gives Int(Rnd x n) = m.
    static float DrawOf(int m, int n) { return (static_cast<float>(m) + 0.5f) / static_cast<float>(n); }
    // One frame of the actor's main with these random numbers (0.99 after
    // them); the suffix of the script shown after it.
    std::string Main(std::vector<float> rnds = {}) {
        rnd.Script(std::move(rnds), 0.99f);
        calls.clear();
        MainOf(ActorTable[s].Key)(s);
        return SuffixOf(BodyDrawn());
    }

    // One frame of the row's actor (set up further by `setup`): the script it
    // shows, its State, and that it drew its roll and the row's draws only.
    void ExpectRule(const RuleRow& r, const std::function<void()>& setup = {}) {
        Kind(r.key, r.key2, r.dx, r.dy, r.level);
        if (setup) setup();
        std::vector<float> rnds = {RollFor(r.roll)};
        rnds.insert(rnds.end(), r.draws.begin(), r.draws.end());
        const std::string at = std::string(r.key) + "/" + ActorTable[s].Key2 + " r " + std::to_string(r.roll) + " at " +
                               std::to_string(r.dx) + ", " + std::to_string(r.dy) + " level " + std::to_string(r.level);
        EXPECT_EQ(Main(rnds), r.loads) << at;
        EXPECT_EQ(ActorTable[s].State, r.state) << at;
        EXPECT_EQ(rnd.Drawn(), rnds.size()) << at;
    }

    // One frame of the key's actor walking as the row says, its handler's
    // roll of range n (drawn while the field is still, or in every case with
    // `rollsFrozen`); a walk that ended has no script move left.
    void ExpectWalk(const std::string& key, const std::string& key2, int n, const WalkRow& r, bool rollsFrozen) {
        Kind(key, key2, r.dx, r.dy);
        ActorTable[s].State = StateMoving;
        ScriptMoveMode[s] = r.mode;
        hensu::FieldState = r.fieldState;
        const std::string at = key + " mode " + std::to_string(r.mode) + " m " + std::to_string(r.m) + " at " +
                               std::to_string(r.dx) + ", " + std::to_string(r.dy) + " field " +
                               std::to_string(r.fieldState);
        EXPECT_EQ(Main({DrawOf(r.m, n)}), r.shows) << at;
        EXPECT_EQ(ActorTable[s].State, r.state) << at;
        if (r.state != StateMoving) {
            EXPECT_EQ(ScriptMoveMode[s], 0) << at;
        }
        EXPECT_EQ(rnd.Drawn(), rollsFrozen || r.fieldState == 0 ? 1u : 0u) << at;
        hensu::FieldState = 0;
    }

private:
    std::set<std::string> written_;
};

}  // namespace kindtest
