#include "platform/Gfx.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <optional>
#include <unordered_map>

#include "platform/Files.h"
#include "platform/PictureFile.h"

namespace gfx {

namespace {
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_backBuffer = nullptr;
Texture* g_target = nullptr;  // null: the back buffer
Blend g_blend = Blend::Normal;
// Bumped by Shutdown: textures and fonts of an earlier device must not be
// freed again (the renderer already freed them).
unsigned g_generation = 1;
std::function<void()> g_presentHook;
int64_t g_presentCount = 0;
bool g_ttfReady = false;
// Tinted copies pay off only where the renderer multiplies colours in software.
bool g_softwareRenderer = false;
uint64_t g_tintUse = 0;

void SetErr(std::string* error, const std::string& what) {
    if (error) *error = what;
}
}  // namespace

struct Texture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool target = false;
    unsigned generation = 0;
    std::string name;
    // Raised whenever the texture becomes the render target (its pixels may
    // change then).
    unsigned contentVersion = 0;
    // Copies with the colour already multiplied in, for large pictures drawn
    // with the same tints frame after frame (the room's backdrop and
    // foreground, a sprite sheet drawn in two tints): multiplying while
    // blending is slow in the software renderer.
    struct TintCopy {
        SDL_Texture* tex = nullptr;
        uint32_t rgb = 0;
        unsigned version = 0;
        uint64_t lastUse = 0;
    };
    std::array<TintCopy, 2> tints{};
    ~Texture() {
        if (tex && generation == g_generation && g_renderer) {
            if (g_target == this) {
                g_target = nullptr;
                SDL_SetRenderTarget(g_renderer, g_backBuffer);
            }
            SDL_DestroyTexture(tex);
            for (TintCopy& c : tints)
                if (c.tex) SDL_DestroyTexture(c.tex);
        }
    }
};

struct Font {
    TTF_Font* font = nullptr;
    unsigned generation = 0;
    std::string file;
    int lineSkip = 0;
    struct Cached {
        SDL_Texture* tex;
        int w, h;
        std::list<std::string>::iterator lru;
    };
    std::unordered_map<std::string, Cached> cache;
    std::list<std::string> lru;  // most recent first
    static constexpr size_t kMaxCached = 384;

