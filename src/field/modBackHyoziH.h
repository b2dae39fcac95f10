// Room backgrounds and foregrounds, the props, terrain effects, and the time
// of day with its colour fades.
//
// Only a part is here yet: the camera, the tints and their fade, and the
// drawing of the composed backdrop and foreground. The look decorations,
// the surface bands, the screen shake, the props' drawing, the terrain
// effects and the level-up banners come with the rest of the module.
#pragma once

#include <cstdint>

namespace modBackHyoziH {

// World x of the view's left edge, 0 to 384, and the view's vertical offset.
extern double CameraX;
extern double CameraY;
// Frames of screen shake left (set by skill scripts and events).
extern int16_t ShakeFrames;

// 1 day, 2 evening, 3 night, 4 morning; days passed.
extern int16_t TimeOfDay;
extern int16_t DayCount;

// RGB tints (no alpha) of the room pictures and of the actors.
extern int32_t BackdropTint;
extern int32_t SceneTint;

// The running fade of both tints: steps left (30 after StartColorFade, 0
// when none runs) and its colours.
extern int16_t TintFadeCounter;
extern int32_t FadeFromColor;
extern int32_t FadeToColor;
extern int32_t FadeToColor2;

// Starts a 30-step fade of both tints from one RGB colour to another.
void StartColorFade(int32_t from, int32_t to);
// One step of the running fade (callers call it while TintFadeCounter > 0).
void StepColorFade();
// The alpha (in the top byte) of a fade level.
uint32_t GetFadeAlpha(int16_t level);

// Once per field frame before the actors: places the camera on the leader
// and draws the room's composed backdrop.
void DrawBackground();
// Once per field frame after the actors and particles: the composed
// foreground.
void DrawForeground();
// Draws the room prop in slot 11 to 15.
void DrawSceneObject(int16_t slot);
// The ground effect under an actor: size 3 a landing, 1 or 2 a step.
void SpawnTerrainEffect(int16_t slot, int16_t size);
// The footstep sound of the ground under the leader.
void PlayFootstepSound();

// Puts the module's state back to its start (tests).
void ResetBackground();

}  // namespace modBackHyoziH
