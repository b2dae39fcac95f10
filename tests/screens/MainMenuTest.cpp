// The main menu: opening, the held directions and their repeat, the rows
// and their sounds, closing, the item list's keys, and what the frame draws.
#include <map>

#include "MenuFixture.h"
#include "actors/acKYOTU.h"
#include "combat/modITEMDISPLAY.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "platform/Particle.h"
#include "screens/gameOVER.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuSTS.h"
#include "support/RecordingMixer.h"

namespace {

using namespace menutest;
using namespace modmenuMAIN;

constexpr int kDown = sys::VK_DOWN, kUp = sys::VK_UP, kLeft = sys::VK_LEFT, kRight = sys::VK_RIGHT;
constexpr int kEsc = sys::VK_ESCAPE, kEnter = sys::VK_RETURN;

class MainMenu : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        DX3DM::ReleaseSound();
        for (const char* s : {"item", "kira1", "kira2", "comm1", "can1"})
            folder.Write(std::string("def/") + s + ".vrw", "RIFF");
        modMAP::RoomX = modMAP::RoomY = 1;
        modMAP::MapMaxX = modMAP::MapMaxY = 3;
        modMAP::CurrentRoom().Visited = 1;
        FormVM::GameMode = 1;
        Particle::SetStartRecorder(&effects);
    }
    void TearDown() override {
        Particle::SetStartRecorder(nullptr);
        DX3DM::ReleaseSound();
        MenuTest::TearDown();
    }
    // The sounds played since the last call: "group name".
    std::vector<std::string> Sounds() { return sounds.Take(); }
    static void Own(int cls, int n, int16_t count = 1) { DATAWEPITEM::WeaponTable[cls][n].Owned = count; }
    // Opens the menu, lets go of every key and runs a frame, so that its
    // latches are free.
    void OpenReleased() {
        OpenMainMenu();
        MainMenuFrame();
        calls.clear();
        Sounds();
        effects.clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) MainMenuFrame();
    }
    // Holds the key for one frame, then lets it go for one.
    void Tap(int vk) {
        Hold(vk);
        MainMenuFrame();
        Release(vk);
        MainMenuFrame();
    }
    // The lines drawn to a page since the last Take of it.
    bool Composed(const std::string& target) { return !Take(target).empty(); }

    MenuSounds sounds;
    std::vector<Particle::StartedEffect> effects;
};

TEST_F(MainMenu, OpeningTheMenu) {
    Own(3, 2);
    Own(15, 4);
    ActorSlots::ActorTable[1].Hp = 41;
    ActorSlots::ActorTable[1].MaxHp = 90;
    OpenMainMenu();
    EXPECT_EQ(FormVM::GameMode, 8);
    EXPECT_EQ(MenuLevel, 1);
    EXPECT_EQ(MenuCursor, 1);
    EXPECT_EQ(hensu::FieldState, 3);
    EXPECT_EQ(hensu::CancelLatch, 1);
    EXPECT_EQ(hensu::ConfirmLatch, 1);
    EXPECT_EQ(MenuRepeatDown, 100);
    EXPECT_EQ(MenuRepeatUp, 100);
    EXPECT_TRUE(Composed("PageTextureA")) << "the party page";
    EXPECT_EQ(PageB().at(1), Cell(60, 0, 48, 32, 64, 112, 8)) << "the area map";
    EXPECT_EQ(ListClass, 15) << "the usable items come first";
    EXPECT_EQ(ListCount, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"1 item", "1 kira1"}));
    EXPECT_EQ(FILESYSTEM::CastTable[1].Hp, 41);
    EXPECT_EQ(FILESYSTEM::CastTable[1].MaxHp, 90);

    Own(15, 4, 0);
    OpenMainMenu();
    EXPECT_EQ(ListClass, 3) << "round to the first class";
    Own(3, 2, 0);
    OpenMainMenu();
    EXPECT_EQ(ListClass, -1);
}

// Down held from the opening: 100 frames of waiting, then a move every 21st
// frame, row 4 followed by row 1; Up on row 1 goes to row 4. Each move
// starts the effect and plays its sounds.
TEST_F(MainMenu, AHeldDirectionWaitsThenRepeats) {
    Hold(kDown);
    OpenMainMenu();
    std::vector<std::pair<int, int16_t>> moves;  // frame, row
    for (int frame = 1; frame <= 190; ++frame) {
        const int16_t before = MenuCursor;
        MainMenuFrame();
        if (MenuCursor != before) moves.emplace_back(frame, MenuCursor);
    }
    EXPECT_EQ(moves, (std::vector<std::pair<int, int16_t>>{{101, 2}, {122, 3}, {143, 4}, {164, 1}, {185, 2}}));
    ASSERT_EQ(effects.size(), 5u);
    EXPECT_EQ(effects[0].key, "PRL7J");
    EXPECT_DOUBLE_EQ(effects[0].x, modBackHyoziH::CameraX + 270);
    EXPECT_DOUBLE_EQ(effects[0].y, 325 + 25 * 2);
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()),
              (std::vector<std::string>{"3 comm1", "3 kira2"}));
    Release(kDown);
    MainMenuFrame();
    EXPECT_EQ(MenuRepeatDown, 0) << "let go, the counter is cleared";

    MenuCursor = 1;
    Tap(kUp);
    EXPECT_EQ(MenuCursor, 4);
    Tap(kDown);
    EXPECT_EQ(MenuCursor, 1);
}

