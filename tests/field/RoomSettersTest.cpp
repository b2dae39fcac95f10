/*
 * Checks the functions that fill room records while a map is built, and the step that turns a
 * room's height boxes into the ground grid. The prop, tile and box setters take no room argument:
 * they write to RoomGrid at the build cursor, so a test places the cursor, calls them and reads
 * the record back. Tiles and boxes are appended under running counts that start again when the
 * cursor moves, which makes the order of calls part of the result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"

namespace {

using namespace modMAP;

class RoomSetters : public ::testing::Test {
protected:
    void SetUp() override {
        hensu::ResetGameState();
        MapName = "海岸";
        BuildCursorX = 4;
        BuildCursorY = 2;
    }
    void TearDown() override { hensu::ResetGameState(); }
    // Stays on the room at (4, 2) when a test moves the cursor, so the first room can be checked
    // after another was built.
    static RoomRecord& Room() { return RoomGrid[4][2]; }
};

struct Prop {
    int16_t layer, left, top, right, bottom, x, depth, drawY;
    bool operator==(const Prop&) const = default;
};

Prop PropOf(const RoomRecord& r, int i) {
    return {r.PropLayer[i], r.PropLeft[i], r.PropTop[i], r.PropRight[i], r.PropBottom[i],
            r.PropX[i],     r.PropDepth[i], r.PropDrawY[i]};
}

TEST_F(RoomSetters, PropsAreWrittenAtTheBuildCursor) {
    struct {
        const char* what;
        std::function<void()> call;
        int prop;
        // The presets derive depth from drawY plus an offset of the kind: kind 24 of B gives 20 +
        // 172 = 192, kind 35 gives -10 + 365 = 355. An unknown kind gets depth 0 even with drawY
        // 9, but its x and drawY are still stored.
        Prop expected;
    } cases[] = {
        {"SetRoomProp takes depth, then drawY", [] { SetRoomProp(2, 3, 10, 20, 30, 40, 100, 250, 50); }, 2,
         {3, 10, 20, 30, 40, 100, 250, 50}},
        {"preset A kind 1", [] { PutPropPresetA(1, 1, -160, 0); }, 1, {1, 0, 64, 384, 512, -160, 435, 0}},
        {"preset A kind 5, no depth offset", [] { PutPropPresetA(5, 5, 300, 40); }, 5,
         {2, 910, 258, 1024, 512, 300, 40, 40}},
        {"preset B kind 24 starts at x 444", [] { PutPropPresetB(3, 24, 10, 20); }, 3,
         {1, 444, 320, 516, 512, 10, 192, 20}},
        {"preset B kind 35", [] { PutPropPresetB(4, 35, 0, -10); }, 4, {1, 500, 0, 621, 430, 0, 355, -10}},
        {"unknown kind: no prop, depth 0", [] { PutPropPresetA(1, 4, 7, 9); }, 1, {0, 0, 0, 0, 0, 7, 0, 9}},
        {"unknown kind of B", [] { PutPropPresetB(2, 2, 7, 9); }, 2, {0, 0, 0, 0, 0, 7, 0, 9}},
    };
    for (auto& c : cases) {
        for (auto& column : RoomGrid) column.fill(RoomRecord{});
        // The unknown kinds expect layer 0, which a cleared record would already hold; the 9
        // proves that the call writes the zero itself.
        RoomGrid[4][2].PropLayer[c.prop] = 9;  // overwritten in every case
        c.call();
        EXPECT_EQ(PropOf(Room(), c.prop), c.expected) << c.what;
        // Blanks the tested prop in a copy, so that comparing with a default record covers all the
        // remaining fields, tile and box counts included.
        RoomRecord rest = Room();
        for (auto* field : {&rest.PropLayer, &rest.PropLeft, &rest.PropTop, &rest.PropRight, &rest.PropBottom,
                            &rest.PropX, &rest.PropDepth, &rest.PropDrawY})
            (*field)[c.prop] = 0;
        EXPECT_EQ(rest, RoomRecord{}) << c.what << ": wrote more than one prop";
        EXPECT_EQ(RoomGrid[2][4], RoomRecord{}) << c.what;  // column and row not swapped
    }
}

struct Tile {
    int16_t layer, left, top, right, bottom, x, y;
    bool operator==(const Tile&) const = default;
};

Tile TileOf(const RoomRecord& r, int n) {
    return {r.TileLayer[n], r.TileLeft[n], r.TileTop[n], r.TileRight[n], r.TileBottom[n], r.TileX[n], r.TileY[n]};
}

// Back and front tiles share one sequence of indices. Three back tiles take 1 to 3, two front
// tiles take 4 and 5, and the next free index is 6.
TEST_F(RoomSetters, TilesAreNumberedInTheOrderAdded) {
    AddRoomTile(1, 3, 1, 2, 3, 4, 5, 6);
    AddTilePresetA(1, 13, 0, 400);
    AddTilePresetB(1, 23, 50, 60);
    AddTilePresetA(2, 1, -10, 0);
    AddTilePresetB(2, 99, 8, 9);  // not a preset: still a tile
    EXPECT_EQ(Room().BackTiles, 3);
    EXPECT_EQ(Room().FrontTiles, 2);
    EXPECT_EQ(TileOf(Room(), 1), (Tile{3, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(TileOf(Room(), 2), (Tile{1, 0, 427, 1024, 512, 0, 400}));
    EXPECT_EQ(TileOf(Room(), 3), (Tile{1, 344, 366, 443, 512, 50, 60}));
    EXPECT_EQ(TileOf(Room(), 4), (Tile{2, 0, 0, 384, 200, -10, 0}));
    EXPECT_EQ(TileOf(Room(), 5), (Tile{0, 0, 0, 0, 0, 8, 9}));
    EXPECT_EQ(NextTileIndex, 6);
}

// The index follows the order of the calls, not the list, while the counts are kept by list. A map
// builder therefore has to add its back tiles before the first front tile.
TEST_F(RoomSetters, TheListsAreNotKeptApart) {
    AddTilePresetA(2, 1, 0, 0);  // a front tile first
    AddTilePresetA(1, 3, 0, 0);
    AddTilePresetA(7, 5, 0, 0);  // neither list: stored, not counted
    EXPECT_EQ(TileOf(Room(), 1).layer, 2);  // composed as the first back tile
    EXPECT_EQ(Room().BackTiles, 1);
    EXPECT_EQ(Room().FrontTiles, 1);
    EXPECT_EQ(TileOf(Room(), 3).left, 700);
}

TEST_F(RoomSetters, HeightBoxesStoreTheirCornersInRecordOrder) {
    // The first box of a build restarts the count, so the 7 must give way to 1 and not grow to 8.
    Room().HeightBoxes = 7;  // what an earlier build left
    AddHeightBox(0, 104, 0, 48, 0);
    EXPECT_EQ(Room().HeightBoxes, 1);
    AddHeightBox(10, 20, 30, 40, 500);
    EXPECT_EQ(Room().HeightBoxes, 2);
    // The call takes both x ends, then both y ends; the record holds x, y, x, y. So (10, 20, 30,
    // 40) is stored as 10, 30, 20, 40.
    EXPECT_EQ(Room().HeightBox[2], (HeightBoxRecord{10, 30, 20, 40, 500}));

    RoomGrid[5][2].HeightBoxes = 4;  // a room that gets no box keeps its count
    BuildCursorX = 5;
    AddTilePresetA(1, 3, 0, 0);
    EXPECT_EQ(RoomGrid[5][2].HeightBoxes, 4);
}

TEST_F(RoomSetters, MovingTheCursorStartsTheNextRoom) {
    AddTilePresetA(1, 3, 0, 0);
    AddTilePresetA(2, 1, 0, 0);
    AddHeightBox(0, 104, 0, 48, 0);
    BuildCursorY = 3;
    AddTilePresetA(1, 5, 0, 0);
    AddHeightBox(0, 104, 0, 48, 0);
    EXPECT_EQ(RoomGrid[4][3].BackTiles, 1);
    EXPECT_EQ(RoomGrid[4][3].HeightBoxes, 1);
    EXPECT_EQ(TileOf(RoomGrid[4][3], 1).left, 700);

    // Back on the first room: it starts again, its counts from 0.
    BuildCursorY = 2;
    // Coming back does not resume the old numbering: this tile takes index 1 again and overwrites
    // the first one. A room has to be built in one run of calls.
    AddTilePresetA(2, 2, 0, 0);
    EXPECT_EQ(Room().BackTiles, 0);
    EXPECT_EQ(Room().FrontTiles, 1);
    EXPECT_EQ(TileOf(Room(), 1).layer, 2);
}

TEST_F(RoomSetters, AChangedMapNameStartsARoomForBoxesOnly) {
    AddTilePresetA(1, 3, 0, 0);
    AddHeightBox(0, 104, 0, 48, 0);
    MapName = "荒地";
    AddTilePresetA(1, 5, 0, 0);  // tiles do not look at the map name: appended
    EXPECT_EQ(Room().BackTiles, 2);
    AddHeightBox(1, 2, 3, 4, 5);  // boxes do: the room starts again
    EXPECT_EQ(Room().HeightBoxes, 1);
    EXPECT_EQ(Room().BackTiles, 0);
    EXPECT_EQ(BuildMapName, "荒地");
}

TEST_F(RoomSetters, TilesAndBoxesBeyondTheRecordAreLeftOut) {
    ::testing::internal::CaptureStderr();
    // Tile n gets x n - 1, so x 14 in tile 15 shows that the five surplus tiles did not overwrite
    // the last one kept. The boxes below use their height in the same way.
    for (int i = 0; i < 20; ++i) AddTilePresetA(1, 3, static_cast<int16_t>(i), 0);
    for (int i = 0; i < 30; ++i) AddHeightBox(0, 1, 0, 1, static_cast<int16_t>(i));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Room().BackTiles, 15);
    EXPECT_EQ(TileOf(Room(), 15).x, 14);
    EXPECT_EQ(Room().HeightBoxes, 25);
    EXPECT_EQ(Room().HeightBox[25].BoxHeight, 24);
    EXPECT_EQ(RoomGrid[4][3], RoomRecord{});  // nothing spilled into the next room
    EXPECT_NE(err.find("tile left out"), std::string::npos);
    EXPECT_NE(err.find("box left out"), std::string::npos);
}

TEST_F(RoomSetters, IndicesOutsideTheRecordsAreRunTimeErrors) {
    // Returns the number of the run-time error, or 0 if the call went through. Other exception
    // types pass on to the test framework.
    auto errorOf = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const vb::RuntimeError& e) {
            return e.Number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([] { SetRoomProp(6, 1, 0, 0, 0, 0, 0, 0, 0); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([] { PutPropPresetB(-1, 1, 0, 0); }), vb::ErrSubscript);
    // The cursor stays at 17 after this call; SetUp places it again for the next test.
    EXPECT_EQ(errorOf([] { BuildCursorX = 17; AddTilePresetA(1, 3, 0, 0); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([] { SetMonsterBaseStats(28, 1, 1, 1, 1, 1); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([] { SetMonsterDrop(5, 6, 1, 1, 1); }), vb::ErrSubscript);
}

TEST_F(RoomSetters, HeightBoxesFillTheGroundInOrder) {
    // Applying boxes does not clear the grid first, so cells outside the boxes keep this 77. Later
    // boxes overwrite earlier ones, and both ends are inclusive: (104, 15) is 500, (104, 16) is
    // still 0.
    for (auto& column : HeightGrid) column.fill(77);  // the room before
    RoomRecord r;
    r.HeightBoxes = 4;
    r.HeightBox[1] = {0, 0, 104, 48, 0};
    r.HeightBox[2] = {0, 0, 104, 15, 500};
    r.HeightBox[3] = {50, 20, 40, 30, 999};    // x ends swapped: covers nothing
    r.HeightBox[4] = {110, 50, 300, 90, -500};  // reaches past the grid
    // It would cover all the cells checked below, so a single 123 there would show that the count
    // was ignored.
    r.HeightBox[5] = {0, 0, 115, 52, 123};      // beyond HeightBoxes: unused
    ApplyHeightBoxes(r);
    struct {
        int c, r;
        int16_t height;
    } cells[] = {{0, 0, 500}, {104, 15, 500}, {104, 16, 0}, {45, 25, 0}, {50, 20, 0},
                 {105, 10, 77}, {115, 52, -500}, {110, 50, -500}, {109, 52, 77}, {0, 52, 77}};
    for (auto& cell : cells) EXPECT_EQ(HeightGrid[cell.c][cell.r], cell.height) << cell.c << "," << cell.r;
}

}  // namespace
