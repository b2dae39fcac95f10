// The home forest's rooms as drawn and walked: the counts of props, tiles
// and height boxes, the first box and the layer order of every room, every
// prop's place, and the ground that entering a room gives: climbs, sunken
// beds, lower bands, and open ground on a room's edge exactly where it has
// an exit. Entering also brings the rooms' monsters.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "support/Headless.h"

namespace {

using namespace ActorSlots;
using modMAP::HeightGrid;
using modMAP::RoomGrid;
using modMAP::RoomRecord;

class HomeForestGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        savedDifficulty = ConfigFile::Difficulty;
        ConfigFile::Difficulty = 1;
        vb::SetRndHook([] { return 0.25f; });
        for (auto& t : DX3DM::LayerTextures) t.reset();
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        for (const char* name : {"ZI-for1.vbg", "ZI-for2.vbg", "ZI-for9.vbg", "SH-for1.vbn", "SH-for2.vbn", "SH-for4.vbn"})
            ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "bcag" / "cgc" / name, 16, 16, 0xFF336699u));
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        ActorTable[1].State = 1;
        modMAP::BuildMapByNumber(1);
    }
    void TearDown() override {
        vb::SetRndHook({});
        ConfigFile::Difficulty = savedDifficulty;
        DX3DM::BackdropTarget.reset();
        DX3DM::ForegroundTarget.reset();
        for (auto& t : DX3DM::LayerTextures) t.reset();
        hensu::ResetGameState();
    }
    // Enters room (x, y) over a height grid that holds another room's
    // values everywhere.
    static void Enter(int x, int y) {
        for (auto& column : HeightGrid) column.fill(77);
        modMAP::RoomX = static_cast<int16_t>(x);
        modMAP::RoomY = static_cast<int16_t>(y);
        ActorX[1] = 500;
        ActorY[1] = 300;
        modMAP::EnterRoom();
    }

    testsupport::ScratchFolder folder;
    int16_t savedDifficulty = 0;
};

TEST_F(HomeForestGeometry, CountsOfPropsTilesAndBoxesRoomByRoom) {
    struct Count {
        int x, y, props, back, front, boxes;
    };
    const Count counts[] = {
        {1, 1, 1, 4, 3, 7},  {2, 1, 1, 4, 2, 5},  {3, 1, 1, 4, 2, 5},  {4, 1, 1, 4, 2, 3},  {5, 1, 1, 4, 3, 4},
        {1, 2, 1, 2, 2, 5},  {2, 2, 0, 4, 3, 3},  {3, 2, 0, 1, 2, 5},  {4, 2, 1, 1, 3, 4},  {5, 2, 2, 3, 3, 6},
        {1, 3, 1, 5, 4, 6},  {2, 3, 1, 4, 3, 4},  {3, 3, 0, 3, 2, 6},  {4, 3, 1, 1, 2, 14}, {5, 3, 2, 0, 2, 10},
        {1, 4, 1, 8, 3, 5},  {2, 4, 2, 8, 3, 5},  {3, 4, 2, 11, 2, 13}, {4, 4, 2, 9, 4, 8}, {5, 4, 1, 9, 4, 6},
        {1, 5, 0, 4, 2, 5},  {2, 5, 0, 4, 2, 5},  {3, 5, 0, 2, 2, 4},  {4, 5, 0, 4, 2, 3},  {5, 5, 1, 3, 2, 6},
    };
    int props = 0, tiles = 0, boxes = 0;
    for (const Count& c : counts) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ")");
        const RoomRecord& r = RoomGrid[c.x][c.y];
        int p = 0;
        for (int i = 1; i <= 5; ++i)
            if (r.PropLayer[i] != 0) ++p;
        EXPECT_EQ(r.PropLayer[0], 0);
        EXPECT_EQ(p, c.props);
        EXPECT_EQ(r.BackTiles, c.back);
        EXPECT_EQ(r.FrontTiles, c.front);
        EXPECT_EQ(r.HeightBoxes, c.boxes);
        props += p;
        tiles += r.BackTiles + r.FrontTiles;
        boxes += r.HeightBoxes;
    }
    EXPECT_EQ(props, 23);
    EXPECT_EQ(tiles, 170);
    EXPECT_EQ(boxes, 147);
}

TEST_F(HomeForestGeometry, EveryRoomsFirstBoxCoversItsGround) {
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            const modMAP::HeightBoxRecord& b = RoomGrid[x][y].HeightBox[1];
            const int16_t height = x == 5 && y == 3 ? 110 : 0;  // the rest house's back room, on its floor
            EXPECT_TRUE(b == (modMAP::HeightBoxRecord{0, 0, 104, 48, height})) << x << "," << y;
        }
}

