// make_fixture: writes a small game folder of placeholder pictures, drawn by
// this program, for the pictures the game keeps loaded for the whole run, for
// the title and wait pictures, for the home forest's rooms and monsters, the
// faces of its rest-house scenes and the shopkeeper, for the status screen,
// and for a new game's first minutes; and a silent sound and few-step skill
// scripts for the home forest's monster kinds and the first character's
// motions, techniques, hurt and level-up, with two sprite effects. The icon,
// character and effect pictures
// are stored sealed in "\angcg\" with the default password, so that the game
// decrypts them at every start. Tests and the README's run command use it;
// the game's own data is not part of this repository.
//
//   make_fixture DIR
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/PictureCrypt.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#ifdef FIXTURE_MUSIC
#include "support/SoundFixtures.h"
#endif

namespace {

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    Canvas(int width, int height, uint32_t fill = 0) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}
    void Set(int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = c;
    }
    void Fill(int x0, int y0, int x1, int y1, uint32_t c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(x, y, c);
    }
    void Frame(int x0, int y0, int x1, int y1, uint32_t c) {
        Fill(x0, y0, x1, y0 + 1, c);
        Fill(x0, y1 - 1, x1, y1, c);
        Fill(x0, y0, x0 + 1, y1, c);
        Fill(x1 - 1, y0, x1, y1, c);
    }
    void Ellipse(int cx, int cy, int rx, int ry, uint32_t c) {
        for (int y = cy - ry; y <= cy + ry; ++y)
            for (int x = cx - rx; x <= cx + rx; ++x) {
                double dx = (x - cx) / double(rx), dy = (y - cy) / double(ry);
                if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
            }
    }
};

uint32_t Rgb(int r, int g, int b, int a = 255) {
    return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

std::filesystem::path g_root;
int g_failures = 0;

// The pictures the game decrypts at start-up are stored sealed with the
// default password, as the game's data stores them.
const picturecrypt::Encryptor& Sealer() {
    static picturecrypt::Encryptor enc(picturecrypt::kDefaultPassword);
    return enc;
}

// Writes a picture. One meant for "\templ\<folder>\" (the decrypted
// pictures) is written sealed into "\angcg\<folder>\" under its stored name.
void Save(const std::string& gamePath, const Canvas& c) {
    const std::string decrypted = "\\templ\\";
    std::string target = gamePath;
    bool seal = gamePath.rfind(decrypted, 0) == 0;
    if (seal) {
        std::string rest = gamePath.substr(decrypted.size());
        size_t slash = rest.rfind('\\');
        target = "\\angcg\\" + rest.substr(0, slash + 1) + angouVOX::EncryptedName(rest.substr(slash + 1));
    }
    std::filesystem::path p = gamefs::Resolve(target);
    gamefs::MakeDirs(p.parent_path());
    std::filesystem::path png = seal ? std::filesystem::path(p.string() + ".png") : p;
    std::string error, sealed;
    bool ok = gfx::SavePng(png, c.px, c.w, c.h, false, &error);
    if (ok && seal) {
        auto data = gamefs::ReadAll(png);
        gamefs::RemoveFile(png);
        ok = data && Sealer().Seal(*data, sealed, &error) && gamefs::WriteAtomic(p, sealed, &error);
    }
    if (!ok) {
        std::fprintf(stderr, "make_fixture: %s: %s\n", target.c_str(), error.c_str());
        ++g_failures;
    }
}

Canvas Window(int w, int h) {
    Canvas c(w, h, Rgb(0, 0, 0));  // black is keyed out
    c.Fill(2, 2, w - 2, h - 2, Rgb(20, 30, 80, 200));
    c.Frame(1, 1, w - 1, h - 1, Rgb(230, 230, 255));
    return c;
}

// The title: a night sky, a temple and the game's name.
void SaveTitle() {
    Canvas sky(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            int t = y * 255 / 479;
            sky.Set(x, y, Rgb(10 + t / 6, 14 + t / 5, 50 + t / 2));
        }
    for (int i = 0; i < 120; ++i) sky.Set((i * 197) % 640, (i * 89) % 260, Rgb(255, 255, 230));
    const uint32_t stone = Rgb(190, 180, 150), shade = Rgb(120, 110, 90);
    sky.Fill(170, 400, 470, 412, stone);
    sky.Fill(190, 388, 450, 400, stone);
    for (int col = 0; col < 7; ++col) sky.Fill(205 + col * 35, 270, 220 + col * 35, 388, stone);
    sky.Fill(195, 258, 445, 270, shade);
    for (int y = 0; y < 50; ++y) sky.Fill(320 - y * 5 / 2, 208 + y, 320 + y * 5 / 2, 209 + y, stone);
    sky.Fill(0, 412, 640, 480, Rgb(30, 50, 30));
    sky.Fill(266, 308, 376, 410, Rgb(20, 20, 40));  // behind the rows

    auto background = gfx::CreateTexture(640, 480, sky.px.data(), "sky");
    auto target = gfx::CreateRenderTarget(640, 480, "title");
    if (!background || !target) {
        ++g_failures;
        return;
    }
    gfx::SetRenderTarget(target.get());
    gfx::Clear(0);
    gfx::DrawSprite(background.get(), nullptr, 1, 1, 0, 0, 0, 0, 0, 0xFFFFFFFFu);
    if (DX3DM::HudFont) {
        gfx::Rect r{0, 90, 640, 160};
        gfx::DrawText(DX3DM::HudFont.get(), 0xFFFFF0C0u, "七つの神殿", r, gfx::kTextCenter);
    }
    if (DX3DM::TextFont) {
        // The four rows beside the title's cursor: continue, new game,
        // settings, exit.
        const char* rows[] = {"つづきから", "はじめから", "設定", "終了"};
        for (int row = 0; row < 4; ++row) {
            gfx::Rect r{262, 312 + 25 * row, 380, 337 + 25 * row};
            gfx::DrawText(DX3DM::TextFont.get(), 0xFFFFF0C0u, rows[row], r, gfx::kTextCenter);
        }
        gfx::Rect r{0, 440, 640, 470};
        gfx::DrawText(DX3DM::TextFont.get(), 0xFFE0E0E0u, "（仮の画像です。ゲームのデータが入っていません）", r,
                      gfx::kTextCenter);
    }
    Canvas out(640, 480);
    out.px = gfx::ReadTarget(target.get());
    for (uint32_t& p : out.px) p |= 0xFF000000u;
    gfx::SetRenderTarget(nullptr);
    Save("\\templ\\ch\\title.vpg", out);
}

// The home forest's room pictures, under the names its rooms give: three
// backdrops (the forest, the rest house's two rooms) and three layer
// pictures whose parts the rooms cut out as props and tiles (trees, bushes,
// foliage, banks, ledges, the rest house's furniture). Plain shapes only.
void SaveHomeForestPictures() {
    const std::string folder = "\\bcag\\cgc\\";
    {
        Canvas c(1024, 512);
        for (int y = 0; y < 512; ++y) {
            const uint32_t colour = y < 200 ? Rgb(120 + y / 4, 170 + y / 5, 230) : Rgb(50, 110 - (y - 200) / 8, 40);
            c.Fill(0, y, 1024, y + 1, colour);
        }
        for (int x = 40; x < 1024; x += 150) c.Fill(x, 60, x + 24, 220, Rgb(70, 50, 30));
        Save(folder + "ZI-for1.vbg", c);
    }
    {
        Canvas c(1024, 512, Rgb(150, 105, 60));  // wooden walls
        for (int x = 0; x < 1024; x += 64) c.Fill(x, 0, x + 3, 300, Rgb(110, 75, 40));
        c.Fill(0, 300, 1024, 512, Rgb(120, 90, 60));  // the floor
        c.Fill(380, 60, 640, 220, Rgb(170, 210, 240));  // a window
        Save(folder + "ZI-for2.vbg", c);
    }
    {
        Canvas c(1024, 512, Rgb(120, 85, 70));
        c.Fill(0, 310, 1024, 512, Rgb(95, 70, 55));
        Save(folder + "ZI-for9.vbg", c);
    }
    const uint32_t trunk = Rgb(90, 60, 30), leaves = Rgb(40, 120, 50, 230), bush = Rgb(60, 140, 60, 240);
    {
        Canvas c(1024, 512);
        // trees in [0, 64, 384, 512] and [700, 64, 1024, 512]
        for (int x0 : {0, 700}) {
            const int w = x0 == 0 ? 384 : 324;
            c.Fill(x0 + w / 2 - 25, 250, x0 + w / 2 + 25, 512, trunk);
            c.Ellipse(x0 + w / 2, 190, w / 2 - 4, 120, leaves);
        }
        c.Ellipse(242, 32, 60, 30, bush);                    // [180, 0, 305, 64]
        c.Ellipse(517, 60, 64, 44, Rgb(130, 130, 120, 250));  // a stone in [450, 0, 585, 105]
        Save(folder + "SH-for1.vbn", c);
    }
    {
        Canvas c(1024, 512);
        for (int i = 0; i < 6; ++i) c.Ellipse(32 + 64 * i, 90, 60, 90, leaves);  // foliage [0, 0, 384, 200]
        c.Fill(435, 100, 450, 200, trunk);                                        // [373, 0, 512, 200]
        c.Ellipse(442, 70, 60, 60, leaves);
        c.Fill(0, 202, 512, 342, Rgb(120, 95, 60, 250));    // banks
        c.Fill(512, 38, 1024, 70, Rgb(100, 90, 70, 250));   // ledges
        c.Fill(512, 150, 906, 332, Rgb(110, 105, 95, 250));  // a rock face
        c.Fill(912, 148, 938, 256, trunk);                  // a post
        c.Ellipse(960, 385, 60, 120, leaves);                // [910, 258, 1024, 512]
        for (int x = 0; x < 906; x += 90) c.Ellipse(x + 45, 440, 55, 70, bush);  // bushes [0, 334, 906, 512]
        Save(folder + "SH-for2.vbn", c);
    }
    {
        Canvas c(1024, 512);
        c.Fill(50, 0, 256, 310, Rgb(130, 80, 40, 250));  // a cupboard
        c.Frame(60, 10, 246, 300, Rgb(90, 50, 20));
        c.Fill(10, 0, 25, 150, Rgb(200, 180, 90, 250));  // a lamp
        Save(folder + "SH-for4.vbn", c);
    }
}

// The status screen's pictures: the first character's and one companion's
// (the second model's) status portraits, a figure on a clear ground, and
// the pictures of the first character's first two weapons.
void SaveStatusPortraits();

void SaveStatusPictures() {
    SaveStatusPortraits();
    for (const auto& [code, colour] : {std::pair{"WS01", Rgb(200, 200, 210)}, std::pair{"WS02", Rgb(150, 100, 60)}}) {
        Canvas c(128, 128);
        c.Fill(60, 20, 68, 128, colour);
        c.Ellipse(64, 18, 10, 18, colour);
        Save(std::string("\\bcag\\cgc\\") + code + ".vwn", c);
    }
}

// ---- legible placeholders: labels, digits and signs drawn with the game's font ----

// The coverage of a text drawn in white with the game's font (0 to 255 a
// pixel), cropped to the columns it covers; rows span the font's line.
struct Ink {
    int w = 0, h = 0;
    std::vector<uint8_t> a;
    uint8_t At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h ? a[static_cast<size_t>(y) * w + x] : 0; }
};

