#include "screens/modCASTSET.h"

namespace modCASTSET {

std::array<int16_t, 6> TechniqueUsed{};
std::array<float, 5> WeaponReachScale{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
std::string LeaderSpriteKey;

// STAND-IN (party set-up): the operations below do nothing until the set-up
// is built; the reach factors stay 1.
void ApplyEquipmentStats() {}
void ApplyCompanionStats() {}
void LoadCastPortraits() {}
void LoadCompanionPortraits() {}
void LoadWeaponPicture() {}
void LoadCompanionWeaponPicture() {}
void StoreLeaderState() {}
void ResetLeaderState() {}

}  // namespace modCASTSET
