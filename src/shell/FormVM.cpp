#include "shell/FormVM.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>

#include "actors/FieldHud.h"
#include "actors/gameMain.h"
#include "events/stageNameWindow.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "gamedata/modFILE.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"
#include "platform/modPatch.h"
#include "screens/Title.h"
#include "screens/config.h"
#include "screens/gameOVER.h"
#include "screens/modBP.h"
#include "screens/modShop.h"
#include "screens/modmenuMAIN.h"
#include "screens/modmenuSTS.h"

namespace FormVM {

RunOptions Run;
int64_t FrameStartTime = 0;
int64_t WorkEndTime = 0;
int64_t FrameWaitMs = 0;
int64_t PassCount = 0;

namespace {
bool g_shutDown = false;
size_t g_nextKey = 0;  // next replayed key event

void SaveShot(const std::filesystem::path& file) {
    std::string error;
    if (!gfx::SavePng(file, gfx::ReadBackBuffer(), gfx::kScreenWidth, gfx::kScreenHeight, true, &error))
        std::fprintf(stderr, "screenshot: %s\n", error.c_str());
}

void OnPresent() {
    for (const Shot& s : Run.shots)
        if (s.byPresent && s.frame == gfx::PresentCount()) SaveShot(s.file);
}

void ApplyReplayedKeys(int64_t pass) {
    while (g_nextKey < Run.keys.size() && Run.keys[g_nextKey].frame <= pass) {
        const KeyEvent& k = Run.keys[g_nextKey++];
        sys::InjectKey(k.vk, k.down);
    }
}

// The frame procedure of each game mode; modes without an entry draw nothing.
struct ModeFrame {
    int16_t mode;
    void (*frame)();
};
void FieldModeFrame() {
    if (hensu::FieldState == 0) gameMain::FieldFrame();
}
void MenuModeFrame() {
    if (modmenuMAIN::MenuLevel == 2) modmenuSTS::StatusScreenFrame();
    else modmenuMAIN::MainMenuFrame();
}
const ModeFrame kModeFrames[] = {
    {1, FieldModeFrame},
    {2, Title::TitleFrame},
    {3, config::ConfigFrame},
    {4, modBP::BonusPointFrame},
    {5, modBP::PartnerSelectFrame},
    {7, stageNameWindow::StageWindowFrame},
    {8, MenuModeFrame},
    {9, modShop::ShopFrame},
    {10, gameOVER::GameOverFrame},
    {11, modFILE::FileSelectFrame},
};
}  // namespace

bool ParseKeyScript(const std::string& text, std::vector<KeyEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        for (char& c : line)
            if (c == ',' || c == '\t' || c == '\r') c = ' ';
        std::istringstream fields(line);
        std::string frame, key, action, extra;
        if (!(fields >> frame)) continue;  // blank line
        if (!(fields >> key >> action) || (fields >> extra)) {
            error = "line " + std::to_string(lineNo) + ": expected \"frame key down|up\"";
            return false;
        }
        char* end = nullptr;
        long long n = std::strtoll(frame.c_str(), &end, 10);
        if (!end || *end != '\0' || n < 0) {
            error = "line " + std::to_string(lineNo) + ": bad frame number \"" + frame + "\"";
            return false;
        }
        int vk = sys::VirtualKeyFromName(key);
        if (vk < 0) {
            error = "line " + std::to_string(lineNo) + ": unknown key \"" + key + "\"";
            return false;
        }
        bool down;
        if (gamefs::AsciiLower(action) == "down") down = true;
        else if (gamefs::AsciiLower(action) == "up") down = false;
        else {
            error = "line " + std::to_string(lineNo) + ": expected down or up, not \"" + action + "\"";
            return false;
        }
        out.push_back(KeyEvent{n, vk, down});
    }
    std::stable_sort(out.begin(), out.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.frame < b.frame; });
    return true;
}

void Form_GotFocus() { FocusPause = 0.0f; }
void Form_LostFocus() { FocusPause = 1.0f; }

void Form_Unload() {
    // Closing the window during the loop ends it at its next check; the
    // shutdown then runs once, after the frame in progress.
    sys::timeEndPeriod(1);
    QuitFlag = 1;
}

void Shoki() {
    DX3DM::LoadCommonTextures();
    Title::InitTitle();
    DATAWEPITEM::InitWeaponTable();
}

void RunGameModeFrame() {
    for (const ModeFrame& m : kModeFrames)
        if (m.mode == GameMode) {
            m.frame();
            return;
        }
}

void RunFrameTrapped(void (*steps)()) {
    try {
        steps();
    } catch (const vb::RuntimeError& e) {
        sys::MsgBox("Run-time error " + std::to_string(e.Number()) + ": " + e.what(), sys::MsgIcon::Critical);
        QuitFlag = 1;
    } catch (const std::exception& e) {
        sys::MsgBox(std::string("Run-time error: ") + e.what(), sys::MsgIcon::Critical);
        QuitFlag = 1;
    }
}

