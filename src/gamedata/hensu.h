// Shared game variables that no single module owns.
#pragma once

#include <array>
#include <cstdint>

namespace hensu {

// 0 in field play; 3 while the main menu or the status screen is open over
// the field. While it is not 0 the actors' counters, timers and movement
// stand still.
extern int16_t FieldState;

// 1 while a conversation or scene runs: the field then shows the message
// windows and ignores the leader's input.
extern int16_t TalkMode;

// The play clock (saved with the game): 60 field frames count as a second.
extern int16_t PlayFrames;
extern int16_t PlaySeconds;
extern int16_t PlayMinutes;
extern int16_t PlayHours;

// The controlled character (CastTable index: 1 tia, 2 mor, 3 cro, 4 liv,
// 5 ril) and the companion model (CompanionTable index, 0 none).
extern int16_t LeaderIndex;
extern int16_t CompanionIndex;

// Falls the leader may still take; the game is over when one ends at 0.
extern int16_t Lives;

// The party's money and bonus points.
extern int32_t Money;
extern int32_t BonusPoints;

// The shared latch of the decide keys (and of the field's menu key): a key
// acts only while it is 0; it returns to 0 once none of its keys is held.
extern int16_t ConfirmLatch;
// The shared latch of the cancel keys.
extern int16_t CancelLatch;

// 1 once the title has been shown: the field draws the item-get pop-up only
// while it is 1 (its timer runs down all the same).
extern int16_t ItemPopupEnabled;

// The enemy slot that holds the leader (below 5: nobody), and where the held
// leader is placed relative to its holder (x mirrored by the holder's facing).
extern int16_t PlayerHolder;
extern int16_t HoldOffsetX;
extern int16_t HoldOffsetY;
extern int16_t HoldOffsetHeight;

// The story's event flags (0 to 200) and the chapter (entry 1) with the
// per-area scene counters (0 to 20). Flag 64 is the grade of the heal item.
extern std::array<int16_t, 201> StoryFlags;
extern std::array<int16_t, 21> ProgressCounters;

// Puts every shared game variable back to its start value (tests).
void ResetGameState();

}  // namespace hensu
