#include "shell/FormVM.h"

#include <algorithm>
#include <charconv>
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
#include "platform/Gfx.h"
#include "platform/Mixer.h"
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
#include "shell/RunLog.h"
#include "shell/StateLog.h"

namespace FormVM {

RunOptions Run;
int64_t FrameStartTime = 0;
int64_t WorkEndTime = 0;
int64_t FrameWaitMs = 0;
int64_t PassCount = 0;

namespace {
// The frame's wait: one sleep until this many microseconds before its end,
// then steps of at most kFineStep.
constexpr int64_t kCoarseSleepUntil = 1000;
constexpr int64_t kFineStep = 100;

bool g_shutDown = false;
size_t g_nextKey = 0;  // next replayed key event
// Per entry of Run.shots: written, or reported as failed.
std::vector<bool> g_shotDone;
bool g_shotFailed = false;
// A run-time error ended the loop or the start-up.
bool g_runFailed = false;

// The frame log and the state log.
RunLog g_frameLog;
int64_t g_startMicros = 0;

void SaveShot(size_t index) {
    if (index < g_shotDone.size()) g_shotDone[index] = true;
    std::string error;
    if (!gfx::SavePng(Run.shots[index].file, gfx::ReadBackBuffer(), gfx::kScreenWidth, gfx::kScreenHeight, true,
                      &error)) {
        std::fprintf(stderr, "temples: screenshot not written: %s\n", error.c_str());
        g_shotFailed = true;
    }
}

void OnPresent() {
    // The main loop's frames (the start-up's progress frames come before
    // the first pass).
    if (g_frameLog.File() && PassCount > 0)
        std::fprintf(g_frameLog.File(), "%lld %lld\n", static_cast<long long>(PassCount),
                     static_cast<long long>(sys::Microseconds() - g_startMicros));
    for (size_t i = 0; i < Run.shots.size(); ++i)
        if (Run.shots[i].byPresent && Run.shots[i].frame == gfx::PresentCount()) SaveShot(i);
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
        // A frame is plain decimal digits (no sign) that fit 64 bits.
        int64_t n = 0;
        const char* last = frame.data() + frame.size();
        const auto [end, ec] = std::from_chars(frame.data(), last, n);
        const bool digitsOnly = frame.find_first_not_of("0123456789") == std::string::npos;
        if (!digitsOnly || ec != std::errc() || end != last) {
            error = "line " + std::to_string(lineNo) + ": bad frame number \"" + frame + "\"" +
                    (digitsOnly ? " (beyond 64 bits)" : "");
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

bool LoadKeyScript(const std::filesystem::path& file, std::vector<KeyEvent>& out, std::string& error) {
    bool tooLarge = false;
    const auto text = gamefs::ReadAll(file, gamefs::limits::kKeyScript, &tooLarge);
    if (!text) {
        error = file.string() + ": " +
                (tooLarge ? gamefs::TooLargeReason(file, gamefs::limits::kKeyScript) : std::string("cannot be read"));
        return false;
    }
    if (ParseKeyScript(*text, out, error)) return true;
    error = file.string() + ": " + error;
    return false;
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
    StateLog::WritePass();
    for (size_t i = 0; i < Run.shots.size(); ++i)
        if (!Run.shots[i].byPresent && Run.shots[i].frame == PassCount) SaveShot(i);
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
            g_runFailed = true;
            break;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "run-time error: %s\n", e.what());
            g_runFailed = true;
            break;
        }
    }
    EndShori();
}

void timekeisan() {
    WorkEndTime = sys::timeGetTime();
    if (!Run.noPace) {
        // Until the frame's end: one sleep to about a millisecond before it,
        // then short steps, so that it ends close to the deadline.
        const int64_t deadline = (FrameStartTime + FrameWaitMs) * 1000;
        for (int64_t left = deadline - sys::Microseconds(); left > 0; left = deadline - sys::Microseconds())
            sys::SleepMicroseconds(left > kCoarseSleepUntil + kFineStep ? left - kCoarseSleepUntil
                                                                        : std::min(left, kFineStep));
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

namespace {

constexpr int kFailed = 1;

// A start-up failure the player can act on: one line on stderr, and in a
// run with a window the same words in a message box.
void ReportFailure(const std::string& text) {
    std::fprintf(stderr, "temples: %s\n", text.c_str());
    std::fflush(stderr);
    if (!Run.headless) sys::ShowMessageBox(text, sys::MsgIcon::Critical);
}

// The folders of the game's own data; a game folder holds at least one.
constexpr const char* kDataFolders[] = {"\\angcg", "\\bcag", "\\def", "\\mus", "\\stk"};

// How to make the folder of placeholder pictures: the tool beside this
// program (installed) or in the build's tools folder.
std::string PlaceholderCommand() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const char* tool : {"temples-make-fixture", "tools/make_fixture"}) {
            std::filesystem::path p = self.parent_path() / tool;
            if (gamefs::IsRegularFile(p)) return p.string() + " DIR";
        }
    }
    return "make_fixture DIR (built in build/tools)";
}

// Checks the game folder before anything is written to it: it must hold
// the game's data, and the game must be able to keep its settings, saves
// and decrypted pictures there. Empty when it will do, else the reason.
std::string CheckGameFolder() {
    const std::filesystem::path& root = gamefs::Root();
    bool anyData = false;
    for (const char* folder : kDataFolders) anyData = anyData || gamefs::IsDirectory(gamefs::Resolve(folder));
    if (!anyData)
        return root.string() + " holds none of the game's data (no angcg, bcag, def, mus or stk folder); " +
               "give the game's folder with --root DIR, or make a folder of placeholder pictures with " +
               PlaceholderCommand();
    for (const char* folder : {"", "\\SAVE", "\\templ"}) {
        const std::filesystem::path dir = *folder ? gamefs::Resolve(folder) : root;
        std::string why;
        if (gamefs::IsDirectory(dir) && !gamefs::CanWriteIn(dir, &why))
            return "cannot write in " + dir.string() + " (" + why + "): settings and saves could not be kept; " +
                   "give the game a folder it may write in";
    }
    return {};
}

// Shots that were asked for but never came (the run ended first).
bool ReportMissingShots() {
    bool missing = false;
    for (size_t i = 0; i < Run.shots.size(); ++i) {
        if (i < g_shotDone.size() && g_shotDone[i]) continue;
        const Shot& s = Run.shots[i];
        std::fprintf(stderr, "temples: --shot %s%lld:%s never came: the run ended after %lld %s\n",
                     s.byPresent ? "p" : "", static_cast<long long>(s.frame), s.file.string().c_str(),
                     static_cast<long long>(s.byPresent ? gfx::PresentCount() : PassCount),
                     s.byPresent ? "pictures" : "frames");
        missing = true;
    }
    return missing;
}

}  // namespace