// The key that opened the menu does nothing until it has been let go;
// then cancel closes the menu without a sound and clears the pop-up, the
// charge and the field's latches.
TEST_F(MainMenu, TheOpeningKeyAndClosing) {
    Hold(kEsc);
    OpenMainMenu();
    Sounds();
    Frames(30);
    EXPECT_EQ(FormVM::GameMode, 8);
    Release(kEsc);
    MainMenuFrame();
    EXPECT_EQ(hensu::CancelLatch, 0);

    modITEMDISPLAY::ItemPopupTimer = 120;
    acKYOTU::ChargeMeter = 33;
    acKYOTU::AttackKeyLatch = 0;
    acKYOTU::JumpKeyLatch = 0;
    Hold(kEsc);
    MainMenuFrame();
    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(hensu::FieldState, 0);
    EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 0);
    EXPECT_EQ(acKYOTU::ChargeMeter, 0);
    EXPECT_EQ(acKYOTU::AttackKeyLatch, 1);
    EXPECT_EQ(acKYOTU::JumpKeyLatch, 1);
    EXPECT_EQ(hensu::CancelLatch, 1);
    EXPECT_EQ(hensu::ConfirmLatch, 1);
    EXPECT_TRUE(Sounds().empty());

    // A decide key held at the opening does not choose row 1 either.
    Release(kEsc);
    Hold(kEnter);
    OpenMainMenu();
    Frames(5);
    EXPECT_EQ(FormVM::GameMode, 8);
    Release(kEnter);
    MainMenuFrame();
    Tap(kEnter);
    EXPECT_EQ(FormVM::GameMode, 1) << "row 1 returns to the field";
    EXPECT_EQ(acKYOTU::AttackKeyLatch, 1);
}

// The directions are still read in the frame in which cancel closed the
// menu, and no input at all while a colour fade runs.
TEST_F(MainMenu, TheClosingFrameAndTheFade) {
    OpenReleased();
    Hold(kEsc);
    Hold(kDown);
    MainMenuFrame();
    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(MenuCursor, 2);
    Release(kEsc);
    Release(kDown);

    OpenReleased();
    modBackHyoziH::TintFadeCounter = 5;
    Hold(kDown);
    Frames(3);
    EXPECT_EQ(MenuCursor, 1);
    EXPECT_EQ(modBackHyoziH::TintFadeCounter, 2) << "the fade goes on";
}

// Each row confirmed: its sounds in the row's group, the pop-up cleared,
// its effect; row 3 only with owned items.
TEST_F(MainMenu, TheRows) {
    struct Case {
        int16_t row;
        bool owned;
        int16_t level, mode, cancelLatch, confirmLatch;
        int statusCalls, endCalls;
    } cases[] = {
        {2, true, 1, 8, 60, 60, 1, 0},
        {3, true, 3, 8, 60, 60, 0, 0},
        {3, false, 1, 8, 0, 1, 0, 0},
        {4, true, 1, 10, 1, 60, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.owned ? "" : ", nothing owned"));
        Own(15, 4, c.owned ? 1 : 0);
        OpenReleased();
        MenuCursor = c.row;
        modITEMDISPLAY::ItemPopupTimer = 50;
        const int status = modmenuSTS::OpenStatusScreenCalls;
        Hold(kEnter);
        MainMenuInput();
        Release(kEnter);
        const std::string group = std::to_string(c.row);
        EXPECT_EQ(Sounds(), (std::vector<std::string>{group + " item", group + " kira1"}));
        EXPECT_EQ(modITEMDISPLAY::ItemPopupTimer, 0);
        EXPECT_EQ(MenuLevel, c.level);
        EXPECT_EQ(FormVM::GameMode, c.mode);
        EXPECT_EQ(hensu::CancelLatch, c.cancelLatch);
        EXPECT_EQ(hensu::ConfirmLatch, c.confirmLatch);
        EXPECT_EQ(modmenuSTS::OpenStatusScreenCalls - status, c.statusCalls);
        if (c.endCalls) {
            EXPECT_EQ(gameOVER::GameOverChoice, 2) << "the end choice opens on its title row";
        }
        if (c.level == 3) {
            EXPECT_EQ(ListCursor, 1);
            EXPECT_TRUE(Composed("PageTextureB")) << "the item list";
        }
    }
}

