// Item actors in flight and on the ground: the rise and fall of a room item
// dropped in from high up, a thrown item turning until it lands for good, the
// spin's wrap, the room's x limits, the bob of the heal and the invincibility,
// and what each kind of item draws, with its glow added and the render state
// put back.
#include <cstdio>

#include "ItemFixture.h"
#include "actors/modMOVE.h"
#include "enemies/tekiACT.h"
#include "platform/FrameGlobals.h"

namespace {

using namespace itemtest;

// PlaceRoomItem fills slot 5 when the room item is placed, and the first test looks for the item
// there, so this slot cannot be changed freely.
constexpr int16_t kS = 5;

// Each test sets up the item in slot kS, calls Update() once per frame and reads the actor arrays
// or the recorded draws. Nothing else moves the item between calls, so the expected values can be
// traced frame by frame.
class ItemFlight : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // Being picked up frees the slot, which would cut a flight short. Items here start at x
        // 300 to 500 in most tests, and contact ends 44 px from the leader.
        ActorX[1] = 900;  // out of reach unless a test brings the leader
    }
    void TearDown() override {
        // The camera position is global. The scroll of 100 set by the drawing test would shift the
        // screen positions of later tests.
        modBackHyoziH::CameraX = 0;
        ItemTest::TearDown();
    }
    void Update() { modITEMDISPLAY::UpdateItemActor(kS); }
};

// One recorded draw: "slot (l,t)-(r,b) xScale centre rotation @ x,y colour",
// with "+" for additive blending.
std::string Describe(const DX3DM::DrawCall& c) {
    char buf[160];
    // Scale and rotation are compared to one decimal only, which absorbs float noise such as 0.2f,
    // while positions keep up to six significant digits. The colour is written as alpha, red,
    // green, blue.
    std::snprintf(buf, sizeof buf, "%d (%d,%d)-(%d,%d) x%.1f c(%g,%g) r%.1f @%g,%g %08X%s", c.slot, c.src.Left,
                  c.src.Top, c.src.Right, c.src.Bottom, c.scaleX, c.centreX, c.centreY, c.rotation, c.x, c.y,
                  c.color, c.additive ? " +" : "");
    return buf;
}

TEST_F(ItemFlight, ARoomItemDropsInFromHighUpAndIsTakenOnceItsHeightIsNear) {
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    room.ItemClass = 15;
    room.ItemNumber = 1;
    room.ItemPending = 1;
    room.ItemX = 510;
    room.ItemY = 290;
    modITEMDISPLAY::PlaceRoomItem();
    // The item comes down at (510, 290), 10 px from the leader on both axes and so inside the
    // contact box. Only the height still decides when it is taken.
    ActorX[1] = 500;  // standing on the landing point
    ASSERT_EQ(ActorTable[kS].State, StateItem);

    std::vector<float> heights, speeds;
    // The limit of 200 frames ends the loop if the item is never taken, so a failure shows in the
    // checks below and not as a hang.
    while (ActorTable[kS].State == StateItem && heights.size() < 200) {
        Update();
        heights.push_back(ActorHeight[kS]);
        speeds.push_back(DropVelocityY[kS]);
    }
    ASSERT_GE(heights.size(), 3u);
    EXPECT_EQ(heights[0], -450) << "above -500 it starts from -450";
    EXPECT_EQ(speeds[0], -4.5f);
    EXPECT_EQ(heights[1], -454.5f) << "rising a little first";
    // From -450 the steps are 4.5, 4, 3.5 and so on down to 0.5, which add up to 22.5: -450 - 22.5
    // = -472.5.
    EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), -472.5f) << "the top of its rise";
    for (size_t n = 1; n < heights.size(); ++n) {
        // The height moves by the speed of the frame before, so a frame applies the old speed
        // first and adds gravity afterwards. All values are multiples of a half, which floats hold
        // exactly, so plain equality works.
        EXPECT_EQ(heights[n] - heights[n - 1], speeds[n - 1]) << "frame " << n;
        EXPECT_EQ(speeds[n] - speeds[n - 1], 0.5f) << "a gravity of half a pixel, frame " << n;
    }
    EXPECT_EQ(ActorTable[kS].State, StateFree) << "taken in the air";
    // Falling from -472.5 by 0.5, 1, 1.5 and so on covers 451.5 px in 42 steps, which gives -21.
    // With the jump offset of -20 the feet are at -41, within 50 of the leader's 0; one step
    // earlier they were at -62.
    EXPECT_EQ(heights.back(), -21) << "its feet (20 above its height) within 50 of the leader's";
    EXPECT_EQ(heights[heights.size() - 2], -42) << "a frame earlier they were 62 apart";
    // Landing would have cleared this offset to 0, so finding it unchanged confirms that the item
    // never touched the ground.
    EXPECT_EQ(ActorJumpOffset[kS], -20);
}

