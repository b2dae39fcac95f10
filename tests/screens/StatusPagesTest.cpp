// The status screen's two pages as recorded draws: the leader's status page
// by its charge stages and its equipment's elements, unsigned bonuses, and
// cells or techniques outside their tables; the companion's page in pale
// yellow but its icon, and empty without a companion.
#include "MenuFixture.h"
#include "screens/modmenuTX.h"

namespace {

using namespace menutest;
using Records::WeaponRecord;

constexpr int kWeaponPictures[] = {11, 13};

class StatusPages : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        std::vector<uint32_t> px(128 * 128, 0xFFFFFFFFu);
        for (int slot : kWeaponPictures) DX3DM::TextureSlots[slot] = gfx::CreateTexture(128, 128, px.data(), "w");
        // A spear: MGC +4, STR -5, DEX +7, of the wind; a plain robe.
        SetItem(1, 2, "試しの槍", 32, 48, 3, {4, -5, 7, 0, 0});
        SetItem(13, 4, "試しの衣", 64, 0, 0, {0, 0, 0, 0, 0});
        Records::CastRecord& c = FILESYSTEM::CastTable[1];
        SetCastRecord(c, 12, 4530, {30, 20, 15, 25, 100}, {1, 2, 13, 4});
        c.SlotTech = {0, 1, 2, 1, 2, 1};
        ActorSlots::ActorRecord& a = ActorSlots::ActorTable[1];
        a.Name = "ティア";
        a.Hp = 75;
        a.MaxHp = 120;
    }
    void TearDown() override {
        for (int slot : kWeaponPictures) DX3DM::TextureSlots[slot].reset();
        MenuTest::TearDown();
    }
    static std::vector<std::string> LyingPicture(int slot, int x, int y) {
        const std::string turned = " turned 4.71 about (64,128)";
        return {Cell(slot, 0, 0, 128, 128, x + 1, y + 1, kBlack) + turned, Cell(slot, 0, 0, 128, 128, x, y) + turned};
    }
};

// The whole page of a leader with a weapon of the wind and a plain robe,
// drawn for 2 to 5 charge stages; a stage count beyond the slots shows the
// five there are, none shows no slot row.
TEST_F(StatusPages, TheStatusPageByChargeStages) {
    struct Case {
        int16_t stages, shown;
    } cases[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 5}, {0, 0}};
    const std::string names[] = {"", "チャージピアス", "ダブルピアス"};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.stages << " stages");
        FILESYSTEM::CastTable[1].ChargeStages = k.stages;
        modmenuTX::ComposeStatusPage();
        std::vector<std::string> slotLabel, slots;
        if (k.shown > 0) slotLabel.push_back(Cell(61, 0, 48, 50, 48 + 15 * k.shown, 4, 80));
        for (int i = 1; i <= k.shown; ++i) slots = Lines(slots, Shadowed(names[2 - i % 2], 52, 62 + 15 * i, 256, 256));
        EXPECT_EQ(PageA(),
                  Lines(LyingPicture(11, -58, 83), Cell(61, 0, 0, 40, 30, 10, 15), Cell(61, 0, 30, 40, 45, 10, 48),
                        Cell(61, 50, 0, 100, 75, 126, 0), slotLabel, Cell(61, 50, 0, 100, 45, 126, 188),
                        Shadowed("ティア", 0, 0, 256, 256), Digits("12", 72, 15, 4), Digits("4530", 40, 30, 8),
                        Digits("30", 165, 2, 3), Digits("20", 165, 17, 3), Digits("15", 165, 32, 3),
                        Digits("25", 165, 47, 3), Digits("100", 165, 62, 3), Digits("75", 40, 50, 4),
                        Digits("120", 74, 50, 4), Cell(64, 190, 0, 200, 16, 80, 48),
                        Shadowed("試しの衣", 42, 155, 256, 256), Shadowed("試しの槍", 42, 171, 256, 256), slots,
                        Icon(64, 0, 7, 153), Icon(32, 48, 7, 169), Badge(3, 23, 169),
                        // STR -5 unsigned, MGC, DEX
                        Digits("5", 165, 188, 3), Digits("4", 165, 203, 3), Digits("7", 165, 218, 3)));
    }
}

// An armour with an element shows its badge; a technique number outside the
// table shows no name in its slot; a weapon or armour cell outside the item
// table draws nothing of that piece (no picture, name, icon or bonuses).
TEST_F(StatusPages, ElementsAndEntriesOutsideTheirTables) {
    Records::CastRecord& c = FILESYSTEM::CastTable[1];
    DATAWEPITEM::WeaponTable[13][4].Kind = 6;
    c.ChargeStages = 3;
    c.SlotTech = {0, 1, 21, -1, 0, 0};
    modmenuTX::ComposeStatusPage();
    std::vector<std::string> page = PageA();
    EXPECT_EQ(std::count(page.begin(), page.end(), Badge(6, 23, 153)), 1);
    EXPECT_EQ(std::count(page.begin(), page.end(), Text("チャージピアス", 52, 77, 256, 256, kWhite)), 1);
    EXPECT_EQ(std::count_if(page.begin(), page.end(), [](const std::string& l) { return l.find("(52,92)") != l.npos; }),
              0);

    c.WeaponNumber = 21;
    c.ArmourClass = -3;
    modmenuTX::ComposeStatusPage();
    page = PageA();
    for (const std::string& l : page) {
        EXPECT_EQ(l.find("試し"), std::string::npos) << l;
        EXPECT_NE(l.rfind("11 ", 0), 0u) << "no weapon picture: " << l;
        EXPECT_EQ(l.find("(165,188)"), std::string::npos) << l;
    }
    EXPECT_FALSE(page.empty()) << "the rest of the page";
}

// The companion's page: everything pale yellow but the weapon's icon and
// badge; nothing at all without a companion or with a model outside the
// table.
TEST_F(StatusPages, TheCompanionPage) {
    SetItem(8, 3, "試しの爪", 96, 16, 5, {2, 0, -1, 0, 0});
    SetRecordNumbers(FILESYSTEM::CompanionTable[2], 7, 890, {12, 8, 5}, {8, 3});
    ActorSlots::ActorTable[4].Name = "ハル";
    hensu::CompanionIndex = 2;
    modmenuTX::ComposeCompanionPage();
    EXPECT_EQ(PageC(),
              Lines(LyingPicture(13, -58, -35), Cell(61, 0, 0, 40, 30, 10, 15, kPale), Cell(61, 50, 0, 100, 45, 126, 0, kPale),
                    Cell(61, 50, 0, 100, 45, 126, 70, kPale), Text("ハル", 2, 1, 256, 256, kBlack),
                    Text("ハル", 0, 0, 256, 256, kPale), Text("試しの爪", 44, 54, 256, 256, kBlack),
                    Text("試しの爪", 42, 53, 256, 256, kPale), Digits("7", 72, 15, 4, kPale),
                    Digits("890", 40, 30, 8, kPale), Digits("12", 165, 2, 3, kPale), Digits("8", 165, 17, 3, kPale),
                    Digits("5", 165, 32, 3, kPale), Icon(96, 16, 7, 52), Badge(5, 23, 52),
                    Digits("0", 165, 70, 3, kPale), Digits("2", 165, 85, 3, kPale), Digits("1", 165, 100, 3, kPale)));

    for (int16_t none : {0, 31, -1}) {
        SCOPED_TRACE(none);
        hensu::CompanionIndex = none;
        modmenuTX::ComposeCompanionPage();
        EXPECT_TRUE(PageC().empty());
    }
}

}  // namespace
