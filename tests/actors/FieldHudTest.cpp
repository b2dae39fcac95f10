// The field's head-up display: its pieces in order, the bars, lamps and
// combo, the room's label and fading title, and the charge meter's stages.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actors/FieldHud.h"
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "screens/modCASTSET.h"
#include "support/Headless.h"
#include "support/RecordingMixer.h"

namespace {

using namespace ActorSlots;
using FieldHud::DrawFieldHud;

// Colours are alpha, red, green, blue from the top byte down, both fully opaque. White is the
// default of a Piece, so expected pieces name a colour only when they are tinted.
constexpr uint32_t kWhite = 0xFFFFFFFFu, kPale = 0xFFFFFF66u;

// A recorded piece: texture slot, source rectangle, position, colour.
struct Piece {
    // The order of the fields matters: the tests fill pieces by position in braces, and the last
    // two may be left out for an untinted piece at normal size.
    int slot;
    int32_t left, top, right, bottom;
    float x, y;
    uint32_t colour = kWhite;
    float scale = 1;
    // Compares each field, floats included, with no tolerance. That holds here because the
    // expected positions and scales are small whole numbers, which a float stores exactly.
    bool operator==(const Piece&) const = default;
};
// Lets a failed comparison print readable pieces instead of raw bytes. Hex mode sticks to a
// stream, so it is switched back to decimal before the scale and whatever is printed next.
std::ostream& operator<<(std::ostream& o, const Piece& p) {
    return o << "{" << p.slot << ", (" << p.left << "," << p.top << ")-(" << p.right << "," << p.bottom << ") at ("
             << p.x << "," << p.y << ") " << std::hex << p.colour << std::dec << " x" << p.scale << "}";
}

// The digits of a number in the head-up display's cells, 10 pixels apart.
std::vector<Piece> Digits(const std::string& digits, float x, float y, int places, uint32_t colour) {
    // The number is right-aligned in its places. For "1234" at x 540 with 8 places, the first
    // digit lands at 540 + 10 * 4 + 10 = 590 and the last at 620.
    std::vector<Piece> v;
    const int n = static_cast<int>(digits.size());
    for (int i = 1; i <= n; ++i) {
        // Digit d is the cell from 10 * d to 10 * d + 10 in the top 16 rows of slot 60, so a 7 is
        // read from x 70 to 80.
        const int d = digits[i - 1] - '0';
        v.push_back({60, 10 * d, 0, 10 * d + 10, 16, x + 10.0f * (places - n) + 10.0f * i, y, colour});
    }
    return v;
}

// Sets up a leader in actor slot 1 with round values, so a test changes only what it is about.
// Drawing goes to a recorder, and the tests compare the recorded calls rather than pixels.
class Hud : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::EnsureHeadlessDevice());
        hensu::ResetGameState();
        ConfigFile::Fps30Mode = false;
        std::vector<uint32_t> px(256 * 256, 0xFFFFFFFFu);
        for (int slot : {16, 60, 63, 64}) DX3DM::TextureSlots[slot] = gfx::CreateTexture(256, 256, px.data(), "hud");
        FILESYSTEM::InitCharacters();
        hensu::LeaderIndex = 1;
        // Three stages give three lamps under the bar; the tests that need another number
        // overwrite this.
        FILESYSTEM::CastTable[1].ChargeStages = 3;
        ActorRecord& leader = ActorTable[1];
        leader.Key = "tia";
        // Hit points 40 of 80 and gauge 100 of 200 are both half, so each bar is 100 of its 200
        // pixels long and its source ends at 20 + 100 = 120.
        leader.Hp = 40;
        leader.MaxHp = 80;
        leader.GaugeCap = 200;
        acKYOTU::ActionGauge[1] = 100;
        acKYOTU::ChargeMeter = 30;
        // The recorder keeps a pointer to this fixture's vector, so it has to be taken out again
        // before the fixture is destroyed.
        DX3DM::SetDrawRecorder(&calls);
    }
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        for (int slot : {16, 60, 63, 64}) DX3DM::TextureSlots[slot].reset();
        hensu::ResetGameState();
    }
    // The pieces drawn by one call of the display.
    std::vector<Piece> Frame() {
        // Clearing first makes each frame stand alone. It also ends the life of the pointers an
        // earlier Texts() returned. Drawing is not free of effects: the display counts down some
        // timers and can reset the charge meter, so an extra Frame() changes what the next one
        // shows.
        calls.clear();
        DrawFieldHud();
        std::vector<Piece> v;
        // Text calls are skipped here but stay in the recording, where Texts() finds them. Of the
        // scale only the horizontal factor is kept.
        for (const DX3DM::DrawCall& c : calls)
            if (c.kind == DX3DM::DrawCall::Sprite)
                v.push_back({c.slot, c.src.Left, c.src.Top, c.src.Right, c.src.Bottom, c.x, c.y, c.color, c.scaleX});
        return v;
    }
    // The first piece of the frame with this source rectangle's top-left
    // corner in this slot; slot -1 when there is none.
    static Piece Find(const std::vector<Piece>& frame, int slot, int left, int top) {
        // Only the slot and the source corner are matched, so with several equal cells, such as
        // repeated digits, the one drawn first wins. Right edge, position and colour are left for
        // the caller to check.
        for (const Piece& p : frame)
            if (p.slot == slot && p.left == left && p.top == top) return p;
        return {-1, 0, 0, 0, 0, 0, 0};
    }
    // Returns the text calls of the last Frame(), in drawing order. The pointers lead into the
    // recording, so use them before the next Frame().
    std::vector<const DX3DM::DrawCall*> Texts() const {
        std::vector<const DX3DM::DrawCall*> v;
        for (const DX3DM::DrawCall& c : calls)
            if (c.kind == DX3DM::DrawCall::Text) v.push_back(&c);
        return v;
    }

    std::vector<DX3DM::DrawCall> calls;
};

