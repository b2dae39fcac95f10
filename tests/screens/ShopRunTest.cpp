// The shop through the real main loop, headless, on the placeholder game
// folder: a scene asks what the party wants, its first answer opens the
// shop, a key script buys a spear and sells a piece of meat, the shots show
// the three pages, the shopkeeper's face and the talk window, and cancel
// returns to the scene with the stock bonus applied.
#include <gtest/gtest.h>

#include "events/KAIWA.h"
#include "events/ShotFixture.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILESYSTEM.h"
#include "scenario/home/dataMAP1.h"
#include "screens/modShop.h"
#include "screens/modmenuMAIN.h"

namespace {

class ShopRun : public talktest::ShotTest {};

uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 640 + x] & 0xFFFFFFu; }

TEST_F(ShopRun, AQuestionOpensTheShopWhereTheKeysBuyAndSell) {
    using DATAWEPITEM::WeaponTable;
    DATAWEPITEM::InitWeaponTable();
    FILESYSTEM::InitCharacters();
    hensu::Money = 10000;
    WeaponTable[1][4].Stock = 6;  // the spear bought: 8,500
    WeaponTable[1][1].Stock = 1;
    WeaponTable[16][5].Stock = 4;  // the meat sold: 250, and the fifth in stock
    WeaponTable[16][5].Owned = 1;
    const int16_t spearMagic = WeaponTable[1][4].MagicBonus;
    ASSERT_TRUE(testsupport::WriteSolidPng(dir.Path() / "bcag" / "cgc" / "WS04.vwn", 128, 128, 0xFF808080u));

    // The scene: the question, its window, the window after it.
    dataMAP1::SetEventCommand(1, 28, 0, "", 0, 0, "");
    dataMAP1::SetEventCommand(2, 1, 1, "damF1", 70, 320, "Pどうする");
    dataMAP1::SetEventCommand(3, 1, 1, "damF1", 70, 320, "Pまたね");
    dataMAP1::SetEventCommand(4, 0, 0, "", 0, 0, "");
    modMAP::RoomX = modMAP::RoomY = 1;
    modMAP::StartMapEvent();
    FormVM::GameMode = 1;
    FormVM::Run.noPace = true;

    std::string error;
    ASSERT_TRUE(FormVM::ParseKeyScript("40 Z down\n41 Z up\n"          // the first answer: the shop
                                       "50 Z down\n51 Z up\n"          // buy (the meat's class)
                                       "60 Right down\n61 Right up\n"  // the spears
                                       "70 Down down\n71 Down up\n"    // the second spear
                                       "80 Z down\n81 Z up\n"          // bought
                                       "100 Escape down\n101 Escape up\n"
                                       "110 Down down\n111 Down up\n"  // sell
                                       "120 Z down\n121 Z up\n"
                                       "130 Right down\n131 Right up\n"  // the meat
                                       "140 Z down\n141 Z up\n"          // sold
                                       "160 Escape down\n161 Escape up\n"
                                       "170 Escape down\n171 Escape up\n",  // closed
                                       FormVM::Run.keys, error))
        << error;
    for (int pass : {45, 90, 150}) FormVM::Run.shots.push_back({pass, false, dir.Path() / (std::to_string(pass) + ".png")});

    struct Expect {
        int pass;
        int16_t mode, level, listClass;
        int32_t money;
    } expects[] = {
        {39, 1, 0, 0, 10000},  {45, 9, 1, 16, 10000},  {55, 9, 2, 16, 10000}, {65, 9, 2, 1, 10000},
        {85, 9, 2, 1, 1500},   {105, 9, 1, 1, 1500},   {125, 9, 3, 1, 1500},  {135, 9, 3, 16, 1500},
        {145, 9, 3, 1, 1750},  {165, 9, 1, 1, 1750},   {180, 1, 1, 1, 1750},
    };
    size_t next = 0;
    for (int pass = 1; pass <= 180; ++pass) {
        FormVM::RendPass();
        if (next < std::size(expects) && expects[next].pass == pass) {
            const Expect& e = expects[next++];
            SCOPED_TRACE(pass);
            EXPECT_EQ(FormVM::GameMode, e.mode);
            if (e.mode == 9) {
                EXPECT_EQ(modShop::ShopLevel, e.level);
                EXPECT_EQ(modmenuMAIN::ListClass, e.listClass);
            }
            EXPECT_EQ(hensu::Money, e.money);
        }
    }
    EXPECT_EQ(FormVM::QuitFlag, 0);
    EXPECT_EQ(WeaponTable[1][4].Owned, 1);
    EXPECT_EQ(WeaponTable[16][5].Stock, 5);
    EXPECT_EQ(FILESYSTEM::Roster[19].Status, Records::RosterForSale) << "the fifth piece of meat in the shop";
    // Back in the scene after the question's window, the spear's bonus
    // raised by its stock of 5 (a quarter, cut toward zero).
    EXPECT_EQ(KAIWA::TalkWindows[1].Text, "Pまたね");
    EXPECT_EQ(hensu::TalkMode, 1);
    EXPECT_EQ(WeaponTable[1][4].Stock, 5);
    EXPECT_EQ(WeaponTable[1][4].MagicBonus, spearMagic + spearMagic * 5 / 20);

    const auto rows = Shot("45.png"), buying = Shot("90.png"), selling = Shot("150.png");
    ASSERT_EQ(rows.size(), 640u * 480u);
    ASSERT_EQ(buying.size(), 640u * 480u);
    ASSERT_EQ(selling.size(), 640u * 480u);
    // The pages' frames at their places: the stock list (A) at x 50 only
    // while trading, the owned list (B) at x 340, the money panel (C) at the
    // top; the page's own column 0 is dark.
    constexpr uint32_t kFrame = 0xE6E6FFu;
    for (const auto* shot : {&buying, &selling}) {
        EXPECT_EQ(At(*shot, 51, 90), kFrame);
        EXPECT_EQ(At(*shot, 341, 90), kFrame);
    }
    EXPECT_NE(At(rows, 51, 90), kFrame) << "no stock list on the main rows";
    EXPECT_EQ(At(rows, 341, 90), kFrame) << "the party owns something";
    for (const auto* shot : {&rows, &buying, &selling}) EXPECT_EQ(At(*shot, 193, 30), kFrame) << "the money panel";
    // The stock page shows another list while buying spears than while
    // selling, and the money panel another sum.
    int stockChanged = 0, moneyChanged = 0;
    for (int y = 80; y < 320; ++y)
        for (int x = 55; x < 300; ++x) stockChanged += At(buying, x, y) != At(selling, x, y);
    for (int y = 5; y < 60; ++y)
        for (int x = 330; x < 440; ++x) moneyChanged += At(buying, x, y) != At(selling, x, y);
    EXPECT_GT(stockChanged, 200);
    EXPECT_GT(moneyChanged, 20);

    // The shopkeeper's face at the window's right, and the window's body.
    for (const auto* shot : {&rows, &buying, &selling}) {
        EXPECT_EQ(At(*shot, 454 + 64, 333 + 68), 0xE6C8AAu) << "the face's skin";
        const uint32_t body = At(*shot, 270, 453);
        EXPECT_GT(body & 0xFF, ((body >> 16) & 0xFF) + 20) << std::hex << body << " the window's blue";
    }
    // The message in white in the window: other words while buying than on
    // the main rows.
    int white = 0, messageChanged = 0;
    for (int y = 347; y < 433; ++y)
        for (int x = 89; x < 440; ++x) {
            white += At(buying, x, y) == 0xFFFFFFu;
            messageChanged += At(buying, x, y) != At(rows, x, y);
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(messageChanged, 100);
}

}  // namespace
