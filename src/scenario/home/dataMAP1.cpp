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

void SetEventCommand(int16_t index, int16_t kind, int16_t param, const std::string& name, int16_t a, int16_t b,
                     const std::string& text) {
    // A scene that counts past the queue must not write over what lies
    // beside it: the command is dropped and named, and the runner ends the
    // scene where the queue ends.
    if (index < 0 || index > 145) {
        std::fprintf(stderr, "event queue: index %d is outside 0 to 145; command %d not written\n", index, kind);
        return;
    }
    EventCommand& c = EventQueue[static_cast<size_t>(index)];
    c.Kind = kind;
    c.Param = param;
    c.Name = name;
    c.A = a;
    c.B = b;
    c.Text = text;
    SceneQueued = 1;
}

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
