// The file screen run through main-loop passes with injected keys, on a
// game folder with two saved slots (and a damaged one): the panels, the
// cursor, loading and saving, NO DATA and the refusal, the way back; and the
// reaction setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "SaveFixture.h"
#include "combat/ActorSlots.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"
#include "support/RecordingMixer.h"

namespace {

using namespace savetest;

constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Compares the red, green and blue bytes and leaves the top (alpha) byte out. Each may differ by
// up to 3, which absorbs rounding in blending: an expected blue of 0x88 (136) accepts 133 to 139.
bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 3) return false;
    return true;
}

// Holds a game folder with prepared saves, solid-colour textures and recorders for draws, sounds
// and message boxes. A test usually calls Open, then Settle, then Sounds() to discard what has
// played so far, then Tap, and checks the results.
class FileScreen : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        FormVM::ResetForTests();
        FormVM::Run.noPace = true;
        ConfigFile::Fps30Mode = false;
        FormVM::JoyState = FormVM::DIJOYSTATE{};
        FormVM::JoyState.x = 5000;
        FormVM::JoyState.y = 5000;
        // These files hold just the letters RIFF, since the tests check which file was loaded and
        // played, not its content.
        for (const char* s : {"beep1", "comm1", "kira2", "tiagan1", "morsta1"})
            folder.Write(std::string("def/") + s + ".vrw", "RIFF");
        // A fatal failure in SetUp keeps the test body from running, while TearDown still runs.
        ASSERT_EQ(DX3DM::InitDirectSound(), -1);
        // Each texture is one flat colour, so a single back buffer pixel tells which picture, and
        // which tint, ended up there.
        Texture(1, 640, 480, kBlue);       // the full-screen picture
        Texture(98, 640, 30, 0xFF000000u);  // the black bars
        Texture(62, 256, 256, kWhite);     // the panel background
        Texture(61, 64, 64, 0xFFFF0000u);   // labels
        Texture(64, 256, 16, 0xFFFFFF00u);  // digits, stroke and colons
        Texture(60, 128, 128, 0xFF808080u); // the back label
        Texture(18, 512, 32, 0xFFFF00FFu);  // the cursor
        // The names given to the two targets come back in DrawCall::target, which the panel test
        // compares.
        DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
        DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
        // The portraits: the loader finds them under the picture folder.
        ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "templ/ch/pam1.png", 640, 512, kGreen));

        // Slot 1: mor in the ground temple's second floor; slot 2: tia at
        // home; slot 5 damaged.
        hensu::LeaderIndex = 2;
        // The leader, place, level and play time set from here on go into slot 1 with SaveGame(1),
        // so they must all be in place before that call.
        modMAP::MapName = "地神殿2";
        FILESYSTEM::CastTable[2].Level = 7;
        FILESYSTEM::CastTable[2].Exp = 1234;
        FILESYSTEM::CastTable[2].Hp = 55;
        FILESYSTEM::CastTable[2].MaxHp = 99;
        hensu::PlayHours = 1;
        hensu::PlayMinutes = 2;
        hensu::PlaySeconds = 3;
        ASSERT_TRUE(FILELOAD::SaveGame(1));
        StartTestGame();
        FILESYSTEM::CastTable[1].Level = 12;
        hensu::Money = 2222;
        ASSERT_TRUE(FILELOAD::SaveGame(2));
        folder.Write("SAVE/MAP/dat5/data.vrm", "damaged\r\n");
        StartTestGame();  // the running game, in room (3, 3) of the home forest

        // Keeps the text of each box and drops the second argument. The list is not emptied
        // between openings, so tests count messages over the whole test.
        sys::SetMsgBoxHook([this](const std::string& text, const std::string&) { messages.push_back(text); });
        DX3DM::SetDrawRecorder(&calls);
    }
    // The recorder and the box hook point into this fixture, so they are taken off before its
    // members go away. The base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        DX3DM::SetDrawRecorder(nullptr);
        sys::SetMsgBoxHook({});
        sys::ClearInjectedKeys();
        sys::DoEvents();
        // Seven of these slots are filled in SetUp. Slot 35 is not, and is emptied here in case
        // the run has filled it.
        for (int slot : {1, 18, 35, 60, 61, 62, 64, 98}) DX3DM::TextureSlots[slot].reset();
        DX3DM::BackdropTarget.reset();
        DX3DM::ForegroundTarget.reset();
        DX3DM::ReleaseSound();
        FormVM::ResetForTests();
        SaveTest::TearDown();
    }

    static void Texture(int slot, int w, int h, uint32_t argb) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
        DX3DM::TextureSlots[slot] = gfx::CreateTexture(w, h, px.data(), "slot" + std::to_string(slot));
    }
    // Mode 1 is the load screen and mode 2 the save screen; current decides where the cursor
    // starts. The draw list is cleared before InitFileSelect, so until the next pass it holds
    // exactly the draws made by the opening.
    void Open(int16_t mode, int16_t current) {
        FILELOAD::CurrentSaveSlot = current;
        modFILE::FileScreenMode = mode;
        FormVM::GameMode = 0;
        calls.clear();
        modFILE::InitFileSelect();
    }
    // Runs main-loop passes; the draws and sounds are those of the last one.
    void Passes(int n) {
        for (int i = 0; i < n; ++i) {
            calls.clear();
            FormVM::RendPass();
        }
    }
    // Until the fade-in has ended.
    void Settle() {
        // The checks confirm that 31 passes are enough for the fade-in. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        Passes(31);
        ASSERT_EQ(modBackHyoziH::TintFadeCounter, 0);
        ASSERT_EQ(modBackHyoziH::BackdropTint, 0xFFFFFF);
    }
    // One pass sees the key down and the next sees it released, too short for the 21-frame repeat.
    // The draw list afterwards belongs to the second pass, so CursorAt gives the place after the
    // move.
    void Tap(int vk) {
        sys::InjectKey(vk, true);
        Passes(1);
        sys::InjectKey(vk, false);
        Passes(1);
    }
    // The sound files played since the last call ("def/beep1.vrw"), in order.
    std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const std::string& c : mix.Take()) {
            if (c.rfind("load ", 0) == 0) {
                const size_t arrow = c.find(" -> ");
                loaded[c.substr(arrow + 4)] = c.substr(5, arrow - 5);
            } else if (c.rfind("play ", 0) == 0) {
                out.push_back(loaded[c.substr(5)]);
            }
        }
        return out;
    }
    static bool Has(const std::vector<std::string>& sounds, const std::string& name) {
        return std::find(sounds.begin(), sounds.end(), "def/" + name + ".vrw") != sounds.end();
    }
    // The pointers lead into the draw list, so they are good only until the next Open or pass
    // clears it.
    std::vector<const DX3DM::DrawCall*> Texts(const std::string& text, uint32_t colour) const {
        std::vector<const DX3DM::DrawCall*> out;
        for (const DX3DM::DrawCall& c : calls)
            if (c.kind == DX3DM::DrawCall::Text && c.text == text && c.color == colour) out.push_back(&c);
        return out;
    }
    // The cursor's drawn place, (-1, -1) when it was not drawn.
    std::pair<float, float> CursorAt() const {
        for (const DX3DM::DrawCall& c : calls)
            if (c.slot == 18) return {c.x, c.y};
        return {-1, -1};
    }
    // The back buffer is read as rows of 640 pixels, top row first, so (2, 1) is element 642.
    static uint32_t Pixel(const std::vector<uint32_t>& bb, int x, int y) { return bb[static_cast<size_t>(y) * 640 + x]; }

    testsupport::RecordingMixer mix;
    std::vector<DX3DM::DrawCall> calls;
    std::vector<std::string> messages;
    // Kept between calls to Sounds(), because a file may be loaded long before it is played, and
    // the play entry carries only the handle.
    std::map<std::string, std::string> loaded;  // sound handle -> file
};

