/*
 * Drives the main loop one pass at a time and turns what it recorded into lists a test can
 * compare. Set-up saves the settings before changing them and points the draw and effect recorders
 * at the fixture's own vectors. Each pass empties those vectors first, while the mixer's log
 * gathers until Sounds takes it and translates handles into file names. Tear-down detaches the
 * recorders and puts the settings back before the base fixture's own tear-down.
 */
#include "screens/ScreenFixture.h"

#include "gamedata/hensu.h"
#include "platform/ConfigFile.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "shell/FormVM.h"
#include "support/Headless.h"

namespace screentest {

namespace {
// The slots tear-down empties. Set-up fills all but slot 1; a slot added there belongs here too,
// or its texture outlives the test.
constexpr int kSlots[] = {1, 16, 18, 60, 98};
}

Settings Settings::Now() {
    using namespace ConfigFile;
    // Filled by position, so the order must be that of the struct's fields; two swapped int16_t
    // settings would still compile.
    return {BgmVolume,        SeVolume,      VoiceVolume,    Fps30Mode, EffectLevel, PadButtonAttackZ,
            PadButtonAttackX, PadButtonGuard, PadButtonJump, PadButtonMenu, WindowedMode, Difficulty,
            SimpleLightTemple, WindowScale};
}

void Settings::Restore() const {
    using namespace ConfigFile;
    BgmVolume = bgm;
    SeVolume = se;
    VoiceVolume = voice;
    Fps30Mode = fps30;
    EffectLevel = effects;
    PadButtonAttackZ = padZ;
    PadButtonAttackX = padX;
    PadButtonGuard = padGuard;
    PadButtonJump = padJump;
    PadButtonMenu = padMenu;
    WindowedMode = windowed;
    Difficulty = difficulty;
    SimpleLightTemple = simpleLight;
    WindowScale = windowScale;
}

void ScreenTest::SetUp() {
    SaveTest::SetUp();
    // Must come before the frame rate setting is changed below, or the changed value would be
    // restored.
    settings_ = Settings::Now();
    FormVM::ResetForTests();
    FormVM::Run.noPace = true;
    ConfigFile::Fps30Mode = false;
    FormVM::JoyState = FormVM::DIJOYSTATE{};
    // The centre of an axis; the zeroed state alone would leave the stick pushed off centre.
    FormVM::JoyState.x = 5000;
    FormVM::JoyState.y = 5000;
    FormVM::NoJoystick = 1;
    sys::ClearInjectedKeys();
    sys::DoEvents();
    angouVOX::ImageRoot = "\\templ\\";
    for (const char* s : {"comm1", "kira1", "kira2", "item", "z-in2"})
        folder.Write(std::string("def/") + s + ".vrw", "RIFF");
    // Here -1 is the result of a successful start.
    ASSERT_EQ(DX3DM::InitDirectSound(), -1);
    // The title picture, loaded by the title itself.
    ASSERT_TRUE(testsupport::WriteSolidPng(folder.Path() / "templ/ch/title.vpg", 640, 480, 0xFF2040A0u));
    Texture(16, 256, 64, 0xFF40C040u);   // the bars
    Texture(18, 512, 32, 0xFFFF00FFu);   // the cursor
    Texture(60, 256, 128, 0xFFFFFFFFu);  // the captions
    Texture(98, 640, 30, 0xFF000000u);   // the black bars
    DX3DM::BackdropTarget = gfx::CreateRenderTarget(1024, 512, "BackdropTarget");
    DX3DM::ForegroundTarget = gfx::CreateRenderTarget(1024, 512, "ForegroundTarget");
    DX3DM::SetDrawRecorder(&calls);
    Particle::SetStartRecorder(&effects);
}

void ScreenTest::TearDown() {
    // The recorders hold addresses of this fixture's members, so they are detached before it is
    // destroyed.
    Particle::SetStartRecorder(nullptr);
    DX3DM::SetDrawRecorder(nullptr);
    sys::ClearInjectedKeys();
    sys::DoEvents();
    for (int slot : kSlots) DX3DM::TextureSlots[static_cast<size_t>(slot)].reset();
    DX3DM::BackdropTarget.reset();
    DX3DM::ForegroundTarget.reset();
    DX3DM::ReleaseSound();
    FormVM::ResetForTests();
    FormVM::JoyState = FormVM::DIJOYSTATE{};
    FormVM::NoJoystick = 0;
    settings_.Restore();
    SaveTest::TearDown();
}

// With n of 0 the earlier records stay. Sounds are not cleared here, so they add up over all
// passes.
void ScreenTest::Passes(int n) {
    for (int i = 0; i < n; ++i) {
        calls.clear();
        effects.clear();
        FormVM::RendPass();
    }
}

void ScreenTest::Press(int vk) { sys::InjectKey(vk, true); }
void ScreenTest::Release(int vk) { sys::InjectKey(vk, false); }

// The draws left are those of the pass after the release; to see the pass with the key down, use
// Press and Passes(1).
void ScreenTest::Tap(int vk) {
    Press(vk);
    Passes(1);
    Release(vk);
    Passes(1);
}

// Refills groups on each call, so SoundGroups answers for the latest one. loaded_ is kept between
// calls because a sound may be played long after the log of its loading was taken.
std::vector<std::string> ScreenTest::Sounds() {
    std::vector<std::string> out;
    groups.clear();
    for (const std::string& c : mix.Take()) {
        if (c.rfind("load ", 0) == 0) {
            // "load def/comm1.vrw -> 12" stores def/comm1.vrw under "12", and a later "play 12"
            // finds it.
            const size_t arrow = c.find(" -> ");
            loaded_[c.substr(arrow + 4)] = c.substr(5, arrow - 5);
        } else if (c.rfind("play ", 0) == 0) {
            out.push_back(loaded_[c.substr(5)]);
            // The buffer a sound plays from tells its cache group.
            for (int b = 1; b < DX3DM::kSlotCount; ++b)
                if (std::to_string(DX3DM::SoundBuffers[static_cast<size_t>(b)]) == c.substr(5)) {
                    // Buffers 1 to 10 give group 0, 11 to 20 group 1. A handle no longer in any
                    // buffer adds nothing, so groups can be shorter than the list of files.
                    groups.push_back((b - 1) / 10);
                    break;
                }
        }
    }
    return out;
}

// The pointers lead into calls and are invalid after the next pass.
std::vector<const DX3DM::DrawCall*> ScreenTest::Draws(int slot) const {
    std::vector<const DX3DM::DrawCall*> out;
    for (const DX3DM::DrawCall& c : calls)
        if (c.kind == DX3DM::DrawCall::Sprite && c.slot == slot) out.push_back(&c);
    return out;
}

// Matches the whole text, not a part of it; the pointers last as long as those of Draws.
std::vector<const DX3DM::DrawCall*> ScreenTest::Texts(const std::string& text) const {
    std::vector<const DX3DM::DrawCall*> out;
    for (const DX3DM::DrawCall& c : calls)
        if (c.kind == DX3DM::DrawCall::Text && c.text == text) out.push_back(&c);
    return out;
}

void ScreenTest::Texture(int slot, int w, int h, uint32_t argb) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
    DX3DM::TextureSlots[static_cast<size_t>(slot)] =
        gfx::CreateTexture(w, h, px.data(), "slot" + std::to_string(slot));
}

}  // namespace screentest
