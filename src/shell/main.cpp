// temples: the game's executable. Reads the command line, then hands over to
// the main form, which runs the whole game.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Files.h"
#include "shell/FormVM.h"

namespace {

// The caller picks the stream: stdout when the help was asked for, stderr after the message about
// an unknown option.
void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: temples [--root DIR] [--headless] [--frames N] [--no-pace] [--keys FILE]\n"
                 "               [--shot N:FILE.png] [--shot pN:FILE.png] [--seed N] [--software]\n"
                 "               [--frame-log FILE] [--state-log FILE] [--draw-bands N]\n"
                 "  --root DIR     the game folder (default: the current folder)\n"
                 "  --headless     no window on screen; messages go to stderr\n"
                 "  --frames N     end through the normal shutdown after N frames\n"
                 "  --no-pace      do not wait between frames\n"
                 "  --keys FILE    replay key presses: lines of \"frame key down|up\"\n"
                 "                 (keys Z X C V Space Enter Escape Shift Left Right Up Down ...)\n"
                 "  --shot N:FILE  write frame N to a PNG file; pN counts every picture\n"
                 "                 presented, the start-up's progress pictures included\n"
                 "  --seed N       seed the random numbers (reproducible runs)\n"
                 "  --software     show the frames through SDL's software renderer in a window too\n"
                 "  --frame-log FILE  write a line per frame shown by the main loop: its\n"
                 "                 number and the microseconds since the start\n"
                 "  --state-log FILE  for tests: write a line of the game's state per frame\n"
                 "                 and per room entry (room, leader, chapter, items, flags)\n"
                 "  --draw-bands N threads that draw the picture by bands of rows: 1 (the\n"
                 "                 default) draws it on the main thread alone, 0 by the cores\n");
}

// True only when strtoll used up the whole text: "12" gives 12, while "12x" and "" fail. A sign is
// accepted, so callers that need a range check it themselves, and a value too large for long long
// comes back as the nearest limit. out is written even on failure.
bool ParseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    // Form_Load takes no arguments: the options reach it through this global.
    FormVM::RunOptions& run = FormVM::Run;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the option and moves i, captured by reference, past it, so the
        // loop does not read the value as an option of its own. When the command line ends there
        // the program exits with 2 from inside the lambda, so callers never see a null.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "temples: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        long long n = 0;
        if (arg == "--root") {
            run.root = value("--root");
        } else if (arg == "--headless") {
            run.headless = true;
        } else if (arg == "--no-pace") {
            run.noPace = true;
        } else if (arg == "--software") {
            run.softwareRenderer = true;
        } else if (arg == "--frame-log") {
            run.frameLog = value("--frame-log");
        } else if (arg == "--state-log") {
            run.stateLog = value("--state-log");
        } else if (arg == "--frames") {
            if (!ParseNumber(value("--frames"), n) || n < 0) {
                std::fprintf(stderr, "temples: --frames wants a number of frames\n");
                return 2;
            }
            run.frames = n;
        } else if (arg == "--draw-bands") {
            // The range is checked while the number is still a long long; the cast to int below
            // cannot cut it.
            if (!ParseNumber(value("--draw-bands"), n) || n < 0 || n > 8) {
                std::fprintf(stderr, "temples: --draw-bands wants a number from 0 to 8\n");
                return 2;
            }
            run.drawBands = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!ParseNumber(value("--seed"), n)) {
                std::fprintf(stderr, "temples: --seed wants a number\n");
                return 2;
            }
            // Kept beside the seed so that --seed 0 differs from no seed at all.
            run.seeded = true;
            // Negative seeds are accepted and wrap: -1 becomes the largest 64-bit value.
            run.seed = static_cast<uint64_t>(n);
        } else if (arg == "--keys") {
            const char* file = value("--keys");
            std::string error;
            // The script is loaded while the options are read, so a bad file ends the run before
            // the game starts.
            if (!FormVM::LoadKeyScript(file, run.keys, error)) {
                std::fprintf(stderr, "temples: %s\n", error.c_str());
                return 2;
            }
        } else if (arg == "--shot") {
            std::string shotArg = value("--shot");
            // Split at the first colon; later ones belong to the file name, as in "5:a:b.png".
            size_t colon = shotArg.find(':');
            FormVM::Shot shot;
            std::string frame = colon == std::string::npos ? "" : shotArg.substr(0, colon);
            // "p3:a.png" sets byPresent and leaves "3" to be parsed as the number.
            if (!frame.empty() && frame[0] == 'p') {
                shot.byPresent = true;
                frame.erase(0, 1);
            }
            // Without a colon the frame text is empty and the first test stops the rest. Frames
            // count from 1, and the last test refuses a colon with no file name after it.
            if (colon == std::string::npos || !ParseNumber(frame.c_str(), n) || n < 1 || colon + 1 >= shotArg.size()) {
                std::fprintf(stderr, "temples: --shot wants N:FILE.png\n");
                return 2;
            }
            shot.frame = n;
            shot.file = shotArg.substr(colon + 1);
            const std::filesystem::path folder = shot.file.parent_path();
            // Checked now rather than when the frame comes up, which may be long into the run. A
            // bare file name has an empty parent and goes to the current folder, so there is
            // nothing to check.
            if (!folder.empty() && !gamefs::IsDirectory(folder)) {
                std::fprintf(stderr, "temples: --shot: there is no folder %s to write %s in\n", folder.c_str(),
                             shot.file.filename().c_str());
                return 2;
            }
            // The option may be repeated; each use adds a picture.
            run.shots.push_back(shot);
        } else if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "temples: unknown option %s\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
    }
    // Looked at once all options are read, so only the last --root counts. An empty root means
    // none was given and the current folder serves.
    if (!run.root.empty() && !gamefs::IsDirectory(run.root)) {
        std::fprintf(stderr, "temples: %s is not a folder\n", run.root.c_str());
        return 2;
    }
    // The game's result becomes the exit status; 2 is what this function returns for a bad command
    // line.
    return FormVM::Form_Load();
}
