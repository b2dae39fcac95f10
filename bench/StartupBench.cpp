// Start-up to the first title frame, the whole program as a player starts
// it: a game folder whose pictures include 1,000 sealed ones of 256 x 256,
// run headless and in a window on the X display that TEMPLES_BENCH_DISPLAY
// names (an Xvfb's, say: Xvfb :N -screen 0 800x600x24 &, then
// TEMPLES_BENCH_DISPLAY=:N); without it the window run is skipped. The time
// is the first line of the game's frame log (microseconds since its start).
// It should be at most 1.1 times what `cp -r` of the sealed folder takes
// (measured beside it), headless; in a window that and 300 ms more.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/PictureCrypt.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 1000;

// Runs a program with arguments and an environment; its exit status, or -1.
int Run(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// This program's environment without the variables named.
std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        bool drop = false;
        for (const std::string& n : names) drop = drop || v.compare(0, n.size() + 1, n + "=") == 0;
        if (!drop) env.push_back(v);
    }
    return env;
}

// A picture of realistic size: 256 x 256 of content that does not compress
// (opaque, two channels random: 128 KB of random bytes), about 160 KB as a
// PNG and sealed.
std::string PictureFile(const fs::path& scratch, int variant) {
    std::vector<uint32_t> px(256 * 256, 0);
    uint64_t state = 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(variant + 1);
    for (uint32_t& p : px) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        p = 0xFF000000u | static_cast<uint32_t>(state & 0xFFFF00u) | 0x80u;
    }
    const fs::path file = scratch / "picture.png";
    gfx::SavePng(file, px, 256, 256, false);
    return gamefs::ReadAll(file).value_or("");
}

// The placeholder game folder with every stored picture sealed under one key,
// plus the 1,000 pictures, and the settings of a windowed game. Made once.
struct GameFolder {
    fs::path dir;
    bool ready = false;
    GameFolder() {
        dir = benchsupport::OwnFolder("startup");
        if (Run({TEMPLES_TOOLS_DIR "/make_fixture", dir.string()}, EnvironmentWithout({})) != 0) return;
        picturecrypt::Decryptor open(picturecrypt::kDefaultPassword);
        picturecrypt::Encryptor seal(picturecrypt::kDefaultPassword);
        std::string picture, sealed;
        for (const char* sub : {"ic", "ef", "ch"})
            for (const std::string& name : gamefs::ListFiles(dir / "angcg" / sub)) {
                const fs::path file = dir / "angcg" / sub / name;
                if (!open.Open(gamefs::ReadAll(file).value_or(""), picture) || !seal.Seal(picture, sealed)) return;
                gamefs::WriteAtomic(file, sealed);
            }
        std::vector<std::string> pictures;
        for (int v = 0; v < 10; ++v) pictures.push_back(PictureFile(dir, v));
        for (int i = 0; i < kPictures; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "pic%04d.rnn", i);
            if (!seal.Seal(pictures[static_cast<size_t>(i % 10)], sealed)) return;
            gamefs::WriteAtomic(dir / "angcg" / "ch" / name, sealed, nullptr, gamefs::Flush::Transient);
        }
        const fs::path previousRoot = gamefs::Root();
        gamefs::SetRoot(dir);
        fs::create_directories(dir / "SAVE");
        ConfigFile::WindowedMode = 1;
        ConfigFile::SaveConfig();
        ConfigFile::WindowedMode = 0;
        gamefs::SetRoot(previousRoot);
        ready = gamefs::Exists(dir / "SAVE" / "config.ine");
    }
    ~GameFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

GameFolder& SharedFolder() {
    static GameFolder folder;
    return folder;
}

// The microseconds of the first frame in a frame log; -1 without one.
long long FirstFrameMicros(const fs::path& log) {
    std::ifstream in(log);
    long long frame = 0, micros = -1;
    if (!(in >> frame >> micros)) return -1;
    return micros;
}

void BM_StartupToFirstTitleFrame(benchmark::State& state, bool window) {
    GameFolder& folder = SharedFolder();
    if (!folder.ready) {
        state.SkipWithError("the game folder could not be made");
        return;
    }
    std::vector<std::string> env;
    if (window) {
        const char* display = std::getenv("TEMPLES_BENCH_DISPLAY");
        if (!display || !*display) {
            state.SkipWithError("no display named (TEMPLES_BENCH_DISPLAY=:N, an Xvfb's)");
            return;
        }
        env = EnvironmentWithout({"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "DISPLAY"});
        env.push_back("SDL_AUDIODRIVER=dummy");
        env.push_back(std::string("DISPLAY=") + display);
    } else {
        env = EnvironmentWithout({});
    }
    const fs::path log = folder.dir / "frames.log";
    std::vector<std::string> args = {TEMPLES_BINARY, "--root", folder.dir.string(), "--frames", "1", "--no-pace",
                                     "--frame-log", log.string()};
    if (!window) args.push_back("--headless");
    for (auto _ : state) {
        fs::remove(log);
        if (Run(args, env) != 0) {
            state.SkipWithError("the game did not end normally");
            return;
        }
        const long long micros = FirstFrameMicros(log);
        if (micros < 0) {
            state.SkipWithError("no frame in the frame log");
            return;
        }
        state.SetIterationTime(static_cast<double>(micros) / 1e6);
    }
    state.counters["pictures"] = kPictures;
}
// What `cp -r` takes to copy the same sealed folder on the same disk: the
// start-up reads and writes as much, and decrypts besides (on threads).
void BM_CopySealedFolderWithCp(benchmark::State& state) {
    GameFolder& folder = SharedFolder();
    if (!folder.ready) {
        state.SkipWithError("the game folder could not be made");
        return;
    }
    const fs::path copy = folder.dir / "copied";
    for (auto _ : state) {
        fs::remove_all(copy);
        const auto start = std::chrono::steady_clock::now();
        if (Run({"/bin/cp", "-r", (folder.dir / "angcg").string(), copy.string()}, EnvironmentWithout({})) != 0) {
            state.SkipWithError("cp failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    fs::remove_all(copy);
}
BENCHMARK(BM_CopySealedFolderWithCp)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupToFirstTitleFrame, headless, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupToFirstTitleFrame, window, true)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