TEST_F(FileScreen, PanelsInBothModes) {
    Open(1, 0);
    // Composed once, at the opening: four empty slots, two with their place.
    const auto noData = Texts("NO DATA", kWhite);
    ASSERT_EQ(noData.size(), 4u);
    // The damaged slot 5 counts as NO DATA on its panel too. The texts are expected in slot order.
    const int emptySlots[] = {3, 4, 5, 6};
    for (size_t i = 0; i < noData.size(); ++i) {
        const int s = emptySlots[i];
        EXPECT_EQ(noData[i]->target, "ForegroundTarget");
        EXPECT_EQ(noData[i]->rect.Left, modFILE::PanelSourceX[s] + 18);
        EXPECT_EQ(noData[i]->rect.Top, modFILE::PanelSourceY[s] + 55);
    }
    // Each text is drawn a second time in black, hence the same count again.
    EXPECT_EQ(Texts("NO DATA", 0xFF000000u).size(), 4u);
    const auto places1 = Texts("地神殿2", kWhite);  // stored under its own name
    ASSERT_EQ(places1.size(), 1u);
    EXPECT_EQ(places1[0]->format, 2);
    EXPECT_EQ(places1[0]->rect.Right, 229);
    EXPECT_EQ(places1[0]->rect.Top, 99);
    ASSERT_EQ(Texts("安らぎの森", kWhite).size(), 1u);
    // Slot 2's panel is composed 128 pixels below slot 1's, so its place name sits at 227 instead
    // of 99.
    EXPECT_EQ(Texts("安らぎの森", kWhite)[0]->rect.Top, 128 + 99);
    // Slot 1 shows mor's level (7: one digit, the last of four places).
    bool level = false;
    // Digits are taken from the strip in steps of 10 pixels, so a 7 starts at 70.
    for (const DX3DM::DrawCall& c : calls)
        if (c.slot == 64 && c.src.Left == 70 && c.x == 224 && c.y == 15) level = true;
    EXPECT_TRUE(level);

    Settle();
    const std::vector<uint32_t> bb = gfx::ReadBackBuffer();
    // Index 0 is a filler so that slot numbers index directly. Slots 1 to 3 stand in the left
    // column and 4 to 6 in the right, 133 pixels apart from row to row.
    const int screenX[] = {0, 40, 40, 40, 335, 335, 335};
    const int screenY[] = {0, 35, 168, 301, 35, 168, 301};
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_TRUE(Near(Pixel(bb, screenX[s] + 250, screenY[s] + 5), 0xFFFFFFCCu))
            << std::hex << Pixel(bb, screenX[s] + 250, screenY[s] + 5);
        EXPECT_TRUE(Near(Pixel(bb, screenX[s] + 2, screenY[s] + 126), 0xFFFFFFCCu));
        // Just outside the panel: the full-screen picture, half see-through.
        EXPECT_TRUE(Near(Pixel(bb, screenX[s] - 1, screenY[s] + 60), 0xFF000088u))
            << std::hex << Pixel(bb, screenX[s] - 1, screenY[s] + 60);
    }
    // mor's portrait stands 7 pixels further left than tia's and is wider.
    for (int x : {20, 78}) {
        // Both points lie inside mor's portrait but outside tia's, one on each side, so the same
        // offsets show green in slot 1 and bare panel in slot 2.
        EXPECT_TRUE(Near(Pixel(bb, 40 + x, 35 + 60), kGreen)) << x;
        EXPECT_TRUE(Near(Pixel(bb, 40 + x, 168 + 60), 0xFFFFFFCCu)) << x;
    }
    EXPECT_TRUE(Near(Pixel(bb, 40 + 30, 168 + 110), kGreen));
    EXPECT_TRUE(Near(Pixel(bb, 40 + 30, 301 + 110), 0xFFFFFFCCu));  // NO DATA: no portrait

    Open(2, 0);
    Settle();
    // The save screen tints the same white panel texture differently, so this pixel tells the two
    // modes apart.
    EXPECT_TRUE(Near(Pixel(gfx::ReadBackBuffer(), 40 + 250, 35 + 5), 0xFFFF9999u));
}

