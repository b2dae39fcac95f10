// The weapon and item master table: WeaponTable(class, number), declared in
// gamedata/Records.h.
//
// Classes: 1 spears, 2 gauntlets, 3 axes, 4 rapiers, 5 swords, 6 clubs, 7
// fangs, 8 claws, 12 large weapons (9 to 11 hold only their header), 13 and
// 14 armour, 15 usable items, 16 goods, 17 key items, 18 items that act when
// picked up. Number 0 of a class is its header (its Name is the class name).
#pragma once

#include <cstdint>
#include <string_view>

#include "gamedata/Records.h"

namespace DATAWEPITEM {

// Fills the table with its constant data. The owned counts and the shop
// stock are left as they are, so it can be run again at any time; fields a
// row does not name keep what they hold.
void InitWeaponTable();

// Writes one cell's kind, name, code, five bonuses, factors, price and
// descriptions. Note the order: the strength bonus comes before the magic
// bonus. The rank letter is not stored; icon, counts and status strengths
// are left alone. A class or number outside 0 to 20 raises error 9.
void SetWeaponRecord(int16_t cls, int16_t number, int16_t kind, std::string_view name,
                     std::string_view code, int16_t strengthBonus, int16_t magicBonus,
                     int16_t dexterityBonus, int16_t defenceBonus, int16_t gaugeBonus,
                     std::string_view rank, float speedFactor, float reachScale, int32_t price,
                     std::string_view desc1, std::string_view desc2);

// The heal item's row (class 15 number 1) written for its tier 0 to 2
// (StoryFlags(64)): name, icon, price and the description of that tier.
// Another tier writes nothing.
void WriteHealItem(int16_t tier);

// Empties every cell, counts included (program start; tests).
void ResetWeaponTable();

// The cell (class, number) of the table; null outside 0 to 20 by 0 to 20.
Records::WeaponRecord* FindCell(int cls, int number);

}  // namespace DATAWEPITEM
