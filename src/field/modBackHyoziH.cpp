/*
 * Draws a room's layers behind and in front of the actors, and the effects that depend on the
 * ground they stand on. DrawBackground leads the frame: it sets the camera, the backdrop scroll
 * and the shake offsets, which DrawSceneObject and DrawForeground then read, so it has to run
 * before them. The room record's Look picks the extra layers, while EffectLevel and the leader's
 * darkness leave some of them out. In 30 fps mode the three skip the same phase, so scrolling,
 * shaking and banners advance on drawn frames alone.
 */
#include "field/modBackHyoziH.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/NewSystem.h"
#include "field/NewSystem.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Particle.h"

namespace modBackHyoziH {

using namespace ActorSlots;

double CameraX = 0;
double CameraY = 0;
float BackdropScroll = 0;
// Set above zero to start a shake; ShakeStep counts it down.
int16_t ShakeFrames = 0;
int16_t ShakeX = 0;
int16_t ShakeY = 0;
float SurfaceOffsetA = 0;
float SurfaceOffsetB = 0;
int16_t SurfaceTickA = 0;
int16_t SurfaceTickB = 0;

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int32_t kDarkTint = 0x111111;  // the room pictures while the leader cannot see
constexpr int kSurfaceSlot = 14;
constexpr int kBannerSlot = 60;

bool FrameSkipped() { return ConfigFile::Fps30Mode && FormVM::Fps30Phase == 0; }
bool LeaderInDarkness() { return DarknessFlag[1] == 1; }
// The mask keeps the top byte of rgb, for instance from a negative value, out of the alpha:
// 0x44000000 with 0x111111 gives 0x44111111.
uint32_t Colour(uint32_t alpha, int32_t rgb) { return alpha + (static_cast<uint32_t>(rgb) & 0xFFFFFFu); }
// The tint of the backdrop, the foreground and the props.
int32_t RoomPictureTint() { return LeaderInDarkness() ? kDarkTint : BackdropTint; }

// Picks a new offset per drawn frame, x from -15 to 14 and y from -10 to 9. The step that brings
// the count to 1 already puts the picture back at rest, so a count of 10 shakes eight frames and a
// count of 2 none.
void ShakeStep() {
    if (ShakeFrames <= 0) return;
    if (ShakeFrames >= 1) {
        --ShakeFrames;
        ShakeX = static_cast<int16_t>(vb::Int(vb::Rnd() * 30.0) - 15);
        ShakeY = static_cast<int16_t>(vb::Int(vb::Rnd() * 20.0) - 10);
    }
    if (ShakeFrames <= 1) {
        ShakeFrames = 0;
        ShakeX = 0;
        ShakeY = 0;
    }
}

// One counter of a band: a pixel to the left every `period` frames; the
// offset runs 0 to -255 and starts again at 0.
void AdvanceBand(int16_t& tick, float& offset, double period) {
    tick = vb::I16(int32_t{tick} + 1);
    // A period of 3 moves the band on every third call; zero or less moves it on each call.
    if (tick >= period) {
        tick = 0;
        offset -= 1.0f;
    }
    if (vb::Mod(vb::CLng(offset), 256) == 0) offset = 0;
}

// Five 256-pixel pieces of the surface picture cover the room at every
// offset, each drawn at both rows.
void DrawBand(float offset, int16_t rowY1, int16_t rowY2, uint32_t colour) {
    for (int i = 0; i < 5; ++i) {
        // With offset -100, camera 200 and no shake, the pieces start at -300 and the last one at
        // 724.
        const double x = vb::CInt(256.0 * i + vb::Fix(offset) - CameraX + ShakeX);
        DX3DM::DrawTexture(kSurfaceSlot, x, rowY1 + ShakeY, colour);
        DX3DM::DrawTexture(kSurfaceSlot, x, rowY2 + ShakeY, colour);
    }
}

// Looks other than 4 and 5 return before the counters move. The second band lies 10 pixels higher
// and takes twice as long per pixel, so the two slide against each other.
void DrawSurfaceBands(const modMAP::RoomRecord& room) {
    uint32_t alpha = 0;
    if (room.Look == 4) alpha = 0x44000000u;
    else if (room.Look == 5) alpha = 0x66000000u;
    else return;
    AdvanceBand(SurfaceTickA, SurfaceOffsetA, room.SurfaceScroll);
    AdvanceBand(SurfaceTickB, SurfaceOffsetB, 2.0 * room.SurfaceScroll);
    const uint32_t colour = Colour(alpha, SceneTint);
    DrawBand(SurfaceOffsetA, room.SurfaceRowY1, room.SurfaceRowY2, colour);
    DrawBand(SurfaceOffsetB, static_cast<int16_t>(room.SurfaceRowY1 - 10), static_cast<int16_t>(room.SurfaceRowY2 - 10),
             colour);
}

// A mark of 2 is a level-up that waits until its actor is free: the leader by its action state,
// the companion by the idle state of slot 4. It is tried again on each drawn frame.
void StartWaitingLevelUps() {
    const std::string& state = acKYOTU::ActionState;
    if (NewSystem::LevelUpMark == 2 && (state == "ID" || state.empty())) NewSystem::LevelUp();
    if (NewSystem::CompanionLevelUpMark == 2 && ActorTable[4].State == StateIdle) NewSystem::LevelUpCompanion();
}

// A rising level-up banner over actor slot s; the mark ends once the banner
// has passed 300 pixels above the actor (it still shows that frame).
void DrawLevelUpBanner(int16_t& mark, int16_t& bannerY, int s) {
    if (mark != 1) return;
    // Four pixels up per drawn frame, relative to the actor: from 0 it takes 76 frames to reach
    // -304 and clear the mark.
    bannerY = vb::I16(int32_t{bannerY} - 4);
    if (bannerY < -300) mark = 0;
    // Positions stay within 16 bits: an actor far off the room draws its
    // banner off the screen.
    const double x = static_cast<double>(ActorX[s]) - CameraX - 60.0;
    const double y = static_cast<double>(bannerY) + ActorY[s];
    DX3DM::DrawTextureEx(kBannerSlot, 60, 32, 128, 48, 2, 2, 0, 0, 0, vb::CInt(std::clamp(x, -32768.0, 32767.0)),
                         vb::CInt(std::clamp(y, -32768.0, 32767.0)), 0xFFFFFFFFu);
}

// The light temple draws its block maze in place of the foreground picture,
// except in the antechamber rooms of its second floor.
bool ShowsForegroundPicture() {
    if (vb::Left(modMAP::MapName, 3) != "光神殿") return true;
    return modMAP::MapName == "光神殿2" && modMAP::RoomX == 0;
}

}  // namespace