TEST_F(FileScreen, CursorStartsOnTheLastSlotAndRepeats) {
    const struct {
        int16_t current, column, row;
    } starts[] = {{0, 1, 4}, {1, 1, 1}, {3, 1, 3}, {5, 2, 2}, {6, 2, 3}, {9, 1, 4}};
    // Slots 1 to 6 fill column 1 and then column 2: slot 5 is column 2, row 2. A number outside
    // that range, such as 0 or 9, starts on row 4, the back row.
    for (const auto& s : starts) {
        Open(1, s.current);
        EXPECT_EQ(modFILE::FileCursorColumn, s.column) << s.current;
        EXPECT_EQ(modFILE::FileCursorRow, s.row) << s.current;
    }

    Open(1, 2);
    Settle();
    Sounds();
    // Held down: at once, then every 21 frames: 2, 3, back, 1.
    sys::InjectKey(sys::VK_DOWN, true);
    std::vector<int> rows;
    // With the key down from pass 0, moves come at passes 0, 21 and 42, so 43 passes are just
    // enough to see the third one, which wraps from row 4 to row 1.
    for (int i = 0; i < 43; ++i) {
        Passes(1);
        rows.push_back(modFILE::FileCursorRow);
    }
    sys::InjectKey(sys::VK_DOWN, false);
    EXPECT_EQ(rows[0], 3);
    EXPECT_EQ(rows[20], 3);
    EXPECT_EQ(rows[21], 4);
    EXPECT_EQ(rows[41], 4);
    EXPECT_EQ(rows[42], 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>(3, "def/comm1.vrw")));
    Passes(1);
    // On a slot, the cursor is drawn at the panel's left edge, 64 pixels below its top.
    EXPECT_EQ(CursorAt(), (std::pair<float, float>{40, 35 + 64}));

    Tap(sys::VK_UP);
    EXPECT_EQ(modFILE::FileCursorRow, 4);
    EXPECT_EQ(CursorAt(), (std::pair<float, float>{265, 440}));
    Sounds();
    // The column also changes on the back row, so the Up that follows lands on slot 6 and not on
    // slot 3.
    Tap(sys::VK_RIGHT);
    EXPECT_EQ(modFILE::FileCursorColumn, 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"def/comm1.vrw", "def/kira2.vrw"}));
    Tap(sys::VK_UP);
    EXPECT_EQ(CursorAt(), (std::pair<float, float>{335, 301 + 64}));
}