gfx::Font* LabelFont(int pixelHeight) {
    static std::map<int, gfx::FontPtr> fonts;
    auto& f = fonts[pixelHeight];
    if (!f) f = gfx::CreateFont("ＭＳ Ｐ明朝", pixelHeight, true, false);
    return f.get();
}

// The rows a font's characters take: those a full-height character ("国")
// covers, so that every label of one size stands on the same line.
std::pair<int, int> LineRows(int pixelHeight);

Ink RenderInk(const std::string& text, int pixelHeight, bool cropRows) {
    Ink ink;
    gfx::Font* font = LabelFont(pixelHeight);
    if (!font) return ink;
    const int w = std::max(1, gfx::TextWidth(font, text) + 4), h = pixelHeight * 2;
    auto target = gfx::CreateRenderTarget(w, h, "label");
    if (!target) return ink;
    gfx::SetRenderTarget(target.get());
    gfx::Clear(0xFF000000u);  // white on black: the red channel is the coverage
    gfx::DrawText(font, 0xFFFFFFFFu, text, gfx::Rect{0, 0, w, h}, gfx::kTextLeft);
    const std::vector<uint32_t> px = gfx::ReadTarget(target.get());
    gfx::SetRenderTarget(nullptr);
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((px[static_cast<size_t>(y) * w + x] >> 16 & 255) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return ink;
    if (!cropRows) std::tie(top, bottom) = LineRows(pixelHeight);
    ink.w = right - left + 1;
    ink.h = bottom - top + 1;
    ink.a.resize(static_cast<size_t>(ink.w) * ink.h);
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x) {
            const int sy = top + y;
            ink.a[static_cast<size_t>(y) * ink.w + x] =
                sy < 0 || sy >= h ? 0 : static_cast<uint8_t>(px[static_cast<size_t>(sy) * w + left + x] >> 16 & 255);
        }
    return ink;
}

std::pair<int, int> LineRows(int pixelHeight) {
    static std::map<int, std::pair<int, int>> rows;
    auto it = rows.find(pixelHeight);
    if (it != rows.end()) return it->second;
    gfx::Font* font = LabelFont(pixelHeight);
    std::pair<int, int> r{0, pixelHeight - 1};
    if (font) {
        const int w = gfx::TextWidth(font, "国") + 4, h = pixelHeight * 2;
        auto target = gfx::CreateRenderTarget(w, h, "line");
        if (target) {
            gfx::SetRenderTarget(target.get());
            gfx::Clear(0xFF000000u);
            gfx::DrawText(font, 0xFFFFFFFFu, "国", gfx::Rect{0, 0, w, h}, gfx::kTextLeft);
            const std::vector<uint32_t> px = gfx::ReadTarget(target.get());
            gfx::SetRenderTarget(nullptr);
            int top = h, bottom = -1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if ((px[static_cast<size_t>(y) * w + x] >> 16 & 255) != 0) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            if (bottom >= top) r = {top, bottom};
        }
    }
    rows[pixelHeight] = r;
    return r;
}

// The ink narrowed to `width` columns (each new column the mean of the
// old ones it covers).
Ink Narrowed(const Ink& in, int width) {
    if (width >= in.w || width < 1) return in;
    Ink out;
    out.w = width;
    out.h = in.h;
    out.a.resize(static_cast<size_t>(width) * in.h);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < width; ++x) {
            const double x0 = double(x) * in.w / width, x1 = double(x + 1) * in.w / width;
            double sum = 0;
            for (int sx = int(x0); sx < int(std::ceil(x1)); ++sx) {
                const double part = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
                sum += part * in.At(sx, y);
            }
            out.a[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(std::lround(sum / (x1 - x0)));
        }
    return out;
}

// Lays a colour of the given coverage over a pixel of the canvas.
void Over(Canvas& c, int x, int y, uint32_t rgb, int alpha) {
    if (alpha <= 0 || x < 0 || y < 0 || x >= c.w || y >= c.h) return;
    uint32_t& d = c.px[static_cast<size_t>(y) * c.w + x];
    const double sa = alpha / 255.0, da = (d >> 24) / 255.0;
    const double oa = sa + da * (1 - sa);
    auto channel = [&](int shift) {
        const double s = (rgb >> shift) & 255, t = (d >> shift) & 255;
        return static_cast<uint32_t>(std::lround((s * sa + t * da * (1 - sa)) / oa)) << shift;
    };
    d = (static_cast<uint32_t>(std::lround(oa * 255)) << 24) | channel(16) | channel(8) | channel(0);
}

enum class Align { Left, Centre };

// Draws ink at (left, top), at most `rows` rows of it: its black shadow one
// pixel down and right, then the ink in the colour.
void PutInk(Canvas& c, const Ink& ink, int left, int top, int rows, uint32_t colour) {
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < std::min(ink.h, rows); ++y)
            for (int x = 0; x < ink.w; ++x)
                Over(c, left + x + (pass == 0), top + y + (pass == 0), pass == 0 ? 0 : colour, ink.At(x, y));
}

// Draws a label into the cell (x0, y0)-(x1, y1) of the canvas: white with a
// black shadow one pixel down and right, as large as the cell's height
// allows (at most `largest` pixels), narrowed when it is still too wide,
// centred in height. The game tints it as it tints the cell.
// Digits and signs (`tight`) are cropped to their own rows instead.
void Label(Canvas& c, int x0, int y0, int x1, int y1, const std::string& text, Align align = Align::Centre,
           int largest = 16, bool tight = false, uint32_t colour = 0xFFFFFF) {
    const int cellW = x1 - x0 - 1, cellH = y1 - y0 - 1;  // the shadow takes a pixel
    int size = std::min(largest, cellH + 4);
    Ink ink = RenderInk(text, size, tight);
    while (size > 9 && (ink.w > cellW || ink.h > cellH)) ink = RenderInk(text, --size, tight);
    if (ink.h > cellH) ink = RenderInk(text, size, true);
    ink = Narrowed(ink, cellW);
    const int left = align == Align::Left ? x0 : x0 + (cellW - ink.w) / 2;
    PutInk(c, ink, left, y0 + std::max(0, (cellH - ink.h) / 2), cellH, colour);
}

// The ten digits into cells of 10 x 16 from x 0 in the top row: each digit
// in the left `width` pixels of its cell, so that the pitch a sheet's
// numbers stand at (10 or 8) leaves room between them.
// All ten are of one size, as tall as the cell allows, narrowed where they
// are wider than their room.
void Digits(Canvas& c, int width) {
    auto fits = [](int size) {
        for (int d = 0; d < 10; ++d)
            if (RenderInk(std::to_string(d), size, true).h > 13) return false;
        return true;
    };
    int size = 20;
    while (size > 9 && !fits(size)) --size;
    for (int d = 0; d < 10; ++d) {
        const Ink ink = Narrowed(RenderInk(std::to_string(d), size, true), width - 1);
        PutInk(c, ink, 10 * d + (width - 1 - ink.w) / 2, (15 - ink.h) / 2, 15, 0xFFFFFF);
    }
}

// A triangle pointing left, right, up or down, filling its cell but a pixel.
void Arrow(Canvas& c, int x0, int y0, int x1, int y1, char way, uint32_t colour) {
    const int w = x1 - x0, h = y1 - y0;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const double fx = (x + 0.5) / w, fy = (y + 0.5) / h;
            bool in = false;
            if (way == 'L') in = std::fabs(fy - 0.5) <= fx / 2;
            if (way == 'R') in = std::fabs(fy - 0.5) <= (1 - fx) / 2;
            if (way == 'U') in = std::fabs(fx - 0.5) <= fy / 2;
            if (way == 'D') in = std::fabs(fx - 0.5) <= (1 - fy) / 2;
            if (in) c.Set(x0 + x, y0 + y, colour);
        }
}

// The head-up display's letters and digits ("\ic\moziicon"): the digits in
// the top row, every label in the cell the screens cut it from, the map's
// room cells, the current-room marker, the room labels of the home forest,
// the strip under them and the banner of a locked room.
void SaveHudLetters() {
    Canvas c(256, 256);
    Digits(c, 10);
    Label(c, 128, 0, 198, 16, "コンボ");           // the best combo's hits
    Label(c, 200, 0, 250, 16, "ダメージ");         // and its damage
    Label(c, 0, 16, 40, 32, "所持金");             // money
    Label(c, 50, 16, 80, 32, "決定");              // the bonus-point and partner screens' action
    c.Fill(160, 17, 170, 27, Rgb(255, 255, 255));  // a room of the area map, 8 x 8 grown by one each way
    c.Ellipse(105, 24, 4, 5, Rgb(255, 255, 255));  // the current-room marker (101, 18)-(110, 30)
    c.Ellipse(105, 24, 2, 3, Rgb(40, 40, 40));
    Label(c, 0, 32, 32, 48, "道具");               // the item list (row 3 cuts 50 wide)
    Label(c, 128, 32, 210, 48, "ボーナス");        // bonus points
    Label(c, 0, 48, 32, 64, "地図");               // the area map's title
    Label(c, 0, 64, 55, 80, "ステータス");         // the status screen (its footer cuts 59 wide)
    Label(c, 60, 64, 100, 80, "戻る");             // back
    Label(c, 128, 64, 192, 80, "閉じる");          // close the menu; the end choice's way back to the field
    Label(c, 202, 64, 250, 80, "終了");            // end the game; the end choice's way to the title
    Label(c, 0, 80, 256, 105, "ゲームオーバー", Align::Centre, 24);
    for (int x = 0; x < 200; ++x) c.Fill(x, 109, x + 1, 112, Rgb(255, 255, 255, 255 - x));  // the label's strip
    c.Fill(0, 112, 256, 144, Rgb(255, 255, 255, 90));                                          // a locked room
    Label(c, 0, 113, 256, 144, "敵をすべて倒せ", Align::Centre, 22);
    Label(c, 80, 192, 159, 208, "安らぎの森");     // the home forest's rooms
    Label(c, 160, 192, 239, 208, "安らぎの家");    // and its rest house
    Label(c, 80, 208, 159, 224, "深緑の森");       // the south-east forest
    Save("\\templ\\ic\\moziicon.vnn", c);
}

// The status labels ("\ic\stsicon"): level over experience, hit points,
// the five stat rows, and a row per charge stage.
void SaveStatusLabels() {
    Canvas c(128, 128);
    Label(c, 0, 0, 40, 15, "Lv", Align::Left);
    Label(c, 0, 15, 40, 30, "EXP", Align::Left);
    Label(c, 0, 30, 40, 45, "HP", Align::Left);
    const char* stats[] = {"攻撃", "魔力", "器用", "防御", "ゲージ"};
    for (int r = 0; r < 5; ++r) Label(c, 50, 15 * r, 100, 15 * r + 15, stats[r], Align::Left);
    for (int k = 0; k < 5; ++k) Label(c, 0, 48 + 15 * k, 50, 63 + 15 * k, std::to_string(k + 1) + "段階", Align::Left);
    Save("\\templ\\ic\\stsicon.vnn", c);
}

