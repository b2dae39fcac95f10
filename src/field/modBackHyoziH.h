// Room backgrounds and foregrounds, the props, terrain effects, and the time
// of day with its colour fades.
//
// Every drawn field frame (and the screens that keep the field visible
// behind them) draws the room in two calls around the actors: DrawBackground
// places the camera, runs the screen shake, draws the composed backdrop with
// the look's decorations and the surface bands of water rooms, and starts a
// waiting level-up; DrawForeground draws the composed foreground, the look's
// foreground decorations, the light overlays and the rising level-up
// banners. The props of slots 11 to 15 are drawn at their place among the
// actors by DrawSceneObject. On the frames that 30-frames mode does not draw
// none of the three does anything, so no scroll, shake or look counter moves.
#pragma once

#include <array>
#include <cstdint>

#include "platform/FrameGlobals.h"

namespace modBackHyoziH {

// ---- camera and shake ----
// CameraX and CameraY, the view, are declared with the frame globals.
// How far the backdrop and foreground pictures are moved left: |CLng(CameraX)
// Mod 1024|.
extern float BackdropScroll;
// Frames of screen shake left (set by skill scripts, events and the lava
// look), and the offsets added to every room picture and prop.
extern int16_t ShakeFrames;
extern int16_t ShakeX;
extern int16_t ShakeY;

// ---- the surface bands of looks 4 and 5 ----
// Offsets 0 to -255 of the two bands and their frame counters; they run on
// from room to room.
extern float SurfaceOffsetA;
extern float SurfaceOffsetB;
extern int16_t SurfaceTickA;
extern int16_t SurfaceTickB;

// ---- time of day ----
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

// The next time of day (a day passes after the morning); an outdoor room
// (OutdoorLight 1) fades to the new time's tints at once, other rooms show
// it at the next room entry.
void AdvanceTimeOfDay();
// Starts a 30-step fade of both tints from one RGB colour to another.
void StartColorFade(int32_t from, int32_t to);
// One step of the running fade (callers call it while TintFadeCounter > 0).
void StepColorFade();
// The alpha (in the top byte) of a fade level.
uint32_t GetFadeAlpha(int16_t level);

// ---- the room around the actors ----
// Once per field frame before the actors.
void DrawBackground();
// Once per field frame after the actors and particles; not on the frame the
// room was entered.
void DrawForeground();
// Draws the room prop in slot 11 to 15.
void DrawSceneObject(int16_t slot);
// BackdropTarget whole, unscaled, with its top-left corner at (x, y).
void DrawRoomBackdrop(int16_t x, int16_t y, uint32_t colour);

// ---- the looks' decorations ----
// The looks share small counters (one room has one look); entering a room
// does not reset them, so a new look starts from what the last one left.
// LookTimer 1 to 4; LookValueA, LookValueB, DriftActive, DriftVariant 1 to 3.
// The pulse of looks 6 and 9 is level LookValueA(1), falling LookValueB(1)
// (0 rising, 1 falling) and timer LookTimer(1); drifting bank i of looks 2,
// 7 and 27 up is at (LookValueA(i), LookValueB(i)) with speed LookTimer(i);
// the lava looks count flames (1), eruptions (2), the colour (3) and its
// step (4) in LookTimer.
extern std::array<int16_t, 5> LookTimer;
extern std::array<double, 4> LookValueA;
extern std::array<double, 4> LookValueB;
extern std::array<int16_t, 4> DriftActive;
extern std::array<int16_t, 4> DriftVariant;
// The sparks of look 24: lamp 1 to 5, spark 1 to 2.
extern std::array<std::array<int16_t, 3>, 6> GlowX;
extern std::array<std::array<int16_t, 3>, 6> GlowY;
extern std::array<std::array<int16_t, 3>, 6> GlowAge;
// The scale that the module's last picture was drawn with (1.2 by an
// enlarged foreground, else 1); the far layers of look 3 are drawn with it.
extern float LastDrawScale;

void DrawFarLayers();       // look 3, behind the backdrop
void DrawPulsingLight();    // look 6
void DrawPulsingOverlay();  // look 9
void DrawLavaRoom();        // look 25
void UpdateFireRoom();      // look 26
void DrawLampGlows();       // look 24
void DrawTempleWindows();   // look 21
void DrawFogBanks();        // looks 2 and 27 up, over the foreground
void DrawCloudBanks();      // look 7, over the foreground

// ---- terrain ----
// The ground effect under an actor: size 3 a landing, 1 or 2 a step.
void SpawnTerrainEffect(int16_t slot, int16_t size);
// The footstep sound of the ground under the leader.
void PlayFootstepSound();

// Puts the module's state back to its start (tests); ResetTimeOfDay is the
// part that puts back the clock, the tints and the fade, ResetLooks the
// looks' counters.
void ResetBackground();
void ResetTimeOfDay();
void ResetLooks();

}  // namespace modBackHyoziH
