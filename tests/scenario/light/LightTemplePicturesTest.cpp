// The block pictures on the fixture's synthetic block sheet (each piece a
// flat colour), headless: the draws recorded per room (piece, place, colour
// and order) and pixel probes of the backdrop and the two layers: floor
// tiles only in the end rows and the second floor's landings, walls only
// behind walls, the cleared hole, no picture for a pit; each layer's
// rectangle and prop, a room without layer 2; the layers cleared at each
// preparation and made once; a failing target creation or switch leaving
// the room without layers, named once, the next room drawn whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scenario/home/HomeForestRunFixture.h"

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "scenario/light/dataMAP_LI.h"
#include "support/Process.h"

namespace {

using namespace ActorSlots;

// The pieces as the fixture's sheet holds them, by source rectangle.
struct SheetPiece {
    const char* name;
    DX3DM::RECT src;
};
// Some pieces start at the same corner and differ only in their far edges: floor and middle both
// begin at 0,0, wall and tall at 660,0. A piece is therefore recognised by its four edges
// together.
constexpr SheetPiece kSheetPieces[] = {
    {"floor", {0, 0, 330, 110}}, {"low", {0, 250, 330, 420}},  {"middle", {0, 0, 330, 235}},
    {"high", {330, 0, 660, 330}}, {"wall", {660, 0, 990, 410}}, {"tall", {660, 0, 990, 490}},
    {"strip", {0, 420, 290, 500}},
};
// The flat colours of the sheet's pieces.
constexpr uint32_t kFloorRed = 0xFF0000, kLowBlue = 0x0000FF, kHighMagenta = 0xFF00FF, kStripYellow = 0xFFFF00;
// The backdrop pictures' floor.
constexpr uint32_t kBackdropFloor = 0xE6DCB4;

// Turns a recorded draw into a short text, so that a room's draws can be compared as a list and a
// mismatch can be read. A fill is written as left,top-right,bottom: in "hole -200,310-90,450" the
// dash before 90 separates the corners and is not a minus sign.
std::string Describe(const DX3DM::DrawCall& c) {
    char place[64];
    if (c.kind == DX3DM::DrawCall::Fill) {
        std::snprintf(place, sizeof place, "hole %d,%d-%d,%d", c.rect.Left, c.rect.Top, c.rect.Right, c.rect.Bottom);
        return place;
    }
    // A draw without a source rectangle is a whole picture. A source that matches no known piece
    // keeps the "?" and so fails the comparison visibly.
    std::string name = c.hasSrc ? "?" : "picture";
    for (const SheetPiece& p : kSheetPieces)
        if (c.hasSrc && c.src.Left == p.src.Left && c.src.Top == p.src.Top && c.src.Right == p.src.Right &&
            c.src.Bottom == p.src.Bottom)
            name = p.name;
    // The mask drops the top byte, so the lists compare the tint's red, green and blue but not its
    // alpha.
    std::snprintf(place, sizeof place, " %d,%d %06X", static_cast<int>(c.x), static_cast<int>(c.y),
                  c.color & 0xFFFFFFu);
    return name + place;
}

// The colour a flat piece shows under a tint, channel by channel.
uint32_t Tinted(uint32_t rgb, uint32_t tint) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const uint32_t a = (rgb >> shift) & 0xFF, b = (tint >> shift) & 0xFF;
        // Adding 127 before the division rounds to the nearest value. Full red under the tint 0xBB
        // gives (255 * 187 + 127) / 255 = 187, so the floor piece is expected as 0xBB0000.
        out |= ((a * b + 127) / 255) << shift;
    }
    return out;
}
// Allows a difference of 2 in each colour channel for rounding in the renderer. Alpha is not
// looked at, which is why the tests for transparent places check the top byte themselves.
bool Near(uint32_t got, uint32_t want) {
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
        if (a - b > 2 || b - a > 2) return false;
    }
    return true;
}

