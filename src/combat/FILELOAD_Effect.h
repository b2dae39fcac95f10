// Sprite effects: short animations attached to an actor slot, defined by
// "\stk\ef\<name>.vrf" files. Only the entry points are here yet; the
// definitions and instances come with the rest of the effect code, and until
// then an effect started shows nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace FILELOAD {

// Runs the EFF or EFP step `step` of the slot's script: the named effect at
// (x, y), as particles or as a sprite effect of the slot.
void RunEffectStep(int16_t slot, int16_t step, std::string_view name, float x, float y);
// Starts a sprite effect of the slot at (x, y); mode 2 behind the actor, 3 in
// front; blend 0 normal, 1 additive.
void SpawnEffect(int16_t slot, std::string_view name, float x, float y, int16_t mode, int16_t blend);

}  // namespace FILELOAD