// The icon sheet ("\ic\icon"): digits at an 8-pixel pitch, the raise and
// lower signs, the slash between hit points, the colon of the play time,
// the arrows; the element badges and the status icons in the second row;
// item icons in the rest, each cell outlined.
void SaveIconSheet() {
    Canvas c(256, 256);
    for (int y = 32; y < 256; y += 16)
        for (int x = 0; x < 256; x += 16) {
            c.Fill(x + 2, y + 2, x + 14, y + 14, Rgb(200 - x / 2, 140 + y / 4, 60 + x / 3));
            c.Frame(x, y, x + 16, y + 16, Rgb(250, 250, 250, 160));
        }
    Digits(c, 8);
    Label(c, 100, 0, 110, 16, "+", Align::Centre, 16, true);
    Label(c, 110, 0, 120, 16, "-", Align::Centre, 16, true);
    Label(c, 190, 0, 200, 16, "/", Align::Centre, 16, true);
    Label(c, 200, 0, 206, 16, ":", Align::Centre, 16, true);
    const uint32_t white = Rgb(255, 255, 255);
    Arrow(c, 208, 0, 216, 16, 'L', white);
    Arrow(c, 216, 0, 224, 16, 'R', white);
    Arrow(c, 224, 0, 240, 16, 'U', white);
    Arrow(c, 240, 0, 256, 16, 'D', white);
    const std::pair<const char*, uint32_t> elements[] = {
        {"火", Rgb(200, 40, 30)}, {"水", Rgb(40, 90, 210)}, {"風", Rgb(40, 160, 80)},
        {"地", Rgb(150, 100, 40)}, {"光", Rgb(220, 200, 60)}, {"闇", Rgb(90, 40, 120)},
    };
    for (int k = 0; k < 6; ++k) {
        c.Fill(16 * k, 16, 16 * k + 16, 32, elements[k].second);
        Label(c, 16 * k, 16, 16 * k + 16, 32, elements[k].first, Align::Centre, 14);
    }
    const std::tuple<int, const char*, uint32_t> statuses[] = {
        {112, "気", Rgb(120, 120, 160)}, {160, "毒", Rgb(120, 40, 160)}, {176, "痺", Rgb(200, 180, 40)},
        {224, "再", Rgb(40, 170, 90)}};
    for (const auto& [x, mark, colour] : statuses) {
        c.Fill(x, 16, x + 16, 32, colour);
        Label(c, x, 16, x + 16, 32, mark, Align::Centre, 14);
    }
    Save("\\templ\\ic\\icon.vnn", c);
}

// The small faces ("\ch\face"): one face in every 32 x 32 cell, outlined,
// so that any cell the head-up display or a companion's icon cuts is whole.
void SaveFaceIcons() {
    Canvas c(512, 128);
    for (int y = 0; y < 128; y += 32)
        for (int x = 0; x < 512; x += 32) {
            c.Fill(x + 1, y + 1, x + 31, y + 31, Rgb(60 + x / 4, 70, 110 + y));
            c.Ellipse(x + 16, y + 17, 11, 12, Rgb(230, 200, 170));
            c.Ellipse(x + 12, y + 15, 2, 2, Rgb(40, 30, 30));
            c.Ellipse(x + 20, y + 15, 2, 2, Rgb(40, 30, 30));
            c.Fill(x + 13, y + 22, x + 19, y + 24, Rgb(160, 60, 60));
            c.Frame(x, y, x + 32, y + 32, Rgb(250, 250, 250));
        }
    Save("\\templ\\ch\\face.vnn", c);
}

// A standing figure of a body colour in the box (x0, y0)-(x1, y1): head,
// eyes and body, touching none of the box's edges.
void Figure(Canvas& c, int x0, int y0, int x1, int y1, uint32_t colour) {
    const int w = x1 - x0, h = y1 - y0, cx = (x0 + x1) / 2;
    const int headR = std::min(w / 4, h / 8);
    const int headY = y0 + 2 + headR;
    c.Ellipse(cx, headY, headR, headR, Rgb(250, 225, 200));
    c.Ellipse(cx - headR / 3, headY - 1, std::max(1, headR / 8), std::max(1, headR / 6), Rgb(20, 20, 20));
    c.Ellipse(cx + headR / 3, headY - 1, std::max(1, headR / 8), std::max(1, headR / 6), Rgb(20, 20, 20));
    const int bodyTop = headY + headR, bodyBottom = y1 - 3;
    c.Ellipse(cx, (bodyTop + bodyBottom) / 2, std::max(2, w / 2 - 3), std::max(2, (bodyBottom - bodyTop) / 2), colour);
}

// The status portraits (512 x 512, drawn at 0.8): the first character's
// stands where the status screen's window shows it left of the status
// page, the companion's right of the companion page; both inside the
// window and clear of the pages.
void SaveStatusPortraits() {
    {
        Canvas c(512, 512);
        Figure(c, 185, 190, 320, 505, Rgb(230, 120, 160));  // on screen about (73, 65)-(181, 317)
        Save("\\templ\\ch\\ststial.vnn", c);
    }
    {
        Canvas c(512, 512);
        Figure(c, 200, 20, 330, 420, Rgb(120, 220, 140));  // on screen about (463, 96)-(567, 416)
        Save("\\templ\\ch\\stsznek.vnn", c);
    }
}

// The file screen's portraits ("\ch\pam1"): each leader's figure in the
// cell the file screen's panels cut for it, outlined.
void SaveFileScreenPortraits() {
    Canvas c(640, 512);
    const std::tuple<int, int, int, int, uint32_t> cells[] = {
        {50, 256, 100, 384, Rgb(230, 120, 160)}, {64, 128, 128, 256, Rgb(120, 160, 230)},
        {576, 384, 640, 512, Rgb(90, 90, 110)},  {128, 128, 192, 256, Rgb(240, 210, 120)},
        {0, 384, 50, 512, Rgb(150, 220, 170)},   {0, 256, 50, 384, Rgb(200, 160, 90)},
    };
    for (const auto& [x0, y0, x1, y1, colour] : cells) {
        Figure(c, x0 + 2, y0 + 8, x1 - 2, y1 - 4, colour);
        c.Frame(x0, y0, x1, y1, Rgb(250, 250, 250, 200));
    }
    Save("\\templ\\ch\\pam1.vnn", c);
}

// ---- skill scripts and sprite effects ----

// Writes a file of the game folder that is no picture (scripts with CR LF
// lines, sounds).
void WriteText(const std::string& gamePath, const std::string& text) {
    std::filesystem::path p = gamefs::Resolve(gamePath);
    gamefs::MakeDirs(p.parent_path());
    std::string error;
    if (!gamefs::WriteAtomic(p, text, &error)) {
        std::fprintf(stderr, "make_fixture: %s: %s\n", gamePath.c_str(), error.c_str());
        ++g_failures;
    }
}

// A display step of cell n of a sheet of 64 x 64 cells in one row, drawn
// with its feet at the bottom middle.
std::string Show(int cell, int frames, int jump = 0) {
    return "HY," + std::to_string(64 * cell) + ",0,64,64,-32,-64," + std::to_string(frames) + "," +
           std::to_string(jump) + ",0\r\n";
}

// The cells of every placeholder monster sheet.
enum Cell { kStand1, kStand2, kWalk1, kWalk2, kReady, kStrike, kHurt, kDown };

// The two walks of the placeholder monsters. Each moves in depth as well
// as along the room, so that a monster comes to the leader's depth and a
// fight can be lost. A move's speed is taken in whole pixels on each axis:
// a constant-speed move of 2 or 3 pixels a frame toward a target far along
// the room moves along it only, so the depth is reached by a move of fixed
// time (its speed shared out over both axes) or by a move of its own.
// The first: in 40 frames to 50 pixels in front of the leader (on the
// monster's side), at the leader's depth.
std::string WalkTowardTheLeader() {
    return Show(kWalk1, 1) + "MOVB,1,-50,0,40\r\n" + Show(kWalk2, 10) + Show(kWalk1, 10) + Show(kWalk2, 10) +
           Show(kWalk1, 10) + "MOVEND\r\n" + Show(kStand1, 4) + "END\r\n";
}
// The second: some way short of the leader along the room, then on 30
// pixels and to a random depth up to 50 pixels before or behind itself (the
// step's random depth code 999; a monster skips a move to a point less
// than 50 pixels away, so the move goes along the room a little too).
std::string WalkToARandomDepth() {
    return Show(kWalk1, 1) + "MOVC,1,-90,0,3\r\n" + Show(kWalk2, 10) + "MOVEND\r\n" + "MOVC,0,30,999,3\r\n" +
           Show(kWalk1, 10) + Show(kWalk2, 10) + "MOVEND\r\n" + Show(kStand1, 4) + "END\r\n";
}

// Attack n's row (without its word): reach 0 to 70 in front, 30 in depth
// either way, up to 80 high; 6 frames active, 12 of stun. The first two
// hit at the monster's full power, knocked 2 back; the third harder; the
// fourth throws the leader (knocked 16 back, over the throw's 14), so that
// the leader is hurt and knocked down in a fight, and a long one is lost.
std::string AttackRow(int n) {
    if (n == 4) return "DAM,0,70,-30,30,-80,0,6,12,1,0,1,1.2,2,16,-6,";
    if (n == 3) return "DAM,0,70,-30,30,-80,0,6,12,1,0,1,1.5,2,4,-3,";
    return "DAM,0,70,-30,30,-80,0,6,12,1,0,1,1,1,2,-2,";
}

// One kind's scripts under its key: the ones every kind's main plays.
void SaveKindScripts(const std::string& k) {
    WriteText("\\stk\\" + k + "kam1.vrn", Show(kStand1, 16) + Show(kStand2, 16) + "RET,0,0\r\n");
    WriteText("\\stk\\" + k + "sta1.vrn", Show(kStand1, 10) + "END\r\n");
    WriteText("\\stk\\" + k + "ido1.vrn", WalkTowardTheLeader());
    WriteText("\\stk\\" + k + "ido2.vrn", WalkToARandomDepth());
    for (int n = 1; n <= 4; ++n)
        WriteText("\\stk\\" + k + "waz" + std::to_string(n) + ".vrn",
                  Show(kReady, 6 + 2 * n) + AttackRow(n) + k + "waz" + std::to_string(n) + "\r\n" +
                      Show(kStrike, 10) + Show(kStand1, 6) + "END\r\n");
    WriteText("\\stk\\" + k + "dam1.vrn", Show(kHurt, 30) + "END\r\n");
    WriteText("\\stk\\" + k + "sin2.vrn", Show(kHurt, 8) + Show(kDown, 24) + "END\r\n");
    WriteText("\\stk\\" + k + "mis1.vrn",
              Show(kWalk1, 1) + "MOVC,0,-40,0,4\r\n" + Show(kWalk2, 8, -12) + "MOVEND\r\n" + "END\r\n");
    WriteText("\\stk\\" + k + "huk1.vrn", Show(kHurt, 6) + Show(kStand1, 6) + "END\r\n");
}

