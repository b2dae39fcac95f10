// The pages drawn from the list model (page B): the item preview of the main
// menu's item row, the item list with the detail of the selected item and
// the usable items' availability notes, and the technique list of a charge
// slot.
#include <algorithm>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/DX3DM.h"
#include "platform/Window.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuSTS.h"
#include "screens/modmenuTX.h"

namespace modmenuTX {

namespace {

using namespace modmenuMAIN;
using Records::WeaponRecord;

// The item classes by what their detail shows.
constexpr int16_t kLastWeaponClass = 12;
constexpr int16_t kUsableClass = 15;

int32_t RowTop(int k) { return 41 + 15 * (k - 1); }

// The entry `index` of the list as an item of class ListClass; null when
// the index or the number is outside the tables.
const WeaponRecord* EntryItem(int index) {
    if (index < 0 || index >= static_cast<int>(ListItems.size())) return nullptr;
    return DATAWEPITEM::FindCell(ListClass, ListItems[static_cast<size_t>(index)]);
}

// The background, the item heading and the class name.
void DrawClassHeading() {
    DX3DM::DrawTexture(kBackgroundSlot, 0, 0, kWhite);
    DrawCell(kWordSlot, 0, 32, 32, 48, 112, 8, kWhite);
    if (const WeaponRecord* header = DATAWEPITEM::FindCell(ListClass, 0))
        DrawShadowedText(DX3DM::TextFont.get(), header->Name, 64, 25, 192, 256, 1);
}

// One row of an item list: name, icon, element badge, owned count.
void DrawItemRow(const WeaponRecord& item, int32_t y) {
    DrawShadowedText(DX3DM::SmallFont.get(), item.Name, 42, y, 256, 256, 0);
    DrawItemIcon(item, 7, y);
    DrawElementBadge(item.Kind, 23, y + 1);
    Window::DrawNumber(item.Owned, 205, y, 3, 1);
}

// The arrows to the neighbouring class or slot, and the scroll arrows.
void DrawSideArrows() {
    DrawCell(kIconSlot, 208, 0, 216, 16, 56, 25, kPaleYellow);
    DrawCell(kIconSlot, 216, 0, 224, 16, 192, 25, kPaleYellow);
}
void DrawScrollArrows(int32_t bottomY) {
    DrawCell(kIconSlot, 224, 0, 240, 16, 8, 26, kPaleYellow);
    DrawCell(kIconSlot, 240, 0, 256, 16, 8, bottomY, kPaleYellow);
}

// ---- the availability notes of the usable items ----

// Usable item, and when it cannot be used now.
struct NoteRule {
    int16_t item;
    bool (*unusable)();
};
const NoteRule kNoteRules[] = {
    {1, [] { return ActorSlots::ActorTable[1].Hp >= ActorSlots::ActorTable[1].MaxHp; }},
    {2, [] { return ActorSlots::PoisonFlag[1] == 0; }},
    {3, [] { return ActorSlots::DarknessFlag[1] == 0; }},
    {6,
     [] {
         return RoomActorsClear() == 0 || (acKYOTU::ActionState != "ID" && !acKYOTU::ActionState.empty());
     }},
    {7, BossLockHolds},
    {8,
     [] {
         return (ReturnPointMap == "魔神殿" && hensu::StoryFlags[73] == 0 && hensu::LeaderIndex != 1) ||
                BossLockHolds();
     }},
    {19, [] { return hensu::CompanionIndex == 0; }},
};

void UpdateNote(int16_t number, WeaponRecord& item) {
    for (const NoteRule& r : kNoteRules)
        if (r.item == number) item.Desc2 = r.unusable() ? kUnusableNote : "";
}

// ---- the detail of the selected item ----

// The weapon's flat bonuses and the armour's signs: which bonus, where.
struct BonusPlace {
    int16_t WeaponRecord::*bonus;
    int32_t x, y;
};
constexpr BonusPlace kWeaponValues[] = {
    {&WeaponRecord::StrengthBonus, 185, 156},
    {&WeaponRecord::MagicBonus, 185, 171},
    {&WeaponRecord::DexterityBonus, 185, 186},
};
constexpr BonusPlace kArmourSigns[] = {
    {&WeaponRecord::StrengthBonus, 190, 156},
    {&WeaponRecord::MagicBonus, 190, 171},
    {&WeaponRecord::DexterityBonus, 190, 186},
    {&WeaponRecord::DefenceBonus, 90, 186},
};

}  // namespace

void DrawItemDetail(int16_t cls, const WeaponRecord& item) {
    if (cls < kUsableClass) DrawCell(kLabelSlot, 50, 0, 100, 45, 136, 155, kWhite);
    if (cls <= kLastWeaponClass) {
        for (const BonusPlace& b : kWeaponValues) Window::DrawNumber(item.*b.bonus, b.x, b.y, 3, 1);
        DrawWeaponPicture(item.Code, -54, 48);
    }
    if (cls == 13 || cls == 14) {
        DrawCell(kLabelSlot, 50, 45, 100, 60, 36, 185, kWhite);
        for (const BonusPlace& b : kArmourSigns) {
            const int16_t v = item.*b.bonus;
            if (v > 0) DrawCell(kIconSlot, 224, 0, 240, 16, b.x, b.y, kWhite);
            if (v < 0) DrawCell(kIconSlot, 240, 0, 256, 16, b.x, b.y, kWhite);
        }
    }
    DrawShadowedText(DX3DM::TextFont.get(), item.Name, 42, 204, 256, 256, 0);
    DrawItemIcon(item, 7, 204);
    DrawElementBadge(item.Kind, 23, 204);
    DrawShadowedText(DX3DM::SmallFont.get(), item.Desc1, 12, 221, 256, 256, 0);
    DrawShadowedText(DX3DM::SmallFont.get(), item.Desc2, 12, 236, 256, 256, 0);
}

void ComposeItemPreviewPage() {
    if (ListClass < 0) return;
    ListRows = std::min<int16_t>(ListCount, 14);
    ListTop = 1;
    ComposePage(DX3DM::PageTextureB.get(), [] {
        DrawClassHeading();
        for (int i = 1; i <= ListRows; ++i)
            if (const WeaponRecord* item = EntryItem(i)) DrawItemRow(*item, RowTop(i));
    });
}

void ComposeItemListPage() {
    if (ListClass < 0) return;
    ListRows = ListClass < kUsableClass ? 7 : 9;
    // An empty list, or a cursor outside the entries, selects nothing: no
    // detail is shown and no note is written (the entry left over from a
    // used-up item is not shown as selected).
    const int16_t selected = SelectedEntry();
    WeaponRecord* item = selected > 0 ? DATAWEPITEM::FindCell(ListClass, ListItems[selected]) : nullptr;
    if (item && ListClass == kUsableClass) UpdateNote(ListItems[selected], *item);
    const bool sideArrows =
        MenuLevel == 3 || (modmenuSTS::StatusLevel == 3 && modmenuSTS::StatusCursor == 6);

    ComposePage(DX3DM::PageTextureB.get(), [&] {
        DrawClassHeading();
        for (int k = 1; k <= std::min(ListCount, ListRows); ++k)
            if (const WeaponRecord* row = EntryItem(ListTop + k - 1)) DrawItemRow(*row, RowTop(k));
        if (sideArrows) DrawSideArrows();
        if (ListCount > ListRows) DrawScrollArrows(ListRows * 15 + 45);
        if (item) DrawItemDetail(ListClass, *item);
    });
}

void ComposeSkillPage() {
    ListSlotTechniques();
    ListRows = 12;
    const Records::CastRecord* c = acKYOTU::LeaderRecord();
    const int32_t slot = ListClass;
    ComposePage(DX3DM::PageTextureB.get(), [&] {
        DX3DM::DrawTexture(kBackgroundSlot, 0, 0, kWhite);
        DrawShadowedText(DX3DM::TextFont.get(), "SKILL", 64, 8, 192, 256, 1);
        DrawCell(kLabelSlot, 0, 32 + 15 * slot, 50, 47 + 15 * slot, 103, 25, kWhite);
        for (int k = 1; c && k <= std::min<int>(ListCount, 12); ++k) {
            const int index = ListTop + k - 1;
            if (index < 0 || index >= static_cast<int>(ListItems.size())) continue;
            const int t = ListItems[static_cast<size_t>(index)];
            if (t < 0 || t >= static_cast<int>(c->TechName.size())) continue;
            DrawShadowedText(DX3DM::SmallFont.get(), c->TechName[static_cast<size_t>(t)], 42, RowTop(k), 256, 256, 0);
        }
        DrawSideArrows();
        if (ListCount > 12) DrawScrollArrows(225);
    });
}

}  // namespace modmenuTX
