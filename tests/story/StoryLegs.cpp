// The story played as a chain of legs (tests/replays/story/): each leg a key
// script (NN-name.keys) replayed through the game binary, headless, unpaced
// and seeded, on the placeholder folder, and a table of checkpoints beside
// it (NN-name.check) that its state log must reach in order. Leg 1 starts
// from the title with New game; every later leg starts on the game folder's
// saves as the leg before it left them, so that its Continue loads what that
// leg saved through the game's own screens. The joint is checked: the log's
// first "load" line must equal the previous leg's last "save" line, field
// for field.
//
//   story_tests --leg NAME      plays a leg and checks it (one ctest test per leg)
//   story_tests --gtest_filter=StoryRoute.*
//                               reads every leg's checkpoints: together they
//                               must show the whole story, in order
//   story_tests --record NAME   plays a leg twice, requires the two state logs
//                               to be the same byte for byte, and writes its
//                               checkpoint rows anew from the log (for review)
//
// A leg's key script is the --keys format ("PASS KEY down|up", comments
// after #) with one more kind of line for fights, "tap KEY FROM TO EVERY":
// KEY pressed for 4 passes every EVERY passes from FROM to before TO. The
// test writes it out line by line, in pass order, for the game.
//
// A leg's folder, its key script as played, its state log and the game's
// output stay in build/story/NAME/ for whoever looks at a failure.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/Replay.h"

namespace fs = std::filesystem;
using testsupport::StateLine;