// Records the draws made on entering a room and reads the finished targets back. The recorder
// holds a pointer to the member calls, so it has to be detached before the fixture goes away.
class LightTemplePictures : public hometest::ForestRunTest {
protected:
    void SetUp() override {
        ForestRunTest::SetUp();
        testsupport::LoadFixturePictures();
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        // A count of 0 disarms the fault. Both kinds are reset here so that a test that ends early
        // cannot pass its failure on to the next one.
        gfx::FailTargetCalls(gfx::TargetFault::Creation, 0);
        gfx::FailTargetCalls(gfx::TargetFault::Switch, 0);
        testsupport::ReleaseFixturePictures();
        ForestRunTest::TearDown();
    }
    // Enters room (x, y) of map 34 or 35 with the end exits given.
    void Enter(int16_t map, int16_t x, int16_t y, int16_t up = 0, int16_t down = 0) {
        // The map is built only when another one is loaded, judged by its name, so room data lasts
        // across calls on the same map. Any number other than 34 is taken as 35 in this check.
        if (modMAP::MapName != (map == 34 ? "光神殿" : "光神殿2")) modMAP::BuildMapByNumber(map);
        // Both exits are written on every call, so a room entered earlier with a doorway loses it
        // again when the defaults are used.
        modMAP::RoomGrid[x][y].ExitUp = up;
        modMAP::RoomGrid[x][y].ExitDown = down;
        modMAP::RoomX = x;
        modMAP::RoomY = y;
        ActorX[1] = 500;
        ActorY[1] = 270;
        // Cleared last before the entry, so the lists hold the draws of this room and not those of
        // the build or of the room before.
        calls.clear();
        modMAP::EnterRoom();
    }
    // The draws into a target, described in order.
    std::vector<std::string> Draws(const std::string& target) const {
        std::vector<std::string> out;
        for (const DX3DM::DrawCall& c : calls)
            if (c.target == target && c.kind != DX3DM::DrawCall::Text) out.push_back(Describe(c));
        return out;
    }
    // Reads the whole target back and picks one pixel from rows of 1024. at() throws past the end
    // of the data, but an x of 1024 or more would silently land in the next row.
    static uint32_t Pixel(gfx::Texture* t, int x, int y) {
        const std::vector<uint32_t> px = gfx::ReadTarget(t);
        return px.at(static_cast<size_t>(y) * 1024 + x);
    }
    static uint32_t Backdrop(int x, int y) { return Pixel(DX3DM::BackdropTarget.get(), x, y); }
    static uint32_t Layer(int k, int x, int y) { return Pixel(DX3DM::LayerTextures[k].get(), x, y); }
    // Checks layer k, 1 or 2, in both places where it is kept: the room's prop entry k and actor
    // slot 10 + k. The slot carries the rectangle in its movement fields, left and top in
    // MoveTarget, right and bottom in MoveSpeed.
    static void ExpectProp(int k, int left, int top, int right, int bottom) {
        const modMAP::RoomRecord& room = modMAP::CurrentRoom();
        const int s = 10 + k;
        EXPECT_EQ(room.PropLayer[k], k);
        EXPECT_EQ(room.PropX[k], left);
        EXPECT_EQ(room.PropDrawY[k], top);
        EXPECT_EQ(room.PropLeft[k], left);
        EXPECT_EQ(room.PropTop[k], top);
        EXPECT_EQ(room.PropRight[k], right);
        EXPECT_EQ(room.PropBottom[k], bottom);
        EXPECT_EQ(ActorTable[s].State, k);
        EXPECT_EQ(ActorX[s], left);
        // The slot's Y depends on the layer alone and not on the rectangle: layer 1 has 211 both
        // in a room where its top is 30 and in one where it is 200.
        EXPECT_EQ(ActorY[s], k == 1 ? 211.0f : 321.0f);
        EXPECT_EQ(MoveTargetX[s], left);
        EXPECT_EQ(MoveTargetY[s], top);
        EXPECT_EQ(MoveSpeedX[s], right);
        EXPECT_EQ(MoveSpeedY[s], bottom);
    }
    // A room without layers must show it in the prop entries and in actor slots 11 and 12 alike.
    static void ExpectNoLayers() {
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(modMAP::CurrentRoom().PropLayer[k], 0) << k;
            EXPECT_EQ(ActorTable[10 + k].State, 0) << k;
        }
    }
    // Counts how often the error output contains "block pictures", moving on one character after
    // each match.
    static int NamedFailures(const std::string& err) {
        int n = 0;
        for (size_t at = err.find("block pictures"); at != std::string::npos; at = err.find("block pictures", at + 1))
            ++n;
        return n;
    }

    // Filled through the recorder while a room is drawn and emptied by Enter, so it describes the
    // latest entry.
    std::vector<DX3DM::DrawCall> calls;
};

