// The first character's techniques on the placeholder folder reach a
// floating monster at every height its band can hold it: a flier keeps
// between 80 and 180 px above the ground (its Floating and 100 more), and
// one that comes down from above stops at the band's top. A technique that
// stopped short of it would leave such a flier out of reach for good: the
// water guardian's second attendant, placed over the wall beside the arena,
// rises over it and comes down to 180 above the floor, and its arena never
// opened.
#include <gtest/gtest.h>

#include "combat/HitFixture.h"
#include "support/Process.h"

namespace {

using namespace hittest;

constexpr int16_t kFlier = 5;

class PlaceholderLeader : public HitTest {};

TEST_F(PlaceholderLeader, TechniquesReachAFlierAnywhereInItsBand) {
    ASSERT_TRUE(testsupport::MakeFixture(folder.Path()));
    struct Case {
        const char* what;
        float height;  // the flier's feet, negative above the ground
        bool hit;
    };
    const Case cases[] = {
        {"on the ground", 0, true},
        {"the band's floor, where a flier from below stops", -80, true},
        {"the band's top, where a flier from above stops", -180, true},
        {"just below the techniques' reach", -249.5f, true},
        {"at the reach: out of it", -250, false},
        {"high above, over a wall's top", -1000, false},
    };
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "tiawaz" + std::to_string(n);
        for (const Case& c : cases) {
            ActorTable[1].State = StateIdle;
            Row() = AttackDef{};
            FILELOAD::LoadSkillScript(1, name);
            ASSERT_EQ(Row().Id.rfind("sweep", 0), 0u) << name << " has its row";
            AttackRow[1] = 1;  // as its step reaches it
            AttackActiveTimer[1] = 1;
            ActorTable[1].Power = 10;
            ActorRecord& t = Target(kFlier, 650, 280);  // 150 ahead, 20 nearer
            t.Floating = 80;
            ActorHeight[kFlier] = c.height;
            modDAMAGE::CheckPlayerHits();
            EXPECT_EQ(t.Hp < 100, c.hit) << name << ": " << c.what;
        }
    }
}

}  // namespace
