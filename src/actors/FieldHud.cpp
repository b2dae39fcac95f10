#include "actors/FieldHud.h"

namespace FieldHud {

int16_t HpFlashTimer = 0;

void DrawFieldHud() {}

}  // namespace FieldHud
