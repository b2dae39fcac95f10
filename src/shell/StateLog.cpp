#include "shell/StateLog.h"

#include <cstdio>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "events/KAIWA.h"
#include "field/modMAP.h"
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

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

void Line(const char* what) {
    if (!g_log.File()) return;
    std::fprintf(g_log.File(), "%lld %s %s\n", static_cast<long long>(FormVM::PassCount), what, Describe().c_str());
}

void OnRoomEntry() { Line("enter"); }

}  // namespace

std::string Describe() {
    using namespace ActorSlots;
    const auto i = [](long long v) { return std::to_string(v); };
    std::string s;
    s += "mode=" + i(FormVM::GameMode);
    s += " map=" + i(modMAP::GetMapNumber());
    s += " room=" + i(modMAP::RoomX) + "," + i(modMAP::RoomY);
    s += " x=" + Number(ActorX[1]) + " y=" + Number(ActorY[1]);
    s += " action=" + (acKYOTU::ActionState.empty() ? std::string("-") : acKYOTU::ActionState);
    s += " leader=" + i(hensu::LeaderIndex) + " companion=" + i(hensu::CompanionIndex);
    s += " chapter=" + i(hensu::ProgressCounters[1]);
    s += " talk=" + i(hensu::TalkMode) + " cursor=" + i(dataMAP1::EventCursor);
    s += " windows=" + i(KAIWA::TalkWindows[1].Active) + "," + i(KAIWA::TalkWindows[2].Active);
    s += " file=" + i(modFILE::FileScreenMode);
    s += " hp=" + i(ActorTable[1].Hp);
    s += " healing=" + i(DATAWEPITEM::WeaponTable[15][1].Owned);
    s += " money=" + i(hensu::Money);
    std::string flags;
    for (size_t f = 0; f < hensu::StoryFlags.size(); ++f)
        if (hensu::StoryFlags[f] != 0) flags += (flags.empty() ? "" : ",") + i(static_cast<long long>(f)) + ":" + i(hensu::StoryFlags[f]);
    s += " flags=" + (flags.empty() ? std::string("-") : flags);
    std::string actors;
    for (int slot = 4; slot <= 10; ++slot) {
        const ActorRecord& a = ActorTable[static_cast<size_t>(slot)];
        if (a.State == StateFree) continue;
        actors += (actors.empty() ? "" : ",") + i(slot) + ":" + (a.Key.empty() ? std::string("-") : a.Key) + ":" +
                  i(a.State) + ":" + i(a.Hp);
    }
    s += " actors=" + (actors.empty() ? std::string("-") : actors);
    return s;
}

bool Open(const std::filesystem::path& file) {
    if (!g_log.Open(file, "state log")) return false;
    modMAP::RoomEntryHook = OnRoomEntry;
    return true;
}

void WritePass() { Line("frame"); }

bool Close() {
    modMAP::RoomEntryHook = nullptr;
    return g_log.Close();
}

}  // namespace StateLog
