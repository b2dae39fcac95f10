/*
 * Runs the registered benchmarks without screen or sound: the SDL driver variables are forced,
 * over any value already in the environment, before the first benchmark can open a device. Under
 * valgrind the run ends by printing the frame count to stderr.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define TEMPLES_BENCH_UNDER_VALGRIND RUNNING_ON_VALGRIND
#else
#define TEMPLES_BENCH_UNDER_VALGRIND 0
#endif

int main(int argc, char** argv) {
    // Benchmarks draw with the headless device and play no sound.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (TEMPLES_BENCH_UNDER_VALGRIND)
        std::fprintf(stderr, "measured frames: %llu\n",
                     static_cast<unsigned long long>(benchsupport::MeasuredFrames()));
    return 0;
}
