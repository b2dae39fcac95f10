// The path resolver: a game path from a data file (any bytes) resolves to
// nothing or to a path inside the game folder; a plain file name put into a
// folder stays in that folder.
#include <string>

#include "FuzzSupport.h"
#include "platform/Files.h"

namespace {

bool Inside(const std::filesystem::path& p, const std::filesystem::path& root) {
    auto r = root.begin();
    auto i = p.begin();
    for (; r != root.end(); ++r, ++i)
        if (i == p.end() || *i != *r) return false;
    for (; i != p.end(); ++i)
        if (*i == ".." || *i == ".") return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& root = fuzzsupport::GameFolder();
    const std::string input(fuzzsupport::AsText(data, size));
    const std::filesystem::path p = gamefs::Resolve(input);
    FUZZ_CHECK(p.empty() || Inside(p, root), "\"" + input + "\" resolved to " + p.string());
    if (gamefs::IsPlainName(input)) {
        FUZZ_CHECK(input.find_first_of("/\\") == std::string::npos && input != "." && input != "..", "plain name");
        const std::filesystem::path in = gamefs::Resolve("\\STK\\EF\\" + input);
        FUZZ_CHECK(in.parent_path() == gamefs::Resolve("\\stk\\ef"), "\"" + input + "\" left its folder: " + in.string());
    }
    return 0;
}
