// Items lying in a room: item actors, drops and pickups.
//
// An item actor is a slot of 5 to 10 in State -176 carrying the class and
// number of an item-table cell: the room's item, dropped in from above, or
// the loot of a defeated monster, thrown out of its body. Each frame an item
// actor flies (rising, falling and turning until it lands for good), is drawn
// with its glow, and is taken when the leader touches it: into the bag with
// the item-get pop-up, or at once for the items of class 18 (a heal, a short
// invincibility, money, the black crystal's warp, the record book's save).
// A character's skill book teaches a technique by the map it is taken in.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace modITEMDISPLAY {

// Frames left of the item-get pop-up.
extern int16_t ItemPopupTimer;

// Puts the current room's item into the first free slot of 5 to 10 (none
// free: nothing), dropping in from above.
void PlaceRoomItem();
// Rolls the loot of the defeated monster in the slot (drop entries 1 to 4,
// the highest winning entry; else the money, invincibility and heal
// fallbacks, the later beating the earlier) into the first free slot of 5
// to 10 and throws it out. No free slot: no roll at all.
void DropEnemyLoot(int16_t enemy);
// Makes the item slot (its class and number set) an item actor at the
// enemy's body, thrown along the knock-back of the leader's current row.
void LaunchDropItem(int16_t item, int16_t enemy);
// One frame of the item actor in slot 5 to 10 (State -176): its flash
// colour (one random draw), its flight, its drawing and its pickup by the
// leader. Any other slot is left alone.
void UpdateItemActor(int16_t slot);
// Draws the item actor of class 18 or above by its number (with the bob of
// the heal and the invincibility); UpdateItemActor calls it.
void DrawItemActor(int16_t slot);

// True for the skill book of a character other than the leader (class 17,
// number 13 and above): it is never picked up.
bool OtherCharactersBook(int16_t itemClass, int16_t itemNumber);

// ---- skill books ----
inline constexpr int16_t kAnyColumn = -1;
inline constexpr size_t kSkillBookRows = 45;
struct SkillBookRow {
    int16_t Character;       // LeaderIndex 1 to 5
    std::string_view Map;    // MapName, compared whole
    std::string_view Map2;   // a second map of the row, "" none
    int16_t Column;          // RoomX, kAnyColumn for any
    std::string_view Title;  // the book's name once taken
    int16_t Technique;       // TechState index of the character
};
// In the order the rows are tried for each character.
extern const std::array<SkillBookRow, kSkillBookRows> SkillBookTable;
// The book in the item slot (class 17, number 12 + character) is being
// taken: the character's row for the current map (and column) renames the
// book's cell to its title and teaches its technique; no row, nothing.
void FindSkillBook(int16_t slot, int16_t character);
// Sets the icon cell of an item actor (its hit-box words) by its item class;
// classes 13 and 14 leave it as it was.
void SetItemIconCell(int16_t slot);

}  // namespace modITEMDISPLAY