void RendPass() {
    ++PassCount;
    FrameStartTime = sys::timeGetTime();
    ApplyReplayedKeys(PassCount);
    sys::DoEvents();
    if (ConfigFile::Fps30Mode) {
        ++Fps30Phase;
        if (Fps30Phase > 1) Fps30Phase = 0;
    }
    if (FocusPause == 0.0f) {
        DX3DM::BeginScene();
        DX3DM::Clear(0);
        DX3DM::SpriteBegin();
        if (FieldHud::HpFlashTimer > 0) --FieldHud::HpFlashTimer;
        RunGameModeFrame();
        DX3DM::SpriteEnd();
        DX3DM::EndScene();
        if (!ConfigFile::Fps30Mode || Fps30Phase == 1) DX3DM::Present();
    }
    for (const Shot& s : Run.shots)
        if (!s.byPresent && s.frame == PassCount) SaveShot(s.file);
    timekeisan();
    ++CursorFrame;
    if (CursorFrame > 15) CursorFrame = 0;
    if (Run.frames >= 0 && PassCount >= Run.frames) QuitFlag = 1;
}

void Rend() {
    while (QuitFlag < 1) {
        try {
            RendPass();
        } catch (const vb::RuntimeError& e) {
            std::fprintf(stderr, "run-time error %d: %s\n", e.Number(), e.what());
            break;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "run-time error: %s\n", e.what());
            break;
        }
    }
    EndShori();
}

void timekeisan() {
    WorkEndTime = sys::timeGetTime();
    if (!Run.noPace) {
        while (sys::timeGetTime() < FrameStartTime + FrameWaitMs) sys::Sleep(1);
    }
    if (WorkEndTime <= FrameStartTime + 15) FrameWaitMs = 15;
    else FrameWaitMs = 15 - (WorkEndTime - FrameStartTime);
}

void EndShori() {
    if (g_shutDown) return;
    g_shutDown = true;
    CloseInput();
    sys::DoEvents();
    if (!Run.noPace) sys::Sleep(300);
    DX3DM::ReleaseDirectX();
    angouVOX::StopMusic();
    sys::DoEvents();
    angouVOX::DeleteTempFiles();
    sys::ShowCursor(true);
    sys::DoEvents();
}

int Form_Load() {
    gamefs::SetRoot(Run.root.empty() ? std::filesystem::current_path() : Run.root);
    sys::SetHeadless(Run.headless);
    // A second copy ends at once, before anything is shown.
    if (!sys::AcquireSingleInstance(gamefs::Resolve("temples.lock"))) return 0;

    ConfigFile::SimpleLightTemple = false;
    modPatch::ApplyPatches();
    sys::timeBeginPeriod(1);
    if (Run.seeded) vb::RandomizeSeed(Run.seed);
    else vb::Randomize();
    ConfigFile::LoadConfig();

    DX3DM::Options.headless = Run.headless;
    DX3DM::Options.softwareRenderer = Run.softwareRenderer;
    sys::SetWindowEvents({Form_GotFocus, Form_LostFocus, Form_Unload});
    gfx::SetPresentHook(OnPresent);
    int status = 0;
    if (DX3DM::InitGraphics() != 0) {
        sys::MsgBox("Couldn't initialize DirectX", sys::MsgIcon::Critical);
        Form_Unload();
        EndShori();
        status = 1;
    } else {
        InitDirectInput();
        DX3DM::CreateFonts();
        if (DX3DM::SetDeviceStates() != 0) {
            sys::MsgBox("Unable to initialize the device");
            Form_Unload();
            EndShori();
            status = 1;
        }
    }
    if (status == 0) {
        if (ConfigFile::WindowedMode == 0) sys::ShowCursor(false);
        angouVOX::PrepareWorkFolders();
        if (DX3DM::InitDirectSound() == 0) {
            sys::MsgBox("Could not initialize DirectSound.  This sample is exiting.", sys::MsgIcon::Information,
                        "Failed.");
            QuitFlag = 1;
        }
        angouVOX::MusicHandle = -1;
        try {
            angouVOX::PlayMusic("bouken");
            angouVOX::DecryptDataFolders();
            modFILE::ReadRyonaSetting();
            Shoki();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "run-time error during start-up: %s\n", e.what());
            QuitFlag = 1;
        }
        Rend();
        DX3DM::ReleaseDirectX();
    }
    gfx::SetPresentHook(nullptr);
    sys::ReleaseSingleInstance();
    return status;
}

void ResetForTests() {
    GameMode = 0;
    QuitFlag = 0;
    FocusPause = 0.0f;
    Fps30Phase = 0;
    CursorFrame = 0;
    FrameStartTime = 0;
    WorkEndTime = 0;
    FrameWaitMs = 0;
    PassCount = 0;
    g_shutDown = false;
    g_nextKey = 0;
    Run = RunOptions{};
}

}  // namespace FormVM
