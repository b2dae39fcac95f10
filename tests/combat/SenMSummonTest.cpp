// Minion summons and shots: the slots searched, the entry, and what each
// writes into the slot (place, flight, facing, hit points, immunity), for
// free, dying and busy slots and a room whose enemies are spent.
#include <cmath>
#include <set>

#include "EnemyFixture.h"

namespace {

using namespace enemytest;
using modMAP::MonsterTypes;

constexpr int16_t kCaster = 4;  // the companion's slot casts too

// What a slot holds before a summon, and what a spawn gives it.
constexpr float kOldX = 100, kOldY = 100, kOldHeight = -77;
// Neither 15 nor 1, the hit points the rows expect from a spawn or a shot, so a 5 read afterwards
// means nothing wrote them.
constexpr int32_t kOldHp = 5;
constexpr float kSpawnX = 300, kSpawnY = 250, kSpawnHeight = -10;  // on ground 0
// 11 x 1.4 is 15.4, which rounds to 15.
constexpr int32_t kSpawnHp = 15;                                    // (10 + level 1) x 1.4

// Rows that write nothing stop after the entry. Their place and flight stay 0 and are never
// compared, because the check skips slots outside written.
struct Case {
    const char* what;
    void (*summon)();
    std::array<int16_t, 6> states;  // slots 5 to 10 before
    // A room minion is searched for up to slot 5 + maxEnemies: with 2, a free slot 7 is taken and
    // a free slot 8 is not. With enemiesLeft at 0 the room refuses entries 2 and 3 but still lets
    // 22 in.
    int16_t enemiesLeft = 20, maxEnemies = 5;
    float rnd = 0.5f;               // every random number
    float casterX = 700;
    std::vector<int16_t> written;   // the slots the summon wrote into
    // False where the room refuses the spawn and the summon writes the place all the same: name
    // and hit points stay old while x, y and flight change.
    bool spawned = true;            // ... and filled with the entry
    int16_t entry = 0;
    float x = 0, y = 0, height = 0, vx = 0, vy = 0, vz = 0;
    int16_t facing = 0;
    int32_t hp = 0;
    int16_t noHit = 0;
};

class Summons : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ActorX[1] = 500;
        ActorY[1] = 300;
        // The wave asks for entry 2, a minion for 3, a room minion for 5 or the rarer 4, the burst
        // for 11, the shots for 21 and 22.
        for (int e : {2, 3, 4, 5, 11, 21, 22}) {
            modMAP::MonsterType& t = MonsterTypes[e];
            t = modMAP::MonsterType{};
            // The number in the name lets the check tell which entry filled a slot.
            t.Name = "m" + std::to_string(e);
            t.Key = t.Name;
            t.Key2 = t.Name;
            t.SpawnX = 300;
            t.SpawnY = 250;
            t.BaseHp = 10;
        }
    }
    // All rows run inside one test, so whatever a summon can write has to be put back here, or one
    // row's result would pass into the next.
    void Prepare(const Case& c) {
        modMAP::CurrentRoom().EnemiesLeft = c.enemiesLeft;
        modMAP::CurrentRoom().MaxEnemies = c.maxEnemies;
        rnd.Script({}, c.rnd);
        // Slot 11 lies past the last one a summon may use. It is left free, so a search that ran
        // too far would fill it and be caught.
        for (int s = 5; s <= 11; ++s) {
            ActorTable[s] = ActorRecord{};
            ActorTable[s].Name = "old";
            ActorTable[s].State = s <= 10 ? c.states[s - 5] : 0;
            ActorTable[s].Hp = kOldHp;
            ActorX[s] = kOldX;
            ActorY[s] = kOldY;
            ActorHeight[s] = kOldHeight;
            if (s <= 10) {
                NoHitTimer[s] = 0;
                FlightVelX[s] = FlightVelY[s] = FlightVelZ[s] = 0;
            }
        }
        ActorX[5] = 650;  // the room boss's place, where a wave starts
        ActorY[5] = 180;
        ActorX[kCaster] = c.casterX;
        ActorY[kCaster] = 200;
        // Not 0, so the rows can tell the burst, which starts at the caster's height, from the
        // aimed shot, which starts on the floor.
        ActorHeight[kCaster] = -40;
        // A spawn at x 300 with the leader at 500 faces 0, so an expected 1 shows that the summon
        // set the facing itself.
        ActorTable[kCaster].Facing = 1;
    }
};