// What the frame draws over the field: the HUD and the left page except on
// row 4, the right page on rows 1 and 2 and on row 3 with owned items, the
// four row labels and the cursor.
TEST_F(MainMenu, TheFrameDrawsThePagesRowsAndCursor) {
    const std::vector<std::string> labels = {
        Cell(60, 128, 64, 192, 80, 285, 338), Cell(60, 0, 64, 55, 80, 285, 358),
        Cell(60, 0, 32, 50, 48, 285, 378), Cell(60, 202, 64, 250, 80, 285, 398)};
    auto cursor = [](int x, int y) {
        return Cell(18, 32 * FormVM::CursorFrame, 0, 32 * FormVM::CursorFrame + 32, 32, x, y) +
               " turned -1.57 about (16,0)";
    };
    struct Case {
        int16_t level, row;
        bool owned;
        bool hud, left, right;
    } cases[] = {
        {1, 1, true, true, true, true},   {1, 2, true, true, true, true},  {1, 3, true, true, true, true},
        {1, 3, false, true, true, false}, {1, 4, true, false, false, false}, {3, 1, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " row " << c.row << (c.owned ? "" : " none"));
        Own(15, 4, c.owned ? 1 : 0);
        Own(15, 5, c.owned ? 1 : 0);
        OpenReleased();
        MenuLevel = c.level;
        MenuCursor = c.row;
        ListCursor = 2;
        MainMenuFrame();
        std::vector<std::string> frame = Take("");
        const auto hud = std::count_if(frame.begin(), frame.end(), [](const std::string& l) { return l.rfind("16 ", 0) == 0; });
        EXPECT_EQ(hud > 0, c.hud);
        std::vector<std::string> expected;
        if (c.left) expected.push_back(Whole("PageTextureA", 50, 70));
        if (c.right) expected.push_back(Whole("PageTextureB", 340, 70));
        expected = Lines(expected, labels, c.level == 1 ? cursor(265, 323 + 20 * c.row) : cursor(338, 133));
        ASSERT_GE(frame.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(frame.end() - static_cast<long>(expected.size()), frame.end()), expected);
        EXPECT_EQ(std::count(frame.begin(), frame.end(), Whole("98", 0, 450)), 1) << "the black bars";
    }
}

// In the item list: Left and Right change the class (past empty ones),
// Down and Up step the cursor, each with its sounds and the page composed
// again; cancel leaves it whatever its latch, back on row 1 with the map.
TEST_F(MainMenu, TheItemList) {
    Own(5, 1);
    Own(15, 2);
    Own(15, 3);
    OpenReleased();
    Tap(kDown);
    Tap(kDown);
    ASSERT_EQ(MenuCursor, 3);
    Tap(kEnter);
    ASSERT_EQ(MenuLevel, 3);
    ASSERT_EQ(ListClass, 15);
    Sounds();
    Take("PageTextureB");

    Tap(kDown);
    EXPECT_EQ(ListCursor, 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1"}));
    EXPECT_TRUE(Composed("PageTextureB"));
    Tap(kRight);
    EXPECT_EQ(ListClass, 5) << "past 16, 17 and the empty ones from 1";
    EXPECT_EQ(ListTop, 1);
    EXPECT_EQ(ListCursor, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 kira2"}));
    EXPECT_TRUE(Composed("PageTextureB"));
    Tap(kLeft);
    EXPECT_EQ(ListClass, 15);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 comm1", "0 kira2"}));
    EXPECT_TRUE(Composed("PageTextureB"));

    hensu::CancelLatch = 60;
    Hold(kEsc);
    MainMenuFrame();
    Release(kEsc);
    EXPECT_EQ(MenuLevel, 1);
    EXPECT_EQ(MenuCursor, 1);
    EXPECT_EQ(FormVM::GameMode, 8) << "the menu stays";
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"0 can1"}));
    EXPECT_EQ(PageB().at(1), Cell(60, 0, 48, 32, 64, 112, 8)) << "the area map again";
}

// Confirm in the list: equipment is equipped and the party page composed
// again, a usable item used, other items nothing; nothing when nothing is
// selected.
TEST_F(MainMenu, ConfirmInTheItemList) {
    struct Case {
        int16_t cls;
        int16_t cursor;
        int equip, use;
        bool party;
    } cases[] = {{5, 1, 1, 0, true}, {13, 1, 1, 0, true}, {15, 1, 0, 1, false}, {16, 1, 0, 0, false},
                 {15, 2, 0, 0, false}, {15, 0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.cls << " cursor " << c.cursor);
        Own(c.cls, 3);
        OpenReleased();
        MenuLevel = 3;
        ListClass = c.cls;
        ListOwnedItems();
        ListTop = 1;
        ListCursor = c.cursor;
        Take("PageTextureA");
        const int equip = modmenuSTS::EquipSelectedItemCalls, use = UseMenuItemCalls;
        Hold(kEnter);
        ItemListInput();
        ItemListInput();  // held: the latch keeps it to one
        Release(kEnter);
        EXPECT_EQ(modmenuSTS::EquipSelectedItemCalls - equip, c.equip);
        EXPECT_EQ(UseMenuItemCalls - use, c.use);
        EXPECT_EQ(Composed("PageTextureA"), c.party);
        Own(c.cls, 3, 0);
    }
}

}  // namespace
