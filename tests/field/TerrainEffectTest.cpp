// The ground's answer to landings and steps: splashes, ripples and dust by
// water, effects level and facing; the leader's footsteps by look and
// character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "support/EffectLog.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using Strings = std::vector<std::string>;

// Slots 1 (the leader) and 5 (a monster) stand at the same spot, (300, 400), so expected positions
// compare directly between them. Random numbers come from rnd_, which a test may change between
// calls.
class Terrain : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        ConfigFile::EffectLevel = 0;
        // Supplies the effect and sound files that the expected results below name.
        for (const char* e : {"EFFKsib1", "EFFKsib2", "EFFtuti1", "EFFtuti2", "EFFmizu1", "EFFmizu2"})
            testsupport::WriteSpriteEffect(folder_, e);
        for (const char* s : {"mizu", "foot2", "foot3"}) testsupport::WriteSound(folder_, s);
        modMAP::RoomX = 1;
        modMAP::RoomY = 1;
        for (int s : {1, 5}) {
            ActorX[s] = 300;
            ActorY[s] = 400;
        }
        vb::SetRndHook([this] { return rnd_; });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it has to be removed before the fixture is
        // destroyed.
        vb::SetRndHook({});
        ConfigFile::EffectLevel = 0;
        hensu::ResetGameState();
    }
    // The instance table outlives a call, so a loop over cases has to empty it; otherwise the
    // effects of earlier cases would be listed again.
    static void ClearEffects() {
        for (auto& row : EffectInstanceTable)
            for (auto& e : row) e = EffectInstance{};
    }

    testsupport::ScratchFolder folder_;
    float rnd_ = 0.9f;
};

