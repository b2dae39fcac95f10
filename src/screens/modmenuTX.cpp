// The compose frame, the shared drawing of the pages, the page draws and the
// item-get pop-up.
#include "screens/modmenuTX.h"

#include <tuple>

#include "combat/modITEMDISPLAY.h"
#include "gamedata/DATAWEPITEM.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Window.h"
#include "screens/modCASTSET.h"

namespace modmenuTX {

namespace {

// Puts the back buffer back as the render target when a page is done, also
// when its drawing raised an error.
struct BackBufferOnExit {
    ~BackBufferOnExit() { DX3DM::SetRenderTarget(nullptr); }
};

// The page draws: page texture, source rectangle (whole page when not
// `part`), top left on the screen.
struct PagePlace {
    DX3DM::TexturePtr* page;
    bool part;
    DX3DM::RECT src;
    float x, y;
};
void DrawPage(const PagePlace& p, uint32_t colour) {
    DX3DM::SpriteDraw(p.page->get(), p.part ? &p.src : nullptr, 1, 1, 0, 0, 0, p.x, p.y, colour);
}

}  // namespace

void ComposePage(gfx::Texture* page, const std::function<void()>& content) {
    FormVM::Fps30Phase = 1;
    if (!page || !DX3DM::SetRenderTarget(page)) return;
    BackBufferOnExit restore;
    DX3DM::Clear(0x00000000u);
    content();
}

// ---- drawing conventions ----

void DrawShadowedText(gfx::Font* font, const std::string& text, int32_t left, int32_t top, int32_t right,
                      int32_t bottom, int format, uint32_t colour) {
    DX3DM::DrawText(font, kBlack, text, DX3DM::RECT{left + 2, top + 1, right, bottom}, format);
    DX3DM::DrawText(font, colour, text, DX3DM::RECT{left, top, right, bottom}, format);
}

void DrawCell(int slot, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y,
              uint32_t colour) {
    DX3DM::DrawTextureEx(slot, left, top, right, bottom, 1, 1, 0, 0, 0, x, y, colour);
}

void DrawShadowedCell(int slot, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y) {
    DrawCell(slot, left, top, right, bottom, x + 2, y + 1, kBlack);
    DrawCell(slot, left, top, right, bottom, x, y, kWhite);
}

void DrawNumbers(std::initializer_list<PageNumber> numbers, int colourKind) {
    for (const PageNumber& n : numbers) Window::DrawNumber(n.value, n.x, n.y, n.digits, colourKind);
}

namespace {

constexpr int32_t kStatColumnX = 165;
constexpr int32_t kStatRowPitch = 15;

void DrawLevelAndStats(int64_t level, int64_t exp, std::initializer_list<int64_t> stats, RecordNumbersAt at,
                       int colourKind) {
    Window::DrawNumber(level, at.levelX, at.levelY, 4, colourKind);
    Window::DrawNumber(exp, at.expX, at.expY, 8, colourKind);
    int32_t y = at.statsY;
    for (const int64_t stat : stats) {
        Window::DrawNumber(stat, kStatColumnX, y, 3, colourKind);
        y += kStatRowPitch;
    }
}

}  // namespace

void DrawRecordNumbers(const Records::CastRecord& c, RecordNumbersAt at, int colourKind) {
    DrawLevelAndStats(c.Level, c.Exp, {c.Strength, c.Magic, c.Dexterity, c.Defence, c.GaugeMax}, at, colourKind);
}

void DrawRecordNumbers(const Records::CompanionRecord& m, RecordNumbersAt at, int colourKind) {
    DrawLevelAndStats(m.Level, m.Exp, {m.Strength, m.Magic, m.Dexterity}, at, colourKind);
}

void DrawHitPoints(int64_t hp, int64_t maxHp, int32_t hpX, int32_t maxX, int32_t y, int32_t signX, int32_t signY) {
    DrawNumbers({{hp, hpX, y, 4}, {maxHp, maxX, y, 4}});
    DrawCell(kIconSlot, 190, 0, 200, 16, signX, signY, kWhite);
}

void DrawItemIcon(const Records::WeaponRecord& item, int32_t x, int32_t y) {
    DrawShadowedCell(kIconSlot, item.IconX, item.IconY, item.IconX + 16, item.IconY + 16, x, y);
}

void DrawElementBadge(int16_t kind, int32_t x, int32_t y) {
    if (kind <= 0) return;
    DrawCell(kIconSlot, (kind - 1) * 16, 16, kind * 16, 32, x, y, kWhite);
}

void DrawEquipmentIcon(const Records::WeaponRecord& item, int32_t y) {
    DrawItemIcon(item, 7, y);
    DrawElementBadge(item.Kind, 23, y);
}

void DrawLyingPicture(int slot, int32_t x, int32_t y) {
    for (const auto& [dx, dy, colour] : {std::tuple{1, 1, kBlack}, std::tuple{0, 0, kWhite}})
        DX3DM::DrawTextureEx(slot, 0, 0, 128, 128, 1, 1, 64, 128, 4.71f, x + dx, y + dy, colour);
}

void DrawWeaponPicture(const std::string& code, int32_t x, int32_t y) {
    // A picture that does not load no longer ends the game: the slot stays
    // empty (named once on stderr) and the page shows the rest.
    modCASTSET::LoadWeaponPictureInto(kItemPictureSlot, code, 0);
    DrawLyingPicture(kItemPictureSlot, x, y);
}

// ---- page draws ----

// Page, source, place: one row per draw operation.
const PagePlace kMenuPageA{&DX3DM::PageTextureA, false, {}, 50, 70};
const PagePlace kMenuPageB{&DX3DM::PageTextureB, false, {}, 340, 70};
const PagePlace kStatusPageA{&DX3DM::PageTextureA, false, {}, 195, 53};
const PagePlace kStatusPageC{&DX3DM::PageTextureC, false, {}, 195, 300};
const PagePlace kStatusPageB{&DX3DM::PageTextureB, false, {}, 350, 40};
const PagePlace kRosterPageB{&DX3DM::PageTextureB, false, {}, 360, 100};
const PagePlace kMoneyStripC{&DX3DM::PageTextureC, true, {0, 0, 256, 64}, 192, 3};
const PagePlace kItemGetPopup{&DX3DM::PageTextureC, true, {0, 0, 200, 68}, 400, 35};

void DrawMenuPageA() { DrawPage(kMenuPageA, kWhite); }
void DrawMenuPageB() { DrawPage(kMenuPageB, kWhite); }
void DrawStatusPageA() { DrawPage(kStatusPageA, kWhite); }
void DrawStatusPageC() { DrawPage(kStatusPageC, kWhite); }
void DrawStatusPageB() { DrawPage(kStatusPageB, kWhite); }
void DrawRosterPageB() { DrawPage(kRosterPageB, kWhite); }
void DrawMoneyStripC() { DrawPage(kMoneyStripC, kWhite); }
void DrawItemGetPopup() { DrawPage(kItemGetPopup, ItemPopupColour(modITEMDISPLAY::ItemPopupTimer)); }

// ---- the item-get pop-up ----

namespace {
// The fade of the pop-up's last frames: below this many frames left, this
// alpha; the last row that holds wins. Above them it is opaque.
struct FadeStep {
    int16_t below;
    uint32_t alpha;
};
constexpr FadeStep kPopupFade[] = {{20, 0xDD}, {16, 0xAA}, {12, 0x88}, {8, 0x66}, {4, 0x44}};
}  // namespace

uint32_t ItemPopupColour(int16_t framesLeft) {
    uint32_t alpha = 0xFF;
    for (const FadeStep& s : kPopupFade)
        if (framesLeft < s.below) alpha = s.alpha;
    return alpha << 24 | 0xFFFFFFu;
}

void ShowItemGetPopup(int16_t itemClass, int16_t itemNumber, int16_t popupKind) {
    const Records::WeaponRecord* item = DATAWEPITEM::FindCell(itemClass, itemNumber);
    ComposePage(DX3DM::PageTextureC.get(), [&] {
        DX3DM::DrawTexture(kBackgroundSlot, -10, -10, kWhite);
        if (item && itemClass < 13) DrawWeaponPicture(item->Code, -24, -90);
        DrawShadowedText(DX3DM::SmallFont.get(), popupKind == 2 ? "Steal!" : "GetItem!", 8, 50, 256, 128, 0);
        // A cell outside the item table shows the caption alone.
        if (!item) return;
        DrawShadowedText(DX3DM::SmallFont.get(), item->Name, 40, 3, 256, 128, 0);
        DrawItemIcon(*item, 2, 3);
        DrawElementBadge(item->Kind, 18, 3);
    });
}

}  // namespace modmenuTX