// The home forest's monster kinds (with the training dummy's): stance,
// appearance, two walks that end some way short of the controlled
// character, four attacks of one weak row in front, hurt, death, evade and
// getting up.
void SaveMonsterScripts() {
    // the home forest's kinds, then the south-east forest's jaguar and its
    // lost creature (whose getting up is a scene's motion too)
    // and the kinds the northern forests, the wasteland, the temple gardens
    // and the ground temple spawn besides
    for (const char* key : {"zjfh", "zant", "zmos", "zhop", "zinu", "zjab", "znek", "zbee", "zelk", "zsab", "zsac",
                            "zgob", "zscc", "zsco", "zmil", "zkob", "zhar", "zgri", "zwlp", "zwil", "zwyv", "zskl",
                            "zsll", "zssl", "zlic", "zhip", "zdyu", "zwra"})
        SaveKindScripts(key);
    // and the later story's: the fire horse, the magic forest's lost bodies
    // and skull chimp, the guardians of the water, fire and light temples
    // (the sea bishop, Sekhmet, the wedjat) and the demon temple's skull
    // demon, so that each of them, once beaten, dies and frees its slot (a
    // guardian's arena unlocks)
    for (const char* key : {"zseab", "zlos", "zskp", "zbis", "zsek", "zvge", "zdem"}) SaveKindScripts(key);
    // the wyverns' climb and dive, a few beats of flight each, so that they
    // end as the game's own do
    for (const char* height : {"idoL", "idoH"})
        WriteText(std::string("\\stk\\zwyv") + height + ".vrn", Show(kWalk1, 8) + Show(kWalk2, 8) + "END\r\n");
}

// Outlines every cell of a figure sheet (a thin half-clear line along the
// cell's edges), so that a cell cut out of place shows its neighbour's edge.
void OutlineCells(Canvas& c, int cellW, int cellH) {
    for (int y = 0; y < c.h; y += cellH)
        for (int x = 0; x < c.w; x += cellW) c.Frame(x, y, x + cellW, y + cellH, Rgb(255, 255, 160, 150));
}

// One kind's placeholder sheet under its second key: eight cells of one
// body in its colour, standing, walking, striking, hurt and down.
void SaveKindSheet(const char* key, uint32_t colour) {
    Canvas c(512, 64);
    for (int cell = kStand1; cell <= kDown; ++cell) {
        const int x = 64 * cell + 32;
        const int lift = cell == kWalk1 || cell == kReady ? 4 : 0;
        if (cell == kDown) {
            c.Ellipse(x, 54, 28, 9, colour);
            continue;
        }
        const uint32_t body = cell == kHurt ? Rgb(255, 255, 255) : colour;
        c.Ellipse(x + (cell == kStrike ? 6 : 0), 40 - lift, 20, 20, body);
        c.Ellipse(x - 7, 34 - lift, 3, 4, Rgb(20, 20, 20));
        c.Ellipse(x + 7, 34 - lift, 3, 4, Rgb(20, 20, 20));
    }
    OutlineCells(c, 64, 64);
    Save(std::string("\\templ\\ch\\") + key + "1.vnn", c);
}

// A placeholder sheet per second key of the home forest's monsters and pets:
// eight cells of one body in its own colour, standing, walking, striking,
// hurt and down.
void SaveMonsterSheets() {
    const std::pair<const char*, uint32_t> keys[] = {
        {"zjfi", Rgb(200, 40, 60)},   {"zant", Rgb(60, 50, 40)},   {"zanb", Rgb(150, 60, 30)},
        {"zmos", Rgb(110, 110, 130)}, {"zhop", Rgb(90, 170, 60)},  {"zinu", Rgb(210, 170, 110)},
        {"ztyo", Rgb(230, 200, 80)},  {"znek", Rgb(120, 220, 140)}, {"zhit", Rgb(235, 235, 235)},
        // the south-east forest's: the sky jelly, the jaguars, the elk, the cactus
        {"zjfk", Rgb(120, 180, 240)}, {"zjag", Rgb(220, 170, 40)},  {"zelk", Rgb(150, 110, 70)},
        {"zsab", Rgb(70, 150, 80)},
        // the northern forests' and the wasteland's: the ice jelly, the bee,
        // the goblins, the scorpions, the ant of the sands, the lion-ant
        {"zjfj", Rgb(150, 220, 250)}, {"zbee", Rgb(240, 210, 40)},  {"zjfh", Rgb(150, 60, 170)},
        {"zgob", Rgb(110, 140, 70)},  {"zgoc", Rgb(140, 110, 70)},  {"zscc", Rgb(170, 90, 50)},
        {"zsco", Rgb(120, 60, 40)},   {"zanc", Rgb(200, 170, 110)}, {"zmil", Rgb(190, 150, 60)},
        // the ground temple's: skulls, liches, hippogriff, dullahan (its
        // scorpion and myrmecoleo are the wasteland's above)
        {"zskl", Rgb(225, 220, 200)}, {"zsll", Rgb(205, 200, 180)}, {"zssl", Rgb(185, 180, 160)},
        {"zlih", Rgb(120, 60, 160)},  {"zlii", Rgb(60, 40, 90)},    {"zhip", Rgb(160, 140, 110)},
        {"zdyu", Rgb(60, 70, 90)},
        // the demon temple's keeper and villain
        {"zwra", Rgb(90, 30, 40)},
        // the later story's: the fire horse, the magic forest's lost bodies
        // and skull chimp, the guardians, the skull demon
        {"zseab", Rgb(230, 90, 40)},  {"zlos", Rgb(130, 130, 150)}, {"zlob", Rgb(110, 110, 140)},
        {"zloc", Rgb(150, 150, 170)}, {"zskp", Rgb(210, 200, 170)}, {"zbis", Rgb(60, 120, 200)},
        {"zsek", Rgb(220, 180, 60)},  {"zvge", Rgb(230, 230, 120)}, {"zdem", Rgb(120, 30, 30)},
    };
    for (const auto& [key, colour] : keys) SaveKindSheet(key, colour);
}

// The five characters' figure sheets (tia's under each of her armour
// keys): a grid of little figures, one every 64 x 128 pixels, so that any
// cell a motion shows holds something to see.
void SaveCharacterSheets() {
    const std::pair<const char*, uint32_t> keys[] = {
        {"tial", Rgb(230, 120, 140)}, {"tiab", Rgb(230, 120, 140)}, {"tiac", Rgb(230, 120, 140)},
        {"tiad", Rgb(230, 120, 140)}, {"mori", Rgb(120, 160, 230)}, {"crow", Rgb(90, 90, 110)},
        {"live", Rgb(240, 210, 120)}, {"rill", Rgb(150, 220, 170)},
    };
    for (const auto& [key, colour] : keys) {
        Canvas c(1024, 1024);
        for (int y = 0; y < 1024; y += 128)
            for (int x = 0; x < 1024; x += 64) {
                c.Ellipse(x + 32, y + 92, 18, 34, colour);
                c.Ellipse(x + 32, y + 40, 15, 15, Rgb(250, 225, 200));
                c.Ellipse(x + 27, y + 38, 2, 3, Rgb(20, 20, 20));
                c.Ellipse(x + 37, y + 38, 2, 3, Rgb(20, 20, 20));
            }
        OutlineCells(c, 64, 128);
        Save(std::string("\\templ\\ch\\fig") + key + "1.vnn", c);
    }
}

// The first character's five techniques (one row that sweeps 300 px round
// it, in every depth of the room's floor, and up to 250 px above its feet:
// over the top of a floating monster's band, 180 px above the ground, so
// that a flier come down from above can be struck from the floor), its hurt
// motions and its level-up motion.
void SaveLeaderScripts() {
    const std::string sweep = "DAM,-300,300,-100,100,-250,50,6,20,1,0,0,3,1,4,-3,sweep\r\n";
    for (int n = 1; n <= 5; ++n)
        WriteText("\\stk\\tiawaz" + std::to_string(n) + ".vrn",
                  Show(kReady, 4) + sweep + Show(kStrike, 10) + "END\r\n");
    for (const char* hurt : {"dam1", "dam4"})
        WriteText(std::string("\\stk\\tia") + hurt + ".vrn", Show(kHurt, 20) + "END\r\n");
    WriteText("\\stk\\tialvup1.vrn", Show(kStand1, 10) + Show(kStrike, 30) + "END\r\n");
}

// The hit spark and the dust of a hard landing ("effsin1"), each a few rows
// of one small picture.
void SaveEffects() {
    Canvas c(64, 32);
    c.Ellipse(16, 16, 14, 14, Rgb(255, 240, 160, 220));
    c.Ellipse(48, 16, 14, 8, Rgb(200, 180, 150, 200));
    Save("\\templ\\ef\\spark1.vnn", c);
    // tag, source x, y, width, height, offset x, y, scale x, y, colour, frames
    WriteText("\\stk\\ef\\EFFdam3.vrf", "\"spark1.vnn\"\r\n"
                                         "a,0,0,32,32,-16,-16,1,1,FFFFFFFF,3\r\n"
                                         "b,0,0,32,32,-16,-16,1.5,1.5,AAFFFFFF,3\r\n");
    WriteText("\\stk\\ef\\effsin1.vrf", "\"spark1.vnn\"\r\n"
                                         "a,32,0,32,32,-16,-16,1,1,FFFFFFFF,4\r\n"
                                         "b,32,0,32,32,-16,-16,2,1,88FFFFFF,6\r\n");
}

// A WAV file of a tenth of a second of silence (16-bit mono, 22050 Hz).
std::string SilentWave() {
    constexpr uint32_t kRate = 22050, kSamples = 2205, kData = kSamples * 2;
    std::string w;
    auto u32 = [&w](uint32_t v) { for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 255); };
    auto u16 = [&w](uint16_t v) { w += static_cast<char>(v & 255); w += static_cast<char>(v >> 8); };
    w += "RIFF";
    u32(36 + kData);
    w += "WAVEfmt ";
    u32(16);
    u16(1);          // plain samples
    u16(1);          // one channel
    u32(kRate);
    u32(kRate * 2);  // bytes a second
    u16(2);          // bytes a frame
    u16(16);         // bits a sample
    w += "data";
    u32(kData);
    w.append(kData, '\0');
    return w;
}

// A new game's first minutes: the first dream's stage backdrop, the record
// book's icon in the item sheet, its silent pickup sound, and the first
// character's motions of the opening scenes. Placeholders, not the game's
// own.
void SaveSouthEastForestFixtures() {
    // its second layer picture: a ledge of grass and stones over the bushes
    {
        Canvas c(1024, 512);
        c.Fill(0, 200, 1024, 340, Rgb(90, 120, 60, 250));
        for (int x = 0; x < 1024; x += 120) c.Ellipse(x + 60, 430, 58, 70, Rgb(60, 130, 60, 240));
        c.Ellipse(640, 60, 70, 50, Rgb(130, 130, 120, 250));
        Save("\\bcag\\cgc\\SH-sin3.vbn", c);
    }
    // the scenes' motions: the leader's, the dog companion's (its call, its
    // cue, its run home), the creature's lying down and greeting
    const std::string motion = Show(kStand1, 12) + Show(kStand2, 12) + "END\r\n";
    for (const char* name : {"tiacom1", "zinucom1", "zinucomB1", "zinuidom", "znekdow1", "znekcom1"})
        WriteText(std::string("\\stk\\") + name + ".vrn", motion);
}

