// Entering a room: its pictures, ground, music, ambience, lighting, enemies
// and item.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/SenM.h"
#include "combat/modITEMDISPLAY.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Gfx.h"
#include "platform/Particle.h"
#include "platform/angouVOX.h"
#include "scenario/light/dataMAP_LI.h"

namespace modMAP {

using namespace ActorSlots;

// Turns the room record at (RoomX, RoomY) into the live room. EnterRoom drives a fixed sequence:
// it empties the room's actor slots, copies the title and badge data, then prepares pictures and
// ground, enemies, hooks, lighting, the automatic event, the room item and the leader's footing.
// The order carries meaning, because each later step works with what the earlier ones left in the
// shared actor arrays, tints and room record. LayerNames and SurfaceName outlive a single entry
// and spare reloading pictures that neighbouring rooms share. Lighting is chosen from tables by
// look, time of day and story flags, with later rules overriding earlier ones.
int16_t RoomEntryFrame = 0;
int16_t SkipRoomItemOnce = 0;
std::array<std::string, 5> LayerNames;
std::string SurfaceName;

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

std::string RoomPicture(const std::string& name) { return "\\bcag\\cgc\\" + name; }

// ---- lighting tables ----

struct TintPair {
    // Goes to BackdropTint, which is also the colour the room fade starts from and ends at.
    int32_t backdrop;
    int32_t scene;
};

// Outdoor rooms by TimeOfDay 1 to 4.
constexpr TintPair kOutdoorTints[] = {
    {0xFFFFFF, 0xFFFFFF},  // day
    {0xFFBB77, 0xFFDD99},  // evening
    {0x224488, 0xAAAAFF},  // night
    {0xFFDD99, 0xFFEEBB},  // morning
};
// Replaces only the day row, and only in outdoor rooms with the title below; evening, night and
// morning there use kOutdoorTints.
constexpr TintPair kDeepForestDay = {0xCCEEDD, 0xDDFFDD};
constexpr std::string_view kDeepForestTitle = "深緑の森";

// Set first for every room whose OutdoorLight is not 1. A look that no later rule matches, such as
// 3, keeps these tints.
constexpr TintPair kIndoorStart = {0x776699, 0x9988CC};
// Looks 20 and 21 by TimeOfDay 1 to 4.
constexpr TintPair kTempleTints[] = {
    {0xEEEEEE, 0xEEEEEE},
    {0xEECC99, 0xEEDDAA},
    {0xAACCEE, 0xAADDEE},
    {0xEEDDBB, 0xEEDDBB},
};

struct LookTint {
    int16_t look;
    TintPair tint;
};
constexpr LookTint kLookTints[] = {
    {1, {0xFFFFFF, 0xFFFFFF}},
    {2, {0xDD66AA, 0xDD99CC}},
    {22, {0xCCCCDD, 0xCCCCDD}},
    {23, {0xCCCCCC, 0xDDDDDD}},
    {24, {0xCCCCCC, 0xDDDDDD}},
    {25, {0xFFDDDD, 0xFFDDDD}},
    {26, {0xFFDDDD, 0xFFDDDD}},
};

// The three light flags (story flags 121, 122, 123), index f121 + 2 f122 +
// 4 f123; row 0 of looks 27 and 28 depends on the look.
constexpr TintPair kLightFlagTints[] = {
    {0x999999, 0xCCCCCC},  // 0 0 0 (look 27)
    {0x2222BB, 0x6666DD},  // 1 0 0
    {0xBB2222, 0xDD6666},  // 0 1 0
    {0xBB22BB, 0xDD66DD},  // 1 1 0
    {0x22BB22, 0x66DD66},  // 0 0 1
    {0x22BBBB, 0x66DDDD},  // 1 0 1
    {0xBBBB22, 0xDDDD66},  // 0 1 1
    {0xBBBBBB, 0xDDDDDD},  // 1 1 1
};
// Stands in for row 0 of kLightFlagTints when the look is 28; the other seven rows serve looks 27
// and 28 alike.
constexpr TintPair kLightFlagsNoneLook28 = {0x444444, 0x666666};
// Room (6, 4) of look 29.
constexpr TintPair kLightFlagShrineTints[] = {
    {0x111111, 0x666666}, {0x2222FF, 0x6666FF}, {0xFF2222, 0xFF6666}, {0xFF22FF, 0xFF66FF},
    {0x22FF22, 0x66FF66}, {0x22FFFF, 0x66FFFF}, {0xFFFF22, 0xFFFF66}, {0xFFFFFF, 0xFFFFFF},
};

// The index of the three light flags, or -1 when one is neither 0 nor 1.
int LightFlagIndex() {
    // Flag 121 gives bit 0, 122 bit 1 and 123 bit 2. With 121 and 123 set and 122 clear the sum is
    // 1 + 0 + 4 = 5, the row marked 1 0 1. Callers must test for -1 before indexing a table.
    int index = 0;
    for (int i = 0; i < 3; ++i) {
        const int16_t f = hensu::StoryFlags[121 + i];
        if (f != 0 && f != 1) return -1;
        index += f << i;
    }
    return index;
}

// Changes the current tints only. The fade colours are copied from them separately, at the start
// and end of ApplyRoomLighting.
void SetTints(const TintPair& t) {
    modBackHyoziH::BackdropTint = t.backdrop;
    modBackHyoziH::SceneTint = t.scene;
}

// ---- ambience ----

struct Ambience {
    // Compared with the whole MapName, so the numbered parts of a temple each need a row of their
    // own.
    std::string_view map;
    std::string_view sound;
};
constexpr std::string_view kForestNight = "\\def\\se-mahou.vrw";
constexpr std::string_view kForestDay = "\\def\\se-mori.vrw";
constexpr std::string_view kForests[] = {"安らぎの森", "北東の森", "南西の森", "南東の森", "北西の森"};
constexpr Ambience kAmbience[] = {
    {"地神殿外庭", "\\def\\se-mahou.vrw"},
    {"魔法の森", "\\def\\se-mahou.vrw"},
    {"光外庭", "\\def\\se-mahou.vrw"},
    {"地神殿", "\\def\\se-kane.vrw"},
    {"地神殿2", "\\def\\se-kane.vrw"},
    {"地神殿3", "\\def\\se-kane.vrw"},
    {"炎神殿", "\\def\\se-kane.vrw"},
    {"水神殿", "\\def\\se-kane.vrw"},
    {"風神殿", "\\def\\se-kane.vrw"},
    {"風神殿2", "\\def\\se-kane.vrw"},
    {"風神殿3", "\\def\\se-kane.vrw"},
    {"風神殿4", "\\def\\se-kane.vrw"},
    {"風神殿5", "\\def\\se-kane.vrw"},
    {"風神殿6", "\\def\\se-kane.vrw"},
    {"闇神殿", "\\def\\se-kane.vrw"},
    {"光神殿", "\\def\\se-kane.vrw"},
    {"光神殿2", "\\def\\se-kane.vrw"},
    {"光神控", "\\def\\se-kane.vrw"},
    {"魔神殿", "\\def\\se-kane.vrw"},
    {"海岸", "\\def\\se-umi.vrw"},
    {"荒地", "\\def\\se-wind.vrw"},
    {"風神殿外庭", "\\def\\se-wind.vrw"},
};

// ---- composing ----

void DrawWhole(const DX3DM::TexturePtr& texture) {
    DX3DM::SpriteDraw(texture.get(), nullptr, 1, 1, 0, 0, 0, 0, 0, kOpaqueWhite);
}

// Draws tiles first to last, both included, in index order, so a later tile covers an earlier one.
// The bound on kTileCount keeps the reads inside the arrays: a request for 13 to 18 draws 13 to
// 15. An empty range, such as 1 to 0, draws nothing.
void DrawTiles(const RoomRecord& room, int first, int last) {
    for (int i = first; i <= last && i < kTileCount; ++i) {
        const int16_t layer = room.TileLayer[i];
        if (layer < 0 || layer >= static_cast<int>(DX3DM::LayerTextures.size())) continue;
        const DX3DM::RECT src{room.TileLeft[i], room.TileTop[i], room.TileRight[i], room.TileBottom[i]};
        DX3DM::SpriteDraw(DX3DM::LayerTextures[layer].get(), &src, 1, 1, 0, 0, 0, room.TileX[i], room.TileY[i],
                          kOpaqueWhite);
    }
}

// Draws into a 1024 x 512 target cleared to transparent black, then returns
// to the target drawn before.
template <typename Draw>
void ComposeInto(const DX3DM::TexturePtr& target, Draw draw) {
    // Without a target the draw callback is not run at all.
    if (!target) return;
    gfx::Texture* previous = gfx::CurrentRenderTarget();
    DX3DM::SetRenderTarget(target.get());
    DX3DM::Clear(0);
    draw();
    DX3DM::SetRenderTarget(previous);
}

// An empty name leaves the slot's earlier picture in place. Since the recorded name alone decides
// whether to load, code that puts something else into a layer texture must clear its LayerNames
// entry, or the next room asking for the old name would show the wrong picture.
void LoadLayer(int i, const std::string& name) {
    if (name == LayerNames[i] || name.empty()) return;
    DX3DM::LoadPicture(DX3DM::LayerTextures[i], RoomPicture(name), 0);
    LayerNames[i] = name;
}

// Prop i goes into actor slot 10 + i, so prop 1 takes slot 11 and prop 5 slot 15. Props have no
// movement, and their move fields carry the source rectangle instead: target X and Y hold left and
// top, speed X and Y hold right and bottom. A prop with layer 0 leaves its slot as EnterRoom freed
// it.
void PlaceProps(const RoomRecord& room) {
    for (int i = 1; i <= 5; ++i) {
        if (room.PropLayer[i] <= 0) continue;
        const int s = 10 + i;
        ActorTable[s].State = room.PropLayer[i];
        ActorX[s] = room.PropX[i];
        ActorY[s] = room.PropDepth[i];
        ActorJumpOffset[s] = 0;
        MoveTargetX[s] = room.PropLeft[i];
        MoveTargetY[s] = room.PropTop[i];
        MoveSpeedX[s] = room.PropRight[i];
        MoveSpeedY[s] = room.PropBottom[i];
    }
}

void PlaceEntryItem(RoomRecord& room) {
    constexpr int16_t s = 6;
    ActorRecord& a = ActorTable[s];
    a.State = StateItem;
    modMOVE::CheckGroundContact(s);
    ActorX[s] = room.ItemX;
    ActorY[s] = room.ItemY;
    ActorHeight[s] = ActorGround[s];
    a.ItemClass = room.ItemClass;
    a.ItemNumber = room.ItemNumber;
    DropSpin[s] = 0;
    DropVelocityX[s] = 0;
    DropVelocityY[s] = 100.0f;
    // Marks the actor as coming from the room record; TakeRoomItem relies on this mark to tell it
    // from other dropped items.
    RoomItemActor[s] = 1;
    modITEMDISPLAY::SetItemIconCell(s);
}

}  // namespace

