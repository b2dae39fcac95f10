#include "actors/FieldHud.h"

namespace FieldHud {

int16_t HpFlashTimer = 0;
int16_t ChargeFlashTimer = 0;

// STAND-IN: empty until its module is built.
void DrawFieldHud() {}

}  // namespace FieldHud
