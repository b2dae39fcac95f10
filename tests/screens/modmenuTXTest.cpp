// The compose frame, the page draws and the item-get pop-up.
#include <map>
#include <sstream>
#include <stdexcept>

#include "MenuFixture.h"
#include "actors/gameMain.h"
#include "combat/modITEMDISPLAY.h"
#include "field/modMAP.h"
#include "screens/modmenuTX.h"

namespace {

using namespace menutest;
using Records::WeaponRecord;

std::string Turned(const std::string& cell) { return cell + " turned 4.71 about (64,128)"; }

class PageTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Item(5, 2, "試しの剣", "tsw1", 32, 48, 3);
        Item(13, 4, "試しの鎧", "tar1", 64, 0, 0);
        Item(15, 1, "試しの薬", "tpo1", 16, 32, 0);
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "bcag" / "cgc" / "tsw1.vwn", 128, 128, 0xFF806040u));
    }
    static void Item(int cls, int n, const std::string& name, const std::string& code, int16_t ix, int16_t iy,
                     int16_t kind) {
        WeaponRecord& w = DATAWEPITEM::WeaponTable[cls][n];
        w.Name = name;
        w.Code = code;
        w.IconX = ix;
        w.IconY = iy;
        w.Kind = kind;
    }
    static uint32_t PixelOf(gfx::Texture* t, int x, int y) {
        return gfx::ReadTarget(t)[static_cast<size_t>(y) * gfx::Width(t) + x];
    }
};

// The frame of every composition: the page is cleared to transparent, the
// content is drawn into it (also on a frame the 30-frames setting skips),
// the back buffer is the target again and the phase stays 1, so the rest of
// the frame draws too; an error inside still gives the back buffer back.
TEST_F(PageTest, TheComposeFrame) {
    gfx::Texture* c = DX3DM::PageTextureC.get();
    ASSERT_TRUE(DX3DM::SetRenderTarget(c));
    DX3DM::Clear(0xFFFF0000u);
    DX3DM::SetRenderTarget(nullptr);
    ConfigFile::Fps30Mode = true;
    FormVM::Fps30Phase = 0;

    modmenuTX::ShowItemGetPopup(15, 1, 1);
    EXPECT_EQ(PageC(), Lines(Whole("62", -10, -10), Shadowed("GetItem!", 8, 50, 256, 128),
                             Shadowed("試しの薬", 40, 3, 256, 128), Icon(16, 32, 2, 3)));
    EXPECT_EQ(FormVM::Fps30Phase, 1);
    EXPECT_EQ(gfx::CurrentRenderTarget(), nullptr);
    EXPECT_EQ(PixelOf(c, 250, 5) >> 24, 0u) << "beyond the background the page is transparent";
    EXPECT_EQ(PixelOf(c, 100, 100), 0xFFFFFFFFu) << "the background";
    DX3DM::DrawTexture(98, 0, 450, kWhite);
    EXPECT_EQ(Take(""), Lines(Whole("98", 0, 450))) << "the rest of the frame draws";

    EXPECT_THROW(modmenuTX::ComposePage(c, [] { throw std::runtime_error("broken page"); }), std::runtime_error);
    EXPECT_EQ(gfx::CurrentRenderTarget(), nullptr);
}

TEST_F(PageTest, EachPageDrawIsOneSpriteAtItsPlace) {
    modITEMDISPLAY::ItemPopupTimer = 150;
    struct Case {
        void (*draw)();
        std::string line;
    } cases[] = {
        {modmenuTX::DrawMenuPageA, Whole("PageTextureA", 50, 70)},
        {modmenuTX::DrawMenuPageB, Whole("PageTextureB", 340, 70)},
        {modmenuTX::DrawStatusPageA, Whole("PageTextureA", 195, 53)},
        {modmenuTX::DrawStatusPageC, Whole("PageTextureC", 195, 300)},
        {modmenuTX::DrawStatusPageB, Whole("PageTextureB", 350, 40)},
        {modmenuTX::DrawRosterPageB, Whole("PageTextureB", 360, 100)},
        {modmenuTX::DrawMoneyStripC, "PageTextureC (0,0)-(256,64) @(192,3) #FFFFFFFF"},
        {modmenuTX::DrawItemGetPopup, "PageTextureC (0,0)-(200,68) @(400,35) #FFFFFFFF"},
    };
    for (const Case& c : cases) {
        c.draw();
        EXPECT_EQ(Take(""), Lines(c.line));
    }
    DX3DM::PageTextureB.reset();
    modmenuTX::DrawMenuPageB();
    EXPECT_TRUE(calls.empty()) << "no page, no draw, no fault";
}

