// The party page: the leader's block alone, and with the companion's; the
// equipment differences of each sign and none.
#include "MenuFixture.h"
#include "screens/modmenuTX.h"

namespace {

using namespace menutest;
using Records::WeaponRecord;

// ARGB, and printed as #FFFFFF44 in the recorded draw lines, which is the text the last test
// searches for.
constexpr uint32_t kSign = 0xFFFFFF44u;

class PartyPage : public MenuTest {
protected:
    // A failed assertion in here ends the set-up and the test body is not run. The numbers are
    // chosen so that rises, falls and unchanged rows all occur.
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "templ" / "ch" / "tiaF1.vnn", 128, 128, 0xFFE0C0A0u));
        // A sword: STR +5, MGC -3; a robe of the ground element.
        SetItem(5, 2, "試しの剣", 32, 48, 3, {-3, 5, 0, 0, 0});
        SetItem(13, 4, "試しの衣", 64, 0, 4, {0, 10, 0, -12, 0});
        // The companion's claw: MGC +2, DEX -1, no element.
        SetItem(8, 3, "試しの爪", 96, 16, 0, {2, 0, -1, 0, 0});

        // The numbers run STR, MGC, DEX, DEF, gauge, whereas the bonuses given to SetItem start
        // MGC, STR. The last list holds class and number pairs: 5, 2 is the sword and 13, 4 the
        // robe.
        SetCastRecord(FILESYSTEM::CastTable[1], 12, 34567, {30, 20, 15, 25, 100}, {5, 2, 13, 4});
        // The live leader: the robe's +10 % on STR 30 and -12 % on DEF 25.
        ActorSlots::ActorRecord& a = ActorSlots::ActorTable[1];
        // Despite its name this is the live STR, and Power below is the live MGC. Each sign is
        // live value plus the sword's points minus the recorded value: 33 + 5 - 30 is a rise of 8,
        // 20 - 3 - 20 a fall of 3.
        a.MagicAttack = 33;
        a.Power = 20;
        a.CritRate = 15;
        a.MagicDefence = 22;
        a.GaugeCap = 100;
        a.Hp = 75;
        a.MaxHp = 120;

        Records::CompanionRecord& m = FILESYSTEM::CompanionTable[2];
        SetRecordNumbers(m, 7, 890, {12, 8, 5}, {8, 3});
        // The left top corner of a 32 by 32 cell in slot 63, expected on the page at (7, 169).
        m.IconX = 64;
        m.IconY = 32;
        ActorSlots::ActorRecord& pet = ActorSlots::ActorTable[4];
        // These equal the companion's recorded 12, 8 and 5, so the claw alone causes its signs.
        pet.MagicAttack = 12;
        pet.Power = 8;
        pet.CritRate = 5;
    }
    // The direction is only in the sign cell; d is the size without a minus, so a fall of 3 is
    // Lower(y, "3").
    static std::vector<std::string> Raise(int32_t y, const std::string& d) {
        return Lines(Cell(64, 100, 0, 110, 16, 202, y, kSign), Digits(d, 204, y, 3, kPale));
    }
    static std::vector<std::string> Lower(int32_t y, const std::string& d) {
        return Lines(Cell(64, 110, 0, 120, 16, 202, y, kSign), Digits(d, 204, y, 3, kPale));
    }
};

const std::vector<std::string> kLeaderLabels = {Cell(61, 0, 0, 40, 30, 130, 5), Cell(61, 0, 30, 40, 45, 130, 38),
                                                Cell(61, 50, 0, 100, 75, 126, 56)};
// The five stats are the recorded ones, 30 for STR although the live value is 33. Only 75 and 120
// come from the live actor.
const std::vector<std::string> kLeaderNumbers =
    Lines(Digits("12", 197, 6, 4), Digits("34567", 165, 22, 8), Digits("30", 165, 58, 3), Digits("20", 165, 73, 3),
          Digits("15", 165, 88, 3), Digits("25", 165, 103, 3), Digits("100", 165, 118, 3), Digits("75", 165, 39, 4),
          Digits("120", 204, 39, 4), Cell(64, 190, 0, 200, 16, 205, 38));

// The whole list is compared in order, so an extra draw fails as well as a missing one. DEX and
// the gauge differ by 0 and must leave no sign.
TEST_F(PartyPage, TheLeaderAlone) {
    modmenuTX::ComposePartyPage();
    EXPECT_EQ(PageA(),
              Lines(Whole("62", 0, 0), Cell(41, 0, 0, 128, 128, 7, 3), kLeaderLabels,
                    Shadowed("試しの衣", 42, 134, 256, 256), Shadowed("試しの剣", 42, 150, 256, 256), kLeaderNumbers,
                    // STR 33 + 5 - 30, MGC 20 - 3 - 20, DEX none, DEF 22 - 25, gauge none
                    Raise(58, "8"), Lower(73, "3"), Lower(103, "3"),
                    Icon(64, 0, 7, 136), Badge(4, 23, 136), Icon(32, 48, 7, 150), Badge(3, 23, 150)));
}

TEST_F(PartyPage, WithTheCompanion) {
    hensu::CompanionIndex = 2;
    modmenuTX::ComposePartyPage();
    // The draws are grouped by kind and not by person: the companion's labels, names and numbers
    // each follow the leader's, so its block cannot simply be appended to the list above.
    EXPECT_EQ(PageA(),
              Lines(Whole("62", 0, 0), Cell(41, 0, 0, 128, 128, 7, 3), Cell(63, 64, 32, 96, 64, 7, 169),
                    kLeaderLabels, Cell(61, 0, 0, 40, 30, 0, 203), Cell(61, 50, 0, 100, 45, 126, 188),
                    Shadowed("試しの衣", 42, 134, 256, 256), Shadowed("試しの剣", 42, 150, 256, 256),
                    Shadowed("試しの爪", 42, 234, 256, 256), kLeaderNumbers, Raise(58, "8"), Lower(73, "3"),
                    Lower(103, "3"),
                    Digits("7", 67, 204, 4), Digits("890", 35, 219, 8), Digits("12", 165, 189, 3),
                    Digits("8", 165, 204, 3), Digits("5", 165, 219, 3),
                    // STR none, MGC 8 + 2 - 8, DEX 5 - 1 - 5
                    Raise(204, "2"), Lower(219, "1"),
                    Icon(64, 0, 7, 136), Badge(4, 23, 136), Icon(32, 48, 7, 150), Badge(3, 23, 150),
                    Icon(96, 16, 7, 234)));
}

// Equipment without bonuses on stats that nothing changed draws no sign in
// any row; a leader index that names no character composes nothing.
TEST_F(PartyPage, NoDifferencesAndNoLeader) {
    DATAWEPITEM::WeaponTable[5][2] = WeaponRecord{};
    DATAWEPITEM::WeaponTable[13][4] = WeaponRecord{};
    ActorSlots::ActorRecord& a = ActorSlots::ActorTable[1];
    // The live values already contain the robe's percentages, so clearing its record is not
    // enough: 33 - 30 would still show a rise of 3. The other stats already match the record.
    a.MagicAttack = 30;
    a.MagicDefence = 25;
    modmenuTX::ComposePartyPage();
    for (const std::string& line : PageA()) EXPECT_EQ(line.find("#FFFFFF44"), std::string::npos) << line;

    hensu::LeaderIndex = 11;
    modmenuTX::ComposePartyPage();
    EXPECT_TRUE(PageA().empty());
}

}  // namespace
