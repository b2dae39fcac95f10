#include "screens/modShop.h"

#include "events/KAIWA.h"
#include "platform/FrameGlobals.h"

namespace modShop {

// STAND-IN: empty until its module is built.
void ShopFrame() {}

int32_t OpenShopCalls = 0;

void OpenShop() {
    // STAND-IN (shop): the shop closes as soon as it opens, and the scene goes on.
    ++OpenShopCalls;
    FormVM::GameMode = 9;
    KAIWA::ResumeEventsAfterShop();
}

// STAND-IN (shop trading): nothing is rebuilt or raised yet.
void ApplyStockWeaponBonus() {}

}  // namespace modShop
