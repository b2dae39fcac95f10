// Every monster kind that a map of the story fills into its monster table
// can die on the placeholder folder: its dying script is there, so a beaten
// monster frees its slot and the room can be cleared (a guardian's arena
// unlocks, a pending key or candle is put down). A kind without it would
// stay dying for ever and hold the story in its room.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "combat/EnemyFixture.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "support/Process.h"

namespace {

using namespace enemytest;

// The maps the story walks through after the home forest, in its order.
constexpr int16_t kStoryMaps[] = {3, 6, 24, 25, 26, 5, 7, 23, 4, 8, 22, 2, 11, 27, 28, 29,
                                  30, 31, 32, 10, 34, 35, 37, 9, 33, 36};
// Kinds that are not fought to death: the water temple's statue (an event
// actor), Sekhmet's thrown weapon and the thunder, which free their own
// slots; and the pet-like butterfly and sheep of the ground-temple garden
// and the coast, whose rooms hold nothing of the story (the legs recorded
// through them pass them as they are).
const std::set<std::string> kNotFought = {"zbib", "zseb", "zwrt", "ztyo", "zhit"};

class PlaceholderKinds : public EnemyTest {};

TEST_F(PlaceholderKinds, EveryKindOfTheStorysMapsHasItsDyingScript) {
    ASSERT_TRUE(testsupport::MakeFixture(folder.Path()));
    FILESYSTEM::InitCharacters();
    DATAWEPITEM::InitWeaponTable();
    std::map<std::string, int16_t> kinds;  // key, the first map that has it
    for (int16_t map : kStoryMaps) {
        modMAP::BuildMapByNumber(map);
        for (const modMAP::MonsterType& t : modMAP::MonsterTypes)
            if (t.Key.size() > 1 && t.Key[0] == 'z' && !kNotFought.count(t.Key)) kinds.emplace(t.Key, map);
    }
    ASSERT_GT(kinds.size(), 30u) << "the maps' monster tables were filled";

    // A kind's dying is its "sin2" script: the monster frees its slot at the
    // script's end. Without it a beaten guardian stays dying for ever in its
    // locked arena (the water temple's sea bishop did).
    for (const auto& [key, map] : kinds)
        EXPECT_TRUE(FILELOAD::KeepSkillScript(key + "sin2")) << key << " (map " << map << ") has no dying script";
}

}  // namespace
