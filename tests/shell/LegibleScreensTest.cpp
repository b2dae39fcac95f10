// The placeholder folder read by a person, through the game binary in a
// window on an X server (Xvfb, no window manager): the main menu, the
// status screen and the save screen of a new game's first minutes, in
// which every row's label and every number shows as the placeholder tool
// drew it (the labels' cells compared pixel by pixel with the tool's own
// pictures, the numbers read back digit by digit from the digit sheet);
// and the window opened at the scale the settings file keeps, the picture
// scaled into it whole, and scaled anew when the window is resized.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Files.h"
#include "platform/PictureCrypt.h"
#include "platform/WindowScale.h"
#include "platform/angouVOX.h"
#include "scenario/home/OpeningReplay.h"
#include "support/Headless.h"
#include "support/LabelInk.h"
#include "support/Process.h"
#include "support/Replay.h"
#include "support/Xvfb.h"

namespace {

using testsupport::CellInk;
using testsupport::InkOf;
using testsupport::InkShown;
using testsupport::Quote;

// A picture of the placeholder folder as the tool drew it: its sealed file
// under "angcg" opened with the default password.
std::vector<uint32_t> FixturePicture(const std::filesystem::path& root, const std::string& folder,
                                     const std::string& name, int& width) {
    const auto sealed =
        gamefs::ReadAll(root / "angcg" / folder / angouVOX::EncryptedName(name)).value_or(std::string());
    std::string png, error;
    picturecrypt::Decryptor open(picturecrypt::kDefaultPassword);
    if (!open.Open(sealed, png, &error)) {
        ADD_FAILURE() << name << ": " << error;
        return {};
    }
    const auto file = root / (name + ".png");
    std::ofstream(file, std::ios::binary) << png;
    int h = 0;
    std::vector<uint32_t> argb;
    EXPECT_TRUE(testsupport::ReadPng(file, width, h, argb)) << name;
    return argb;
}

// The settings of a first start in a window at a whole-number scale.
void WriteWindowSettings(const std::filesystem::path& root, int scale) {
    gamefs::MakeDirs(root / "SAVE");
    std::ofstream(root / "SAVE" / "config.ine", std::ios::binary)
        << "10000\r\n0\r\n0\r\n#FALSE#\r\n0\r\n0,1,2,3,4\r\n1\r\n1\r\n#FALSE#\r\n" << scale << "\r\n";
}

// The opening's keys, with the save screen's cursor moved off the slot just
// saved (its stripes would lie over the panel), then the main menu (Esc)
// and its second row, the status screen; in frame order.
std::string ScreensKeys() {
    std::vector<std::pair<long, std::string>> lines;
    std::istringstream in(testsupport::ReplayKeys("opening.keys"));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') lines.emplace_back(std::stol(line), line);
    // frames from the end of the opening (the save screen is left at
    // kOpeningDone - 40)
    const std::pair<int, const char*> extra[] = {{-70, "Right down"}, {-66, "Right up"}, {100, "Escape down"},
                                                 {104, "Escape up"},  {200, "Down down"}, {204, "Down up"},
                                                 {250, "Z down"},     {254, "Z up"}};
    for (const auto& [at, key] : extra) {
        const long frame = hometest::kOpeningDone + at;
        lines.emplace_back(frame, std::to_string(frame) + " " + key);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string keys;
    for (const auto& l : lines) keys += l.second + "\n";
    return keys;
}

constexpr int kSaveShot = hometest::kOpeningDone - 50, kMenuShot = hometest::kOpeningDone + 190,
              kStatusShot = hometest::kOpeningDone + 350, kFrames = hometest::kOpeningDone + 400;

class LegibleScreens : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::HaveXTools()) {
            if (std::getenv("CI")) FAIL() << "Xvfb, xwd and xwininfo are needed (scripts/install-deps installs them)";
            GTEST_SKIP() << "no Xvfb here";
        }
        ASSERT_TRUE(testsupport::MakeFixture(dir.Path()));
        int w = 0;
        letters = FixturePicture(dir.Path(), "ic", "moziicon.vnn", w);
        ASSERT_EQ(w, 256);
        labels = FixturePicture(dir.Path(), "ic", "stsicon.vnn", labelsW);
        icons = FixturePicture(dir.Path(), "ic", "icon.vnn", w);
        ASSERT_EQ(w, 256);
        for (int d = 0; d < 10; ++d) {
            digits[static_cast<size_t>(d)] = testsupport::InkOf(icons, 256, 10 * d, 0, 10 * d + 8, 16);
            ASSERT_GT(digits[static_cast<size_t>(d)].strokes, 5) << "digit " << d << " drawn";
        }
    }
    // Runs the game in a window on the X server (no --headless); the status.
    int RunInWindow(const std::string& display, const std::string& args) {
        auto r = testsupport::RunCommand("env -u SDL_VIDEODRIVER DISPLAY=" + display +
                                         " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " +
                                         Quote(testsupport::GameBinary()) + " --root " + Quote(dir.Path().string()) +
                                         " " + args + " 2>&1");
        output = r.output;
        return r.status;
    }
    std::vector<uint32_t> Shot(const std::string& name) {
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        EXPECT_TRUE(testsupport::ReadPng(dir.Path() / name, w, h, px)) << name << "\n" << output;
        px.resize(640u * 480u);
        for (uint32_t& p : px) p &= 0xFFFFFFu;
        return px;
    }
    // The label of a cell of the letters (or the status labels) shows whole
    // at (x, y); a label of some strokes, so a blank cell does not pass.
    void ExpectLabel(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& sheet, int sheetW, int l, int t,
                     int r, int b, int x, int y, const char* what, int fromColumn = 0) {
        const CellInk ink = InkOf(sheet, sheetW, l + fromColumn, t, r, b);
        EXPECT_GT(ink.strokes, 10) << what << ": the tool drew no label";
        EXPECT_EQ(InkShown(shot, ink, x + fromColumn, y), static_cast<int>(ink.px.size())) << what;
    }
    // A number drawn with the icon sheet's digits (8 apart) in a field of
    // `places` right-aligned places at (x, y), read back: the digit whose
    // every opaque pixel shows in a place; '?' where none or two do, nothing
    // where none does and the field has not begun.
    std::string ReadNumber(const std::vector<uint32_t>& shot, int x, int y, int places) {
        std::string text;
        for (int i = 1; i <= places; ++i) {
            int found = -1, count = 0;
            for (int d = 0; d < 10; ++d)
                if (InkShown(shot, digits[static_cast<size_t>(d)], x + 8 * i, y) ==
                    static_cast<int>(digits[static_cast<size_t>(d)].px.size())) {
                    found = d;
                    ++count;
                }
            if (count == 1) text += static_cast<char>('0' + found);
            else if (count > 1 || !text.empty()) text += '?';
        }
        return text;
    }
    // Numbers of a shot: what, where (x, y, places), the value shown.
    struct Number {
        std::string what;
        int x, y, places;
        std::string value;
    };
    void ExpectNumbers(const std::vector<uint32_t>& shot, const std::vector<Number>& numbers) {
        for (const Number& n : numbers) EXPECT_EQ(ReadNumber(shot, n.x, n.y, n.places), n.value) << n.what;
    }
    testsupport::ScratchFolder dir;
    std::vector<uint32_t> letters, labels, icons;
    int labelsW = 0;
    std::array<CellInk, 10> digits;
    std::string output;
};