// Compares a whole frame at once, so a missing, extra or reordered piece fails it. Order matters
// because later pieces cover earlier ones.
TEST_F(Hud, EveryPieceInOrder) {
    PoisonFlag[1] = 1;
    RegenFlag[1] = 1;
    hensu::Money = 1234;
    hensu::BonusPoints = 56;
    FieldHud::BestComboHits = 12;
    FieldHud::BestComboDamage = 3456;
    // The index is the lamp's number counted from 1, so this greys the second lamp and leaves the
    // first and third white.
    modCASTSET::TechniqueUsed[2] = 1;

    std::vector<Piece> want = {
        {63, 160, 0, 192, 32, 10, 25},  // tia's face
        {64, 160, 16, 176, 32, 0, 9},   // poisoned
        {64, 224, 16, 240, 32, 0, 9},   // regenerating, over it
        {60, 0, 16, 40, 32, 500, 16},   // money
    };
    auto add = [&want](const std::vector<Piece>& more) { want.insert(want.end(), more.begin(), more.end()); };
    add(Digits("1234", 540, 16, 8, kWhite));
    want.push_back({60, 128, 32, 210, 48, 445, 0});  // bonus points
    add(Digits("56", 540, 0, 8, kWhite));
    want.push_back({60, 128, 0, 198, 16, 450, 456, kPale});  // best combo
    add(Digits("12", 420, 456, 2, kPale));
    want.push_back({60, 200, 0, 250, 16, 570, 456, kPale});
    add(Digits("3456", 500, 456, 6, kPale));
    add({
        {16, 20, 0, 223, 16, 70, 10},  // the bar frames
        {16, 20, 32, 221, 48, 69, 42},
        {16, 0, 0, 20, 48, 55, 10},
        {16, 20, 16, 61, 32, 70, 26},                // lamp 1
        {16, 60, 16, 101, 32, 110, 26, 0xFF888888u},  // lamp 2: its technique was used
        {16, 100, 16, 141, 32, 150, 26},             // lamp 3
        {16, 20, 48, 120, 64, 70, 10, 0xFFFFFF00u},   // hit points, half
        {16, 20, 52, 50, 56, 69, 31},                // charge 30
        {16, 20, 51, 120, 56, 69, 44, 0xFF00AA00u},   // gauge, half
    });
    EXPECT_EQ(Frame(), want);
    EXPECT_TRUE(Texts().empty());
}

