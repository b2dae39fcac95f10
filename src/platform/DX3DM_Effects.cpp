// The effect picture cache (texture slots 100 to 109) and the frame rows
// of the effect files.
#include "platform/DX3DM_Effects.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/SeqFile.h"
#include "platform/Files.h"
#include "platform/angouVOX.h"

namespace DX3DM {

namespace {
constexpr int kFirstEffectSlot = 99;  // entry i lives in slot 99 + i
constexpr int kFixedEntries = 3;      // entries 1 to 3 are never replaced
constexpr int kEntries = 10;
int64_t g_loads = 0;
std::set<std::string, std::less<>> g_badNames;
// Pictures that could not be loaded: not looked for again until the folders
// change.
gamefs::MissingNames g_unloadable;
}  // namespace

bool ReadEffectRow(seqfile::Reader& in, EffectDef& d, int r) {
    if (r < 1 || r > kEffectRows) return false;
    std::string colour;
    int16_t srcX = 0, srcY = 0, width = 0, height = 0, offsetX = 0, offsetY = 0, duration = 0;
    float scaleX = 0, scaleY = 0;
    if (!in.ReadValues(srcX, srcY, width, height, offsetX, offsetY, scaleX, scaleY, colour, duration)) return false;
    // The colour is a signed hexadecimal number: up to four digits a 16-bit
    // value widened with its sign, up to eight a 32-bit one.
    const double c = vb::Val("&H" + colour);
    if (!(c >= INT32_MIN && c <= INT32_MAX)) return false;
    d.SrcX[r] = srcX;
    d.SrcY[r] = srcY;
    d.Width[r] = width;
    d.Height[r] = height;
    d.OffsetX[r] = offsetX;
    d.OffsetY[r] = offsetY;
    d.ScaleX[r] = scaleX;
    d.ScaleY[r] = scaleY;
    d.Colour[r] = static_cast<uint32_t>(static_cast<int32_t>(c));
    d.Duration[r] = duration;
    return true;
}

std::string DecryptedPictureName(const std::string& name, TgaEnding tga) {
    const std::string last = vb::Right(name, 3);
    const std::string stem = vb::Left(name, vb::Len(name) - std::min<size_t>(3, vb::Len(name)));
    if (last == "jpg") return stem + "vpg";
    if (last == "png" || (last == "tga" && tga == TgaEnding::Replaced)) return stem + "vnn";
    return name;
}

int UseEffectPicture(std::string_view picture, PictureAge age) {
    if (!gamefs::IsPlainName(picture)) {
        if (g_badNames.emplace(picture).second)
            std::fprintf(stderr, "effect picture is no plain file name: \"%.*s\"\n", static_cast<int>(picture.size()),
                         picture.data());
        return 0;
    }
    for (int i = 1; i <= kEntries; ++i)
        if (EffectTextureNames[i] == picture) {
            if (age == PictureAge::Renew) EffectTextureUse[i] = 0;
            return kFirstEffectSlot + i;
        }
    int oldest = kFixedEntries + 1;
    for (int i = kFixedEntries + 1; i <= kEntries; ++i) {
        EffectTextureUse[i] = static_cast<int16_t>(std::min<int>(EffectTextureUse[i] + 1, INT16_MAX));
        if (EffectTextureUse[i] > EffectTextureUse[oldest]) oldest = i;
    }
    if (g_unloadable.Has(picture)) return 0;
    ++g_loads;
    TexturePtr loaded;
    if (!LoadPicture(loaded, angouVOX::ImageRoot + "\\ef\\" + std::string(picture), 0xFF000000u,
                     TextureFilter::Linear)) {
        // The entry keeps the picture it held under its own name: recording
        // the new name over it would draw the wrong picture for good.
        g_unloadable.Add(picture);
        return 0;
    }
    EffectTextureUse[oldest] = 0;
    EffectTextureNames[oldest] = std::string(picture);
    TextureSlots[kFirstEffectSlot + oldest] = std::move(loaded);
    return kFirstEffectSlot + oldest;
}

int64_t EffectPictureLoads() { return g_loads; }

void ResetEffectPictures() {
    for (int i = kFixedEntries + 1; i <= kEntries; ++i) EffectTextureNames[i].clear();
    EffectTextureUse.fill(0);
    g_loads = 0;
    g_unloadable.Clear();
}

}  // namespace DX3DM
