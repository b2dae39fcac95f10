// The actor sprite cache: hits, the order in which entries fill, the choice
// of the entry to replace (never one a live actor shows), a sheet that cannot
// be loaded, and the weapon pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/DX3DM_Sprites.h"
#include "platform/Gfx.h"
#include "platform/angouVOX.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using DX3DM::ActorSheetAge;
using DX3DM::ActorSheetNames;
using DX3DM::CacheActorSprite;
using DX3DM::TextureSlots;

class SpriteCache : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        angouVOX::ImageRoot = "\\templ\\";
        for (int t = 20; t <= 39; ++t) TextureSlots[t].reset();
        for (const char* key : {"ka", "kb", "kc", "kd", "ke", "kf", "kg", "kh", "ki"}) Sheet(key);
    }
    void TearDown() override {
        for (int t = 20; t <= 39; ++t) TextureSlots[t].reset();
        hensu::ResetGameState();
    }
    // A sheet picture "<key>1.vnn" (or another ending) of the given width.
    void Sheet(const std::string& key, const std::string& ending = ".vnn", int width = 4) const {
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "templ" / "ch" / (key + "1" + ending), width, 2,
                                               0xFF00FF00u));
    }
    void WeaponPicture(const std::string& code, int width) const {
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "bcag" / "cgc" / (code + ".vwn"), width, 2,
                                               0xFFFF0000u));
    }
    // Puts an actor into a slot as a spawner does and caches its sprite.
    static int16_t Spawn(int16_t slot, const std::string& key, int16_t state = StateIdle,
                         const std::string& weapon = "W000") {
        ActorRecord& a = ActorTable[slot];
        a.Key2 = key;
        a.WeaponKey = weapon;
        a.State = state;
        CacheActorSprite(slot);
        return a.TextureSlot;
    }
    static std::vector<std::string> Names() { return {ActorSheetNames.begin() + 1, ActorSheetNames.begin() + 9}; }
    static std::vector<int> Ages() { return {ActorSheetAge.begin() + 1, ActorSheetAge.begin() + 9}; }

    testsupport::ScratchFolder folder;
};