TEST_F(Summons, Table) {
    constexpr int16_t F = 0, B = 1, D = -1;  // free, busy, dying
    // From the caster at (700, 200) to the leader at (500, 300) is -200 across and 100 in depth.
    // At speed 5 that gives about -4.47 and 2.24.
    const float aimX = static_cast<float>(5 * std::cos(std::atan2(100.0, -200.0)));
    const float aimY = static_cast<float>(5 * std::sin(std::atan2(100.0, -200.0)));
    const Case cases[] = {
        {"a wave fills every free slot of 6 to 10 at the boss's place, flying toward the leader",
         [] { SenM::SummonMinionWave(); }, {B, F, F, F, F, F}, 20, 5, 0.5f, 700, {6, 7, 8, 9, 10}, true, 2,
         650, 180, kSpawnHeight, -3, 3, 0, 0, kSpawnHp, 0},
        {"a wave passes busy and dying slots", [] { SenM::SummonMinionWave(); }, {F, F, B, D, F, F}, 20, 5, 0.5f,
         700, {6, 9, 10}, true, 2, 650, 180, kSpawnHeight, -3, 3, 0, 0, kSpawnHp, 0},
        {"a wave in a spent room writes into the free slots all the same", [] { SenM::SummonMinionWave(); },
         {B, F, B, B, B, F}, 0, 5, 0.5f, 700, {6, 10}, false, 2, 650, 180, kOldHeight, -3, 3, 0, 0, kOldHp, 0},
        {"a minion takes the first free or dying slot", [] { SenM::SummonMinion(kCaster); }, {B, B, D, B, F, B},
         20, 5, 0.5f, 700, {7}, true, 3, 500, 290, 0, 0, 0, 0, 1, kSpawnHp, 12},
        {"a free slot before a dying one", [] { SenM::SummonMinion(kCaster); }, {B, F, D, B, B, B}, 20, 5, 0.5f,
         700, {6}, true, 3, 500, 290, 0, 0, 0, 0, 1, kSpawnHp, 12},
        {"in a spent room the dying actor stays, moved and unhittable", [] { SenM::SummonMinion(kCaster); },
         {B, B, D, B, B, B}, 0, 5, 0.5f, 700, {7}, false, 3, 500, 290, 0, 0, 0, 0, 1, kOldHp, 12},
        {"no minion without a slot", [] { SenM::SummonMinion(kCaster); }, {B, B, B, B, B, B}, 20, 5, 0.5f, 700,
         {}, true, 3},
        {"a room minion within the room's count", [] { SenM::SummonRoomMinion(); }, {B, B, F, B, B, B}, 20, 2,
         0.5f, 700, {7}, true, 5, kSpawnX, kSpawnY, kSpawnHeight, 0, 0, 0, 0, kSpawnHp, 0},
        {"none beyond it", [] { SenM::SummonRoomMinion(); }, {B, B, B, F, B, B}, 20, 2, 0.5f, 700, {}, true, 5},
        {"the rarer room minion one time in five", [] { SenM::SummonRoomMinion(); }, {B, F, F, B, B, B}, 20, 2,
         0.1f, 700, {6}, true, 4, kSpawnX, kSpawnY, kSpawnHeight, 0, 0, 0, 0, kSpawnHp, 0},
        {"a room that says it holds nine searches no further than slot 10", [] { SenM::SummonRoomMinion(); },
         {B, B, B, B, B, B}, 20, 9, 0.5f, 700, {}, true, 5},
        {"an aimed shot from the caster's place on the floor", [] { SenM::FireAimedMinion(kCaster); },
         {F, B, F, F, F, F}, 20, 5, 0.5f, 700, {7}, true, 21, 700, 200, 0, aimX, aimY, 0, 1, 1, 12},
        {"a burst fills slot 5 too, thrown up from the caster", [] { SenM::SummonMinionBurst(kCaster); },
         {F, B, F, F, F, F}, 20, 5, 0.5f, 700, {5, 7, 8, 9, 10}, true, 11, 700, 200, -40, 10, 0, -13, 1, 1, 0},
        {"a shot beside a caster on the leader's right", [] { SenM::FireMinionShot(kCaster); },
         {F, F, F, F, F, F}, 0, 5, 0.5f, 700, {6}, true, 22, 610, 200, 0, 0, 0, 0, 1, 1, 30},
        {"a caster on the leader's left keeps the spawned x", [] { SenM::FireMinionShot(kCaster); },
         {F, F, F, F, F, F}, 20, 5, 0.5f, 400, {6}, true, 22, kSpawnX, 200, 0, 0, 0, 0, 1, 1, 30},
    };
    for (const Case& c : cases) {
        Prepare(c);
        c.summon();
        const std::set<int16_t> written(c.written.begin(), c.written.end());
        // The slot is looked for before any number is drawn, even the one that picks the rarer
        // room minion.
        if (written.empty()) {
            EXPECT_EQ(rnd.Drawn(), 0u) << c.what << ": nothing qualifies, nothing is drawn";
        }
        for (int16_t s = 5; s <= 11; ++s) {
            const ActorRecord& a = ActorTable[s];
            // Written but not filled is the spent room: the old name must survive although the
            // place has changed.
            const bool filled = written.count(s) && c.spawned;
            EXPECT_EQ(a.Name, filled ? "m" + std::to_string(c.entry) : "old") << c.what << ", slot " << s;
            if (!written.count(s)) {
                // Slot 5 was put at the boss's x 650 by Prepare, the others at 100.
                EXPECT_EQ(ActorX[s], s == 5 ? 650 : kOldX) << c.what << ", slot " << s;
                continue;
            }
            EXPECT_EQ(ActorX[s], c.x) << c.what << ", slot " << s;
            EXPECT_EQ(ActorY[s], c.y) << c.what << ", slot " << s;
            EXPECT_EQ(ActorHeight[s], c.height) << c.what << ", slot " << s;
            // The aimed flight comes from a sine and cosine, so it is compared within float
            // rounding; places are compared exactly.
            EXPECT_FLOAT_EQ(FlightVelX[s], c.vx) << c.what << ", slot " << s;
            EXPECT_FLOAT_EQ(FlightVelY[s], c.vy) << c.what << ", slot " << s;
            EXPECT_EQ(FlightVelZ[s], c.vz) << c.what << ", slot " << s;
            EXPECT_EQ(a.Facing, c.facing) << c.what << ", slot " << s;
            EXPECT_EQ(a.Hp, c.hp) << c.what << ", slot " << s;
            EXPECT_EQ(NoHitTimer[s], c.noHit) << c.what << ", slot " << s;
        }
    }
}

