// Drawing the room's actors, through the recorded draw calls: colours, the
// water copy and cut, the shadow, the floor reflection, the weapon's side
// and mirroring, the fade, the armour flash and the afterimages.
#include "EnemyFixture.h"
#include "actors/acKYOTU.h"
#include "field/modBackHyoziH.h"
#include "platform/ConfigFile.h"

namespace {

using namespace enemytest;
using DX3DM::DrawCall;

// Sets one enemy in kSlot and the leader in slot 1 straight into the global tables, has SenM draw,
// and compares the recorded draw calls by order, place, scale and colour. EnemyDraw writes one
// display step by hand and calls DrawEnemySprite; EnemyTrail runs a script through
// EnemyCommonStep, because afterimages come from what earlier frames recorded. Both empty `calls`
// before a frame, so a test sees one frame at a time, while fade counters and trails live on in
// the tables. The scene colour 0x405060 is unlike white, black and the poison colour, so a result
// tells which rule won.
constexpr int32_t kTint = 0x405060;

class EnemyDraw : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        modBackHyoziH::SceneTint = kTint;
        modBackHyoziH::CameraX = 100;
        ActorTable[kSlot].Step = 1;
        Cell(128);
    }
    // The current step: an 80 x height cell whose top-left corner lies 40 px
    // behind and `height` px above the feet.
    static void Cell(int16_t height) {
        // Writes step 1, the one SetUp makes current. With the actor's feet drawn at x 200 and y
        // 300, a cell of height 128 has its corner at 160, 172, the numbers the later tests
        // expect.
        FILELOAD::SkillStep& st = SkillStepTable[kSlot][1];
        st.Op = FILELOAD::OpHY;
        st.P1 = 80;
        st.P2 = height;
        st.P5 = -40;
        st.P6 = static_cast<int16_t>(-height);
    }
    // Draws the actor once, with cell (16, 32), and gives what was drawn.
    std::vector<DrawCall> Draw(int16_t layer = 0) {
        // Without this the result would also hold the calls of earlier draws, and the tests that
        // count calls would fail.
        calls.clear();
        SenM::DrawEnemySprite(kSlot, 16, 32, layer);
        return calls;
    }
    // Several draws can use the actor's sheet: the floor reflection is left out by its negative
    // scaleY and the water copy by its alpha 0x66. The first draw left is the body. A result of 0
    // means no body was drawn.
    static uint32_t BodyColour(const std::vector<DrawCall>& drawn) {
        for (const DrawCall& c : drawn)
            if (c.slot == kSheet && c.scaleY > 0 && (c.color >> 24) != 0x66) return c.color;
        return 0;
    }
};

TEST_F(EnemyDraw, ColourRules) {
    struct Case {
        const char* name;
        const char* key;
        int16_t poison, dark;
        uint32_t colour;
    };
    // The white exceptions go by the full name: "スカルゴールド2" and "青いロスト" share a key with a white
    // enemy and still take the scene's colour. Poison beats white, and a blinded leader beats
    // both, turning the body black.
    const Case cases[] = {
        {"ゴブリン", "zgob", 0, 0, 0xFF405060u},
        {"ロスト", "zlos", 0, 0, 0xFFFFFFFFu},
        {"ロストボディ", "zlos", 0, 0, 0xFFFFFFFFu},
        {"スカルゴールド", "zskl", 0, 0, 0xFFFFFFFFu},
        {"スカルゴールド爆弾", "zskl", 0, 0, 0xFFFFFFFFu},
        {"zaza", "zaza", 0, 0, 0xFFFFFFFFu},
        {"ウィスプ", "zwil", 0, 0, 0xFFFFFFFFu},
        {"スカルゴールド2", "zskl", 0, 0, 0xFF405060u},
        {"青いロスト", "zlos", 0, 0, 0xFF405060u},
        {"ロストボディ", "zlos", 1, 0, 0xFFCC00CCu},
        {"ゴブリン", "zgob", 1, 0, 0xFFCC00CCu},
        {"ロスト", "zlos", 1, 1, 0xFF000000u},
        {"ゴブリン", "zgob", 0, 1, 0xFF000000u},
    };
    for (const Case& c : cases) {
        ActorTable[kSlot].Name = c.name;
        ActorTable[kSlot].Key = c.key;
        PoisonFlag[kSlot] = c.poison;
        // Index 1 is the leader: its blindness, not the enemy's, blackens the body.
        DarknessFlag[1] = c.dark;
        EXPECT_EQ(BodyColour(Draw()), c.colour) << c.name << " poison " << c.poison << " dark " << c.dark;
    }
}

