#include "scenario/home/dataMAP1.h"

namespace dataMAP1 {

std::array<EventCommand, 146> EventQueue{};

void SetEventCommand(int16_t index, int16_t kind, int16_t param, const std::string& name, int16_t a, int16_t b,
                     const std::string& text) {
    if (index < 0 || index > 145) return;
    EventCommand& c = EventQueue[static_cast<size_t>(index)];
    c.Kind = kind;
    c.Param = param;
    c.Name = name;
    c.A = a;
    c.B = b;
    c.Text = text;
}

void ResetDataMap1() { EventQueue.fill(EventCommand{}); }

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
