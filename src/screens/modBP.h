// The bonus points (game mode 4) and partner selection (game mode 5).
#pragma once

#include <cstdint>

namespace modBP {

void BonusPointFrame();
void PartnerSelectFrame();

// Open the bonus-point screen (game mode 4) or the partner screen (game
// mode 5) from a scene's question; the scene goes on when they close.
void OpenBonusPointScreen();
void OpenPartnerSelectScreen();
// Until the screens are built, their openings are counted.
extern int32_t OpenBonusPointScreenCalls;
extern int32_t OpenPartnerSelectScreenCalls;

}  // namespace modBP