// Heights are negative above the floor. An actor is in water when height plus jump offset is
// greater than minus the water depth: -29 > -30 is, -30 is not, and -20 - 10 = -30 is not either.
// With depth 0 that leaves just actors below the floor.
TEST_F(Terrain, InWaterOrOnTheGround) {
    struct Case {
        const char* what;
        int16_t water;
        float height, jump;
        bool inWater;
    } cases[] = {
        {"feet 29 above the floor in water 30 deep", 30, -29, 0, true},
        {"feet 30 above it", 30, -30, 0, false},
        {"the jump offset counts", 30, -20, -10, false},
        {"no water, on the floor", 0, 0, 0, false},
        {"no water, below the floor", 0, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::EffectLog log;
        ClearEffects();
        modMAP::CurrentRoom().WaterLevel = c.water;
        ActorHeight[5] = c.height;
        ActorJumpOffset[5] = c.jump;
        modBackHyoziH::SpawnTerrainEffect(5, 2);
        const Strings spawned = testsupport::SpawnedEffects(5);
        ASSERT_FALSE(spawned.empty());
        // The last effect spawned tells the two apart, because in water the ripples come before
        // the puff. The seven letters leave out the variant digit.
        EXPECT_EQ(spawned.back().substr(0, 7), c.inWater ? "EFFKsib" : "EFFtuti");
        EXPECT_EQ(log.Particles(), c.inWater ? Strings{"PRLsib 300," + std::to_string(400 + static_cast<int>(c.height))}
                                             : Strings{});
    }
}

// Water 30 deep, the feet on the floor: the splash, its sound (by chance),
// the ripples at the surface and the puff behind the monster, by effects
// level.
TEST_F(Terrain, WaterByEffectsLevel) {
    // The ripples lie at the surface, 400 - 30 = 370, and the puff 20 behind the actor and 12
    // above that, at (280, 358). Level 1 drops the puff and level 2 the ripples as well, while the
    // particle splash and the sound do not depend on the level. A draw of 0.2 plays the sound, 0.3
    // does not.
    struct Case {
        int16_t level;
        float rnd;
        Strings sounds, spawned;
    } cases[] = {
        {0, 0.2f, {"def/mizu.vrw"}, {"EFFmizu1 300,370", "EFFmizu2 300,370", "EFFKsib1 280,358"}},
        {0, 0.3f, {}, {"EFFmizu1 300,370", "EFFmizu2 300,370", "EFFKsib1 280,358"}},
        {1, 0.2f, {"def/mizu.vrw"}, {"EFFmizu1 300,370", "EFFmizu2 300,370"}},
        {2, 0.2f, {"def/mizu.vrw"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        testsupport::EffectLog log;
        ClearEffects();
        ConfigFile::EffectLevel = c.level;
        rnd_ = c.rnd;
        modMAP::CurrentRoom().WaterLevel = 30;
        ActorHeight[5] = 0;
        modBackHyoziH::SpawnTerrainEffect(5, 2);
        EXPECT_EQ(log.Particles(), Strings{"PRLsib 300,400"});
        EXPECT_EQ(log.Sounds(), c.sounds);
        EXPECT_EQ(testsupport::SpawnedEffects(5), c.spawned);
        // The ripples always drift.
        for (int n = 1; n <= 10; ++n) {
            const EffectInstance& e = EffectInstanceTable[5][n];
            // Mode 0 marks a free entry, whose Def says nothing. rfind with position 0 tests
            // whether the name starts with the prefix.
            if (e.Mode != 0 && FILELOAD::EffectDefTable[e.Def].Name.rfind("EFFmizu", 0) == 0) {
                EXPECT_EQ(e.Blend, 2);
            }
        }
    }
}

// Dry ground, feet 8 above the floor (the puffs rise with them): the side of
// each puff by slot, facing and size. The leader's Facing 0 looks toward
// smaller x, a monster's toward larger x; puffs start behind the actor.
TEST_F(Terrain, DustBySlotFacingAndSize) {
    // Size 3 puts EFFtuti2 behind the actor and EFFtuti1 in front; size 1 or 2 gives one of them,
    // behind. The leader with facing 0 looks left, so behind is 300 + 20 = 320; for a monster with
    // facing 0 it is 280. The y is 400 - 8 - 12 = 380. Size 4 raises nothing.
    struct Case {
        int16_t slot, facing, size;
        Strings spawned;
    } cases[] = {
        {1, 1, 3, {"EFFtuti2 280,380", "EFFtuti1 320,380"}},  // the leader facing right lands
        {1, 0, 3, {"EFFtuti2 320,380", "EFFtuti1 280,380"}},
        {5, 0, 3, {"EFFtuti2 280,380", "EFFtuti1 320,380"}},
        {5, 1, 3, {"EFFtuti2 320,380", "EFFtuti1 280,380"}},
        {1, 0, 2, {"EFFtuti1 320,380"}},
        {1, 0, 1, {"EFFtuti2 320,380"}},
        {5, 1, 1, {"EFFtuti2 320,380"}},
        {5, 0, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " facing " + std::to_string(c.facing) + " size " +
                     std::to_string(c.size));
        testsupport::EffectLog log;
        ClearEffects();
        // By the water rule, -400 would need a height above 400, so the actor counts as standing
        // on dry ground.
        modMAP::CurrentRoom().WaterLevel = -400;
        ActorHeight[c.slot] = -8;
        ActorTable[c.slot].Facing = c.facing;
        modBackHyoziH::SpawnTerrainEffect(c.slot, c.size);
        EXPECT_EQ(testsupport::SpawnedEffects(c.slot), c.spawned);
        EXPECT_TRUE(log.Particles().empty());
        EXPECT_TRUE(log.Sounds().empty());
    }
    // Above effects level 0 the ground shows nothing.
    ClearEffects();
    // Size 3 raises two puffs at level 0, so the empty list comes from the level alone. The dry
    // water level is still set from the loop.
    ConfigFile::EffectLevel = 1;
    modBackHyoziH::SpawnTerrainEffect(5, 3);
    EXPECT_TRUE(testsupport::SpawnedEffects(5).empty());
}

TEST_F(Terrain, AThrownLeaderRaisesSmokeAtItsOwnPlaceWhoeverLands) {
    testsupport::EffectLog log;
    modMAP::CurrentRoom().WaterLevel = -400;
    // Places the lander and the leader apart, so the position of the smoke shows whose coordinates
    // were used: (300, 350) is the leader's.
    ActorX[5] = 700;
    ActorY[1] = 350;
    acKYOTU::PlayerThrown = -1;
    modBackHyoziH::SpawnTerrainEffect(5, 3);
    EXPECT_EQ(log.Particles(), Strings{"PRRkem1 300,350"});
    acKYOTU::PlayerThrown = 0;
    modBackHyoziH::SpawnTerrainEffect(5, 3);
    // The same log held one entry above, so reading it also empties it; this check sees the second
    // call alone.
    EXPECT_TRUE(log.Particles().empty());
}

// Looks 0 and 20 are silent. At look 21 the leader decides: 1 and 5 sound as foot2, 3 and 4 as
// foot3.
TEST_F(Terrain, FootstepsByLookAndLeader) {
    struct Case {
        int16_t look, leader;
        Strings sounds;
    } cases[] = {
        {20, 1, {}},
        {0, 2, {}},
        {21, 1, {"def/foot2.vrw"}},
        {21, 5, {"def/foot2.vrw"}},
        {30, 2, {"def/foot3.vrw"}},
        {21, 3, {"def/foot3.vrw"}},
        {21, 4, {"def/foot3.vrw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.look) + " / " + std::to_string(c.leader));
        testsupport::EffectLog log;
        modMAP::CurrentRoom().Look = c.look;
        hensu::LeaderIndex = c.leader;
        modBackHyoziH::PlayFootstepSound();
        EXPECT_EQ(log.Sounds(), c.sounds);
    }
}

}  // namespace