TEST_F(EnemyDraw, InTheWaterATranslucentCopyAndTheBodyCutAtTheSurface) {
    modMAP::CurrentRoom().WaterLevel = 20;  // the surface lies at height -20
    Cell(160);
    struct Case {
        const char* what;
        float feet;
        bool copy;
        int cut;  // height of the opaque cell, -1 none
    };
    // The opaque part is what stands out of the water, but at most 128 px once the feet are under.
    // At 10 px deep 150 of 160 px stand out and 128 are drawn; at 80 px deep 80 are left; at 160
    // px nothing is, and only the copy remains. Feet exactly at the surface still count as dry.
    const Case cases[] = {
        {"above the surface", -30, false, 160},
        {"on it", -20, false, 160},
        {"10 px under: the upper 128 px", -10, true, 128},
        {"80 px under", 60, true, 80},
        {"160 px under: nothing opaque", 140, true, -1},
        {"deeper than the cell is tall", 150, true, -1},
    };
    for (const Case& c : cases) {
        ActorHeight[kSlot] = c.feet;
        ActorGround[kSlot] = 0;
        const std::vector<DrawCall> drawn = Draw();
        const DrawCall *copy = nullptr, *body = nullptr;
        // Copy and body share sheet and tint here, so only the alpha tells them apart: 0x66 for
        // the copy, 0xFF for the body.
        for (const DrawCall& d : drawn) {
            if (d.slot != kSheet) continue;
            if (d.color == 0x66405060u) copy = &d;
            if (d.color == 0xFF405060u) body = &d;
        }
        ASSERT_EQ(copy != nullptr, c.copy) << c.what;
        ASSERT_EQ(body != nullptr, c.cut >= 0) << c.what;
        // The cut takes rows off the bottom only, so the copy and the body have the same top edge:
        // feet at 60 give 300 - 160 + 60 = 200 for both.
        const float y = 300 - 160 + c.feet;
        if (copy) {
            EXPECT_EQ(copy->src.Bottom - copy->src.Top, 160) << c.what;
            EXPECT_EQ(copy->x, 160) << c.what;
            EXPECT_EQ(copy->y, y) << c.what;
        }
        if (body) {
            EXPECT_EQ(body->src.Bottom - body->src.Top, c.cut) << c.what;
            EXPECT_EQ(body->y, y) << c.what;
        }
        if (copy && body) {
            // Both pointers point into `drawn`, so comparing their offsets compares the draw
            // order: the copy has to come first.
            EXPECT_LT(copy - drawn.data(), body - drawn.data()) << c.what;
        }
    }
}

TEST_F(EnemyDraw, ShadowByDistanceGroundAndHeight) {
    struct Case {
        const char* what;
        float dx, dy;
        bool water;
        int16_t ground;
        float height;
        bool shadow;
        float scale, x, y;
        uint32_t colour;
    };
    // Being beyond the limit on one axis is enough for a shadow: more than 30 px beside or more
    // than 20 in depth, and more than 40 beside in the water. The ground moves the full-size
    // shadow, 182 - 30 = 152. The two small ones share y 199 although the heights differ, so they
    // follow the ground and not the actor.
    const Case cases[] = {
        {"30 px beside the leader", 30, 0, false, 0, 0, false, 0, 0, 0, 0},
        {"31 px beside", 31, 0, false, 0, 0, true, 1, 136, 182, 0xBBFFFFFFu},
        {"31 px on the other side", -31, 0, false, 0, 0, true, 1, 136, 182, 0xBBFFFFFFu},
        {"20 px in depth", 0, 20, false, 0, 0, false, 0, 0, 0, 0},
        {"21 px in depth", 0, 21, false, 0, 0, true, 1, 136, 182, 0xBBFFFFFFu},
        {"in the water, 40 px beside", 40, 0, true, 0, 0, false, 0, 0, 0, 0},
        {"in the water, 41 px beside", 41, 0, true, 0, 0, true, 1, 136, 182, 0x66FFFFFFu},
        {"over ground -300", 200, 0, false, -300, 300, false, 0, 0, 0, 0},
        {"drawn at -99: full size, on the ground below", 200, 0, false, 30, -99, true, 1, 136, 152, 0xBBFFFFFFu},
        {"drawn at -100: small", 200, 0, false, 30, -100, true, 0.6f, 162, 199, 0xBBFFFFFFu},
        {"drawn at -120: small, on the ground below", 200, 0, false, 30, -120, true, 0.6f, 162, 199, 0xBBFFFFFFu},
    };
    for (const Case& c : cases) {
        // The surface lies at minus the water level: 400 puts it at height -400, far above the
        // feet, and -400 puts it far below them.
        modMAP::CurrentRoom().WaterLevel = c.water ? 400 : -400;
        ActorX[1] = ActorX[kSlot] + c.dx;
        ActorY[1] = ActorY[kSlot] + c.dy;
        ActorGround[kSlot] = c.ground;
        ActorHeight[kSlot] = c.height;
        const std::vector<DrawCall> shadows = [&] {
            Draw();
            return Draws(kShadow);
        }();
        ASSERT_EQ(shadows.size(), c.shadow ? 1u : 0u) << c.what;
        if (!c.shadow) continue;
        EXPECT_EQ(shadows[0].scaleX, c.scale) << c.what;
        EXPECT_EQ(shadows[0].x, c.x) << c.what;
        EXPECT_EQ(shadows[0].y, c.y) << c.what;
        EXPECT_EQ(shadows[0].color, c.colour) << c.what;
    }
}

