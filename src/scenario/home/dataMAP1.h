// The home forest (map 1), and the event queue every scene of the game is
// written into.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dataMAP1 {

// One event command of a scene.
struct EventCommand {
    int16_t Kind = 0;   // command kind; 0 ends the scene
    std::string Name;   // face, motion, music, sound or picture name, by kind
    int16_t A = 0;      // first number (x, frames, value, facing, by kind)
    int16_t B = 0;      // second number (y)
    int16_t Param = 0;  // actor slot, window style, index, destination
    std::string Text;   // message text with its in-text codes
};

// The scene being played, 0 to 145. Index 0 is never run; a scene occupies
// 1 to n and ends with a record of kind 0 at n + 1. Never cleared.
extern std::array<EventCommand, 146> EventQueue;

// Writes EventQueue(index).
void SetEventCommand(int16_t index, int16_t kind, int16_t param, const std::string& name, int16_t a, int16_t b,
                     const std::string& text);

// Empties the queue (program start; tests).
void ResetDataMap1();

// The four trade requests of the rest house (entries 1 to 4): the wanted
// item's cell of WeaponTable and count, the reward (a usable item, class 15)
// and its count, and the title class the roll gives. Saved with the game; a
// new game does not clear them.
extern std::array<int16_t, 5> TradeWantClass;
extern std::array<int16_t, 5> TradeWantNumber;
extern std::array<int16_t, 5> TradeWantCount;
extern std::array<int16_t, 5> TradeRewardCount;
extern std::array<int16_t, 5> TradeRewardNumber;
extern std::array<int16_t, 5> TradeTitleClass;
// Empties the requests (program start; tests).
void ResetTradeRequests();

}  // namespace dataMAP1
