#include "screens/Title.h"

#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"

namespace Title {

// STAND-IN (title screen): the mode, music and picture only.
void InitTitle() {
    FormVM::GameMode = 2;
    angouVOX::PlayMusic("bouken");
    DX3DM::LoadTextureSlot(1, angouVOX::ImageRoot + "\\ch\\title.vpg", 0xFF000000u);
}

// STAND-IN (title screen): the picture; Esc ends the program.
void TitleFrame() {
    DX3DM::DrawTexture(1, 0, 0, 0xFFFFFFFFu);
    if (DX3DM::KeyDown(sys::VK_ESCAPE)) FormVM::QuitFlag = 1;
}

}  // namespace Title