// The weapon before or after the body by its layer, mirrored with the
// facing; the floor reflection upside down in the same order, before them.
TEST_F(EnemyDraw, WeaponReflectionAndFacing) {
    ActorTable[kSlot].WeaponShown = 1;
    // Far enough from the leader for the shadow to be drawn in each case; the loop filters it out
    // and the counts at the end include it.
    ActorX[1] = 700;
    acKYOTU::PlayerWeaponX = 10;
    acKYOTU::PlayerWeaponY = 20;
    acKYOTU::PlayerWeaponAngle = 0.5;
    modMAP::CurrentRoom().Mirror = -1;
    struct Expect {
        int slot;
        float x, y, scaleX, scaleY, centreX, centreY, rotation;
        uint32_t colour;
    };
    struct Case {
        const char* what;
        int16_t facing, layer;
        std::vector<Expect> draws;  // without the shadow
    };
    const uint32_t mirror = 0x66405060u, body = 0xFF405060u;
    // The feet are at x 200, so the cell starts at 160 or, mirrored, at 240, and the weapon's
    // offset of 10 is added or subtracted: 170 or 230. The reflection does the same in y: 172 + 20
    // = 192 becomes 418 - 20 = 398. Each mirroring negates the centre on its own axis and turns
    // the angle's sign, so facing -x and reflected together give +0.5 again.
    const Case cases[] = {
        {"facing +x, weapon behind",
         0,
         0,
         {{kWeapon, 170, 398, 1, -1, 64, -128, -0.5f, mirror},
          {kSheet, 160, 418, 1, -1, 0, 0, 0, mirror},
          {kWeapon, 170, 192, 1, 1, 64, 128, 0.5f, body},
          {kSheet, 160, 172, 1, 1, 0, 0, 0, body}}},
        {"facing -x, weapon in front",
         1,
         1,
         {{kSheet, 240, 418, -1, -1, 0, 0, 0, mirror},
          {kWeapon, 230, 398, -1, -1, -64, -128, 0.5f, mirror},
          {kSheet, 240, 172, -1, 1, 0, 0, 0, body},
          {kWeapon, 230, 192, -1, 1, -64, 128, -0.5f, body}}},
    };
    for (const Case& c : cases) {
        ActorTable[kSlot].Facing = c.facing;
        std::vector<DrawCall> drawn;
        for (const DrawCall& d : Draw(c.layer))
            if (d.slot != kShadow) drawn.push_back(d);
        ASSERT_EQ(drawn.size(), c.draws.size()) << c.what;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Expect& e = c.draws[i];
            const DrawCall& d = drawn[i];
            EXPECT_EQ(d.slot, e.slot) << c.what << " #" << i;
            EXPECT_EQ(d.x, e.x) << c.what << " #" << i;
            EXPECT_EQ(d.y, e.y) << c.what << " #" << i;
            EXPECT_EQ(d.scaleX, e.scaleX) << c.what << " #" << i;
            EXPECT_EQ(d.scaleY, e.scaleY) << c.what << " #" << i;
            EXPECT_EQ(d.centreX, e.centreX) << c.what << " #" << i;
            EXPECT_EQ(d.centreY, e.centreY) << c.what << " #" << i;
            EXPECT_FLOAT_EQ(d.rotation, e.rotation) << c.what << " #" << i;
            EXPECT_EQ(d.color, e.colour) << c.what << " #" << i;
        }
    }
    // No reflection with fewer effects, or while the leader is blinded.
    ConfigFile::EffectLevel = 1;
    // Three draws are the shadow, the weapon and the body; a reflection would add two more.
    EXPECT_EQ(Draw().size(), 3u);
    ConfigFile::EffectLevel = 0;
    DarknessFlag[1] = 1;
    EXPECT_EQ(Draw().size(), 3u);
    // This second key suppresses the whole actor, its shadow and weapon included.
    ActorTable[kSlot].Key2 = "non";
    EXPECT_TRUE(Draw().empty());
}

