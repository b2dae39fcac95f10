// The frame every map module shares: the difficulty's scaling over a map's
// types, the scene writer's lines (windows at a place, the warp that keeps
// the record's other fields), and the dispatcher's rules with their queued
// mark.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "scenario/common/MapFrame.h"
#include "scenario/common/MapRooms.h"
#include "scenario/home/dataMAP1.h"

namespace {

using modMAP::MonsterTypes;

class MapFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        dataMAP1::ResetDataMap1();
        savedDifficulty = ConfigFile::Difficulty;
        MonsterTypes.fill(modMAP::MonsterType{});
    }
    void TearDown() override {
        ConfigFile::Difficulty = savedDifficulty;
        MonsterTypes.fill(modMAP::MonsterType{});
        dataMAP1::ResetDataMap1();
        hensu::ResetGameState();
    }
    int16_t savedDifficulty = 0;
};

// Hit points by a double product of the single factor (1.3f is a shade
// below 1.3, so 15 gives 19.4999..., not 19.5), think ranges by a single
// product; both rounded half to even.
TEST_F(MapFrameTest, DifficultyScalesHitPointsAndThinkRangesByItsRow) {
    struct Case {
        int16_t difficulty;
        int32_t hp, scaledHp;
        int16_t think, scaledThink;
    };
    const Case cases[] = {
        {3, 15, 19, 100, 80},    {4, 25, 38, 100, 80},  {4, 15, 22, 70, 56},  {0, 250, 200, 70, 98},
        {0, 25, 20, 100, 140},   {3, 25, 32, 1000, 800}, {1, 777, 777, 333, 333}, {2, 5, 6, 45, 45},
        {2, 10, 12, -100, -100}, {0, 3, 2, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " hp " << c.hp);
        ConfigFile::Difficulty = c.difficulty;
        MonsterTypes[7].BaseHp = c.hp;
        MonsterTypes[7].ThinkRange = c.think;
        MapFrame::ScaleByDifficulty(7);
        EXPECT_EQ(MonsterTypes[7].BaseHp, c.scaledHp);
        EXPECT_EQ(MonsterTypes[7].ThinkRange, c.scaledThink);
    }
}

// Types 1 to the highest are scaled, never 0 nor those above; the level
// offset moves only where the map asks for it; a leftover near a limit
// stops there; a difficulty without a row scales nothing.
TEST_F(MapFrameTest, DifficultyPassCoversOneToTheHighestTypeAndHoldsEachField) {
    for (auto& m : MonsterTypes) {
        m.BaseHp = 100;
        m.ThinkRange = 100;
        m.LevelOffset = -3;
    }
    MonsterTypes[3].BaseHp = 2000000000;
    MonsterTypes[4].ThinkRange = 30000;
    MonsterTypes[5].LevelOffset = -32767;
    ConfigFile::Difficulty = 0;
    MapFrame::ScaleByDifficulty(20, MapFrame::LevelShift::ByDifficulty);
    EXPECT_EQ(MonsterTypes[0].BaseHp, 100);
    EXPECT_EQ(MonsterTypes[0].LevelOffset, -3);
    EXPECT_EQ(MonsterTypes[1].BaseHp, 80);
    EXPECT_EQ(MonsterTypes[1].LevelOffset, -5);
    EXPECT_EQ(MonsterTypes[20].ThinkRange, 140);
    EXPECT_EQ(MonsterTypes[21].BaseHp, 100);
    EXPECT_EQ(MonsterTypes[21].LevelOffset, -3);
    EXPECT_EQ(MonsterTypes[4].ThinkRange, 32767);
    EXPECT_EQ(MonsterTypes[5].LevelOffset, -32768);

    ConfigFile::Difficulty = 4;
    MapFrame::ScaleByDifficulty(20, MapFrame::LevelShift::ByDifficulty);
    MapFrame::ScaleByDifficulty(20);
    EXPECT_EQ(MonsterTypes[3].BaseHp, INT32_MAX);
    EXPECT_EQ(MonsterTypes[1].LevelOffset, -3) << "only the first pass shifts";
    EXPECT_EQ(MonsterTypes[1].BaseHp, 180);

    const auto before = MonsterTypes;
    for (int16_t d : {-1, 5, 100, SHRT_MIN}) {
        ConfigFile::Difficulty = d;
        MapFrame::ScaleByDifficulty(26, MapFrame::LevelShift::ByDifficulty);
        EXPECT_TRUE(MonsterTypes == before) << d;
    }
    ConfigFile::Difficulty = 0;
    MapFrame::ScaleByDifficulty(1000);  // beyond the table: up to its last type
    EXPECT_EQ(MonsterTypes[MonsterTypes.size() - 1].BaseHp, 80);
}

