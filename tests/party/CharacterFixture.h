// The leader fixture with mor, cro, liv or ril leading: the four characters'
// keys, indexes and procedures, and helpers to run their update and input.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "../actors/LeaderFixture.h"
#include "actors/acKYOTU_Character.h"
#include "party/actCROW.h"
#include "party/actLIVE.h"
#include "party/actMORI.h"
#include "party/actRILL.h"

namespace charactertest {

using namespace leadertest;
using namespace acKYOTU;

struct Character {
    const char* key;
    int16_t index;  // LeaderIndex
    void (*stand)();
    void (*walk)(int16_t, int16_t);
};
inline constexpr Character kFour[] = {
    {"mor", 2, actMORI::ActStand, actMORI::ActWalk},
    {"cro", 3, actCROW::ActStand, actCROW::ActWalk},
    {"liv", 4, actLIVE::ActStand, actLIVE::ActWalk},
    {"ril", 5, actRILL::ActStand, actRILL::ActWalk},
};

class CharacterTest : public LeaderTest {
protected:
    // Makes the character the leader of slot 1 (key, picture key, index).
    void Lead(const Character& c) {
        hensu::LeaderIndex = c.index;
        ActorTable[1].Key = c.key;
        ActorTable[1].Key2 = FILESYSTEM::CastTable[c.index].SpriteKey;
        module = ModuleByKey(c.key);
        ASSERT_NE(module, nullptr);
    }
    void Main() { module->ActMain(); }

    // Runs `body` once for each of the four, each on a fresh fixture.
    void ForEachOfTheFour(const std::function<void(const Character&)>& body) {
        for (const Character& c : kFour) {
            SCOPED_TRACE(c.key);
            SetUp();
            Lead(c);
            body(c);
            TearDown();
        }
    }
    // Runs `body` for the character of the key on a fresh fixture.
    void WithCharacter(std::string_view key, const std::function<void(const Character&)>& body) {
        for (const Character& c : kFour)
            if (key == c.key) {
                SetUp();
                Lead(c);
                body(c);
                TearDown();
            }
    }

    // A sound of the given name has been played in the group since the set-up.
    static bool Played(int group, const std::string& name) {
        for (const std::string& s : DX3DM::SoundNameCache[group])
            if (s == "\\def\\" + name) return true;
        return false;
    }
    static void ForgetSounds() {
        for (auto& g : DX3DM::SoundNameCache) g.fill("");
    }

    // A walking step of n pixels scaled by the leader's factor.
    static float Scaled(int n) { return static_cast<float>(vb::CInt(static_cast<float>(n) * ActorTable[1].KnockbackResist)); }

    const CharacterModule* module = nullptr;
};

}  // namespace charactertest
