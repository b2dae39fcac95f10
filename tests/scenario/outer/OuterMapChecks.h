// Checks the outer maps' build tests share besides their fixture: a type's
// expected row; a room's exits written as the rows of a map's exit table
// ("U2 D1 R1", a missing letter 0); the passages matched from both sides;
// the encounters every room draws; the ways out and back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <queue>
#include <span>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "field/MapModules.h"
#include "field/modMAP.h"
#include "scenario/common/RoomWays.h"
#include "scenario/outer/OuterMapFixture.h"

namespace outertest {

using modMAP::RoomRecord;

// The exits by their letters in the exit tables, in the order U D L R.
struct ExitLetter {
    char letter;
    int16_t RoomRecord::*exit;
};
inline constexpr ExitLetter kExitLetters[] = {
    {'U', &RoomRecord::ExitUp},
    {'D', &RoomRecord::ExitDown},
    {'L', &RoomRecord::ExitLeft},
    {'R', &RoomRecord::ExitRight},
};

// "U2 D1 R1": each open exit, its letter and value, in the order U D L R.
inline std::string Exits(const RoomRecord& r) {
    std::string out;
    for (const ExitLetter& w : kExitLetters) {
        const int16_t e = r.*w.exit;
        if (e == 0) continue;
        if (!out.empty()) out += ' ';
        out += w.letter;
        out += std::to_string(e);
    }
    return out;
}

// Rows 1 to h of the built grid, each the exits of columns 1 to w.
inline std::vector<std::vector<std::string>> ExitTable(int w, int h) {
    std::vector<std::vector<std::string>> rows;
    for (int y = 1; y <= h; ++y) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int x = 1; x <= w; ++x) row.push_back(Exits(modMAP::RoomGrid[x][y]));
    }
    return rows;
}

// Every exit of 1 leads to a room of the extent whose opposite exit is 1;
// returns the number of passages (each counted once).
inline int MatchedPassages(int w, int h) {
    int passages = 0;
    for (int x = 1; x <= w; ++x)
        for (int y = 1; y <= h; ++y)
            for (const maptest::Way& w2 : maptest::kWays) {
                if (modMAP::RoomGrid[x][y].*w2.exit != 1) continue;
                SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ") " << w2.dx << "," << w2.dy);
                const int nx = x + w2.dx, ny = y + w2.dy;
                EXPECT_TRUE(nx >= 1 && nx <= w && ny >= 1 && ny <= h);
                if (nx < 1 || nx > w || ny < 1 || ny > h) continue;
                EXPECT_EQ(modMAP::RoomGrid[nx][ny].*w2.back, 1);
                ++passages;
            }
    return passages / 2;
}

// ---- monster types ----

struct TypeCase {
    int t;
    const char *name, *key, *key2;
    float knockback;
    int16_t levelOffset, statBonus, exp;
    int32_t money, bonus;
    int16_t blink, evade, floating;
    std::array<int16_t, 5> base;  // into Strength, Magic, Dexterity, Defence, BaseHp
    std::vector<std::array<int16_t, 3>> drops;
    const char* weaponKey = "W000";
    int16_t spawnX = 1001;
    int16_t think = 100;
};

// A drop entry the row leaves alone.
inline constexpr std::array<int16_t, 3> kNotWritten = {-1, -1, -1};

// Type c.t as built at difficulty 1.
inline void ExpectType(const TypeCase& c) {
    SCOPED_TRACE(c.t);
    const modMAP::MonsterType& m = modMAP::MonsterTypes[static_cast<size_t>(c.t)];
    EXPECT_EQ(m.Name, c.name);
    EXPECT_EQ(m.Key, c.key);
    EXPECT_EQ(m.Key2, c.key2);
    EXPECT_EQ(m.WeaponKey, c.weaponKey);
    EXPECT_EQ(m.ThinkRange, c.think);
    EXPECT_EQ(m.SpawnX, c.spawnX);
    EXPECT_EQ(m.SpawnY, c.spawnX == 500 ? 250 : 0);
    EXPECT_EQ(m.KnockbackResist, c.knockback);
    EXPECT_EQ(m.LevelOffset, c.levelOffset);
    EXPECT_EQ(m.StatBonus, c.statBonus);
    EXPECT_EQ(m.ExpBase, c.exp);
    EXPECT_EQ(m.MoneyBase, c.money);
    EXPECT_EQ(m.BonusBase, c.bonus);
    EXPECT_EQ(m.Blink, c.blink);
    EXPECT_EQ(m.Evade, c.evade);
    EXPECT_EQ(m.Floating, c.floating);
    EXPECT_EQ(m.Counter, 0);
    EXPECT_EQ((std::array<int32_t, 5>{m.Strength, m.Magic, m.Dexterity, m.Defence, m.BaseHp}),
              (std::array<int32_t, 5>{c.base[0], c.base[1], c.base[2], c.base[3], c.base[4]}));
    for (size_t d = 1; d <= c.drops.size(); ++d) {
        if (c.drops[d - 1] == kNotWritten) continue;
        EXPECT_EQ(m.DropClass[d], c.drops[d - 1][0]) << d;
        EXPECT_EQ(m.DropNumber[d], c.drops[d - 1][1]) << d;
        EXPECT_EQ(m.DropChance[d], c.drops[d - 1][2]) << d;
    }
    EXPECT_EQ(m.DropChance[1], c.drops.empty() ? 0 : c.drops[0][2]) << "drop 1 emptied first";
}

