// The roster panel: the details of the entry under the cursor, composed into
// page texture B (drawn at (360, 100) by both screens), and the entry's
// portrait in texture slot 66.
#include <string>

#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Window.h"
#include "screens/modBP.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuTX.h"

namespace modBP {

namespace {

using Records::CompanionRecord;
using Records::RosterEntry;
using Records::WeaponRecord;

constexpr int kPortraitSlot = 66;
constexpr uint32_t kGrey = 0xFF888888u;

// When an element is drawn.
enum class When {
    OnSale,           // the bonus-point screen, and the entry is on sale
    OwnedCompanion,   // the entry is owned and above 10: an owned companion model
    ElementalWeapon,  // the same, and the model's weapon has an element (kind above 0)
    Always,
    BonusPointScreen,
    PartnerScreen,
};

// What is drawn, and how (the drawing of each is in DrawElement).
enum class Element {
    HeldCaption,    // "所持ボーナスポイント", small font
    NeededCaption,  // "必要ボーナスポイント", small font
    BonusPoints,    // number, white
    Cost,           // the entry's cost, number, white
    LevelLabels,    // texture 61 (0, 0)-(40, 30), white
    Level,          // the model's level, number, white
    Exp,            // the model's experience, number, white
    WeaponName,     // text font
    WeaponIcon,     // texture 64, the weapon's icon cell, black then white
    ElementIcon,    // texture 64, the element's cell of the row 16 to 32, white
    EntryName,      // text font
    KindLabel,      // small font
    Portrait,       // "\ch\sts<Key>.vnn" into slot 66, not drawn here
    Descriptions,   // lines 1 to 4, small font, 16 apart
    ActionLabel,    // texture 60 (50, 16)-(80, 32): white, grey when owned
    ChooseLabel,    // the same cell, white
    EndLabel,       // texture 60 (60, 64)-(100, 80), white
};

// x, y: the place of the white copy (a text's and the weapon icon's black
// copy lies 2 right and 1 down). extra: the digits of a number, the right
// edge of a text's rectangle (its bottom is 256).
struct PanelRow {
    When when;
    Element element;
    int16_t x, y;
    int16_t extra;
};

// The elements in the order they are drawn over the background (slot 62).
constexpr PanelRow kPanel[] = {
    // when                    element                  x    y  extra
    {When::OnSale,           Element::HeldCaption,    10,  14, 250},
    {When::OnSale,           Element::NeededCaption,  10,  29, 250},
    {When::OnSale,           Element::BonusPoints,   150,  13,  10},
    {When::OnSale,           Element::Cost,          150,  28,  10},
    {When::OwnedCompanion,   Element::LevelLabels,   100,  26,   0},
    {When::OwnedCompanion,   Element::Level,         167,  26,   4},
    {When::OwnedCompanion,   Element::Exp,           135,  42,   8},
    {When::OwnedCompanion,   Element::WeaponName,     42,   9, 256},
    {When::OwnedCompanion,   Element::WeaponIcon,      7,  10,   0},
    {When::ElementalWeapon,  Element::ElementIcon,    23,  10,   0},
    {When::Always,           Element::EntryName,      10,  70, 250},
    {When::Always,           Element::KindLabel,      45,  86, 250},
    {When::Always,           Element::Portrait,        0,   0,   0},
    {When::Always,           Element::Descriptions,   20, 114, 250},
    {When::BonusPointScreen, Element::ActionLabel,   110, 200,   0},
    {When::PartnerScreen,    Element::ChooseLabel,   110, 200,   0},
    {When::Always,           Element::EndLabel,      110, 216,   0},
};

// What the rows read: the entry, and for a companion entry its model and
// the model's weapon (null outside their tables, which shows nothing of
// them).
struct Shown {
    int16_t cursor;
    const RosterEntry& entry;
    const CompanionRecord* model;
    const WeaponRecord* weapon;
    bool bonusPointScreen;
};

bool Applies(When when, const Shown& s) {
    const bool ownedCompanion =
        s.entry.Status == Records::RosterOwned && s.cursor > 10 && s.model != nullptr;
    switch (when) {
        case When::OnSale: return s.bonusPointScreen && s.entry.Status == Records::RosterForSale;
        case When::OwnedCompanion: return ownedCompanion;
        case When::ElementalWeapon: return ownedCompanion && s.weapon && s.weapon->Kind > 0;
        case When::Always: return true;
        case When::BonusPointScreen: return s.bonusPointScreen;
        case When::PartnerScreen: return !s.bonusPointScreen;
    }
    return false;
}

std::string KindLabel(const RosterEntry& e) {
    if (e.Kind == Records::RosterCompanion) return "共闘モンスター";
    if (e.Name == FILESYSTEM::HealerName) return "ノンプレイヤーキャラクター";
    return "プレイヤーキャラクター";
}

void Text(gfx::Font* font, const std::string& text, const PanelRow& r) {
    modmenuTX::DrawShadowedText(font, text, r.x, r.y, r.extra, 256, 0);
}

void Number(int64_t value, const PanelRow& r) { Window::DrawNumber(value, r.x, r.y, r.extra, 1); }

void DrawElement(const PanelRow& r, const Shown& s) {
    using modmenuTX::DrawCell;
    gfx::Font* const small = DX3DM::SmallFont.get();
    gfx::Font* const large = DX3DM::TextFont.get();
    switch (r.element) {
        case Element::HeldCaption: return Text(small, "所持ボーナスポイント", r);
        case Element::NeededCaption: return Text(small, "必要ボーナスポイント", r);
        case Element::BonusPoints: return Number(hensu::BonusPoints, r);
        case Element::Cost: return Number(s.entry.Cost, r);
        case Element::LevelLabels: return DrawCell(modmenuTX::kLabelSlot, 0, 0, 40, 30, r.x, r.y, modmenuTX::kWhite);
        case Element::Level: return Number(s.model->Level, r);
        case Element::Exp: return Number(s.model->Exp, r);
        case Element::WeaponName:
            if (s.weapon) Text(large, s.weapon->Name, r);
            return;
        case Element::WeaponIcon:
            if (s.weapon) modmenuTX::DrawItemIcon(*s.weapon, r.x, r.y);
            return;
        case Element::ElementIcon: return modmenuTX::DrawElementBadge(s.weapon->Kind, r.x, r.y);
        case Element::EntryName: return Text(large, s.entry.Name, r);
        case Element::KindLabel: return Text(small, KindLabel(s.entry), r);
        case Element::Portrait: return modCASTSET::LoadStatusPortrait(kPortraitSlot, s.entry.Key, 0);
        case Element::Descriptions:
            for (int k = 1; k <= 4; ++k)
                modmenuTX::DrawShadowedText(small, s.entry.Desc[static_cast<size_t>(k)], r.x, r.y + 16 * (k - 1),
                                            r.extra, 256, 0);
            return;
        case Element::ActionLabel:
            return DrawCell(modmenuTX::kWordSlot, 50, 16, 80, 32, r.x, r.y,
                            s.entry.Status == Records::RosterOwned ? kGrey : modmenuTX::kWhite);
        case Element::ChooseLabel:
            return DrawCell(modmenuTX::kWordSlot, 50, 16, 80, 32, r.x, r.y, modmenuTX::kWhite);
        case Element::EndLabel: return DrawCell(modmenuTX::kWordSlot, 60, 64, 100, 80, r.x, r.y, modmenuTX::kWhite);
    }
}

}  // namespace

void ComposeRosterPanel() {
    const int16_t c = RosterCursor;
    const RosterEntry& entry = FILESYSTEM::Roster[static_cast<size_t>(c >= 1 && c <= 30 ? c : 0)];
    const CompanionRecord* model = nullptr;
    const WeaponRecord* weapon = nullptr;
    if (entry.Kind == Records::RosterCompanion && entry.Index >= 1 && entry.Index < Records::kCompanionCount) {
        model = &FILESYSTEM::CompanionTable[static_cast<size_t>(entry.Index)];
        weapon = DATAWEPITEM::FindCell(model->WeaponClass, model->WeaponNumber);
    }
    const Shown shown{c, entry, model, weapon, FormVM::GameMode != 5};
    modmenuTX::ComposePage(DX3DM::PageTextureB.get(), [&] {
        DX3DM::DrawTexture(modmenuTX::kBackgroundSlot, 0, 0, modmenuTX::kWhite);
        for (const PanelRow& r : kPanel)
            if (Applies(r.when, shown)) DrawElement(r, shown);
    });
}

}  // namespace modBP
