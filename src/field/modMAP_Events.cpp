// The switchboard between the rooms and the map modules' events, and the
// start of a scene.
//
// The rows name the module by a map number that it builds (the temples of
// several floors by their first floor); its procedures come from the map
// module registration (MapModules.cpp). A module not written yet is skipped.
#include "field/modMAP.h"

#include <string_view>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Skill.h"
#include "enemies/tekiACT.h"
#include "events/KAIWA.h"
#include "events/dataKAISOU.h"
#include "field/MapModules.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "scenario/home/dataMAP1.h"

namespace modMAP {

int16_t EventResult = 0;

namespace {

enum class Match : uint8_t {
    Name,     // MapName is the name
    Prefix,   // the first three characters of MapName are the name
    AnyName,  // every map
};

bool NameMatches(Match match, std::string_view name) {
    switch (match) {
        case Match::Name: return MapName == name;
        case Match::Prefix: return vb::Left(MapName, 3) == name;
        case Match::AnyName: return true;
    }
    return false;
}

struct EventRow {
    Match match;
    std::string_view name;
    int16_t module;  // the map number whose module's MapEvent is called
};

// test on MapName, dispatcher (by its module's map number). Every matching
// row runs, in this order.
constexpr EventRow kEventRows[] = {
    {Match::Name, "安らぎの森", 1},    // dataMAP1
    {Match::Name, "北東の森", 2},      // dataMAP2
    {Match::Name, "南西の森", 3},      // dataMAP3
    {Match::Name, "南東の森", 4},      // dataMAP4
    {Match::Name, "北西の森", 5},      // dataMAP5
    {Match::Name, "地神殿外庭", 6},    // dataMAP6
    {Match::Name, "風神殿外庭", 11},   // dataMAP11
    {Match::Name, "海岸", 7},          // dataMAP7
    {Match::Name, "荒地", 8},          // dataMAP8
    {Match::Name, "魔法の森", 9},      // dataMAP9
    {Match::Name, "光外庭", 10},       // dataMAP10
    {Match::Prefix, "地神殿", 24},     // dataMAP_TI
    {Match::Prefix, "水神殿", 23},     // dataMAP_MI
    {Match::Prefix, "風神殿", 27},     // dataMAP_KA
    {Match::Name, "炎神殿", 22},       // dataMAP_HI
    {Match::Name, "闇神殿", 33},       // dataMAP_YA
    {Match::Name, "魔神殿", 36},       // dataMAP_MA
    {Match::Prefix, "光神殿", 34},     // dataMAP_LI
    {Match::Name, "光神控", 37},       // dataMAP_LIH
};

constexpr int16_t kAnyRoom = -1;

struct HookRow {
    Match match;
    std::string_view name;
    int16_t roomX, roomY;  // kAnyRoom: every room
    int16_t module;        // the map number whose module's RoomEnterHook is called
    void (*call)();        // instead of a module's hook
};

// test on MapName, room, hook (by its module's map number, or a procedure).
// Every matching row runs, in this order.
constexpr HookRow kHookRows[] = {
    {Match::Name, "安らぎの森", kAnyRoom, kAnyRoom, 1, nullptr},  // dataMAP1
    {Match::Name, "北西の森", kAnyRoom, kAnyRoom, 5, nullptr},    // dataMAP5
    {Match::Name, "北東の森", kAnyRoom, kAnyRoom, 5, nullptr},    // dataMAP5, the same empty hook
    {Match::Name, "南東の森", kAnyRoom, kAnyRoom, 4, nullptr},    // dataMAP4
    {Match::Name, "南西の森", 3, 4, 3, nullptr},                  // dataMAP3, room (3, 4) only
    {Match::Name, "水神殿", kAnyRoom, kAnyRoom, 23, nullptr},     // dataMAP_MI
    {Match::Prefix, "地神殿", kAnyRoom, kAnyRoom, 24, nullptr},   // dataMAP_TI
    {Match::Prefix, "風神殿", kAnyRoom, kAnyRoom, 27, nullptr},   // dataMAP_KA
    {Match::Name, "炎神殿", kAnyRoom, kAnyRoom, 22, nullptr},     // dataMAP_HI
    {Match::Name, "闇神殿", kAnyRoom, kAnyRoom, 33, nullptr},     // dataMAP_YA
    {Match::Prefix, "光神殿", kAnyRoom, kAnyRoom, 34, nullptr},   // dataMAP_LI
    {Match::Name, "魔神殿", kAnyRoom, kAnyRoom, 36, nullptr},     // dataMAP_MA
    {Match::Name, "魔法の森", kAnyRoom, kAnyRoom, 9, nullptr},    // dataMAP9
    {Match::Name, "光神控", kAnyRoom, kAnyRoom, 37, nullptr},     // dataMAP_LIH
    {Match::AnyName, "", 0, 0, 0, dataKAISOU::PlayRecollectionScene},  // the recollection stage
};

bool RoomMatches(const HookRow& row) {
    return (row.roomX == kAnyRoom || row.roomX == RoomX) && (row.roomY == kAnyRoom || row.roomY == RoomY);
}

}  // namespace

void RunMapEvents(int16_t& trigger) {
    EventResult = 0;
    for (const EventRow& row : kEventRows) {
        if (!NameMatches(row.match, row.name)) continue;
        if (auto* dispatch = FindMapModule(row.module).MapEvent) dispatch(trigger);
    }
    if (EventResult != -1) {
        StartMapEvent();
    } else {
        // A declined trigger plays nothing, and what was written for it is
        // not played by a later one either.
        dataMAP1::SceneQueued = 0;
    }
}

void RunRoomEnterHooks() {
    for (const HookRow& row : kHookRows) {
        if (!NameMatches(row.match, row.name) || !RoomMatches(row)) continue;
        if (row.call) {
            row.call();
        } else if (auto* hook = FindMapModule(row.module).RoomEnterHook) {
            hook();
        }
    }
}

void StartMapEvent() {
    using namespace ActorSlots;
    // A trigger that no dispatcher answers (an unmatched name, a room that
    // no module handles) would run what the queue still holds from an
    // earlier scene: only a scene written since then is played.
    if (dataMAP1::SceneQueued == 0) return;
    dataMAP1::SceneQueued = 0;
    hensu::TalkMode = 1;
    dataMAP1::EventCursor = 0;
    for (size_t w = 1; w <= 2; ++w) {
        KAIWA::TalkWindows[w].Active = 0;
        KAIWA::TalkWindows[w].Shown.clear();
    }
    KAIWA::EventPicture2Shown = 0;
    tekiACT::RoomClearTalkDelay = 0;

    acKYOTU::QueuedState.clear();
    acKYOTU::QueuedMotion.clear();
    acKYOTU::AttackKeyLatch = 0;
    acKYOTU::ChargeMeter = 0;
    acKYOTU::HeldRight = 0;
    acKYOTU::HeldLeft = 0;
    acKYOTU::HeldUp = 0;
    acKYOTU::HeldDown = 0;

    for (int s = 1; s <= 10; ++s) {
        ScriptMoveMode[s] = 0;
        TrailOn[s] = 0;
    }
    for (int s = 5; s <= 10; ++s)
        if (ActorTable[s].State > 0 && ActorTable[s].MaxHp > 0) {
            ActorTable[s].State = 1;
            ScriptMoveMode[s] = 0;
        }
    if (hensu::CompanionIndex > 0) {
        ScriptMoveMode[4] = 0;
        if (ActorTable[4].State >= 2) FILELOAD::LoadSkillScript(4, ActorTable[4].Key + "kam1");
        ActorTable[4].State = 1;
    }
    // A room entry inside a running scene (its room, map and recollection
    // commands) hands the new scene to that scene's runner, which goes on
    // from the cursor: run here as well, the new scene would be played
    // twice and the old one go on behind it.
    if (KAIWA::RunnerDepth > 0) return;
    KAIWA::RunEventCommands();
}

}  // namespace modMAP
