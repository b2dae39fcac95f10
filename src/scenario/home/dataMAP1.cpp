#include "scenario/home/dataMAP1.h"

#include <cstdio>

#include "gamedata/hensu.h"

namespace dataMAP1 {

std::array<EventCommand, 146> EventQueue{};
int16_t EventCursor = 0;
int16_t SceneQueued = 0;
int16_t PamCuePending = 0;
int16_t SwapCandidate = 0;
int32_t AnswerHealYesCalls = 0;
int32_t AnswerHealNoCalls = 0;
int32_t AnswerChangeLeaderCalls = 0;
int32_t AnswerKeepLeaderCalls = 0;

namespace {

// The record at `index` for a command of `kind`; a scene that counts past
// the queue must not write over what lies beside it: the command is dropped
// and named, and the runner ends the scene where the queue ends.
EventCommand* RecordToWrite(int16_t index, int16_t kind) {
    if (index < 0 || index > 145) {
        std::fprintf(stderr, "event queue: index %d is outside 0 to 145; command %d not written\n", index, kind);
        return nullptr;
    }
    SceneQueued = 1;
    return &EventQueue[static_cast<size_t>(index)];
}

}  // namespace

void SetEventCommand(int16_t index, int16_t kind, int16_t param, const std::string& name, int16_t a, int16_t b,
                     const std::string& text) {
    EventCommand* c = RecordToWrite(index, kind);
    if (!c) return;
    c->Kind = kind;
    c->Param = param;
    c->Name = name;
    c->A = a;
    c->B = b;
    c->Text = text;
}

void SetEventKindAndParam(int16_t index, int16_t kind, int16_t param) {
    EventCommand* c = RecordToWrite(index, kind);
    if (!c) return;
    c->Kind = kind;
    c->Param = param;
}

// Nothing to do: no talk is ever given a name or read from a file (the
// spawner's and the leader's recovery hook only).
void StartTalk(const std::string&) {}

void ResetDataMap1() {
    EventQueue.fill(EventCommand{});
    EventCursor = 0;
    SceneQueued = 0;
    PamCuePending = 0;
    SwapCandidate = 0;
}

std::array<int16_t, 5> TradeWantClass{};
std::array<int16_t, 5> TradeWantNumber{};
std::array<int16_t, 5> TradeWantCount{};
std::array<int16_t, 5> TradeRewardCount{};
std::array<int16_t, 5> TradeRewardNumber{};
std::array<int16_t, 5> TradeTitleClass{};

void ResetTradeRequests() {
    for (auto* a : {&TradeWantClass, &TradeWantNumber, &TradeWantCount, &TradeRewardCount, &TradeRewardNumber,
                    &TradeTitleClass})
        a->fill(0);
}

}  // namespace dataMAP1