TEST_F(MapFrameTest, FirstDropsOfTypesOneToTwentyAreCleared) {
    for (auto& m : MonsterTypes) m.DropClass[1] = m.DropNumber[1] = m.DropChance[1] = 5;
    MapFrame::ClearFirstDrops();
    for (size_t t = 0; t < MonsterTypes.size(); ++t) {
        const bool cleared = t >= 1 && t <= 20;
        EXPECT_EQ(MonsterTypes[t].DropChance[1], cleared ? 0 : 5) << t;
    }
}

TEST_F(MapFrameTest, PetTypesAreTheFourSmallCreaturesInOrder) {
    MapFrame::SetPetTypes();
    const char* keys[] = {"", "zinu", "ztyo", "znek", "zhit"};
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(MonsterTypes[t].Key, keys[t]) << t;
    EXPECT_EQ(MonsterTypes[5].Key, "");
}

bool Never() { return false; }

// A window at a given place, the usual two, a line left out, and the warp:
// only its kind and code are written, the rest is what the record held.
TEST_F(MapFrameTest, SceneLinesWriteTheirFieldsAndTheWarpKeepsTheRecordsOthers) {
    auto& q = dataMAP1::EventQueue;
    q[4] = {99, "old", 11, 12, 13, "old text"};
    static constexpr MapFrame::SceneLine kLines[] = {
        MapFrame::SayAt(2, MapFrame::kFaceLeft, "tiaF5", 70, 320, "Pa"),
        MapFrame::Only(Never, MapFrame::Say1(MapFrame::kFaceRight, "pamF1", "Pb")),
        MapFrame::Say1(MapFrame::kFaceRight, "pamF1", "Pc"),
        MapFrame::Say2(MapFrame::kFaceLeft, "tiaF1", "Pd"),
        MapFrame::WarpByPlace(4),
    };
    MapFrame::WriteScene(kLines);
    struct Expect {
        int16_t kind, param;
        std::string name;
        int16_t a, b;
        std::string text;
    };
    const Expect e[] = {
        {2, 1, "tiaF5", 70, 320, "Pa"}, {1, 2, "pamF1", 70, 320, "Pc"}, {2, 1, "tiaF1", 50, 40, "Pd"},
        {47, 4, "old", 11, 12, "old text"}, {0, 0, "", 0, 0, ""},
    };
    for (size_t i = 0; i < std::size(e); ++i) {
        SCOPED_TRACE(i + 1);
        const auto& c = q[i + 1];
        EXPECT_EQ(c.Kind, e[i].kind);
        EXPECT_EQ(c.Param, e[i].param);
        EXPECT_EQ(c.Name, e[i].name);
        EXPECT_EQ(c.A, e[i].a);
        EXPECT_EQ(c.B, e[i].b);
        EXPECT_EQ(c.Text, e[i].text);
    }
    EXPECT_EQ(dataMAP1::SceneQueued, 1);

    // The warp alone still marks the queue.
    dataMAP1::SceneQueued = 0;
    MapFrame::SceneWriter w;
    w.Add(MapFrame::WarpByPlace(4));
    EXPECT_EQ(dataMAP1::SceneQueued, 1);
    EXPECT_EQ(w.Count(), 1);
}

// The names the home forest's scenes are written with stay the frame's.
TEST_F(MapFrameTest, HomeForestNamesAreTheFramesOwn) {
    static_assert(std::is_same_v<dataMAP1::SceneWriter, MapFrame::SceneWriter>);
    static_assert(std::is_same_v<dataMAP1::SceneLine, MapFrame::SceneLine>);
    EXPECT_EQ(&dataMAP1::LeaderIs<2>, &MapFrame::LeaderIs<2>);
    hensu::LeaderIndex = 2;
    EXPECT_TRUE(dataMAP1::LeaderIs<2>());
    EXPECT_EQ(dataMAP1::Say2(1, "f", "t").a, dataMAP1::kWindow2X);
}

