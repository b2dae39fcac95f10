// The effects of the scene commands that act on the world, behind the
// runner's table of kinds (KAIWA.cpp). Each takes the queue record it runs;
// every one of them lets the runner go on with the next command.
#pragma once

#include "scenario/home/dataMAP1.h"

namespace KAIWA::commands {

using dataMAP1::EventCommand;

// ---- motions, facings, placing and removing actors ----
void LeaderOrActorMotion(EventCommand& c);  // 7
void LeaderFacing(EventCommand& c);         // 9
void CompanionFacing(EventCommand& c);      // 10
void CompanionMotion(EventCommand& c);      // 18
void IdleActorMotion(EventCommand& c);      // 32
void FaceLeaderSide(EventCommand& c);       // 34
void SetFacing(EventCommand& c);            // 43
void ActorMotion(EventCommand& c);          // 205
void PlaceActor(EventCommand& c);           // 206
void RemoveActor(EventCommand& c);          // 220
void JoinCompanion(EventCommand& c);        // 201
void PlaceLiv(EventCommand& c);             // 207

// ---- fades, light, music and sound ----
void FadeIn(EventCommand& c);           // 12
void FadeOut(EventCommand& c);          // 13
void EnterRoomAgain(EventCommand& c);   // 202
void SetOutdoorLight(EventCommand& c);  // 225
void SetTimeOfDay(EventCommand& c);     // 227
void ShakeScreen(EventCommand& c);      // 200
void PlayMusic(EventCommand& c);        // 5
void FadeOutMusic(EventCommand& c);     // 15
void PlaySound(EventCommand& c);        // 19

// ---- story state, the party, maps ----
void SetProgressCounter(EventCommand& c);  // 16
void SetStoryFlag(EventCommand& c);        // 17
void LockArena(EventCommand& c);           // 25
void ChangeLeader(EventCommand& c);        // 46
void Warp(EventCommand& c);                // 47
void LeaveThroughEdge(EventCommand& c);    // 226

// ---- recollections, saving, pages ----
void EnterRecollection(EventCommand& c);          // 222
void LeaveRecollectionAndEnter(EventCommand& c);  // 223
void LeaveRecollection(EventCommand& c);          // 229
void OpenSaveScreen(EventCommand& c);             // 224
void OpenPages(EventCommand& c);                  // 45

// ---- event pictures (KAIWA_Pictures.cpp) ----
void ShowPicture(EventCommand& c);        // 38
void CrossFadePicture(EventCommand& c);   // 39
void TakePicturesAway(EventCommand& c);   // 203

}  // namespace KAIWA::commands
