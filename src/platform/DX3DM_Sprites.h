// The actor sprite cache: the sheets of monsters, people and items (actor
// slots 5 to 10) share texture slots 20 to 27, keyed by the sheet key; the
// weapon picture of actor slot s goes to texture slot 29 + s.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace DX3DM {

// Entry i (1 to 8) names the sheet held by texture slot 19 + i.
extern std::array<std::string, 11> ActorSheetNames;
// Calls of CacheActorSprite since the entry was last asked for or chosen.
extern std::array<int16_t, 11> ActorSheetAge;

// Gives the actor of `slot` its sheet (TextureSlot) and its weapon picture.
// Called after the caller has set Key2, WeaponKey and State.
void CacheActorSprite(int16_t slot);

// Empties the cache (program start; tests).
void ResetSpriteCache();

}  // namespace DX3DM
