// Minions and shots that the skill scripts call into free enemy slots.
#include <algorithm>
#include <cmath>

#include "actors/modTEXTURE.h"
#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "platform/Basic.h"

namespace SenM {

namespace {

using namespace ActorSlots;

// Monster-table entries of the summons.
constexpr int16_t kWaveEntry = 2;
constexpr int16_t kMinionEntry = 3;
constexpr int16_t kRareRoomEntry = 4;
constexpr int16_t kRoomEntry = 5;
constexpr int16_t kBurstEntry = 11;
constexpr int16_t kAimedEntry = 21;
constexpr int16_t kShotEntry = 22;

// Radians in one degree, for angles handed to std::cos and std::sin.
constexpr double kDegree = 0.0174532925;

// A whole number from 0 to n - 1, as a float so that it goes straight into positions and speeds.
float RndInt(int n) { return static_cast<float>(vb::Int(static_cast<double>(vb::Rnd()) * n)); }

bool Free(int slot) { return ActorTable[slot].State == StateFree; }

// Tested before a caster's number is used as an index into the actor arrays.
bool Caster(int16_t caster) { return caster >= 0 && caster < kSlotCount; }

// The first free slot of first..last, 0 when none.
int16_t FirstFree(int16_t first, int16_t last) {
    for (int16_t s = first; s <= last; ++s)
        if (Free(s)) return s;
    // 0 can stand for "none" because the callers search from slot 6 up.
    return 0;
}

// The new actor faces the leader as seen from the caster.
void FaceLeaderFrom(int16_t slot, int16_t caster) {
    // An equal x gives 1.
    ActorTable[slot].Facing = ActorX[1] > ActorX[caster] ? 0 : 1;
}

}  // namespace

// Fills each free slot from 6 to 10, starting all of them at slot 5's position. A dying actor
// keeps its slot here, unlike in SummonMinion.
void SummonMinionWave() {
    for (int16_t s = 6; s <= 10; ++s) {
        if (!Free(s)) continue;
        SpawnMonster(s, kWaveEntry);
        ActorX[s] = ActorX[5];
        ActorY[s] = ActorY[5];
        FlightVelX[s] = RndInt(4) + 1;
        FlightVelY[s] = RndInt(4) + 1;
        // The drawn speeds are 1 to 4, so only the sign has to be turned toward the leader: a
        // minion at x 300 with the leader at 200 and a draw of 3 gets -3.
        if (ActorX[s] > ActorX[1]) FlightVelX[s] = -FlightVelX[s];
        if (ActorY[s] > ActorY[1]) FlightVelY[s] = -FlightVelY[s];
    }
}

void SummonMinion(int16_t caster) {
    if (!Caster(caster)) return;
    for (int16_t s = 6; s <= 10; ++s) {
        // A dying actor's slot may be taken.
        if (!Free(s) && ActorTable[s].State != StateDying) continue;
        SpawnMonster(s, kMinionEntry);
        // x falls in 100 to 899 and y in 190 to 389, wherever the caster stands.
        ActorX[s] = RndInt(800) + 100;
        ActorY[s] = RndInt(200) + 190;
        ActorHeight[s] = 0;
        FaceLeaderFrom(s, caster);
        NoHitTimer[s] = 12;
        return;
    }
}

void SummonRoomMinion() {
    // The room's slots, never past the last enemy slot when a room says it
    // holds more than five.
    const int last = std::min(modMAP::CurrentRoom().MaxEnemies + 5, 10);
    // A MaxEnemies of 3 searches slots 6 to 8; 0 makes last 5, so the search is empty and nothing
    // spawns.
    const int16_t s = FirstFree(6, static_cast<int16_t>(last));
    if (s == 0) return;
    // One spawn in five uses the rare entry.
    SpawnMonster(s, RndInt(5) == 0 ? kRareRoomEntry : kRoomEntry);
}

void FireAimedMinion(int16_t caster) {
    if (!Caster(caster)) return;
    const int16_t s = FirstFree(6, 10);
    if (s == 0) return;
    SpawnMonster(s, kAimedEntry);
    ActorX[s] = ActorX[caster];
    ActorY[s] = ActorY[caster];
    ActorHeight[s] = 0;
    const double a = modTEXTURE::VectorAngle(static_cast<double>(ActorX[1]) - ActorX[caster],
                                             static_cast<double>(ActorY[1]) - ActorY[caster]);
    // The angle is split into x and y so that the speed is 5 in any direction: 90 degrees gives
    // about 0 and 5.
    FlightVelX[s] = static_cast<float>(5 * std::cos(a * kDegree));
    FlightVelY[s] = static_cast<float>(5 * std::sin(a * kDegree));
    FaceLeaderFrom(s, caster);
    ActorTable[s].Hp = 1;
    NoHitTimer[s] = 12;
}

// Unlike the other summons this one also takes slot 5, and it fills each free slot instead of
// stopping at the first.
void SummonMinionBurst(int16_t caster) {
    if (!Caster(caster)) return;
    for (int16_t s = 5; s <= 10; ++s) {
        if (!Free(s)) continue;
        SpawnMonster(s, kBurstEntry);
        ActorX[s] = ActorX[caster];
        ActorY[s] = ActorY[caster];
        ActorHeight[s] = ActorHeight[caster];
        FlightVelX[s] = RndInt(14) - 7;
        FlightVelY[s] = RndInt(10) - 5;
        // x is drawn from -7 to 6 and y from -5 to 4, so both can be 0; this keeps such a minion
        // from having no ground speed.
        if (FlightVelX[s] == 0 && FlightVelY[s] == 0) FlightVelX[s] = 10;
        // From -20 to -6, so each one starts upward, as smaller heights are higher.
        FlightVelZ[s] = RndInt(15) - 20;
        FaceLeaderFrom(s, caster);
        ActorTable[s].Hp = 1;
    }
}

void FireMinionShot(int16_t caster) {
    if (!Caster(caster)) return;
    const int16_t s = FirstFree(6, 10);
    if (s == 0) return;
    SpawnMonster(s, kShotEntry);
    const float r = RndInt(120) + 30;
    // Between 60 less and 59 more than the caster's y.
    ActorY[s] = ActorY[caster] + RndInt(120) - 60;
    ActorHeight[s] = 0;
    if (ActorX[caster] > ActorX[1]) ActorX[s] = ActorX[caster] - r;
    // The shot copies the caster's facing instead of turning to the leader.
    ActorTable[s].Facing = ActorTable[caster].Facing;
    ActorTable[s].Hp = 1;
    NoHitTimer[s] = 30;
}

}  // namespace SenM