// Types 3 to 11 of both northern forests.
inline const TypeCase kNorthForestTypes[] = {
    {3, "モスキート", "zmos", "zmos", 1.0f, -3, 22, 3, 20, 2, 0, 0, 0, {12, 10, 10, 12, 150}, {{15, 1, 30}}},
    {4, "アント", "zant", "zant", 1.0f, -3, 22, 2, 20, 2, 0, 0, 0, {15, 15, 10, 16, 150},
     {{7, 1, 30}, {7, 2, 10}, {16, 3, 40}}},
    {5, "アント", "zant", "zanb", 1.0f, -3, 22, 3, 30, 3, 0, 0, 0, {18, 16, 15, 18, 100},
     {{7, 1, 50}, {7, 2, 15}, {16, 3, 50}}},
    {6, "ホッパー", "zhop", "zhop", 1.0f, -3, 22, 3, 30, 3, 0, 15, 0, {15, 14, 15, 13, 150}, {{15, 1, 40}, {1, 2, 70}}},
    {7, "ビー", "zbee", "zbee", 1.0f, -3, 25, 3, 30, 4, 0, 0, 60, {20, 14, 15, 13, 150}, {{15, 2, 40}, {8, 5, 10}}},
    {8, "ジャガー", "zjab", "zjag", 0.9f, 0, 22, 6, 80, 5, 0, 0, 0, {17, 10, 30, 17, 200},
     {{7, 2, 35}, {8, 1, 35}, {7, 3, 22}, {8, 2, 22}}},
    {9, "エルク", "zelk", "zelk", 0.8f, 0, 22, 6, 80, 7, 1, 0, 0, {18, 10, 15, 18, 250},
     {{15, 5, 30}, {15, 1, 50}, {16, 8, 30}, {16, 8, 20}}},
    {10, "サボテン", "zsab", "zsab", 0.5f, -3, 20, 2, 20, 2, 0, 0, 0, {15, 15, 10, 18, 250},
     {{16, 1, 50}, {16, 2, 5}, {16, 4, 50}}},
    {11, "サボテン玉", "zsac", "zsab", 0.5f, 3, 20, 1, 1, 0, 0, 0, 5, {10, 10, 10, 18, 100}, {}},
};

// ---- encounters ----

// The types drawn into each entry (1 to n) of every room of columns and rows
// 1 to 15 over builds with each random number, checking every room's count
// and percents.
inline std::vector<std::set<int16_t>> DrawnEncounters(int16_t map, std::function<float()>& rnd,
                                                      std::span<const int16_t> percents) {
    std::vector<std::set<int16_t>> drawn(percents.size());
    for (float draw : {0.0f, 0.2f, 0.4f, 0.5f, 0.6f, 0.8f, 0.99f}) {
        rnd = [draw] { return draw; };
        modMAP::BuildMapByNumber(map);
        for (int x = 1; x <= 15; ++x)
            for (int y = 1; y <= 15; ++y) {
                const RoomRecord& r = modMAP::RoomGrid[x][y];
                EXPECT_EQ(r.EncounterCount, static_cast<int16_t>(percents.size())) << x << "," << y;
                for (size_t k = 1; k <= percents.size(); ++k) {
                    drawn[k - 1].insert(r.EncounterType[k]);
                    EXPECT_EQ(r.EncounterPercent[k], percents[k - 1]) << x << "," << y << " entry " << k;
                }
            }
    }
    return drawn;
}

// ---- the ways out ----

// From a room of the map, through the leave table, to a room of another
// whose own way out (the exit named) leads back.
struct WayOut {
    int16_t fromX, fromY;
    int16_t toMap, toX, toY;
    int16_t RoomRecord::*wayBack;
};
inline void ExpectWaysOutReturn(int16_t map, const char* name, std::span<const WayOut> cases) {
    for (const WayOut& c : cases) {
        SCOPED_TRACE(c.toMap);
        modMAP::BuildMapByNumber(map);
        modMAP::RoomX = c.fromX;
        modMAP::RoomY = c.fromY;
        int16_t direction = 0;
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::GetMapNumber(), c.toMap);
        EXPECT_EQ(modMAP::RoomX, c.toX);
        EXPECT_EQ(modMAP::RoomY, c.toY);
        EXPECT_EQ(modMAP::RoomGrid[c.toX][c.toY].*c.wayBack, 2);
        modMAP::LeaveRoom(direction);
        EXPECT_EQ(modMAP::MapName, name);
        EXPECT_EQ(modMAP::RoomX, c.fromX);
        EXPECT_EQ(modMAP::RoomY, c.fromY);
    }
}

}  // namespace outertest
