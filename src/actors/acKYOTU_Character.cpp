// The playable characters' per-frame update, their stand and walk cycles,
// and the guard, air, hit and collapse poses, over each character's table.
#include "actors/acKYOTU_Character.h"

#include <string>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"

namespace acKYOTU {

namespace {

using namespace ActorSlots;

// The built-in cycles draw cells this high, anchored this far up for the
// reflection.
constexpr int16_t kCellHeight = 128;
constexpr int16_t kReflectionAnchor = -128;
// FallSpeed when a paralysis ends in the air, for every character.
constexpr double kParalysisEndFallSpeed = -6;
constexpr double kStatusEndLaunchSpeed = -5;
constexpr int16_t kStatusEndNoHitFrames = 50;

bool InPlay() { return hensu::FieldState == 0; }

int* g_stepEffectCounter = nullptr;

FILELOAD::SkillStep& StepAt(int frame) {
    static FILELOAD::SkillStep none;
    if (frame < 0 || frame > FILELOAD::kMaxStep) return none;
    return FILELOAD::SkillStepTable[1][frame];
}
// The leader's step record of the current frame, where the drawing reads the
// cell's geometry.
FILELOAD::SkillStep& CycleStep() { return StepAt(ActionFrame); }

void SetCellSize(int16_t width, int16_t height, int16_t anchorX) {
    FILELOAD::SkillStep& st = CycleStep();
    st.P1 = width;
    st.P2 = height;
    st.P5 = anchorX;
}

void SetWeaponPose(const CyclePose& p, int16_t layer) {
    if (layer == kPoseUntouched) return;
    PlayerWeaponX = p.weaponX;
    PlayerWeaponY = p.weaponY;
    PlayerWeaponAngle = p.angle;
    if (layer != kLayerKept) PlayerWeaponLayer = layer;
}

void ShowPose(const CyclePose& p, int16_t layer) {
    if (p.covered) SetWeaponPose(p, layer);
    DrawPlayerSprite(p.cellX, p.cellY);
}

// Counts one tick of a frame; true when the frame turned.
bool TickFrame(int16_t ticksPerFrame, int16_t restart = 0) {
    ActionTick = static_cast<int16_t>(ActionTick + 1);
    if (ActionTick < ticksPerFrame) return false;
    ActionTick = restart;
    ActionFrame = static_cast<int16_t>(ActionFrame + 1);
    return true;
}

bool FeetWithin(int n) { return ActorHeight[1] >= static_cast<float>(-ActorGround[1] - n); }

// A step of dx, dy pixels, each rounded half to even.
void MoveLeader(double dx, double dy) {
    int16_t mx = vb::CInt(dx), my = vb::CInt(dy);
    modMOVE::MoveActor(1, mx, my);
}

void PlaySound(int group, std::string_view name, int kind) {
    DX3DM::PlaySE(group, "\\def\\" + std::string(name), 500, kind);
}

void LeaveTheRoom() {
    int16_t direction = 0;
    modMAP::LeaveRoom(direction);
}

void DrawEffects(int16_t mode) {
    for (int16_t n = 1; n <= 10; ++n)
        if (EffectInstanceTable[1][n].Mode == mode) modTEXTURE::DrawActorEffect(1, n);
}

float FeetHeight() { return ActorHeight[1] + ActorJumpOffset[1]; }

// ---- the cycles ----

void CountCycle(const Cycle& c) {
    if (c.rule == CycleRule::FoldOnTurn) {
        if (!InPlay() || !TickFrame(c.ticksPerFrame, c.tickRestart)) return;
        if (ActionFrame >= c.limit) ActionFrame = c.first;
        CycleStep().P6 = kReflectionAnchor;
        return;
    }
    if (InPlay()) ActionTick = static_cast<int16_t>(ActionTick + 1);
    if (ActionTick >= c.ticksPerFrame) {
        ActionTick = c.tickRestart;
        ActionFrame = static_cast<int16_t>(ActionFrame + 1);
    }
    if (ActionFrame >= c.limit) ActionFrame = c.first;
}

void StoreCycleCell(const Cycle& c) {
    SetCellSize(c.width, kCellHeight, c.anchorX);
    if (c.rule == CycleRule::FoldEveryCall) CycleStep().P6 = kReflectionAnchor;
}

const CyclePose& CyclePoseNow(const Cycle& c) {
    const int f = ActionFrame;
    if (f >= 0 && f < static_cast<int>(c.poses.size())) return c.poses[static_cast<size_t>(f)];
    if (c.beyond >= 0 && c.beyond < static_cast<int>(c.poses.size())) return c.poses[static_cast<size_t>(c.beyond)];
    return kUncovered;
}

// ---- the update's steps ----

// Paralysis and faint end by themselves once their timer has run out and the
// leader is not below its ground: on the ground it gets up, in the air it is
// thrown up a little.
void CountDownStatus(PerFighter<int16_t>& flag, PerFighter<int16_t>& timer, std::optional<double> fallSpeed) {
    timer[1] = static_cast<int16_t>(timer[1] - 1);
    if (!(ActorHeight[1] <= static_cast<float>(-ActorGround[1]) && timer[1] < 1)) return;
    flag[1] = 0;
    NoHitTimer[1] = kStatusEndNoHitFrames;
    if (modMOVE::CheckGroundContact(1) > 0) {
        FILELOAD::LoadSkillScript(1, ActorTable[1].Key + "huk1");
        ActionState = "ATKREV";
    } else {
        ActionState = "JUMP";
        if (fallSpeed) FallSpeed = *fallSpeed;
        LaunchSpeed[1] = kStatusEndLaunchSpeed;
    }
}

void FloorHazard() {
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (!(FeetHeight() > static_cast<float>(-room.HazardDepth) && InPlay() && NoHitTimer[1] == 0 &&
          ActorTable[1].Hp > 0))
        return;
    FloorDamageCounter = static_cast<int16_t>(FloorDamageCounter + 1);
    // The counter is kept when the leader leaves the hazard, so it may come
    // into a room above that room's interval: it then hits at once.
    if (FloorDamageCounter < room.HazardInterval) return;
    FloorDamageCounter = 0;
    ActorTable[1].Hp -= 1;
    FieldHud::HpFlashTimer = 5;
    if (ActorTable[1].Hp <= 0) modDAMAGE::CollapsePlayer();
}

void FollowHolder() {
    if (!(hensu::PlayerHolder > 4 && hensu::PlayerHolder < kFighterCount)) return;
    const int h = hensu::PlayerHolder;
    ActorX[1] = ActorTable[h].Facing == 0 ? ActorX[h] + hensu::HoldOffsetX : ActorX[h] - hensu::HoldOffsetX;
    ActorY[1] = ActorY[h] + hensu::HoldOffsetY;
    ActorHeight[1] = ActorHeight[h] + ActorJumpOffset[h] + hensu::HoldOffsetHeight;
    if (ActorHeight[1] > static_cast<float>(-ActorGround[1])) ActorHeight[1] = static_cast<float>(-ActorGround[1]);
    if (ActorTable[h].State != 5 && ActionState != "DOWN") ActionState = "DAM";
}

bool WalkEnds(WalkEnd rule) {
    if (ActionState != "ID") return false;
    if (rule == WalkEnd::DownReleasedAndNotSideways) return HeldDown == 0 && (HeldLeft == HeldRight || HeldUp == 1);
    return HeldLeft == 0 && HeldRight == 0 && HeldUp == 0 && HeldDown == 0;
}

void Statuses(const MainRules& rules) {
    if (!InPlay()) return;
    if (ParalysisFlag[1] > 0 && hensu::PlayerHolder == 0) {
        if (rules.paralysisForcesDown) ActionState = "DOWN";
        CountDownStatus(ParalysisFlag, ParalysisTimer, kParalysisEndFallSpeed);
    }
    if (FaintFlag[1] > 0 && hensu::PlayerHolder == 0) CountDownStatus(FaintFlag, FaintTimer, rules.faintEndFallSpeed);
    if (DarknessFlag[1] > 0) {
        DarknessTimer[1] = static_cast<int16_t>(DarknessTimer[1] - 1);
        if (DarknessTimer[1] < 1) DarknessFlag[1] = 0;
    }
}

void Dispatch(const CharacterTable& t) {
    const std::string head = vb::Left(ActionState, 3);
    if (head == "DOW") {
        UpdatePlayerHurt();
        AdvancePlayerMotion();
    } else if (head == "DAM" || head == "J-D") {
        UpdatePlayerHurt();
    } else if (head == "SIN") {
        CharacterCollapse(t);
    } else if (head == "JUM") {
        CharacterJump(t);
    } else if (head == "DEF") {
        CharacterGuard(t);
    } else if (head == "ATK" || head == "J-A") {
        AdvancePlayerMotion();
    }
}

// At most one walking step a frame, by the held directions (Left and Right
// together walk left, Up wins over Down); none in a frame in which the
// leader has already left the room.
void Walk(const CharacterTable& t, bool& moved) {
    if (!ActionState.empty() && ActionState != "ID") return;
    if (!moved) {
        const WalkSteps& s = t.steps;
        const bool sideways = HeldLeft != HeldRight;
        struct Row {
            bool applies;
            int16_t dx, dy;
        };
        const Row rows[] = {
            {HeldLeft == 1 && HeldUp == 1, static_cast<int16_t>(-s.diagonalX), static_cast<int16_t>(-s.diagonalY)},
            {HeldLeft == 1 && HeldDown == 1, static_cast<int16_t>(-s.diagonalX), s.diagonalY},
            {HeldLeft == 1 && HeldUp == HeldDown, static_cast<int16_t>(-s.across), 0},
            {HeldRight == 1 && HeldUp == 1, s.diagonalX, static_cast<int16_t>(-s.diagonalY)},
            {HeldRight == 1 && HeldDown == 1, s.diagonalX, s.diagonalY},
            {HeldRight == 1 && HeldUp == HeldDown, s.across, 0},
            {!sideways && HeldUp == 1, 0, static_cast<int16_t>(-s.depth)},
            {!sideways && HeldDown == 1, 0, s.depth},
        };
        for (const Row& r : rows)
            if (r.applies) {
                ActionState = "ID";
                CharacterWalk(t, r.dx, r.dy);
                moved = true;
                break;
            }
    }
    // Steering in depth during a script move, also after a walking step;
    // only while walking or standing, like the walk itself.
    if (HeldLeft == HeldRight && ScriptMoveMode[1] > 0 && InPlay()) {
        if (HeldUp == 1) MoveLeader(0, -t.steps.depth);
        if (HeldDown == 1) MoveLeader(0, t.steps.depth);
    }
}

void GaugeAndFooting(const MainRules& rules) {
    if (InPlay()) {
        ActionGauge[1] += ActionState == "DEF" ? -1.0 : 0.5;
        if (vb::Left(ActionState, 3) == "J-A" && CycleStep().Op == FILELOAD::OpHY) modMOVE::ApplyPlayerGravity();
        if (ActorJumpOffset[1] == 0 && LaunchSpeed[1] == 0) modMOVE::UpdatePlayerFooting(modMOVE::CheckGroundContact(1));
        else if (rules.groundProbeWhileLifted) modMOVE::CheckGroundContact(1);
    }
    if (ActionGauge[1] < 0) {
        ActionGauge[1] = 0;
        if (ActionState == "DEF") ActionState.clear();
    }
    if (ActionGauge[1] > ActorTable[1].GaugeCap) ActionGauge[1] = ActorTable[1].GaugeCap;
}

// ---- guard, air and hurt poses ----

void Write(const CellWrite& w) {
    FILELOAD::SkillStep& st = CycleStep();
    if (w.width != kKept) st.P1 = w.width;
    if (w.height != kKept) st.P2 = w.height;
    if (w.anchorX != kKept) st.P5 = w.anchorX;
    if (w.anchorY != kKept) st.P6 = w.anchorY;
}

void Fold(std::span<const FrameFold> folds) {
    for (const FrameFold& f : folds)
        if (ActionFrame >= f.from && ActionFrame <= f.to) {
            ActionFrame = f.target;
            return;
        }
}

const GuardRow* GuardRowNow(const GuardCycle& g) {
    for (const GuardRow& r : g.rows)
        if (ActionFrame >= r.from && ActionFrame <= r.to) return &r;
    return g.rows.empty() ? nullptr : &g.rows.back();
}

const AirRow& AirRowBySpeed(const AirPose& p) {
    static const AirRow none{0, kUncovered};
    for (const AirRow& r : p.rows)
        if (FallSpeed < r.below || (r.orAt && FallSpeed == r.below)) return r;
    return p.rows.empty() ? none : p.rows.back();
}

bool Blinks(AirBlink b) {
    switch (b) {
        case AirBlink::EvenTick: return ActionTick % 2 == 0;
        case AirBlink::OddTick: return ActionTick % 2 != 0;
        case AirBlink::LaterFrames: return ActionFrame != 0 && ActionFrame != 1;
        case AirBlink::None: break;
    }
    return false;
}

// The cell of an air row on this call, with its blink.
CyclePose AirCell(const AirRow& r) {
    CyclePose p = r.pose;
    if (Blinks(r.blink)) {
        p.cellX = r.blinkX;
        p.cellY = r.blinkY;
    }
    return p;
}

const LaunchPose* LaunchPoseNow(const HurtPoses& h) {
    for (const LaunchPose& p : h.launch)
        if (LaunchSpeed[1] < p.below) return &p;
    return h.launch.empty() ? nullptr : &h.launch.back();
}

// Writes a row's cell geometry and shows its pose; with no row, the sheet's
// origin.
template <typename Row>
void ShowRow(const Row* r) {
    if (!r) {
        DrawPlayerSprite(0, 0);
        return;
    }
    Write(r->cell);
    ShowPose(r->pose, r->layer);
}

void ShowLaunchPose(const HurtPoses& h) {
    ActionFrame = 1;
    ActionTick = 0;
    ShowRow(LaunchPoseNow(h));
}

// The ground frames of a hit or a blown-down collapse: the frame turns every
// few calls and is held at the table's hold frame.
void TickGroundFrame(const HurtPoses& h) {
    if (TickFrame(h.timing.ticks) && ActionFrame > h.timing.holdFrame) ActionFrame = h.timing.holdFrame;
}

// Writes the ground cell's geometry, shows the frame's row and draws.
void ShowGroundFrame(const HurtPoses& h) {
    const int f = ActionFrame;
    const GroundPose& g =
        f >= 0 && f < static_cast<int>(h.ground.size()) ? h.ground[static_cast<size_t>(f)] : h.groundOutside;
    Write(h.timing.cell);
    Write(CellWrite{.anchorY = g.anchorY});
    const int16_t weaponY = g.weaponY == kKept ? PlayerWeaponY : g.weaponY;
    ShowPose(CyclePose{h.groundCellX, g.cellY, h.groundWeaponX, weaponY, h.groundAngle}, h.groundLayer);
}

// The first call on the ground that shows frame 1.
bool ImpactFrame() { return ActionFrame == 1 && ActionTick == 1; }

}  // namespace

// ---- the per-frame update ----

void CharacterMain(const CharacterTable& t) {
    // Map-exit ground and pits. A leave through the exit ground counts as
    // this frame's move.
    bool moved = false;
    if (modMAP::CurrentRoom().ExitGround != 0 && (ActionState.empty() || ActionState == "ID") &&
        ActorGround[1] > modMAP::CurrentRoom().ExitGround) {
        LeaveTheRoom();
        moved = true;
    }
    if (!moved && modMAP::CurrentRoom().PitDepth != 0 &&
        FeetHeight() > static_cast<float>(-modMAP::CurrentRoom().PitDepth))
        LeaveTheRoom();

    FloorHazard();
    DrawEffects(2);
    FollowHolder();

    if (KnockbackSpeed[1] != 0 && InPlay()) ApplyPlayerKnockbackX();
    if (LaunchSpeed[1] != 0 && InPlay()) ApplyPlayerLaunch();

    if (WalkEnds(t.main.walkEnd)) ActionState.clear();
    Statuses(t.main);
    Dispatch(t);

    const bool held = t.main.holdStopsOwnSteps && hensu::PlayerHolder != 0;
    if (FaintFlag[1] == 0 && ParalysisFlag[1] == 0 && !held) {
        Walk(t, moved);
        GaugeAndFooting(t.main);
        if (ActionState.empty()) CharacterStand(t);
    }

    DrawEffects(3);
    modMOVE::CheckRoomExit();
}

// ---- stand and walk ----

void CharacterStand(const CharacterTable& t) {
    CountCycle(t.stand);
    StoreCycleCell(t.stand);
    ShowPose(CyclePoseNow(t.stand), t.stand.layer);
}

void CharacterWalk(const CharacterTable& t, int16_t dx, int16_t dy) {
    const float k = ActorTable[1].KnockbackResist;
    MoveLeader(static_cast<float>(dx) * k, static_cast<float>(dy) * k);
    CountCycle(t.walk);
    StoreCycleCell(t.walk);
    const CyclePose& p = CyclePoseNow(t.walk);
    // The step effect belongs to the first tick of a step frame in play: the
    // tick stands still behind a menu, so it would be raised every frame.
    const bool stepFrame = ActionFrame == t.walk.stepFrames[0] || ActionFrame == t.walk.stepFrames[1];
    if (InPlay() && ActionTick == 0 && stepFrame) {
        if (g_stepEffectCounter) ++*g_stepEffectCounter;
        modBackHyoziH::SpawnTerrainEffect(1, 1);
    }
    ShowPose(p, t.walk.layer);
}

// ---- guard ----

void CharacterGuard(const CharacterTable& t) {
    const GuardCycle& g = t.guard;
    Write(g.beforeTurn);
    if (InPlay()) ActionTick = static_cast<int16_t>(ActionTick + 1);
    // A tick count left high (a side-step's start) turns the frame once even
    // behind a menu, unless the character turns only in play.
    const bool turned = (InPlay() || !g.turnsOnlyInPlay) && ActionTick >= g.ticksPerFrame;
    if (turned) {
        ActionTick = 0;
        ActionFrame = static_cast<int16_t>(ActionFrame + 1);
    }
    Fold(g.folds);
    if (turned) Write(g.onTurn);
    Write(g.afterTurn);
    if (ActionFrame == g.soundFrame) PlaySound(1, g.sound, 1);
    ShowRow(GuardRowNow(g));
}

// ---- jump ----

void CharacterJump(const CharacterTable& t) {
    const JumpPoses& j = t.jump;
    const bool facingRight = ActorTable[1].Facing != 0;
    if (InPlay()) {
        const AirCycle& c = j.cycle;
        Write(c.beforeTurn);
        if (TickFrame(c.ticksPerFrame)) {
            if (ActionFrame >= c.limit) ActionFrame = 0;
            Write(c.onTurn);
        }
        // Toward the facing or away from it; Right wins over Left, Down over Up.
        int16_t dx = 0, dy = 0;
        if (HeldLeft == 1) dx = static_cast<int16_t>(facingRight ? -c.drift.backward : -c.drift.forward);
        if (HeldRight == 1) dx = facingRight ? c.drift.forward : c.drift.backward;
        if (HeldUp == 1) dy = static_cast<int16_t>(-c.drift.depth);
        if (HeldDown == 1) dy = c.drift.depth;
        const float k = ActorTable[1].KnockbackResist;
        MoveLeader(static_cast<double>(static_cast<float>(dx) * k) * c.drift.scale,
                   static_cast<double>(static_cast<float>(dy) * k) * c.drift.scale);
        modMOVE::ApplyPlayerGravity();
    }

    // Up counts as forward; Down does not count.
    const bool forward = HeldUp == 1 || (facingRight ? HeldRight == 1 : HeldLeft == 1);
    const bool backward = !forward && (facingRight ? HeldLeft == 1 : HeldRight == 1);
    const AirPose& kind = forward ? j.forward : backward ? j.backward : j.neutral;
    const AirRow& row =
        kind.nearGroundWithin >= 0 && FeetWithin(kind.nearGroundWithin) ? kind.nearGround : AirRowBySpeed(kind);
    CellWrite cell = kind.cell;
    CyclePose pose = AirCell(row);
    if (const AirTumble* tu = j.tumble; tu && !backward && FallSpeed >= tu->from && FallSpeed <= tu->to &&
                                        ActionFrame >= 0 && ActionFrame < static_cast<int>(tu->byFrame.size())) {
        cell = tu->cell;
        pose = tu->byFrame[static_cast<size_t>(ActionFrame)];
    }
    Write(cell);
    ShowPose(pose, row.layer);
}

// ---- hit and collapse ----

void CharacterHit(const CharacterTable& t) {
    const HurtPoses& h = t.hurt;
    if (modMOVE::CheckGroundContact(1) == 0) {
        ShowLaunchPose(h);
        return;
    }
    TickGroundFrame(h);
    if (ImpactFrame()) {
        PlaySound(3, h.impact.sound, 1);
        if (!h.hitVoices.empty()) {
            const size_t n = h.hitVoices.size();
            size_t pick = static_cast<size_t>(vb::Int(vb::Rnd() * static_cast<double>(n)));
            if (pick >= n) pick = n - 1;
            PlaySound(2, h.hitVoices[pick], 2);
        }
    }
    ShowGroundFrame(h);
}

void CharacterCollapse(const CharacterTable& t) {
    const HurtPoses& h = t.hurt;
    PlayerGlowTimer[1] = 0;
    FieldHud::ChargeFlashTimer = 0;
    if (modDAMAGE::PlayerBlownDown == 0) {  // a plain fall: lying still
        ActionFrame = 1;
        ActionTick = 0;
        Write(h.stillCell);
        ShowPose(h.still, h.stillLayer);
        return;
    }
    // Both tests are made: the ground probe also refreshes the ground level.
    const bool notLaunched = LaunchSpeed[1] == 0;
    const bool onGround = modMOVE::CheckGroundContact(1) != 0;
    if (!notLaunched && !onGround) {
        ShowLaunchPose(h);
        return;
    }
    TickGroundFrame(h);
    if (ImpactFrame()) {
        PlaySound(3, h.impact.sound, 1);
        Particle::StartEffect(h.impact.smoke, ActorX[1], ActorY[1]);
        FILELOAD::SpawnEffect(1, h.impact.effect, ActorX[1], ActorY[1], 1, 1);
    }
    if (ActionFrame == h.impact.smokeFrame && ActionTick == 0)
        Particle::StartEffect(h.impact.smoke, ActorX[1], ActorY[1] + ActorHeight[1]);
    ShowGroundFrame(h);
}

void SetStepEffectCounter(int* counter) { g_stepEffectCounter = counter; }

int16_t ChargeLevel(float meter) {
    const double level = vb::Fix(meter / 40.0f) + 1;
    return static_cast<int16_t>(level > 5 ? 5 : level < 0 ? 0 : level);
}

}  // namespace acKYOTU
