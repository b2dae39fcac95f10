#include "platform/Gfx.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <optional>
#include <unordered_map>

#include "platform/sdl/QuietStderr.h"
#include "platform/Blit.h"
#include "platform/DrawBands.h"
#include "platform/Files.h"
#include "platform/PictureFile.h"
#include "platform/WindowScale.h"

namespace gfx {

namespace {
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
// The window's picture: the back buffer is copied into it at every present.
SDL_Texture* g_screen = nullptr;
Texture* g_target = nullptr;  // null: the back buffer
Blend g_blend = Blend::Normal;
// Bumped by Shutdown: textures and fonts of an earlier device are not drawn
// any more (and fonts are not closed again).
unsigned g_generation = 1;
std::function<void()> g_presentHook;
int64_t g_presentCount = 0;
bool g_ttfReady = false;
// Sprites go through SDL's software renderer instead of the pixel loops.
bool g_generalPath = false;

void SetErr(std::string* error, const std::string& what) {
    if (error) *error = what;
}

// The format of the window's picture: the window's own when the back
// buffer's pixels fit it as they are (a 32-bit window without alpha takes
// our ARGB words unchanged, the alpha left unread), so that SDL copies
// rather than converts them at every present.
Uint32 ScreenFormat() {
    const Uint32 window = g_window ? SDL_GetWindowPixelFormat(g_window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (window == SDL_PIXELFORMAT_RGB888 || window == SDL_PIXELFORMAT_ARGB8888) return window;
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

// A picture in memory: ARGB pixels, row after row. Every drawing is done on
// these pixels by the loops of Blit.h; only the back buffer goes to SDL, at
// the present.
struct Texture {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    bool target = false;
    bool linear = false;
    unsigned generation = 0;
    std::string name;
    // Raised whenever the texture becomes the render target (its pixels may
    // change then).
    unsigned contentVersion = 0;
    // Whether every pixel is opaque, as found at opaqueVersion: opaque
    // pictures are copied rather than blended.
    unsigned opaqueVersion = ~0u;
    bool opaque = false;
    // Names the pixels as they are for the prepared pictures of Blit: new for
    // every texture and whenever its pixels may change.
    uint64_t id = NewPictureId();

    static uint64_t NewPictureId() {
        static std::atomic<uint64_t> last{0};
        return ++last;
    }
    void Changing() {
        ++contentVersion;
        id = NewPictureId();
    }
    blit::Picture Pixels() const { return {px.data(), w, h, id}; }
    blit::Image Canvas() { return {px.data(), w, h}; }
    bool Opaque() {
        if (opaqueVersion != contentVersion) {
            opaque = blit::AllOpaque(Pixels());
            opaqueVersion = contentVersion;
        }
        return opaque;
    }
    ~Texture() {
        // kept drawings may read these pixels
        drawbands::Flush();
        if (g_target == this) g_target = nullptr;
    }
};

namespace {
Texture g_back;  // the back buffer, 640 x 480

Texture& Current() { return g_target ? *g_target : g_back; }
blit::Box Whole(const Texture& t) { return {0, 0, t.w, t.h}; }
}  // namespace

struct Font {
    TTF_Font* font = nullptr;
    unsigned generation = 0;
    std::string file;
    int lineSkip = 0;
    // Rendered lines of text, white with their coverage as alpha.
    struct Cached {
        std::vector<uint32_t> px;
        int w, h;
        std::list<std::string>::iterator lru;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Cached, Hash, std::equal_to<>> cache;
    std::list<std::string> lru;  // most recent first
    static constexpr size_t kMaxCached = 384;

    void DropCache() {
        drawbands::Flush();  // kept lines of text read the cached pixels
        cache.clear();
        lru.clear();
    }
    ~Font() {
        DropCache();
        if (font && generation == g_generation && g_ttfReady) TTF_CloseFont(font);
    }
    const Cached* Line(std::string_view text) {
        auto it = cache.find(text);
        if (it != cache.end()) {
            lru.splice(lru.begin(), lru, it->second.lru);
            return &it->second;
        }
        std::string key(text);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, key.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) return nullptr;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!s) return nullptr;
        Cached line{std::vector<uint32_t>(static_cast<size_t>(s->w) * s->h), s->w, s->h, {}};
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(line.px.data() + static_cast<size_t>(y) * s->w,
                        static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                        static_cast<size_t>(s->w) * 4);
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
        if (cache.size() >= kMaxCached) {
            drawbands::Flush();
            auto old = cache.find(lru.back());
            if (old != cache.end()) cache.erase(old);
            lru.pop_back();
        }
        lru.push_front(key);
        line.lru = lru.begin();
        auto res = cache.emplace(std::move(key), std::move(line));
        return &res.first->second;
    }
};

namespace {
// Video drivers that show nothing on a screen: only headless runs use them.
bool DrawsNowhere(std::string_view driver) {
    std::string d;
    for (char c : driver) d.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    return d == "dummy" || d == "offscreen" || d == "evdev";
}

bool InitVideo(bool headless, std::string* error) {
    constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (headless) {
        if (SDL_InitSubSystem(kVideo) == 0) return true;
        SetErr(error, std::string("cannot start SDL's video (SDL: ") + SDL_GetError() + ")");
        return false;
    }
    // what the display libraries print while SDL tries them is held back
    auto start = [] {
        sys::QuietStderr quiet;
        return SDL_InitSubSystem(kVideo) == 0;
    };
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) {
        if (DrawsNowhere(chosen)) {
            SetErr(error, std::string("SDL_VIDEODRIVER=") + chosen +
                              " shows no window on a screen; unset it, or run the game with --headless");
            return false;
        }
        if (start()) return true;
        SetErr(error, std::string("no display to open the game's window on (SDL: ") + SDL_GetError() +
                          "); start the game in a desktop session, or run it with --headless");
        return false;
    }
    // SDL's own order of drivers, without those that would draw off the
    // screen: a game nobody can see must not run until it is killed.
    std::string reasons;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (DrawsNowhere(name)) continue;
        setenv("SDL_VIDEODRIVER", name.c_str(), 1);
        const bool ok = start();
        unsetenv("SDL_VIDEODRIVER");
        if (ok) return true;
        if (!reasons.empty()) reasons += "; ";
        reasons += SDL_GetError();
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        if (!reasons.empty()) reasons += "; ";
        reasons += "DISPLAY and WAYLAND_DISPLAY are not set";
    }
    SetErr(error, "no display to open the game's window on (SDL: " + reasons +
                      "); start the game in a desktop session, or run it with --headless");
    return false;
}
}  // namespace

bool Init(const InitOptions& options, std::string* error) {
    if (g_renderer) return true;
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!InitVideo(options.headless, error)) return false;
    Uint32 flags = SDL_WINDOW_SHOWN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = kScreenWidth, h = kScreenHeight;
    SDL_Rect desktop;
    if (options.fullscreen && !options.headless && SDL_GetDisplayBounds(0, &desktop) == 0) {
        // The window is made as large as the desktop from the start: without
        // a window manager nobody resizes it for full screen, and SDL would
        // scale for the desktop's size into a window of 640 x 480.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        x = desktop.x;
        y = desktop.y;
        w = desktop.w;
        h = desktop.h;
    } else if (!options.headless) {
        // A window the window manager can resize, opened at the whole-number
        // scale of the settings that fits the desktop.
        flags |= SDL_WINDOW_RESIZABLE;
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
        const int scale = FittingWindowScale(options.windowScale, usable.w, usable.h);
        w = kScreenWidth * scale;
        h = kScreenHeight * scale;
    }
    g_window = SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags);
    if (!g_window) {
        SetErr(error, std::string("cannot open the game's window (SDL: ") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    bool software = options.softwareRenderer || options.headless;
    // A window presents through OpenGL ES 2 where there is one (under X it
    // took the least time a present of the three renderers); SDL falls back
    // to the others when it cannot be made, and SDL_RENDER_DRIVER in the
    // environment names another.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, software ? "software" : "opengles2");
    g_renderer = SDL_CreateRenderer(g_window, -1,
                                    SDL_RENDERER_TARGETTEXTURE |
                                        (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED));
    if (!g_renderer && !software)
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_SOFTWARE);
    if (!g_renderer) {
        SetErr(error, std::string("cannot draw in the game's window (SDL: ") + SDL_GetError() + ")");
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    g_screen = SDL_CreateTexture(g_renderer, ScreenFormat(), SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!g_screen) {
        SetErr(error, std::string("cannot make the game's picture (SDL: ") + SDL_GetError() + ")");
        SDL_DestroyRenderer(g_renderer);
        SDL_DestroyWindow(g_window);
        g_renderer = nullptr;
        g_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetTextureBlendMode(g_screen, SDL_BLENDMODE_NONE);
    g_back.px.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0xFF000000u);
    g_back.w = kScreenWidth;
    g_back.h = kScreenHeight;
    g_back.target = true;
    g_back.generation = g_generation;
    drawbands::KeepDrawingsOf(g_back.Canvas());
    SetDrawBands(options.drawBands);
    g_target = nullptr;
    g_blend = Blend::Normal;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    g_ttfReady = TTF_Init() == 0;
    return true;
}

std::string RendererName() {
    SDL_RendererInfo info{};
    if (!g_renderer || SDL_GetRendererInfo(g_renderer, &info) != 0 || !info.name) return {};
    return info.name;
}

void Shutdown() {
    if (!g_renderer) return;
    drawbands::Flush();
    ++g_generation;
    g_target = nullptr;
    SDL_DestroyTexture(g_screen);
    g_screen = nullptr;
    SDL_DestroyRenderer(g_renderer);
    g_renderer = nullptr;
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    if (g_ttfReady) TTF_Quit();
    g_ttfReady = false;
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Ready() { return g_renderer != nullptr; }

// ---- textures ----

namespace {
TexturePtr WrapSurface(SDL_Surface* argbSurface, bool linear, std::string name, std::string* error) {
    auto tex = std::make_shared<Texture>();
    tex->w = argbSurface->w;
    tex->h = argbSurface->h;
    tex->px.resize(static_cast<size_t>(tex->w) * tex->h);
    if (SDL_LockSurface(argbSurface) != 0) {
        SetErr(error, std::string("texture: ") + SDL_GetError());
        return nullptr;
    }
    for (int y = 0; y < tex->h; ++y)
        std::memcpy(tex->px.data() + static_cast<size_t>(y) * tex->w,
                    static_cast<const uint8_t*>(argbSurface->pixels) + static_cast<size_t>(y) * argbSurface->pitch,
                    static_cast<size_t>(tex->w) * 4);
    SDL_UnlockSurface(argbSurface);
    tex->linear = linear;
    tex->generation = g_generation;
    tex->name = std::move(name);
    return tex;
}
}  // namespace

bool ReadPicture(const std::filesystem::path& file, uint32_t colorKey, PictureRead& out, std::string* error) {
    out = PictureRead{};
    if (file.empty()) {
        SetErr(error, "no such file");
        return false;
    }
    // Only the formats of the game's pictures, each checked before it is
    // decoded: a hostile file is refused like a missing one.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        SetErr(error, "cannot open " + file.string());
        return false;
    }
    if (size > picturefile::kMaxFileBytes) {
        SetErr(error, "picture file of " + std::to_string(size) + " bytes: too large");
        return false;
    }
    std::optional<std::string> data = gamefs::ReadAll(file, picturefile::kMaxFileBytes);
    if (!data) {
        SetErr(error, "cannot open " + file.string());
        return false;
    }
    picturefile::Pixels px;
    std::string why;
    if (!picturefile::Decode(*data, px, &why)) {
        SetErr(error, why);
        return false;
    }
    data.reset();
    for (uint32_t& p : px.argb)
        if (p == colorKey) p = 0;
    out.width = px.width;
    out.height = px.height;
    out.argb = std::move(px.argb);
    return true;
}

TexturePtr TextureOfPicture(PictureRead&& picture, bool linearFilter, std::string name, std::string* error) {
    if (!g_renderer) {
        SetErr(error, "no drawing device");
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(picture.argb.data(), picture.width, picture.height, 32,
                                                        picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        SetErr(error, std::string("surface: ") + SDL_GetError());
        return nullptr;
    }
    TexturePtr tex = WrapSurface(s, linearFilter, std::move(name), error);
    SDL_FreeSurface(s);
    picture = PictureRead{};
    return tex;
}

TexturePtr LoadTexture(const std::filesystem::path& file, uint32_t colorKey, bool linearFilter, std::string* error) {
    if (!g_renderer) {
        SetErr(error, "no drawing device");
        return nullptr;
    }
    PictureRead picture;
    if (!ReadPicture(file, colorKey, picture, error)) return nullptr;
    return TextureOfPicture(std::move(picture), linearFilter, file.string(), error);
}

TexturePtr CreateTexture(int width, int height, const uint32_t* argb, std::string name) {
    if (!g_renderer || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    TexturePtr tex = WrapSurface(s, false, std::move(name), nullptr);
    SDL_FreeSurface(s);
    return tex;
}

namespace {
int g_failCreations = 0;
int g_failSwitches = 0;
}  // namespace

void FailTargetCalls(TargetFault fault, int count) {
    (fault == TargetFault::Creation ? g_failCreations : g_failSwitches) = std::max(count, 0);
}

TexturePtr CreateRenderTarget(int width, int height, std::string name) {
    if (!g_renderer || width <= 0 || height <= 0) return nullptr;
    if (g_failCreations > 0) {
        --g_failCreations;
        return nullptr;
    }
    auto tex = std::make_shared<Texture>();
    tex->px.assign(static_cast<size_t>(width) * height, 0);  // transparent black
    tex->w = width;
    tex->h = height;
    tex->target = true;
    tex->generation = g_generation;
    tex->name = std::move(name);
    return tex;
}

int Width(const Texture* t) { return t ? t->w : 0; }
int Height(const Texture* t) { return t ? t->h : 0; }
const std::string& Name(const Texture* t) {
    static const std::string empty;
    return t ? t->name : empty;
}

// ---- frame ----

void BeginScene() {}
void EndScene() {}

void Clear(uint32_t argb) {
    if (!g_renderer) return;
    Texture& t = Current();
    drawbands::Fill(t.Canvas(), Whole(t), argb);
}

void ClearRect(const Rect& rect, uint32_t argb) {
    if (!g_renderer) return;
    Texture& t = Current();
    const int left = std::clamp(rect.Left, 0, t.w), right = std::clamp(rect.Right, 0, t.w);
    const int top = std::clamp(rect.Top, 0, t.h), bottom = std::clamp(rect.Bottom, 0, t.h);
    drawbands::Fill(t.Canvas(), {left, top, right, bottom}, argb);
}

namespace {
// The back buffer shown in the window: one upload, scaled into the window
// (or the screen) as it is now with the aspect kept, and the window cleared
// only where the picture leaves it uncovered.
void ShowBackBuffer(const uint32_t* backBuffer) {
    SDL_UpdateTexture(g_screen, nullptr, backBuffer, kScreenWidth * 4);
    int outputW = kScreenWidth, outputH = kScreenHeight;
    if (SDL_GetRendererOutputSize(g_renderer, &outputW, &outputH) != 0) {
        outputW = kScreenWidth;
        outputH = kScreenHeight;
    }
    const Rect at = PicturePlacement(outputW, outputH);
    if (at.Left > 0 || at.Top > 0 || at.Right < outputW || at.Bottom < outputH) {
        SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
        SDL_RenderClear(g_renderer);
    }
    const SDL_Rect dst{at.Left, at.Top, at.Right - at.Left, at.Bottom - at.Top};
    SDL_RenderCopy(g_renderer, g_screen, nullptr, &dst);
    SDL_RenderPresent(g_renderer);
}
}  // namespace

void Present() {
    if (!g_renderer) return;
    drawbands::Flush();
    ShowBackBuffer(g_back.px.data());
    ++g_presentCount;
    if (g_presentHook) g_presentHook();
}

bool SetRenderTarget(Texture* target) {
    if (!g_renderer) return false;
    // what is kept for the back buffer may read the new target's pixels
    drawbands::Flush();
    if (target && (!target->target || target->generation != g_generation)) return false;
    if (target && g_failSwitches > 0) {
        --g_failSwitches;
        return false;
    }
    g_target = target;
    if (target) target->Changing();
    return true;
}

Texture* CurrentRenderTarget() { return g_target; }

void SetBlend(Blend blend) { g_blend = blend; }
Blend CurrentBlend() { return g_blend; }

void SetGeneralPath(bool on) { g_generalPath = on; }

void SetDrawBands(int bands) { drawbands::SetBands(bands > 0 ? bands : drawbands::DefaultBands()); }
int DrawBands() { return drawbands::Bands(); }

namespace {

// The pixels an axis-aligned drawing of size (w, h) at (x, y) covers (a
// negative size reaches left or up from there): its corner and size in whole
// pixels, the fractions dropped. Far outside any picture the edges are held
// to a range that cannot overflow.
constexpr double kFar = 1e8;
inline blit::Box DrawnSpan(float x, float w, float y, float h) {
    auto span = [](double start, double size, int& from, int& to) {
        if (std::fabs(start) < kFar && size < kFar) {
            from = static_cast<int>(start);
            to = from + static_cast<int>(size);
        } else {
            from = static_cast<int>(std::clamp(start, -kFar, kFar));
            to = static_cast<int>(std::clamp(start + size, -kFar, kFar));
        }
    };
    blit::Box box;
    span(static_cast<double>(x) + std::min(0.0f, w), std::fabs(static_cast<double>(w)), box.x0, box.x1);
    span(static_cast<double>(y) + std::min(0.0f, h), std::fabs(static_cast<double>(h)), box.y0, box.y1);
    return box;
}

// The drawing of a sprite as SDL's renderer does it (the general path of
// DrawSprite): the picture's source rectangle scaled to (w, h) at (x, y)
// (negative sizes mirror it), turned about the centre when rotation is not 0.
bool RendererDraw(SDL_Renderer* r, SDL_Texture* tex, int texW, int texH, const SDL_Rect& srcRect, float w, float h,
                  float centreX, float centreY, float rotation, float x, float y, uint32_t color, SDL_BlendMode blend) {
    const uint8_t a = color >> 24;
    SDL_SetTextureBlendMode(tex, blend);
    if (rotation == 0.0f) {
        SDL_SetTextureColorMod(tex, (color >> 16) & 255, (color >> 8) & 255, color & 255);
        SDL_SetTextureAlphaMod(tex, a);
        float qx0 = std::min(0.0f, w), qy0 = std::min(0.0f, h);
        SDL_FRect dst{x + qx0, y + qy0, std::fabs(w), std::fabs(h)};
        int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0) return SDL_RenderCopyF(r, tex, &srcRect, &dst) == 0;
        return SDL_RenderCopyExF(r, tex, &srcRect, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
    }
    // The four corners of the scaled picture turned about the centre and
    // moved to (x, y), drawn as two textured triangles; the vertex colours
    // carry the modulation.
    const float c = std::cos(rotation), s = std::sin(rotation);
    const float cornersX[4] = {0, w, w, 0};
    const float cornersY[4] = {0, 0, h, h};
    const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
    const float u0 = srcRect.x / tw, v0 = srcRect.y / th;
    const float u1 = (srcRect.x + srcRect.w) / tw, v1 = (srcRect.y + srcRect.h) / th;
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        float dx = cornersX[i] - centreX, dy = cornersY[i] - centreY;
        v[i].position.x = c * dx - s * dy + centreX + x;
        v[i].position.y = s * dx + c * dy + centreY + y;
        v[i].color = SDL_Color{static_cast<Uint8>((color >> 16) & 255), static_cast<Uint8>((color >> 8) & 255),
                               static_cast<Uint8>(color & 255), a};
        v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    return SDL_RenderGeometry(r, tex, v, 4, kIndices, 6) == 0;
}

// The general path: a software renderer on the current target's pixels and
// a copy of the picture, made for this one drawing.
bool DrawThroughRenderer(Texture* texture, const SDL_Rect& srcRect, float w, float h, float centreX, float centreY,
                         float rotation, float x, float y, uint32_t color) {
    Texture& dst = Current();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(dst.px.data(), dst.w, dst.h, 32, dst.w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SDL_Texture* tex =
        r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture->w, texture->h) : nullptr;
    bool ok = tex != nullptr;
    if (ok) {
        SDL_UpdateTexture(tex, nullptr, texture->px.data(), texture->w * 4);
        SDL_SetTextureScaleMode(tex, texture->linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        ok = RendererDraw(r, tex, texture->w, texture->h, srcRect, w, h, centreX, centreY, rotation, x, y, color,
                          g_blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderFlush(r);
    }
    if (tex) SDL_DestroyTexture(tex);
    if (r) SDL_DestroyRenderer(r);
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

namespace {

// What the drawings of a picture into the current target share.
struct SpriteSetup {
    Texture* texture;
    Texture& dst;
    blit::Picture picture;
    blit::Mode mode;
    bool opaque;
    bool atOnce;  // the target's drawings are not kept by the bands
    // the target's pixels and its whole box, and the row kept for painting
    // at once: the same for every drawing of a run
    blit::Image canvas;
    blit::Box whole;
    std::vector<uint32_t>* scratch;
};
bool CanDraw(Texture* texture) {
    return g_renderer && texture && texture->generation == g_generation && texture != g_target;
}
SpriteSetup SetupFor(Texture* texture) {
    Texture& dst = Current();
    const bool atOnce = drawbands::PaintsAtOnce(dst.Canvas());
    return {texture,
            dst,
            texture->Pixels(),
            g_blend == Blend::Additive ? blit::Mode::Additive : blit::Mode::Normal,
            texture->Opaque(),
            atOnce,
            dst.Canvas(),
            Whole(dst),
            atOnce ? &drawbands::RowScratch() : nullptr};
}

// One drawing of DrawSprite, the picture checked and set up.
[[gnu::always_inline]] inline bool DrawSet(const SpriteSetup& set, const Rect* src, float scaleX, float scaleY,
                                           float centreX, float centreY, float rotation, float x, float y,
                                           uint32_t color) {
    Texture* const texture = set.texture;
    SDL_Rect srcRect{0, 0, texture->w, texture->h};
    if (src) {
        srcRect = SDL_Rect{src->Left, src->Top, src->Right - src->Left, src->Bottom - src->Top};
        if (srcRect.w <= 0 || srcRect.h <= 0) return false;
    }
    uint8_t a = color >> 24;
    if (a == 0) return true;  // fully transparent: nothing shows in either blend
    if (!std::isfinite(scaleX) || !std::isfinite(scaleY) || !std::isfinite(rotation) || !std::isfinite(x) ||
        !std::isfinite(y) || !std::isfinite(centreX) || !std::isfinite(centreY))
        return false;
    float w = static_cast<float>(srcRect.w) * scaleX;
    float h = static_cast<float>(srcRect.h) * scaleY;
    if (w == 0 || h == 0) return true;
    if (g_generalPath) {
        drawbands::Flush();
        return DrawThroughRenderer(texture, srcRect, w, h, centreX, centreY, rotation, x, y, color);
    }
    // A source rectangle reaching past the picture is cut to it; what is left
    // still covers the whole drawn size.
    blit::Box from{std::max(srcRect.x, 0), std::max(srcRect.y, 0), std::min(srcRect.x + srcRect.w, texture->w),
                   std::min(srcRect.y + srcRect.h, texture->h)};
    if (from.x0 >= from.x1 || from.y0 >= from.y1) return true;
    const blit::Paint paint{color, set.mode, set.opaque};
    Texture& dst = set.dst;
    if (rotation == 0.0f) {
        // Axis-aligned: copied, scaled or mirrored, over whole pixels.
        const blit::Box to = DrawnSpan(x, w, y, h);
        if (to.x1 <= to.x0 || to.y1 <= to.y0) return true;
        if (set.atOnce)
            blit::DrawRect(set.canvas, set.whole, set.picture, from, to, w < 0, h < 0, texture->linear, paint,
                           *set.scratch);
        else
            drawbands::DrawRect(dst.Canvas(), Whole(dst), set.picture, from, to, w < 0, h < 0, texture->linear,
                                paint);
        return true;
    }
    // Turned: the scaled picture turned clockwise by `rotation` about
    // (centreX, centreY) of itself, its top-left corner moved to (x, y).
    // Every destination pixel is taken back to the picture.
    const double c = std::cos(static_cast<double>(rotation)), s = std::sin(static_cast<double>(rotation));
    const double ox = static_cast<double>(centreX) + x, oy = static_cast<double>(centreY) + y;
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (const auto& [cx, cy] : {std::pair<double, double>{0, 0}, {w, 0}, {w, h}, {0, h}}) {
        const double px = c * (cx - centreX) - s * (cy - centreY) + ox, py = s * (cx - centreX) + c * (cy - centreY) + oy;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    // Far outside any picture: nothing to draw.
    if (maxX < 0 || maxY < 0 || minX > dst.w || minY > dst.h) return true;
    const blit::Box bounds{static_cast<int>(std::floor(std::max(minX, -1.0))),
                           static_cast<int>(std::floor(std::max(minY, -1.0))),
                           static_cast<int>(std::ceil(std::min(maxX, dst.w + 1.0))) + 1,
                           static_cast<int>(std::ceil(std::min(maxY, dst.h + 1.0))) + 1};
    const double ku = srcRect.w / static_cast<double>(w), kv = srcRect.h / static_cast<double>(h);
    const blit::Affine inverse{ku * c,
                               ku * s,
                               srcRect.x + ku * (centreX - c * ox - s * oy),
                               -kv * s,
                               kv * c,
                               srcRect.y + kv * (centreY + s * ox - c * oy)};
    drawbands::DrawMapped(dst.Canvas(), Whole(dst), set.picture, from, inverse, bounds, paint);
    return true;
}

}  // namespace

bool DrawSprite(Texture* texture, const Rect* src, float scaleX, float scaleY, float centreX, float centreY,
                float rotation, float x, float y, uint32_t color) {
    if (!CanDraw(texture)) return false;
    return DrawSet(SetupFor(texture), src, scaleX, scaleY, centreX, centreY, rotation, x, y, color);
}

void DrawSprites(Texture* texture, const SpriteDrawing* drawings, size_t count) {
    if (count == 0 || !CanDraw(texture)) return;
    const SpriteSetup set = SetupFor(texture);
    for (size_t i = 0; i < count; ++i) {
        const SpriteDrawing& d = drawings[i];
        DrawSet(set, &d.src, d.scaleX, d.scaleY, d.centreX, d.centreY, d.rotation, d.x, d.y, d.color);
    }
}

// ---- text ----

namespace {
// The font file for a face, or empty with the reason. The game's texts are
// Japanese: a font without Japanese characters is no font for it.
std::string FindFontFile(std::string_view face, std::string& why) {
    static bool fcReady = FcInit() != 0;
    if (!fcReady) {
        why = "fontconfig could not start";
        return {};
    }
    // The requested face first; for Japanese faces the installed Japanese
    // fonts stand in (IPA fonts on Debian), proportional mincho first.
    std::string pattern(face);
    pattern += ",IPAPMincho,IPAMincho,Noto Serif CJK JP,IPAPGothic,IPAGothic,Noto Sans CJK JP,serif:lang=ja";
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) {
        why = "fontconfig cannot read the font's name";
        return {};
    }
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    why = "fontconfig finds no font at all";
    if (match) {
        FcChar8* path = nullptr;
        FcCharSet* chars = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            // a kana and a kanji of the game's name
            const bool japanese = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && chars &&
                                  FcCharSetHasChar(chars, 0x3064) && FcCharSetHasChar(chars, 0x795E);
            if (japanese) file = reinterpret_cast<const char*>(path);
            else why = std::string("the nearest font, ") + reinterpret_cast<const char*>(path) +
                       ", has no Japanese characters";
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}
}  // namespace

FontPtr CreateFont(std::string_view face, int pixelHeight, bool bold, bool italic, std::string* error) {
    if (!g_renderer || !g_ttfReady) {
        SetErr(error, "no text device");
        return nullptr;
    }
    std::string why;
    std::string file = FindFontFile(face, why);
    if (file.empty()) {
        SetErr(error, why);
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelHeight);
    if (!f) {
        SetErr(error, "cannot open font " + file + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(f, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    auto font = std::make_shared<Font>();
    font->font = f;
    font->generation = g_generation;
    font->file = file;
    font->lineSkip = TTF_FontLineSkip(f);
    return font;
}

const std::string& FontFile(const Font* font) {
    static const std::string empty;
    return font ? font->file : empty;
}

int TextWidth(Font* font, std::string_view text) {
    if (!font || !font->font || font->generation != g_generation) return 0;
    int w = 0, h = 0;
    std::string s(text);
    if (TTF_SizeUTF8(font->font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool DrawText(Font* font, uint32_t color, std::string_view text, const Rect& rect, int format) {
    if (!g_renderer || !font || !font->font || font->generation != g_generation) return false;
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return true;
    const uint8_t a = color >> 24;
    const blit::Box clip{rect.Left, rect.Top, rect.Right, rect.Bottom};
    const blit::Paint paint{color, g_blend == Blend::Additive ? blit::Mode::Additive : blit::Mode::Normal, false};
    Texture& dst = Current();
    int lineY = rect.Top;
    size_t start = 0;
    bool ok = true;
    // A line ends at a line feed, a carriage return (the message windows'
    // line break) or the pair of both.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        if (!line.empty() && a != 0) {
            const Font::Cached* c = font->Line(line);
            if (c) {
                int x = rect.Left;
                if (format == kTextCenter) x = rect.Left + (rect.Right - rect.Left - c->w) / 2;
                else if (format == kTextRight) x = rect.Right - c->w;
                if (c->w > 0 && c->h > 0)
                    drawbands::DrawRect(dst.Canvas(), clip, {c->px.data(), c->w, c->h}, {0, 0, c->w, c->h},
                                        {x, lineY, x + c->w, lineY + c->h}, false, false, false, paint);
            } else {
                ok = false;
            }
        }
        lineY += font->lineSkip;
        if (end >= text.size() || lineY >= rect.Bottom) break;
        start = end + 1;
    }
    return ok;
}

// ---- reading back ----

std::vector<uint32_t> ReadTarget(Texture* target) {
    if (!g_renderer) return {};
    drawbands::Flush();
    return target ? target->px : g_back.px;
}

std::vector<uint32_t> ReadBackBuffer() { return ReadTarget(nullptr); }

bool SavePng(const std::filesystem::path& file, const std::vector<uint32_t>& argb, int width, int height,
             bool opaque, std::string* error) {
    if (argb.size() < static_cast<size_t>(width) * height) {
        SetErr(error, "no pixels");
        return false;
    }
    std::vector<uint32_t> pixels(argb.begin(), argb.begin() + static_cast<ptrdiff_t>(width) * height);
    if (opaque)
        for (uint32_t& p : pixels) p |= 0xFF000000u;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        SetErr(error, SDL_GetError());
        return false;
    }
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    bool ok = IMG_SavePNG(s, tmp.c_str()) == 0;
    SDL_FreeSurface(s);
    if (ok) {
        std::error_code ec;
        std::filesystem::rename(tmp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);  // no half-made picture stays beside it
        SetErr(error, "cannot write " + file.string());
    }
    return ok;
}

void SetPresentHook(std::function<void()> hook) { g_presentHook = std::move(hook); }
int64_t PresentCount() { return g_presentCount; }

}  // namespace gfx
