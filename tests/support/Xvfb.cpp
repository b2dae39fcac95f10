#include "support/Xvfb.h"

#include <chrono>
#include <thread>

#include "platform/Files.h"
#include "support/Process.h"

namespace testsupport {

Xvfb::Xvfb(const std::filesystem::path& dir, int w, int h) : dir_(dir) {
    // Xvfb picks a free display and writes its number
    const auto displayFile = dir_ / "display";
    RunCommand("Xvfb -displayfd 3 -screen 0 " + std::to_string(w) + "x" + std::to_string(h) +
               "x24 -nolisten tcp 3>" + Quote(displayFile.string()) + " >" + Quote((dir_ / "xvfb.log").string()) +
               " 2>&1 & echo $! >" + Quote((dir_ / "xvfb.pid").string()));
    std::string number;
    for (int i = 0; i < 200; ++i) {
        number = gamefs::ReadAll(displayFile).value_or("");
        if (!number.empty() && number.back() == '\n') break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (!number.empty()) display_ = ":" + number;
}

Xvfb::~Xvfb() { RunCommand("kill $(cat " + Quote((dir_ / "xvfb.pid").string()) + ") 2>/dev/null"); }

std::string Xvfb::Log() const { return gamefs::ReadAll(dir_ / "xvfb.log").value_or(""); }

bool HaveXTools() { return RunCommand("command -v Xvfb && command -v xwd && command -v xwininfo").status == 0; }

}  // namespace testsupport
