// Inside the platform layer only: lets platform modules (the game pad, the
// renderer) see the SDL events that DoEvents pumps.
#pragma once

#include <SDL.h>

#include <functional>

namespace sys {
// Called by DoEvents for every SDL event, before the window handlers run.
void AddSdlEventListener(std::function<void(const SDL_Event&)> listener);
// Called by DoEvents once the pending events are all handled.
void AddEventsDoneListener(std::function<void()> listener);
}  // namespace sys
