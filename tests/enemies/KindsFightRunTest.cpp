// Each monster kind of the minotaur's, the skulls', the harpies', the
// wyverns' and the gatekeeper's groups fought once through the real main
// loop, headless: a room of the test map spawns it with few hit points;
// scripted rolls take it through its walk, where it has one, and an attack
// that hurts the leader (the harpy of level 19, not one of 18, the
// hippogriff and the skull spider holding the leader going on with their
// follow-up once it lands; the statue only plays); then the leader's chain,
// replayed from a key script, defeats it: its death script runs, the slot is
// freed and the leader's kills go up. A caster throws a weapon, bursts balls
// and calls thunder: each flies, hurts the leader and frees its slot.
#include <optional>
#include <string>
#include <vector>

#include "actors/LeaderFixture.h"
#include "combat/SenM.h"
#include "field/MapModules.h"
#include "field/TestMapModule.h"
#include "gamedata/DATAWEPITEM.h"
#include "platform/Files.h"
#include "shell/FormVM.h"
#include "support/ScriptedRnd.h"

namespace {

using namespace ActorSlots;
using leadertest::Hy;

constexpr int16_t kSlot = 5;
constexpr int16_t kType = 6;
constexpr float kLeaderX = 500;
// The cells of the monster's scripts.
constexpr int kStanceCell = 10, kWalkCell = 21, kAttackCell = 31, kFollowUpCell = 33, kDeathCell = 40;

// A kind's fight: its second key and level offset, where the spawner puts
// it, the think roll and draws of its walk (none when it has no walk; the
// harpy's has no script and is ended by a roll once it is close), and of its
// attack, with the scripts they load.
struct FightRow {
    const char* key;
    const char* key2;
    int16_t levelOffset;
    float spawnX;
    std::vector<float> walk;
    const char* walkSuffix;
    std::vector<float> attack;
    const char* attackSuffix;
    const char* followUp;  // the follow-up a landed attack goes on with ("" none)
    int16_t floating = 0;  // how high a flyer hovers over its ground
};

float Roll(int r) { return (static_cast<float>(r) + 0.5f) / 100.0f; }
float DrawOf(int m, int n) { return (static_cast<float>(m) + 0.5f) / static_cast<float>(n); }
float WyvernRoll(int r) { return (static_cast<float>(r) + 0.5f) / 150.0f; }

class KindsFight : public leadertest::LeaderTest {
protected:
    void SetUp() override {
        LeaderTest::SetUp();
        rolls.emplace();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        // The leader's hurt, 30 frames long; its chain: each step cuts 150 px
        // to either side for three frames.
        Script("tiadam1", Hy(7001, 30) + "END\n");
        for (int k = 1; k <= 5; ++k)
            Script("tiawaz" + std::to_string(k),
                   Hy(1000, 2) + "DAM,-150,150,-40,40,-200,0,3,10,1,0,0,1.5,1,0,0,kiri\n" + Hy(1100, 8) + "END\n");
    }
    void TearDown() override {
        modMAP::ClearMapModuleReplacements();
        FormVM::ResetForTests();
        rolls.reset();
        LeaderTest::TearDown();
    }

    // The kind's scripts: a looping stance, the flyer's flight with its
    // contact row, a walk of 340 px toward the leader, an attack that reaches it
    // (with a CHECK step for the follow-ups), the follow-up, hurt and death.
    void WriteScripts(const FightRow& r) {
        const std::string k = r.key;
        // a row that holds the leader hurt for 30 frames, its CHECK soon after
        const std::string row = "DAM,-150,150,-60,60,-300,100,3,30,1,0,0,1.0,1,0,0,mon\n";
        Script(k + "kam1", Hy(kStanceCell, 20) + "RET,0,0\n");
        // the flyer's contact holds the leader only two frames: it swings
        // back and forth through it
        Script(k + "fly", Hy(12, 2000) + "DAM,-40,40,-60,60,-300,100,3,2,1,0,0,1.0,1,0,0,tou\n" + "END\n");
        if (*r.walkSuffix)
            Script(k + r.walkSuffix,
                   Hy(20, 1) + "MOVC,0,340,0,10\n" + Hy(kWalkCell, 34) + "MOVEND\n" + Hy(22, 2) + "END\n");
        Script(k + "ido1o", Hy(23, 5) + "END\n");
        Script(k + r.attackSuffix, Hy(30, 1) + row + Hy(kAttackCell, 6) + "CHECK\n" + Hy(32, 5) + "END\n");
        if (*r.followUp) Script(r.followUp, Hy(kFollowUpCell, 10) + "UNLOCK\n" + "END\n");
        // the skull spider holds the leader as its attack lands
        if (k == "zsks") Script(k + r.attackSuffix, Hy(30, 1) + row + Hy(kAttackCell, 6) + "LOCK,40,0,-10\n" + "CHECK\n" +
                                                  Hy(32, 5) + "UNLOCK\n" + "END\n");
        Script(k + "dam1", Hy(50, 8) + "END\n");
        Script(k + "sin2", Hy(kDeathCell, 4) + "SINI\n" + Hy(41, 4) + "END\n");
    }