void ComposeRoomBackground() {
    const RoomRecord& room = CurrentRoom();
    ComposeInto(DX3DM::BackdropTarget, [&] {
        DrawWhole(DX3DM::LayerTextures[3]);
        DrawTiles(room, 1, room.BackTiles);
        // Look 20 gets four additive copies of one 80 by 85 cell of layer 1, all at y 315, except
        // at night (TimeOfDay 3). They are grey by day and orange at the other times. Additive
        // mode must end before anything else is drawn normally.
        if (room.Look == 20 && modBackHyoziH::TimeOfDay != 3) {
            DX3DM::BeginAdditive();
            const uint32_t colour = modBackHyoziH::TimeOfDay == 1 ? 0xFFAAAAAAu : 0xFFBB7744u;
            const DX3DM::RECT src{310, 120, 390, 205};
            for (float x : {90.0f, 185.0f, 730.0f, 810.0f})
                DX3DM::SpriteDraw(DX3DM::LayerTextures[1].get(), &src, 1, 1, 0, 0, 0, x, 315, colour);
            DX3DM::EndAdditive();
        }
    });
}

// Front tiles follow the back tiles in the same arrays: with BackTiles 4 and FrontTiles 3 this
// draws tiles 5 to 7. A room without front tiles still clears the target, which removes the
// previous room's foreground.
void ComposeRoomForeground() {
    const RoomRecord& room = CurrentRoom();
    ComposeInto(DX3DM::ForegroundTarget,
                [&] { DrawTiles(room, room.BackTiles + 1, room.BackTiles + room.FrontTiles); });
}