    void DropCache() {
        bool alive = generation == g_generation && g_renderer;
        for (auto& [k, c] : cache)
            if (alive) SDL_DestroyTexture(c.tex);
        cache.clear();
        lru.clear();
    }
    ~Font() {
        DropCache();
        if (font && generation == g_generation && g_ttfReady) TTF_CloseFont(font);
    }
    const Cached* Line(const std::string& text) {
        auto it = cache.find(text);
        if (it != cache.end()) {
            lru.splice(lru.begin(), lru, it->second.lru);
            return &it->second;
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(g_renderer, s);
        int w = s->w, h = s->h;
        SDL_FreeSurface(s);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        if (cache.size() >= kMaxCached) {
            auto old = cache.find(lru.back());
            if (old != cache.end()) {
                SDL_DestroyTexture(old->second.tex);
                cache.erase(old);
            }
            lru.pop_back();
        }
        lru.push_front(text);
        auto res = cache.emplace(text, Cached{t, w, h, lru.begin()});
        return &res.first->second;
    }
};

bool Init(const InitOptions& options, std::string* error) {
    if (g_renderer) return true;
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SetErr(error, std::string("SDL video: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.fullscreen && !options.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                kScreenHeight, flags);
    if (!g_window) {
        SetErr(error, std::string("window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    bool software = options.softwareRenderer || options.headless;
    if (software) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    g_renderer = SDL_CreateRenderer(g_window, -1,
                                    SDL_RENDERER_TARGETTEXTURE |
                                        (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED));
    if (!g_renderer && !software)
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_SOFTWARE);
    if (!g_renderer) {
        SetErr(error, std::string("renderer: ") + SDL_GetError());
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_RendererInfo info;
    g_softwareRenderer = SDL_GetRendererInfo(g_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_RenderSetLogicalSize(g_renderer, kScreenWidth, kScreenHeight);
    g_backBuffer = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth,
                                     kScreenHeight);
    if (!g_backBuffer) {
        SetErr(error, std::string("back buffer: ") + SDL_GetError());
        SDL_DestroyRenderer(g_renderer);
        SDL_DestroyWindow(g_window);
        g_renderer = nullptr;
        g_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetTextureBlendMode(g_backBuffer, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(g_renderer, g_backBuffer);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    g_target = nullptr;
    g_blend = Blend::Normal;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    g_ttfReady = TTF_Init() == 0;
    return true;
}

void Shutdown() {
    if (!g_renderer) return;
    ++g_generation;
    g_target = nullptr;
    SDL_DestroyTexture(g_backBuffer);
    g_backBuffer = nullptr;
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
    SDL_Texture* t = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       argbSurface->w, argbSurface->h);
    if (!t) {
        SetErr(error, std::string("texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, argbSurface->pixels, argbSurface->pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    auto tex = std::make_shared<Texture>();
    tex->tex = t;
    tex->w = argbSurface->w;
    tex->h = argbSurface->h;
    tex->generation = g_generation;
    tex->name = std::move(name);
    return tex;
}
}  // namespace

TexturePtr LoadTexture(const std::filesystem::path& file, uint32_t colorKey, bool linearFilter, std::string* error) {
    if (!g_renderer) {
        SetErr(error, "no drawing device");
        return nullptr;
    }
    if (file.empty()) {
        SetErr(error, "no such file");
        return nullptr;
    }
    // Only the formats of the game's pictures, each checked before it is
    // decoded: a hostile file is refused like a missing one.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        SetErr(error, "cannot open " + file.string());
        return nullptr;
    }
    if (size > picturefile::kMaxFileBytes) {
        SetErr(error, "picture file of " + std::to_string(size) + " bytes: too large");
        return nullptr;
    }
    std::optional<std::string> data = gamefs::ReadAll(file);
    if (!data) {
        SetErr(error, "cannot open " + file.string());
        return nullptr;
    }
    picturefile::Pixels px;
    std::string why;
    if (!picturefile::Decode(*data, px, &why)) {
        SetErr(error, why);
        return nullptr;
    }
    data.reset();
    for (uint32_t& p : px.argb)
        if (p == colorKey) p = 0;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.argb.data(), px.width, px.height, 32, px.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        SetErr(error, std::string("surface: ") + SDL_GetError());
        return nullptr;
    }
    TexturePtr tex = WrapSurface(s, linearFilter, file.string(), error);
    SDL_FreeSurface(s);
    return tex;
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

TexturePtr CreateRenderTarget(int width, int height, std::string name) {
    if (!g_renderer || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_Texture* prev = SDL_GetRenderTarget(g_renderer);
    SDL_SetRenderTarget(g_renderer, t);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 0);
    SDL_RenderClear(g_renderer);
    SDL_SetRenderTarget(g_renderer, prev);
    auto tex = std::make_shared<Texture>();
    tex->tex = t;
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
    SDL_SetRenderDrawColor(g_renderer, (argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24);
    SDL_RenderClear(g_renderer);
}

void Present() {
    if (!g_renderer) return;
    SDL_SetRenderTarget(g_renderer, nullptr);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    SDL_RenderCopy(g_renderer, g_backBuffer, nullptr, nullptr);
    SDL_RenderPresent(g_renderer);
    SDL_SetRenderTarget(g_renderer, g_target ? g_target->tex : g_backBuffer);
    ++g_presentCount;
    if (g_presentHook) g_presentHook();
}

bool SetRenderTarget(Texture* target) {
    if (!g_renderer) return false;
    if (target && (!target->target || target->generation != g_generation)) return false;
    if (SDL_SetRenderTarget(g_renderer, target ? target->tex : g_backBuffer) != 0) return false;
    g_target = target;
    if (target) ++target->contentVersion;
    return true;
}

namespace {

constexpr int kTintCacheArea = 256 * 256;  // smaller pictures are tinted as they are drawn

// The texture to draw for a tint: the texture itself with the colour as its
// colour mod, or its tinted copy (made again when the tint or the pixels
// changed). Null when no copy could be made: draw the texture itself.
SDL_Texture* TintedCopy(Texture* t, uint32_t rgb) {
    if (!g_softwareRenderer || rgb == 0xFFFFFFu || t->w * t->h < kTintCacheArea) return nullptr;
    ++g_tintUse;
    Texture::TintCopy* slot = &t->tints[0];
    for (Texture::TintCopy& c : t->tints) {
        if (c.tex && c.rgb == rgb && c.version == t->contentVersion) {
            c.lastUse = g_tintUse;
            return c.tex;
        }
        if (c.lastUse < slot->lastUse) slot = &c;
    }
    if (!slot->tex) {
        slot->tex = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t->w, t->h);
        if (!slot->tex) return nullptr;
    }
    SDL_SetRenderTarget(g_renderer, slot->tex);
    SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(t->tex, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    SDL_SetTextureAlphaMod(t->tex, 255);
    const bool ok = SDL_RenderCopy(g_renderer, t->tex, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(g_renderer, g_target ? g_target->tex : g_backBuffer);
    if (!ok) return nullptr;
    slot->rgb = rgb;
    slot->version = t->contentVersion;
    slot->lastUse = g_tintUse;
    return slot->tex;
}

}  // namespace

Texture* CurrentRenderTarget() { return g_target; }

void SetBlend(Blend blend) { g_blend = blend; }
Blend CurrentBlend() { return g_blend; }

bool DrawSprite(Texture* texture, const Rect* src, float scaleX, float scaleY, float centreX, float centreY,
                float rotation, float x, float y, uint32_t color) {
    if (!g_renderer || !texture || !texture->tex || texture->generation != g_generation) return false;
    if (texture == g_target) return false;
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
    const SDL_BlendMode blend = g_blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (rotation == 0.0f) {
        // Axis-aligned: a plain (possibly mirrored) copy.
        SDL_Texture* drawn = TintedCopy(texture, color & 0xFFFFFFu);
        if (drawn) {
            SDL_SetTextureColorMod(drawn, 255, 255, 255);
        } else {
            drawn = texture->tex;
            SDL_SetTextureColorMod(drawn, (color >> 16) & 255, (color >> 8) & 255, color & 255);
        }
        SDL_SetTextureBlendMode(drawn, blend);
        SDL_SetTextureAlphaMod(drawn, a);
        float qx0 = std::min(0.0f, w), qy0 = std::min(0.0f, h);
        SDL_FRect dst{x + qx0, y + qy0, std::fabs(w), std::fabs(h)};
        int flip = (scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0) return SDL_RenderCopyF(g_renderer, drawn, &srcRect, &dst) == 0;
        return SDL_RenderCopyExF(g_renderer, drawn, &srcRect, &dst, 0.0, nullptr,
                                 static_cast<SDL_RendererFlip>(flip)) == 0;
    }
    SDL_SetTextureBlendMode(texture->tex, blend);
    // Rotated: the four corners of the scaled picture turned about the centre
    // and moved to (x, y), drawn as two textured triangles.
    const float c = std::cos(rotation), s = std::sin(rotation);
    const float cornersX[4] = {0, w, w, 0};
    const float cornersY[4] = {0, 0, h, h};
    const float tw = static_cast<float>(texture->w), th = static_cast<float>(texture->h);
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
    // The vertex colours carry the modulation.
    SDL_SetTextureColorMod(texture->tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture->tex, 255);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    return SDL_RenderGeometry(g_renderer, texture->tex, v, 4, kIndices, 6) == 0;
}

// ---- text ----

namespace {
std::string FindFontFile(std::string_view face) {
    static bool fcReady = FcInit() != 0;
    if (!fcReady) return {};
    // The requested face first; for Japanese faces the installed Japanese
    // fonts stand in (IPA fonts on Debian), proportional mincho first.
    std::string pattern(face);
    pattern += ",IPAPMincho,IPAMincho,Noto Serif CJK JP,IPAPGothic,IPAGothic,Noto Sans CJK JP,serif:lang=ja";
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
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
    std::string file = FindFontFile(face);
    if (file.empty()) {
        SetErr(error, "no installed font for " + std::string(face));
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
    uint8_t a = color >> 24;
    SDL_Rect clip{rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
    SDL_RenderSetClipRect(g_renderer, &clip);
    int lineY = rect.Top;
    size_t start = 0;
    bool ok = true;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && a != 0) {
            const Font::Cached* c = font->Line(line);
            if (c) {
                int x = rect.Left;
                if (format == kTextCenter) x = rect.Left + (clip.w - c->w) / 2;
                else if (format == kTextRight) x = rect.Right - c->w;
                SDL_Rect dst{x, lineY, c->w, c->h};
                SDL_SetTextureColorMod(c->tex, (color >> 16) & 255, (color >> 8) & 255, color & 255);
                SDL_SetTextureAlphaMod(c->tex, a);
                SDL_SetTextureBlendMode(c->tex,
                                        g_blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
                ok = SDL_RenderCopy(g_renderer, c->tex, nullptr, &dst) == 0 && ok;
            } else {
                ok = false;
            }
        }
        lineY += font->lineSkip;
        if (end >= text.size() || lineY >= rect.Bottom) break;
        start = end + 1;
    }
    SDL_RenderSetClipRect(g_renderer, nullptr);
    return ok;
}

// ---- reading back ----

std::vector<uint32_t> ReadTarget(Texture* target) {
    std::vector<uint32_t> pixels;
    if (!g_renderer) return pixels;
    SDL_Texture* t = target ? target->tex : g_backBuffer;
    int w = target ? target->w : kScreenWidth;
    int h = target ? target->h : kScreenHeight;
    pixels.assign(static_cast<size_t>(w) * h, 0);
    SDL_SetRenderTarget(g_renderer, t);
    SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    SDL_SetRenderTarget(g_renderer, g_target ? g_target->tex : g_backBuffer);
    return pixels;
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
    if (!ok) SetErr(error, "cannot write " + file.string());
    return ok;
}

void SetPresentHook(std::function<void()> hook) { g_presentHook = std::move(hook); }
int64_t PresentCount() { return g_presentCount; }

}  // namespace gfx