std::vector<int> fired;
void QueueA() { fired.push_back(1); }
void QueueB() { fired.push_back(2); }
void QueueC() { fired.push_back(3); }
bool TriggerSix(int16_t t) { return t == 6; }

// Rules of the room in order, the first that holds queues and holds the
// later ones back; none in the room or none holding: EventResult -1.
TEST_F(MapFrameTest, EventRulesQueueTheFirstThatHoldsOrDecline) {
    static constexpr MapFrame::EventRule kRules[] = {
        {1, 1, TriggerSix, QueueA},
        {1, 1, nullptr, QueueB},
        {2, 1, TriggerSix, QueueC},
    };
    struct Case {
        int16_t x, y, trigger;
        int expected;  // 0: declined
    };
    const Case cases[] = {{1, 1, 6, 1}, {1, 1, 0, 2}, {2, 1, 6, 3}, {2, 1, 5, 0}, {3, 3, 6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " trigger " << c.trigger);
        fired.clear();
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        modMAP::EventResult = 0;
        const bool queued = MapFrame::RunEventRules(kRules, c.trigger);
        EXPECT_EQ(queued, c.expected != 0);
        EXPECT_EQ(modMAP::EventResult, c.expected ? 0 : -1);
        if (c.expected) EXPECT_EQ(fired, std::vector<int>{c.expected});
        else EXPECT_TRUE(fired.empty());
    }
}

// A rule that plays nothing ends the rules and declines; with OtherRooms::Keep
// a room no rule names keeps the switchboard's EventResult, a named room
// still declines when nothing is queued.
TEST_F(MapFrameTest, RulesThatPlayNothingAndRoomsNoRuleNames) {
    static constexpr MapFrame::EventRule kRules[] = {
        {1, 1, TriggerSix, QueueA, false},
        {1, 1, nullptr, QueueB},
        {2, 1, TriggerSix, QueueC},
    };
    struct Case {
        int16_t x, y, trigger;
        MapFrame::OtherRooms others;
        std::vector<int> fired;
        bool queued;
        int16_t result;
    };
    using enum MapFrame::OtherRooms;
    const Case cases[] = {
        {1, 1, 6, Keep, {1}, false, -1},   {1, 1, 0, Keep, {2}, true, 7},  {2, 1, 5, Keep, {}, false, -1},
        {3, 3, 6, Keep, {}, false, 7},     {3, 3, 6, Decline, {}, false, -1},
        {1, 1, 6, Decline, {1}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " trigger " << c.trigger);
        fired.clear();
        modMAP::RoomX = c.x;
        modMAP::RoomY = c.y;
        modMAP::EventResult = 7;
        EXPECT_EQ(MapFrame::RunEventRules(kRules, c.trigger, c.others), c.queued);
        EXPECT_EQ(modMAP::EventResult, c.result);
        EXPECT_EQ(fired, c.fired);
    }
}

// Both kinds of event actor write their look and place; only the standing
// one its stat bonus and element, only the plain one its empty rewards.
TEST_F(MapFrameTest, EventActorsWriteOnlyTheirFields) {
    for (modMAP::MonsterType& m : MonsterTypes) {
        m.StatBonus = m.DefaultElement = m.Blink = 7;
        m.MoneyBase = m.BaseHp = 7;
    }
    MapFrame::SetEventActorType({3, "sign", "non", "non", {1, 2, 3, 4, 5, 6}});
    MapFrame::SetStandingActorType({4, "statue", "zst", "zst2", {6, 5, 4, 3, 2, 1}, "WB000", 1, 750, 290, 100, 0.6f, 15, 20, 2});
    const modMAP::MonsterType &sign = MonsterTypes[3], &statue = MonsterTypes[4];
    EXPECT_EQ(sign.Name, "sign");
    EXPECT_EQ(sign.WeaponKey, "W000");
    EXPECT_EQ(sign.Sizes[6], 6);
    EXPECT_EQ(sign.ThinkRange, 1000);
    EXPECT_EQ(sign.LevelOffset, 1);
    EXPECT_EQ(sign.KnockbackResist, 1.0f);
    EXPECT_EQ(sign.MoneyBase, 0);
    EXPECT_EQ(sign.StatBonus, 7);
    EXPECT_EQ(sign.DefaultElement, 7);
    EXPECT_EQ(statue.Key2, "zst2");
    EXPECT_EQ(statue.WeaponKey, "WB000");
    EXPECT_EQ(statue.DrawStyle, 1);
    EXPECT_EQ(statue.SpawnX, 750);
    EXPECT_EQ(statue.SpawnY, 290);
    EXPECT_EQ(statue.ThinkRange, 100);
    EXPECT_EQ(statue.KnockbackResist, 0.6f);
    EXPECT_EQ(statue.LevelOffset, 15);
    EXPECT_EQ(statue.StatBonus, 20);
    EXPECT_EQ(statue.DefaultElement, 2);
    EXPECT_EQ(statue.MoneyBase, 7);
    for (const modMAP::MonsterType* m : {&sign, &statue}) {
        EXPECT_EQ(m->BaseHp, 7);
        EXPECT_EQ(m->Blink, 7);
    }
}