TEST_F(EnemyDraw, FadeInAndOutInSteps) {
    auto alphas = [&](int frames) {
        std::vector<uint32_t> v;
        for (int f = 0; f < frames; ++f) v.push_back(BodyColour(Draw()) >> 24);
        return v;
    };
    // Poisoned during the fade-in, so that the check below can show the poison colour giving way
    // to the scene's light.
    PoisonFlag[kSlot] = 1;
    FadeState[kSlot] = 1;
    FadeCounter[kSlot] = 0;
    std::vector<uint32_t> in;
    // The alpha climbs by 0x22 a step. The first step lasts 4 frames and the other five last 5,
    // which makes 29, and 3 opaque frames fill up the 32. The state must have gone back to 0 by
    // then.
    for (uint32_t a : {0x21u, 0x43u, 0x65u, 0x87u, 0xA9u, 0xCBu}) in.insert(in.end(), in.empty() ? 4 : 5, a);
    in.insert(in.end(), 3, 0xFFu);
    EXPECT_EQ(alphas(32), in);
    EXPECT_EQ(FadeState[kSlot], 0);
    FadeState[kSlot] = 1;  // a fading actor is drawn in the scene's light, poisoned or not
    FadeCounter[kSlot] = 0;
    EXPECT_EQ(BodyColour(Draw()) & 0xFFFFFFu, static_cast<uint32_t>(kTint));
    PoisonFlag[kSlot] = 0;

    FadeState[kSlot] = 2;
    FadeCounter[kSlot] = 30;
    std::vector<uint32_t> out;
    for (uint32_t a : {0xCBu, 0xA9u, 0x87u, 0x65u, 0x43u}) out.insert(out.end(), 5, a);
    // Fading out ends at 0x21 and not at 0: after 25 frames of the higher steps the last alpha
    // holds for the remaining 8, so the actor stays faintly visible for as long as the state is 2.
    out.insert(out.end(), 8, 0x21u);
    EXPECT_EQ(alphas(33), out);
}

TEST_F(EnemyDraw, ArmourFlashOneFrameInThree) {
    struct Case {
        int16_t blink, state, phase, fade, dark;
        uint32_t colour;
    };
    // Blink 2 flashes in state 1, blink 1 does not there but does in state 5, and blink 0 does not
    // even in state 5. Only phase 1 of 0 to 2 shows the flash. A fade and a blinded leader both
    // win over it: counter 0 of a fade-out gives alpha 0x21 in the scene's colour.
    const Case cases[] = {
        {2, 1, 1, 0, 0, 0xFEFFFF00u}, {2, 1, 0, 0, 0, 0xFF405060u}, {2, 1, 2, 0, 0, 0xFF405060u},
        {1, 5, 1, 0, 0, 0xFEFFFF00u}, {1, 1, 1, 0, 0, 0xFF405060u}, {0, 5, 1, 0, 0, 0xFF405060u},
        {2, 1, 1, 2, 0, 0x21405060u}, {2, 1, 1, 0, 1, 0xFF000000u},
    };
    for (const Case& c : cases) {
        ActorTable[kSlot].Blink = c.blink;
        ActorTable[kSlot].State = c.state;
        // Set anew for each case, so the phase under test does not depend on the draws before it.
        SenM::EnemyDrawPhase = c.phase;
        FadeState[kSlot] = c.fade;
        FadeCounter[kSlot] = 0;
        DarknessFlag[1] = c.dark;
        EXPECT_EQ(BodyColour(Draw()), c.colour)
            << "blink " << c.blink << " state " << c.state << " phase " << c.phase << " fade " << c.fade;
    }
}

