// Shared by the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "AllocationCount.h"

// Under callgrind (valgrind --tool=callgrind --collect-atstart=no) only the
// counted frames are measured: their instructions divided by the frames
// measured in every run of the benchmark (the program names that number on
// stderr at its end) are a frame's.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TEMPLES_BENCH_MEASURED(on) CALLGRIND_TOGGLE_COLLECT
#else
#define TEMPLES_BENCH_MEASURED(on)
#endif

namespace benchsupport {

// The frames counted so far, in every run of every benchmark.
inline uint64_t& MeasuredFrames() {
    static uint64_t frames = 0;
    return frames;
}

// The heap allocations of a benchmark's frames, reported per frame as the
// counter "allocations_per_frame" (a steady frame should make none):
//   AllocationCounter allocations;
//   for (auto _ : state) { const auto frame = allocations.Frame(); ... }
//   allocations.Report(state);
class AllocationCounter {
public:
    class Counting {
    public:
        explicit Counting(uint64_t& total) : total_(total), start_(Allocations()) {
            ++MeasuredFrames();
            TEMPLES_BENCH_MEASURED(true);
        }
        ~Counting() {
            TEMPLES_BENCH_MEASURED(false);
            total_ += Allocations() - start_;
        }
        Counting(const Counting&) = delete;
        Counting& operator=(const Counting&) = delete;

    private:
        uint64_t& total_;
        uint64_t start_;
    };
    [[nodiscard]] Counting Frame() { return Counting(total_); }
    void Report(benchmark::State& state) const {
        state.counters["allocations_per_frame"] =
            benchmark::Counter(static_cast<double>(total_), benchmark::Counter::kAvgIterations);
    }

private:
    uint64_t total_ = 0;
};

// The band counts the drawing benchmarks compare side by side: 1 (the
// bands off) and more.
inline constexpr int kBandCounts[] = {1, 2, 4};
inline void BandCounts(benchmark::internal::Benchmark* b) {
    for (int bands : kBandCounts) b->Arg(bands);
}
// A first argument of 0 and 1, each with every band count.
inline void NoAndYesByBandCounts(benchmark::internal::Benchmark* b) {
    for (int first : {0, 1})
        for (int bands : kBandCounts) b->Args({first, bands});
}
// The back buffer drawn by the band count of argument `arg` while it
// lives; the device's own count again afterwards.
class DrawBandsFor {
public:
    DrawBandsFor(benchmark::State& state, int arg);
    ~DrawBandsFor();
    DrawBandsFor(const DrawBandsFor&) = delete;
    DrawBandsFor& operator=(const DrawBandsFor&) = delete;

private:
    int before_;
};

// Runs `frame` once per iteration, counting its allocations.
template <class F>
void Frames(benchmark::State& state, F&& frame) {
    AllocationCounter allocations;
    for (auto _ : state) {
        const auto counting = allocations.Frame();
        frame();
    }
    allocations.Report(state);
}

// Waits until files just written have settled: a kept skill script is
// trusted by its stamps only once their times lie behind the clock, as the
// game's own files do.
void LetFilesSettle();

// A folder of this run's own under the temporary folder (made by mkdtemp,
// named after `what`), removed when the program ends: two runs at once do
// not share their files.
std::filesystem::path OwnFolder(const char* what);

// Makes the game folder `root` with the sprite effect "hit1": 20 rows of
// `rowFrames` frames each on a 320 x 16 picture.
void MakeEffectFolder(const std::filesystem::path& root, int rowFrames);

// The endings of the monster kinds' script names (key + ending).
inline constexpr const char* kMonsterScriptSuffixes[] = {
    "kam1", "kam3", "ido1", "ido1o", "ido2", "ido3", "aho1", "waz1", "waz1b", "waz2",
    "waz3", "waz4", "waz5", "dam1", "sin2", "sta1", "idoL", "idoH", "com1", "com2"};
// A room played a while has read (or looked for and not found) its
// monsters' scripts: every script of the kind `key` kept, or remembered as
// missing, before the timing.
void KeepMonsterScripts(const std::string& key);

// Opens the headless drawing device and the fonts once, and puts the pad's
// stick at rest; true when ready.
bool OpenBenchDevice();

// Fills a texture slot with a w x h picture of one colour.
void FillSlot(int slot, int w, int h, uint32_t argb);
// The message windows' pictures: the window, its ornaments, the pattern, the
// bottom strip and two faces (slots 41 and 42); and their release.
void LoadTalkWindowPictures();
void ReleaseTalkWindowPictures();
// The same, with what a room of monsters draws: the backdrop picture and the
// backdrop and foreground targets, a 512 x 512 sheet in texture slot `sheet`
// and the shadow (slot 15).
bool OpenEnemyRoomDevice(int sheet);
// The menu pages' device: plain pictures in the slots the pages draw from
// (16, 18, 60 to 64, 98), the three page textures, and the game folder
// `root` holding the 128 x 128 weapon picture "benchw" and the face "tiaF1".
bool OpenMenuPagesDevice(const std::filesystem::path& root);
// Makes room (1, 1) of a fresh game current: dry, one flat floor, the leader
// (tia) at (500, 300); enters it and gives it six enemies.
void EnterFlatRoom();
// The same with the six monsters' weapon pictures too: what a fight in the field draws from: a backdrop, the
// composing targets, the monsters' sheet (texture slot kFightSheet), the
// shadow and the six monsters' weapon pictures. True when ready.
inline constexpr int kFightSheet = 20;
bool OpenFightDevice();

// Makes `root` the game folder and fills a fresh field's room with six
// monsters "zben" (their scripts "zbenkam1" and "zbendam1" in the folder) in
// slots 5 to 10, 140 px apart, every other one facing -x; `weapons` shows
// their weapon pictures.
void FillFightRoom(const std::filesystem::path& root, bool weapons);

// A picture of one colour written into a map's bench folder.
struct FolderPicture {
    const char* name;
    int w, h;
    uint32_t argb;
};
// Opens the device, writes `folder` afresh with the room pictures (under
// bcag/cgc), the sheets and faces (under templ/ch) and the map-state
// folder, and makes it the game
// folder with the backdrop and foreground targets. The folder is written by
// the first call only: `written` is the caller's mark of it.
bool OpenMapFolder(const std::filesystem::path& folder, bool& written, std::span<const FolderPicture> pictures,
                   std::span<const FolderPicture> sheets);
// Makes room (x, y) of the built map current, the leader at (300, 300), and
// enters it.
void EnterRoomAt(int x, int y);
// A fresh game for a map's benchmark: the characters and the item table of
// a new game, tia leading and active, no room pictures loaded yet.
void StartMapGame();

}  // namespace benchsupport