void DrawRoomBackdrop(int16_t x, int16_t y, uint32_t colour) {
    LastDrawScale = 1;
    DX3DM::SpriteDraw(DX3DM::BackdropTarget.get(), nullptr, 1, 1, 0, 0, 0, x, y, colour);
}

void DrawBackground() {
    if (FrameSkipped()) return;
    CameraY = 0;
    // Keeps the leader 320 pixels from the left edge until the view meets an end of the room: x
    // 500 gives 180, x 200 gives 0 and x 900 gives 384.
    CameraX = std::clamp(static_cast<double>(ActorX[1]) - 320.0, 0.0, 384.0);
    BackdropScroll = static_cast<float>(std::abs(vb::Mod(vb::CLng(CameraX), 1024)));
    ShakeStep();

    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    const bool dark = LeaderInDarkness();
    // The far layers come first so that the backdrop lies over them.
    if (room.Look == 3) DrawFarLayers();
    DrawRoomBackdrop(vb::CInt(ShakeX - BackdropScroll), ShakeY, Colour(kOpaque, RoomPictureTint()));
    if (ConfigFile::EffectLevel < 2 && !dark) DrawSurfaceBands(room);

    switch (room.Look) {
        case 6: DrawPulsingLight(); break;
        case 9: DrawPulsingOverlay(); break;
        case 25:
            if (ConfigFile::EffectLevel < 2) DrawLavaRoom();
            break;
        // Unlike the lava room, this runs at every effect level.
        case 26: UpdateFireRoom(); break;
        case 24: DrawLampGlows(); break;
        case 21:
            if (!dark) DrawTempleWindows();
            break;
        default: break;
    }
    StartWaitingLevelUps();
}

