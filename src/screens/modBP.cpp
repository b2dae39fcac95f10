#include "screens/modBP.h"

#include "events/KAIWA.h"
#include "platform/FrameGlobals.h"

namespace modBP {

// STAND-IN: empty until its module is built.
void BonusPointFrame() {}
// STAND-IN: empty until its module is built.
void PartnerSelectFrame() {}

int32_t OpenBonusPointScreenCalls = 0;
int32_t OpenPartnerSelectScreenCalls = 0;

void OpenBonusPointScreen() {
    // STAND-IN (bonus-point screen): the screen closes as soon as it opens, and the scene goes on.
    ++OpenBonusPointScreenCalls;
    FormVM::GameMode = 4;
    KAIWA::ResumeEventsAfterShop();
}

void OpenPartnerSelectScreen() {
    // STAND-IN (partner screen): the screen closes as soon as it opens, and the scene goes on.
    ++OpenPartnerSelectScreenCalls;
    FormVM::GameMode = 5;
    KAIWA::ResumeEventsAfterShop();
}

}  // namespace modBP
