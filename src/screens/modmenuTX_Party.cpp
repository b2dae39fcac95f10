// The party page (page A of the main menu): the leader's face, level,
// experience and hit points, its five stats with the difference the
// equipment makes, its armour and weapon; and, with a companion, the
// companion's icon, level, experience, three stats and weapon.
#include <cstdlib>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Window.h"
#include "screens/modmenuTX.h"

namespace modmenuTX {

namespace {

using ActorSlots::ActorTable;
using Records::WeaponRecord;

constexpr uint32_t kSignColour = 0xFFFFFF44u;

// The labels of the page (texture 61): source, place, whether they belong to
// the companion's block.
struct Label {
    int32_t left, top, right, bottom, x, y;
    bool companion;
};
constexpr Label kLabelCells[] = {
    {0, 0, 40, 30, 130, 5, false},      // level and experience
    {0, 30, 40, 45, 130, 38, false},    // HP
    {50, 0, 100, 75, 126, 56, false},   // the five stat rows
    {0, 0, 40, 30, 0, 203, true},       // the companion's level and experience
    {50, 0, 100, 45, 126, 188, true},   // the companion's three stat rows
};

// A stat row's equipment difference: the live stat plus the weapon's flat
// bonus less the record's base stat (the armour's percentage is already in
// the live stat), drawn at the row's y.
struct Difference {
    int32_t y;
    int32_t live, weaponBonus, base;
};

const WeaponRecord& Item(int16_t cls, int16_t number) {
    static const WeaponRecord none{};
    const WeaponRecord* w = DATAWEPITEM::FindCell(cls, number);
    return w ? *w : none;
}

// A raise or lower sign and the size of the difference in pale yellow;
// nothing for no difference. Worked out wide, so no stat overflows.
void DrawDifferences(std::initializer_list<Difference> rows) {
    for (const Difference& r : rows) {
        const int32_t d = r.live + r.weaponBonus - r.base;
        if (d == 0) continue;
        const int32_t sign = d > 0 ? 100 : 110;
        DrawCell(kIconSlot, sign, 0, sign + 10, 16, 202, r.y, kSignColour);
        Window::DrawNumber(std::abs(d), 204, r.y, 3, 2);
    }
}

}  // namespace

void ComposePartyPage() {
    const Records::CastRecord* leaderRecord = acKYOTU::LeaderRecord();
    if (!leaderRecord) return;
    const Records::CastRecord& c = *leaderRecord;
    const ActorSlots::ActorRecord& leader = ActorTable[1];
    const ActorSlots::ActorRecord& pet = ActorTable[4];
    const int16_t companionIndex = hensu::CompanionIndex;
    const bool withCompanion = companionIndex > 0 && companionIndex < Records::kCompanionCount;
    const Records::CompanionRecord& m = FILESYSTEM::CompanionTable[withCompanion ? companionIndex : 0];
    const WeaponRecord& armour = Item(c.ArmourClass, c.ArmourNumber);
    const WeaponRecord& weapon = Item(c.WeaponClass, c.WeaponNumber);
    const WeaponRecord& petWeapon = Item(m.WeaponClass, m.WeaponNumber);

    ComposePage(DX3DM::PageTextureA.get(), [&] {
        gfx::Font* font = DX3DM::TextFont.get();
        DX3DM::DrawTexture(62, 0, 0, kWhite);
        DrawCell(KAIWA::GetFaceTexture(leader.Key + "F1"), 0, 0, 128, 128, 7, 3, kWhite);
        if (withCompanion) DrawCell(kFaceIconSlot, m.IconX, m.IconY, m.IconX + 32, m.IconY + 32, 7, 169, kWhite);
        for (const Label& l : kLabelCells)
            if (withCompanion || !l.companion) DrawCell(kLabelSlot, l.left, l.top, l.right, l.bottom, l.x, l.y, kWhite);

        DrawShadowedText(font, armour.Name, 42, 134, 256, 256, 0);
        DrawShadowedText(font, weapon.Name, 42, 150, 256, 256, 0);
        if (withCompanion) DrawShadowedText(font, petWeapon.Name, 42, 234, 256, 256, 0);

        DrawRecordNumbers(c, {.levelX = 197, .levelY = 6, .expX = 165, .expY = 22, .statsY = 58});
        DrawHitPoints(leader.Hp, leader.MaxHp, 165, 204, 39, 205, 38);
        DrawDifferences({
            {58, leader.MagicAttack, weapon.StrengthBonus, c.Strength},
            {73, leader.Power, weapon.MagicBonus, c.Magic},
            {88, leader.CritRate, weapon.DexterityBonus, c.Dexterity},
            {103, leader.MagicDefence, weapon.DefenceBonus, c.Defence},
            {118, leader.GaugeCap, weapon.GaugeBonus, c.GaugeMax},
        });

        if (withCompanion) {
            DrawRecordNumbers(m, {.levelX = 67, .levelY = 204, .expX = 35, .expY = 219, .statsY = 189});
            DrawDifferences({
                {189, pet.MagicAttack, petWeapon.StrengthBonus, m.Strength},
                {204, pet.Power, petWeapon.MagicBonus, m.Magic},
                {219, pet.CritRate, petWeapon.DexterityBonus, m.Dexterity},
            });
        }

        DrawEquipmentIcon(armour, 136);
        DrawEquipmentIcon(weapon, 150);
        if (withCompanion) DrawEquipmentIcon(petWeapon, 234);
    });
}

}  // namespace modmenuTX
