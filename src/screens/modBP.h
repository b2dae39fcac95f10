// The bonus-point screen (game mode 4), where bonus points buy roster
// entries (characters, the healer, companion models), and the partner screen
// (game mode 5), where an owned companion model becomes the companion. Both
// draw one layout: the entry's portrait large on the left and the roster
// panel (page texture B) on the right. Both go back to the field by letting
// the scene that opened them go on.
#pragma once

#include <cstdint>

#include "platform/DX3DM.h"

namespace modBP {

// The roster entry shown, 1 to 30.
extern int16_t RosterCursor;
// The row the cursor marks: 1 the action row (buy, or choose), 2 the end row.
extern int16_t RosterFocus;
// Frames left until a held direction acts again.
extern int16_t RosterRepeatLeft;
extern int16_t RosterRepeatRight;
extern int16_t RosterRepeatUp;
extern int16_t RosterRepeatDown;
// The list's area, cleared to opaque white every frame.
extern DX3DM::RECT RosterListRect;

// Open the screens (from a scene's question; the partner screen also from
// the main menu's item).
void OpenBonusPointScreen();
void OpenPartnerSelectScreen();

// One frame of game mode 4 or 5, and the keys of each screen.
void BonusPointFrame();
void PartnerSelectFrame();
void BonusPointInput();
void PartnerSelectInput();

// True when the current screen shows the entry: the bonus-point screen every
// entry on sale or owned, the partner screen the owned entries from 10 on.
bool EntryShown(int16_t entry);
// Buys the entry under the cursor with bonus points.
void BuyRosterEntry();
// Move the cursor to the next or previous entry the current screen shows,
// wrapping round. One round at most: with nothing to show the cursor stays.
void NextRosterEntry();
void PrevRosterEntry();
// The partner screen's choice: the entry under the cursor becomes the
// companion, installed at the leader's place on the ground, and the scene
// goes on.
void ChoosePartner();

// Installs the companion model CompanionIndex in actor slot 4: its stats,
// pictures, weapon and stance script, in its technique state. It does not
// move the slot. The partner screen and a companion joining in a scene use
// it; a model outside the companion table installs nothing.
void SetupCompanion();

// Composes the roster panel of the entry under the cursor into page texture
// B and loads the entry's portrait into texture slot 66. Called when a
// screen opens, pages or buys, never every frame.
void ComposeRosterPanel();

void ResetBonusPointScreens();

}  // namespace modBP