TEST_F(FileScreen, LoadingASlot) {
    Open(1, 2);
    Settle();
    Sounds();
    Tap('Z');
    EXPECT_TRUE(Has(Sounds(), "tiagan1"));
    EXPECT_EQ(FormVM::GameMode, 11);  // the load waits for the fade
    // The limit of 40 passes makes a fade that never ends fail the next check instead of hanging
    // the test.
    for (int i = 0; i < 40 && FormVM::GameMode == 11; ++i) Passes(1);
    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(hensu::Money, 2222);
    EXPECT_EQ(FILESYSTEM::CastTable[1].Level, 12);
    EXPECT_EQ(FILELOAD::CurrentSaveSlot, 2);
    EXPECT_EQ(FilesIn("SAVE/MAP/dat-1"), FilesIn("SAVE/MAP/dat2"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileScreen, EmptyAndDamagedSlotsAreRefused) {
    hensu::Money = 31;
    // The whole game state as save text, compared at the end to show that neither refusal changed
    // the running game.
    const std::string before = FILELOAD::FormatSaveData(FILELOAD::CaptureSaveData());
    Open(1, 3);
    Settle();
    Sounds();
    Tap(sys::VK_RETURN);
    EXPECT_TRUE(Has(Sounds(), "beep1"));
    // A counter still at 0 shows that no fade-out began, so no load is waiting.
    EXPECT_EQ(modBackHyoziH::TintFadeCounter, 0);
    EXPECT_TRUE(messages.empty());  // an empty slot only beeps

    Open(1, 5);
    Settle();
    Sounds();
    Tap(sys::VK_SPACE);
    EXPECT_TRUE(Has(Sounds(), "beep1"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("スロット5"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("slot 5: data.vrm, line 1: not a number"), std::string::npos) << messages[0];
    // As many passes as an accepted load is given to finish; still being in mode 11 rules out a
    // delayed load.
    Passes(40);
    EXPECT_EQ(FormVM::GameMode, 11);
    EXPECT_EQ(FILELOAD::FormatSaveData(FILELOAD::CaptureSaveData()), before);
}

TEST_F(FileScreen, SavingAndAFailedSave) {
    hensu::Money = 3333;
    Open(2, 0);
    Settle();
    // Slot number 0 starts the cursor on the back row, so one Up reaches row 3 of column 1.
    Tap(sys::VK_UP);  // slot 3
    Sounds();
    Tap('Z');
    // Taken once and kept, because a second call to Sounds() would find the list already emptied.
    const auto sounds = Sounds();
    EXPECT_TRUE(Has(sounds, "comm1") && Has(sounds, "kira2"));
    EXPECT_EQ(FILELOAD::CurrentSaveSlot, 3);
    EXPECT_EQ(gamefs::ReadAll(folder.Path() / "SAVE/MAP/cont.txt"), "3\r\n");
    FILELOAD::SaveData d;
    ASSERT_EQ(FILELOAD::ReadSaveSlot(3, d), FILELOAD::SlotState::Saved);
    EXPECT_EQ(d.Money, 3333);
    // The screen opens again on the new save, which its panel shows.
    EXPECT_GT(modBackHyoziH::TintFadeCounter, 0);
    EXPECT_EQ(modFILE::FileCursorRow, 3);
    EXPECT_EQ(modFILE::SlotLeader[3], 1);

    // A save that fails keeps slot 1 as it was and stays on the screen.
    const auto slot1 = Snapshot("SAVE/MAP/dat1");
    // The hook answers false at the step named "flush" and true at the others, so the save breaks
    // off there.
    FILELOAD::SaveStepHook = [](const char* step) { return std::string(step) != "flush"; };
    Open(2, 1);
    Settle();
    Sounds();
    Tap('Z');
    EXPECT_TRUE(Has(Sounds(), "beep1"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("スロット1にセーブできませんでした"), std::string::npos) << messages[0];
    EXPECT_EQ(Snapshot("SAVE/MAP/dat1"), slot1);
    EXPECT_EQ(FILELOAD::CurrentSaveSlot, 1);
    // Open itself set CurrentSaveSlot to 1, but cont.txt still names slot 3, the last save that
    // succeeded.
    EXPECT_EQ(gamefs::ReadAll(folder.Path() / "SAVE/MAP/cont.txt"), "3\r\n");
    Passes(40);
    EXPECT_EQ(FormVM::GameMode, 11);
    EXPECT_EQ(FormVM::QuitFlag, 0);
}

TEST_F(FileScreen, WayBackInBothModes) {
    // Load mode: back to the title, by cancel or by the back row.
    for (int vk : {static_cast<int>(sys::VK_ESCAPE), static_cast<int>('Z')}) {
        // With slot number 0 the cursor already stands on the back row, so Z picks it without a
        // move, while Escape cancels.
        Open(1, 0);
        Settle();
        Tap(vk);
        for (int i = 0; i < 40 && FormVM::GameMode == 11; ++i) Passes(1);
        EXPECT_EQ(FormVM::GameMode, 2) << vk;
    }

    // Save mode: back to the field, in the same room, without its item
    // being placed again.
    modMAP::EnterRoom();
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    // Gives the room an item that is no longer pending. If the way back placed it again, an actor
    // of class 15 would show up in slots 5 to 10.
    room.ItemClass = 15;
    room.ItemNumber = 1;
    room.ItemPending = 0;
    Open(2, 0);
    Settle();
    Tap('X');
    for (int i = 0; i < 40 && FormVM::GameMode == 11; ++i) Passes(1);
    EXPECT_EQ(FormVM::GameMode, 1);
    EXPECT_EQ(modMAP::RoomX, 3);
    EXPECT_EQ(modMAP::RoomY, 3);
    // The flag works for one entry only and must be used up by the return, or a later room would
    // lose its item.
    EXPECT_EQ(modMAP::SkipRoomItemOnce, 0);
    for (int s = 5; s <= 10; ++s) EXPECT_NE(ActorSlots::ActorTable[s].ItemClass, 15) << s;
}

TEST(ReactionSetting, FirstThreeLettersOfTheFirstValue) {
    testsupport::ScratchFolder folder;
    const struct {
        const char* text;  // nullptr: no file
        // Only YES, Yes and yes count, giving -1. Quotes keep commas and leading spaces inside the
        // value, so "yes, please" is on while " yes" begins with " ye" and is off. In 1,yes the
        // first value is 1.
        int16_t on;
    } cases[] = {
        {nullptr, 0},           {"", 0},          {"YES\r\n", -1},       {"Yes", -1},
        {"yes", -1},            {"yesterday", -1}, {"\"yes, please\"", -1}, {"yEs", 0},
        {"YEs", 0},             {"no", 0},         {"\" yes\"", 0},       {"ye", 0},
        {"1,yes", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        gamefs::RemoveFile(folder.Path() / "SAVE/ryona.txt");
        if (c.text) folder.Write("SAVE/ryona.txt", c.text);
        // 7 is neither possible result, so a call that left the setting untouched would fail, also
        // when the file is missing.
        modFILE::AltReactionMode = 7;
        modFILE::ReadRyonaSetting();
        EXPECT_EQ(modFILE::AltReactionMode, c.on);
    }
}

TEST(PlaceNames, StoredNamesAndWhatThePanelsShow) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"北東の森", "深緑の森"},   {"北西の森", "深緑の森"},       {"光外庭", "神殿・外庭"},
        {"地神殿", "地の神殿・地下1階"}, {"地神殿2", "地神殿2"},   {"地神殿3", "地の神殿・地下3階"},
        {"風神殿6", "風の神殿・6階"}, {"光神控", "光の神殿"},       {"安らぎの森", "安らぎの森"},
        {"魔法の森", "魔法の森"},   {"海岸", "海岸"},               {"", ""},
    };
    // Names without a display form, the empty one included, come back unchanged, and two stored
    // names may share one display name.
    for (const auto& c : cases) EXPECT_EQ(modFILE::PlaceName(c.stored), c.shown) << c.stored;
}

}  // namespace