void DrawForeground() {
    if (FrameSkipped() || modMAP::RoomEntryFrame == 1) return;
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    if (room.ArenaLock == 1 && modMAP::CautionBannerTimer < 120) modMAP::DrawCautionBanner();

    const uint32_t colour = Colour(kOpaque, RoomPictureTint());
    if (ShowsForegroundPicture()) {
        gfx::Texture* picture = DX3DM::ForegroundTarget.get();
        LastDrawScale = room.NearForeground == -1 ? 1.2f : 1.0f;
        // The near picture is enlarged and scrolls 1.1 times as fast, which sets it in front of
        // the room. At scroll 384 without shake it is drawn at -422 - 50 = -472, the plain picture
        // at -384.
        if (room.NearForeground == -1)
            DX3DM::SpriteDraw(picture, nullptr, 1.2f, 1.2f, 0, 0, 0,
                              static_cast<float>(vb::Fix(-1.1 * BackdropScroll + ShakeX) - 50), ShakeY - 120.0f,
                              colour);
        else
            DX3DM::SpriteDraw(picture, nullptr, 1, 1, 0, 0, 0, static_cast<float>(vb::Fix(ShakeX - BackdropScroll)),
                              ShakeY, colour);
    }

    // Any Look from 27 up gets fog, so a new number in that range does too.
    if (room.Look == 2 || room.Look >= 27) DrawFogBanks();
    if (room.Look == 7) DrawCloudBanks();
    if (room.Look == 8) NewSystem::DrawDriftingSprites();
    if (room.OutdoorLight == 1) NewSystem::DrawDaylightOverlay();
    if (room.OutdoorLight == 2) NewSystem::DrawTempleLightOverlay();

    // Drawn last, so the banners lie over the foreground and the weather.
    DrawLevelUpBanner(NewSystem::LevelUpMark, NewSystem::LevelUpBannerY, 1);
    DrawLevelUpBanner(NewSystem::CompanionLevelUpMark, NewSystem::CompanionLevelUpBannerY, 4);
}

// Draws one prop. Slots 11 to 15 stand for entries 1 to 5 of PropDrawY, and the slot's State is
// the index of its layer texture.
void DrawSceneObject(int16_t slot) {
    if (FrameSkipped() || slot < 11 || slot > 15) return;
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    const int16_t layer = ActorTable[slot].State;
    if (layer < 0 || layer >= static_cast<int>(DX3DM::LayerTextures.size())) return;
    // The source rectangle lies in the slot's movement words; a value that
    // fits no rectangle draws nothing.
    const float words[4] = {MoveTargetX[slot], MoveTargetY[slot], MoveSpeedX[slot], MoveSpeedY[slot]};
    // Written as a negated test so that NaN is refused too; the bound keeps the conversion to
    // 32-bit integers below from overflowing.
    for (float w : words)
        if (!(std::fabs(w) < 2.0e9f)) return;
    const DX3DM::RECT src{vb::CLng(words[0]), vb::CLng(words[1]), vb::CLng(words[2]), vb::CLng(words[3])};
    const double x = vb::Fix(static_cast<double>(ActorX[slot]) - CameraX + ShakeX);
    const double y = room.PropDrawY[slot - 10] + ShakeY;
    LastDrawScale = 1;
    DX3DM::SpriteDraw(DX3DM::LayerTextures[layer].get(), &src, 1, 1, 0, 0, 0,
                      static_cast<float>(vb::CInt(std::clamp(x, -32768.0, 32767.0))), static_cast<float>(y),
                      Colour(kOpaque, RoomPictureTint()));
}

