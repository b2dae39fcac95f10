#include "screens/gameOVER.h"

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "gamedata/hensu.h"
#include "platform/FrameGlobals.h"

namespace gameOVER {

int16_t GameOverCountdown = 0;
int16_t GameOverChoice = 0;

// STAND-IN: empty until its module is built.
void GameOverFrame() {}

// STAND-IN (game over): the mode, the countdown and the collapse motion.
void StartGameOver() {
    FormVM::GameMode = 10;
    GameOverCountdown = 480;
    GameOverChoice = 2;
    FILELOAD::LoadSkillScript(1, ActorSlots::ActorTable[1].Key + "sin2");
    acKYOTU::ActionFrame = 1;
    acKYOTU::ActionTick = 0;
    acKYOTU::ActionState = "SIN";
    hensu::CancelLatch = 1;
}

int32_t OpenEndChoiceCalls = 0;

// STAND-IN (end choice): counts the opening; the main menu stays open.
void OpenEndChoice() { ++OpenEndChoiceCalls; }

}  // namespace gameOVER