// The south-west forest: its water row's backdrop (the forest's own is the
// northern forests'), the water's surface bands, ril's stance and the
// scenes' motions (her sheet is the people's, "pam1", with the file
// screen's portraits), and the guardian's landing sound.
void SaveSouthWestForestFixtures() {
    {
        Canvas c(1024, 512);
        for (int y = 0; y < 512; ++y)
            c.Fill(0, y, 1024, y + 1, y < 200 ? Rgb(110 + y / 4, 160 + y / 5, 220) : Rgb(60, 110, 150 - (y - 200) / 6));
        for (int x = 70; x < 1024; x += 180) c.Fill(x, 50, x + 28, 220, Rgb(80, 55, 30));
        Save("\\bcag\\cgc\\ZI-for3.vbg", c);
    }
    {
        Canvas c(1024, 64);
        for (int x = 0; x < 1024; x += 32) c.Ellipse(x + 16, 32, 16, 6, Rgb(180, 220, 250, 160));
        Save("\\bcag\\cgc\\SU-for01.vbn", c);
    }
    WriteText("\\stk\\prickam1.vrn", Show(kStand1, 16) + Show(kStand2, 16) + "RET,0,0\r\n");
    for (const char* name : {"pribkam2", "priccom1"})
        WriteText(std::string("\\stk\\") + name + ".vrn", Show(kReady, 12) + Show(kStand1, 8) + "END\r\n");
    WriteText("\\def\\step4.vrw", SilentWave());
}

// The northern forests' backdrop, and the wasteland's: its backdrop, its
// layer picture (a rock in [512, 150, 850, 326], a dead tree in [0, 512,
// 100, 660], the fire temple's gate in [512, 512, 1024, 1024] and its side
// in [200, 512, 380, 840]) and its drifting clouds.
void SaveNorthForestsAndWastelandFixtures() {
    const std::string folder = "\\bcag\\cgc\\";
    {
        Canvas c(1024, 512);
        for (int y = 0; y < 512; ++y) {
            const uint32_t colour = y < 180 ? Rgb(100 + y / 4, 150 + y / 5, 210) : Rgb(40, 95 - (y - 180) / 8, 35);
            c.Fill(0, y, 1024, y + 1, colour);
        }
        for (int x = 20; x < 1024; x += 110) c.Fill(x, 40, x + 30, 210, Rgb(60, 45, 25));
        Save(folder + "ZI-for4.vbg", c);
    }
    {
        Canvas c(1024, 512);
        for (int y = 0; y < 512; ++y) {
            const uint32_t colour = y < 220 ? Rgb(200 - y / 4, 170 - y / 5, 130) : Rgb(150 - (y - 220) / 6, 120, 80);
            c.Fill(0, y, 1024, y + 1, colour);
        }
        Save(folder + "ZI-for5.vbg", c);
    }
    {
        Canvas c(1024, 1024);
        c.Fill(512, 150, 850, 326, Rgb(140, 120, 95, 250));  // a rock
        c.Ellipse(680, 200, 150, 60, Rgb(165, 145, 115, 250));
        c.Fill(40, 540, 60, 660, Rgb(90, 70, 50, 250));      // a dead tree
        c.Fill(10, 560, 90, 570, Rgb(90, 70, 50, 250));
        c.Fill(512, 512, 1024, 1024, Rgb(120, 50, 30, 250));  // the gate
        c.Fill(680, 700, 860, 1024, Rgb(40, 20, 10, 250));
        c.Fill(200, 512, 380, 840, Rgb(130, 60, 35, 250));    // its side
        // the walls' preset pieces in the rest
        c.Fill(0, 0, 512, 140, Rgb(150, 125, 95, 250));
        c.Fill(0, 150, 100, 500, Rgb(135, 110, 85, 250));
        c.Fill(900, 150, 1024, 500, Rgb(135, 110, 85, 250));
        c.Fill(0, 860, 512, 1024, Rgb(125, 100, 75, 250));
        Save(folder + "SH-for3.vbn", c);
    }
    {
        Canvas c(256, 256);
        for (int i = 0; i < 6; ++i) c.Ellipse(30 + i * 40, 60 + (i % 3) * 60, 40, 18, Rgb(240, 240, 250, 90));
        Save(folder + "cloud.vnn", c);
    }
}

// The ground temple: its backdrop, its layer picture (the walls, doorways,
// stairs, pits, doors and switch its rooms cut out as tiles, and the
// pedestal), the lower floors' second layer, the doors' sound and the staff
// scene's (its leader's motion is the water temple's). Placeholders, not the
// game's own.
void SaveGroundTempleFixtures() {
    {
        Canvas c(1024, 512);
        for (int y = 0; y < 512; ++y) c.Fill(0, y, 1024, y + 1, Rgb(70 + y / 10, 55 + y / 12, 40 + y / 14));
        for (int x = 0; x < 1024; x += 128) c.Fill(x, 0, x + 6, 300, Rgb(50, 40, 30));
        Save("\\bcag\\cgc\\ZI-sinI1.vbg", c);
    }
    {
        Canvas c(1024, 1024);
        c.Fill(0, 0, 1024, 1024, Rgb(120, 100, 70, 250));  // stone everywhere the tiles cut
        for (int y = 0; y < 1024; y += 32) c.Fill(0, y, 1024, y + 2, Rgb(80, 65, 45));
        c.Fill(560, 0, 750, 166, Rgb(200, 180, 120, 250));  // the pedestal
        c.Ellipse(655, 60, 40, 40, Rgb(240, 230, 170));
        Save("\\bcag\\cgc\\SH-sinI4.vbn", c);
    }
    for (const auto& [name, tint] : {std::pair{"ZI-sinI2.vbg", Rgb(100, 80, 60, 200)},
                                     std::pair{"ZI-sinI3.vbg", Rgb(70, 60, 80, 200)}}) {
        Canvas c(1024, 512);
        c.Fill(0, 0, 1024, 60, tint);
        c.Fill(0, 440, 1024, 512, tint);
        Save(std::string("\\bcag\\cgc\\") + name, c);
    }
    for (const char* name : {"dl1", "flash2"}) WriteText(std::string("\\def\\") + name + ".vrw", SilentWave());
}

// The wind temple: its backdrop, its layer picture (the side and back
// walls, the front edge, the hole, the switch and the pedestal its rooms cut
// out as tiles), and its two second layers (the stairs at both sides; the
// lighter one for stairs up on the left or down on the right). Its sounds
// "dl1" and "flash2" are the ground temple's. Placeholders, not the game's
// own.
void SaveWindTempleFixtures() {
    const std::string folder = "\\bcag\\cgc\\";
    {
        Canvas c(1024, 512, Rgb(150, 190, 210));
        c.Fill(0, 300, 1024, 512, Rgb(170, 200, 200));  // the floor
        for (int x = 0; x < 1024; x += 128) c.Fill(x, 40, x + 16, 300, Rgb(200, 220, 230));  // columns
        Save(folder + "ZI-sinI6.vbg", c);
    }
    {
        Canvas c(1024, 512);
        const uint32_t stone = Rgb(180, 200, 190, 250), dark = Rgb(120, 150, 140, 250);
        c.Fill(0, 0, 44, 450, stone);        // the left wall
        c.Fill(50, 0, 99, 450, stone);       // the right wall
        c.Fill(400, 0, 623, 145, stone);     // the back wall
        c.Fill(0, 450, 400, 500, dark);      // the front edge
        c.Fill(800, 140, 930, 370, Rgb(30, 40, 50, 250));     // the hole
        c.Fill(390, 280, 570, 340, Rgb(200, 180, 90, 250));   // the switch
        c.Ellipse(670, 365, 100, 84, Rgb(220, 230, 200, 250));  // the pedestal
        Save(folder + "SH-sin8.vbn", c);
    }
    for (const auto& [name, tint] : {std::pair{"ZI-sinI7.vbg", Rgb(140, 170, 160, 240)},
                                     std::pair{"ZI-sinI8.vbg", Rgb(170, 200, 190, 240)}}) {
        Canvas c(1024, 512);
        for (int step = 0; step < 4; ++step) {  // the stairs on either side
            c.Fill(step * 60, 190 - step * 40, 250, 430, tint);
            c.Fill(774, 190 - step * 40, 1024 - step * 60, 430, tint);
        }
        Save(folder + name, c);
    }
}

// The water temple: its halls' backdrops (the dry halls, the flooded
// corners, the entrance), the hall layer whose cells the rooms cut (the far
// walls, the side walls, the near ledges, the pedestal at (610, 0)), the
// pedestal's light, and the leader's victory motion. Placeholders, not the
// game's own.
void SaveWaterTempleFixtures() {
    const std::string folder = "\\bcag\\cgc\\";
    const std::pair<const char*, uint32_t> backdrops[] = {
        {"ZI-sinI5.vbg", Rgb(40, 70, 120)}, {"ZI-sinI16.vbg", Rgb(30, 90, 130)}, {"ZI-sinI4.vbg", Rgb(60, 80, 110)}};
    for (const auto& [name, colour] : backdrops) {
        Canvas c(1024, 512, colour);
        c.Fill(0, 300, 1024, 512, Rgb(70, 110, 150));  // the floor
        for (int x = 0; x < 1024; x += 128) c.Fill(x, 40, x + 20, 300, Rgb(90, 120, 170));  // columns
        Save(folder + name, c);
    }
    {
        Canvas c(1024, 512);
        const uint32_t stone = Rgb(110, 130, 160, 250), dark = Rgb(70, 90, 120, 250);
        c.Fill(0, 0, 350, 115, stone);       // the far wall over a reflecting floor
        c.Fill(0, 130, 350, 280, dark);      // the plain far wall
        c.Fill(360, 0, 470, 340, stone);     // the left wall
        c.Fill(480, 0, 598, 340, stone);     // the right wall
        c.Ellipse(705, 100, 90, 66, Rgb(180, 200, 230, 250));  // the pedestal
        c.Fill(0, 310, 110, 512, dark);      // the near corners and ledge
        c.Fill(900, 310, 1024, 512, dark);
        c.Fill(110, 450, 900, 512, dark);
        c.Fill(280, 370, 750, 442, stone);   // the closed near doorway
        Save(folder + "SH-sin7.vbn", c);
    }
    {
        Canvas c(256, 256);
        c.Ellipse(128, 128, 120, 120, Rgb(160, 220, 255, 180));
        Save(folder + "WT01.vwn", c);
    }
    const std::string motion = Show(kStand1, 12) + Show(kStand2, 12) + "END\r\n";
    for (const char* name : {"tiawin1"}) WriteText(std::string("\\stk\\") + name + ".vrn", motion);
}

