// The bonus points (game mode 4) and partner selection (game mode 5).
#pragma once

namespace modBP {

void BonusPointFrame();
void PartnerSelectFrame();

}  // namespace modBP
