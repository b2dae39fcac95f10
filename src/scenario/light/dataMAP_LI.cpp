#include "scenario/light/dataMAP_LI.h"

namespace dataMAP_LI {

// STAND-IN: empty until its module is built.
void RenderLightTempleBackdrop() {}
// STAND-IN: empty until its module is built.
void RenderLightTempleLayer1() {}
// STAND-IN: empty until its module is built.
void RenderLightTempleLayer2() {}

}  // namespace dataMAP_LI
