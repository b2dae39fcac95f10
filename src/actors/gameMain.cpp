/*
 * Runs one frame of the field and steers the actor slots. FieldFrame hands FieldFrameSteps to
 * FormVM::RunFrameSteps; the steps take the leader's input, settle hits, update the actors, then
 * draw the HUD and tick poison and regeneration. UpdateActors sorts the slots by depth and passes
 * them to the leader's module, the companion, the enemies or the scene objects. It also sets
 * EnemiesPresent and EnemySlotsUsed, which the arena banner and CheckRoomCleared read later in the
 * same frame, so it has to run before them.
 */
#include "actors/gameMain.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "enemies/tekiACT.h"
#include "events/KAIWA.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "party/actOTOMO.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Particle.h"
#include "screens/modmenuTX.h"
#include "shell/FormVM.h"

namespace gameMain {

using namespace ActorSlots;

int16_t EnemiesPresent = 0;
int16_t EnemySlotsUsed = 0;
int16_t LiveEnemyCount = 0;
std::array<int16_t, 11> PoisonTimer{};
std::array<int16_t, 2> RegenCounter{};
int16_t BannerPulse = 0;
int16_t BannerPulseFalling = 0;
float PatternScroll = 0;
float PatternScrollSlow = 0;

namespace {

void LeaderMain() {
    if (const acKYOTU::CharacterModule* m = acKYOTU::ModuleByKey(ActorTable[1].Key)) m->ActMain();
}

// Marks a slot with no place in the depth order. The search in UpdateActors compares with a strict
// less-than, so a key of 999 or more is not picked.
constexpr int16_t kUnsorted = 999;

void AdvancePlayClock() {
    if (++hensu::PlayFrames < 60) return;
    hensu::PlayFrames = 0;
    if (++hensu::PlaySeconds < 60) return;
    hensu::PlaySeconds = 0;
    if (++hensu::PlayMinutes < 60) return;
    hensu::PlayMinutes = 0;
    hensu::PlayHours = vb::I16(int32_t{hensu::PlayHours} + 1);
}

void TickStatuses() {
    ActorRecord& leader = ActorTable[1];
    if (PoisonFlag[1] == 1) {
        // Poison strikes on the 61st counted frame, since the counter must pass 60.
        if (++PoisonTimer[1] > 60) {
            PoisonTimer[1] = 0;
            leader.Hp = vb::I32(int64_t{leader.Hp} - 1);
            FieldHud::HpFlashTimer = 5;
        }
        // Tested on each poisoned frame, not just on a strike: poison leaves the leader at 1 HP,
        // while the state "DOWN" keeps its 0.
        if (acKYOTU::ActionState != "DOWN" && leader.Hp < 1) leader.Hp = 1;
    }
    if (RegenFlag[1] == 1) {
        // Heals 2 HP on every 16th counted frame, capped at MaxHp. RegenTimer counts heals, not
        // frames: from a cleared counter, a value of 3 gives three heals over 48 frames and then
        // ends the effect.
        if (++RegenCounter[1] > 15) {
            RegenCounter[1] = 0;
            leader.Hp = std::min(vb::I32(int64_t{leader.Hp} + 2), leader.MaxHp);
            RegenTimer[1] = vb::I32(int64_t{RegenTimer[1]} - 1);
            if (RegenTimer[1] < 1) RegenFlag[1] = 0;
            Particle::StartEffect("PRLREGE", ActorX[1], static_cast<double>(ActorY[1]) - ActorGround[1]);
        }
    }
    if (leader.Blink > 0) --leader.Blink;
    for (int s = 5; s <= 10; ++s) {
        ActorRecord& a = ActorTable[s];
        if (PoisonFlag[s] != 1 || a.State <= 0) continue;
        if (++PoisonTimer[s] > 60) {
            PoisonTimer[s] = 0;
            a.Hp = vb::I32(int64_t{a.Hp} - 1);
        }
        if (a.Hp < 1) a.Hp = 1;
    }
}

void AdvanceBannerPulse() {
    if (BannerPulseFalling == 0) {
        ++BannerPulse;
        // On reaching 20 the direction flips and the test below takes 1 off in the same call, so
        // 19 is the highest value left after a call, and it stays for two frames.
        if (BannerPulse == 20) BannerPulseFalling = 1;
    }
    if (BannerPulseFalling == 1) {
        --BannerPulse;
        if (BannerPulse < 0) BannerPulseFalling = 0;
    }
}

void CheckRoomCleared() {
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (EnemiesPresent != 0 || room.EnemiesLeft > 0 || modMAP::RoomEntryFrame != 0) return;
    if (room.ClearEvent == 1) {
        // Cleared before the events run, so an event that sets it again is not undone.
        room.ClearEvent = 0;
        int16_t trigger = -2;
        modMAP::RunMapEvents(trigger);
    }
    if (EnemySlotsUsed == 0 && modMAP::CurrentRoom().ItemPending == 1) modITEMDISPLAY::PlaceRoomItem();
}

void FieldFrameSteps() {
    AdvancePatternScroll();

    // While an event picture fades it takes the rest of the frame: input, clock, actors and
    // statuses stand still.
    if (KAIWA::EventPictureFade != 0) {
        KAIWA::DrawEventPictures();
        return;
    }
    if (modBackHyoziH::TintFadeCounter > 0) modBackHyoziH::StepColorFade();
    modBackHyoziH::DrawBackground();
    if (hensu::TalkMode == 0) {
        DispatchLeaderInput();
        AdvancePlayClock();
    }
    modDAMAGE::CheckPlayerHits();
    UpdateActors();
    tekiACT::SpawnEnemies();
    Particle::UpdateParticles();
    modBackHyoziH::DrawForeground();
    DX3DM::DrawTexture(98, 0, 0, 0xFFFFFFFFu);
    DX3DM::DrawTexture(98, 0, 450, 0xFFFFFFFFu);
    if (hensu::TalkMode == 0) FieldHud::DrawFieldHud();
    if (hensu::TalkMode == 1) KAIWA::TalkWindowFrame();
    if (hensu::FieldState == 0 && hensu::TalkMode == 0) TickStatuses();
    if (ConfigFile::EffectLevel < 2) modDAMAGE::DrawDamageNumbers();
    AdvanceBannerPulse();
    if (modMAP::CurrentRoom().ArenaLock == 1 && EnemiesPresent > 0)
        DX3DM::DrawTextureEx(60, 0, 112, 256, 144, 1, 1, 0, 0, 0, 15, 415,
                             modBackHyoziH::GetFadeAlpha(BannerPulse) + 0xFF0000u);
    CheckRoomCleared();
    // Has to follow CheckRoomCleared, which does nothing while this is nonzero; the entry frame is
    // thus not taken for a cleared room.
    if (modMAP::RoomEntryFrame == 1) modMAP::RoomEntryFrame = 0;
    if (modITEMDISPLAY::ItemPopupTimer > 0) {
        --modITEMDISPLAY::ItemPopupTimer;
        if (hensu::ItemPopupEnabled == 1) modmenuTX::DrawItemGetPopup();
    }
}

}  // namespace

void UpdateActors() {
    ActorTable[2].State = StateParked;
    ActorY[2] = -490;
    ActorHeight[2] = 200;
    EnemiesPresent = 0;
    EnemySlotsUsed = 0;

    for (int i = 1; i <= 15; ++i) {
        const ActorRecord& a = ActorTable[i];
        if (i < 11 && NoHitTimer[i] > 0 && hensu::FieldState == 0) --NoHitTimer[i];
        if (a.State != StateFree) {
            // A depth far outside the room sorts last and is never drawn.
            const double y = ActorY[i];
            DepthKey[i] = (y > -30000.0 && y < 30000.0) ? vb::CInt(y) : kUnsorted;
        } else {
            DepthKey[i] = kUnsorted;
        }
        if (i >= 5 && i <= 10) {
            if (a.State > 0 && a.MaxHp > 0) EnemiesPresent = 1;
            if (a.State != StateFree) EnemySlotsUsed = 1;
        }
    }

    // A selection sort: each pass takes the smallest key and then marks it used. On a tie the
    // lower slot goes first: keys 300, 120 and 300 in slots 1, 5 and 6 give the order 5, 1, 6.
    // Once no key is left, the remaining places hold 0.
    for (int k = 1; k <= 15; ++k) {
        int16_t best = kUnsorted;
        int16_t bestSlot = 0;
        for (int16_t i = 1; i <= 15; ++i)
            if (DepthKey[i] < best) {
                best = DepthKey[i];
                bestSlot = i;
            }
        DrawOrder[k] = bestSlot;
        DepthKey[bestSlot] = kUnsorted;
    }

    ++SenM::EnemyDrawPhase;
    if (SenM::EnemyDrawPhase > 2) SenM::EnemyDrawPhase = 0;
    LiveEnemyCount = 0;

    for (int k = 1; k <= 15; ++k) {
        const int16_t s = DrawOrder[k];
        // State is read again here because an actor updated earlier in this loop can have freed
        // the slot.
        if (s == 0 || ActorTable[s].State == StateFree) continue;
        if (s == 1) {
            LeaderMain();
        } else if (s == 4) {
            if (hensu::CompanionIndex > 0) actOTOMO::UpdateCompanion(4);
        } else if (s >= 5 && s <= 10) {
            tekiACT::DispatchEnemy(s);
            if (ActorTable[s].State > 0) ++LiveEnemyCount;
        } else if (s > 10) {
            modBackHyoziH::DrawSceneObject(s);
        }
    }
}

void DispatchLeaderInput() {
    if (const acKYOTU::CharacterModule* m = acKYOTU::ModuleByKey(ActorTable[1].Key)) m->ActInput();
}

void FieldFrame() { FormVM::RunFrameSteps(FieldFrameSteps); }

void AdvancePatternScroll() {
    PatternScroll += 1.0f;
    if (PatternScroll >= 256.0f) PatternScroll = 0;
    PatternScrollSlow += 0.5f;
    if (PatternScrollSlow >= 256.0f) PatternScrollSlow = 0;
}

void ResetFieldFrame() {
    EnemiesPresent = 0;
    EnemySlotsUsed = 0;
    LiveEnemyCount = 0;
    PoisonTimer.fill(0);
    RegenCounter.fill(0);
    BannerPulse = 0;
    BannerPulseFalling = 0;
    PatternScroll = 0;
    PatternScrollSlow = 0;
}

}  // namespace gameMain
