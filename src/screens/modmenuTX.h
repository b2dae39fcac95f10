// The menu pages: every panel of a menu screen is composed once, when its
// content changes, into one of the three page textures (A and B 256 x 256,
// C 256 x 128), and each frame the screen draws the finished page as one
// sprite. Here: the compose frame, the drawing conventions the pages share,
// the page draws, the item-get pop-up, and the pages of the main menu (the
// party page, the area map, the item preview, the item list and the
// technique list).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "gamedata/Records.h"
#include "platform/Gfx.h"

namespace modmenuTX {

// The pictures the pages draw from (texture slots) and their colours.
inline constexpr int kWordSlot = 60;        // "ic\moziicon": words, labels, map cells, badges
inline constexpr int kLabelSlot = 61;       // "ic\stsicon": the status labels
inline constexpr int kBackgroundSlot = 62;  // "ic\stsback": the page background
inline constexpr int kFaceIconSlot = 63;    // "ch\face": the companions' face icons
inline constexpr int kIconSlot = 64;        // "ic\icon": digits, signs, arrows, item icons, badges
inline constexpr int kItemPictureSlot = 110;
inline constexpr uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr uint32_t kBlack = 0xFF000000u;
inline constexpr uint32_t kPaleYellow = 0xFFFFFF66u;

// ---- the compose frame ----
// Composes a page: the 30-frames phase is set to 1 (and left so: the rest
// of the frame draws too), the page texture becomes the render target and is
// cleared to transparent black, `content` draws in page pixels, then the back
// buffer is the target again (also when `content` raises an error). Without
// a page texture (no device) nothing is drawn.
void ComposePage(gfx::Texture* page, const std::function<void()>& content);

// ---- drawing conventions of the pages ----
// A text first in opaque black 2 pixels right of and 1 pixel below its
// rectangle, then in its colour (opaque white unless given) in it (format 0
// top left, 1 centred).
void DrawShadowedText(gfx::Font* font, const std::string& text, int32_t left, int32_t top, int32_t right,
                      int32_t bottom, int format, uint32_t colour = kWhite);
// A cell of a texture slot at scale 1, first in black at (x + 2, y + 1),
// then in white at (x, y).
void DrawShadowedCell(int slot, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y);
// A cell of a texture slot at scale 1 in one colour.
void DrawCell(int slot, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y,
              uint32_t colour);
// A number of a page: value, place, digits; drawn by Window::DrawNumber in
// its colour kind (1 white, 2 pale yellow).
struct PageNumber {
    int64_t value;
    int32_t x, y;
    int digits;
};
void DrawNumbers(std::initializer_list<PageNumber> numbers, int colourKind = 1);
// Where a page shows a record's level (4 digits), experience (8 digits) and
// stat column (3 digits each at x 165, a row every 15 pixels down from
// statsY).
struct RecordNumbersAt {
    int32_t levelX, levelY, expX, expY, statsY;
};
// The leader's level, experience and five stats (STR, MGC, DEX, DEF, gauge).
void DrawRecordNumbers(const Records::CastRecord& c, RecordNumbersAt at, int colourKind = 1);
// The companion's level, experience and three stats (STR, MGC, DEX).
void DrawRecordNumbers(const Records::CompanionRecord& m, RecordNumbersAt at, int colourKind = 1);
// Hit points (4 digits at hpX) and their most (4 digits at maxX) on the row
// at y, then the sign between them (slot 64) at (signX, signY).
void DrawHitPoints(int64_t hp, int64_t maxHp, int32_t hpX, int32_t maxX, int32_t y, int32_t signX, int32_t signY);
// The item's 16 x 16 icon of the icon sheet (slot 64) with its shadow.
void DrawItemIcon(const Records::WeaponRecord& item, int32_t x, int32_t y);
// The element badge of kind 1 to 6 (slot 64, the row from y 16 to 32) in
// white without a shadow; nothing for kind 0 or below.
void DrawElementBadge(int16_t kind, int32_t x, int32_t y);
// The 128 x 128 weapon picture of a texture slot lying on its side (turned
// by 4.71 radians about (64, 128)): in black at (x + 1, y + 1), then in
// white at (x, y).
void DrawLyingPicture(int slot, int32_t x, int32_t y);
// An equipped piece's icon at (7, y) with its shadow, and its element badge
// at (23, y).
void DrawEquipmentIcon(const Records::WeaponRecord& item, int32_t y);
// Loads the weapon picture of `code` into slot 110 (no colour key) and
// draws it lying on its side with its shadow, its white copy's corner at
// (x, y). A picture that cannot be loaded leaves slot 110 empty, is named
// once on stderr, and the rest of the page is drawn all the same.
void DrawWeaponPicture(const std::string& code, int32_t x, int32_t y);

// The detail of an item of class `cls` in the lower part of a list page:
// the stat labels with the weapon's bonuses and picture or the armour's
// signs, then its name, icon, element and two note lines.
void DrawItemDetail(int16_t cls, const Records::WeaponRecord& item);

// ---- page draws (one sprite each; a failing draw draws nothing) ----
void DrawMenuPageA();    // page A at (50, 70)
void DrawMenuPageB();    // page B at (340, 70)
void DrawStatusPageA();  // page A at (195, 53)
void DrawStatusPageC();  // page C at (195, 300)
void DrawStatusPageB();  // page B at (350, 40)
void DrawRosterPageB();  // page B at (360, 100)
void DrawMoneyStripC();  // the top 256 x 64 of page C at (192, 3)
// The pop-up (the top 200 x 68 of page C) at (400, 35), fading out over the
// last 20 frames of ItemPopupTimer.
void DrawItemGetPopup();

// ---- the item-get pop-up ----
// Composes the pop-up of WeaponTable(itemClass, itemNumber) into page C:
// kind 2 a stolen item ("Steal!"), any other a picked-up one ("GetItem!").
// Weapons (classes below 13) show their picture. The caller starts the
// timer (ItemPopupTimer := 300).
void ShowItemGetPopup(int16_t itemClass, int16_t itemNumber, int16_t popupKind);
// The colour of the pop-up with `framesLeft` frames to go.
uint32_t ItemPopupColour(int16_t framesLeft);

// ---- the pages of the main menu and the status screen ----
// The leader and the companion: face, level, experience, hit points, the
// five stats with the difference the equipment makes, and the equipment
// (page A).
void ComposePartyPage();
// The visited rooms of the current map with their joins and the current
// room, under the room's label and badge (page B).
void ComposeAreaMapPage();
// The class the item list opens with and its first 14 entries (page B);
// sets ListTop to 1 and ListRows. Nothing while ListClass is below 0.
void ComposeItemPreviewPage();
// The owned items of class ListClass in the visible window, with the
// detail of the selected one (page B); sets ListRows (7 for equipment, 9
// for the other classes) and brings the selected usable item's note up to
// date. Nothing while ListClass is below 0.
void ComposeItemListPage();
// The leader's techniques that fit charge slot ListClass (page B); refills
// the list and sets ListRows to 12.
void ComposeSkillPage();

// The leader's status page (page A): name, level, experience, hit points,
// the five base stats, the techniques of its charge slots, the armour and
// the weapon with the weapon's picture (slot 11) and three bonuses. No
// background: the status screen's window shows through.
void ComposeStatusPage();
// The companion's page (page C) in pale yellow: name, level, experience,
// three stats, the weapon with its picture (slot 13) and three bonuses.
// Empty (transparent) without a companion.
void ComposeCompanionPage();

// The note a usable item shows while it cannot be used now.
inline constexpr const char* kUnusableNote = "現在は使用不能。";

}  // namespace modmenuTX
