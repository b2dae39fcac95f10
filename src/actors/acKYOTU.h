// The common action layer of the controlled character. For now it holds the
// leader's motion cursor, which the skill-script loaders restart, and the
// action variables that the movement reads and writes.
#pragma once

#include <cstdint>
#include <string>

namespace acKYOTU {

// Step index of the running script motion (1 to 499), or cell index of a
// built-in cycle, and the frames spent on it.
extern int16_t ActionFrame;
extern int16_t ActionTick;

// The leader's action state ("" standing, "ID" walking, "JUMP", "DAM",
// "J-DAM", "DOWN", "SIN", "ATKN1" ...); handlers go by its first three letters.
extern std::string ActionState;
// 1 while the leader is in the air, 0 on the ground.
extern int16_t Airborne;
// -1 after a hit that threw the leader, else 0.
extern int16_t PlayerThrown;
// Vertical speed of a jump or fall, pixels per frame, negative upward.
extern double FallSpeed;
// 1 while the player holds that direction.
extern int16_t HeldLeft;
extern int16_t HeldRight;
extern int16_t HeldUp;
extern int16_t HeldDown;

// Ends the leader's current action: standing on the ground, or "JUMB" in
// the air.
void FinishPlayerAction();

// Puts the leader's action variables back to their start values.
void ResetActionLayer();

}  // namespace acKYOTU
