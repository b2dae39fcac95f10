// Knock-back and launch of the controlled character: the slide across the
// room with its wall bumps, and the flight in height with its landing.
#include <cmath>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "field/modBackHyoziH.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"

namespace acKYOTU {

namespace {

using namespace ActorSlots;

bool Hurt() { return ActionState == "J-DAM" || ActionState == "DAM"; }

// A slide stopped dead against a wall while hurt bounces back at a third of
// its speed; a hard bump sounds, shows and plays the wall-bump motion: "dam4"
// when pushed backward into the wall, "dam1" when hitting it face first.
void WallBump(double& v, float before, bool towardLarger) {
    if (!(ActorX[1] == before && Hurt() && v != 0)) return;
    v = -v / 3;
    if (!(std::fabs(v) > 5)) return;
    if (PlayerThrown == -1 && HitStunTimer[1] < 15) PlayerThrown = 0;
    DX3DM::PlaySE(1, "\\def\\dam-sw1", 500, 1);
    FILELOAD::SpawnEffect(1, "EFFdam1", ActorX[1], ActorHeight[1] + ActorY[1] - ActorTable[1].BodyHeight / 2.0f, 3,
                          1);
    if (PlayerThrown != 0) return;
    const bool facingSmaller = ActorTable[1].Facing == 0;
    const bool backward = towardLarger == facingSmaller;
    FILELOAD::LoadSkillScript(1, ActorTable[1].Key + (backward ? "dam4" : "dam1"));
}

void Slide(double v) {
    int16_t dx = vb::CInt(v), dy = 0;
    modMOVE::MoveActor(1, dx, dy);
}

}  // namespace

void ApplyPlayerKnockbackX() {
    double& v = KnockbackSpeed[1];
    if (v > 0) {
        const float before = ActorX[1];
        Slide(v);
        v -= 0.5;
        if (ActionState == "ID") v -= 0.25;
        if (v <= 0) v = 0;
        WallBump(v, before, true);
    }
    if (v < 0) {
        const float before = ActorX[1];
        Slide(v);
        v += 0.5;
        if (ActionState == "ID") v += 0.25;
        if (v >= 0) v = 0;
        WallBump(v, before, false);
    }
    if (ActionState == "ID" && vb::Int(vb::Rnd() * 5.0) == 0) {
        const float x = ActorTable[1].Facing == 0 ? ActorX[1] + 50 : ActorX[1] - 50;
        FILELOAD::SpawnEffect(1, "EFFKem2", x, ActorY[1] - 32, 1, 1);
    }
}

void ApplyPlayerLaunch() {
    if (hensu::FieldState >= 1) return;
    double& u = LaunchSpeed[1];
    u += 0.5;
    if (u == 0) u = 0.1;  // the top of the arc must not end the launch
    ActorHeight[1] = static_cast<float>(ActorHeight[1] + u);
    if (u > 0) modMOVE::CheckGroundContact(1);
    if (ActorHeight[1] < static_cast<float>(-ActorGround[1])) return;

    u = 0;
    ActorHeight[1] = static_cast<float>(-ActorGround[1]);
    if (ActionState == "SIN") return;
    if (HitStunTimer[1] > 0) {
        modBackHyoziH::SpawnTerrainEffect(1, 3);
        const bool hurt = Hurt();
        if (hurt) ActionState = "DAM";
        if (PlayerThrown == -1) {
            if (!hurt && ActionState != "DOWN") {
                ActionState.clear();
                LastHitId[1].clear();
                TrailOn[1] = 0;
                modBackHyoziH::PlayFootstepSound();
            } else {
                ActionFrame = 0;  // the hurt or knock-down motion starts again on the bounce
                ActionTick = 0;
            }
        }
        return;
    }
    if (ActionState == "DOWN") return;
    modBackHyoziH::PlayFootstepSound();
    LastHitId[1].clear();
    TrailOn[1] = 0;
    modBackHyoziH::SpawnTerrainEffect(1, 3);
    if (PlayerThrown == -1) {
        PlayerThrown = 0;
        ActionState = "ATKREC";
        FILELOAD::LoadSkillScript(1, ActorTable[1].Key + "back2");
    } else {
        ActionState.clear();
    }
}

}  // namespace acKYOTU
