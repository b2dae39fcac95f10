#include "platform/DX3DM.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "platform/FrameGlobals.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"

namespace DX3DM {

std::array<TexturePtr, kSlotCount> TextureSlots;
TexturePtr BackdropTarget;
TexturePtr ForegroundTarget;
TexturePtr PageTextureA;
TexturePtr PageTextureB;
TexturePtr PageTextureC;
std::array<TexturePtr, 5> LayerTextures;
FontPtr TextFont;
FontPtr SmallFont;
FontPtr HudFont;
RECT TextRect;
std::array<std::string, 11> EffectTextureNames;
std::array<int16_t, 11> EffectTextureUse{};
DeviceOptions Options;
std::string DeviceError;

namespace {
std::vector<DrawCall>* g_recorder = nullptr;
int g_destBlend = D3DBLEND_INVSRCALPHA;
std::set<std::string> g_reportedMissing;

// The face every font of the game asks for.
constexpr const char* kFontFace = "ＭＳ Ｐ明朝";

// Font sizes are in points of a 96-dpi screen; the device wants pixels.
int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

struct FixedPicture {
    int slot;
    const char* file;      // under ImageRoot, or under the game folder when fromGameFolder
    bool fromGameFolder;
    TextureFilter filter;
    uint32_t colorKey;
};

// The pictures that stay loaded for the whole run, in load order.
const FixedPicture kFixedPictures[] = {
    {6, "\\ic\\kaiwa3.vnn", false, TextureFilter::None, 0xFF000000u},
    {7, "\\ic\\kaiwaW.vnn", false, TextureFilter::None, 0xFF000000u},
    {8, "\\ic\\iconanim.vpg", false, TextureFilter::Linear, 0xFF000000u},
    {15, "\\ic\\kage.vnn", false, TextureFilter::None, 0xFFFFFFFFu},
    {16, "\\ic\\life.vnn", false, TextureFilter::None, 255u},
    {18, "\\ic\\cur.vnn", false, TextureFilter::None, 255u},
    {19, "\\ic\\sunlight.vpg", false, TextureFilter::None, 255u},
    {60, "\\ic\\moziicon.vnn", false, TextureFilter::None, 255u},
    {61, "\\ic\\stsicon.vnn", false, TextureFilter::None, 255u},
    {62, "\\ic\\stsback.vnn", false, TextureFilter::None, 255u},
    {63, "\\ch\\face.vnn", false, TextureFilter::None, 255u},
    {64, "\\ic\\icon.vnn", false, TextureFilter::None, 255u},
    {98, "\\ic\\black.vpg", false, TextureFilter::None, 255u},
    {142, "\\ch\\itm.vnn", false, TextureFilter::Linear, 255u},
    // The empty weapon picture; its key is opaque black (alpha, red, green,
    // blue = 255, 0, 0, 0), the reading that keys the picture's background.
    {143, "\\bcag\\cgc\\WB00.vwn", true, TextureFilter::Linear, 0xFF000000u},
    {100, "\\ef\\normal1.vnn", false, TextureFilter::None, 255u},
    {101, "\\ef\\light1.vpg", false, TextureFilter::None, 255u},
    {102, "\\ef\\mahouzin.vnn", false, TextureFilter::None, 255u},
};

void ReportMissing(const std::string& gamePath, const std::string& why) {
    if (g_reportedMissing.insert(gamePath).second)
        std::fprintf(stderr, "picture not loaded: %s (%s)\n", gamefs::ShownPath(gamePath).c_str(), why.c_str());
}
}  // namespace

void ForgetMissingPictures() { g_reportedMissing.clear(); }

// ---- set-up and release ----

int32_t InitD3D() {
    gfx::InitOptions o;
    o.headless = Options.headless;
    o.softwareRenderer = Options.softwareRenderer;
    o.drawBands = Options.drawBands;
    o.fullscreen = ConfigFile::WindowedMode == 0;
    o.windowScale = ConfigFile::WindowScale;
    o.title = "七つの神殿";
    DeviceError.clear();
    if (!gfx::Init(o, &DeviceError)) return D3DERR_NOTAVAILABLE;
    return SetDeviceStates();
}

int32_t SetDeviceStates() {
    if (!gfx::Ready()) return D3DERR_INVALIDCALL;
    g_destBlend = D3DBLEND_INVSRCALPHA;
    gfx::SetBlend(gfx::Blend::Normal);
    return 0;
}

int32_t InitGraphics() { return InitD3D(); }

bool DeviceReady() { return gfx::Ready(); }

bool CreateFonts() {
    std::string error;
    TextFont = gfx::CreateFont(kFontFace, PointsToPixels(13), true, false, &error);
    SmallFont = gfx::CreateFont(kFontFace, PointsToPixels(11), false, false, &error);
    HudFont = gfx::CreateFont(kFontFace, PointsToPixels(32), true, true, &error);
    if (TextFont && SmallFont && HudFont) return true;
    // Debian's package of the face the fonts resolve to first
    DeviceError = "no Japanese font for the game's text (" + error +
                  "); install the font package fonts-ipafont-mincho";
    return false;
}

void LoadCommonTextures() {
    BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
    ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
    PageTextureA = gfx::CreateRenderTarget(256, 256, "PageTextureA");
    PageTextureB = gfx::CreateRenderTarget(256, 256, "PageTextureB");
    PageTextureC = gfx::CreateRenderTarget(256, 128, "PageTextureC");
    // The pictures are read and decoded a few at once on threads of their
    // own, then made textures here in their order, each missing one named.
    constexpr size_t kPictures = std::size(kFixedPictures);
    const std::string imageRoot = angouVOX::ImageRoot;
    std::array<std::string, kPictures> paths;
    std::array<std::filesystem::path, kPictures> files;
    std::array<gfx::PictureRead, kPictures> read;
    std::array<std::string, kPictures> errors;
    std::array<char, kPictures> ok{};
    for (size_t i = 0; i < kPictures; ++i) {
        const FixedPicture& p = kFixedPictures[i];
        paths[i] = p.fromGameFolder ? std::string(p.file) : imageRoot + p.file;
        files[i] = gamefs::Resolve(paths[i]);
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < kPictures;)
            ok[i] = gfx::ReadPicture(files[i], kFixedPictures[i].colorKey, read[i], &errors[i]);
    };
    {
        const unsigned threads = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
        std::vector<std::thread> readers;
        for (unsigned t = 1; t < threads; ++t) readers.emplace_back(work);
        work();
        for (std::thread& t : readers) t.join();
    }
    for (size_t i = 0; i < kPictures; ++i) {
        const FixedPicture& p = kFixedPictures[i];
        TexturePtr t = ok[i] ? gfx::TextureOfPicture(std::move(read[i]), p.filter == TextureFilter::Linear,
                                                     files[i].string(), &errors[i])
                             : nullptr;
        TextureSlots[p.slot] = t;
        if (!t) ReportMissing(paths[i], errors[i]);
    }
    EffectTextureNames[1] = "normal1.vnn";
    EffectTextureNames[2] = "light1.vpg";
    EffectTextureNames[3] = "mahouzin.vnn";
}

