/*
 * Carries out the scene commands that move actors, light the stage, play sound, change the story
 * state and send the party to other maps. A handler reads its arguments from the Param, A, B and
 * Name of the queue record and writes straight into the shared actor, map and story tables, so the
 * next command already sees the result. Indexes into the actor and story tables are checked before
 * use. Where a handler changes rooms, the party's new place is set first and the room is entered
 * afterwards.
 */
#include "events/KAIWA_Commands.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "events/dataKAISOU.h"
#include "events/stageNameWindow.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/angouVOX.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/outer/dataMAP4.h"
#include "screens/modCASTSET.h"

namespace KAIWA::commands {

using namespace ActorSlots;
namespace bg = modBackHyoziH;

namespace {

// Both limits are inclusive. The tighter one belongs to the two commands that also set an actor on
// the ground.
constexpr int16_t kLastSlot = 15;
constexpr int16_t kLastFighterSlot = 10;

// A slot or index outside its table would end the game; the command changes
// nothing instead, and the scene goes on.
bool Within(const EventCommand& c, const char* what, int16_t value, int16_t last) {
    // The limit counts as valid, so callers with a table size pass size - 1. Negative values must
    // stop here, because the later cast to size_t would turn them into huge indexes.
    if (value >= 0 && value <= last) return true;
    std::fprintf(stderr, "event command %d: %s %d is outside 0 to %d; nothing changed\n", c.Kind, what, value,
                 last);
    return false;
}

// The actor stands on the ground under it.
void Ground(int16_t slot) {
    modMOVE::CheckGroundContact(slot);
    // Height is the negated ground value, read after the contact check: a ground of 40 gives a
    // height of -40.
    ActorHeight[static_cast<size_t>(slot)] = -static_cast<float>(ActorGround[static_cast<size_t>(slot)]);
}

bool LeaderHurtOrDown() {
    const std::string& s = acKYOTU::ActionState;
    // DOWN and DAM must match whole, while J-D matches as a prefix and so covers each state
    // beginning with it.
    return s == "DOWN" || s == "DAM" || vb::Left(s, 3) == "J-D";
}

void PlayDefSound(const std::string& name) {
    // The name becomes a file name: only a plain one plays.
    if (!gamefs::IsPlainName(name)) {
        std::fprintf(stderr, "event sound not played: \"%s\" is not a plain file name\n", name.c_str());
        return;
    }
    DX3DM::PlaySE(2, "\\def\\" + name, 500, 1);
}

// ---- the warps of kind 47 ----

// param, map, room x, room y, leader x, leader depth, leader facing
struct WarpPlace {
    int16_t param, map, roomX, roomY, x, y, facing;
};
// Param 2, for example, builds map 7 and puts the party in room (1, 1), the leader at x 190, depth
// 240, facing 1. Param 4 has no row here because its target depends on where the party stands.
constexpr WarpPlace kWarpPlaces[] = {
    {1, 8, 10, 8, 830, 240, 0},
    {2, 7, 1, 1, 190, 240, 1},
    {3, 9, 1, 8, 190, 240, 1},
    {5, 11, 15, 1, 830, 250, 0},
    {6, 10, 8, 4, 830, 280, 0},
};
constexpr int16_t kShortcutParam = 4;

// The shortcut out of the outer forests and the wasteland: from map name and
// room, to map, room, leader x, leader depth (the facing stays).
struct Shortcut {
    std::string_view mapName;
    int16_t fromX, fromY, map, roomX, roomY, x, y;
};
constexpr Shortcut kShortcuts[] = {
    {"南東の森", 1, 1, 1, 5, 5, 512, 400},
    {"南西の森", 5, 1, 1, 1, 5, 190, 260},
    {"北東の森", 1, 5, 1, 5, 1, 830, 260},
    {"北西の森", 5, 5, 1, 1, 1, 512, 130},
    {"荒地", 1, 1, 4, 5, 5, 512, 400},
};

// Changes the coordinates only; the caller still has to build the map and enter the room.
void MoveParty(int16_t roomX, int16_t roomY, int16_t x, int16_t y) {
    modMAP::RoomX = roomX;
    modMAP::RoomY = roomY;
    ActorX[1] = x;
    ActorY[1] = y;
}

}  // namespace

// ---- motions ----

void LeaderOrActorMotion(EventCommand& c) {
    if (!Within(c, "slot", c.Param, kLastFighterSlot)) return;
    // Slot 0 stands for the leader. The 1 is written back into the queue record itself. Slots 2 to
    // 4 pass the check but match neither branch below, so nothing happens to them.
    if (c.Param == 0) c.Param = 1;
    const int16_t slot = c.Param;
    if (slot == 1) {
        // A knocked-down or hurt leader is not stood up for a pose.
        if (LeaderHurtOrDown()) return;
        Ground(1);
        ActorJumpOffset[1] = 0;
        acKYOTU::Airborne = 0;
        ScriptMoveMode[1] = 0;
        // The leader's action is held as text in acKYOTU, whereas the other slots are switched
        // through their State in ActorTable.
        acKYOTU::ActionState = "ATKPOSE";
        FILELOAD::LoadSkillScript(1, c.Name);
    } else if (slot >= 5) {
        const auto s = static_cast<size_t>(slot);
        Ground(slot);
        ActorJumpOffset[s] = 0;
        ScriptMoveMode[s] = 0;
        FILELOAD::LoadSkillScript(slot, c.Name);
        ActorTable[s].State = StateTechnique;
    }
}

void CompanionMotion(EventCommand& c) {
    if (hensu::CompanionIndex <= 0) return;
    // The script name is the companion's key followed by the command's name, so one scene works
    // with whichever companion is present.
    FILELOAD::LoadSkillScript(4, ActorTable[4].Key + c.Name);
    ActorTable[4].State = StateTechnique;
}

void IdleActorMotion(EventCommand& c) {
    if (!Within(c, "slot", c.Param, kLastSlot)) return;
    ActorRecord& a = ActorTable[static_cast<size_t>(c.Param)];
    // An actor busy with something else is not interrupted; the motion is dropped and the scene
    // goes on.
    if (a.State != StateIdle) return;
    FILELOAD::LoadSkillScript(c.Param, c.Name);
    a.State = StateTechnique;
}

void ActorMotion(EventCommand& c) {
    if (!Within(c, "slot", c.Param, kLastSlot)) return;
    // Only the script is loaded; the actor's State stays as it was, unlike in the other motion
    // commands.
    FILELOAD::LoadSkillScript(c.Param, c.Name);
}

// ---- facings ----

void LeaderFacing(EventCommand& c) {
    int16_t& facing = ActorTable[1].Facing;
    switch (c.Param) {
        case 0: facing = 0; break;
        case 1: facing = 1; break;
        // Turns the leader by comparing positions: at x 300 with the companion at 400 the facing
        // becomes 1, and equal x also gives 1.
        case 2: facing = ActorX[1] <= ActorX[4] ? 1 : 0; break;
        case 3:
            if (!Within(c, "slot", c.A, kLastSlot)) return;
            facing = ActorX[1] <= ActorX[static_cast<size_t>(c.A)] ? 1 : 0;
            break;
        default: break;
    }
}

// The companion's sheet is stored the other way round from the leader's.
void CompanionFacing(EventCommand& c) {
    int16_t& facing = ActorTable[4].Facing;
    switch (c.Param) {
        // The values are the reverse of LeaderFacing's, so the same Param turns both the same way
        // on screen. Case 2 is mirrored too: equal x gives 0 here and 1 there.
        case 0: facing = 1; break;
        case 1: facing = 0; break;
        case 2: facing = ActorX[4] > ActorX[1] ? 1 : 0; break;
        default: break;
    }
}

void FaceLeaderSide(EventCommand& c) {
    if (!Within(c, "slot", c.Param, kLastSlot)) return;
    const auto s = static_cast<size_t>(c.Param);
    ActorTable[s].Facing = ActorX[1] > ActorX[s] ? 1 : 0;
}

void SetFacing(EventCommand& c) {
    if (!Within(c, "slot", c.Param, kLastSlot)) return;
    ActorTable[static_cast<size_t>(c.Param)].Facing = c.A;
}

// ---- placing and removing ----

void PlaceActor(EventCommand& c) {
    if (!Within(c, "slot", c.Param, kLastFighterSlot)) return;
    const auto s = static_cast<size_t>(c.Param);
    // A coordinate of 0 means keep the present one: A 0 with B 260 changes the depth alone.
    // Grounding comes last so that it works on the new place.
    if (c.A != 0) ActorX[s] = c.A;
    if (c.B != 0) ActorY[s] = c.B;
    Ground(c.Param);
}

void RemoveActor(EventCommand& c) {
    if (!Within(c, "slot", c.Param, kLastSlot)) return;
    ActorTable[static_cast<size_t>(c.Param)].State = StateFree;
}

void JoinCompanion(EventCommand&) { dataMAP4::JoinCompanionFromSlot6(); }

void PlaceLiv(EventCommand&) { dataMAP1::PlaceLivInScene(); }

// ---- fades and light ----

void FadeIn(EventCommand&) {
    modMAP::ApplyRoomLighting();
    // The recollection tints are written after the room's lighting so that they have the last
    // word; 0 keeps the room's own. The fade then runs from black to whichever tint stands.
    if (dataKAISOU::RecollectionTint == 1) {
        bg::BackdropTint = 0xFFFFFF;
        bg::SceneTint = 0xFFFFFF;
    } else if (dataKAISOU::RecollectionTint == 2) {
        bg::BackdropTint = 0xFFAA66;
        bg::SceneTint = 0xFFBB77;
    }
    bg::StartColorFade(0, bg::BackdropTint);
}

void FadeOut(EventCommand&) { bg::StartColorFade(bg::BackdropTint, 0); }

void EnterRoomAgain(EventCommand&) {
    modMAP::EnterRoom();
    // BackdropTint is read after the room entry, so the fade ends at the tint that entry leaves.
    bg::StartColorFade(0, bg::BackdropTint);
}

void SetOutdoorLight(EventCommand& c) { modMAP::CurrentRoom().OutdoorLight = c.Param; }

void SetTimeOfDay(EventCommand& c) { bg::TimeOfDay = c.Param; }

void ShakeScreen(EventCommand& c) {
    bg::ShakeFrames = c.Param;
    // Only a shake of exactly 10 frames brings the sound; other lengths are silent.
    if (c.Param == 10) PlayDefSound("bikkuri1");
}

// ---- music and sound ----

void PlayMusic(EventCommand& c) { angouVOX::PlayMusic(c.Name); }

void FadeOutMusic(EventCommand& c) { angouVOX::FadeOutMusic(c.A); }

void PlaySound(EventCommand& c) { PlayDefSound(c.Name); }

// ---- story state ----

void SetProgressCounter(EventCommand& c) {
    if (!Within(c, "progress counter", c.Param, static_cast<int16_t>(hensu::ProgressCounters.size() - 1))) return;
    hensu::ProgressCounters[static_cast<size_t>(c.Param)] = c.A;
}

void SetStoryFlag(EventCommand& c) {
    if (!Within(c, "story flag", c.Param, static_cast<int16_t>(hensu::StoryFlags.size() - 1))) return;
    hensu::StoryFlags[static_cast<size_t>(c.Param)] = c.A;
}

void LockArena(EventCommand&) {
    modMAP::CurrentRoom().ArenaLock = 1;
    modMAP::CautionBannerTimer = 0;
    modMAP::CautionBannerX = -480;
}

// ---- the party and the maps ----

void ChangeLeader(EventCommand& c) {
    if (c.Param < 1 || c.Param > 5) {
        std::fprintf(stderr, "event command 46: leader %d is outside 1 to 5; nothing changed\n", c.Param);
        return;
    }
    // Must run while LeaderIndex still names the old leader; the steps after the change work for
    // the new one.
    modCASTSET::StoreLeaderState();
    hensu::LeaderIndex = c.Param;
    modCASTSET::ApplyEquipmentStats();
    modCASTSET::LoadCastPortraits();
    modCASTSET::LoadWeaponPicture();
    bg::BackdropTint = 0;
    modMAP::EnterRoom();
    acKYOTU::ActionState = "ATKPOSE";
    // The script name is built after the room entry, from the key slot 1 holds by then.
    FILELOAD::LoadSkillScript(1, ActorTable[1].Key + "sta1");
    if (hensu::CompanionIndex > 0) {
        FILELOAD::LoadSkillScript(4, ActorTable[4].Key + "comB1");
        ActorTable[4].State = StateTechnique;
    }
}

void Warp(EventCommand& c) {
    // The level is cleared even when no warp matches the Param.
    modMAP::MapLevel = 0;
    for (const WarpPlace& p : kWarpPlaces) {
        if (p.param != c.Param) continue;
        // The enemies are stored before MoveParty, while RoomX and RoomY still name the room being
        // left.
        modMAP::StoreRoomEnemies();
        MoveParty(p.roomX, p.roomY, p.x, p.y);
        ActorTable[1].Facing = p.facing;
        modMAP::BuildMapByNumber(p.map);
        modMAP::EnterRoomAfterMove();
        return;
    }
    if (c.Param != kShortcutParam) return;
    modMAP::StoreRoomEnemies();
    for (const Shortcut& s : kShortcuts) {
        // Map name and both room numbers must match: room (1, 1) of the first row's forest leads
        // to map 1, room (5, 5), at (512, 400).
        if (modMAP::MapName != s.mapName || modMAP::RoomX != s.fromX || modMAP::RoomY != s.fromY) continue;
        MoveParty(s.roomX, s.roomY, s.x, s.y);
        modMAP::BuildMapByNumber(s.map);
        // Stops at the first match, since the place compared above has just been changed.
        break;
    }
    // Reached without a match as well; the party then enters the room it already stands in.
    modMAP::EnterRoomAfterMove();
}

void LeaveThroughEdge(EventCommand& c) {
    // LeaveRoom gets a copy, so the record's Param stays as the scene wrote it.
    int16_t exit = c.Param;
    modMAP::LeaveRoom(exit);
    modMAP::EnterRoom();
}

// ---- recollections, saving, pages ----

void EnterRecollection(EventCommand& c) {
    // A refused recollection moves nobody, so the room is not entered again and the scene carries
    // on.
    if (dataKAISOU::EnterRecollection(c.Param)) modMAP::EnterRoom();
}

void LeaveRecollectionAndEnter(EventCommand&) {
    dataKAISOU::RecollectionTint = 0;
    dataKAISOU::LeaveRecollection();
    // LeaveRecollection only restores the room numbers, place and party; this entry makes the
    // restored room live.
    modMAP::EnterRoom();
}

// Leaves the room entry to a later command, such as 226, which first leaves the restored room
// through an edge.
void LeaveRecollection(EventCommand&) {
    dataKAISOU::RecollectionTint = 0;
    dataKAISOU::LeaveRecollection();
}

void OpenSaveScreen(EventCommand&) {
    bg::StartColorFade(0, bg::BackdropTint);
    // The mode is set before InitFileSelect so that the setup already finds it.
    modFILE::FileScreenMode = 2;
    modFILE::InitFileSelect();
}

void OpenPages(EventCommand&) { stageNameWindow::OpenStageWindow(); }

}  // namespace KAIWA::commands