// The face is the first piece of the frame when the leader has one; for a key without a face the
// frame begins with a piece from another slot. Each status icon has its own fixed place, so
// paralysis stays at x 16 and faint at x 32 even though nothing is drawn at x 0.
TEST_F(Hud, FacesAndStatusIcons) {
    struct Case {
        const char* key;
        int left, top;  // -1: no face
    } faces[] = {{"tia", 160, 0}, {"mor", 96, 0}, {"cro", 192, 0}, {"ril", 32, 32}, {"liv", -1, -1}};
    for (const Case& c : faces) {
        ActorTable[1].Key = c.key;
        const std::vector<Piece> f = Frame();
        const bool face = f.front().slot == 63;
        EXPECT_EQ(face, c.left >= 0) << c.key;
        if (face) {
            EXPECT_EQ(f.front(), (Piece{63, c.left, c.top, c.left + 32, c.top + 32, 10, 25})) << c.key;
        }
    }
    ParalysisFlag[1] = 1;
    FaintFlag[1] = 1;
    const std::vector<Piece> f = Frame();
    EXPECT_EQ(Find(f, 64, 176, 16), (Piece{64, 176, 16, 192, 32, 16, 9}));
    EXPECT_EQ(Find(f, 64, 112, 16), (Piece{64, 112, 16, 128, 32, 32, 9}));
    EXPECT_EQ(Find(f, 64, 160, 16).slot, -1) << "not poisoned";
}

// A bar's source starts at x 20 and is 200 * value / maximum pixels long, rounded. 1 of 3 gives
// 66.67, so 67 and an end at 87; 1 of 400 gives 0.5, which rounds to the even 0 and ends at 20.
// The length is not cut at the frame: 300 of 80 gives 750 and ends at 770. It does stop at 32767,
// hence 32787, and a maximum of zero gives an empty bar instead of a division error.
TEST_F(Hud, BarEnds) {
    struct Case {
        const char* what;
        int32_t hp, maxHp;
        int16_t gaugeCap;
        double gauge;
        int32_t hpEnd, gaugeEnd;
    } cases[] = {
        {"full", 80, 80, 200, 200, 220, 220},
        {"empty", 0, 80, 200, 0, 20, 20},
        {"a third rounds up", 1, 3, 300, 1, 87, 21},
        {"a half pixel rounds to even", 1, 400, 400, 1, 20, 20},
        {"past the top after a get-up: longer than the frame", 300, 80, 200, 200, 770, 220},
        {"no maximum in a damaged save: empty bars", 40, 0, 0, 100, 20, 20},
        {"absurd values stay within 16 bits", 2000000000, 1, 1, 30000, 32787, 32787},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActorTable[1].Hp = c.hp;
        ActorTable[1].MaxHp = c.maxHp;
        ActorTable[1].GaugeCap = c.gaugeCap;
        acKYOTU::ActionGauge[1] = c.gauge;
        std::vector<Piece> f;
        // The display must get through the zero maximum and the huge values without throwing. The
        // assert stops the test here, since the checks below need the frame.
        ASSERT_NO_THROW(f = Frame());
        EXPECT_EQ(Find(f, 16, 20, 48).right, c.hpEnd);
        EXPECT_EQ(Find(f, 16, 20, 51).right, c.gaugeEnd);
    }
    FieldHud::HpFlashTimer = 3;
    EXPECT_EQ(Find(Frame(), 16, 20, 48).colour, 0xFFFF0000u) << "red while it flashes";
    EXPECT_EQ(FieldHud::HpFlashTimer, 3) << "the main loop counts it down, not the display";
}