// Through the script steps: each is used up, and the caster is the actor
// running the script.
TEST_F(Summons, ScriptStepsCallThem) {
    Case c{};
    // Slot 6 is busy, so the first summon has to take slot 7 and the second slot 8.
    c.states = {0, 1, 0, 0, 0, 0};
    Prepare(c);
    ActorTable[kSlot] = ActorRecord{};
    ActorTable[kSlot].State = StateTechnique;
    ActorTable[kSlot].Key = "zgob";
    ActorTable[kSlot].Facing = 1;
    // Right of the leader at 500, so the shot appears 90 to the caster's left, at 610.
    ActorX[kSlot] = 700;
    ActorY[kSlot] = 200;
    Run(Hy(1, 1) + Hy(2, 1) + "SHOWEP3\n" + Hy(3, 1) + "UMB\n" + Hy(4, 9));
    Frames(3);
    EXPECT_EQ(ActorTable[7].Name, "m22");
    EXPECT_EQ(ActorX[7], 610);
    EXPECT_EQ(ActorTable[7].Facing, 1);
    // The default draw of 0.5 picks the common room minion, entry 5, and the shot already holds
    // slot 7.
    EXPECT_EQ(ActorTable[8].Name, "m5");
    // Steps count from 1 and the Hy steps count too, so SHOWEP3 is step 3 and UMB step 5.
    EXPECT_EQ(SkillStepTable[kSlot][3].Op, FILELOAD::OpDone);
    EXPECT_EQ(SkillStepTable[kSlot][5].Op, FILELOAD::OpDone);
}

}  // namespace
