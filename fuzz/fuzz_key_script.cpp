// Key scripts of --keys ("frame key down|up" lines): a script that reads is
// written again, one event a line, and must read back the same events.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Sys.h"
#include "shell/FormVM.h"

namespace {

// A name of the key for the script.
std::string KeyName(int vk) {
    // Built on the first call and kept for the run. The search below asks the parser's own
    // VirtualKeyFromName about each name in turn, so the first name that reads as the key is used,
    // and no second table of key codes has to be kept in step.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"Space", "Enter", "Escape", "Shift", "Left", "Right", "Up", "Down",
                                      "Tab", "Backspace", "Control", "Alt"};
        for (char c = 'A'; c <= 'Z'; ++c) n.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) n.emplace_back(1, c);
        for (int f = 1; f <= 12; ++f) n.push_back("F" + std::to_string(f));
        return n;
    }();
    for (const std::string& n : names)
        if (sys::VirtualKeyFromName(n) == vk) return n;
    // Ends the run, which is why no return follows. A key that the parser accepts but that no name
    // in the list above gives lands here, so a newly accepted key needs its name added there.
    fuzzsupport::Fail("no name reads as key " + std::to_string(vk));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<FormVM::KeyEvent> events;
    std::string error;
    if (!FormVM::ParseKeyScript(std::string(fuzzsupport::AsText(data, size)), events, error)) {
        FUZZ_CHECK(!error.empty(), "a script refused without a reason");
        return 0;
    }
    std::string text;
    for (const FormVM::KeyEvent& e : events) {
        FUZZ_CHECK(e.frame >= 0, "a negative frame");
        text += std::to_string(e.frame) + " " + KeyName(e.vk) + (e.down ? " down\n" : " up\n");
    }
    std::vector<FormVM::KeyEvent> again;
    // The message is built only after the condition has failed, so it holds the reason from this
    // second parse.
    FUZZ_CHECK(FormVM::ParseKeyScript(text, again, error), error);
    FUZZ_CHECK(again.size() == events.size(), "another number of events");
    // The size check above keeps again[i] in range.
    for (size_t i = 0; i < events.size(); ++i)
        FUZZ_CHECK(again[i].frame == events[i].frame && again[i].vk == events[i].vk && again[i].down == events[i].down,
                   "event " + std::to_string(i) + " read back otherwise");
    return 0;
}
