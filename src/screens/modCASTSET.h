// The party set-up: the live leader (actor slot 1) and companion (slot 4)
// built from their records, their pictures, the preloaded motions, and the
// leader's values stored back into its record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gamedata/Records.h"

namespace modCASTSET {

// 1 once the technique of that charge level (1 to 5) has started in the
// current attack chain; the leader's action layer marks and clears it.
extern std::array<int16_t, 6> TechniqueUsed;

// Reach factor of the leader's (1) and the companion's (4) weapon, used by
// the hit tests.
extern std::array<float, 5> WeaponReachScale;

// The picture key last applied to tia, so that her portraits are reloaded
// only when her armour changes her sprite set.
extern std::string LeaderSpriteKey;

// The companion's model record, CompanionTable(CompanionIndex); null
// without a companion (0) and for an index outside the table.
Records::CompanionRecord* CompanionModel();

// The eight operations read LeaderIndex and CompanionIndex and act on the
// records, actor slots 1 and 4, their texture slots and the preload tables.
void ApplyEquipmentStats();
void ApplyCompanionStats();
void LoadCastPortraits();
void LoadCompanionPortraits();
void LoadWeaponPicture();
void LoadCompanionWeaponPicture();
void StoreLeaderState();
void ResetLeaderState();

// Loads the weapon or item picture of a code ("\\bcag\\cgc\\<code>.vwn")
// into a texture slot, smoothed, with the colour key (0 for none). A code
// that makes no plain file name loads nothing; a picture that cannot be
// loaded leaves the slot empty and is named once on stderr.
void LoadWeaponPictureInto(int slot, const std::string& code, uint32_t colourKey);
// Loads the status portrait of a picture key ("\\ch\\sts<key>.vnn" under the
// picture folder) into a texture slot, unfiltered, with the colour key (0 for
// none), replacing what the slot held. A key that makes no plain file name
// empties the slot and is named on stderr, as is a picture that cannot be
// loaded.
void LoadStatusPortrait(int slot, const std::string& key, uint32_t colourKey);
// The leader's record (CastTable(LeaderIndex)); null for an index outside the
// table.
Records::CastRecord* LeaderRecord();
// The weapon of the leader (attacker 1) or, for any other attacker, of the
// companion. No companion, or a cell outside the item table, gives a plain
// piece: no element, bonuses or statuses.
const Records::WeaponRecord& EquippedWeapon(int16_t attacker);

}  // namespace modCASTSET