void PrepareRoomGraphics() {
    RoomRecord& room = CurrentRoom();
    if (room.Surface != SurfaceName && !room.Surface.empty()) {
        SurfaceName = room.Surface;
        DX3DM::LoadTextureSlot(14, RoomPicture(room.Surface), 0);
    }
    // Slot 3 serves both the backdrop and Layer[3]. In ordinary rooms the layer loop below runs
    // later, so a non-empty Layer[3] replaces the backdrop.
    LoadLayer(3, room.Backdrop);

    // The light temple's grid builders run before ApplyHeightBoxes, so the room's boxes have the
    // last word on the cells they cover.
    if (MapName == "光神殿") dataMAP_LI::BuildLightTempleGrid();
    if (MapName == "光神殿2" && RoomX > 0) dataMAP_LI::BuildLightTempleGrid2();
    ApplyHeightBoxes(room);

    // The first three characters match both light temple maps. Column 0 of the second one is still
    // treated as an ordinary room, in line with the RoomX test above. Only this ordinary branch
    // places props and composes the two targets from tiles.
    if (vb::Left(MapName, 3) != "光神殿" || (MapName == "光神殿2" && RoomX == 0)) {
        for (int i = 1; i <= 4; ++i) LoadLayer(i, room.Layer[i]);
        PlaceProps(room);
        ComposeRoomBackground();
        ComposeRoomForeground();
        return;
    }
    // The light temple draws its own pictures into layer slots 1 and 2; the
    // block sheet in slot 4 stays loaded from room to room.
    for (int i = 1; i <= 2; ++i) LayerNames[i].clear();
    LoadLayer(4, room.Layer[4]);
    dataMAP_LI::RenderLightTempleBackdrop();
    dataMAP_LI::RenderLightTempleLayer1();
    dataMAP_LI::RenderLightTempleLayer2();
}