// Tiles 1 to BackTiles are the room's layer 1 list, in order; the front
// list follows them.
TEST_F(HomeForestGeometry, TilesKeepTheirLayerOrder) {
    struct Tile {
        int x, y, n;
        int16_t picture, left, top, right, bottom, tx, ty;
    };
    const Tile tiles[] = {
        {1, 1, 1, 2, 0, 0, 384, 200, 50, -100},      // T1, first behind
        {1, 1, 5, 1, 700, 64, 1024, 512, -180, 0},   // T5, first in front
        {1, 1, 7, 2, 0, 334, 906, 512, 600, 320},    // T2, last
        {3, 3, 3, 1, 450, 0, 585, 105, 810, 50},     // written out, last behind
        {3, 3, 4, 2, 0, 334, 906, 512, -500, 320},   // first in front
        {5, 3, 1, 2, 0, 334, 906, 512, -100, 320},   // no tile behind: the first is in front
        {3, 4, 9, 2, 512, 150, 906, 332, 400, 150},
        {3, 4, 11, 1, 180, 0, 305, 64, 800, 247},
        {3, 4, 13, 2, 0, 334, 906, 512, 600, 350},
        {4, 2, 1, 1, 700, 64, 1024, 512, 820, -300},
    };
    for (const Tile& t : tiles) {
        SCOPED_TRACE(testing::Message() << "room (" << t.x << "," << t.y << ") tile " << t.n);
        const RoomRecord& r = RoomGrid[t.x][t.y];
        EXPECT_EQ(r.TileLayer[t.n], t.picture);
        EXPECT_EQ(r.TileLeft[t.n], t.left);
        EXPECT_EQ(r.TileTop[t.n], t.top);
        EXPECT_EQ(r.TileRight[t.n], t.right);
        EXPECT_EQ(r.TileBottom[t.n], t.bottom);
        EXPECT_EQ(r.TileX[t.n], t.tx);
        EXPECT_EQ(r.TileY[t.n], t.ty);
    }
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            const RoomRecord& r = RoomGrid[x][y];
            for (int n = r.BackTiles + r.FrontTiles + 1; n < modMAP::kTileCount; ++n)
                EXPECT_EQ(r.TileLayer[n], 0) << x << "," << y << " tile " << n;
        }
}

TEST_F(HomeForestGeometry, EveryPropsPictureDepthAndDrawY) {
    struct Picture {
        int16_t layer, left, top, right, bottom;
    };
    const Picture k1 = {1, 0, 64, 384, 512}, k2 = {1, 700, 64, 1024, 512}, k3 = {2, 373, 0, 512, 200};
    struct Prop {
        int x, y, i;
        Picture picture;
        int16_t px, depth, drawY;
    };
    const Prop props[] = {
        {1, 1, 1, k1, -160, 435, 0},
        {2, 1, 1, k1, 900, 435, 0},
        {3, 1, 1, k1, -160, 435, 0},
        {4, 1, 1, k1, 870, 435, 0},
        {5, 1, 1, k1, -175, 435, 0},
        {1, 2, 1, k1, -150, 435, 0},
        {4, 2, 1, k1, 840, 595, 160},
        {5, 2, 1, k2, 850, 325, -50},
        {5, 2, 2, k1, -150, 595, 160},
        {1, 3, 1, k1, 870, 435, 0},
        {2, 3, 1, k1, -160, 435, 0},
        {4, 3, 1, {2, 912, 148, 938, 256}, 375, 450, 180},
        {5, 3, 1, {1, 50, 0, 256, 310}, 780, 395, 30},
        {5, 3, 2, {1, 0, 0, 35, 150}, 467, 390, 216},
        {1, 4, 1, k1, 870, 275, -160},
        {2, 4, 1, k1, 840, 595, 160},
        {2, 4, 2, k1, -180, 205, -100},  // lowered by 130
        {3, 4, 1, k2, -170, 365, -10},
        {3, 4, 2, k3, 750, 265, 150},
        {4, 4, 1, k1, 840, 595, 160},
        {4, 4, 2, k2, 350, 275, -100},
        {5, 4, 1, k1, 840, 595, 160},
        {5, 5, 1, k2, 850, 325, -50},
    };
    for (const Prop& p : props) {
        SCOPED_TRACE(testing::Message() << "room (" << p.x << "," << p.y << ") prop " << p.i);
        const RoomRecord& r = RoomGrid[p.x][p.y];
        EXPECT_EQ(r.PropLayer[p.i], p.picture.layer);
        EXPECT_EQ(r.PropLeft[p.i], p.picture.left);
        EXPECT_EQ(r.PropTop[p.i], p.picture.top);
        EXPECT_EQ(r.PropRight[p.i], p.picture.right);
        EXPECT_EQ(r.PropBottom[p.i], p.picture.bottom);
        EXPECT_EQ(r.PropX[p.i], p.px);
        EXPECT_EQ(r.PropDepth[p.i], p.depth);
        EXPECT_EQ(r.PropDrawY[p.i], p.drawY);
    }
    // Entered, the props stand in slots 11 to 15 at their depth.
    Enter(2, 4);
    EXPECT_EQ(ActorTable[12].State, 1);
    EXPECT_FLOAT_EQ(ActorY[12], 205);
    EXPECT_EQ(ActorTable[13].State, 0);
}