    // The room (4, 1) of the test map, its one encounter the kind's type.
    void EnterRoom(const FightRow& r) {
        testmap::Install();
        modMAP::BuildMapByNumber(7);
        modMAP::MonsterRow type;
        type.name = "テスト";
        type.key = r.key;
        type.key2 = *r.key2 ? r.key2 : r.key;
        type.sizes = {40, 100, 80, 20, 20, 0};
        type.thinkRange = 100;
        type.levelOffset = r.levelOffset;
        type.expBase = 3;
        type.floating = r.floating;
        type.base = {0, 10, 0, 0, 1};  // power 10, one hit point
        modMAP::SetMonsterRow(kType, type);
        modMAP::RoomRecord& room = modMAP::RoomGrid[4][1];
        room.MaxEnemies = 1;
        room.EnemyRefill = 1;
        room.EncounterCount = 1;
        room.EncounterType[1] = kType;
        room.EncounterPercent[1] = 100;
        modMAP::RoomX = 4;
        modMAP::RoomY = 1;
        ActorX[1] = kLeaderX;
        ActorY[1] = 250;
        modMAP::EnterRoom();
        ActorTable[1].Facing = 1;  // toward +x
        ActorTable[1].Power = 1000;  // a cut fells it
        ActorTable[1].Hp = ActorTable[1].MaxHp = 9000;
        acKYOTU::ActionGauge[1] = 200;
        for (int k = 1; k <= 5; ++k)
            FILELOAD::PreloadSkillScript(static_cast<int16_t>(k), "tiawaz" + std::to_string(k), 1);
        FormVM::GameMode = 1;
        // The spawn's encounter roll, four stats, hit points, depth and place.
        std::vector<float> spawn(7, 0.5f);
        spawn.push_back((r.spawnX - 100 + 0.5f) / 900.0f);
        rolls->Script(spawn);
    }

    // One pass of the main loop; the cell of the monster's script step after
    // it (-1 for a free slot).
    int Pass() {
        FormVM::RendPass();
        const ActorRecord& m = ActorTable[kSlot];
        if (m.State == StateFree || m.Step < 1) return -1;
        return FILELOAD::SkillStepTable[kSlot][static_cast<size_t>(m.Step)].P3;
    }
    // Passes until `done` holds (at most n); true when it did.
    template <typename Done>
    bool PassUntil(Done done, int n, std::vector<int>* cells = nullptr) {
        for (int i = 0; i < n; ++i) {
            const int cell = Pass();
            if (cells) cells->push_back(cell);
            if (done()) return true;
        }
        return false;
    }

