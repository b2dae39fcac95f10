/*
 * Runs the game binary on a folder with a key script and turns the state log it writes into lines
 * that tests can query. RunReplay writes the script, builds the command line, waits for the game
 * to end and then reads the log back through ReadStateLog. Each log line becomes a pass, a word
 * and a map of key=value texts, and the getters parse those texts only when asked.
 */
#include "support/Replay.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Files.h"

namespace testsupport {

std::string StateLine::Get(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

// A missing field reads as 0, the same as a logged 0; use Get to tell them apart.
long long StateLine::Int(const std::string& key) const { return std::strtoll(Get(key).c_str(), nullptr, 10); }

double StateLine::Num(const std::string& key) const { return std::strtod(Get(key).c_str(), nullptr); }

int StateLine::Flag(int index) const {
    std::istringstream in(Get("flags"));
    std::string item;
    // With flags "12:1,40:3", index 40 gives 3 and index 7 falls through to 0.
    while (std::getline(in, item, ',')) {
        const size_t colon = item.find(':');
        if (colon != std::string::npos && std::atoi(item.substr(0, colon).c_str()) == index)
            return std::atoi(item.substr(colon + 1).c_str());
    }
    return 0;
}

std::string StateLine::Actor(int slot) const {
    std::istringstream in(Get("actors"));
    std::string item;
    // The colon belongs to the prefix so that slot 1 does not match an entry of slot 10.
    const std::string prefix = std::to_string(slot) + ":";
    while (std::getline(in, item, ','))
        if (item.rfind(prefix, 0) == 0) return item.substr(prefix.size());
    return "";
}

std::vector<StateLine> ReadStateLog(const std::filesystem::path& file) {
    std::vector<StateLine> lines;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream words(text);
        StateLine line;
        // Blank lines and lines that do not start with a number and a word are skipped.
        if (!(words >> line.pass >> line.what)) continue;
        std::string field;
        while (words >> field) {
            const size_t eq = field.find('=');
            // Splits at the first '=', so a value may hold more of them, but no spaces.
            if (eq != std::string::npos) line.fields[field.substr(0, eq)] = field.substr(eq + 1);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The pointer leads into log and holds only while the run lives and its log is unchanged.
const StateLine* ReplayRun::Frame(int64_t pass) const {
    for (const StateLine& l : log)
        if (l.pass == pass && l.what == "frame") return &l;
    return nullptr;
}

ReplayRun RunReplay(const std::filesystem::path& root, const std::string& keys, int64_t frames, uint64_t seed,
                    const std::vector<std::string>& shots) {
    const std::filesystem::path keyFile = root / "replay.keys", logFile = root / "state.log";
    // The unnamed stream is closed at the end of this statement, so the script is on disk before
    // the game starts.
    std::ofstream(keyFile) << keys;
    std::string args = " --root " + Quote(root.string()) + " --headless --no-pace --seed " + std::to_string(seed) +
                       " --frames " + std::to_string(frames) + " --keys " + Quote(keyFile.string()) +
                       " --state-log " + Quote(logFile.string());
    for (const std::string& s : shots) {
        const size_t colon = s.find(':');
        // "120:a.png" becomes "120:" followed by the quoted path of a.png under root.
        args += " --shot " + s.substr(0, colon + 1) + Quote((root / s.substr(colon + 1)).string());
    }
    ReplayRun run;
    run.result = RunCommand(Quote(GameBinary()) + args);
    run.log = ReadStateLog(logFile);
    return run;
}

std::string ReplayKeys(const std::string& name) {
    auto text = gamefs::ReadAll(std::filesystem::path(TEMPLES_SOURCE_DIR) / "tests" / "replays" / name);
    return text ? *text : std::string();
}

}  // namespace testsupport
