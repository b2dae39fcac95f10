// The event pictures: full-screen stills that fade in over the dark, may
// cross-fade into a second picture and are taken away again, with the
// message windows going on over them while the field stands still.
#include <cstdio>
#include <string>

#include "events/KAIWA.h"
#include "events/KAIWA_Commands.h"
#include "field/modBackHyoziH.h"
#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/angouVOX.h"

namespace KAIWA {

int16_t PictureFadeLevel = 0;
int16_t PictureFadeTick = 0;
int16_t SunlightOverPicture = 0;

namespace {

namespace bg = modBackHyoziH;

constexpr int kPicture1Slot = 1;
constexpr int kPicture2Slot = 2;
constexpr int kSunlightSlot = 19;
constexpr int16_t kTopLevel = 15;
constexpr std::string_view kNoSunlight = "epb1.vpg";  // the one picture without the sunlight
// The sunlight's three brightnesses, one drawn at random every frame.
constexpr uint32_t kSunlightColours[3] = {0x2FFFFFFFu, 0x28FFFFFFu, 0x22FFFFFFu};

void LoadPicture(int slot, const std::string& name) {
    // The name becomes a file name: only a plain one is loaded. Any other
    // leaves the picture empty rather than showing the one before.
    if (!gamefs::IsPlainName(name)) {
        DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
        std::fprintf(stderr, "event picture not loaded: \"%s\" is not a plain file name\n", name.c_str());
        return;
    }
    DX3DM::LoadTextureSlot(slot, angouVOX::ImageRoot + "\\ch\\" + name, 0x000000FFu);
}

void DrawPicture(int slot, uint32_t colour) {
    DX3DM::DrawTextureEx(slot, 0, 0, 640, 480, 0.7f, 0.7f, 0, 0, 0, 76, 68, colour);
}

}  // namespace

namespace commands {

void ShowPicture(EventCommand& c) {
    EventPictureFade = 1;
    PictureFadeLevel = 1;
    PictureFadeTick = 0;
    LoadPicture(kPicture1Slot, c.Name);
    SunlightOverPicture = c.Name == kNoSunlight ? 0 : 1;
}

void CrossFadePicture(EventCommand& c) {
    EventPicture2Shown = 1;
    PictureFadeLevel = 1;
    EventPictureFade = 2;
    PictureFadeTick = 0;
    LoadPicture(kPicture2Slot, c.Name);
    SunlightOverPicture = c.Name == kNoSunlight ? 0 : 1;
}

void TakePicturesAway(EventCommand&) {
    EventPictureFade = 0;
    PictureFadeLevel = 0;
    PictureFadeTick = 0;
    bg::StartColorFade(0, bg::BackdropTint);
}

}  // namespace commands

void DrawEventPictures() {
    if (bg::TintFadeCounter > 0) bg::StepColorFade();

    uint32_t alpha = 0xFF000000u;
    if (PictureFadeLevel > 0) {
        ++PictureFadeTick;
        if (PictureFadeTick > 3) {
            PictureFadeTick = 0;
            if (PictureFadeLevel < kTopLevel) ++PictureFadeLevel;
        }
        alpha = EventPictureFade == 2 ? bg::GetFadeAlpha(static_cast<int16_t>(kTopLevel - PictureFadeLevel))
                                      : bg::GetFadeAlpha(PictureFadeLevel);
    }
    const auto tint = static_cast<uint32_t>(bg::BackdropTint);
    if (EventPicture2Shown == 1) DrawPicture(kPicture2Slot, 0xFF000000u + tint);
    DrawPicture(kPicture1Slot, alpha + tint);

    if (SunlightOverPicture == 1) {
        DX3DM::BeginAdditive();
        const auto pick = static_cast<size_t>(vb::Int(vb::Rnd() * 3));
        DX3DM::DrawTextureEx(kSunlightSlot, 0, 0, 512, 256, -0.8f, 0.8f, 0, 0, 0, 485, 90,
                             kSunlightColours[pick < 3 ? pick : 2]);
        DX3DM::EndAdditive();
    }

    TalkWindowFrame();
}

}  // namespace KAIWA