int Form_Load() {
    g_startMicros = sys::Microseconds();
    gamefs::SetRoot(Run.root.empty() ? std::filesystem::current_path() : Run.root);
    sys::SetHeadless(Run.headless);
    g_shotDone.assign(Run.shots.size(), false);
    g_shotFailed = false;
    g_runFailed = false;
    // A second copy ends at once, before anything is shown.
    if (!sys::AcquireSingleInstance(gamefs::Root())) {
        ReportFailure("another copy of the game is running for the game folder " + gamefs::Root().string());
        return kFailed;
    }
    if (std::string why = CheckGameFolder(); !why.empty()) {
        ReportFailure(why);
        sys::ReleaseSingleInstance();
        return kFailed;
    }

    ConfigFile::SimpleLightTemple = false;
    modPatch::ApplyPatches();
    angouVOX::StartPictureDecryption();  // while the window opens
    sys::timeBeginPeriod(1);
    if (Run.seeded) vb::RandomizeSeed(Run.seed);
    else vb::Randomize();
    ConfigFile::LoadConfig();

    DX3DM::Options.headless = Run.headless;
    DX3DM::Options.softwareRenderer = Run.softwareRenderer;
    DX3DM::Options.drawBands = Run.drawBands;
    sys::SetWindowEvents({Form_GotFocus, Form_LostFocus, Form_Unload});
    gfx::SetPresentHook(OnPresent);
    if (!Run.frameLog.empty()) g_frameLog.Open(Run.frameLog, "frame log");
    if (!Run.stateLog.empty()) StateLog::Open(Run.stateLog);
    int status = 0;
    // The device failing ends the game through the shutdown, as before; the
    // words now say what failed and what to do.
    if (DX3DM::InitGraphics() != 0) {
        ReportFailure(DX3DM::DeviceError.empty() ? "cannot open the game's window" : DX3DM::DeviceError);
        Form_Unload();
        EndShori();
        status = kFailed;
    } else {
        InitDirectInput();
        if (!DX3DM::CreateFonts()) {
            ReportFailure(DX3DM::DeviceError);
            Form_Unload();
            EndShori();
            status = kFailed;
        } else if (DX3DM::SetDeviceStates() != 0) {
            ReportFailure("cannot set up drawing in the game's window; try --software");
            Form_Unload();
            EndShori();
            status = kFailed;
        }
    }
    if (status == 0) {
        if (ConfigFile::WindowedMode == 0) sys::ShowCursor(false);
        angouVOX::PrepareWorkFolders();
        if (DX3DM::InitDirectSound() == 0) {
            // The rest of the start-up still runs; the loop then runs no frame.
            const std::string& why = mixer::DeviceError();
            ReportFailure("no sound device could be opened (SDL: " + (why.empty() ? std::string("no reason given") : why) +
                          "); to play without sound, start the game with " + mixer::kAudioDriverVariable +
                          "=dummy");
            QuitFlag = 1;
            status = kFailed;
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
            g_runFailed = true;
        }
        Rend();
        DX3DM::ReleaseDirectX();
        if (g_runFailed) status = kFailed;
        // Shots are checked only when the run itself went well: a failure
        // has said its one line already.
        if (status == 0 && (ReportMissingShots() || g_shotFailed)) status = kFailed;
    }
    gfx::SetPresentHook(nullptr);
    g_frameLog.Close();
    StateLog::Close();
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
    g_shotDone.clear();
    g_shotFailed = false;
    g_runFailed = false;
    Run = RunOptions{};
}

}  // namespace FormVM