// The number of lamps equals the leader's charge stages, and only the lamp whose technique was
// used is grey. Two and five stages are tried, each with its top lamp used.
TEST_F(Hud, ChargeLampsFollowTheStagesAndTheTechniquesUsed) {
    for (int16_t stages : {2, 5}) {
        FILESYSTEM::CastTable[1].ChargeStages = stages;
        modCASTSET::TechniqueUsed.fill(0);
        modCASTSET::TechniqueUsed[stages] = 1;
        const std::vector<Piece> f = Frame();
        int lamps = 0;
        // Among the pieces of slot 16 only the lamps start at row 16, so this picks them out. Lamp
        // 1 is cut from x 20 to 61 and drawn at 70, and each further lamp lies 40 pixels on.
        for (const Piece& p : f)
            if (p.slot == 16 && p.top == 16) {
                ++lamps;
                EXPECT_EQ(p.left, 40 * lamps - 20);
                EXPECT_EQ(p.right, 40 * lamps + 21);
                EXPECT_FLOAT_EQ(p.x, 40.0f * lamps + 30);
                EXPECT_EQ(p.colour, lamps == stages ? 0xFF888888u : kWhite);
            }
        EXPECT_EQ(lamps, stages);
        acKYOTU::ChargeMeter = 500;
        // Each stage is 40 pixels of bar, so a meter of 500 still ends at 100 with two stages and
        // at 220 with five.
        EXPECT_EQ(Find(Frame(), 16, 20, 52).right, 20 + 40 * stages) << "the bar stops at the top stage";
        acKYOTU::ChargeMeter = 0;
    }
}