TEST_F(SpriteCache, EntriesFillInOrderAndAHitLoadsNothing) {
    const char* keys[] = {"ka", "kb", "kc", "kd", "ke", "kf", "kg", "kh"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Spawn(5, keys[i]), 20 + i) << keys[i];
    EXPECT_EQ(Names(), (std::vector<std::string>{"ka", "kb", "kc", "kd", "ke", "kf", "kg", "kh"}));
    EXPECT_EQ(Ages(), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    for (int t = 20; t <= 27; ++t) EXPECT_EQ(gfx::Width(TextureSlots[t].get()), 4);

    // Six of one kind: one sheet; the other calls only make its entry young.
    const gfx::Texture* sheet = TextureSlots[22].get();
    for (int16_t s = 5; s <= 10; ++s) EXPECT_EQ(Spawn(s, "kc"), 22);
    EXPECT_EQ(TextureSlots[22].get(), sheet);
    EXPECT_EQ(Ages(), (std::vector<int>{13, 12, 0, 10, 9, 8, 7, 6}));
}

TEST_F(SpriteCache, TheOldestEntryThatNoLiveActorShowsIsReplaced) {
    struct Case {
        const char* what;
        std::vector<std::pair<int16_t, int16_t>> holders;  // slot, State, all showing "ka"
        int replaced;                                      // the entry that takes "ki"
    } cases[] = {
        {"nobody shows the oldest", {}, 1},
        {"a live actor keeps it", {{6, StateIdle}}, 2},
        {"so does one running a motion", {{7, StateTechnique}}, 2},
        {"a dying actor does not", {{6, StateDying}}, 1},
        {"nor an item", {{6, StateItem}}, 1},
        {"nor the companion's slot", {{4, StateIdle}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (const char* key : {"ka", "kb", "kc", "kd", "ke", "kf", "kg", "kh"}) Spawn(5, key);
        for (auto [slot, state] : c.holders) {
            ActorTable[slot].Key2 = "ka";
            ActorTable[slot].State = state;
        }
        EXPECT_EQ(Spawn(5, "ki"), 19 + c.replaced);
        EXPECT_EQ(ActorSheetNames[c.replaced], "ki");
        EXPECT_EQ(ActorSheetAge[c.replaced], 0);
        if (c.replaced != 1) {
            EXPECT_EQ(ActorSheetNames[1], "ka");
            EXPECT_EQ(ActorSheetAge[1], 1) << "made young when it was passed over, aged by the next pass";
        }
        TearDown();
    }
}

TEST_F(SpriteCache, AnActorWithoutASpriteGetsNothing) {
    ActorTable[5].TextureSlot = 77;
    WeaponPicture("W001", 8);
    EXPECT_EQ(Spawn(5, "non", StateIdle, "W001"), 77);
    EXPECT_EQ(Ages(), std::vector<int>(8, 0)) << "not even a pass";
    EXPECT_EQ(TextureSlots[34], nullptr);
}

TEST_F(SpriteCache, TheSheetMayBeAPng) {
    Sheet("kp", ".png", 6);
    EXPECT_EQ(Spawn(5, "kp"), 20);
    EXPECT_EQ(gfx::Width(TextureSlots[20].get()), 6);
    EXPECT_EQ(ActorSheetNames[1], "kp");
}

// A sheet that cannot be loaded names no entry: the entry it took holds no
// picture (nothing shows, rather than another kind's sheet), the file is
// named once, and the next request tries again.
TEST_F(SpriteCache, AMissingSheetLeavesItsEntryUnnamedAndEmpty) {
    for (const char* key : {"ka", "kb", "kc", "kd", "ke", "kf", "kg", "kh"}) Spawn(5, key);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Spawn(6, "gone"), 20);
    EXPECT_EQ(Spawn(7, "gone"), 21) << "a miss again: the next oldest entry";
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ActorSheetNames[1], "");
    EXPECT_EQ(ActorSheetNames[2], "");
    EXPECT_EQ(TextureSlots[20], nullptr);
    EXPECT_EQ(TextureSlots[21], nullptr);
    EXPECT_NE(err.find("gone1.vnn"), std::string::npos) << err;
    EXPECT_EQ(err.find("gone1.vnn"), err.rfind("gone1.vnn")) << "named once: " << err;

    Sheet("gone");
    EXPECT_EQ(Spawn(8, "gone"), 22) << "tried again in the oldest entry";
    EXPECT_EQ(ActorSheetNames[3], "gone");
    EXPECT_NE(TextureSlots[22], nullptr);

    // A key that is no plain file name loads nothing either.
    testing::internal::CaptureStderr();
    Spawn(9, "..\\ka");
    testing::internal::GetCapturedStderr();
    for (const std::string& n : Names()) EXPECT_NE(n, "..\\ka");
}

TEST_F(SpriteCache, TheWeaponPictureIsLoadedOnEveryCall) {
    WeaponPicture("W001", 8);
    Spawn(6, "ka", StateIdle, "W001");
    ASSERT_NE(TextureSlots[35], nullptr);
    EXPECT_EQ(gfx::Width(TextureSlots[35].get()), 8);

    WeaponPicture("W001", 10);
    Spawn(6, "ka", StateIdle, "W001");  // a hit
    EXPECT_EQ(gfx::Width(TextureSlots[35].get()), 10);

    Spawn(6, "ka", StateIdle, "W000");
    EXPECT_EQ(gfx::Width(TextureSlots[35].get()), 10) << "no weapon: the slot is left alone";
    Spawn(6, "kb", StateIdle, "W404");
    EXPECT_EQ(gfx::Width(TextureSlots[35].get()), 10) << "a missing picture leaves the last one";
    EXPECT_EQ(TextureSlots[34], nullptr) << "each actor slot has its own";
}

}  // namespace
