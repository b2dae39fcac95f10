// The steal techniques: an item taken from a monster's own drop list, so
// that a stolen entry can no longer drop when the monster falls.
#include <cstddef>
#include <cstdint>

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "combat/modDAMAGE.h"
#include "combat/modITEMDISPLAY.h"
#include "gamedata/DATAWEPITEM.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuTX.h"

namespace modDAMAGE {

namespace {

using namespace ActorSlots;

constexpr int16_t kLeader = 1;
constexpr int16_t kCompanion = 4;

// The thief's reach along x, by its facing: the leader's reaches mostly
// behind it, the companion's mostly ahead.
struct Reach {
    double behind;  // toward lower x while facing 0
    double ahead;
};
constexpr Reach kLeaderReach{82, 20};
constexpr Reach kCompanionReach{20, 62};

bool InReach(int16_t thief, Reach reach, int16_t s) {
    const ActorRecord& e = ActorTable[s];
    if (e.State < 1 || e.MaxHp < 1) return false;
    const double x = ActorX[thief];
    const int16_t facing = ActorTable[thief].Facing;
    double left, right;
    if (facing == 0) {
        left = x - reach.behind;
        right = x + reach.ahead;
    } else if (facing == 1) {
        left = x - reach.ahead;
        right = x + reach.behind;
    } else {
        return false;
    }
    const double half = e.HitWidth / 2.0;
    if (!(right > ActorX[s] - half && left < ActorX[s] + half)) return false;
    const double y = ActorY[thief];
    if (!(y + 24 > ActorY[s] - e.BodyDepth + 10 && y - 24 < ActorY[s] + e.BodyDepth)) return false;
    const double h = ActorHeight[thief];
    const double feet = static_cast<double>(ActorHeight[s]) + ActorJumpOffset[s];
    return h > feet - e.HitHeight && h - 100 < feet;
}

enum class Outcome { None, Missed, Stolen };

struct Theft {
    Outcome outcome = Outcome::None;
    int16_t slot = 0;
    size_t entry = 0;
};

// Rolls the entries of every monster in reach, in slot order, one draw for
// each entry from 1 to `lastEntry`; the last success is the one taken.
template <typename Chance>
Theft Roll(int16_t thief, Reach reach, size_t lastEntry, Chance stealable) {
    Theft t;
    for (int16_t s = 5; s <= 10; ++s) {
        if (!InReach(thief, reach, s)) continue;
        if (t.outcome != Outcome::Stolen) t.outcome = Outcome::Missed;
        const ActorRecord& e = ActorTable[s];
        for (size_t k = 1; k <= lastEntry; ++k) {
            const double r = vb::Rnd();
            if (stealable(e, k, r)) {
                t = {Outcome::Stolen, s, k};
            }
        }
    }
    return t;
}

void Take(const Theft& t) {
    ActorRecord& e = ActorTable[t.slot];
    const int16_t cls = e.DropClass[t.entry];
    const int16_t number = e.DropNumber[t.entry];
    e.DropClass[t.entry] = 0;  // used up: it can neither drop nor be stolen again
    DX3DM::PlaySE(3, "\\def\\kira1", 500, 2);
    // The count holds 16 bits: a full one stays full, the item is taken all the same.
    if (Records::WeaponRecord* cell = DATAWEPITEM::FindCell(cls, number))
        cell->Owned = vb::CIntHeld(static_cast<double>(cell->Owned) + 1);
    ShowStealPopup(cls, number);
    modITEMDISPLAY::ItemPopupTimer = 300;
}

}  // namespace

void StealFromEnemy() {
    const Records::CastRecord* c = modCASTSET::LeaderRecord();
    const double critical = c ? c->Dexterity : 0;
    // The thief's ring (armour 13, 14) doubles the skill's part.
    const double factor = c && c->ArmourClass == 13 && c->ArmourNumber == 14 ? 2 : 1;
    const int16_t facing = ActorTable[kLeader].Facing;
    const Theft t = Roll(kLeader, kLeaderReach, 5, [&](const ActorRecord& e, size_t k, double r) {
        const double penalty = (facing == e.Facing ? 100 : 0) - factor * critical;
        return e.DropClass[k] > 0 && (k == 1 || k == 2 || k == 5) &&
               vb::Int((500 + penalty + 50.0 * static_cast<double>(k)) * r) < e.DropChance[k];
    });
    if (t.outcome == Outcome::Stolen) {
        FILELOAD::LoadSkillScript(kLeader, "rilwaz30OK1");
        Take(t);
    } else if (t.outcome == Outcome::Missed) {
        FILELOAD::LoadSkillScript(kLeader, "rilwaz30NG1");
    }
}

void CompanionStealFromEnemy() {
    const int16_t facing = ActorTable[kCompanion].Facing;
    const Theft t = Roll(kCompanion, kCompanionReach, 2, [&](const ActorRecord& e, size_t k, double r) {
        const double penalty = facing != e.Facing ? 100 : 0;
        return e.DropClass[k] > 0 && vb::Int((500 + penalty + 100.0 * static_cast<double>(k)) * r) < e.DropChance[k];
    });
    if (t.outcome == Outcome::Stolen) {
        Take(t);
    } else {
        DX3DM::PlaySE(3, "\\def\\yoke1", 500, 2);
    }
}

void ShowStealPopup(int16_t itemClass, int16_t itemNumber) { modmenuTX::ShowItemGetPopup(itemClass, itemNumber, 2); }

}  // namespace modDAMAGE