// A lying item writes its class, number and place only; a row outside the
// grid is passed over.
TEST_F(MapFrameTest, LyingItemsWriteTheirFourFieldsAndRowsOutsideTheGridAreSkipped) {
    modMAP::RoomRecord& room = modMAP::RoomGrid[2][3];
    room.ItemPending = 1;
    room.ItemFlag = 9;
    const MapFrame::LyingItemRow items[] = {{2, 3, 17, 13, 510, 300}, {-1, 3, 1, 1, 1, 1}, {2, 17, 1, 1, 1, 1}};
    MapFrame::PlaceLyingItems(items);
    EXPECT_EQ(room.ItemClass, 17);
    EXPECT_EQ(room.ItemNumber, 13);
    EXPECT_EQ(room.ItemX, 510);
    EXPECT_EQ(room.ItemY, 300);
    EXPECT_EQ(room.ItemPending, 1) << "kept";
    EXPECT_EQ(room.ItemFlag, 9);
}


// The column bands: each room's boss drawn first over its band's bosses
// (one boss: no draw; none: the defaults'), then its rows, a row's step
// spacing the drawn kinds; the last band serves the columns past it.
TEST_F(MapFrameTest, ColumnBandsDrawEachRoomsBossThenItsRows) {
    constexpr int16_t kTwo[] = {2, 11}, kOne[] = {13};
    constexpr MapFrame::EncounterRow kRows[] = {{1, 3, 3, 30, 0, 2}};
    const MapFrame::ColumnBand bands[] = {{1, kTwo, kRows}, {2, kOne, kRows}, {3, {}, kRows}};
    const MapFrame::RoomDefaults defaults = {.bossType = 9};
    struct Case {
        float r;
        int16_t twoBoss, kind;
    };
    for (const Case& c : {Case{0.0f, 2, 3}, Case{0.5f, 11, 5}, Case{0.9999f, 11, 7}}) {
        SCOPED_TRACE(c.r);
        int draws = 0;
        vb::SetRndHook([&] {
            ++draws;
            return c.r;
        });
        MapFrame::SetDefaultRoomsByColumn(1, 14, defaults, bands);
        vb::SetRndHook({});
        EXPECT_EQ(draws, 2 * 2 + 14 * 2) << "column 1 draws its boss and row, the others their row";
        EXPECT_EQ(modMAP::RoomGrid[1][15].BossType, c.twoBoss);
        EXPECT_EQ(modMAP::RoomGrid[2][14].BossType, 13);
        EXPECT_EQ(modMAP::RoomGrid[3][14].BossType, 9) << "no boss: the defaults'";
        EXPECT_EQ(modMAP::RoomGrid[15][15].BossType, 9) << "the last band past its column";
        for (int x = 1; x <= 15; ++x) {
            EXPECT_EQ(modMAP::RoomGrid[x][14].EncounterType[1], c.kind) << x;
            EXPECT_EQ(modMAP::RoomGrid[x][14].EncounterPercent[1], 30) << x;
        }
        EXPECT_EQ(modMAP::RoomGrid[0][14].BossType, 0) << "before the first column";
        EXPECT_EQ(modMAP::RoomGrid[1][13].BossType, 0) << "above the first row";
    }
}

}  // namespace