// By class (weapons show their picture), kind (the caption) and element
// (the badge). Other items leave slot 110 as it was.
TEST_F(PageTest, ThePopupByClassKindAndElement) {
    const std::vector<uint32_t> px(4, 0xFFFFFFFFu);
    const DX3DM::TexturePtr old = gfx::CreateTexture(2, 2, px.data(), "old");
    DX3DM::TextureSlots[110] = old;
    modmenuTX::ShowItemGetPopup(13, 4, 2);
    EXPECT_EQ(PageC(), Lines(Whole("62", -10, -10), Shadowed("Steal!", 8, 50, 256, 128),
                             Shadowed("試しの鎧", 40, 3, 256, 128), Icon(64, 0, 2, 3)));
    EXPECT_EQ(DX3DM::TextureSlots[110], old);

    modmenuTX::ShowItemGetPopup(5, 2, 1);
    EXPECT_EQ(PageC(), Lines(Whole("62", -10, -10), Turned(Cell(110, 0, 0, 128, 128, -23, -89, kBlack)),
                             Turned(Cell(110, 0, 0, 128, 128, -24, -90)), Shadowed("GetItem!", 8, 50, 256, 128),
                             Shadowed("試しの剣", 40, 3, 256, 128), Icon(32, 48, 2, 3), Badge(3, 18, 3)));
    EXPECT_NE(DX3DM::TextureSlots[110], old);

    modmenuTX::ShowItemGetPopup(15, 1, 0);
    EXPECT_EQ(PageC()[1], Text("GetItem!", 10, 51, 256, 128, kBlack)) << "any kind but 2 is a pickup";
    modmenuTX::ShowItemGetPopup(21, 1, 2);
    EXPECT_EQ(PageC(), Lines(Whole("62", -10, -10), Shadowed("Steal!", 8, 50, 256, 128)))
        << "a cell outside the table shows the caption alone";
}

// A weapon whose picture is missing shows the rest of the pop-up; the slot
// is left empty and the file is named once.
TEST_F(PageTest, AMissingWeaponPictureLeavesTheSlotEmpty) {
    Item(5, 3, "無い剣", "nopic", 0, 0, 1);
    testing::internal::CaptureStderr();
    modmenuTX::ShowItemGetPopup(5, 3, 1);
    modmenuTX::ShowItemGetPopup(5, 3, 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(PageC(), Lines(Whole("62", -10, -10), Shadowed("GetItem!", 8, 50, 256, 128),
                             Shadowed("無い剣", 40, 3, 256, 128), Icon(0, 0, 2, 3), Badge(1, 18, 3),
                             Whole("62", -10, -10), Shadowed("GetItem!", 8, 50, 256, 128),
                             Shadowed("無い剣", 40, 3, 256, 128), Icon(0, 0, 2, 3), Badge(1, 18, 3)));
    EXPECT_EQ(DX3DM::TextureSlots[110], nullptr);
    std::istringstream lines(err);
    int named = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.find("nopic.vwn") != std::string::npos) ++named;
    EXPECT_EQ(named, 1) << err;
}

// The field counts the timer down and draws the pop-up while pop-ups are
// on: 280 frames opaque, then four frames of each fading step; with them
// off the timer runs down all the same.
TEST_F(PageTest, ThePopupFadesOverItsLastFramesAndTheTimerRunsWhileOff) {
    modMAP::RoomX = 1;
    modMAP::RoomY = 1;
    for (int16_t enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        hensu::ItemPopupEnabled = enabled;
        modITEMDISPLAY::ItemPopupTimer = 300;
        std::map<uint32_t, int> frames;  // alpha -> frames drawn
        for (int frame = 0; frame < 310; ++frame) {
            calls.clear();
            gameMain::FieldFrame();
            for (const DX3DM::DrawCall& c : calls)
                if (c.texture == "PageTextureC") ++frames[c.color >> 24];
        }
        EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 0);
        const std::map<uint32_t, int> expected =
            enabled ? std::map<uint32_t, int>{{0xFF, 280}, {0xDD, 4}, {0xAA, 4}, {0x88, 4}, {0x66, 4}, {0x44, 4}}
                    : std::map<uint32_t, int>{};
        EXPECT_EQ(frames, expected);
    }
}

}  // namespace
