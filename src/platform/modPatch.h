// Patch folders found at start-up are merged into the game's folders.
#pragma once

namespace modPatch {

void ApplyPatches();

}  // namespace modPatch
