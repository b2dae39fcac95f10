// The damage numbers: ten entries, each hopping up three times from the
// struck actor's depth line while it drifts right and fades.
#include <cstdlib>
#include <string>

#include "combat/ActorSlots.h"
#include "combat/modDAMAGE.h"
#include "field/modBackHyoziH.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"

namespace modDAMAGE {

std::array<DamagePopup, 11> DamagePopups{};

namespace {

using namespace ActorSlots;

constexpr int kDigits = 60;  // the text-icon sheet; its top row holds the digits

// Frees the owner's entries up to the first free one and takes that; with
// all ten shown and none the owner's, one of them at random.
DamagePopup& TakeEntry(int16_t owner) {
    for (size_t i = 1; i <= 10; ++i) {
        DamagePopup& p = DamagePopups[i];
        if (p.Owner == owner) p.Active = 0;
        if (p.Active == 0) return p;
    }
    const int pick = static_cast<int>(vb::Int(vb::Rnd() * 10.0f)) + 1;
    return DamagePopups[static_cast<size_t>(pick < 1 ? 1 : pick > 10 ? 10 : pick)];
}

void Fill(int16_t owner, int16_t place, int32_t value) {
    DamagePopup& p = TakeEntry(owner);
    p.Age = 0;
    p.Active = 1;
    p.X = vb::CLngHeld(ActorX[place]);
    p.Y = vb::CLngHeld(static_cast<double>(ActorY[place]) - 50);
    // A long combo's total passes 16 bits: the number shows at most 32,767.
    p.Value = vb::CIntHeld(value);
    p.Owner = owner;
}

struct Look {
    float scale;
    uint32_t rgb;
};

Look LookOf(const DamagePopup& p) {
    Look l{1.0f, 0xFFFFFFu};
    if (p.Value >= 100) l = {1.4f, 0xFFFF00u};
    if (p.Value >= 200) l = {2.0f, 0xFF6666u};
    if (p.Owner == 0) l.rgb = 0xFFFF33u;
    return l;
}

// One frame of motion by the new age; gives the alpha.
uint32_t Move(DamagePopup& p) {
    const int age = p.Age;
    if (age < 30) {
        p.Y -= 15 - age;
        p.X += 1;
        return 0xBB;
    }
    if (age < 60) {
        p.Y -= vb::CLng((45 - age) / 3.0);
        p.X += 1;
        return 0xFF;
    }
    if (age < 90) {
        p.Y -= vb::CLng((75 - age) / 6.0);
        p.X += 1;
        return 0x88;
    }
    return 0x00;
}

}  // namespace

void AddEnemyDamageNumber(int16_t slot) {
    if (slot < 0 || slot >= kFighterCount) return;
    Fill(slot, slot, ComboDamage[static_cast<size_t>(slot)]);
}

void AddPlayerDamageNumber(int16_t value) { Fill(0, 1, value); }

void DrawDamageNumbers() {
    for (size_t i = 1; i <= 10; ++i) {
        DamagePopup& p = DamagePopups[i];
        if (p.Active == 0) continue;
        const Look look = LookOf(p);
        p.Age = vb::CIntHeld(int32_t{p.Age} + 1);
        const uint32_t color = Move(p) << 24 | look.rgb;
        if (p.Age > 90) p.Active = 0;
        const std::string text = std::to_string(std::abs(int32_t{p.Value}));
        for (size_t k = 0; k < text.size(); ++k) {
            const int d = text[k] - '0';
            const double scale = look.scale;
            const double x = vb::RoundHalfEven(p.X + scale * 10 * static_cast<double>(k) - modBackHyoziH::CameraX -
                                               0.5 * scale);
            DX3DM::DrawTextureEx(kDigits, 10 * d, 0, 10 * d + 10, 16, look.scale, look.scale, 0, 0, 0, x, p.Y,
                                 color);
        }
    }
}

}  // namespace modDAMAGE