    // The rolls to come, then 0.5 (a think roll of 50, which starts nothing).
    std::optional<testsupport::ScriptedRnd> rolls;
};

bool Has(const std::vector<int>& cells, int cell) {
    for (int c : cells)
        if (c == cell) return true;
    return false;
}

TEST_F(KindsFight, EachKindWalksHurtsTheLeaderAndIsDefeated) {
    const FightRow rows[] = {
        {"zmin", "", 0, 900, {Roll(11)}, "ido1", {Roll(10)}, "waz3", ""},
        {"zdem", "", 0, 560, {}, "", {Roll(10)}, "waz1", ""},
        {"ztou", "", 0, 900, {}, "", {}, "", ""},
        {"zskp", "", 0, 560, {}, "", {Roll(80)}, "waz1", ""},
        {"zlos", "zlob", 0, 900, {Roll(0)}, "ido1", {Roll(10)}, "waz3", ""},
        {"zskl", "", 0, 900, {Roll(0)}, "ido3", {Roll(10)}, "waz1", ""},
        {"zhar", "", 18, 900, {Roll(10)}, "", {Roll(0), DrawOf(0, 2)}, "waz1", "zharwaz2"},
        {"zhar", "", 17, 900, {Roll(10)}, "", {Roll(1), DrawOf(1, 2)}, "waz1", ""},
        {"zgob", "", 0, 900, {Roll(5)}, "ido1", {Roll(10)}, "waz1", ""},
        {"zwra", "", 0, 900, {Roll(0)}, "ido1", {Roll(10)}, "waz3", ""},
        {"zgri", "", 0, 900, {Roll(0)}, "com1", {Roll(10)}, "waz1", ""},
        {"zvge", "", 0, 900, {Roll(0), DrawOf(0, 2)}, "ido1", {Roll(10)}, "waz1", ""},
        {"zhip", "", 0, 900, {Roll(3)}, "ido1", {Roll(2)}, "waz1", "zhipwaz2b"},
        {"zhel", "", 0, 900, {Roll(0)}, "ido1", {Roll(5)}, "waz1", ""},
        // the wyvern's rolls are of 150; its height scripts' draw refuses
        {"zwyv", "zwyv", 0, 980, {WyvernRoll(4)}, "ido1", {WyvernRoll(3), DrawOf(2, 3)}, "waz3", "", 40},
        {"zbib", "zbis", 0, 560, {}, "", {}, "", ""},
        {"zbis", "", 0, 900, {Roll(0)}, "ido1", {Roll(3)}, "waz1", ""},
        {"zsks", "", 0, 900, {Roll(0)}, "ido1", {Roll(10)}, "waz1", "zskswaz2c"},
        {"zwil", "", 0, 560, {}, "", {Roll(0)}, "ido1", ""},
        {"zdyu", "", 0, 900, {Roll(0)}, "ido1", {Roll(10)}, "waz1", ""},
        // the gatekeeper attacks once it has exposed itself
        {"zbea", "", 0, 900, {Roll(1)}, "com1", {Roll(1), Roll(10)}, "waz1", "", 40},
        {"zsek", "", 0, 900, {Roll(0), DrawOf(0, 2)}, "ido1", {Roll(10)}, "waz1", ""},
        {"zsab", "", 7, 900, {Roll(0)}, "ido1", {Roll(10)}, "waz1", ""},
        {"zkob", "", 0, 900, {Roll(5)}, "ido1", {Roll(10)}, "waz1", ""},
    };
    for (const FightRow& r : rows) {
        SCOPED_TRACE(r.key);
        TearDown();
        SetUp();
        WriteScripts(r);
        EnterRoom(r);
        Pass();
        ActorRecord& m = ActorTable[kSlot];
        ASSERT_EQ(m.Key, r.key);
        ASSERT_GT(m.State, 0);
        ASSERT_EQ(ActorX[kSlot], r.spawnX);
        ASSERT_LE(m.Hp, 40) << "few hit points";
        ASSERT_EQ(m.Level, 1 + r.levelOffset);
        const std::string key = r.key;
        if (key == "ztou") {
            // what brings a flyer into its slot gives it its speeds and its
            // flight, whose first step holds its contact row
            FlightVelX[kSlot] = -3;
            FlightVelY[kSlot] = 0;
            FILELOAD::LoadSkillScript(kSlot, "ztoufly");
        }
        for (int i = 0; i < 3; ++i) Pass();

        ASSERT_EQ(m.State, StateIdle) << "the default rolls start nothing";

        // The walk toward the leader.
        if (!r.walk.empty()) {
            rolls->Script(r.walk);
            Pass();
            EXPECT_NE(m.State, StateIdle) << "walking";
            if (key == "zhar") {
                EXPECT_EQ(KindWorkA[kSlot], 2) << "toward the leader";
                ASSERT_TRUE(PassUntil([] { return ActorX[kSlot] < kLeaderX + 70; }, 400));
                rolls->Script({DrawOf(0, 100)});  // its move's end
                Pass();
            }
            std::vector<int> cells;
            ASSERT_TRUE(PassUntil([&] { return m.State == StateIdle; }, 200, &cells));
            if (*r.walkSuffix) {
                EXPECT_TRUE(Has(cells, kWalkCell));
            }
            if (key == "zhel") {
                EXPECT_TRUE(Has(cells, 23)) << "its follow-up walk";
            }
            EXPECT_LT(ActorX[kSlot], kLeaderX + 150) << "it came close";
            EXPECT_GT(ActorX[kSlot], kLeaderX);
        }

        // The attack that hurts the leader.
        const int32_t hp = ActorTable[1].Hp;
        std::vector<int> cells;
        if (key == "ztou") {
            // its contact row, as it flies through the leader
            ASSERT_TRUE(PassUntil([&] { return ActorTable[1].Hp < hp; }, 300, &cells));
        } else if (key == "zbib") {
            // the statue only plays its stance
            const float x = ActorX[kSlot];
            EXPECT_FALSE(PassUntil([&] { return m.State != StateIdle || ActorX[kSlot] != x; }, 60));
            EXPECT_EQ(ActorTable[1].Hp, hp);
        } else {
            rolls->Script(r.attack);
            Pass();
            if (key == "zbea") {
                EXPECT_EQ(m.State, StateMoving) << "exposed";
                Pass();
            }
            EXPECT_EQ(m.State, StateTechnique);
            ASSERT_TRUE(PassUntil([&] { return m.State == StateIdle; }, 100, &cells));
            EXPECT_TRUE(Has(cells, kAttackCell));
            EXPECT_LT(ActorTable[1].Hp, hp) << "the attack hurt the leader";
            if (*r.followUp) EXPECT_TRUE(Has(cells, kFollowUpCell)) << "its follow-up";
            else EXPECT_FALSE(Has(cells, kFollowUpCell));
        }
        ASSERT_TRUE(PassUntil([] { return acKYOTU::ActionState.empty(); }, 300)) << "the leader stands again";

        // The leader's chain defeats it.
        const int32_t kills = FILESYSTEM::CastTable[1].Kills;
        std::string keys;
        for (int64_t p = FormVM::PassCount + 1, n = 0; n < 30; p += 12, ++n)
            keys += std::to_string(p) + " Z down\n" + std::to_string(p + 1) + " Z up\n";
        Keys(keys);
        std::vector<int> dying;
        ASSERT_TRUE(PassUntil([&] { return m.State == StateDying; }, 400)) << "defeated";
        ASSERT_TRUE(PassUntil([&] { return m.State == StateFree; }, 100, &dying));
        EXPECT_TRUE(Has(dying, kDeathCell) || Has(dying, 41)) << "its death script ran";
        EXPECT_EQ(FILESYSTEM::CastTable[1].Kills, kills + 1);
        FormVM::Run.keys.clear();
    }
}

// A caster's technique throws Sekhmet's weapon, bursts cactus balls or calls
// thunder (the summons' entries 21, 11 and 22): each launched actor flies by
// its kind (the weapon out of the room, the balls of level 1 until they
// land, thunder until its script ends), hurts the leader on its way and
// frees its slot.
TEST_F(KindsFight, LaunchedWeaponBallsAndThunderFlyHurtAndFree) {
    const struct {
        const char* step;
        int16_t entry;
        const char* key;
        const char* key2;
        size_t launched;
        int16_t activeFrames;
    } rows[] = {{"SHOWEP", 21, "zseb", "zseb", 1, 400},
                {"SHOWEP2", 11, "zsac", "zsab", 5, 400},
                {"SHOWEP3", 22, "zwrt", "zwrt", 1, 8}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        TearDown();
        SetUp();
        const FightRow caster{"zsek", "", 0, 300, {}, "", {Roll(10)}, "waz1", ""};
        WriteScripts(caster);
        Script("zsekwaz1", Hy(30, 1) + r.step + "\n" + Hy(31, 20) + "END\n");
        // the launched actor's script: a row that strikes wherever it passes
        const std::string k = r.key;
        const std::string strike = "DAM,-400,400,-100,100,-400,400," + std::to_string(r.activeFrames) +
                                   ",30,1,0,0,1.0,1,0,0,shot\n";
        Script(k + "sta1", Hy(60, 1) + strike + Hy(61, 10 + r.activeFrames) + "END\n");
        Script(k + "kam1", Hy(62, 20) + "RET,0,0\n");
        Script(k + "dam1", Hy(63, 8) + "END\n");
        Script(k + "sin2", Hy(64, 4) + "SINI\n" + Hy(65, 4) + "END\n");
        EnterRoom(caster);
        modMAP::MonsterRow launched;
        launched.name = "テスト弾";
        launched.key = r.key;
        launched.key2 = r.key2;
        launched.sizes = {40, 100, 80, 20, 20, 0};
        launched.thinkRange = 100;
        launched.base = {0, 10, 0, 0, 1};
        launched.spawnX = 500;  // it starts in its flight's script
        modMAP::SetMonsterRow(r.entry, launched);
        for (int i = 0; i < 4; ++i) Pass();
        ASSERT_EQ(ActorTable[kSlot].State, StateIdle);

        rolls->Script(caster.attack);
        std::vector<int16_t> slots;
        ASSERT_TRUE(PassUntil(
            [&] {
                slots.clear();
                for (int16_t s = 6; s <= 10; ++s)
                    if (ActorTable[s].Key == k && ActorTable[s].State > 0) slots.push_back(s);
                return !slots.empty();
            },
            10));
        EXPECT_EQ(slots.size(), r.launched);
        const int32_t hp = ActorTable[1].Hp;
        const float x0 = ActorX[slots[0]];
        ASSERT_TRUE(PassUntil([&] { return ActorTable[1].Hp < hp; }, 200)) << "it hurt the leader";
        if (k != "zwrt") {
            EXPECT_NE(ActorX[slots[0]], x0) << "it flies";
        }
        ASSERT_TRUE(PassUntil(
            [&] {
                for (int16_t s : slots)
                    if (ActorTable[s].State != StateFree) return false;
                return true;
            },
            400))
            << "its slots are free";
        EXPECT_GT(ActorTable[kSlot].State, 0) << "the caster stays";
    }
}

}  // namespace