TEST_F(ItemFlight, AThrownItemTurnsAsItFliesAndLandsForGood) {
    ActorRecord& a = Item(kS, 3, 1, 300, 300);
    modITEMDISPLAY::SetItemIconCell(kS);
    ActorHeight[kS] = -60;
    ActorJumpOffset[kS] = -20;
    DropVelocityX[kS] = 7;
    DropVelocityY[kS] = -12;
    // Settling clears the jump offset it was thrown with.
    int flying = 0;
    // The jump offset serves as the sign of flight, so it must start other than 0 or the loop
    // would not run at all.
    for (; flying < 100 && ActorJumpOffset[kS] != 0; ++flying) {
        const float spin = DropSpin[kS];
        const float x = ActorX[kS];
        Update();
        // The landing frame is left out of the flight checks, because from then on the spin and x
        // stop advancing. The break also skips the increment, so flying counts only the frames in
        // the air.
        if (ActorJumpOffset[kS] == 0) break;
        EXPECT_FLOAT_EQ(DropSpin[kS], spin + 0.2f >= 6.3f ? 0.2f : spin + 0.2f) << "frame " << flying;
        EXPECT_EQ(ActorX[kS], x + 7) << "frame " << flying;
    }
    // Steps of 12, 11.5 and so on down to 0.5 lift it 150 px in 24 frames, from -60 to -210. One
    // frame at speed 0 follows, then 29 falling steps add 217.5 and end at 7.5, below the ground.
    // That is 24 + 1 + 29 = 54, and the 55th update settles it.
    EXPECT_EQ(flying, 54) << "24 frames up to 150 above its start, 30 down past the ground";
    const float landedX = ActorX[kS];
    for (int n = 0; n < 20; ++n) {
        // Set again before each update, so that every frame on the ground has a speed it must
        // ignore.
        DropVelocityX[kS] = 7;  // a speed left over moves nothing on the ground
        Update();
        EXPECT_EQ(ActorHeight[kS], 0);
        EXPECT_EQ(ActorJumpOffset[kS], 0);
        EXPECT_EQ(DropVelocityY[kS], 0);
        EXPECT_FLOAT_EQ(DropSpin[kS], 0.2f) << "lying at its resting angle";
        EXPECT_EQ(ActorX[kS], landedX) << "no slide";
    }
    EXPECT_EQ(a.State, StateItem);
}

TEST_F(ItemFlight, TheSpinWrapsPastAFullTurn) {
    // A sum of 6.3 or more restarts at 0.2 and does not keep the remainder: 6.0 becomes 6.2 and
    // stays, while 6.2 would become 6.4 and goes back to 0.2.
    const struct {
        float before, after;
    } cases[] = {{0, 0.2f}, {6.0f, 6.2f}, {6.2f, 0.2f}, {7.5f, 0.2f}};
    for (const auto& c : cases) {
        Item(kS, 3, 1);
        // The item has to be in the air here. On the ground the spin rests at 0.2, which would
        // satisfy three of the four cases without any wrap.
        ActorHeight[kS] = -200;
        DropSpin[kS] = c.before;
        Update();
        EXPECT_FLOAT_EQ(DropSpin[kS], c.after) << c.before;
    }
}

TEST_F(ItemFlight, TheRoomsLimitsAlongX) {
    // Both limits are exclusive: exactly 100 and exactly 1024 stay as they are. Below 100 the item
    // is set to 100, but past the right edge it goes to a fixed 900, not to the edge.
    const struct {
        int32_t fieldMaxX;
        float x, want;
    } cases[] = {
        {1024, 50, 100}, {1024, 99.5f, 100}, {1024, 100, 100}, {1024, 1024, 1024},
        {1024, 1030, 900},  // past the right edge: put back well inside
        {800, 850, 900},    // whatever the edge, at 900
    };
    for (const auto& c : cases) {
        modMOVE::FieldMaxX = c.fieldMaxX;
        Item(kS, 15, 1, c.x, 300);
        Update();
        // Two cases end at x 900, where the leader stands, so only x is compared and not whether
        // the item is still there.
        EXPECT_EQ(ActorX[kS], c.want) << c.fieldMaxX << " " << c.x;
    }
}