// The demon temple: its room and corridor backdrops, the first layer whose
// far wall and corridor cells the rooms cut, and the second with the
// ornaments along its top and the near ledges below. Placeholders, not the
// game's own.
void SaveDemonTempleFixtures() {
    const std::string folder = "\\bcag\\cgc\\";
    const std::pair<const char*, uint32_t> backdrops[] = {{"ZI-sinI14.vbg", Rgb(60, 30, 70)},
                                                          {"ZI-sinI15.vbg", Rgb(45, 25, 60)}};
    for (const auto& [name, colour] : backdrops) {
        Canvas c(1024, 512, colour);
        c.Fill(0, 280, 1024, 512, Rgb(80, 50, 90));                                           // the floor
        c.Fill(0, 30, 98, 256, Rgb(100, 60, 110));                                            // the left wall
        c.Fill(932, 30, 1024, 256, Rgb(100, 60, 110));                                        // the right wall
        Save(folder + name, c);
    }
    {
        Canvas c(1024, 512);
        for (int n = 0; n < 10; ++n) {  // the corridor's ten cells, 5 by 2 of 153 by 256
            const int x = (n % 5) * 153, y = (n / 5) * 256;
            c.Fill(x + 10, y + 20, x + 143, y + 250, Rgb(120 + n * 10, 70, 130, 250));
        }
        c.Fill(800, 256, 1000, 426, Rgb(130, 80, 140, 250));  // the far wall
        Save(folder + "SH-sinM1.vbg", c);
    }
    {
        Canvas c(1024, 512);
        c.Ellipse(105, 90, 100, 85, Rgb(170, 90, 60, 240));   // ornament 0
        c.Ellipse(325, 90, 110, 85, Rgb(150, 150, 70, 240));  // ornament 1
        c.Ellipse(560, 90, 115, 85, Rgb(90, 140, 160, 240));  // ornament 2
        c.Fill(0, 360, 1024, 510, Rgb(50, 30, 55, 250));      // the near ledges and pillars
        Save(folder + "SH-sinM2.vbn", c);
    }
    // the story's end: the villain's last pose before the fight, and the
    // other characters' stances and poses of its scenes ("tiacom1",
    // "tiacomB1" and "livcom1" are the forests' and the rest house's)
    const std::string motion = Show(kStand1, 12) + Show(kStand2, 12) + "END\r\n";
    WriteText("\\stk\\kbracom1.vrn", motion);
    for (const char* name : {"morcomB1", "crocomB1", "livcomB1", "rilcomB1", "morcom1", "crocom1", "rilcom1"})
        WriteText(std::string("\\stk\\") + name + ".vrn", motion);
}

// The fire temple: its backdrops (the halls, the bridgeheads, the lava
// sea), the hall layer whose cells the rooms cut (the far wall's middle, the
// side walls, the near pieces, the pools, the bridgehead's deck and gate)
// and the bridge layer (the decks whole, broken and ending, the pillars,
// the pedestal), and the guardian's stance. Placeholders, not the game's own.
void SaveFireTempleFixtures() {
    const std::string folder = "\\bcag\\cgc\\";
    const std::pair<const char*, uint32_t> backdrops[] = {
        {"ZI-sinI10.vbg", Rgb(90, 40, 30)}, {"ZI-sinI11.vbg", Rgb(110, 50, 30)}, {"ZI-sinI9.vbg", Rgb(140, 50, 20)}};
    for (const auto& [name, colour] : backdrops) {
        Canvas c(1024, 512, colour);
        c.Fill(0, 300, 1024, 512, Rgb(200, 80, 20));  // the glow below
        for (int x = 0; x < 1024; x += 128) c.Fill(x, 40, x + 20, 300, Rgb(120, 60, 40));  // columns
        Save(folder + name, c);
    }
    {
        Canvas c(1024, 512);
        const uint32_t stone = Rgb(120, 80, 60, 250), dark = Rgb(80, 50, 40, 250), lava = Rgb(240, 110, 20, 250);
        c.Fill(120, 0, 445, 120, stone);   // the far wall's middle
        c.Fill(0, 0, 119, 450, stone);     // the left wall
        c.Fill(900, 0, 1024, 450, stone);  // the right wall
        c.Ellipse(210, 170, 88, 43, lava);  // the small pool
        c.Ellipse(210, 265, 88, 48, lava);  // the large pool
        c.Fill(120, 400, 470, 512, dark);  // the near pieces
        c.Fill(500, 250, 860, 392, stone);  // the bridgehead's deck
        c.Fill(600, 0, 760, 235, dark);     // its gate
        Save(folder + "SH-sin10.vbn", c);
    }
    {
        Canvas c(1024, 1024);
        const uint32_t deck = Rgb(110, 70, 50, 250), pillar = Rgb(80, 50, 40, 250);
        c.Fill(0, 0, 1024, 215, deck);      // the whole bridge's rail
        c.Fill(0, 215, 1024, 430, deck);    // the broken one's and the end's
        c.Fill(0, 450, 1024, 590, deck);    // the whole deck
        c.Fill(0, 600, 1024, 735, deck);    // the broken deck
        c.Fill(0, 750, 120, 1024, pillar);  // a pillar
        c.Ellipse(800, 837, 95, 85, Rgb(230, 160, 80, 250));  // the pedestal
        Save(folder + "SH-sin9.vbn", c);
    }
    const std::string motion = Show(kStand1, 12) + Show(kStand2, 12) + "END\r\n";
    for (const char* name : {"zsekwaz2"}) WriteText(std::string("\\stk\\") + name + ".vrn", motion);
}

// The light temple: the three maps' backdrops, the simple temple's room
// layer whose cells its rooms cut (the side walls at (0, 110), the far wall
// at (0, 0), the near wall at (0, 70), the pedestal at (300, 0)), and the
// floors' fourth layer. Placeholders, not the game's own.
void SaveLightTempleFixtures() {
    const std::string folder = "\\bcag\\cgc\\";
    const std::pair<const char*, uint32_t> backdrops[] = {
        {"ZI-sinL1.vbg", Rgb(200, 190, 150)}, {"ZI-sinL2.vbg", Rgb(210, 200, 170)}, {"ZI-sinL3.vbg", Rgb(190, 180, 140)}};
    for (const auto& [name, colour] : backdrops) {
        Canvas c(1024, 512, colour);
        c.Fill(110, 110, 940, 430, Rgb(230, 220, 180));  // the floor
        Save(folder + name, c);
    }
    {
        Canvas c(1024, 512);
        const uint32_t stone = Rgb(240, 230, 190, 250), dark = Rgb(170, 160, 120, 250);
        c.Fill(0, 0, 290, 60, stone);    // the closed far doorway
        c.Fill(0, 70, 290, 100, dark);   // the closed near doorway
        c.Fill(0, 110, 90, 220, stone);  // a closed side doorway
        c.Ellipse(400, 83, 100, 83, Rgb(255, 250, 210, 250));  // the pedestal
        Save(folder + "SH-sinL1.vbn", c);
    }
    {
        // The floors' block sheet: each piece a flat colour of its own, so
        // that a picture drawn from it tells which piece lies where.
        Canvas c(1024, 512);
        c.Fill(0, 0, 330, 110, Rgb(255, 0, 0));        // the floor tile, the middle block's top
        c.Fill(0, 110, 330, 235, Rgb(0, 255, 0));      // the middle block below it
        c.Fill(0, 250, 330, 420, Rgb(0, 0, 255));      // the low block
        c.Fill(0, 420, 290, 500, Rgb(255, 255, 0));    // the front wall strip
        c.Fill(330, 0, 660, 330, Rgb(255, 0, 255));    // the high block
        c.Fill(330, 340, 530, 512, Rgb(255, 128, 0));  // the pedestal
        c.Fill(660, 0, 990, 410, Rgb(0, 255, 255));    // the wall
        c.Fill(660, 410, 990, 490, Rgb(128, 128, 128));  // the tall wall below it
        Save(folder + "SH-sin14.vbn", c);
    }
}

// The two temple gardens: the ground garden's backdrops (the maze, the rise,
// the staircase head) and its layer, the light garden's backdrops, its
// wall sheet, the bridge's sheet and the water surface. Placeholders, not
// the game's own.
void SaveGardenFixtures() {
    const std::string folder = "\\bcag\\cgc\\";
    const std::pair<const char*, uint32_t> backdrops[] = {
        {"ZI-sinO1.vbg", Rgb(120, 150, 110)}, {"ZI-sin02.vbg", Rgb(130, 140, 110)},
        {"ZI-sin03.vbg", Rgb(110, 110, 100)}, {"ZI-sinO4.vbg", Rgb(170, 170, 190)}};
    for (const auto& [name, colour] : backdrops) {
        Canvas c(1024, 512, colour);
        c.Fill(0, 260, 1024, 512, Rgb(90, 140, 80));  // the lawn
        for (int x = 0; x < 1024; x += 160) c.Fill(x, 60, x + 24, 260, Rgb(200, 200, 190));  // old columns
        Save(folder + name, c);
    }
    for (const char* name : {"SH-sin1.vbn", "SH-sin2.vbn", "SH-sin12.vbn", "SH-sin13.vbn"}) {
        Canvas c(1024, 1024);
        const uint32_t stone = Rgb(170, 170, 160, 250), hedge = Rgb(60, 120, 60, 245);
        c.Fill(520, 0, 904, 192, stone);     // a wall corner
        c.Fill(520, 192, 904, 430, hedge);   // the lower corner and hedge
        c.Fill(128, 0, 470, 292, stone);     // the long wall
        c.Fill(905, 140, 1024, 582, stone);  // the side walls
        c.Fill(905, 583, 1024, 1024, stone);
        c.Fill(320, 820, 903, 1024, hedge);  // the near hedge
        c.Fill(0, 542, 300, 970, stone);     // the arches
        c.Fill(382, 300, 520, 810, stone);   // a statue, a pillar
        Save(folder + name, c);
    }
    {
        Canvas c(1024, 512, Rgb(60, 110, 170, 200));
        for (int y = 0; y < 512; y += 32) c.Fill(0, y, 1024, y + 4, Rgb(150, 190, 230, 200));  // ripples
        Save(folder + "SU-sin01.vbg", c);
    }
}

// The wind-temple garden and the coast: the backdrops, layers and the sea's
// surface their rooms name (the layers with rock and step bands where the
// rooms cut their tiles), the leaders' faces of the climb's arrival, the
// entrance's closing motion, and the scripts and sheets of the kinds both
// maps spawn. Placeholders, not the game's own.
void SaveWindGardenAndCoastFixtures(const Canvas& face) {
    const std::string folder = "\\bcag\\cgc\\";
    const std::pair<const char*, uint32_t> backdrops[] = {
        {"ZI-sinO1.vbg", Rgb(120, 170, 210)}, {"ZI-for6.vbg", Rgb(140, 190, 230)},
        {"ZI-for7.vbg", Rgb(90, 150, 90)},    {"ZI-sinO2.vbg", Rgb(110, 170, 220)},
    };
    for (const auto& [name, colour] : backdrops) {
        Canvas c(1024, 512, colour);
        c.Fill(0, 256, 1024, 512, Rgb(150, 140, 110));  // the ground
        Save(folder + name, c);
    }
    const std::pair<const char*, uint32_t> layers[] = {
        {"ZI-for8.vbg", Rgb(60, 110, 60, 230)},  {"SH-sin2.vbn", Rgb(130, 130, 120, 240)},
        {"SH-KAK01.vbn", Rgb(160, 150, 130, 240)}, {"SH-KAK02.vbn", Rgb(170, 190, 210, 255)},
        {"SH-KAK03.vbn", Rgb(190, 180, 160, 240)}, {"SH-KAK04.vbn", Rgb(150, 140, 120, 240)},
        {"SH-sin4.vbn", Rgb(120, 110, 100, 240)},  {"SH-sin5.vbn", Rgb(100, 95, 90, 240)},
        {"SH-sin6.vbn", Rgb(110, 100, 90, 240)},
    };
    for (const auto& [name, colour] : layers) {
        Canvas c(1024, 512);
        c.Fill(0, 0, 1024, 200, colour);  // the far rock band and the steps' faces
        for (int x = 0; x < 1024; x += 64) c.Fill(x, 200, x + 56, 256, colour);
        c.Fill(0, 400, 1024, 512, colour);  // the near rocks
        Save(folder + name, c);
    }
    {
        Canvas c(1024, 512, Rgb(40, 110, 170, 200));
        for (int y = 0; y < 512; y += 32) c.Fill(0, y, 1024, y + 4, Rgb(200, 230, 250, 200));  // the waves
        Save(folder + "SU-umi01.vbn", c);
    }
    WriteText("\\stk\\tiasta2.vrn", Show(kStand1, 12) + Show(kStand2, 12) + "END\r\n");
    for (const char* key : {"zgob", "zkob", "zhar", "zgri", "zjfb", "zsea"}) SaveKindScripts(key);
    const std::pair<const char*, uint32_t> sheets[] = {
        {"zgob", Rgb(90, 140, 70)},  {"zgoc", Rgb(110, 120, 60)}, {"zkob", Rgb(150, 120, 90)},
        {"zhar", Rgb(200, 150, 200)}, {"zgri", Rgb(200, 170, 90)}, {"zjfb", Rgb(120, 170, 230)},
        {"zjfc", Rgb(160, 120, 230)}, {"zjfj", Rgb(180, 230, 250)}, {"zseah", Rgb(230, 160, 90)},
        {"znkk", Rgb(240, 200, 160)},
    };
    for (const auto& [key, colour] : sheets) SaveKindSheet(key, colour);
}