TEST_F(LegibleScreens, TheMenuTheStatusAndTheSaveScreenShowEveryLabelAndNumber) {
    testsupport::Xvfb x(dir.Path(), 1024, 768);
    ASSERT_FALSE(x.Display().empty()) << x.Log();
    WriteWindowSettings(dir.Path(), 1);
    std::ofstream(dir.Path() / "screens.keys") << ScreensKeys();
    const int status = RunInWindow(
        x.Display(), "--no-pace --seed " + std::to_string(hometest::kOpeningSeed) + " --frames " +
                         std::to_string(kFrames) + " --keys " + Quote((dir.Path() / "screens.keys").string()) +
                         " --state-log " + Quote((dir.Path() / "state.log").string()) + " --shot " +
                         std::to_string(kSaveShot) + ":" + Quote((dir.Path() / "save.png").string()) + " --shot " +
                         std::to_string(kMenuShot) + ":" + Quote((dir.Path() / "menu.png").string()) + " --shot " +
                         std::to_string(kStatusShot) + ":" + Quote((dir.Path() / "status.png").string()));
    ASSERT_EQ(status, 0) << output;
    const auto log = testsupport::ReadStateLog(dir.Path() / "state.log");
    auto frame = [&log](int64_t pass) -> const testsupport::StateLine* {
        for (const auto& l : log)
            if (l.pass == pass && l.what == "frame") return &l;
        return nullptr;
    };
    for (int pass : {kSaveShot, kMenuShot, kStatusShot}) ASSERT_NE(frame(pass), nullptr) << pass;
    EXPECT_EQ(frame(kSaveShot)->Int("mode"), 11) << "the save screen";
    EXPECT_EQ(frame(kMenuShot)->Int("mode"), 8) << "the main menu";
    const std::string hp = std::to_string(frame(kMenuShot)->Int("hp"));

    // The main menu: its four rows (the cursor stands left of the first,
    // over the label's first columns), and the party page at (50, 70).
    const auto menu = Shot("menu.png");
    ExpectLabel(menu, letters, 256, 128, 64, 192, 80, 285, 338, "row 1, close", 24);
    ExpectLabel(menu, letters, 256, 0, 64, 55, 80, 285, 358, "row 2, status");
    ExpectLabel(menu, letters, 256, 0, 32, 50, 48, 285, 378, "row 3, items");
    ExpectLabel(menu, letters, 256, 202, 64, 250, 80, 285, 398, "row 4, end");
    ExpectLabel(menu, labels, labelsW, 0, 0, 40, 30, 180, 75, "party page: level and experience");
    ExpectLabel(menu, labels, labelsW, 0, 30, 40, 45, 180, 108, "party page: HP");
    ExpectLabel(menu, labels, labelsW, 50, 0, 100, 75, 176, 126, "party page: the five stats");
    // tia's stats at the start: strength, magic, dexterity, defence, gauge
    const char* stats[] = {"25", "33", "25", "25", "200"};
    std::vector<Number> party = {
        {"level", 247, 76, 4, "1"}, {"experience", 215, 92, 8, "0"},
        {"hit points", 215, 109, 4, hp}, {"most hit points", 254, 109, 4, hp}};
    for (int r = 0; r < 5; ++r) party.push_back({"stat row " + std::to_string(r + 1), 215, 128 + 15 * r, 3, stats[r]});
    ExpectNumbers(menu, party);

    // The status screen: its page at (195, 53).
    const auto statusShot = Shot("status.png");
    ExpectLabel(statusShot, labels, labelsW, 0, 0, 40, 30, 205, 68, "status: level and experience");
    ExpectLabel(statusShot, labels, labelsW, 0, 30, 40, 45, 205, 101, "status: HP");
    ExpectLabel(statusShot, labels, labelsW, 50, 0, 100, 75, 321, 53, "status: the five stats");
    ExpectLabel(statusShot, letters, 256, 60, 64, 100, 80, 90, 350, "status: back");
    std::vector<Number> page = {
        {"level", 267, 68, 4, "1"}, {"experience", 235, 83, 8, "0"},
        {"hit points", 235, 103, 4, hp}, {"most hit points", 269, 103, 4, hp}};
    for (int r = 0; r < 5; ++r) page.push_back({"stat row " + std::to_string(r + 1), 360, 55 + 15 * r, 3, stats[r]});
    ExpectNumbers(statusShot, page);

    // The save screen after the save into slot 1: its panel at (40, 35).
    const auto save = Shot("save.png");
    ExpectLabel(save, labels, labelsW, 0, 0, 40, 30, 140, 50, "save panel: level and experience");
    ExpectLabel(save, labels, labelsW, 0, 30, 40, 45, 140, 80, "save panel: HP");
    ExpectNumbers(save, {{"level", 232, 50, 4, "1"}, {"experience", 200, 65, 8, "0"},
                         {"hit points", 180, 82, 4, hp}, {"most hit points", 230, 82, 4, hp}});
}