// The timer is counted down as the combo is drawn. The scale is the timer before the frame less
// 291, but at least 1: 300 gives 9, 299 gives 8, and from 292 down it stays at 1. The frame that
// brings the timer to 0 still shows the combo, then clears the shown slot.
TEST_F(Hud, AFreshComboIsDrawnLargeAndShrinks) {
    FieldHud::ComboShownSlot = 6;
    ComboHits[6] = 7;
    ComboDamage[6] = 250;
    struct Case {
        int16_t timer;  // before the frame
        float scale;    // 0: not shown
        int16_t slotAfter;
    } cases[] = {{300, 9, 6}, {299, 8, 6}, {292, 1, 6}, {291, 1, 6}, {150, 1, 6}, {1, 1, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        FieldHud::ComboShowTimer = c.timer;
        const std::vector<Piece> f = Frame();
        const Piece label = Find(f, 60, 128, 0);  // the best combo's comes first
        // The 7 of the hits and the 5 of the damage are found by their cells in slot 60. The other
        // numbers use the same cells, so a 7 or 5 in one drawn earlier would be picked up instead.
        const Piece hits = Find(f, 60, 70, 0);
        const Piece damage = Find(f, 60, 50, 0);
        if (c.scale == 0) {
            EXPECT_EQ(hits.slot, -1);
            EXPECT_EQ(FieldHud::ComboShowTimer, 0);
            continue;
        }
        EXPECT_EQ(FieldHud::ComboShowTimer, c.timer - 1);
        EXPECT_EQ(label.y, 456);
        // The digit grows about its own centre. At scale 9 it is 90 x 144 pixels from (400, 362),
        // which has its middle at (445, 434), the same as the 10 x 16 digit at (440, 426). Only
        // the hits grow; the damage keeps scale 1.
        EXPECT_EQ(hits, (Piece{60, 70, 0, 80, 16, 440 - 5 * (c.scale - 1), 426 - 8 * (c.scale - 1), kWhite, c.scale}));
        EXPECT_EQ(damage, (Piece{60, 50, 0, 60, 16, 550, 426}));  // the 5 of 250, white
        EXPECT_EQ(Find(f, 60, 200, 0).y, 456);
        EXPECT_EQ(FieldHud::ComboShownSlot, c.slotAfter);
        // The case with timer 1 clears the slot, so it is set again for the next one.
        FieldHud::ComboShownSlot = 6;
    }
}

// The frame first takes one off the timer and then uses the result t. The shadow's left edge is t
// / 3 - 35 and the title's t / 2 - 45, both rounded down, so the two drift left at different
// speeds. From 150, t is 149, which gives 49 - 35 and 74 - 45. The opacity falls in steps, the
// first when t goes from 20 to 19.
TEST_F(Hud, TheRoomsTitleFadesOutThenItsLabelAndBadgeShow) {
    modMAP::RoomLabelX = 80;
    modMAP::RoomLabelY = 112;
    modMAP::RoomBadgeX = 32;
    modMAP::RoomBadgeRow = 224;
    modMAP::RoomTitle = "森";
    struct Case {
        int16_t timer;  // before the frame
        uint32_t alpha;
        int shadowLeft, titleLeft;
    } cases[] = {
        {150, 0xBB000000u, 49 - 35, 74 - 45}, {21, 0xBB000000u, 6 - 35, 10 - 45}, {20, 0x99000000u, 6 - 35, 9 - 45},
        {16, 0x77000000u, 5 - 35, 7 - 45},    {12, 0x55000000u, 3 - 35, 5 - 45},  {8, 0x44000000u, 2 - 35, 3 - 45},
        {4, 0x33000000u, 1 - 35, 1 - 45},     {1, 0x33000000u, -35, -45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        modMAP::RoomTitleTimer = c.timer;
        const std::vector<Piece> f = Frame();
        EXPECT_EQ(modMAP::RoomTitleTimer, c.timer - 1);
        EXPECT_EQ(Find(f, 60, 0, 109), (Piece{60, 0, 109, 200, 112, 0, 470})) << "the strip";
        EXPECT_EQ(Find(f, 60, 80, 112).slot, -1) << "no label under the title";
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        // The title is padded with two full-width spaces on each side. The first text is the black
        // shadow, and the white title is drawn over it, 4 pixels higher and with the same alpha.
        EXPECT_EQ(texts[0]->text, "　　森　　");
        EXPECT_EQ(texts[0]->color, c.alpha);
        EXPECT_EQ(texts[0]->rect.Left, c.shadowLeft);
        EXPECT_EQ(texts[0]->rect.Top, 434);
        EXPECT_EQ(texts[1]->color, c.alpha | 0xFFFFFFu);
        EXPECT_EQ(texts[1]->rect.Left, c.titleLeft);
        EXPECT_EQ(texts[1]->rect.Top, 430);
        for (const auto* t : texts) {
            EXPECT_EQ(t->rect.Right, 540);
            EXPECT_EQ(t->rect.Bottom, 480);
            EXPECT_EQ(t->format, 0);
        }
    }

    // A title of 150 frames shows 150 times, then the label and the badge.
    modMAP::RoomTitleTimer = 150;
    int titled = 0;
    // More frames than the timer lasts, so the count would also show a title that stayed too long.
    // The frame that brings the timer from 1 to 0 still shows it; the label comes with the next
    // one.
    for (int i = 0; i < 200; ++i) {
        Frame();
        titled += !Texts().empty();
    }
    EXPECT_EQ(titled, 150);
    struct Badge {
        int16_t row;
        int right, bottom;  // -1: none
    } badges[] = {{224, 63, 240}, {240, 95, 256}, {230, -1, -1}};
    // The badge's row also decides its width: 31 pixels at row 224 and 63 at row 240. Row 230
    // matches neither and draws no badge, while the label is shown in all three cases.
    for (const Badge& b : badges) {
        modMAP::RoomBadgeRow = b.row;
        const std::vector<Piece> f = Frame();
        EXPECT_EQ(Find(f, 60, 80, 112), (Piece{60, 80, 112, 159, 128, 15, 456})) << "the label";
        const Piece badge = Find(f, 60, 32, b.row);
        EXPECT_EQ(badge.slot == -1, b.right < 0) << b.row;
        if (b.right >= 0) {
            EXPECT_EQ(badge, (Piece{60, 32, b.row, b.right, b.bottom, 95, 456}));
        }
    }

    // A label row of 0 holds back the strip and the title, and the timer stands still, so no
    // frames of the title are lost.
    modMAP::RoomLabelY = 0;
    modMAP::RoomTitleTimer = 30;
    const std::vector<Piece> f = Frame();
    EXPECT_EQ(Find(f, 60, 0, 109).slot, -1) << "no strip";
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(modMAP::RoomTitleTimer, 30) << "and the title waits";
}

// Every 40 points of the meter reach a stage, which plays a sound and starts a flash. One stage's
// worth past the top the meter falls back to 0: at 40 * 3 = 120 with two stages and at 40 * 6 =
// 240 with five.
TEST_F(Hud, EachChargeStageFlashesTheBarWithItsSound) {
    testsupport::ScratchFolder folder;
    for (const char* s : {"flash2", "flash3", "flash4"}) folder.Write(std::string("def/") + s + ".vrw", "RIFF");
    testsupport::RecordingMixer mixer;
    struct Case {
        int16_t stages;
        std::map<int, std::string> sounds;  // meter -> sound
        int drop;                           // the meter that goes back to 0
    } cases[] = {
        {2, {{40, "def/flash4.vrw"}, {80, "def/flash4.vrw"}}, 120},
        {5,
         {{40, "def/flash4.vrw"},
          {80, "def/flash4.vrw"},
          {120, "def/flash4.vrw"},
          {160, "def/flash3.vrw"},
          {200, "def/flash2.vrw"}},
         240},
    };
    const std::map<int, int> flashFrames = {{40, 15}, {80, 20}, {120, 20}, {160, 30}, {200, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        FILESYSTEM::CastTable[1].ChargeStages = c.stages;
        FieldHud::ChargeFlashTimer = 0;
        // The charge key held: the meter counts up by one a frame (by a half
        // while paralysed, and it lands on the stages all the same).
        for (float step : {1.0f, 0.5f}) {
            acKYOTU::ChargeMeter = 0;
            std::map<int, std::string> heard;
            int dropped = -1;
            for (int frame = 0; frame < 600 && dropped < 0; ++frame) {
                acKYOTU::ChargeMeter += step;
                // Taken before the frame because the display itself may set the meter to 0, and
                // the sound and the drop belong to the value it was called with.
                const float before = acKYOTU::ChargeMeter;
                Frame();
                for (const std::string& s : mixer.TakePlayed()) heard[static_cast<int>(before)] = s;
                if (acKYOTU::ChargeMeter == 0) dropped = static_cast<int>(before);
                // The flash length is checked only on the frame where the meter is exactly on a
                // stage, not at 40.5, which also casts to 40. The drop is left out because with
                // two stages 120 is where the meter resets, although the table lists a flash for
                // it.
                if (flashFrames.count(static_cast<int>(before)) && before == static_cast<int>(before) &&
                    before < c.drop) {
                    EXPECT_EQ(FieldHud::ChargeFlashTimer, flashFrames.at(static_cast<int>(before))) << before;
                }
            }
            EXPECT_EQ(heard, c.sounds) << "step " << step;
            EXPECT_EQ(dropped, c.drop) << "step " << step;
        }
    }
    // The flash: on the frames where the counted-down timer is even the bar
    // is red.
    FieldHud::ChargeFlashTimer = 3;
    acKYOTU::ChargeMeter = 10;
    std::vector<uint32_t> colours;
    for (int i = 0; i < 4; ++i) colours.push_back(Find(Frame(), 16, 20, 52).colour);
    EXPECT_EQ(colours, (std::vector<uint32_t>{0xFFFF5555u, kWhite, 0xFFFF5555u, kWhite}));
    // Runs while the mixer and the scratch folder still exist; both are destroyed when the test's
    // scope ends.
    DX3DM::ReleaseSound();
}

}  // namespace