void SaveOpeningFixtures() {
    {
        Canvas c(1024, 512);
        for (int y = 0; y < 512; ++y) c.Fill(0, y, 1024, y + 1, Rgb(40 + y / 8, 30 + y / 10, 70 + y / 6));
        for (int i = 0; i < 40; ++i) c.Ellipse((i * 233) % 1024, (i * 71) % 300, 3, 3, Rgb(230, 220, 255, 200));
        Save("\\bcag\\cgc\\epb1.vbg", c);
    }
    WriteText("\\def\\kira1.vrw", SilentWave());
    // a display step (the cell at x 100 of the sheet for 20 frames), then the
    // end; the five techniques are SaveLeaderScripts'
    const std::string motion = "HY,100,0,80,128,-40,-128,20,0,0\r\nEND\r\n";
    for (const char* name : {"tiaTOKU1", "tiakam1"}) WriteText(std::string("\\stk\\") + name + ".vrn", motion);
}

// The recollections: the faces of their speakers (written with the others'
// in main), the stages' backdrops and layers, the waking-up's two pictures,
// the five closing pages, and the cast's one sheet (second key "kaisou": a
// figure of its own colour per character, 64 x 128 each) with a stance and
// every motion the scenes give for each actor key. The first dream's two
// people are the home forest's (mit's face too). Placeholders, not the
// game's own.
constexpr const char* kRecollectionFaces[] = {
    "tiaD1", "tiaD2", "tiaD3", "tiaD10", "tiaF1b", "oliD1", "oliD2", "oliF3", "oliC1",
    "oliC2", "braF1", "braF2", "braF3", "andF1", "augF1", "elsF2",
};

void SaveRecollectionFixtures() {
    const std::pair<const char*, uint32_t> backdrops[] = {
        {"ZI-M1.vbg", Rgb(150, 120, 90)}, {"ZI-M2.vbg", Rgb(60, 50, 90)}, {"ZI-M4.vbg", Rgb(110, 140, 100)}};
    for (const auto& [name, colour] : backdrops) {
        Canvas c(1024, 512, colour);
        for (int x = 0; x < 1024; x += 128) c.Fill(x, 0, x + 4, 160, Rgb(40, 40, 40));  // the back wall's posts
        c.Fill(0, 160, 1024, 164, Rgb(40, 40, 40));
        Save(std::string("\\bcag\\cgc\\") + name, c);
    }
    {
        Canvas back(1024, 512, Rgb(0, 0, 0, 0));
        back.Fill(0, 0, 1024, 40, Rgb(90, 70, 50, 200));
        Save("\\bcag\\cgc\\SH-M4.vbn", back);
        Canvas front(1024, 512, Rgb(0, 0, 0, 0));
        front.Fill(0, 100, 1024, 128, Rgb(70, 90, 60, 220));
        Save("\\bcag\\cgc\\SH-M5.vbg", front);
    }
    for (const auto& [name, colour] : {std::pair{"ept1.vpg", Rgb(200, 180, 150)}, {"ept2.vpg", Rgb(120, 140, 200)}}) {
        Canvas c(640, 480, colour);
        c.Frame(60, 60, 580, 420, Rgb(250, 250, 250));
        Save(std::string("\\templ\\ch\\") + name, c);
    }
    for (int page = 1; page <= 5; ++page) {
        Canvas c(640, 480, Rgb(10, 10, 30));
        for (int line = 0; line < page; ++line) c.Fill(200, 180 + 24 * line, 440, 190 + 24 * line, Rgb(220, 220, 220));
        Save("\\templ\\ic\\stf" + std::to_string(page) + ".vpg", c);
    }

    // the cast's sheet: one column of figures per character
    const std::pair<const char*, uint32_t> characters[] = {
        {"kti", Rgb(230, 120, 140)}, {"kol", Rgb(90, 110, 200)}, {"kbr", Rgb(120, 80, 40)},
        {"kmi", Rgb(240, 200, 90)},  {"kan", Rgb(140, 140, 150)}, {"kau", Rgb(80, 170, 90)},
    };
    Canvas sheet(512, 256);
    for (int cell = 0; cell < 6; ++cell)
        for (int y = 0; y < 256; y += 128) {
            const int x = 64 * cell + 32;
            sheet.Ellipse(x, y + 92, 18, 34, characters[cell].second);
            sheet.Ellipse(x, y + 40, 15, 15, Rgb(250, 225, 200));
        }
    Save("\\templ\\ch\\kaisou1.vnn", sheet);
    auto cellOf = [&](const std::string& key) {
        for (int cell = 0; cell < 6; ++cell)
            if (key.rfind(characters[cell].first, 0) == 0) return cell;
        return 0;
    };
    auto show = [](int cell, int frames) {
        return "HY," + std::to_string(64 * cell) + ",0,64,128,-32,-128," + std::to_string(frames) + ",0,0\r\n";
    };
    for (const char* key : {"ktia", "ktib", "koli", "kolb", "kolc", "kbra", "kmit", "kand", "kaug"}) {
        const int cell = cellOf(key);
        const std::string k = key;
        WriteText("\\stk\\" + k + "kam1.vrn", show(cell, 20) + "RET,0,0\r\n");
        for (const char* still : {"kam2", "kam3", "com1"}) WriteText("\\stk\\" + k + still + ".vrn", show(cell, 30) + "END\r\n");
        for (const auto& [walk, ahead] : {std::pair{"ido1", -80}, {"ido2", 80}})
            WriteText("\\stk\\" + k + walk + ".vrn", show(cell, 1) + "MOVC,1," + std::to_string(ahead) + ",0,2\r\n" +
                                                      show(cell, 40) + "MOVEND\r\n" + "END\r\n");
    }
    // the first dream's guide (tia's "ptia" motions are the rest house's)
    for (const char* name : {"pelskam1", "pelssta1", "pelsend1"})
        WriteText(std::string("\\stk\\") + name + ".vrn", show(0, 30) + "END\r\n");
}

// The rest house's people for the offers, the healer and the trades: mit's
// face and the faces of the members' offers and replies, the members'
// stances and own motions, las's motions (her healing technique heals the
// leader with a HEAL step), and the leaders' motions of these scenes. A
// display step of one cell of the sheet, then the end, or a stance looping.
void SaveRestHouseFixtures(const Canvas& face) {
    for (const char* name : {"mitF1", "morF2", "croF2", "livF1", "rilF1", "pamF4"})
        Save(std::string("\\templ\\ch\\") + name + ".vnn", face);
    const std::string stance = Show(kStand1, 16) + Show(kStand2, 16) + "RET,0,0\r\n";
    for (const char* key : {"ptia", "pmor", "pcro", "pliv", "pril", "pmit", "plas"})
        WriteText(std::string("\\stk\\") + key + "kam1.vrn", stance);
    const std::string motion = Show(kReady, 12) + Show(kStand1, 8) + "END\r\n";
    for (const char* name : {"ptiakam2", "pcrokam2", "prilkam2", "plaskam2", "plascomE2", "pamcomO", "tiacom1",
                             "tiawait1", "rilTOKU1", "rilcom1"})
        WriteText(std::string("\\stk\\") + name + ".vrn", motion);
    WriteText("\\stk\\plaswazH1.vrn", Show(kReady, 10) + "HEAL\r\n" + Show(kStrike, 20) + "END\r\n");
}

// The rest house's story of chapters 5 to 10: the speakers' faces the
// scenes add (those the offers share are written with the rest house's
// people), the two event pictures (the lost cat's homecoming, the
// legend), silent sounds and music, and few-step scripts of the motions
// the scenes play. Placeholders, not the game's own.
void SaveRestHouseStoryFixtures(const Canvas& face) {
    for (const char* name : {"tiaF1b", "tiaF2", "morF3", "morF4", "livF4", "croF1", "elsF1"})
        Save(std::string("\\templ\\ch\\") + name + ".vnn", face);
    // the homecoming warm and bright, the legend dark red: each one colour
    // from edge to edge, so that any part of the screen tells them apart
    {
        Canvas c(1024, 1024, Rgb(230, 190, 120));
        c.Ellipse(512, 400, 200, 160, Rgb(250, 230, 180));
        Save("\\templ\\ch\\epp1.vpg", c);
    }
    {
        Canvas c(1024, 1024, Rgb(120, 30, 40));
        for (int i = 0; i < 6; ++i) c.Fill(150 + 120 * i, 300, 170 + 120 * i, 700, Rgb(200, 170, 60));
        Save("\\templ\\ch\\epb1.vpg", c);
    }
    for (const char* name : {"z-poi2", "volmaq", "bikkuri1", "se-non"})
        WriteText(std::string("\\def\\") + name + ".vrw", SilentWave());
#ifdef FIXTURE_MUSIC
    const std::string silence = testsupport::OggVorbisBytes(0.5, 22050, 1, 0.0);
    if (silence.empty()) {
        std::fprintf(stderr, "make_fixture: the Vorbis encoder wrote no music\n");
        ++g_failures;
    }
    for (const char* name : {"bouken", "sotoniwa", "se-non", "forest", "VECDE", "vecde"})
        WriteText(std::string("\\mus\\") + name + ".ogg", silence);
#endif
    // the leader's, the people's and the companion's motions: one display
    // step (the sheet's first cell for 20 frames), then the end
    const std::string motion = Show(kStand1, 20) + "END\r\n";
    for (const char* name : {"tiacomB1", "tiacomB2", "pmorkam1", "pmorkam2", "lividoEV", "livkamEV", "livTOKU1",
                             "livcom1", "livkam2", "pamcomO2", "pelssta1", "pelsend1", "zinucom1"})
        WriteText(std::string("\\stk\\") + name + ".vrn", motion);
}