TEST_F(LightTemplePictures, FirstRoomsDrawsInOrder) {
    // The lower exit is open, so the floor tile at 340,420 takes the place of the strip that would
    // otherwise stand at 380,420.
    Enter(34, 1, 1, 0, 1);
    // Order matters, since a later draw covers an earlier one. The picture comes first, then the
    // rows from back to front, each from right to left, and the front strips last.
    EXPECT_EQ(Draws("BackdropTarget"),
              (std::vector<std::string>{"picture 0,0 FFFFFF", "low 50,40 DDDDDD", "wall -240,-210 FFFFFF",
                                        "low 920,150 DDDDDD", "low 630,150 DDDDDD", "wall -240,-100 FFFFFF",
                                        "low 920,260 DDDDDD", "low 630,260 DDDDDD", "low 50,260 DDDDDD",
                                        "wall -240,10 FFFFFF", "floor 340,420 BBBBBB", "strip 960,420 FFFFFF",
                                        "strip 670,420 FFFFFF", "strip 90,420 FFFFFF", "strip -200,420 FFFFFF"}));
    EXPECT_EQ(Draws("MazeLayer1"), (std::vector<std::string>{"low 920,150 DDDDDD", "low 630,150 DDDDDD",
                                                             "low 920,260 DDDDDD", "low 630,260 DDDDDD",
                                                             "tall -240,-70 FFFFFF"}));
    EXPECT_EQ(Draws("MazeLayer2"), (std::vector<std::string>{"low 50,260 DDDDDD"}));
    // Left and right are the extent of the layer's pieces, held within the target's width of 1024:
    // the wall at -240 gives 0, and the block at 920 with its width of 330 would end at 1250 and
    // gives 1024. For layer 2 the block runs from 50 to 50 + 330 = 380.
    ExpectProp(1, 0, 30, 1024, 440);
    ExpectProp(2, 50, 260, 380, 440);

    // The doorway's floor tile between the strips; an inner floor cell shows
    // the backdrop picture.
    EXPECT_TRUE(Near(Backdrop(500, 460), Tinted(kFloorRed, 0xBBBBBB))) << std::hex << Backdrop(500, 460);
    EXPECT_TRUE(Near(Backdrop(500, 250), kBackdropFloor)) << std::hex << Backdrop(500, 250);
    EXPECT_TRUE(Near(Backdrop(200, 460), kStripYellow));
    EXPECT_TRUE(Near(Layer(2, 200, 350), Tinted(kLowBlue, 0xDDDDDD)));
    // The point 700,350 lies in the block at 630,260, which belongs to layer 1. It must be empty
    // here and filled in the next check.
    EXPECT_EQ(Layer(2, 700, 350) >> 24, 0u) << "layer 2 holds only its block";
    EXPECT_TRUE(Near(Layer(1, 700, 350), Tinted(kLowBlue, 0xDDDDDD)));
}

// A room and its expected draws for the three targets, in drawing order. An empty list means that
// nothing may be drawn into that target.
struct RoomCase {
    const char* name;
    int16_t map, x, y;
    std::vector<std::string> backdrop, layer1, layer2;
};

// In the last case the order decides the picture: the pit's piece covers x 340 to 670 and the
// platform's 50 to 380, so the platform has to come second to stay on top in the shared 40 pixels.
TEST_F(LightTemplePictures, RoomsByTheirCells) {
    const RoomCase kCases[] = {
        {"first floor (7,4): the wall under a floor cell is a hole, in no layer",
         34,
         7,
         4,
         {"picture 0,0 FFFFFF", "wall 920,-210 FFFFFF", "wall -240,-210 FFFFFF", "middle 340,80 EEEEFF",
          "high 630,-10 FFFFFF", "wall 920,-100 FFFFFF", "wall 920,10 FFFFFF", "hole -200,310-90,450",
          "strip 960,420 FFFFFF", "strip 670,420 FFFFFF", "strip 380,420 FFFFFF", "strip 90,420 FFFFFF",
          "strip -200,420 FFFFFF"},
         {"middle 340,80 EEEEFF", "high 630,-10 FFFFFF", "tall 920,-70 FFFFFF"},
         {}},
        {"second floor (6,2): landings as floor tiles, platforms in layer 1, pits nowhere",
         35,
         6,
         2,
         {"picture 0,0 FFFFFF", "wall -240,-210 FFFFFF", "floor 920,200 BBBBBB", "floor -240,200 BBBBBB",
          "hole -200,310-90,450", "strip 960,420 FFFFFF", "strip 670,420 FFFFFF", "strip 380,420 FFFFFF",
          "strip 90,420 FFFFFF", "strip -200,420 FFFFFF"},
         {"high 630,200 BBBBBB", "high 50,200 BBBBBB"},
         {}},
        {"second floor (4,2): the shallow pit 90 below a platform, first", 35, 4, 2,
         {"picture 0,0 FFFFFF", "wall -240,-210 FFFFFF", "floor -240,200 BBBBBB", "hole -200,310-90,450",
          "strip 960,420 FFFFFF", "strip 670,420 FFFFFF", "strip 380,420 FFFFFF", "strip 90,420 FFFFFF",
          "strip -200,420 FFFFFF"},
         {"high 340,290 BBBBBB", "high 50,200 BBBBBB"},
         {}},
    };
    // Going from the first case to the second changes the map and so rebuilds it; the third stays
    // on map 35 and only changes the room.
    for (const RoomCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Enter(c.map, c.x, c.y);
        EXPECT_EQ(Draws("BackdropTarget"), c.backdrop);
        EXPECT_EQ(Draws("MazeLayer1"), c.layer1);
        EXPECT_EQ(Draws("MazeLayer2"), c.layer2);
        EXPECT_EQ(modMAP::CurrentRoom().PropLayer[2], 0) << "no layer 2";
        EXPECT_EQ(ActorTable[12].State, 0) << "slot 12 stays free";
        EXPECT_EQ(ActorTable[11].State, 1);
    }
}