TEST_F(ItemFlight, TheHealAndTheInvincibilityBob) {
    struct Case {
        const char* what;
        int16_t number;
        float height;  // 0 on the ground
        float jump;
        int32_t way;   // MaxHp: 1 rising
        float offset;  // KnockbackResist
        int32_t wantWay;
        float wantOffset, wantJump;
    };
    // The offset moves 0.1 a frame and is held within -1 and 1: 0.95 + 0.1 = 1.05 becomes 1 and
    // the way turns to 0. Way 1 rises and any other value falls, but only reaching the bottom sets
    // it back to 1. The whole offset is then added to the jump offset, so -20 + 0.6 = -19.4.
    const Case cases[] = {
        {"rising on the ground", 1, 0, 0, 1, 0.5f, 1, 0.6f, 0.6f},
        {"the top turns it", 1, 0, 0, 1, 0.95f, 0, 1, 1},
        {"the bottom turns it", 2, 0, 0, 0, -0.95f, 1, -1, -1},
        {"any other way falls", 2, 0, 3, 7, 0, 7, -0.1f, -0.1f},  // the jump offset is cleared on the ground
        {"in the air the offsets add up", 1, -200, -20, 1, 0.5f, 1, 0.6f, -19.4f},
    };
    for (const Case& c : cases) {
        ActorRecord& a = Item(kS, 18, c.number);
        ActorHeight[kS] = c.height;
        ActorJumpOffset[kS] = c.jump;
        a.MaxHp = c.way;
        a.KnockbackResist = c.offset;
        calls.clear();
        Update();
        EXPECT_EQ(a.MaxHp, c.wantWay) << c.what;
        EXPECT_FLOAT_EQ(a.KnockbackResist, c.wantOffset) << c.what;
        EXPECT_FLOAT_EQ(ActorJumpOffset[kS], c.wantJump) << c.what;
        const std::vector<DX3DM::DrawCall> item = Draws(kItemSheet);
        ASSERT_EQ(item.size(), 1u) << c.what;
        // The first case shows why the order matters: 300 - 70 + 0.6 = 230.6 rounds to 231, while
        // drawing before the bob would give 230.
        EXPECT_EQ(item[0].y, vb::CInt(300 - 70 + ActorHeight[kS] + ActorJumpOffset[kS])) << c.what << ": after the bob";
    }
}

