#include "screens/gameOVER.h"

namespace gameOVER {

void GameOverFrame() {}

}  // namespace gameOVER