// The dark temple: its rooms' backdrop and second layer (the trench cut at
// (0, 30)), the crystal's healing glow and warp sound, and the kinds of its
// monster table not drawn elsewhere: sheets under their second keys and the
// kinds' scripts. Placeholders, not the game's own.
void SaveDarkTempleFixtures() {
    const std::string folder = "\\bcag\\cgc\\";
    {
        Canvas c(1024, 512, Rgb(20, 15, 35));
        c.Fill(0, 300, 1024, 512, Rgb(35, 30, 50));  // the floor
        for (int x = 0; x < 1024; x += 128) c.Fill(x, 30, x + 24, 300, Rgb(45, 35, 70));  // columns
        Save(folder + "ZI-sinI12.vbg", c);
    }
    {
        Canvas c(1024, 512, Rgb(0, 0, 0, 0));
        c.Fill(0, 30, 512, 512, Rgb(10, 5, 20, 250));  // the trench
        for (int y = 60; y < 512; y += 60) c.Fill(160, y, 352, y + 4, Rgb(60, 40, 90, 250));
        Save(folder + "ZI-sinI13.vbg", c);
    }
    WriteText("\\stk\\ef\\EFFheal1.vrf", "\"spark1.vnn\"\r\n"
                                         "a,0,0,32,32,-16,-16,1,1,FF88FF88,4\r\n"
                                         "b,0,0,32,32,-16,-16,2,2,8888FF88,6\r\n");
    WriteText("\\def\\warp1.vrw", SilentWave());
    const std::pair<const char*, uint32_t> sheets[] = {
        {"zheb", Rgb(90, 60, 60)}, {"zlij", Rgb(150, 150, 200)}, {"zlid", Rgb(90, 70, 140)},
        {"zbea", Rgb(200, 60, 60)}, {"zmin", Rgb(140, 90, 60)},  {"zsks", Rgb(200, 200, 190)},
    };
    for (const auto& [key, colour] : sheets) SaveKindSheet(key, colour);
    for (const char* key : {"zhel", "zbea", "zmin", "zsks"}) SaveKindScripts(key);
}

// The magic forest's gate room and gate keeper: the gate room's backdrop
// (a dark temple hall) and first layer (its stair under a stone arch), the
// forest's drifting cloud surface, the gate keeper's face, the forest's
// entry sound and the entrance effect's sheet. Placeholders, not the game's
// own.
void SaveMagicForestFixtures(const Canvas& face) {
    {
        Canvas c(1024, 512, Rgb(40, 30, 60));
        for (int x = 0; x < 1024; x += 160) c.Fill(x + 60, 0, x + 100, 300, Rgb(70, 60, 90));  // pillars
        Save("\\bcag\\cgc\\ZI-sinO3.vbg", c);
    }
    {
        Canvas c(1024, 512, Rgb(0, 0, 0, 0));
        for (int step = 0; step < 6; ++step)
            c.Fill(0, 200 + 30 * step, 620 - 50 * step, 230 + 30 * step, Rgb(120, 110, 100, 250));
        c.Frame(602, 30, 1000, 450, Rgb(150, 140, 130, 250));  // the arch the front tile shows
        Save("\\bcag\\cgc\\SH-sin11.vbn", c);
    }
    {
        Canvas c(512, 128, Rgb(0, 0, 0, 0));
        for (int i = 0; i < 6; ++i) c.Ellipse(40 + 85 * i, 60 + (i % 2) * 20, 40, 18, Rgb(240, 240, 255, 120));
        Save("\\bcag\\cgc\\cloud.vnn", c);
    }
    Save("\\templ\\ch\\elsF2.vnn", face);
    {
        Canvas c(512, 64);
        for (int cell = 0; cell < 8; ++cell) c.Ellipse(64 * cell + 32, 32, 20 + cell, 20 + cell, Rgb(170, 90, 230, 160));
        Save("\\templ\\ch\\pefe1.vnn", c);
    }
    WriteText("\\def\\se-mahou.vrw", SilentWave());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        const bool help = argc == 2 && std::string_view(argv[1]) == "--help";
        std::fprintf(help ? stdout : stderr, "usage: make_fixture DIR (writes the placeholder game folder into DIR)\n");
        return help ? 0 : 2;
    }
    g_root = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(g_root, ec);
    gamefs::SetRoot(g_root);
    sys::SetHeadless(true);
    gfx::InitOptions o;
    o.headless = true;
    o.title = "make_fixture";
    if (!gfx::Init(o)) {
        std::fprintf(stderr, "make_fixture: no drawing device\n");
        return 1;
    }
    DX3DM::CreateFonts();

    // message windows: the 512 x 128 frame, two 128 x 128 cells of
    // ornaments (black is keyed out), and the 256 x 256 pattern that
    // scrolls over the windows (diagonal stripes)
    Save("\\templ\\ic\\kaiwa3.vnn", Window(512, 128));
    {
        Canvas c(256, 128, Rgb(0, 0, 0));
        for (int i = 0; i < 12; ++i) {
            c.Fill(8 + i, 8 + i, 40 - i, 9 + i, Rgb(200, 170, 80));
            c.Fill(216 + i, 8 + i, 248 - i, 9 + i, Rgb(200, 170, 80));
        }
        Save("\\templ\\ic\\kaiwaW.vnn", c);
    }
    {
        Canvas c(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                int v = int(100 + 90 * std::sin((x + y) * M_PI / 16));
                c.Set(x, y, Rgb(v / 2 + 20, v / 2 + 30, v + 40));
            }
        Save("\\templ\\ic\\iconanim.vpg", c);
    }
    // shadow: a dark ellipse on white (white is keyed out)
    {
        Canvas c(64, 16, Rgb(255, 255, 255));
        c.Ellipse(32, 8, 30, 7, Rgb(0, 0, 0, 120));
        Save("\\templ\\ic\\kage.vnn", c);
    }
    // bars: hit points (red), gauge (blue), charge (yellow)
    {
        Canvas c(256, 64);
        c.Fill(0, 0, 256, 16, Rgb(220, 40, 40));
        c.Fill(0, 16, 256, 32, Rgb(40, 90, 230));
        c.Fill(0, 32, 256, 48, Rgb(240, 210, 40));
        c.Frame(0, 48, 256, 64, Rgb(255, 255, 255));
        Save("\\templ\\ic\\life.vnn", c);
    }
    // cursor: 16 frames of a pulsing arrow
    {
        Canvas c(512, 32);
        for (int f = 0; f < 16; ++f) {
            int glow = 155 + int(100 * std::fabs(std::sin(f * M_PI / 16)));
            for (int y = 0; y < 16; ++y) c.Fill(32 * f + 8, 8 + y, 32 * f + 8 + (y < 8 ? y : 15 - y) * 2, 9 + y, Rgb(glow, glow, 255));
        }
        Save("\\templ\\ic\\cur.vnn", c);
    }
    {
        Canvas c(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                double d = std::hypot(x - 128, y - 128) / 128;
                int a = d >= 1 ? 0 : int(255 * (1 - d));
                c.Set(x, y, Rgb(255, 240, 200, a));
            }
        Save("\\templ\\ic\\sunlight.vpg", c);
        Save("\\templ\\ef\\light1.vpg", c);
    }
    SaveHudLetters();
    SaveStatusLabels();
    Save("\\templ\\ic\\stsback.vnn", Window(256, 256));
    SaveIconSheet();
    Save("\\templ\\ic\\black.vpg", Canvas(640, 64, Rgb(0, 0, 0)));
    SaveFaceIcons();
    // a speaker's face for the message windows: four 128 x 128 cells, two
    // that alternate (mouth shut, open) and the blink (half shut, shut)
    {
        Canvas c(256, 256, Rgb(40, 50, 90));
        for (int cell = 0; cell < 4; ++cell) {
            const int x0 = 128 * (cell % 2), y0 = 128 * (cell / 2);
            c.Ellipse(x0 + 64, y0 + 68, 44, 52, Rgb(230, 200, 170));
            const int eyeH = cell == 2 ? 2 : cell == 3 ? 1 : 6;
            c.Ellipse(x0 + 46, y0 + 58, 5, eyeH, Rgb(40, 30, 30));
            c.Ellipse(x0 + 82, y0 + 58, 5, eyeH, Rgb(40, 30, 30));
            c.Fill(x0 + 52, y0 + 92, x0 + 76, y0 + (cell == 1 ? 100 : 95), Rgb(160, 60, 60));
        }
        Save("\\templ\\ch\\damF1.vnn", c);
        Save("\\templ\\ch\\tiaF1.vnn", c);  // the first character's face on the party page
        // the speakers of the home forest's rest-house scenes (pam is also the
        // shopkeeper)
        for (const char* face : {"pamF1", "pamF5", "lasF1", "morF1", "tiaF4", "tiaF4b", "tiaF5", "tiaF5b"})
            Save(std::string("\\templ\\ch\\") + face + ".vnn", c);
        SaveRestHouseStoryFixtures(c);
        for (const char* face : kRecollectionFaces) Save(std::string("\\templ\\ch\\") + face + ".vnn", c);
        SaveRestHouseFixtures(c);
        SaveWindGardenAndCoastFixtures(c);
        SaveMagicForestFixtures(c);
    }
    {
        Canvas c(256, 256);
        for (int i = 0; i < 64; ++i) c.Fill(32 * (i % 8) + 6, 32 * (i / 8) + 6, 32 * (i % 8) + 26, 32 * (i / 8) + 26, Rgb(200, 160 + i, 80));
        // the record book's cell (64, 96)-(96, 128): a closed book, dark red
        // with pale pages
        c.Fill(64, 96, 96, 128, Rgb(0, 0, 0, 0));
        c.Fill(70, 102, 92, 124, Rgb(140, 30, 40));
        c.Fill(90, 104, 93, 122, Rgb(240, 230, 200));
        c.Fill(73, 106, 87, 108, Rgb(220, 190, 90));
        Save("\\templ\\ch\\itm.vnn", c);
    }
    Save("\\bcag\\cgc\\WB00.vwn", Canvas(64, 64, Rgb(0, 0, 0)));
    {
        Canvas c(128, 128);
        c.Ellipse(64, 64, 60, 60, Rgb(255, 255, 255, 160));
        Save("\\templ\\ef\\normal1.vnn", c);
        Canvas m(256, 256);
        m.Ellipse(128, 128, 120, 120, Rgb(120, 200, 255, 180));
        m.Ellipse(128, 128, 100, 100, Rgb(0, 0, 0, 0));
        Save("\\templ\\ef\\mahouzin.vnn", m);
    }
    {
        Canvas w1(640, 480, Rgb(8, 8, 24)), w2(640, 480, Rgb(8, 24, 8));
        w1.Frame(40, 40, 600, 440, Rgb(120, 120, 200));
        w2.Frame(40, 40, 600, 440, Rgb(120, 200, 120));
        Save("\\mus\\Wait1.jpg", w1);
        Save("\\mus\\Wait2.jpg", w2);
    }
    SaveTitle();
    SaveHomeForestPictures();
    SaveStatusPictures();
    SaveMonsterSheets();
    SaveCharacterSheets();
    SaveMonsterScripts();
    SaveLeaderScripts();
    SaveEffects();
    SaveOpeningFixtures();
    SaveFileScreenPortraits();
    SaveSouthEastForestFixtures();
    SaveSouthWestForestFixtures();
    SaveNorthForestsAndWastelandFixtures();
    SaveGroundTempleFixtures();
    SaveWindTempleFixtures();
    SaveWaterTempleFixtures();
    SaveLightTempleFixtures();
    SaveFireTempleFixtures();
    SaveDemonTempleFixtures();
    SaveDarkTempleFixtures();
    SaveGardenFixtures();
    SaveRecollectionFixtures();

    DX3DM::ReleaseDirectX();
    if (g_failures) {
        std::fprintf(stderr, "make_fixture: %d pictures could not be written\n", g_failures);
        return 1;
    }
    return 0;
}
