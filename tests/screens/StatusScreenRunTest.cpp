// The usable items and the status screen through the real main loop,
// headless, on the placeholder game folder: a key script opens the menu,
// uses the healing item, enters the status screen, equips a spare weapon,
// places a technique in a charge slot and returns; then the return ring
// takes the party to a home forest module and the warp ring back to the
// coast module it left. The shots show the screen (portraits, both pages,
// the list, the cursor) and the party page's new difference.
#include "ShotCompare.h"
#include "field/MapModules.h"
#include "field/TestMapModule.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/SaveFixture.h"
#include "platform/Files.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuSTS.h"
#include "support/LabelInk.h"

namespace {

using namespace ActorSlots;
using shottest::At;
using shottest::Box;
using shottest::Changed;

class StatusScreenRun : public shottest::PlaceholderRun {
protected:
    void SetUp() override {
        PlaceholderRun::SetUp();
        gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\MAP\\dat-1\\"));
        DATAWEPITEM::WeaponTable[15][1].Owned = 2;  // the healing item
        DATAWEPITEM::WeaponTable[15][7].Owned = 1;  // the return ring
        DATAWEPITEM::WeaponTable[15][8].Owned = 1;  // the warp ring
        DATAWEPITEM::WeaponTable[1][2].Owned = 1;   // a spare lance
        Records::CastRecord& c = FILESYSTEM::CastTable[1];
        c.ChargeStages = 3;
        c.Hp = 30;
        c.MaxHp = 200;
        ActorTable[1].Hp = 30;
        ActorTable[1].MaxHp = 200;
        hensu::CompanionIndex = 2;
        modCASTSET::ApplyCompanionStats();
        modCASTSET::LoadCompanionPortraits();
        modCASTSET::LoadCompanionWeaponPicture();
        modCASTSET::LoadCastPortraits();
        modCASTSET::LoadWeaponPicture();

        testmap::Install();
        savetest::InstallHomeForest();
        modMAP::BuildMapByNumber(7);
        modMAP::RoomX = 2;
        modMAP::RoomY = 1;
        ActorX[1] = 200;
        ActorY[1] = 440;
        modMAP::EnterRoom();
        ReadyField(0xD02020u);
    }
    void TearDown() override {
        modMAP::ClearMapModuleReplacements();
        PlaceholderRun::TearDown();
    }
};

TEST_F(StatusScreenRun, HealEquipPlaceAndTheRings) {
    std::string error;
    // Every key is held for one pass. The entry fades are over 60 passes
    // after a room is entered; the menu takes no keys during one.
    ASSERT_TRUE(FormVM::ParseKeyScript("70 Escape down\n71 Escape up\n"    // the menu
                                       "80 Down down\n81 Down up\n"        // row 2
                                       "90 Down down\n91 Down up\n"        // row 3
                                       "100 Z down\n101 Z up\n"            // the usable items
                                       "110 Z down\n111 Z up\n"            // the healing item
                                       "120 Escape down\n121 Escape up\n"  // back to row 1
                                       "130 Down down\n131 Down up\n"      // row 2
                                       "140 Z down\n141 Z up\n"            // the status screen, weapon row
                                       "150 Z down\n151 Z up\n"            // the weapon list
                                       "160 Z down\n161 Z up\n"            // the spare lance
                                       "170 Escape down\n171 Escape up\n"  // the list closed
                                       "180 Up down\n181 Up up\n"          // the armour row
                                       "190 Up down\n191 Up up\n"          // charge slot 3
                                       "200 Z down\n201 Z up\n"            // its techniques
                                       "210 Down down\n211 Down up\n"      // the second
                                       "220 Z down\n221 Z up\n"            // placed
                                       "230 Escape down\n231 Escape up\n"  // the list closed
                                       "240 Escape down\n241 Escape up\n"  // the main menu
                                       "260 Down down\n261 Down up\n"
                                       "270 Down down\n271 Down up\n"
                                       "280 Z down\n281 Z up\n"            // the usable items
                                       "290 Down down\n291 Down up\n"      // the return ring
                                       "300 Z down\n301 Z up\n"            // home
                                       "370 Escape down\n371 Escape up\n"  // the menu at home
                                       "380 Down down\n381 Down up\n"
                                       "390 Down down\n391 Down up\n"
                                       "400 Z down\n401 Z up\n"            // the usable items
                                       "410 Down down\n411 Down up\n"      // the warp ring
                                       "420 Z down\n421 Z up\n",           // back to the coast
                                       FormVM::Run.keys, error))
        << error;
    ShootAt({69, 75, 165, 195, 199, 250});

    struct Expect {
        int pass;
        int16_t mode, menuLevel, statusLevel, statusRow;
    } expects[] = {
        {75, 8, 1, 0, 0},   {115, 8, 3, 0, 0},  {145, 8, 2, 2, 7},  {155, 8, 2, 3, 7}, {175, 8, 2, 2, 7},
        {195, 8, 2, 2, 3},  {205, 8, 2, 3, 3},  {235, 8, 2, 2, 3},  {245, 8, 1, 2, 3}, {305, 1, 3, 2, 3},
        {425, 1, 3, 2, 3},
    };
    const Records::CastRecord& c = FILESYSTEM::CastTable[1];
    size_t next = 0;
    for (int pass = 1; pass <= 430; ++pass) {
        FormVM::RendPass();
        if (next < std::size(expects) && expects[next].pass == pass) {
            const Expect& e = expects[next++];
            SCOPED_TRACE(pass);
            EXPECT_EQ(FormVM::GameMode, e.mode);
            EXPECT_EQ(modmenuMAIN::MenuLevel, e.menuLevel);
            EXPECT_EQ(modmenuSTS::StatusLevel, e.statusLevel);
            EXPECT_EQ(modmenuSTS::StatusCursor, e.statusRow);
        }
        if (pass == 115) {
            EXPECT_EQ(ActorTable[1].Hp, 130) << "healed";
            EXPECT_EQ(DATAWEPITEM::WeaponTable[15][1].Owned, 1);
        }
        if (pass == 165) {
            EXPECT_EQ(c.WeaponNumber, 2) << "the spare lance";
            EXPECT_EQ(DATAWEPITEM::WeaponTable[1][1].Owned, 1) << "the old one in the stock";
        }
        if (pass == 225) {
            EXPECT_EQ(c.SlotTech[3], 2);
        }
        if (pass == 305) {
            EXPECT_EQ(modMAP::MapName, "安らぎの森");
            EXPECT_EQ(modMAP::RoomX, 3);
            EXPECT_EQ(modMAP::RoomY, 3);
            EXPECT_EQ(modmenuMAIN::ReturnPointMap, "海岸");
            EXPECT_EQ(modmenuMAIN::ReturnPointRoomX, 2);
            EXPECT_EQ(modmenuMAIN::ReturnPointRoomY, 1);
            EXPECT_EQ(hensu::FieldState, 0);
        }
    }
    EXPECT_EQ(modMAP::MapName, "海岸") << "the warp ring came back";
    EXPECT_EQ(modMAP::RoomX, 2);
    EXPECT_EQ(modMAP::RoomY, 1);
    EXPECT_EQ(ActorX[1], modmenuMAIN::ReturnPointX);
    EXPECT_EQ(DATAWEPITEM::WeaponTable[15][8].Owned, 0);
    EXPECT_EQ(FormVM::QuitFlag, 0);

    const auto field = Shot(69), menu = Shot(75), list = Shot(165), rows = Shot(195), party = Shot(250);
    const auto labels = folder.Path() / "templ/ic/stsicon.vnn";
    // (the status page's left 29 columns: the list page covers the rest)
    const testsupport::CellInk statRows = testsupport::InkOf(labels, 50, 0, 79, 75);
    const testsupport::CellInk companionRows = testsupport::InkOf(labels, 50, 0, 100, 45);
    ASSERT_GT(statRows.strokes, 80) << "five labels drawn";
    ASSERT_GT(companionRows.strokes, 60);
    // The portraits: the leader's left of the status page, the companion's
    // below the list page; neither on the field.
    for (const auto* shot : {&list, &rows}) {
        EXPECT_EQ(At(*shot, 100, 153), 0xE678A0u) << "the leader's portrait";
        EXPECT_EQ(At(*shot, 508, 320), 0x78DC8Cu) << "the companion's portrait";
        // The pages' stat labels, as the placeholder tool drew them: the
        // status page's five rows at (195 + 126, 53), the companion's three
        // at (195 + 126, 300) in pale yellow.
        EXPECT_EQ(testsupport::InkShown(*shot, statRows, 321, 53), static_cast<int>(statRows.px.size()));
        EXPECT_EQ(testsupport::InkShown(*shot, companionRows, 321, 300, 0xFFFF66u),
                  static_cast<int>(companionRows.px.size()));
    }
    EXPECT_LT(testsupport::InkShown(field, statRows, 321, 53), static_cast<int>(statRows.px.size()) / 2);
    EXPECT_NE(At(field, 100, 153), 0xE678A0u);
    EXPECT_NE(At(field, 508, 320), 0x78DC8Cu);
    // The list page (its frame's left column) only while a list is open.
    EXPECT_EQ(At(list, 351, 200), 0xE6E6FFu);
    EXPECT_NE(At(rows, 351, 200), 0xE6E6FFu);

    // Between two shots of the rows only the cursor's glow changes, beside
    // charge slot 3.
    const Box cursor = Changed(rows, Shot(199));
    EXPECT_GT(cursor.count, 20);
    EXPECT_TRUE(cursor.Within(210, 157, 235, 181)) << cursor;

    // The party page after the swap shows the lance's other differences
    // (the column right of the stats) and its name and icon.
    const Box differences = Changed(menu, party, 250, 126, 300, 190);
    EXPECT_GT(differences.count, 20) << differences;
    const Box weaponRow = Changed(menu, party, 55, 218, 300, 236);
    EXPECT_GT(weaponRow.count, 20) << weaponRow;
}

}  // namespace
