#include "actors/FieldHud.h"

namespace FieldHud {

int16_t HpFlashTimer = 0;
int16_t ChargeFlashTimer = 0;

void DrawFieldHud() {}

}  // namespace FieldHud