void ApplyRoomLighting() {
    using modBackHyoziH::TimeOfDay;
    // Must be read before any tint is set below, because it keeps the colour the fade starts from.
    modBackHyoziH::FadeFromColor = modBackHyoziH::BackdropTint;
    const RoomRecord& room = CurrentRoom();
    if (room.OutdoorLight == 1) {
        // A TimeOfDay below 1 counts as day. Above 4 no row applies and the tints stay as they
        // were.
        if (TimeOfDay <= 4) SetTints(kOutdoorTints[std::max<int>(TimeOfDay, 1) - 1]);
        if (room.Title == kDeepForestTitle && TimeOfDay <= 1) SetTints(kDeepForestDay);
    } else {
        // From here on each rule may overwrite the one before, so the order of the lines decides
        // the result.
        SetTints(kIndoorStart);
        const int16_t look = room.Look;
        if ((look == 20 || look == 21) && TimeOfDay <= 4) SetTints(kTempleTints[std::max<int>(TimeOfDay, 1) - 1]);
        for (const LookTint& t : kLookTints)
            if (t.look == look) SetTints(t.tint);
        // Has to follow the look table, which sets both tints. Only the backdrop darkens here; the
        // scene tint stays 0xFFDDDD.
        if ((look == 25 || look == 26) && hensu::StoryFlags[74] == 0 && RoomX == 12 && RoomY == 5)
            modBackHyoziH::BackdropTint = 0x888888;
        const int flags = LightFlagIndex();
        if ((look == 27 || look == 28) && flags >= 0)
            SetTints(flags == 0 && look == 28 ? kLightFlagsNoneLook28 : kLightFlagTints[flags]);
        if (look == 29) SetTints({0xFFFFFF, 0xFFFFFF});
        if (look == 30) SetTints({0xFFFFFF, 0xFFFFCC});
        // Overrides the white set for look 29 just above; with an invalid light flag the room
        // stays white.
        if (look == 29 && RoomX == 6 && RoomY == 4 && flags >= 0) SetTints(kLightFlagShrineTints[flags]);
    }
    modBackHyoziH::FadeToColor = modBackHyoziH::BackdropTint;
    modBackHyoziH::FadeToColor2 = modBackHyoziH::SceneTint;
}

