// The game over and the end choice (game mode 10).
#pragma once

namespace gameOVER {

void GameOverFrame();

}  // namespace gameOVER