// The probes are chosen from the rectangles in the room lists. In room (7,4) the point 40,400 lies
// in the hole from -200,310 to 90,450, and both the backdrop and layer 1 must be transparent
// there.
TEST_F(LightTemplePictures, PixelsOfHolesPitsAndLandings) {
    Enter(34, 7, 4);
    EXPECT_EQ(Backdrop(40, 400) >> 24, 0u) << "the hole lets the room background through";
    EXPECT_EQ(Layer(1, 40, 400) >> 24, 0u);
    EXPECT_TRUE(Near(Backdrop(1000, 300), 0x00FFFF)) << "the wall behind a wall";

    Enter(35, 6, 2);
    EXPECT_TRUE(Near(Backdrop(40, 260), Tinted(kFloorRed, 0xBBBBBB))) << "the left landing";
    EXPECT_TRUE(Near(Backdrop(520, 270), kBackdropFloor)) << std::hex << Backdrop(520, 270) << " the pit";
    EXPECT_EQ(Layer(1, 520, 270) >> 24, 0u) << "no picture for a pit";
    EXPECT_TRUE(Near(Layer(1, 200, 270), Tinted(kHighMagenta, 0xBBBBBB))) << "the platform";
    // The rectangle spans the two platforms, from 50 to 630 + 330 = 960. The landings at the sides
    // are backdrop tiles and do not widen it.
    ExpectProp(1, 50, 200, 960, 450);
    EXPECT_EQ(Layer(2, 200, 350) >> 24, 0u) << "layer 2 cleared since the room before";
}

// Compares the texture addresses across a change of room and a change of map: the same objects
// must be cleared and drawn again, not replaced.
TEST_F(LightTemplePictures, LayersAreMadeOnceAndKept) {
    Enter(34, 1, 1, 0, 1);
    const gfx::Texture* first = DX3DM::LayerTextures[1].get();
    const gfx::Texture* second = DX3DM::LayerTextures[2].get();
    // Without this check two null pointers would compare equal below and the test would pass with
    // no layer at all.
    ASSERT_NE(first, nullptr);
    Enter(34, 4, 2);
    Enter(35, 4, 2);
    EXPECT_EQ(DX3DM::LayerTextures[1].get(), first);
    EXPECT_EQ(DX3DM::LayerTextures[2].get(), second);
}

TEST_F(LightTemplePictures, AFailingTargetLeavesTheRoomWithoutLayersOnce) {
    for (gfx::TargetFault fault : {gfx::TargetFault::Creation, gfx::TargetFault::Switch}) {
        SCOPED_TRACE(fault == gfx::TargetFault::Creation ? "creation" : "switch");
        // Each pass starts without layer textures, so the second kind of fault does not depend on
        // what the first one left.
        dataMAP_LI::ReleaseBlockPictures();
        Enter(34, 2, 2);  // a room before, drawn whole
        // Textures that exist are kept, so a creation fault would never be met. Releasing them
        // again forces the next room to create them; for the switch fault they stay, so that the
        // failure comes when drawing turns to a target.
        if (fault == gfx::TargetFault::Creation) dataMAP_LI::ReleaseBlockPictures();
        // Armed only after the good room. The count of 1 lets a single call fail, so the second
        // entry below can succeed.
        gfx::FailTargetCalls(fault, 1);
        testing::internal::CaptureStderr();
        Enter(34, 1, 1, 0, 1);
        ExpectNoLayers();
        Passes(3);  // play goes on
        Enter(34, 1, 1, 0, 1);
        // The capture covers the failed entry, the passes and the good entry together, so a count
        // of 1 also proves that the message is not repeated.
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(NamedFailures(err), 1) << err;
        ExpectProp(1, 0, 30, 1024, 440);
        ExpectProp(2, 50, 260, 380, 440);
        // The pixel shows that the layer was really drawn after the failure, beyond its rectangle
        // being recorded.
        EXPECT_TRUE(Near(Layer(2, 200, 350), Tinted(kLowBlue, 0xDDDDDD)));
    }
}

}  // namespace