void ReleaseDirectX() {
    BackdropTarget.reset();
    ForegroundTarget.reset();
    for (auto& t : LayerTextures) t.reset();
    PageTextureA.reset();
    PageTextureB.reset();
    PageTextureC.reset();
    TextFont.reset();
    SmallFont.reset();
    HudFont.reset();
    for (auto& t : TextureSlots) t.reset();
    ReleaseSound();
    gfx::Shutdown();
}

// ---- device operations ----

void BeginScene() { gfx::BeginScene(); }
void EndScene() { gfx::EndScene(); }
void Clear(uint32_t color) { gfx::Clear(color); }
void ClearRect(const RECT& rect, uint32_t color) {
    if (g_recorder) {
        DrawCall c;
        c.kind = DrawCall::Fill;
        c.target = gfx::Name(gfx::CurrentRenderTarget());
        c.rect = rect;
        c.color = color;
        g_recorder->push_back(std::move(c));
    }
    gfx::ClearRect(rect, color);
}
void Present() { gfx::Present(); }
bool SetRenderTarget(gfx::Texture* target) { return gfx::SetRenderTarget(target); }

void SetRenderState(int state, int value) {
    if (state == D3DRS_DESTBLEND) {
        g_destBlend = value;
        gfx::SetBlend(value == D3DBLEND_ONE ? gfx::Blend::Additive : gfx::Blend::Normal);
    }
    // D3DRS_ALPHABLENDENABLE: the sprite object blends every picture by its
    // alpha whatever this says; the destination blend alone tells the mode.
}

void BeginAdditive() {
    SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
}

void EndAdditive() {
    SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
}

// ---- the sprite object ----

void SpriteBegin() {}
void SpriteEnd() {}