// Pixels of the 640 x 480 picture that the screen shows (within a small
// step a channel) where the picture lies scaled into `at`: the centre of
// every picture pixel looked up on the screen.
int ShownScaled(const std::vector<uint32_t>& screen, int sw, int sh, const std::vector<uint32_t>& picture,
                int left, int top, const gfx::Rect& at) {
    const double scale = (at.Right - at.Left) / 640.0;
    int same = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const int sx = left + at.Left + static_cast<int>((x + 0.5) * scale);
            const int sy = top + at.Top + static_cast<int>((y + 0.5) * scale);
            if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) continue;
            const uint32_t a = screen[static_cast<size_t>(sy) * sw + sx], b = picture[static_cast<size_t>(y) * 640 + x];
            bool close = true;
            for (int shift : {0, 8, 16}) close = close && std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) <= 12;
            same += close;
        }
    return same;
}

// A first start in a window at scale 2 (1280 x 960) on a 1920 x 1080
// screen: the window has that size, and what it shows is the game's own
// picture of the frame, each pixel a 2 x 2 block, with nothing around it
// in the window; the screen beside the window stays black. Resized as a
// window manager would (1000 x 600), the window shows the picture scaled
// to its new height, centred between black bands.
TEST_F(LegibleScreens, AWindowOpensAtTheSettingsScaleAndItsPictureFollowsAResize) {
    testsupport::Xvfb x(dir.Path(), 1920, 1080);
    ASSERT_FALSE(x.Display().empty()) << x.Log();
    WriteWindowSettings(dir.Path(), 2);
    const auto shot = dir.Path() / "title.png", dump = dir.Path() / "screen.xwd";
    // about 6 seconds of paced frames; the screen is read once the game has
    // written its own picture of frame 60 (the title stands still)
    testsupport::RunCommand("( env -u SDL_VIDEODRIVER DISPLAY=" + x.Display() +
                            " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " +
                            Quote(testsupport::GameBinary()) + " --root " + Quote(dir.Path().string()) +
                            " --frames 700 --shot 60:" + Quote(shot.string()) + " >" +
                            Quote((dir.Path() / "game.log").string()) + " 2>&1; echo $? >" +
                            Quote((dir.Path() / "status").string()) + " ) >/dev/null 2>&1 &");
    for (int i = 0; i < 600 && !gamefs::Exists(shot); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto info = testsupport::RunCommand("DISPLAY=" + x.Display() + " xwininfo -root -tree");
    auto grab = testsupport::RunCommand("DISPLAY=" + x.Display() + " xwd -root -silent -out " + Quote(dump.string()));
    // the game's window: "七つの神殿": ()  1280x960+320+60, its id first
    const size_t at = info.output.find("\"七つの神殿\"");
    ASSERT_NE(at, std::string::npos) << info.output;
    const size_t lineStart = info.output.rfind('\n', at) + 1;
    const unsigned long window = std::stoul(info.output.substr(lineStart, at - lineStart), nullptr, 16);
    const bool resized = testsupport::ResizeWindow(x.Display(), window, 1000, 600);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const auto resizedDump = dir.Path() / "resized.xwd";
    auto resizedInfo = testsupport::RunCommand("DISPLAY=" + x.Display() + " xwininfo -id " + std::to_string(window));
    auto resizedGrab =
        testsupport::RunCommand("DISPLAY=" + x.Display() + " xwd -root -silent -out " + Quote(resizedDump.string()));
    for (int i = 0; i < 600 && !gamefs::Exists(dir.Path() / "status"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(gamefs::Exists(dir.Path() / "status")) << "the game did not end";
    EXPECT_EQ(gamefs::ReadAll(dir.Path() / "status").value_or(""), "0\n")
        << gamefs::ReadAll(dir.Path() / "game.log").value_or("");

    int w = 0, h = 0, left = 0, top = 0;
    const size_t geometry = info.output.find(')', at);
    ASSERT_NE(geometry, std::string::npos);
    ASSERT_EQ(std::sscanf(info.output.c_str() + geometry + 1, " %dx%d+%d+%d", &w, &h, &left, &top), 4)
        << info.output;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 960);

    ASSERT_EQ(grab.status, 0) << grab.output;
    int sw = 0, sh = 0;
    std::vector<uint32_t> screen, picture;
    ASSERT_TRUE(testsupport::ReadXwd(dump, sw, sh, screen));
    ASSERT_EQ(sw, 1920);
    ASSERT_TRUE(testsupport::ReadPng(shot, w, h, picture));
    ASSERT_EQ(w * h, 640 * 480);
    int same = 0, litOutside = 0;
    for (int y = 0; y < 480; ++y)
        for (int x2 = 0; x2 < 640; ++x2) {
            const uint32_t want = picture[static_cast<size_t>(y) * 640 + x2] & 0xFFFFFFu;
            bool all = true;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = left + 2 * x2 + dx, sy = top + 2 * y + dy;
                    all = all && sx < sw && sy < sh && (screen[static_cast<size_t>(sy) * sw + sx] & 0xFFFFFFu) == want;
                }
            same += all;
        }
    for (int y = 0; y < sh; ++y)
        for (int x2 = 0; x2 < sw; ++x2) {
            const bool inWindow = x2 >= left && x2 < left + 1280 && y >= top && y < top + 960;
            if (!inWindow && (screen[static_cast<size_t>(y) * sw + x2] & 0xFFFFFFu) != 0) ++litOutside;
        }
    EXPECT_GE(same, 640 * 480 * 99 / 100);
    EXPECT_EQ(litOutside, 0);

    // resized: 1000 x 600 at the same corner, the picture 800 x 600 in it
    if (!resized) GTEST_SKIP() << "no libX11 to resize the window with";
    ASSERT_EQ(resizedGrab.status, 0) << resizedGrab.output;
    EXPECT_NE(resizedInfo.output.find("Width: 1000"), std::string::npos) << resizedInfo.output;
    ASSERT_TRUE(testsupport::ReadXwd(resizedDump, sw, sh, screen));
    const gfx::Rect placed = gfx::PicturePlacement(1000, 600);
    ASSERT_EQ(placed.Right - placed.Left, 800);
    EXPECT_GE(ShownScaled(screen, sw, sh, picture, left, top, placed), 640 * 480 * 99 / 100);
    int litBands = 0;
    for (int y = top; y < top + 600; ++y)
        for (int x2 = left; x2 < left + 1000; ++x2) {
            const bool band = x2 < left + placed.Left || x2 >= left + placed.Right;
            if (band && (screen[static_cast<size_t>(y) * sw + x2] & 0xFFFFFFu) != 0) ++litBands;
        }
    EXPECT_EQ(litBands, 0) << "the bands beside the picture are black";
}

}  // namespace
