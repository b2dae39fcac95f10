// The drawing device: a 640 x 480 back buffer in a window that can be
// resized, or full screen, scaled with the aspect kept (WindowScale.h),
// textures, render targets, sprites and text.
//
// All drawing goes into the back buffer or the current render target, all of
// them pictures in memory drawn by the pixel loops of Blit.h; Present copies
// the back buffer to the window. Headless runs use SDL's dummy video driver
// with the software renderer: the same drawing code as a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Left, Top, Right, Bottom (right and bottom exclusive), 32-bit signed.
struct Rect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct Texture;
using TexturePtr = std::shared_ptr<Texture>;
struct Font;
using FontPtr = std::shared_ptr<Font>;

struct InitOptions {
    bool headless = false;
    bool fullscreen = false;
    // A window's whole-number scale (1: 640 x 480), made smaller when it
    // does not fit the desktop.
    int windowScale = 1;
    bool softwareRenderer = false;
    // Threads that share the back buffer's drawing by bands of rows (see
    // SetDrawBands): 1 none (the default: they did not pay, see
    // docs/decisions.md), 0 by the machine's cores.
    int drawBands = 1;
    std::string title;
};

// Opens the window and the renderer; false with a reason when it cannot.
bool Init(const InitOptions& options, std::string* error = nullptr);
void Shutdown();
// The name of the renderer the window draws through ("software", "opengl",
// ...; empty before Init).
std::string RendererName();
bool Ready();

// ---- textures ----
// Loads a PNG, JPEG, BMP or TGA picture file, whatever its name's ending
// (the content tells the format; see PictureFile.h). Pixels equal to
// colorKey (exact ARGB match) become transparent black. Null, with the
// reason, when the file is missing, no such picture, or refused by its
// header (too large, too short for its pixels).
TexturePtr LoadTexture(const std::filesystem::path& file, uint32_t colorKey, bool linearFilter,
                       std::string* error = nullptr);
// LoadTexture in two steps: the file read, decoded and keyed, which needs
// no device and may run on any thread (several pictures at once, say), then
// the texture of those pixels, made on the drawing thread.
struct PictureRead {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
};
bool ReadPicture(const std::filesystem::path& file, uint32_t colorKey, PictureRead& out, std::string* error = nullptr);
TexturePtr TextureOfPicture(PictureRead&& picture, bool linearFilter, std::string name, std::string* error = nullptr);
// A texture from ARGB pixels (row-major, width x height).
TexturePtr CreateTexture(int width, int height, const uint32_t* argb, std::string name = {});
// A texture that can be drawn into (cleared to transparent black).
TexturePtr CreateRenderTarget(int width, int height, std::string name = {});
int Width(const Texture* t);
int Height(const Texture* t);
// The file (or name) the texture was made from.
const std::string& Name(const Texture* t);

// ---- frame ----
void BeginScene();
void EndScene();
// Fills the current target with a colour (ARGB).
void Clear(uint32_t argb);
// Fills the rectangle (left, top)-(right, bottom) of the current target with
// a colour, clipped to the target; the right and bottom edges are outside.
void ClearRect(const Rect& rect, uint32_t argb);
// Shows the back buffer.
void Present();
// Draws into a render target from now on; null returns to the back buffer.
bool SetRenderTarget(Texture* target);
Texture* CurrentRenderTarget();

enum class Blend { Normal, Additive };
void SetBlend(Blend blend);
Blend CurrentBlend();

// Draws the source rectangle (all of the texture when src is null) scaled by
// (scaleX, scaleY) about the picture's top-left corner (a negative scale
// mirrors it there), rotated by `rotation` radians (clockwise on screen)
// about (centreX, centreY) of the scaled picture, with its top-left corner
// moved to (x, y). The colour multiplies the picture; its alpha is the
// opacity. False when nothing could be drawn.
bool DrawSprite(Texture* texture, const Rect* src, float scaleX, float scaleY, float centreX, float centreY,
                float rotation, float x, float y, uint32_t color);
// One of a run of drawings of one picture (DrawSprites): DrawSprite's
// arguments.
struct SpriteDrawing {
    Rect src;
    float scaleX = 1, scaleY = 1, centreX = 0, centreY = 0, rotation = 0, x = 0, y = 0;
    uint32_t color = 0xFFFFFFFFu;
};
// The drawings one after another, each exactly as DrawSprite(texture,
// &d.src, ...) draws it; what they share (the picture, the target, the
// blend) is looked at once (an emitter's particles).
void DrawSprites(Texture* texture, const SpriteDrawing* drawings, size_t count);
// Draws every sprite through SDL's own software renderer instead (the
// general path the pixel loops are checked against; slow, for checks).
void SetGeneralPath(bool on);
// The back buffer's drawing shared among `bands` threads, each painting a
// band of rows (DrawBands.h): the drawings are kept and painted together
// whenever the pixels are looked at (the present, reading back, a switch of
// render target), with the same pixels as one thread. 1 paints each drawing
// at once, as it comes; 0 takes the machine's cores (at most four).
void SetDrawBands(int bands);
int DrawBands();

// ---- text ----
// A font of a face name (resolved through fontconfig to an installed font;
// Japanese faces fall back to an installed Japanese font) with a character
// height in pixels. Null with the reason when the font found has no
// Japanese characters, or there is none.
FontPtr CreateFont(std::string_view face, int pixelHeight, bool bold, bool italic, std::string* error = nullptr);
enum TextFormat : int { kTextLeft = 0, kTextCenter = 1, kTextRight = 2 };
// Draws text in the rectangle: top aligned, left / centred / right aligned,
// clipped to the rectangle. A line feed, a carriage return or the pair of
// both starts a new line.
bool DrawText(Font* font, uint32_t color, std::string_view text, const Rect& rect, int format);
// Width in pixels of one line of text.
int TextWidth(Font* font, std::string_view text);
const std::string& FontFile(const Font* font);

// ---- reading back ----
// The back buffer as ARGB pixels, 640 x 480, top row first.
std::vector<uint32_t> ReadBackBuffer();
// The current target (or the back buffer) as ARGB pixels.
std::vector<uint32_t> ReadTarget(Texture* target);
// Writes ARGB pixels as a PNG file; opaque drops the alpha (screenshots).
bool SavePng(const std::filesystem::path& file, const std::vector<uint32_t>& argb, int width, int height,
             bool opaque, std::string* error = nullptr);

// Called right after every Present (screenshots, frame counting).
void SetPresentHook(std::function<void()> hook);
int64_t PresentCount();

// ---- faults (tests) ----
// The next `count` render-target creations, or switches to a render target
// (not back to the back buffer), fail as a lost device's would: a creation
// gives null, a switch false and leaves the target as it was. A count of 0
// ends the fault.
enum class TargetFault { Creation, Switch };
void FailTargetCalls(TargetFault fault, int count);

}  // namespace gfx
