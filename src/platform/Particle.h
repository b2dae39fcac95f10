// Particle effects: sparks, flames, smoke, splashes, magic circles.
//
// An effect is started by name at a point (StartEffect), which reads its
// definition "\stk\ef\<key>.vrp" into a free emitter. Every frame
// UpdateParticles runs each busy emitter: by one of four patterns it creates
// particles at a moving emission point, moves them, takes each through the
// keyframe rows of its definition (a cell of one picture with offset, scale,
// colour and steps) and draws them, additively or with normal blending. An
// emitter frees itself once its last particle has run out. The tables are
// fixed: nothing is allocated per frame.
//
// The .vrp file, read value by value in the sequential format: Mode,
// Duration, Blend, P1 to P9, a text (ignored), the picture's file name ("png"
// at its end becomes "vnn", "jpg" becomes "vpg"); then tokens to the end of
// the file, where each "EY" starts the next keyframe row (the ten row values
// of DX3DM::ReadEffectRow) and any other token is passed over. P4 to P9
// written as 999 count as 0.
//
//   | | mode 1 figure | mode 2 fountain | mode 3 burst | mode 4 ellipse |
//   | P1 | x frequency | 1-in-P1 chance a frame | 1-in-P1 chance a step | x radius |
//   | P2 | y frequency | spread of the start x | number of directions | y radius |
//   | P3 | size | horizontal jitter | speed | growth of the radii a frame |
//   | P4 | steps per half turn | horizontal speed range | lowest direction | steps per half turn |
//   | P5 | random speed range | base vertical speed | highest direction | random speed range |
//   | P6 | steps a frame | - | steps a frame | steps a frame |
//   | P7 | gravity | gravity | - | gravity |
//   | P8 | - | - | turning (radians a frame) | - |
//   | P9 | spin | spin | spin | spin |
//
// Directions are degrees: 0 straight up, 90 to the right.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DX3DM_Effects.h"

namespace Particle {

inline constexpr int kEmitters = 20;         // emitters 0 to 20; 1 to 15 run, 0 never
inline constexpr int kRunEmitters = 15;
inline constexpr int kSimpleEmitters = 8;    // handed out while the effects level is not 0
inline constexpr int kParticles = 500;       // particles 0 to 500; 1 to 150 live
inline constexpr int kLiveParticles = 150;
inline constexpr int kSimpleParticles = 60;  // stepped and drawn while the effects level is not 0
// The most emission steps a frame that a definition may ask for.
inline constexpr int kMostStepsPerFrame = 100;

struct ParticleRecord {
    double X = 0, Y = 0;    // room position
    double VX = 0, VY = 0;  // change per step
    double Angle = 0;       // rotation of the picture, radians
    double Direction = 0;   // flight direction in degrees (mode 3)
    int32_t RowTimer = 0;   // steps spent in the current keyframe
    int16_t Row = 0;        // current keyframe 1 to 100
    int16_t Alive = 0;      // 1 while it exists
};

struct EmitterRecord {
    int16_t Mode = 0;        // emission pattern 1 to 4 (any other emits and draws nothing)
    int16_t AttachSlot = 0;  // actor whose position mode 4 adds when Blend is 1 (nothing sets it)
    int16_t Blend = 0;       // below 0 normal blending, else additive; mode 4: 0 fixed centre, 1 attached
    double EmitX = 0, EmitY = 0;
    int32_t Duration = 0;    // frames from the start in which particles are made
    int32_t Age = 0;         // frames run since the start
    int16_t State = 0;       // 0 free, 2 started this frame, 1 running
    std::array<ParticleRecord, kParticles + 1> Particles{};
    std::array<double, 10> Param{};  // P1 to P9
    double Phase = 0;        // modes 1 and 4: emission phase (radians); mode 3: turning, degrees a frame
    double OriginX = 0, OriginY = 0;
};

extern std::array<EmitterRecord, kEmitters + 1> EmitterTable;
// The keyframe rows and picture of each emitter.
extern std::array<DX3DM::EffectDef, kEmitters + 1> EmitterKeyframes;

// 2: the next StartEffect mirrors the direction range of a burst; set by
// the skill-script effect step.
extern int16_t ParticleMirror;

// Starts the effect "\stk\ef\<key>.vrp" at room point (x, y) in the first
// free emitter (1 to 15, 1 to 8 while the effects level is not 0); with none
// free it goes to emitter 0, which never runs. A key that is no plain file
// name, a missing or broken file, a picture that cannot be loaded, or a
// definition that would divide by zero, never find a direction or ask for
// more than kMostStepsPerFrame steps a frame starts nothing and leaves the
// emitter free; each such file is named once on stderr.
void StartEffect(std::string_view key, double x, double y);
// Runs and draws every busy emitter (once per frame).
void UpdateParticles();
// Room entry: ends particles 1 to particleCount of emitters 1 to 15 and
// frees the emitters.
void ClearForRoomEntry(int16_t particleCount);

// ---- the steps of a frame ----
void RunEmitter(int16_t e);
void RunEmitterMode1(int16_t e);
void RunEmitterMode2(int16_t e);
void RunEmitterMode3(int16_t e);
void RunEmitterMode4(int16_t e);
// The first free particle 1 to 150, made alive at the emission point; 0
// when none is free.
int16_t AllocateParticle(int16_t e);
// One step of every live particle: its keyframe, its motion and its drawing.
// A particle ends at a row that lasts less than one step (it is still drawn
// in that step) or when it would step past row 100 (not drawn); a particle
// whose point lies beyond 16-bit screen positions is not drawn.
void DrawEmitterParticles(int16_t e);
// Frees a running emitter none of whose particles lives.
void ReleaseIdleEmitter(int16_t e);

// Puts every emitter, keyframe table and the mirror back to their start
// (tests), and forgets the files already named on stderr.
void ResetParticles();

// ---- recording (tests) ----
struct StartedEffect {
    std::string key;
    double x = 0, y = 0;
    int16_t mirror = 0;  // ParticleMirror at the start
};
// Every StartEffect is appended to the list while it is set.
void SetStartRecorder(std::vector<StartedEffect>* recorder);

}  // namespace Particle
