/*
 * Holds plain global state that other modules read and write directly: the clock, party, lives,
 * key latches, hold offsets, money and story progress. Nothing here checks or reacts to a write,
 * so each value's rules rest on its users. ResetGameState returns these values to zero and also
 * restarts state owned by many other modules, through their reset functions or by direct
 * assignment.
 */
#include "gamedata/hensu.h"

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "actors/gameMain.h"
#include "actors/modTEXTURE.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/NewSystem.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "enemies/tekiACT.h"
#include "events/KAIWA.h"
#include "events/dataKAISOU.h"
#include "events/stageNameWindow.h"
#include "field/NewSystem.h"
#include "events/dataKAISOU.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/modFILE.h"
#include "party/actOTOMO.h"
#include "platform/DX3DM_Sprites.h"
#include "platform/Particle.h"
#include "platform/angouVOX.h"
#include "scenario/fire/dataMAP_HI.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/light/dataMAP_LI.h"
#include "screens/Title.h"
#include "screens/config.h"
#include "screens/gameOVER.h"
#include "screens/modBP.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuSTS.h"
#include "screens/modShop.h"

namespace hensu {

// Every variable here is constant-initialised, so it already holds its start value before any
// other file's run-time initialisers could read it.
int16_t FieldState = 0;
int16_t TalkMode = 0;
int16_t PlayFrames = 0;
int16_t PlaySeconds = 0;
int16_t PlayMinutes = 0;
int16_t PlayHours = 0;
int16_t LeaderIndex = 0;
int16_t CompanionIndex = 0;
int16_t Lives = 0;
int16_t ConfirmLatch = 0;
int16_t CancelLatch = 0;
int16_t ItemPopupEnabled = 0;
int16_t PlayerHolder = 0;
int16_t HoldOffsetX = 0;
int16_t HoldOffsetY = 0;
int16_t HoldOffsetHeight = 0;
// Money and bonus points have 32 bits, because the 16 bits used for the other values end at 32767.
int32_t Money = 0;
int32_t BonusPoints = 0;
std::array<int16_t, 201> StoryFlags{};
std::array<int16_t, 21> ProgressCounters{};

// A variable added to this file needs its own line here, or its value carries over from one test
// to the next.
void ResetGameState() {
    FieldState = 0;
    TalkMode = 0;
    PlayFrames = 0;
    PlaySeconds = 0;
    PlayMinutes = 0;
    PlayHours = 0;
    gameMain::ResetFieldFrame();
    modBackHyoziH::ResetBackground();
    NewSystem::ResetLevelUps();
    NewSystem::ResetWeather();
    FieldHud::ResetHud();
    KAIWA::ResetKaiwa();
    dataKAISOU::ResetKaisou();
    modITEMDISPLAY::ItemPopupTimer = 0;
    SenM::ResetEnemyStep();
    modTEXTURE::ResetStepLoop();
    tekiACT::RoomClearTalk.clear();
    tekiACT::RoomClearTalkDelay = 0;
    tekiACT::ResetDispatcher();
    ActorSlots::ResetActorSlots();
    FILELOAD::ResetSkillTables();
    FILELOAD::ResetEffectTables();
    Particle::ResetParticles();
    acKYOTU::ResetActionLayer();
    modCASTSET::TechniqueUsed.fill(0);
    // Goes back to 1.0, unlike the arrays zeroed around it.
    modCASTSET::WeaponReachScale.fill(1.0f);
    modCASTSET::LeaderSpriteKey.clear();
    modDAMAGE::PlayerBlownDown = 0;
    modDAMAGE::PlayerFallCounted = 0;
    modDAMAGE::DamagePopups.fill({});
    modMOVE::ResetWarps();
    actOTOMO::ResetCompanion();
    modMAP::ResetMapState();
    // The resets called above run before the leader, money and flags are cleared, and those below
    // run after. Moving a call across this block changes which values it finds.
    LeaderIndex = 0;
    CompanionIndex = 0;
    Lives = 0;
    ConfirmLatch = 0;
    CancelLatch = 0;
    ItemPopupEnabled = 0;
    PlayerHolder = 0;
    HoldOffsetX = 0;
    HoldOffsetY = 0;
    HoldOffsetHeight = 0;
    Money = 0;
    BonusPoints = 0;
    StoryFlags.fill(0);
    ProgressCounters.fill(0);
    FILESYSTEM::ResetRecords();
    DATAWEPITEM::ResetWeaponTable();
    angouVOX::ResetMusicState();
    DX3DM::ResetSpriteCache();
    dataMAP1::ResetDataMap1();
    dataMAP1::ResetTradeRequests();
    dataMAP_HI::FloorBoxDone = 0;
    dataMAP_LI::ResetBlockMaze();
    NewSystem::PhaseDefeatCount = 0;
    modmenuMAIN::ResetReturnPoint();
    // With slot 0, InitFileSelect finds no slot from 1 to 6 to point at and leaves the cursor on
    // the back row.
    FILELOAD::CurrentSaveSlot = 0;
    modFILE::ResetFileScreen();
    dataKAISOU::SavedLeader = 0;
    dataKAISOU::SavedCompanion = 0;
    Title::ResetTitle();
    gameOVER::ResetGameOver();
    config::ResetConfig();
    stageNameWindow::ResetStageWindow();
    modmenuMAIN::ResetMainMenu();
    modmenuSTS::ResetStatusScreen();
    modShop::ResetShop();
    modBP::ResetBonusPointScreens();
}

}  // namespace hensu
