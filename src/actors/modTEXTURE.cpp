/*
 * Turns the move steps of skill scripts into a target and a per-frame speed, and plays the actors'
 * table-driven sprite effects. SetupStepMove picks a reference slot, lets AimStepMove write the
 * target and then SetStepMoveSpeed derive the speed from that target, so this order matters, and
 * ScriptMoveMode must be set beforehand. The results stay in the shared actor arrays, where the
 * step loop reads the speeds. DrawActorEffect is independent of this: it advances an effect
 * instance and draws it in the same call, so the number of calls sets the pace of the effect.
 */
#include "actors/modTEXTURE.h"

#include <cmath>
#include <cstdlib>

#include "actors/modMOVE.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"

namespace modTEXTURE {

double WorkAngle = 0;

namespace {

using namespace ActorSlots;

constexpr double kPi = 3.14159265359;       // the rounded value the angles were made with
constexpr double kRadian = 0.01745329251994;

bool IsJelly(const std::string& name) { return name == "ジェリー" || name == "ビッグジェリー"; }

}  // namespace

double VectorAngle(double dx, double dy) {
    if (dx == 0 && dy == 0) return 0;
    if (dx == 0) return dy > 0 ? 90 : 270;
    double a = std::atan(dy / dx) * 180 / kPi;
    // atan only covers -90 to 90, so leftward vectors are turned by 180 and negative results by
    // 360: (-10, 10) gives -45, then 135; (10, -10) gives -45, then 315.
    if (dx < 0) a += 180;
    if (a < 0) a += 360;
    return a;
}

void SetupStepMove(int16_t actor, int16_t step) {
    if (actor < 0 || actor >= FILELOAD::kScriptSlots || step < 0 || step > FILELOAD::kMaxStep) return;
    FILELOAD::SkillStep& st = FILELOAD::SkillStepTable[actor][step];
    const ActorRecord& self = ActorTable[actor];

    // Height is negative upward, so this holds for an actor on or below its ground; one in the air
    // starts no effect.
    if (ActorHeight[actor] >= static_cast<float>(-ActorGround[actor])) modBackHyoziH::SpawnTerrainEffect(actor, 2);
    if (hensu::TalkMode > 0 && IsJelly(self.Name)) {
        // Mode 0 stops the move before any aiming, so the old target and speed stay in the arrays
        // unused.
        ScriptMoveMode[actor] = 0;
        return;
    }
    // The reference is the leader, except for this one monster, which follows slot 3 while that
    // slot is active.
    int16_t r = 1;
    if (self.Name == "ヒツジッポイー" && ActorTable[3].State > 0) r = 3;
    AimStepMove(actor, st, r);
    // The draw, 1 or 2, overwrites the 999 in the step table itself, so later runs of the step
    // reuse it until the table is written again.
    if (st.P2 == 999) st.P2 = vb::CInt(vb::Int(2.0 * vb::Rnd() + 1));
    SetStepMoveSpeed(actor, st.P2);

    const double dx = static_cast<double>(MoveTargetX[actor]) - ActorX[actor];
    const double dy = static_cast<double>(MoveTargetY[actor]) - ActorY[actor];
    // The two distances are added, not taken as a straight line: 30 across and 19 in depth gives
    // up, 30 and 20 still moves.
    if (actor > 4 && std::abs(dy) + std::abs(dx) < 50) ScriptMoveMode[actor] = 0;
}

void AimStepMove(int16_t actor, const FILELOAD::SkillStep& st, int16_t r) {
    if (actor < 0 || actor >= kSlotCount || r < 0 || r >= kSlotCount) return;
    const ActorRecord& self = ActorTable[actor];
    switch (st.Duration) {
        case -1:  // around the reference, mirrored by its facing
            // With any other Facing the last target stays.
            if (ActorTable[r].Facing == 0 || ActorTable[r].Facing == 1) {
                MoveTargetX[actor] = ActorTable[r].Facing == 0 ? ActorX[r] + st.P3 : ActorX[r] - st.P3;
                MoveTargetY[actor] = ActorY[r] + st.P4;
            }
            break;
        case 1:  // around the reference, mirrored by the actor's own facing, with a depth jitter
            if (self.Facing == 0 || self.Facing == 1) {
                MoveTargetX[actor] = self.Facing == 0 ? ActorX[r] + st.P3 : ActorX[r] - st.P3;
                MoveTargetY[actor] =
                    static_cast<float>(vb::Int(vb::Rnd() * 20.0) + ActorY[r] + st.P4 - 10);
            }
            break;
        case 0:  // around the actor itself
            MoveTargetX[actor] = self.Facing == 1 ? ActorX[actor] - st.P3 : ActorX[actor] + st.P3;
            MoveTargetY[actor] = ActorY[actor] + st.P4;
            break;
        case 3:  // anywhere in the middle of the room
            // The point falls at x 50 to 949 and depth 250 to 369.
            MoveTargetX[actor] = static_cast<float>(vb::Int(vb::Rnd() * 900.0) + 50);
            MoveTargetY[actor] = static_cast<float>(vb::Int(vb::Rnd() * 120.0) + 250);
            break;
        default:
            break;
    }
}

void SetStepMoveSpeed(int16_t actor, int16_t p2) {
    if (actor < 0 || actor >= kSlotCount) return;
    const double dx = static_cast<double>(MoveTargetX[actor]) - ActorX[actor];
    const double dy = static_cast<double>(MoveTargetY[actor]) - ActorY[actor];
    if (ScriptMoveMode[actor] == 1) {
        // A target straight toward the viewer gives 90 degrees, so p2 4 becomes a speed of about
        // (0, 4).
        WorkAngle = VectorAngle(dx, dy);
        MoveSpeedX[actor] = static_cast<float>(p2 * std::cos(WorkAngle * kRadian));
        MoveSpeedY[actor] = static_cast<float>(p2 * std::sin(WorkAngle * kRadian));
    } else if (ScriptMoveMode[actor] == 2) {
        // A move over no frames has no speed (it would divide by zero).
        MoveSpeedX[actor] = p2 == 0 ? 0.0f : static_cast<float>(dx / p2);
        // A depth distance of 60 over 20 frames gives 3 pixels a frame.
        MoveSpeedY[actor] = p2 == 0 ? 0.0f : static_cast<float>(dy / p2);
    }
}

void DrawActorEffect(int16_t actor, int16_t n) {
    if (actor < 0 || actor >= kSlotCount || n < 1 || n >= kEffectInstances) return;
    EffectInstance& e = EffectInstanceTable[actor][n];
    if (e.Def < 1 || e.Def > FILELOAD::kEffectDefs || e.Row < 1 || e.Row > FILELOAD::kEffectRows) return;
    FILELOAD::EffectDef& d = FILELOAD::EffectDefTable[e.Def];
    if (e.Blend >= 1) DX3DM::BeginAdditive();
    // The row's clock stands still outside field play, so the same row goes on being drawn.
    if (hensu::FieldState == 0) e.RowTimer = vb::CIntHeld(e.RowTimer + 1);
    bool shown = true;
    if (e.RowTimer >= d.Duration[e.Row]) {
        e.RowTimer = 0;
        const int next = e.Row + 1;
        if (next > FILELOAD::kEffectRows) {
            // Past the last row of the table: ended, with nothing left to draw.
            shown = false;
            e.Mode = 0;
            e.Def = 0;
        } else {
            e.Row = static_cast<int16_t>(next);
            if (d.Duration[next] == 0) {
                // This writes to the definition, not the instance, so the row stays invisible for
                // every effect that shares it.
                d.Colour[next] = 0;  // the last drawing is invisible
                e.Mode = 0;
                e.Def = 0;
            }
        }
    }
    const int f = ActorTable[actor].Facing != 0 ? -1 : 1;
    // The drift runs on every call, whatever FieldState is, unlike the row timer and the extra
    // pull of blend 2.
    e.X = vb::CIntHeld(e.X + f * d.VelX);
    e.Y = vb::CIntHeld(e.Y + d.VelY);
    if (e.Blend == 2 && hensu::FieldState == 0) e.X = vb::CIntHeld(e.X - 2);
    if (shown) {
        // Read after the advance, so a new row shows in the same call that reached it.
        const int r = e.Row;
        // The source is given by its corners, and a negative x scale mirrors it. Only x is taken
        // relative to the camera here.
        DX3DM::DrawTextureEx(d.TextureSlot, d.SrcX[r], d.SrcY[r], d.SrcX[r] + d.Width[r], d.SrcY[r] + d.Height[r],
                             static_cast<float>(f) * d.ScaleX[r], d.ScaleY[r], 0, 0, 0,
                             vb::CIntHeld(e.X + f * d.OffsetX[r] - modBackHyoziH::CameraX), vb::CIntHeld(e.Y + d.OffsetY[r]),
                             d.Colour[r]);
    }
    if (e.Blend != 0) DX3DM::EndAdditive();
}

}  // namespace modTEXTURE