void SpawnTerrainEffect(int16_t slot, int16_t size) {
    if (slot < 0 || slot >= kSlotCount) return;
    const modMAP::RoomRecord& room = modMAP::CurrentRoom();
    const float h = ActorJumpOffset[slot] + ActorHeight[slot];
    const double x = ActorX[slot];
    std::string kind;
    double lift = 0;
    // Heights grow downward from ActorY, so the surface lies at -WaterLevel. With level 40, h 0 is
    // in the water and h -60 above it; with level 0, an actor at h 0 counts as dry.
    if (h > -room.WaterLevel) {  // the feet are under the water's surface
        kind = "EFFKsib";
        Particle::StartEffect("PRLsib", x, static_cast<double>(ActorY[slot]) + ActorHeight[slot]);
        if (vb::Int(vb::Rnd() * 4.0) == 0) DX3DM::PlaySE(1, "\\def\\mizu", 500, 1);
        if (ConfigFile::EffectLevel < 2) {
            const double surface = static_cast<double>(ActorY[slot]) - room.WaterLevel;
            FILELOAD::SpawnEffect(slot, "EFFmizu1", x, surface, 1, 1);
            FILELOAD::SpawnEffect(slot, "EFFmizu2", x, surface, 1, 1);
        }
        // Puts the splash at the surface instead of the feet: level 40 gives ActorY - 52 below.
        lift = -room.WaterLevel;
    } else {
        // A thrown leader raises smoke at its own place, whoever lands.
        if (acKYOTU::PlayerThrown == -1) Particle::StartEffect("PRRkem1", ActorX[1], ActorY[1]);
        kind = "EFFtuti";
        lift = h;
    }
    // Particles and sound have already been started at any level; the ripples need a level below
    // 2, the sprites from here on level 0 or less.
    if (ConfigFile::EffectLevel > 0) return;
    // a points behind the actor: the leader's Facing 0 looks toward smaller
    // x, everybody else's toward larger x.
    const int16_t facing = ActorTable[slot].Facing;
    const double a = slot == 1 ? (facing == 0 ? 20 : -20) : (facing == 0 ? -20 : 20);
    const double y = static_cast<double>(ActorY[slot]) - 12 + lift;
    // Size 3 puts a sprite on both sides of the actor, sizes 2 and 1 a single one behind it, and
    // other sizes none.
    switch (size) {
        case 3:
            FILELOAD::SpawnEffect(slot, kind + "2", x + a, y, 1, 1);
            FILELOAD::SpawnEffect(slot, kind + "1", x - a, y, 1, 1);
            break;
        case 2: FILELOAD::SpawnEffect(slot, kind + "1", x + a, y, 1, 1); break;
        case 1: FILELOAD::SpawnEffect(slot, kind + "2", x + a, y, 1, 1); break;
        default: break;
    }
}

void PlayFootstepSound() {
    // Rooms with Look 20 or lower have no footstep sound.
    if (modMAP::CurrentRoom().Look <= 20) return;
    const int16_t leader = hensu::LeaderIndex;
    DX3DM::PlaySE(0, leader == 1 || leader == 5 ? "\\def\\foot2" : "\\def\\foot3", 500, 1);
}

// Clears the scroll, shake and band state so that none of it carries on into what is drawn next;
// the level-up marks are left alone.
void ResetBackground() {
    CameraX = 0;
    CameraY = 0;
    BackdropScroll = 0;
    ShakeFrames = 0;
    ShakeX = 0;
    ShakeY = 0;
    SurfaceOffsetA = 0;
    SurfaceOffsetB = 0;
    SurfaceTickA = 0;
    SurfaceTickB = 0;
    ResetTimeOfDay();
    ResetLooks();
}

}  // namespace modBackHyoziH
