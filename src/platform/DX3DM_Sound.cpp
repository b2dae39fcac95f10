// Sound effects and the looped ambience sound.
#include <algorithm>

#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"

namespace DX3DM {

bool SoundDevice = false;
std::array<mixer::SoundHandle, kSlotCount> SoundBuffers{};
std::array<std::array<std::string, 11>, 16> SoundNameCache;
std::string LoopSoundName;

namespace {

// In PlaySE's numbering this is also group 14, place 6 (10 * 14 + 6).
constexpr int kLoopBuffer = 146;

// The volume of a sound kind: a third of the setting's attenuation, so that
// -9000 plays at -3000; -10000 stays silent.
int32_t VolumeOfKind(int kind) {
    // A kind other than 1 or 2 gets volume 0, whatever the settings say.
    int32_t vol = kind == 1 ? ConfigFile::SeVolume : kind == 2 ? ConfigFile::VoiceVolume : 0;
    if (vol > -10000) vol = vb::IDiv(vol, 3);
    return vol;
}

// Zeroing the handle makes a repeated release do nothing.
void ReleaseBuffer(int n) {
    if (SoundBuffers[n] == 0) return;
    mixer::Current().StopSound(SoundBuffers[n]);
    mixer::Current().FreeSound(SoundBuffers[n]);
    SoundBuffers[n] = 0;
}

}  // namespace

// Opening again first releases the buffers and cached names that belong to the open device.
int16_t InitDirectSound() {
    if (SoundDevice) ReleaseSound();
    SoundDevice = mixer::Current().OpenDevice();
    return vb::Bool16(SoundDevice);
}

void PlaySE(int group, std::string_view name, double x, int kind) {
    if (group < 0 || group > 15) return;
    auto& places = SoundNameCache[group];
    // An empty group fills from place 10 downwards: in group 3 the first sound goes to buffer 40,
    // the next to 39. Once all ten are taken, a new name replaces place 1.
    int found = 0, free = 0;
    bool any = false;
    // All ten places are looked at: the last match and the last free place win.
    for (int p = 1; p <= 10; ++p) {
        if (places[p] == name) {
            found = p;
            any = true;
        }
        if (places[p].empty()) {
            free = p;
            any = true;
        }
    }
    if (!any) free = 1;
    if (found == 0) {
        LoadSoundBuffer(10 * group + free, std::string(name) + ".vrw");
        // The name is kept even if the load gave no handle, so the file is not tried again while
        // it holds this place.
        places[free] = std::string(name);
        found = free;
    }
    PlaySoundBuffer(10 * group + found, x, kind);
}

void PlaySoundBuffer(int number, double x, int kind) {
    if (number < 0 || number >= kSlotCount || SoundBuffers[number] == 0) return;
    try {
        int32_t vol = VolumeOfKind(kind);
        // 512 is the middle: x 500 gives -12 * 19 = -228, and the ends are -9728 and 9728. A NaN
        // passes through the clamp and raises in CLng, before the buffer is touched.
        int32_t pan = vb::CLng(std::clamp(x - 512.0, -512.0, 512.0) * 19.0);
        mixer::Backend& m = mixer::Current();
        m.SetSoundVolume(SoundBuffers[number], vol);
        m.SetSoundPan(SoundBuffers[number], pan);
        m.PlaySound(SoundBuffers[number], false);
    } catch (const vb::RuntimeError&) {
        // a position that is no number plays nothing
    }
}

void LoadSoundBuffer(int number, std::string_view file) {
    if (number < 0 || number >= kSlotCount) return;
    // The old sound is stopped and freed first, as its handle is overwritten next.
    ReleaseBuffer(number);
    SoundBuffers[number] = mixer::Current().LoadSound(gamefs::Resolve(file));
}

void PlayLoopSound(std::string_view file) {
    if (file == LoopSoundName) return;
    // Stored before loading, so repeated calls with a file that gave no handle return at once.
    LoopSoundName = std::string(file);
    LoadSoundBuffer(kLoopBuffer, file);
    if (SoundBuffers[kLoopBuffer] == 0) return;
    // The volume is set only when the loop starts; a later change of the setting does not reach it
    // here.
    mixer::Current().SetSoundVolume(SoundBuffers[kLoopBuffer], VolumeOfKind(1));
    mixer::Current().PlaySound(SoundBuffers[kLoopBuffer], true);
}

// Buffers go before the device closes. The names are cleared with them, or PlaySE would find a
// name whose buffer is empty and play nothing.
void ReleaseSound() {
    for (int n = 0; n < kSlotCount; ++n) ReleaseBuffer(n);
    for (auto& group : SoundNameCache) group.fill(std::string());
    LoopSoundName.clear();
    if (SoundDevice) mixer::Current().CloseDevice();
    SoundDevice = false;
}

}  // namespace DX3DM
