// Sprite effects: short frame animations attached to an actor slot (hit
// sparks, dust, splashes, magic circles).
//
// An effect's look is a definition file "\stk\ef\<name>.vrf": a picture name
// and up to 100 frame rows. Definitions are kept in EffectDefTable (entries 1
// to 50) once read; their pictures in the effect picture cache of texture
// slots 100 to 109 (DX3DM::UseEffectPicture), which the particle effects
// share. SpawnEffect starts an instance of a definition on an actor; the
// actor's drawing advances and draws it through modTEXTURE::DrawActorEffect.
//
// The .vrf file, read value by value in the sequential format: the picture's
// file name ("jpg" at its end becomes "vpg", "tga" and "png" become "vnn",
// exactly and with case), then rows of eleven values to the end of the file:
// a tag (ignored), SrcX, SrcY, Width, Height, OffsetX, OffsetY, ScaleX,
// ScaleY, the colour as hexadecimal text (eight digits ARGB; four or fewer a
// 16-bit value widened with its sign, so "FFFF" is opaque white), Duration.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/DX3DM_Effects.h"

namespace FILELOAD {

inline constexpr int kEffectRows = DX3DM::kEffectRows;  // rows 1 to 100 (0 unused)
inline constexpr int kEffectDefs = 50;       // cache entries 1 to 50 (0 unused)
inline constexpr int kEffectKeptDefs = 19;   // entries a full cache keeps for good
inline constexpr int kEffectReusedDef = 30;  // where the definition that finds the cache full goes

// One effect definition (the frame-row record the particle emitters share).
using EffectDef = DX3DM::EffectDef;

// Entries 1 to 50 are the cache; entry 0 is never filled.
extern std::array<EffectDef, kEffectDefs + 1> EffectDefTable;

// Starts a sprite effect of actor slot 0..15 at (x, y): the free instance of
// the highest number (10 down to 1) takes the definition `name`. Mode 1 or
// less becomes 2 (drawn behind the body), above 3 becomes 3 (in front);
// blend 0 normal, 1 additive, 2 additive and drifting 2 pixels toward -x a
// frame ("EFFmizu1" and "EFFmizu2" always 2). Pending window messages run
// once before anything is loaded. An actor with no free instance, or a
// definition or picture that cannot be loaded, starts nothing.
void SpawnEffect(int16_t actor, std::string_view name, double x, double y, double mode, double blend);

// The cache entry 1..50 that holds the definition, read into the first free
// entry when it is not held (a full cache frees entries 20 to 50 and reads
// into entry 30), with its picture in the picture cache. 0 when the
// definition or its picture cannot be loaded, or the name is no plain file
// name.
int16_t FindEffectDef(std::string_view name);

// Reads "\stk\ef\<name>.vrf" into entry `index`; the entry is named last, so
// a file that fails (missing, a row past 100, a file ending inside a row, a
// value that is no number or does not fit) leaves it free. False then.
bool LoadEffectDef(int16_t index, std::string_view name);

// Puts the picture into the effect picture cache and the entry's
// TextureSlot. False (entry unchanged) when it cannot be loaded.
bool LoadEffectTexture(int16_t index, std::string_view picture);

// Carries out the EFF or EFP step `step` of the actor's script; name is the
// step's Text and (x, y) the point the executor worked out. A step whose
// Real is 3 starts particle effects by its Duration (0 mirrored by the
// actor's facing, 1 as it is, 3 on every living actor of the other side,
// others nothing); any other spawns a sprite effect with mode Duration + 1
// and blend Real.
void RunEffectStep(int16_t actor, int16_t step, std::string_view name, double x, double y);

// How often an effect file was opened and a picture loaded (a spawn of a
// cached definition opens nothing).
struct EffectLoadCounts {
    int64_t definitionFiles = 0;
    int64_t pictures = 0;
};
EffectLoadCounts EffectFilesOpened();

// Empties the definition cache and the replaceable pictures of the picture
// cache (entries 4 to 10) with every age, and the counts of files opened.
void ResetEffectTables();

}  // namespace FILELOAD