TEST_F(HomeForestGeometry, EnteringARoomGivesItsClimbsBedsAndLowerBands) {
    struct Cell {
        int x, y, column, row;
        int16_t height;
    };
    const Cell cells[] = {
        // the rest house rises over six steps to its floor
        {4, 3, 3, 28, 0}, {4, 3, 9, 28, 10}, {4, 3, 14, 28, 30}, {4, 3, 19, 28, 50}, {4, 3, 24, 28, 70},
        {4, 3, 29, 28, 90}, {4, 3, 34, 28, 100}, {4, 3, 50, 30, 110}, {4, 3, 20, 10, 500}, {4, 3, 20, 40, 500},
        // its back room lies on that floor throughout
        {5, 3, 5, 30, 110}, {5, 3, 60, 35, 110}, {5, 3, 54, 22, 136}, {5, 3, 81, 30, 110}, {5, 3, 90, 30, 500},
        // (3, 4) descends in steps of 12 to its bed at -80
        {3, 4, 60, 14, 0}, {3, 4, 60, 17, -12}, {3, 4, 60, 19, -24}, {3, 4, 60, 20, -36}, {3, 4, 60, 22, -48},
        {3, 4, 45, 24, -60}, {3, 4, 30, 24, -80}, {3, 4, 60, 30, -80}, {3, 4, 60, 45, -80}, {3, 4, 20, 45, 500},
        {3, 4, 80, 25, 50},
        // the lower bands at -130
        {1, 4, 50, 20, 0}, {1, 4, 50, 30, -130}, {1, 4, 50, 40, 500},
        {2, 4, 50, 30, -130},
        {4, 4, 20, 20, 0}, {4, 4, 80, 25, -130}, {4, 4, 20, 30, -80}, {4, 4, 50, 30, 500},
        {5, 4, 30, 30, -130}, {5, 4, 70, 40, 500},
        // the clearing's raised spot
        {3, 3, 85, 15, 100}, {3, 3, 85, 17, 0},
    };
    int entered = 0;
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << "room (" << c.x << "," << c.y << ") cell " << c.column << "," << c.row);
        if (entered != c.x * 10 + c.y) {
            Enter(c.x, c.y);
            entered = c.x * 10 + c.y;
        }
        EXPECT_EQ(HeightGrid[c.column][c.row], c.height);
    }
}

// On each side of a room (column 0 or 104, row 0 or 48) there is ground
// below a wall's height exactly where the room has an exit.
TEST_F(HomeForestGeometry, OpenGroundOnARoomsEdgesExactlyWhereItHasAnExit) {
    auto open = [](int c0, int c1, int r0, int r1) {
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r)
                if (HeightGrid[c][r] < modMAP::kWallAbove) return true;
        return false;
    };
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            SCOPED_TRACE(testing::Message() << "room (" << x << "," << y << ")");
            Enter(x, y);
            const RoomRecord& r = RoomGrid[x][y];
            EXPECT_EQ(open(0, 0, 0, 48), r.ExitLeft != 0);
            EXPECT_EQ(open(104, 104, 0, 48), r.ExitRight != 0);
            EXPECT_EQ(open(0, 104, 0, 0), r.ExitUp != 0);
            EXPECT_EQ(open(0, 104, 48, 48), r.ExitDown != 0);
        }
}

// The training room puts its dummy into slot 5 on entry; a room of the
// forest spends its two enemies on the monsters of its list.
TEST_F(HomeForestGeometry, EnteredRoomsBringTheirMonsters) {
    Enter(4, 1);
    EXPECT_EQ(ActorTable[5].Name, "練習場イヌッポイー");
    EXPECT_EQ(ActorTable[5].Key, "zinu");
    EXPECT_EQ(ActorTable[5].MaxHp, 25000);
    EXPECT_EQ(RoomGrid[4][1].EnemiesLeft, 49);

    Enter(3, 2);
    modMAP::RoomRecord& room = RoomGrid[3][2];
    EXPECT_EQ(room.EnemiesLeft, 2);
    const char* names[] = {"ブラッドジェリー", "アント", "モスキート"};
    for (int k = 1; k <= 3; ++k) SenM::SpawnMonster(static_cast<int16_t>(4 + k), room.EncounterType[k]);
    EXPECT_EQ(ActorTable[5].Name, names[0]);
    EXPECT_EQ(ActorTable[6].Name, names[1]);
    EXPECT_EQ(ActorTable[6].Key2, "zant") << "the first ant at a draw below one half";
    EXPECT_EQ(ActorTable[7].State, 0) << "the room's two enemies are spent";
    EXPECT_EQ(room.EnemiesLeft, 0);
}

}  // namespace
