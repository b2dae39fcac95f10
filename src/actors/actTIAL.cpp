// The first playable character, tia: its states, cycles and motions.
#include "actors/actTIAL.h"

#include <array>
#include <string>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"

namespace actTIAL {

namespace {

using namespace ActorSlots;
using namespace acKYOTU;

// ---- the module's constants ----

// Walking steps: diagonal, straight across, straight in depth.
constexpr int16_t kWalkDiagonalX = 5;
constexpr int16_t kWalkDiagonalY = 4;
constexpr int16_t kWalkAcross = 6;
constexpr int16_t kWalkDepth = 4;
// Air drift, forward, backward and in depth, before the 0.9 and speed factors.
constexpr int16_t kDriftForward = 5;
constexpr int16_t kDriftBackward = 3;
constexpr int16_t kDriftDepth = 2;

// A frame of a built-in cycle: the body cell and the weapon.
struct Pose {
    int16_t cellX, cellY;
    int16_t weaponX, weaponY;
    double angle;
};

// Stand cycle, frames 0 to 9 (any frame above 9 draws as 1): 10 frames of 4 ticks.
constexpr int kStandTicks = 4;
constexpr std::array<Pose, 10> kStand = {{
    {0, 0, 9, -53, 2.29},
    {80, 0, 9, -53, 2.26},
    {160, 0, 8, -56, 2.23},
    {240, 0, 7, -59, 2.16},
    {320, 0, 6, -61, 2.13},
    {400, 0, 6, -62, 2.1},
    {320, 0, 6, -61, 2.13},
    {240, 0, 7, -59, 2.16},
    {160, 0, 8, -56, 2.23},
    {80, 0, 9, -53, 2.26},
}};

// Walk cycle, frames 0 to 8 (9 or more draws as 0): 9 frames of 6 ticks,
// footsteps on frames 4 and 8.
constexpr int kWalkTicks = 6;
constexpr std::array<Pose, 9> kWalk = {{
    {0, 896, 11, -52, 1.5},
    {100, 896, 8, -61, 1.66},
    {200, 896, 4, -61, 1.74},
    {300, 896, 0, -60, 1.74},
    {400, 896, 2, -60, 1.71},
    {500, 896, 7, -56, 1.71},
    {600, 896, 9, -60, 1.68},
    {700, 896, 14, -57, 1.6},
    {800, 896, 12, -53, 1.46},
}};

// Guard cycle: frames of 2 ticks, 0 to 8 and then 6 to 8 again; frames 5 and
// above draw as 5.
constexpr int kGuardTicks = 2;
constexpr std::array<Pose, 6> kGuard = {{
    {800, 128, -47, -79, 5.9},
    {576, 384, -49, -53, 0.1},
    {640, 384, -48, -49, 6.19},
    {704, 384, -43, -46, 6.15},
    {768, 384, -43, -46, 6.14},
    {832, 384, -43, -46, 6.14},
}};

// Jump poses: frames 0 to 3 of 2 ticks.
constexpr int kJumpTicks = 2;
constexpr Pose kJumpBack = {480, 0, 33, -88, 2.0};
constexpr Pose kJumpForwardRising = {320, 128, 9, -107, 1.49};   // FallSpeed below 1.25
constexpr Pose kJumpForwardFalling = {240, 128, 9, -107, 1.49};  // below 3.5, and near the ground
constexpr Pose kJumpForwardDiving = {400, 128, 9, -107, 1.49};
// Neutral poses by FallSpeed: below the bound, in this order; the last row
// is for the feet within 25 of the ground.
struct SpeedPose {
    double below;
    Pose pose;
};
constexpr std::array<SpeedPose, 6> kJumpNeutral = {{
    {-3, {448, 640, -9, -68, 0.74}},
    {-1, {512, 640, -9, -80, 0.81}},
    {1, {576, 640, -1, -92, 1.0}},
    {2.5, {640, 640, 7, -113, 1.42}},
    {5, {704, 640, 7, -117, 1.42}},
    {1e300, {768, 640, 7, -120, 1.49}},
}};
constexpr Pose kJumpNeutralLanding = {832, 640, -1, -108, 2.02};

// Launch poses of the hit and the collapse, by LaunchSpeed(1).
struct LaunchPose {
    double below;
    Pose pose;
    int16_t width, height, offsetX, offsetY;
};
constexpr std::array<LaunchPose, 4> kLaunch = {{
    {-5, {400, 768, 44, -63, 1.9}, 100, 128, -50, -128},
    {-2, {500, 768, 55, -59, 1.83}, 100, 128, -50, -128},
    {1, {640, 768, 49, -91, 1.57}, 128, 64, -64, -64},
    {1e300, {768, 768, 96, -73, 1.67}, 128, 128, -64, -128},
}};

// Ground poses of the hit and the blown-down collapse, frames 0 to 10: cell
// 128 x 64, x offset -64, weapon x 96 at 1.67.
struct GroundPose {
    int16_t cellY, weaponY, offsetY;
};
constexpr std::array<GroundPose, 11> kGround = {{
    {832, -73, -60}, {832, -73, -60}, {832, -73, -55}, {768, -73, -64}, {772, -72, -64}, {775, -72, -64},
    {775, -71, -64}, {773, -71, -64}, {768, -71, -64}, {768, -70, -64}, {832, -70, -60},
}};

constexpr std::array<const char*, 3> kHitVoices = {"\\def\\tiadamr", "\\def\\tiaoiuti1", "\\def\\tiaoiuti4"};

// ---- helpers ----

FILELOAD::SkillStep& StepAt(int frame) {
    static FILELOAD::SkillStep none;
    if (frame < 0 || frame > FILELOAD::kMaxStep) return none;
    return FILELOAD::SkillStepTable[1][frame];
}
FILELOAD::SkillStep& CycleStep() { return StepAt(ActionFrame); }

void SetCellSize(int16_t width, int16_t height, int16_t offsetX) {
    FILELOAD::SkillStep& st = CycleStep();
    st.P1 = width;
    st.P2 = height;
    st.P5 = offsetX;
}

void ShowPose(const Pose& p, int16_t layer) {
    PlayerWeaponX = p.weaponX;
    PlayerWeaponY = p.weaponY;
    PlayerWeaponAngle = p.angle;
    PlayerWeaponLayer = layer;
    DrawPlayerSprite(p.cellX, p.cellY);
}

// Ticks one frame of a cycle; true when the frame turned.
bool TickCycle(int ticksPerFrame) {
    ActionTick = static_cast<int16_t>(ActionTick + 1);
    if (ActionTick < ticksPerFrame) return false;
    ActionTick = 0;
    ActionFrame = static_cast<int16_t>(ActionFrame + 1);
    return true;
}

bool FeetWithin(int n) { return ActorHeight[1] >= static_cast<float>(-ActorGround[1] - n); }

// A step of dx, dy pixels times the factor, each rounded half to even.
void MoveLeader(double dx, double dy) {
    int16_t mx = vb::CInt(dx), my = vb::CInt(dy);
    modMOVE::MoveActor(1, mx, my);
}

void PlayDef(int group, const char* name, int kind) { DX3DM::PlaySE(group, name, 500, kind); }

void LeaveTheRoom() {
    int16_t direction = 0;
    modMAP::LeaveRoom(direction);
}

const LaunchPose& LaunchPoseNow() {
    for (const LaunchPose& p : kLaunch)
        if (LaunchSpeed[1] < p.below) return p;
    return kLaunch.back();
}

void ShowLaunchPose() {
    ActionFrame = 1;
    ActionTick = 0;
    const LaunchPose& p = LaunchPoseNow();
    SetCellSize(p.width, p.height, p.offsetX);
    CycleStep().P6 = p.offsetY;
    ShowPose(p.pose, 1);
}

// The ground frames of a hit or a blown-down collapse: ticks the frame (up
// to frame 10) and writes the cell's size into its step.
const GroundPose& TickGroundFrame() {
    if (TickCycle(2) && ActionFrame > 10) ActionFrame = 10;
    const GroundPose& g = kGround[ActionFrame < 0 ? 0 : ActionFrame > 10 ? 10 : ActionFrame];
    SetCellSize(128, 64, -64);
    CycleStep().P6 = g.offsetY;
    return g;
}

void ShowGroundPose(const GroundPose& g) { ShowPose(Pose{640, g.cellY, 96, g.weaponY, 1.67}, 1); }

// The first frame on which the leader lies on the ground.
bool ImpactFrame() { return ActionFrame == 1 && ActionTick == 1; }

// The statuses that end by themselves: paralysis and faint. On the ground the
// leader gets up, in the air it is thrown up a little.
void EndDownStatus(PerFighter<int16_t>& flag, PerFighter<int16_t>& timer, bool paralysis) {
    timer[1] = static_cast<int16_t>(timer[1] - 1);
    if (!(ActorHeight[1] <= static_cast<float>(-ActorGround[1]) && timer[1] < 1)) return;
    flag[1] = 0;
    NoHitTimer[1] = 50;
    if (modMOVE::CheckGroundContact(1) > 0) {
        FILELOAD::LoadSkillScript(1, ActorTable[1].Key + "huk1");
        ActionState = "ATKREV";
    } else {
        ActionState = "JUMP";
        if (paralysis) FallSpeed = -6;
        LaunchSpeed[1] = -5;
    }
}

void DrawEffects(int16_t mode) {
    for (int16_t n = 1; n <= 10; ++n)
        if (EffectInstanceTable[1][n].Mode == mode) modTEXTURE::DrawActorEffect(1, n);
}

// At most one walking step a frame, by the held directions (Left and Right
// together walk left).
void Walk() {
    const bool sideways = HeldLeft != HeldRight;
    struct Row {
        bool applies;
        int16_t dx, dy;
    };
    const Row rows[] = {
        {HeldLeft == 1 && HeldUp == 1, -kWalkDiagonalX, -kWalkDiagonalY},
        {HeldLeft == 1 && HeldDown == 1, -kWalkDiagonalX, kWalkDiagonalY},
        {HeldLeft == 1 && HeldUp == HeldDown, -kWalkAcross, 0},
        {HeldRight == 1 && HeldUp == 1, kWalkDiagonalX, -kWalkDiagonalY},
        {HeldRight == 1 && HeldDown == 1, kWalkDiagonalX, kWalkDiagonalY},
        {HeldRight == 1 && HeldUp == HeldDown, kWalkAcross, 0},
        {!sideways && HeldUp == 1, 0, -kWalkDepth},
        {!sideways && HeldDown == 1, 0, kWalkDepth},
    };
    for (const Row& r : rows)
        if (r.applies) {
            ActionState = "ID";
            ActWalk(r.dx, r.dy);
            return;
        }
}

}  // namespace

void ActMain() {
    // Map-exit ground and pits.
    bool left = false;
    if (modMAP::CurrentRoom().ExitGround != 0 && (ActionState.empty() || ActionState == "ID") &&
        ActorGround[1] > modMAP::CurrentRoom().ExitGround) {
        LeaveTheRoom();
        left = true;
    }
    if (!left && modMAP::CurrentRoom().PitDepth != 0 &&
        ActorHeight[1] + ActorJumpOffset[1] > static_cast<float>(-modMAP::CurrentRoom().PitDepth))
        LeaveTheRoom();

    // Floor hazard. The counter is kept when the leader leaves the hazard, so
    // it may come into a room above that room's interval: it then hits at once.
    {
        const modMAP::RoomRecord& room = modMAP::CurrentRoom();
        if (ActorHeight[1] + ActorJumpOffset[1] > static_cast<float>(-room.HazardDepth) && hensu::FieldState == 0 &&
            NoHitTimer[1] == 0 && ActorTable[1].Hp > 0) {
            FloorDamageCounter = static_cast<int16_t>(FloorDamageCounter + 1);
            if (FloorDamageCounter >= room.HazardInterval) {
                FloorDamageCounter = 0;
                ActorTable[1].Hp -= 1;
                FieldHud::HpFlashTimer = 5;
                if (ActorTable[1].Hp <= 0) modDAMAGE::CollapsePlayer();
            }
        }
    }

    DrawEffects(2);

    // Held by a monster.
    if (hensu::PlayerHolder > 4 && hensu::PlayerHolder < kFighterCount) {
        const int h = hensu::PlayerHolder;
        ActorX[1] = ActorTable[h].Facing == 0 ? ActorX[h] + hensu::HoldOffsetX : ActorX[h] - hensu::HoldOffsetX;
        ActorY[1] = ActorY[h] + hensu::HoldOffsetY;
        ActorHeight[1] = ActorHeight[h] + ActorJumpOffset[h] + hensu::HoldOffsetHeight;
        if (ActorHeight[1] > static_cast<float>(-ActorGround[1])) ActorHeight[1] = static_cast<float>(-ActorGround[1]);
        if (ActorTable[h].State != 5 && ActionState != "DOWN") ActionState = "DAM";
    }

    if (KnockbackSpeed[1] != 0 && hensu::FieldState == 0) ApplyPlayerKnockbackX();
    if (LaunchSpeed[1] != 0 && hensu::FieldState == 0) ApplyPlayerLaunch();

    if (ActionState == "ID" && HeldDown == 0 && (HeldLeft == HeldRight || HeldUp == 1)) ActionState.clear();

    if (hensu::FieldState == 0) {
        if (ParalysisFlag[1] > 0 && hensu::PlayerHolder == 0) {
            ActionState = "DOWN";
            EndDownStatus(ParalysisFlag, ParalysisTimer, true);
        }
        if (FaintFlag[1] > 0 && hensu::PlayerHolder == 0) EndDownStatus(FaintFlag, FaintTimer, false);
        if (DarknessFlag[1] > 0) {
            DarknessTimer[1] = static_cast<int16_t>(DarknessTimer[1] - 1);
            if (DarknessTimer[1] < 1) DarknessFlag[1] = 0;
        }
    }

    const std::string head = vb::Left(ActionState, 3);
    if (head == "DOW") {
        UpdatePlayerHurt();
        AdvancePlayerMotion();
    } else if (head == "DAM" || head == "J-D") {
        UpdatePlayerHurt();
    } else if (head == "SIN") {
        ActCollapse();
    } else if (head == "JUM") {
        ActJump();
    } else if (head == "DEF") {
        ActGuard();
    } else if (head == "ATK" || head == "J-A") {
        AdvancePlayerMotion();
    }

    if (FaintFlag[1] == 0 && ParalysisFlag[1] == 0 && hensu::PlayerHolder == 0) {
        if (ActionState.empty() || ActionState == "ID") Walk();
        // Steering in depth during a script move.
        if (HeldLeft == HeldRight && ScriptMoveMode[1] > 0 && hensu::FieldState == 0) {
            if (HeldUp == 1) MoveLeader(0, -kWalkDepth);
            if (HeldDown == 1) MoveLeader(0, kWalkDepth);
        }
        if (hensu::FieldState == 0) {
            ActionGauge[1] += ActionState == "DEF" ? -1.0 : 0.5;
            if (vb::Left(ActionState, 3) == "J-A" && CycleStep().Op == FILELOAD::OpHY) modMOVE::ApplyPlayerGravity();
            if (ActorJumpOffset[1] == 0 && LaunchSpeed[1] == 0)
                modMOVE::UpdatePlayerFooting(modMOVE::CheckGroundContact(1));
        }
        if (ActionGauge[1] < 0) {
            ActionGauge[1] = 0;
            if (ActionState == "DEF") ActionState.clear();
        }
        if (ActionGauge[1] > ActorTable[1].GaugeCap) ActionGauge[1] = ActorTable[1].GaugeCap;
        if (ActionState.empty()) ActStand();
    }

    DrawEffects(3);
    modMOVE::CheckRoomExit();
}

void ActWalk(int16_t dx, int16_t dy) {
    const float k = ActorTable[1].KnockbackResist;
    MoveLeader(static_cast<float>(dx) * k, static_cast<float>(dy) * k);
    if (hensu::FieldState == 0 && TickCycle(kWalkTicks)) {
        if (ActionFrame >= 9) ActionFrame = 0;
        CycleStep().P6 = -128;
    }
    SetCellSize(100, 128, -50);
    const int f = ActionFrame >= 0 && ActionFrame < 9 ? ActionFrame : 0;
    if ((ActionFrame == 4 || ActionFrame == 8) && ActionTick == 0) modBackHyoziH::SpawnTerrainEffect(1, 1);
    ShowPose(kWalk[f], 1);
}

void ActStand() {
    if (hensu::FieldState == 0 && TickCycle(kStandTicks)) {
        if (ActionFrame >= 10) ActionFrame = 0;
        CycleStep().P6 = -128;
    }
    SetCellSize(80, 128, -40);
    const int f = ActionFrame >= 0 && ActionFrame < 10 ? ActionFrame : 1;
    ShowPose(kStand[f], 1);
}

void ActGuard() {
    if (hensu::FieldState == 0 && TickCycle(kGuardTicks)) {
        if (ActionFrame >= 9) ActionFrame = 6;
        CycleStep().P6 = -128;
    }
    if (ActionFrame == 0) {
        SetCellSize(80, 128, -40);
        PlayDef(1, "\\def\\step1", 1);
    } else {
        SetCellSize(64, 128, -32);
    }
    if (ActionFrame == 3) CycleStep().P6 = -128;
    const int f = ActionFrame < 0 ? 0 : ActionFrame > 5 ? 5 : ActionFrame;
    ShowPose(kGuard[f], PlayerWeaponLayer);
}

void ActJump() {
    const bool facingRight = ActorTable[1].Facing != 0;
    if (hensu::FieldState == 0) {
        if (TickCycle(kJumpTicks)) {
            if (ActionFrame >= 4) ActionFrame = 0;
            FILELOAD::SkillStep& st = CycleStep();
            st.P1 = 80;
            st.P2 = 128;
            st.P5 = -40;
            st.P6 = -128;
        }
        int16_t dx = 0, dy = 0;
        if (HeldLeft == 1) dx = facingRight ? -kDriftBackward : -kDriftForward;
        if (HeldRight == 1) dx = facingRight ? kDriftForward : kDriftBackward;
        if (HeldUp == 1) dy = -kDriftDepth;
        if (HeldDown == 1) dy = kDriftDepth;
        const float k = ActorTable[1].KnockbackResist;
        MoveLeader(static_cast<double>(static_cast<float>(dx) * k) * 0.9,
                   static_cast<double>(static_cast<float>(dy) * k) * 0.9);
        modMOVE::ApplyPlayerGravity();
    }

    const bool towardFacing = facingRight ? HeldRight == 1 : HeldLeft == 1;
    const bool awayFromFacing = facingRight ? HeldLeft == 1 : HeldRight == 1;
    if (HeldUp == 1 || towardFacing) {
        CycleStep().P1 = 80;
        CycleStep().P5 = -40;
        const Pose* p = FallSpeed < 1.25 ? &kJumpForwardRising : FallSpeed < 3.5 ? &kJumpForwardFalling
                                                                                  : &kJumpForwardDiving;
        if (FeetWithin(50)) p = &kJumpForwardFalling;
        ShowPose(*p, 0);
    } else if (awayFromFacing) {
        CycleStep().P1 = 80;
        CycleStep().P5 = -40;
        ShowPose(kJumpBack, 0);
    } else {
        CycleStep().P1 = 64;
        CycleStep().P5 = -32;
        const Pose* p = &kJumpNeutral.back().pose;
        for (const SpeedPose& row : kJumpNeutral)
            if (FallSpeed < row.below) {
                p = &row.pose;
                break;
            }
        if (FeetWithin(25)) p = &kJumpNeutralLanding;
        ShowPose(*p, 1);
    }
}

void ActHit() {
    if (modMOVE::CheckGroundContact(1) != 0) {
        const GroundPose& g = TickGroundFrame();
        if (ImpactFrame()) {
            PlayDef(3, "\\def\\shogeki", 1);
            PlayDef(2, kHitVoices[static_cast<size_t>(vb::Int(vb::Rnd() * 3.0))], 2);
        }
        ShowGroundPose(g);
        return;
    }
    ShowLaunchPose();
}

void ActCollapse() {
    PlayerGlowTimer[1] = 0;
    FieldHud::ChargeFlashTimer = 0;
    if (modDAMAGE::PlayerBlownDown == 0) {  // a plain fall: lying still
        ActionFrame = 1;
        ActionTick = 0;
        SetCellSize(80, 128, -40);
        CycleStep().P6 = -128;
        ShowPose(Pose{0, 128, 30, -70, 2.5}, 1);
        return;
    }
    // Both tests are made: the ground probe also refreshes the ground level.
    const bool notLaunched = LaunchSpeed[1] == 0;
    const bool onGround = modMOVE::CheckGroundContact(1) != 0;
    if (!notLaunched && !onGround) {
        ShowLaunchPose();
        return;
    }
    const GroundPose& g = TickGroundFrame();
    if (ImpactFrame()) {
        PlayDef(3, "\\def\\shogeki", 1);
        Particle::StartEffect("PRRkem1", ActorX[1], ActorY[1]);
        FILELOAD::SpawnEffect(1, "effsin1", ActorX[1], ActorY[1], 1, 1);
    }
    if (ActionFrame == 9 && ActionTick == 0) Particle::StartEffect("PRRkem1", ActorX[1], ActorY[1] + ActorHeight[1]);
    ShowGroundPose(g);
}

}  // namespace actTIAL