namespace {

const fs::path kLegs = fs::path(TEMPLES_SOURCE_DIR) / "tests" / "replays" / "story";
const fs::path kWork = fs::path(STORY_WORK_DIR);

// What the checkpoint rows written by --record hold: the fields a save keeps
// (as the "save" and "load" lines carry them), and the screen's on the last row.
const std::vector<std::string> kSavedFields = {"map",   "room",    "x",     "y",      "leader", "companion", "chapter",
                                               "hp",    "level",   "healing", "money", "staffs", "flags"};
const std::vector<std::string> kScreenFields = {"mode", "talk", "windows", "file"};
// A frame line becomes a checkpoint of its own when one of these changes.
const std::vector<std::string> kStoryFields = {"map", "leader", "companion", "chapter", "level", "staffs", "flags"};

struct Checkpoint {
    int line = 0;  // in the checkpoint file
    int64_t pass = 0;
    std::string what;
    std::vector<std::pair<std::string, std::string>> fields;
};

struct Leg {
    std::string name;
    bool newGame = true;  // "start new", or "start continue" on the previous leg's saves
    uint64_t seed = 1;
    int64_t frames = 0;
    std::vector<std::string> head;  // the file's lines before its first checkpoint
    std::vector<Checkpoint> checkpoints;
    std::string error;  // what is wrong with the file; "" when it reads
};

// The legs in story order (file names sort as the story goes).
std::vector<std::string> LegNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kLegs, ec))
        if (e.path().extension() == ".check") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool IsCheckpointRow(const std::string& text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

Leg ReadLeg(const std::string& name) {
    Leg leg;
    leg.name = name;
    std::ifstream in(kLegs / (name + ".check"));
    if (!in) {
        leg.error = "no file " + (kLegs / (name + ".check")).string();
        return leg;
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        const std::string where = name + ".check:" + std::to_string(number) + ": ";
        if (!IsCheckpointRow(text)) {
            if (!leg.checkpoints.empty() && !text.empty() && text[0] != '#') leg.error = where + "a directive after the checkpoints";
            if (leg.checkpoints.empty()) leg.head.push_back(text);
            std::istringstream words(text);
            std::string key, value;
            words >> key >> value;
            if (key == "start") {
                if (value != "new" && value != "continue") leg.error = where + "start wants new or continue";
                leg.newGame = value == "new";
            } else if (key == "seed") {
                leg.seed = std::strtoull(value.c_str(), nullptr, 10);
            } else if (key == "frames") {
                leg.frames = std::strtoll(value.c_str(), nullptr, 10);
            } else if (!key.empty() && key[0] != '#') {
                leg.error = where + "unknown directive " + key;
            }
            continue;
        }
        std::istringstream words(text);
        Checkpoint c;
        c.line = number;
        if (!(words >> c.pass >> c.what) || (c.what != "frame" && c.what != "enter" && c.what != "save" && c.what != "load")) {
            leg.error = where + "a checkpoint is PASS frame|enter|save|load field=value...";
            continue;
        }
        std::string field;
        while (words >> field) {
            const size_t eq = field.find('=');
            if (eq == std::string::npos || eq == 0) {
                leg.error = where + "not field=value: " + field;
                break;
            }
            c.fields.emplace_back(field.substr(0, eq), field.substr(eq + 1));
        }
        leg.checkpoints.push_back(std::move(c));
    }
    if (leg.frames <= 0 && leg.error.empty()) leg.error = name + ".check: frames N is missing";
    return leg;
}

// The leg's key script as the game reads it: taps written out, every line
// in pass order (lines of one pass as written). "" with the fault in *error.
std::string ExpandKeys(const std::string& text, const std::string& name, std::string* error) {
    std::vector<std::pair<long long, std::string>> lines;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        if (first != "tap") {
            lines.emplace_back(std::strtoll(first.c_str(), nullptr, 10), line);
            continue;
        }
        std::string key;
        long long from = 0, to = 0, every = 0;
        if (!(words >> key >> from >> to >> every) || every <= 0 || to < from) {
            *error = name + ".keys:" + std::to_string(number) + ": tap KEY FROM TO EVERY";
            return "";
        }
        for (long long t = from; t < to; t += every) {
            lines.emplace_back(t, std::to_string(t) + " " + key + " down");
            lines.emplace_back(t + 4, std::to_string(t + 4) + " " + key + " up");
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    for (const auto& [pass, l] : lines) out += l + "\n";
    return out;
}

// Copies a folder tree over another, files replaced.
void CopyTree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

struct Played {
    int status = -1;
    std::string output;
    std::vector<StateLine> log;
    std::string logText;
    long peakKiB = 0;  // the game's peak resident memory
    double seconds = 0;
};

// Runs the game binary with the arguments, its output into `outputFile`;
// its exit status and peak resident memory, from wait4.
int RunGame(const std::vector<std::string>& args, const fs::path& outputFile, long& peakKiB) {
    std::vector<std::string> all = {testsupport::GameBinary()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        FILE* out = std::fopen(outputFile.c_str(), "w");
        if (out) {
            ::dup2(fileno(out), 1);
            ::dup2(fileno(out), 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid) return -1;
    peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The placeholder folder as the fixture tool of this build writes it, kept in
// the work folder and written again when the tool changes (a leg copies it in
// a few milliseconds; writing it takes seconds). "" or the fault.
std::string KeptPlaceholder(fs::path* kept) {
    const fs::path tool = testsupport::Tool("make_fixture");
    struct stat st {};
    if (::stat(tool.c_str(), &st) != 0) return "the fixture tool " + tool.string() + " is missing";
    const std::string stamp = std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
                              std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ino);
    *kept = kWork / "placeholder";
    const fs::path stampFile = kWork / "placeholder.stamp";
    if (fs::is_directory(*kept) && ReadText(stampFile) == stamp) return "";
    // Written beside it under a name of this process and moved into place,
    // so a leg never copies a folder half written.
    std::error_code ec;
    const fs::path fresh = kWork / ("placeholder.new." + std::to_string(::getpid()));
    fs::remove_all(fresh, ec);
    fs::create_directories(fresh);
    if (!testsupport::MakeFixture(fresh)) {
        fs::remove_all(fresh, ec);
        return "the placeholder folder could not be written";
    }
    fs::remove(stampFile, ec);
    fs::remove_all(*kept, ec);
    fs::rename(fresh, *kept, ec);
    if (ec) return "the placeholder folder could not be kept: " + ec.message();
    std::ofstream(stampFile) << stamp;
    return "";
}

// The game folder of a leg made anew: the placeholder folder, and for a leg
// that continues, the saves as the previous leg left them. "" or the fault.
std::string PrepareFolder(const Leg& leg, const fs::path& root) {
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::path placeholder;
    if (std::string why = KeptPlaceholder(&placeholder); !why.empty()) return why;
    CopyTree(placeholder, root);
    if (leg.newGame) return "";
    const std::vector<std::string> names = LegNames();
    const auto at = std::find(names.begin(), names.end(), leg.name);
    if (at == names.begin() || at == names.end()) return "a leg that continues needs a leg before it";
    const fs::path before = kWork / *(at - 1) / "game";
    if (!fs::exists(kWork / *(at - 1) / "state.log"))
        return "the leg before, " + *(at - 1) + ", has not been played (run it first)";
    CopyTree(before / "SAVE", root / "SAVE");
    return "";
}

Played Play(const Leg& leg, const fs::path& folder) {
    Played p;
    const fs::path root = folder / "game", log = folder / "state.log.new";
    if (std::string why = PrepareFolder(leg, root); !why.empty()) {
        p.output = why;
        return p;
    }
    std::string error;
    const std::string keys = ExpandKeys(ReadText(kLegs / (leg.name + ".keys")), leg.name, &error);
    if (keys.empty()) {
        p.output = error.empty() ? leg.name + ".keys: no keys" : error;
        return p;
    }
    std::ofstream(folder / "keys.txt") << keys;
    const auto start = std::chrono::steady_clock::now();
    p.status = RunGame({"--root", root.string(), "--headless", "--no-pace", "--seed", std::to_string(leg.seed),
                        "--frames", std::to_string(leg.frames), "--keys", (folder / "keys.txt").string(),
                        "--state-log", log.string()},
                       folder / "output.txt", p.peakKiB);
    p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    p.output = ReadText(folder / "output.txt");
    p.logText = ReadText(log);
    p.log = testsupport::ReadStateLog(log);
    return p;
}

// The previous leg's last "save" line, for the joint; none for leg 1.
std::optional<StateLine> SaveBefore(const Leg& leg, std::string& why) {
    if (leg.newGame) return std::nullopt;
    const std::vector<std::string> names = LegNames();
    const auto at = std::find(names.begin(), names.end(), leg.name);
    const std::vector<StateLine> log = testsupport::ReadStateLog(kWork / *(at - 1) / "state.log");
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->what == "save") return *it;
    why = "the leg before, " + *(at - 1) + ", saved nothing";
    return std::nullopt;
}

// The first checkpoint the log misses, as "leg L, pass P WHAT (row N): ...";
// "" when the log reaches them all in order.
std::string FirstMiss(const Leg& leg, const std::vector<StateLine>& log) {
    size_t from = 0;
    for (const Checkpoint& c : leg.checkpoints) {
        const std::string where = "leg " + leg.name + ", pass " + std::to_string(c.pass) + " " + c.what + " (" +
                                  leg.name + ".check:" + std::to_string(c.line) + "): ";
        size_t i = from;
        while (i < log.size() && !(log[i].pass == c.pass && log[i].what == c.what)) ++i;
        if (i == log.size()) {
            const int64_t last = log.empty() ? -1 : log.back().pass;
            return where + "the state log has no such line (after pass " +
                   std::to_string(from < log.size() ? log[from].pass : last) + "; it ends at pass " +
                   std::to_string(last) + ")";
        }
        for (const auto& [key, want] : c.fields) {
            const auto f = log[i].fields.find(key);
            const std::string got = f == log[i].fields.end() ? "(none)" : f->second;
            if (got != want) return where + key + " is " + got + ", the leg wants " + want;
        }
        from = i + 1;
    }
    return "";
}

// The joint: the first load line against the previous leg's save line.
std::string JointMiss(const Leg& leg, const std::vector<StateLine>& log) {
    std::string why;
    const std::optional<StateLine> saved = SaveBefore(leg, why);
    if (!why.empty()) return "leg " + leg.name + ": " + why;
    if (!saved) return "";
    const auto load = std::find_if(log.begin(), log.end(), [](const StateLine& l) { return l.what == "load"; });
    if (load == log.end()) return "leg " + leg.name + ": no slot was loaded";
    std::set<std::string> keys;
    for (const auto& [k, v] : saved->fields) keys.insert(k);
    for (const auto& [k, v] : load->fields) keys.insert(k);
    for (const std::string& k : keys)
        if (saved->Get(k) != load->Get(k))
            return "leg " + leg.name + ", the joint at pass " + std::to_string(load->pass) + ": " + k + " loaded as " +
                   (load->fields.count(k) ? load->Get(k) : "(none)") + ", saved as " +
                   (saved->fields.count(k) ? saved->Get(k) : "(none)");
    return "";
}

std::string Row(const StateLine& l, const std::vector<std::string>& fields) {
    std::string row = std::to_string(l.pass) + " " + l.what;
    for (const std::string& f : fields)
        if (l.fields.count(f)) row += " " + f + "=" + l.Get(f);
    return row;
}

// Checkpoint rows from a log: every room entry, save and load; every frame
// at which the story moves (chapter, flags, staffs, map, leader, companion,
// level); the last frame with the screen's fields too.
std::vector<std::string> RowsFrom(const std::vector<StateLine>& log) {
    std::vector<std::string> rows;
    const StateLine* previous = nullptr;
    const StateLine* last = nullptr;
    for (const StateLine& l : log) {
        if (l.what != "frame") {
            rows.push_back(Row(l, kSavedFields));
            continue;
        }
        const bool moved = previous && std::any_of(kStoryFields.begin(), kStoryFields.end(),
                                                    [&](const std::string& f) { return l.Get(f) != previous->Get(f); });
        if (moved) rows.push_back(Row(l, kSavedFields));
        previous = last = &l;
    }
    if (last) {
        std::vector<std::string> fields = kScreenFields;
        fields.insert(fields.end(), kSavedFields.begin(), kSavedFields.end());
        rows.push_back(Row(*last, fields));
    }
    return rows;
}

std::string g_leg;

class StoryLeg : public ::testing::Test {};

TEST_F(StoryLeg, ReachesItsCheckpoints) {
    if (g_leg.empty()) GTEST_SKIP() << "story_tests --leg NAME";
    const Leg leg = ReadLeg(g_leg);
    ASSERT_EQ(leg.error, "");
    ASSERT_FALSE(leg.checkpoints.empty()) << leg.name << ": no checkpoints (record them: scripts/story-record "
                                          << leg.name << ")";
    const fs::path folder = kWork / leg.name;
    std::error_code ec;
    fs::remove(folder / "state.log", ec);  // a leg that fails leaves nothing for the next to go on from
    fs::create_directories(folder);
    const Played p = Play(leg, folder);
    ASSERT_EQ(p.status, 0) << "leg " << leg.name << ": the game ended with status " << p.status << "\n" << p.output;
    ASSERT_FALSE(p.log.empty()) << "leg " << leg.name << ": no state log";
    std::printf("leg %s: %lld frames, %.1f s, peak resident memory %ld KiB\n", leg.name.c_str(),
                static_cast<long long>(leg.frames), p.seconds, p.peakKiB);
    RecordProperty("frames", std::to_string(leg.frames));
    RecordProperty("peak_kib", std::to_string(p.peakKiB));
    const std::string joint = JointMiss(leg, p.log);
    ASSERT_EQ(joint, "");
    const std::string miss = FirstMiss(leg, p.log);
    ASSERT_EQ(miss, "");
    // Only a leg that holds is one the next may go on from.
    fs::rename(folder / "state.log.new", folder / "state.log");
}

// What the whole chain must show, in story order: every chapter the story
// moves into, each guardian met and beaten (its staff set on the pedestal
// beyond it), the ending and the title after it. No scene moves the story
// into chapter 2 or 3: they are only read, by the turn-back scenes.
struct StoryMark {
    const char* what;
    const char* field;  // a field of the checkpoint rows, or "flag" for story flags
    int flag;
    int value;
    int flags = 1;  // how many flags from `flag` on must hold the value
};
const StoryMark kStoryMarks[] = {
    {"chapter 0", "chapter", 0, 0},
    {"chapter 1", "chapter", 0, 1},
    {"chapter 4", "chapter", 0, 4},
    {"the south-east forest's boss beaten", "flag", 120, 1},
    {"chapter 5", "chapter", 0, 5},
    {"chapter 6", "chapter", 0, 6},
    {"the ground guardian met", "flag", 79, 1},
    {"chapter 7", "chapter", 0, 7},
    {"the ground staff set", "flag", 96, 2},
    {"the water staff's guardian beaten, the staff handed to ril", "flag", 81, 4},
    {"chapter 8", "chapter", 0, 8},
    {"the water guardian met", "flag", 78, 1},
    {"the water staff set", "flag", 94, 2},
    {"the fire guardian met", "flag", 74, 1},
    {"the fire staff set", "flag", 93, 2},
    {"the wind guardian met", "flag", 76, 1},
    {"the wind staff set", "flag", 95, 2},
    {"the light guardian met", "flag", 75, 1},
    {"the light staff set", "flag", 97, 2},
    {"the dark guardian met", "flag", 77, 1},
    {"the dark staff set", "flag", 98, 2},
    {"chapter 9", "chapter", 0, 9},
    {"chapter 10", "chapter", 0, 10},
    {"the demon temple's ten arenas played", "flag", 124, 1, 10},
    {"the villain beaten, the ending", "flag", 73, 1},
    {"the title", "mode", 0, 2},
};
// The maps the story goes through: every map but the light temple's two
// floors of blocks, whose simple shape (map 37) the chain takes.
const int kStoryMaps[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 36, 37};

bool Shows(const StateLine& row, const StoryMark& mark) {
    if (std::strcmp(mark.field, "flag") == 0) {
        for (int f = mark.flag; f < mark.flag + mark.flags; ++f)
            if (row.Flag(f) != mark.value) return false;
        return true;
    }
    return row.fields.count(mark.field) && row.Int(mark.field) == mark.value;
}

TEST(StoryRoute, ShowsTheWholeStory) {
    std::vector<std::pair<std::string, StateLine>> rows;  // leg, row
    for (const std::string& name : LegNames()) {
        const Leg leg = ReadLeg(name);
        ASSERT_EQ(leg.error, "");
        for (const Checkpoint& c : leg.checkpoints)
            rows.push_back({name, StateLine{c.pass, c.what, {c.fields.begin(), c.fields.end()}}});
    }
    ASSERT_FALSE(rows.empty()) << "no legs in " << kLegs;
    size_t at = 0;
    std::string after = "the first leg";
    for (const StoryMark& mark : kStoryMarks) {
        size_t i = at;
        while (i < rows.size() && !Shows(rows[i].second, mark)) ++i;
        ASSERT_LT(i, rows.size()) << "the chain never shows " << mark.what << " after " << after;
        after = mark.what + std::string(" (leg ") + rows[i].first + ", pass " + std::to_string(rows[i].second.pass) + ")";
        at = i;
    }
    EXPECT_EQ(at + 1, rows.size()) << "the last leg goes on after the title";
    std::set<int> maps;
    for (const auto& [name, row] : rows) maps.insert(static_cast<int>(row.Int("map")));
    for (int map : kStoryMaps) EXPECT_TRUE(maps.count(map)) << "the chain never enters map " << map;
}

// Plays a leg twice and writes its checkpoints anew; 0 when written.
int Record(const std::string& name) {
    Leg leg = ReadLeg(name);
    if (!leg.error.empty()) {
        std::fprintf(stderr, "%s\n", leg.error.c_str());
        return 1;
    }
    const fs::path folder = kWork / name;
    fs::create_directories(folder);
    Played runs[2];
    for (Played& p : runs) {
        p = Play(leg, folder);
        if (p.status != 0) {
            std::fprintf(stderr, "leg %s: the game ended with status %d\n%s\n", name.c_str(), p.status, p.output.c_str());
            return 1;
        }
    }
    if (runs[0].logText != runs[1].logText) {
        std::fprintf(stderr, "leg %s: two runs with seed %llu gave different state logs\n", name.c_str(),
                     static_cast<unsigned long long>(leg.seed));
        return 1;
    }
    const std::string joint = JointMiss(leg, runs[1].log);
    if (!joint.empty()) std::fprintf(stderr, "warning: %s\n", joint.c_str());
    std::ofstream out(kLegs / (name + ".check"));
    for (const std::string& h : leg.head) out << h << "\n";
    for (const std::string& r : RowsFrom(runs[1].log)) out << r << "\n";
    out.close();
    fs::rename(folder / "state.log.new", folder / "state.log");
    std::printf("leg %s: %lld frames, %.1f s, peak %ld KiB; %s written\n", name.c_str(),
                static_cast<long long>(leg.frames), runs[1].seconds, runs[1].peakKiB,
                (kLegs / (name + ".check")).c_str());
    return joint.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--record") == 0) return Record(argv[i + 1]);
        if (std::strcmp(argv[i], "--leg") == 0) g_leg = argv[i + 1];
    }
    return RUN_ALL_TESTS();
}
