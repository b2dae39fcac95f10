// The actor sprite cache: the sheets of monsters, people and items (actor
// slots 5 to 10) share texture slots 20 to 27, keyed by the sheet key, so
// that a room full of one kind holds one copy of its sheet and a room change
// loads only what is new; the weapon picture of actor slot s goes to texture
// slot 29 + s. The cache reads the actor slots' keys and states: the one
// place where this layer looks at the game's records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace DX3DM {

// Entry i (1 to 8) names the sheet held by texture slot 19 + i; an entry
// without a name holds no picture.
extern std::array<std::string, 11> ActorSheetNames;
// Calls of CacheActorSprite since the entry was last asked for or chosen.
extern std::array<int16_t, 11> ActorSheetAge;

// Gives the actor of `slot` its sheet (TextureSlot, loading the sheet into
// the least recently used entry that no live actor of slots 5 to 10 shows)
// and loads its weapon picture. Called after the caller has set Key2,
// WeaponKey and State. A key "non" gets neither.
void CacheActorSprite(int16_t slot);
// Loads the sheet of the actor's Key2 ("\ch\" key "1.vnn" under the picture
// folder, else the same name ending in ".png") into the texture slot named
// by its TextureSlot; false (the slot emptied) when neither loads.
bool LoadActorTexture(int16_t slot);

// Empties the cache (program start; tests).
void ResetSpriteCache();

}  // namespace DX3DM
