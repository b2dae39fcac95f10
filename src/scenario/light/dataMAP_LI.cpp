#include "scenario/light/dataMAP_LI.h"

namespace dataMAP_LI {

void BuildLightTempleGrid() {}
void BuildLightTempleGrid2() {}
void RenderLightTempleBackdrop() {}
void RenderLightTempleLayer1() {}
void RenderLightTempleLayer2() {}

}  // namespace dataMAP_LI
