#include "screens/modmenuSTS.h"

namespace modmenuSTS {

int16_t StatusCursor = 0;
int16_t StatusLevel = 0;
int32_t OpenStatusScreenCalls = 0;
int32_t EquipSelectedItemCalls = 0;

// STAND-IN: empty until its module is built.
void StatusScreenFrame() {}

// STAND-IN (status screen): counts the opening; the main menu stays open.
void OpenStatusScreen() { ++OpenStatusScreenCalls; }

// STAND-IN (status screen): counts the request; nothing is equipped.
void EquipSelectedItem() { ++EquipSelectedItemCalls; }

void ResetStatusScreen() {
    StatusCursor = 0;
    StatusLevel = 0;
    OpenStatusScreenCalls = 0;
    EquipSelectedItemCalls = 0;
}

}  // namespace modmenuSTS
