#include "platform/DX3DM_Sprites.h"

namespace DX3DM {

std::array<std::string, 11> ActorSheetNames{};
std::array<int16_t, 11> ActorSheetAge{};

// STAND-IN (actor sprite cache): nothing is loaded and TextureSlot is left
// as it is.
void CacheActorSprite(int16_t) {}

void ResetSpriteCache() {
    for (auto& n : ActorSheetNames) n.clear();
    ActorSheetAge.fill(0);
}

}  // namespace DX3DM