bool SpriteDraw(gfx::Texture* texture, const RECT* src, float scaleX, float scaleY, float centreX, float centreY,
                float rotation, float x, float y, uint32_t color, int slot) {
    if (!texture) return false;
    if (g_recorder) {
        DrawCall c;
        c.kind = DrawCall::Sprite;
        c.slot = slot;
        c.texture = gfx::Name(texture);
        c.target = gfx::Name(gfx::CurrentRenderTarget());
        if (src) {
            c.src = *src;
            c.hasSrc = true;
        }
        c.scaleX = scaleX;
        c.scaleY = scaleY;
        c.centreX = centreX;
        c.centreY = centreY;
        c.rotation = rotation;
        c.x = x;
        c.y = y;
        c.color = color;
        c.additive = gfx::CurrentBlend() == gfx::Blend::Additive;
        g_recorder->push_back(std::move(c));
    }
    return gfx::DrawSprite(texture, src, scaleX, scaleY, centreX, centreY, rotation, x, y, color);
}

// ---- pictures ----

TexturePtr CreateTextureFromFileEx(std::string_view gamePath, uint32_t colorKey, TextureFilter filter) {
    return gfx::LoadTexture(gamefs::Resolve(gamePath), colorKey, filter == TextureFilter::Linear);
}

bool LoadTextureSlot(int slot, std::string_view gamePath, uint32_t colorKey, TextureFilter filter) {
    if (slot < 0 || slot >= kSlotCount) return false;
    std::string error;
    TexturePtr t = gfx::LoadTexture(gamefs::Resolve(gamePath), colorKey, filter == TextureFilter::Linear, &error);
    TextureSlots[slot] = t;
    if (!t) ReportMissing(std::string(gamePath), error);
    return t != nullptr;
}

bool LoadPicture(TexturePtr& target, std::string_view gamePath, uint32_t colorKey, TextureFilter filter) {
    std::string error;
    target = gfx::LoadTexture(gamefs::Resolve(gamePath), colorKey, filter == TextureFilter::Linear, &error);
    if (!target) ReportMissing(std::string(gamePath), error);
    return target != nullptr;
}

// ---- text ----

bool DrawText(gfx::Font* font, uint32_t color, std::string_view text, const RECT& rect, int format) {
    if (g_recorder) {
        DrawCall c;
        c.kind = DrawCall::Text;
        c.target = gfx::Name(gfx::CurrentRenderTarget());
        c.text = std::string(text);
        c.rect = rect;
        c.format = format;
        c.color = color;
        c.additive = gfx::CurrentBlend() == gfx::Blend::Additive;
        g_recorder->push_back(std::move(c));
    }
    return gfx::DrawText(font, color, text, rect, format);
}

// ---- drawing helpers ----

namespace {
bool SkipThisFrame() { return ConfigFile::Fps30Mode && FormVM::Fps30Phase == 0; }
}  // namespace

void DrawTexture(int slot, double x, double y, uint32_t color) {
    if (SkipThisFrame()) return;
    float px = vb::CInt(x), py = vb::CInt(y);
    if (slot < 0 || slot >= kSlotCount) return;
    gfx::Texture* t = TextureSlots[slot].get();
    if (!t) return;
    SpriteDraw(t, nullptr, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, px, py, color, slot);
}

void DrawTextureEx(int slot, double left, double top, double right, double bottom, float scaleX, float scaleY,
                   float centreX, float centreY, float rotation, double x, double y, uint32_t color) {
    if (SkipThisFrame()) return;
    RECT src{vb::CLng(left), vb::CLng(top), vb::CLng(right), vb::CLng(bottom)};
    float px = vb::CInt(x), py = vb::CInt(y);
    if (slot < 0 || slot >= kSlotCount) return;
    gfx::Texture* t = TextureSlots[slot].get();
    if (!t) return;
    SpriteDraw(t, &src, scaleX, scaleY, centreX, centreY, rotation, px, py, color, slot);
}

void DrawTextureRun(int slot, const gfx::SpriteDrawing* drawings, size_t count) {
    if (count == 0 || SkipThisFrame()) return;
    if (slot < 0 || slot >= kSlotCount) return;
    gfx::Texture* t = TextureSlots[slot].get();
    if (!t) return;
    if (g_recorder) {
        // every drawing recorded as it is made
        for (size_t i = 0; i < count; ++i) {
            const gfx::SpriteDrawing& d = drawings[i];
            SpriteDraw(t, &d.src, d.scaleX, d.scaleY, d.centreX, d.centreY, d.rotation, d.x, d.y, d.color, slot);
        }
        return;
    }
    gfx::DrawSprites(t, drawings, count);
}

int16_t KeyDown(int vk) {
    if (vk < 0 || vk > 256) vb::RaiseError(vb::ErrSubscript);
    return sys::IsKeyHeld(vk) ? vb::True : vb::False;
}

void SetDrawRecorder(std::vector<DrawCall>* recorder) { g_recorder = recorder; }

}  // namespace DX3DM