// Afterimages through the common step: one more every 5 frames from the
// fifth after ZAN, up to TrailLength + 1, before the body.
class EnemyTrail : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        modBackHyoziH::SceneTint = kTint;
        modBackHyoziH::CameraX = 100;
    }
    // The afterimages of one frame, in the order drawn; the body must come
    // after them.
    std::vector<DrawCall> Frame() {
        calls.clear();
        SenM::EnemyCommonStep(kSlot);
        std::vector<DrawCall> images;
        bool body = false;
        for (const DrawCall& c : calls) {
            if (c.slot != kSheet) continue;
            // Only the alpha separates the body from its afterimages, so these tests need an actor
            // that neither fades nor flashes: a body at 0xFE or less would be counted as an
            // afterimage.
            if ((c.color >> 24) == 0xFF) body = true;
            else {
                EXPECT_FALSE(body) << "an afterimage after the body";
                images.push_back(c);
            }
        }
        return images;
    }
    std::vector<size_t> Counts(int frames) {
        std::vector<size_t> n;
        for (int f = 0; f < frames; ++f) n.push_back(Frame().size());
        return n;
    }
};

TEST_F(EnemyTrail, AfterimagesByTrailLength) {
    Run(Hy(1, 1) + "ZAN,3\n" + Hy(2, 500));
    // Gives 4 frames without an image, then 5 each with 1, 2, 3 and 4, 24 in all. The length 3
    // allows 3 + 1 images, so the frame after these still has 4.
    std::vector<size_t> want;
    for (size_t n = 0; n <= 4; ++n) want.insert(want.end(), n == 0 ? 4 : 5, n);
    EXPECT_EQ(Counts(24), want);
    const std::vector<DrawCall> images = Frame();
    ASSERT_EQ(images.size(), 4u);
    const uint32_t alphas[] = {0xBB, 0x88, 0x66, 0x33};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(images[i].color, (alphas[i] << 24) + kTint) << i;
        EXPECT_EQ(images[i].src.Left, 2);
        EXPECT_EQ(images[i].x, 160);  // the recorded x, 40 px behind
        EXPECT_EQ(images[i].y, 172);  // the cell's bottom at the recorded feet
    }
}

TEST_F(EnemyTrail, LongTrailsStopAtWhatWasRecordedAndAtAge100) {
    // A length of 25 would allow 26 images, which at one per 5 frames reach back 130 frames. The
    // age limit of 100 therefore decides: at most 20. Before that, only ages 5 to 50 were recorded
    // on the display step, which gives 10.
    Run(Hy(1, 1) + "ZAN,25\n" + Hy(2, 500));
    Counts(60);
    EXPECT_EQ(Frame().size(), 10u) << "ages 55 to 100 still name the ZAN step";
    for (int age = 51; age <= 100; ++age) TrailStep[kSlot][age] = 3;  // as if recorded on the display step
    EXPECT_EQ(Frame().size(), 20u) << "ages 5 to 100, none beyond";
}

TEST_F(EnemyTrail, ShadowBlackAndNoneWhileBlinded) {
    ActorTable[kSlot].Name = "シャドウ";
    Run(Hy(1, 1) + "ZAN,0\n" + Hy(2, 500));
    // The single image of length 0 appears in the fifth frame, so the next one is sure to have it.
    Counts(5);
    const std::vector<DrawCall> images = Frame();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].color, 0xBB000000u);
    // The trail is still on and recorded; blindness only keeps it from being drawn.
    DarknessFlag[1] = 1;
    EXPECT_TRUE(Frame().empty());
}

TEST_F(EnemyTrail, ZanendClearsTheTrail) {
    Run(Hy(1, 1) + "ZAN,2\n" + Hy(2, 12) + "ZANEND\n" + Hy(3, 500));
    // Length 2 allows a third image, due in frame 15 after 4 + 5 + 5 frames. The drop to 0 in
    // frame 13 therefore comes from ZANEND and not from the limit.
    EXPECT_EQ(Counts(14), (std::vector<size_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 0, 0}));
    EXPECT_EQ(TrailOn[kSlot], 0);
    // Age 5 is the youngest that gives an image; its recorded place has to be wiped too, not just
    // the trail switched off.
    EXPECT_EQ(TrailX[kSlot][5], 0);
}

}  // namespace