// Forests are tried first because their sound depends on the time of day. A map in neither list
// starts no sound, and nothing here stops a loop already playing.
void PlayAmbientLoop() {
    for (std::string_view forest : kForests)
        if (MapName == forest) {
            DX3DM::PlayLoopSound(modBackHyoziH::TimeOfDay == 3 ? kForestNight : kForestDay);
            return;
        }
    for (const Ambience& a : kAmbience)
        if (MapName == a.map) {
            DX3DM::PlayLoopSound(a.sound);
            return;
        }
}

void (*RoomEntryHook)() = nullptr;

void EnterRoom() {
    if (RoomEntryHook) RoomEntryHook();
    RoomEntryFrame = 1;
    RoomEnemiesStored = 0;
    // Slots below 5, the leader's slot 1 among them, survive the room change. Slots 11 to 15 are
    // refilled by PlaceProps and slot 6 by PlaceEntryItem, so this clearing must come before both.
    for (int s = 5; s <= 15; ++s) {
        ActorTable[s].State = StateFree;
        ScriptMoveMode[s] = 0;
        for (int e = 1; e <= 10; ++e) EffectInstanceTable[s][e].Mode = 0;
    }
    for (int s = 5; s <= 10; ++s) RoomItemActor[s] = 0;
    Particle::ClearForRoomEntry(ConfigFile::EffectLevel == 0 ? 500 : 60);

    {
        // The reference is confined to this block because hooks and events below may make another
        // room current.
        RoomRecord& room = CurrentRoom();
        RoomLabelX = room.LabelX;
        RoomLabelY = room.LabelY;
        RoomBadgeX = room.BadgeX;
        RoomBadgeRow = room.BadgeRow;
        RoomTitle = room.Title;
        room.Visited = 1;
        // Compared before ShownRoomTitle is updated, so walking between rooms with the same title
        // does not open the title window again.
        if (RoomTitle != ShownRoomTitle) RoomTitleTimer = 150;
        ShownRoomTitle = RoomTitle;
        angouVOX::PlayMusic(room.Bgm);
    }
    PlayAmbientLoop();
    // Fills HeightGrid, which has to describe the new room before the ground checks further down.
    PrepareRoomGraphics();
    SenM::PrepareRoomEnemies();
    RunRoomEnterHooks();
    TickMapVisitCounters();
    // Runs after the hooks, so story flags or looks they change already count. Flags set by the
    // automatic event below come too late for this call.
    ApplyRoomLighting();
    modBackHyoziH::StartColorFade(modBackHyoziH::FadeFromColor, modBackHyoziH::FadeToColor);
    if (CurrentRoom().AutoEvent == 1) {
        int16_t trigger = 0;
        RunMapEvents(trigger);
    }

    // The hooks and events may have changed the room: read it again.
    RoomRecord& room = CurrentRoom();
    // The request is used up by this entry even when the room has no item to place.
    if (SkipRoomItemOnce != 0) {
        SkipRoomItemOnce = 0;
    } else if (room.ItemClass > 0 && room.ItemPending == 0) {
        PlaceEntryItem(room);
    }

    modMOVE::CheckGroundContact(1);
    // A leader on foot is set onto the new room's ground at once. One in the air keeps height and
    // jump offset, so the jump or fall carries on across the room change.
    if (acKYOTU::Airborne == 0) {
        ActorHeight[1] = -static_cast<float>(ActorGround[1]);
        ActorJumpOffset[1] = 0;
    }
    if (room.OutdoorLight == 2)
        DX3DM::LoadTextureSlot(30, "\\bcag\\cgc\\WT01.vwn", 0xFF010010u, DX3DM::TextureFilter::Linear);
}

}  // namespace modMAP
