// The drawing and sound layer every subsystem draws and plays through: the
// device, the sprite object, the three fonts, the render targets, the 201
// texture slots and the 201 sound buffers, and the small drawing helpers.
//
// Drawing calls end silently on any error (a slot outside 0 to 200, an empty
// slot, a failing draw); positions handed to the helpers are 16-bit integers
// (fractional values round half to even, as on any integer conversion).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Gfx.h"
#include "platform/Mixer.h"

namespace DX3DM {

using gfx::FontPtr;
using gfx::TexturePtr;
using RECT = gfx::Rect;

inline constexpr int kSlotCount = 201;  // slots 0 to 200

// ---- objects held for the whole run ----
extern std::array<TexturePtr, kSlotCount> TextureSlots;
extern TexturePtr BackdropTarget;    // 1024 x 512
extern TexturePtr ForegroundTarget;  // 1024 x 512
extern TexturePtr PageTextureA;      // 256 x 256
extern TexturePtr PageTextureB;      // 256 x 256
extern TexturePtr PageTextureC;      // 256 x 128
extern std::array<TexturePtr, 5> LayerTextures;  // 1 to 4
extern FontPtr TextFont;   // 13, bold
extern FontPtr SmallFont;  // 11
extern FontPtr HudFont;    // 32, bold italic
// The layout rectangle of every text call; callers set it before each call.
extern RECT TextRect;
// The effect picture cache, shared by the sprite effects and the particle
// effects: entry i (1 to 10) holds the picture of texture slot 99 + i under
// its file name, and its age (misses since it was last asked for). Entries 1
// to 3 are the three fixed pictures loaded at start-up and never replaced;
// entries 4 to 10 are replaced oldest first.
extern std::array<std::string, 11> EffectTextureNames;
extern std::array<int16_t, 11> EffectTextureUse;
// The texture slot (100 to 109) holding the effect picture `picture` (a file
// name in ImageRoot's "\ef\" folder), loading it over the oldest of entries
// 4 to 10 when no entry holds it. 0 when it cannot be loaded or is no plain
// file name: the entry keeps its picture and name, and the failure is named
// once on stderr. A sprite effect renews the age of the entry it finds; a
// particle effect leaves it as it is.
enum class PictureAge { Renew, Keep };
int UseEffectPicture(std::string_view picture, PictureAge age = PictureAge::Renew);
// Pictures the effect picture cache has read from files.
int64_t EffectPictureLoads();
// Empties entries 4 to 10, sets every age and the count of loads to 0.
void ResetEffectPictures();
// Forgets which pictures have been named as not loaded, so that they are
// named again (tests and fuzzing, which leave nothing behind an input).
void ForgetMissingPictures();

// How the device is opened (set by the shell before InitGraphics).
struct DeviceOptions {
    bool headless = false;
    bool softwareRenderer = false;
    int drawBands = 1;  // gfx::InitOptions::drawBands
};
extern DeviceOptions Options;

// ---- set-up and release ----
// Opens the window and the device: 0, or an error number (DeviceError says
// why).
int32_t InitGraphics();
int32_t InitD3D();
// 0, or D3DERR_INVALIDCALL when a state could not be set.
int32_t SetDeviceStates();
inline constexpr int32_t D3DERR_INVALIDCALL = static_cast<int32_t>(0x8876086C);
inline constexpr int32_t D3DERR_NOTAVAILABLE = static_cast<int32_t>(0x8876086A);
// False when a font could not be made (DeviceError says why).
bool CreateFonts();
// Why opening the device or making the fonts failed last, in the player's
// words with SDL's or fontconfig's reason.
extern std::string DeviceError;
void LoadCommonTextures();
// Releases every object (textures, fonts, targets, sound buffers, the
// device). Running it twice is harmless.
void ReleaseDirectX();
bool DeviceReady();

// ---- device operations ----
void BeginScene();
void EndScene();
void Clear(uint32_t color = 0);
// Clears a rectangle of the current target to a colour (recorded as a Fill).
void ClearRect(const RECT& rect, uint32_t color);
void Present();
// Draws into the render-target texture from now on; null returns to the
// back buffer (the original's SetRenderTarget of the back buffer surface).
bool SetRenderTarget(gfx::Texture* target);

// Render states the game switches for additive drawing.
enum RenderStateType : int { D3DRS_DESTBLEND = 20, D3DRS_ALPHABLENDENABLE = 27 };
enum BlendValue : int { D3DBLEND_ONE = 2, D3DBLEND_SRCALPHA = 5, D3DBLEND_INVSRCALPHA = 6 };
// The sprite object blends every picture by its alpha; the destination blend
// chooses normal (inverse source alpha) or additive (one) drawing.
void SetRenderState(int state, int value);
// Additive drawing on and off, as the game switches it around glows.
void BeginAdditive();
void EndAdditive();

// ---- the sprite object ----
void SpriteBegin();
void SpriteEnd();
// Draws a texture (all of it when src is null); no 30-frames skip. The slot,
// when known, only labels the recorded call.
bool SpriteDraw(gfx::Texture* texture, const RECT* src, float scaleX, float scaleY, float centreX, float centreY,
                float rotation, float x, float y, uint32_t color, int slot = -1);

// ---- pictures ----
enum class TextureFilter { None, Linear };
// Loads a picture by its game path (resolved under the game folder), with a
// colour key (exact ARGB match becomes transparent). Null when missing.
TexturePtr CreateTextureFromFileEx(std::string_view gamePath, uint32_t colorKey,
                                   TextureFilter filter = TextureFilter::None);
// Loads a picture into a texture slot, replacing what it held. A picture
// that cannot be loaded leaves the slot empty and is named once on stderr.
bool LoadTextureSlot(int slot, std::string_view gamePath, uint32_t colorKey,
                     TextureFilter filter = TextureFilter::None);
// The same for a texture held elsewhere (the room's layer pictures).
bool LoadPicture(TexturePtr& target, std::string_view gamePath, uint32_t colorKey,
                 TextureFilter filter = TextureFilter::None);

// ---- text ----
// Draws one text in TextRect-style rectangle: format 0 top left, 1 centred,
// 2 right aligned; clipped to the rectangle.
bool DrawText(gfx::Font* font, uint32_t color, std::string_view text, const RECT& rect, int format);

// ---- drawing helpers ----
// The whole texture of a slot at (x, y), scale 1, no rotation.
void DrawTexture(int slot, double x, double y, uint32_t color);
// A source rectangle of a slot, scaled, rotated about a centre, at (x, y).
void DrawTextureEx(int slot, double left, double top, double right, double bottom, float scaleX, float scaleY,
                   float centreX, float centreY, float rotation, double x, double y, uint32_t color);
// Many drawings of one slot's picture one after another, each as
// DrawTextureEx draws it with the same (whole-number) rectangle, position
// and the rest (the particles of an emitter).
void DrawTextureRun(int slot, const gfx::SpriteDrawing* drawings, size_t count);
// True (-1) while the key with this virtual-key code is held, else 0.
// A code outside 0 to 256 raises a run-time error.
int16_t KeyDown(int vk);

// ---- recording (tests) ----
struct DrawCall {
    enum Kind { Sprite, Text, Fill } kind = Sprite;
    int slot = -1;
    std::string texture;  // file name the texture came from
    std::string target;   // render target name, empty for the back buffer
    RECT src{};
    bool hasSrc = false;
    float scaleX = 1, scaleY = 1, centreX = 0, centreY = 0, rotation = 0, x = 0, y = 0;
    uint32_t color = 0;
    bool additive = false;
    std::string text;  // Text only
    RECT rect{};       // Text and Fill only
    int format = 0;    // Text only
};
// Every sprite and text drawn is appended to the list while it is set.
void SetDrawRecorder(std::vector<DrawCall>* recorder);

// ---- sound effects ----
// True while the sound device is open.
extern bool SoundDevice;
// Sound buffers by number (0 to 200; 0 marks an empty one). Numbers 1 to 160
// are PlaySE's cache, group g owning 10g + 1 to 10g + 10; number 146 also
// plays the looped sound.
extern std::array<mixer::SoundHandle, kSlotCount> SoundBuffers;
// The name (without ".vrw") held by each cache place (group 0 to 15, place 1
// to 10); empty is a free place.
extern std::array<std::array<std::string, 11>, 16> SoundNameCache;
// The file looping in buffer 146 (empty before the first).
extern std::string LoopSoundName;

// Creates the sound device: True (-1) when it could be created.
int16_t InitDirectSound();
// Plays the sound file name + ".vrw" once from its group's cache (group 0 to
// 15; x the room position 0 to 1024 for the pan, 500 without one; kind 1 a
// sound effect, 2 a voice).
void PlaySE(int group, std::string_view name, double x, int kind);
void PlaySoundBuffer(int number, double x, int kind);
void LoadSoundBuffer(int number, std::string_view file);
// Plays a file (full name with extension) looped in buffer 146, unless it is
// the file already looping.
void PlayLoopSound(std::string_view file);
// Stops and releases every sound buffer and the sound device (part of
// ReleaseDirectX).
void ReleaseSound();

}  // namespace DX3DM
