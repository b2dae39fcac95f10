/*
 * Turns the game's global state into lines of text and appends them to one RunLog. Open installs
 * three hooks, for room entries, saves and loads, and the main loop adds a line per pass through
 * WritePass. All lines go through Line, which puts the pass number in front and drops the text
 * when no log is open. The load hook only raises a flag; the next room entry writes that line
 * before its own. Close takes the hooks out again.
 */
#include "shell/StateLog.h"

#include <cstdio>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "field/modMAP.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/Records.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/FrameGlobals.h"
#include "scenario/home/dataMAP1.h"
#include "shell/FormVM.h"
#include "shell/RunLog.h"

namespace StateLog {

namespace {

FormVM::RunLog g_log;

// %g drops trailing zeros and keeps six significant digits: 300 is written as 300, 12.5 as 12.5.
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

void Line(const char* what, const std::string& fields) {
    if (!g_log.File()) return;
    std::fprintf(g_log.File(), "%lld %s %s\n", static_cast<long long>(FormVM::PassCount), what, fields.c_str());
}

// A slot was loaded: its line is written as the room it holds is entered,
// the party set up from it.
bool g_loadPending = false;

void OnRoomEntry() {
    if (g_loadPending) {
        // Lowered here so that one load gives one line, however many rooms follow.
        g_loadPending = false;
        Line("load", DescribeSaved());
    }
    Line("enter", Describe());
}

void OnSaved(int16_t) { Line("save", DescribeSaved()); }

void OnLoaded(int16_t) { g_loadPending = true; }

}  // namespace

std::string DescribeSaved() {
    using namespace ActorSlots;
    const auto i = [](long long v) { return std::to_string(v); };
    std::string s;
    s += "map=" + i(modMAP::GetMapNumber());
    s += " room=" + i(modMAP::RoomX) + "," + i(modMAP::RoomY);
    s += " x=" + Number(ActorX[1]) + " y=" + Number(ActorY[1]);
    s += " leader=" + i(hensu::LeaderIndex) + " companion=" + i(hensu::CompanionIndex);
    s += " chapter=" + i(hensu::ProgressCounters[1]);
    s += " hp=" + i(ActorTable[1].Hp);
    // A negative index turns into a huge size_t, so the one comparison below catches both ends and
    // the level reads 0.
    const size_t leader = static_cast<size_t>(hensu::LeaderIndex);
    s += " level=" + i(leader < FILESYSTEM::CastTable.size() ? FILESYSTEM::CastTable[leader].Level : 0);
    s += " healing=" + i(DATAWEPITEM::WeaponTable[15][1].Owned);
    s += " money=" + i(hensu::Money);
    std::string staffs;
    for (size_t n = 1; n <= 6; ++n) staffs += (n > 1 ? "," : "") + i(DATAWEPITEM::WeaponTable[17][n].Owned);
    s += " staffs=" + staffs;
    // The numbered flags only: entry 0, which picking up a room item without
    // a flag of its own sets, is not kept by a save.
    std::string flags;
    // Flag 3 at 1 and flag 12 at 2 give "3:1,12:2".
    for (size_t f = 1; f < hensu::StoryFlags.size(); ++f)
        if (hensu::StoryFlags[f] != 0) flags += (flags.empty() ? "" : ",") + i(static_cast<long long>(f)) + ":" + i(hensu::StoryFlags[f]);
    s += " flags=" + (flags.empty() ? std::string("-") : flags);
    return s;
}

std::string Describe() {
    using namespace ActorSlots;
    const auto i = [](long long v) { return std::to_string(v); };
    std::string s;
    s += "mode=" + i(FormVM::GameMode);
    s += " action=" + (acKYOTU::ActionState.empty() ? std::string("-") : acKYOTU::ActionState);
    s += " talk=" + i(hensu::TalkMode) + " cursor=" + i(dataMAP1::EventCursor);
    s += " windows=" + i(KAIWA::TalkWindows[1].Active) + "," + i(KAIWA::TalkWindows[2].Active);
    s += " file=" + i(modFILE::FileScreenMode);
    s += " " + DescribeSaved();
    std::string actors;
    for (int slot = 4; slot <= 10; ++slot) {
        const ActorRecord& a = ActorTable[static_cast<size_t>(slot)];
        // Free slots leave no gap in the list, which is why each entry starts with its slot
        // number.
        if (a.State == StateFree) continue;
        actors += (actors.empty() ? "" : ",") + i(slot) + ":" + (a.Key.empty() ? std::string("-") : a.Key) + ":" +
                  i(a.State) + ":" + i(a.Hp);
    }
    s += " actors=" + (actors.empty() ? std::string("-") : actors);
    return s;
}

bool Open(const std::filesystem::path& file) {
    if (!g_log.Open(file, "state log")) return false;
    // A load noted under an earlier log must not put a line into this one.
    g_loadPending = false;
    modMAP::RoomEntryHook = OnRoomEntry;
    FILELOAD::SavedHook = OnSaved;
    FILELOAD::LoadedHook = OnLoaded;
    return true;
}

void WritePass() {
    // Line would drop the text anyway; asking first saves building the description on every pass
    // of a run without a log.
    if (g_log.File()) Line("frame", Describe());
}

bool Close() {
    // Unhooked before the file closes, whether or not the log was ever open.
    modMAP::RoomEntryHook = nullptr;
    FILELOAD::SavedHook = nullptr;
    FILELOAD::LoadedHook = nullptr;
    return g_log.Close();
}

}  // namespace StateLog
