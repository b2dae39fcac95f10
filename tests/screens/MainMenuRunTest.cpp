// The main menu through the real main loop, headless, on the placeholder
// game folder: a key script opens it, moves to the item row, enters the
// item list, changes the class, leaves the list and closes the menu; the
// shots show the pages at their places, the cursor and the frozen field.
#include "ShotCompare.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "screens/modmenuMAIN.h"

namespace {

using namespace ActorSlots;
using shottest::At;
using shottest::Box;
using shottest::Changed;

constexpr uint32_t kLeaderRed = 0xD02020u;  // the sheet, before the room's light

class MainMenuRun : public shottest::PlaceholderRun {
protected:
    void SetUp() override {
        PlaceholderRun::SetUp();
        DATAWEPITEM::WeaponTable[15][1].Owned = 3;
        DATAWEPITEM::WeaponTable[15][2].Owned = 1;
        DATAWEPITEM::WeaponTable[5][3].Owned = 1;
        ActorX[1] = 200;
        ActorY[1] = 440;
        modMAP::MapMaxX = modMAP::MapMaxY = 3;
        modMAP::EnterRoom();
        ReadyField(kLeaderRed);
    }
};

TEST_F(MainMenuRun, OpenBrowseTheItemsAndClose) {
    std::string error;
    // The entry fade is over by pass 60; the menu takes no keys during one.
    ASSERT_TRUE(FormVM::ParseKeyScript("70 Escape down\n71 Escape up\n"     // open
                                       "80 Down down\n81 Down up\n"         // row 2
                                       "90 Down down\n91 Down up\n"         // row 3: the item preview
                                       "110 Z down\n111 Z up\n"             // the item list
                                       "130 Right down\n131 Right up\n"     // the next class
                                       "150 Escape down\n151 Escape up\n"   // back to the rows
                                       "160 Escape down\n161 Escape up\n",  // back to the field
                                       FormVM::Run.keys, error))
        << error;
    ShootAt({69, 100, 105, 120, 125, 140, 170});

    struct Expect {
        int pass;
        int16_t mode, level, row, listClass;
    } expects[] = {
        {69, 1, 0, 0, 0},   {70, 8, 1, 1, 15}, {85, 8, 1, 2, 15}, {100, 8, 1, 3, 15},
        {120, 8, 3, 3, 15}, {140, 8, 3, 3, 5}, {155, 8, 1, 1, 5}, {170, 1, 1, 1, 5},
    };
    size_t next = 0;
    float x = 0, y = 0;
    for (int pass = 1; pass <= 170; ++pass) {
        FormVM::RendPass();
        if (pass == 69) {
            x = ActorX[1];
            y = ActorY[1];
        }
        if (pass > 70 && pass < 160) {
            EXPECT_EQ(hensu::FieldState, 3) << pass;
            EXPECT_FLOAT_EQ(ActorX[1], x) << pass;
            EXPECT_FLOAT_EQ(ActorY[1], y) << pass;
        }
        if (next < std::size(expects) && expects[next].pass == pass) {
            const Expect& e = expects[next++];
            SCOPED_TRACE(pass);
            EXPECT_EQ(FormVM::GameMode, e.mode);
            EXPECT_EQ(modmenuMAIN::MenuLevel, e.level);
            EXPECT_EQ(modmenuMAIN::MenuCursor, e.row);
            EXPECT_EQ(modmenuMAIN::ListClass, e.listClass);
        }
    }
    EXPECT_EQ(FormVM::QuitFlag, 0);

    const auto field = Shot(69), preview = Shot(100), list = Shot(120), nextClass = Shot(140), after = Shot(170);
    // The pages' frames: page A's left edge at x 51, page B's at x 341 (the
    // page's own column 0 is black); nothing of them on the field.
    for (const auto* shot : {&preview, &list, &nextClass}) {
        EXPECT_EQ(At(*shot, 51, 200), 0xE6E6FFu);
        EXPECT_EQ(At(*shot, 341, 200), 0xE6E6FFu);
        EXPECT_EQ(At(*shot, 50 + 254, 200), 0xE6E6FFu) << "256 wide";
        EXPECT_EQ(At(*shot, 200, 71), 0xE6E6FFu) << "its top at y 71";
    }
    EXPECT_NE(At(field, 51, 200), 0xE6E6FFu);
    EXPECT_NE(At(after, 341, 200), 0xE6E6FFu);
    // The list pages differ from the preview and from each other.
    int changed = 0;
    for (int yy = 110; yy < 320; ++yy)
        for (int xx = 345; xx < 590; ++xx)
            if (At(list, xx, yy) != At(nextClass, xx, yy)) ++changed;
    EXPECT_GT(changed, 50) << "another class on the list page";

    // Between two shots of one page only the cursor's glow changes: the
    // cursor stands beside row 3, then beside the list's first row, and
    // nothing else of the screen moves.
    const Box row = Changed(preview, Shot(105)), entry = Changed(list, Shot(125));
    EXPECT_GT(row.count, 20);
    EXPECT_TRUE(row.Within(285, 372, 310, 396)) << row;
    EXPECT_GT(entry.count, 20);
    EXPECT_TRUE(entry.Within(358, 108, 382, 130)) << entry;

    // The frozen field: the leader stands where it stood, drawn behind the
    // pages, before, during and after the menu.
    const uint32_t leader = At(field, 200, 400);
    EXPECT_GT(leader >> 16, 2 * ((leader >> 8) & 0xFF)) << std::hex << leader << " is the leader's red";
    for (const auto* shot : {&preview, &list, &after}) EXPECT_EQ(At(*shot, 200, 400), leader);
}

}  // namespace
