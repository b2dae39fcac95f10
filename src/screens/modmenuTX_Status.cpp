// The two pages of the status screen: the leader's status page (page A) and
// the companion's page (page C). Neither draws a background. An equipment
// cell or a technique outside its table draws nothing of itself.
#include <algorithm>
#include <span>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "gamedata/DATAWEPITEM.h"
#include "platform/DX3DM.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuTX.h"

namespace modmenuTX {

namespace {

using ActorSlots::ActorTable;
using Records::WeaponRecord;

constexpr int kLeaderWeaponSlot = 11;
constexpr int kCompanionWeaponSlot = 13;
constexpr int32_t kRowPitch = 15;
// Both pages show the level, experience and stats in the same places.
constexpr RecordNumbersAt kPageNumbers = {.levelX = 72, .levelY = 15, .expX = 40, .expY = 30, .statsY = 2};

// A label of texture 61: source, place. A charge-slot row grows by one row
// per charge stage from its top.
struct Label {
    int32_t left, top, right, bottom, x, y;
    bool chargeRows;
};
constexpr Label kStatusLabels[] = {
    {0, 0, 40, 30, 10, 15, false},     // level and experience
    {0, 30, 40, 45, 10, 48, false},    // HP
    {50, 0, 100, 75, 126, 0, false},   // STR, MGC, DEX, DEF, gauge
    {0, 48, 50, 48, 4, 80, true},      // one row per charge stage
    {50, 0, 100, 45, 126, 188, false}, // the weapon's STR, MGC, DEX
};
constexpr Label kCompanionLabels[] = {
    {0, 0, 40, 30, 10, 15, false},    // level and experience
    {50, 0, 100, 45, 126, 0, false},  // STR, MGC, DEX
    {50, 0, 100, 45, 126, 70, false}, // the weapon's STR, MGC, DEX
};

void DrawLabels(std::span<const Label> labels, int16_t stages, uint32_t colour) {
    for (const Label& l : labels) {
        const int32_t bottom = l.chargeRows ? l.top + kRowPitch * stages : l.bottom;
        if (bottom > l.top) DrawCell(kLabelSlot, l.left, l.top, l.right, bottom, l.x, l.y, colour);
    }
}

// The charge stages the page shows: a count outside 0 to 5 (a damaged save)
// shows the rows that exist.
int16_t StagesShown(const Records::CastRecord& c) { return std::clamp<int16_t>(c.ChargeStages, 0, 5); }

// The weapon's STR, MGC and DEX bonuses in a column from y (their size:
// a negative bonus shows unsigned).
void DrawWeaponBonuses(const WeaponRecord& w, int32_t y, int colourKind) {
    DrawNumbers({{w.StrengthBonus, 165, y, 3},
                 {w.MagicBonus, 165, y + kRowPitch, 3},
                 {w.DexterityBonus, 165, y + 2 * kRowPitch, 3}},
                colourKind);
}

}  // namespace

void ComposeStatusPage() {
    const Records::CastRecord* leader = acKYOTU::LeaderRecord();
    ComposePage(DX3DM::PageTextureA.get(), [leader] {
        if (!leader) return;
        const Records::CastRecord& c = *leader;
        const ActorSlots::ActorRecord& a = ActorTable[1];
        const WeaponRecord* weapon = DATAWEPITEM::FindCell(c.WeaponClass, c.WeaponNumber);
        const WeaponRecord* armour = DATAWEPITEM::FindCell(c.ArmourClass, c.ArmourNumber);
        const int16_t stages = StagesShown(c);
        gfx::Font* font = DX3DM::TextFont.get();

        if (weapon) DrawLyingPicture(kLeaderWeaponSlot, -58, 83);
        DrawLabels(kStatusLabels, stages, kWhite);
        DrawShadowedText(font, a.Name, 0, 0, 256, 256, 0);
        DrawRecordNumbers(c, kPageNumbers);
        DrawHitPoints(a.Hp, a.MaxHp, 40, 74, 50, 80, 48);
        if (armour) DrawShadowedText(font, armour->Name, 42, 155, 256, 256, 0);
        if (weapon) DrawShadowedText(font, weapon->Name, 42, 171, 256, 256, 0);
        for (int i = 1; i <= stages; ++i) {
            const int16_t t = c.SlotTech[static_cast<size_t>(i)];
            if (t < 0 || t >= static_cast<int16_t>(c.TechName.size())) continue;
            DrawShadowedText(DX3DM::SmallFont.get(), c.TechName[static_cast<size_t>(t)], 52, 62 + kRowPitch * i, 256,
                             256, 0);
        }
        if (armour) DrawEquipmentIcon(*armour, 153);
        if (weapon) {
            DrawEquipmentIcon(*weapon, 169);
            DrawWeaponBonuses(*weapon, 188, 1);
        }
    });
}

void ComposeCompanionPage() {
    const Records::CompanionRecord* model = modCASTSET::CompanionModel();
    ComposePage(DX3DM::PageTextureC.get(), [model] {
        if (!model) return;
        const Records::CompanionRecord& m = *model;
        const WeaponRecord* weapon = DATAWEPITEM::FindCell(m.WeaponClass, m.WeaponNumber);
        gfx::Font* font = DX3DM::TextFont.get();

        if (weapon) DrawLyingPicture(kCompanionWeaponSlot, -58, -35);
        DrawLabels(kCompanionLabels, 0, kPaleYellow);
        DrawShadowedText(font, ActorTable[4].Name, 0, 0, 256, 256, 0, kPaleYellow);
        if (weapon) DrawShadowedText(font, weapon->Name, 42, 53, 256, 256, 0, kPaleYellow);
        DrawRecordNumbers(m, kPageNumbers, 2);
        // The icon keeps its own colours.
        if (weapon) {
            DrawEquipmentIcon(*weapon, 52);
            DrawWeaponBonuses(*weapon, 70, 2);
        }
    });
}

}  // namespace modmenuTX