// What each kind of item draws, 10.5 px above the ground in the air, with
// the view scrolled by 100 and the flash colour 0xFFFF55: screen positions
// are rounded, halves to even.
TEST_F(ItemFlight, TheDrawingsByKind) {
    modBackHyoziH::CameraX = 100;
    const std::string shadow = "15 (0,0)-(128,128) x1.0 c(0,0) r0.0 @236,200 88FFFFFF";
    const std::string small = "15 (0,0)-(128,128) x0.3 c(0,0) r0.0 @280,260 88FFFFFF";
    const std::string goodsGlow = "101 (704,256)-(768,320) x2.0 c(0,0) r0.0 @236,187 55FFFF55 +";
    struct Case {
        const char* what;
        int16_t cls, number;
        const char* leaderKey;
        std::vector<std::string> want;
    };
    // Classes 18 and 19 draw no glow and keep a plain white tint; the others have a glow behind
    // the picture. For number 3 of class 18 the leader's key picks the picture, and a key without
    // one leaves just the shadow.
    const Case cases[] = {
        {"a weapon turning on its cell", 3, 1, "tia",
         {shadow, "101 (640,256)-(704,320) x2.0 c(0,0) r0.0 @242,170 77FFFF55 +",
          "142 (64,128)-(96,256) x1.0 c(16,74) r0.2 @290,148 FFFFFF55"}},
        {"a large weapon, twice as wide", 12, 1, "tia",
         {shadow, "101 (640,256)-(704,320) x2.0 c(0,0) r0.0 @242,170 77FFFF55 +",
          "142 (192,128)-(256,256) x1.0 c(32,74) r0.2 @276,148 FFFFFF55"}},
        {"armour", 13, 2, "tia", {small, goodsGlow, "142 (128,80)-(160,128) x1.0 c(0,0) r0.0 @284,210 FFFFFF55"}},
        {"a usable item", 15, 4, "tia", {small, goodsGlow, "142 (0,32)-(32,64) x1.0 c(0,0) r0.0 @284,226 FFFFFF55"}},
        {"a usable item past the list", 15, 12, "tia",
         {small, goodsGlow, "142 (64,32)-(96,64) x1.0 c(0,0) r0.0 @284,226 FFFFFF55"}},
        {"a staff", 17, 3, "tia", {small, goodsGlow, "142 (224,32)-(256,128) x1.0 c(0,0) r0.0 @284,164 FFFFFF55"}},
        {"a key", 17, 11, "tia", {small, goodsGlow, "142 (96,64)-(128,96) x1.0 c(0,0) r0.0 @284,228 FFFFFF55"}},
        {"mor's book in its own tint", 17, 14, "tia",
         {small, goodsGlow, "142 (32,64)-(64,96) x1.0 c(0,0) r0.0 @284,228 FFFF8888"}},
        {"a sixth character's book flashes", 17, 18, "tia",
         {small, goodsGlow, "142 (32,64)-(64,96) x1.0 c(0,0) r0.0 @284,228 FFFFFF55"}},
        {"money", 18, 4, "tia",
         {"15 (0,0)-(128,128) x0.4 c(0,0) r0.0 @280,248 88FFFFFF",
          "142 (96,96)-(128,128) x1.0 c(0,0) r0.0 @284,238 FFFFFFFF"}},
        {"the black crystal", 18, 5, "tia",
         {"15 (0,0)-(128,128) x0.4 c(0,0) r0.0 @280,240 88FFFFFF",
          "142 (64,64)-(92,92) x1.0 c(0,0) r0.0 @284,238 FFFFFFFF"}},
        {"the record book", 18, 6, "tia",
         {"15 (0,0)-(128,128) x0.4 c(0,0) r0.0 @280,240 88FFFFFF",
          "142 (64,96)-(96,128) x1.0 c(0,0) r0.0 @284,238 FFFFFFFF"}},
        {"tia's doll, its shadow on the floor line", 18, 3, "tia",
         {"15 (0,0)-(128,128) x0.3 c(0,0) r0.0 @280,260 88FFFFFF",
          "142 (128,64)-(160,128) x1.0 c(0,0) r0.0 @284,236 FFFFFFFF"}},
        {"cro's doll", 18, 3, "cro",
         {"15 (0,0)-(128,128) x0.3 c(0,0) r0.0 @280,260 88FFFFFF",
          "142 (191,64)-(224,128) x1.0 c(0,0) r0.0 @284,236 FFFFFFFF"}},
        {"the pet's doll", 18, 3, "inu",
         {"15 (0,0)-(128,128) x0.3 c(0,0) r0.0 @280,260 88FFFFFF",
          "142 (96,64)-(128,92) x1.0 c(0,0) r0.0 @284,268 FFFFFFFF"}},
        {"liv has no doll", 18, 3, "liv", {"15 (0,0)-(128,128) x0.3 c(0,0) r0.0 @280,260 88FFFFFF"}},
        {"an unknown acting item", 18, 9, "tia", {}},
        {"class 19 draws by its number as class 18 does", 19, 4, "tia",
         {"15 (0,0)-(128,128) x0.4 c(0,0) r0.0 @280,248 88FFFFFF",
          "142 (96,96)-(128,128) x1.0 c(0,0) r0.0 @284,238 FFFFFFFF"}},
    };
    for (const Case& c : cases) {
        // With the scroll of 100 the item is at screen x 300.5, so each x offset ends on a half
        // and tests the rounding: 300.5 - 64 = 236.5 gives 236, and 300.5 - 16 = 284.5 gives 284.
        ActorRecord& a = Item(kS, c.cls, c.number, 400.5f);
        // Only the two weapon cases take their picture from this cell. The other kinds expect
        // cells of their own, so a value left in the record must not affect them.
        a.HitWidth = c.cls == 3 ? 64 : 192;  // the picture cell
        a.HitHeight = 128;
        ActorHeight[kS] = -40.5f;  // falls by 0.5 to -40
        DropVelocityY[kS] = 0.5f;
        ActorTable[1].Key = c.leaderKey;
        rnd.Script({0.2f});
        calls.clear();
        Update();
        std::vector<std::string> drawn;
        // Every recorded call is compared in order, not just those of the item's sheet, so an
        // extra draw or a glow painted over the picture also fails.
        for (const DX3DM::DrawCall& d : calls) drawn.push_back(Describe(d));
        EXPECT_EQ(drawn, c.want) << c.what;
        EXPECT_EQ(gfx::CurrentBlend(), gfx::Blend::Normal) << c.what << ": blending put back";
        EXPECT_EQ(rnd.Drawn(), 1u) << c.what << ": one draw for the flash";
    }
}

