// The load and save screen (game mode 11): six slot panels in two columns of
// three, with a back row below them; and the optional reaction setting.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace modFILE {

// 1 load (from the title's continue row), 2 save (from a scene's save
// command); the openers set it.
extern int16_t FileScreenMode;
// The cursor: column 1 or 2, row 1 to 3 a slot, 4 the back row. The slot
// under it is (column - 1) x 3 + row.
extern int16_t FileCursorColumn;
extern int16_t FileCursorRow;
// 1 while the screen is being left by cancel.
extern int16_t FileBackChosen;
// Per slot 1 to 6: the leader index of its save, 0 when it holds no sound save.
extern std::array<int16_t, 7> SlotLeader;
// Per slot: why its data.vrm could not be read ("" when it has none or it is
// sound).
extern std::array<std::string, 7> SlotFault;
// Where each slot's 256 x 128 panel is composed in ForegroundTarget and where
// it is shown.
extern std::array<int16_t, 7> PanelSourceX;
extern std::array<int16_t, 7> PanelSourceY;
extern std::array<int16_t, 7> PanelScreenX;
extern std::array<int16_t, 7> PanelScreenY;
// What PeekSaveSlot read of the last slot it looked at.
extern int16_t SlotHours;
extern int16_t SlotMinutes;
extern int16_t SlotSeconds;
extern int16_t SlotLevel;
extern int32_t SlotExp;
extern int32_t SlotMaxHp;
extern int32_t SlotHp;
extern std::string SlotMapName;
// Frames left until a held direction moves the cursor again.
extern int16_t FileRepeatLeft;
extern int16_t FileRepeatRight;
extern int16_t FileRepeatUp;
extern int16_t FileRepeatDown;

// True (-1) when "\SAVE\ryona.txt" switches the alternative damage reactions
// on; the characters' damage reactions read it.
extern int16_t AltReactionMode;

// Opens the screen in the mode FileScreenMode holds.
void InitFileSelect();
// One frame of the file screen.
void FileSelectFrame();
// Reads slot n's save for its panel.
void PeekSaveSlot(int16_t n);
// Composes the six panels into ForegroundTarget.
void RenderSlotPanels();
void FileSelectInput();
void ConfirmFileSlot();
void CancelFileSelect();
// The choice made, once the fade to dark has ended.
void ExecuteFileSelectChoice();
// Texture slot 35: the panels' portraits.
void LoadFileScreenPicture();
// Reads the optional one-line file "\SAVE\ryona.txt" (start-up).
void ReadRyonaSetting();

// The place name a panel shows for a stored map name.
std::string_view PlaceName(std::string_view mapName);

// Puts the screen's state back to its start (tests).
void ResetFileScreen();

}  // namespace modFILE