TEST_F(ItemFlight, TheFlashChangesEveryFrameAndABookKeepsItsTint) {
    // The flash goes by bands of the random roll, and the first and last rolls listed both give
    // white. The glow and the picture share one roll, so they have the same colour within a frame.
    const struct {
        float roll;
        uint32_t colour;
    } flashes[] = {{0, 0xFFFFFF}, {0.2f, 0xFFFF55}, {0.4f, 0x55FFFF}, {0.6f, 0xFF55FF}, {0.8f, 0xFFFFFF}};
    const struct {
        int16_t number;
        uint32_t tint;
    } books[] = {{13, 0x8888FF}, {14, 0xFF8888}, {15, 0x88FF88}, {16, 0x55AAAA}, {17, 0xFFFF88}};
    // Number 13 is this leader's own book, which could be picked up, but the leader at x 900 is
    // too far from the items at 500.
    ActorTable[1].Key = "tia";
    for (const auto& f : flashes) {
        Item(kS, 5, 1);
        rnd.Script({f.roll});
        calls.clear();
        Update();
        EXPECT_EQ(Draws(kGlow).at(0).color, 0x77000000u + f.colour) << f.roll;
        EXPECT_EQ(Draws(kItemSheet).at(0).color, 0xFF000000u + f.colour) << f.roll;
        for (const auto& b : books) {
            Item(kS, 17, b.number);
            // Each update uses up one roll, so the script is renewed to give the book's frame the
            // same flash as the weapon's.
            rnd.Script({f.roll});
            calls.clear();
            Update();
            EXPECT_EQ(Draws(kGlow).at(0).color, 0x55000000u + f.colour) << b.number;
            EXPECT_EQ(Draws(kItemSheet).at(0).color, 0xFF000000u + b.tint) << b.number;
        }
    }
}

// Whatever Key the slot's last occupant left, an item actor is moved, drawn
// and can be taken; any other actor keyed "non" is still left alone.
TEST_F(ItemFlight, AnItemInASlotLeftKeyedNonStillRuns) {
    ActorRecord& a = Item(kS, 15, 2, 500, 300);
    a.Key = "non";
    a.Key2 = "non";
    ActorHeight[kS] = -60;
    ActorJumpOffset[kS] = -20;
    // Keeps the first dispatch to flight and drawing only; the pickup is tried separately once the
    // leader is brought back.
    ActorX[1] = 100;
    calls.clear();
    tekiACT::DispatchEnemy(kS);
    EXPECT_FLOAT_EQ(DropSpin[kS], 0.2f) << "turned in the air";
    EXPECT_EQ(DropVelocityY[kS], 0.5f) << "and began to fall";
    EXPECT_EQ(Draws(kItemSheet).size(), 1u) << "drawn";
    ActorX[1] = 500;
    ActorHeight[kS] = 0;
    ActorJumpOffset[kS] = 0;
    tekiACT::DispatchEnemy(kS);
    EXPECT_EQ(a.State, StateFree) << "taken";
    EXPECT_EQ(DATAWEPITEM::WeaponTable[15][2].Owned, 1);

    // Item() resets the whole record, so the key has to be set again. The reference a still names
    // this slot, and the state set through it is what makes the dispatcher go by the key.
    Item(kS, 15, 2, 500, 300).Key = "non";
    a.State = StateIdle;
    calls.clear();
    tekiACT::DispatchEnemy(kS);
    EXPECT_TRUE(calls.empty()) << "a room actor keyed non is not run";
}

}  // namespace
