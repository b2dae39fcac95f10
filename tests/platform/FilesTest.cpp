/*
 * Checks how game paths are mapped onto a real folder and how files are written there. Each test
 * that touches the disk makes its own scratch folder first, because Resolve is given only the game
 * path and looks it up beneath that folder. A refused path comes back empty, and reading or
 * writing an empty path fails, so callers can chain the calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Files.h"
#include "support/Headless.h"

namespace {

// Each path component is matched on its own. One found on disk takes the disk's spelling; one not
// found keeps the spelling given, so a new file can still be created. Either slash works, and a
// leading slash, a doubled one or a "." adds nothing.
TEST(Files, ResolveMatchesComponentsWithoutCase) {
    testsupport::ScratchFolder dir;
    dir.Write("stk/ef/x.vrp", "a");
    dir.Write("bcag/CGC/WB00.vwn", "b");
    dir.Write("SAVE/config.ine", "c");
    const auto& root = dir.Path();
    struct {
        const char* gamePath;
        std::filesystem::path expected;
    } cases[] = {
        {"\\stk\\ef\\x.vrp", root / "stk/ef/x.vrp"},
        {"\\STK\\EF\\X.VRP", root / "stk/ef/x.vrp"},
        {"\\templ\\\\ic\\kaiwa3.vnn", root / "templ/ic/kaiwa3.vnn"},  // doubled separator, nothing on disk
        {"\\bcag\\cgc\\wb00.vwn", root / "bcag/CGC/WB00.vwn"},
        {"/SAVE/config.ine", root / "SAVE/config.ine"},
        {"save\\CONFIG.INE", root / "SAVE/config.ine"},
        {"\\SAVE\\MAP\\dat-1\\MP1.vrm", root / "SAVE/MAP/dat-1/MP1.vrm"},  // partly new
        {"\\.\\SAVE\\config.ine", root / "SAVE/config.ine"},
    };
    for (auto& c : cases) EXPECT_EQ(gamefs::Resolve(c.gamePath), c.expected) << c.gamePath;
}

// Needs a file system that tells case apart; otherwise both writes would land in one folder.
TEST(Files, ResolvePrefersTheExactSpelling) {
    testsupport::ScratchFolder dir;
    dir.Write("STK/a.kai", "upper");
    dir.Write("stk/a.kai", "lower");
    EXPECT_EQ(gamefs::Resolve("\\stk\\a.kai"), dir.Path() / "stk/a.kai");
    EXPECT_EQ(gamefs::Resolve("\\STK\\a.kai"), dir.Path() / "STK/a.kai");
}

TEST(Files, PathsThatLeaveTheGameFolderResolveToNothing) {
    testsupport::ScratchFolder dir;
    // Any ".." is refused, even in the last path, which would end up inside the folder at stk/b.
    for (const char* p : {"\\..\\etc\\passwd", "\\stk\\..\\..\\x", "..", "\\stk\\a\\..\\b"})
        EXPECT_TRUE(gamefs::Resolve(p).empty()) << p;
    EXPECT_FALSE(gamefs::ReadAll(gamefs::Resolve("\\..\\x")).has_value());
    EXPECT_FALSE(gamefs::WriteAtomic(gamefs::Resolve("\\..\\x"), "data"));
}

// Dots inside a name are fine, but a leading "..", separators, a colon or a line break are not;
// letters beyond ASCII are allowed.
TEST(Files, PlainNames) {
    for (const char* ok : {"tialwaz1", "森の家", "a.b", "x-1"}) EXPECT_TRUE(gamefs::IsPlainName(ok)) << ok;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "..x", "c:x", "a\nb"})
        EXPECT_FALSE(gamefs::IsPlainName(bad)) << bad;
}

TEST(Files, WriteAtomicKeepsTheOldFileWhenItCannotWrite) {
    testsupport::ScratchFolder dir;
    auto file = dir.Write("SAVE/data.vrm", "old");
    // a folder in the way of the temporary file's rename target
    auto blocked = dir.Path() / "SAVE" / "blocked";
    // A folder with something in it cannot be replaced by renaming a file over it, so the write
    // must fail.
    std::filesystem::create_directories(blocked / "inner");
    std::string error;
    EXPECT_FALSE(gamefs::WriteAtomic(blocked, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(*gamefs::ReadAll(file), "old");
    EXPECT_TRUE(gamefs::WriteAtomic(file, "new"));
    EXPECT_EQ(*gamefs::ReadAll(file), "new");
    // no temporary files left behind
    EXPECT_EQ(gamefs::ListFiles(dir.Path() / "SAVE"), std::vector<std::string>{"data.vrm"});
}

// A remade copy is written under its name whatever stands there: never
// through a link, and a folder in the way is a failure that leaves it be.
TEST(Files, WriteFreshReplacesWhatStandsUnderTheName) {
    testsupport::ScratchFolder dir;
    // The links below point to this file, and its text is checked after each case: a write through
    // a link, symbolic or hard, would change it.
    const auto other = dir.Write("elsewhere/keep.txt", "someone else's");
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> before;
        bool written;
    } cases[] = {
        {"nothing there", [](const std::filesystem::path&) {}, true},
        {"an older copy", [&](const std::filesystem::path& f) { gamefs::WriteAtomic(f, "older and longer"); }, true},
        {"a link to another file",
         [&](const std::filesystem::path& f) { std::filesystem::create_symlink(other, f); }, true},
        {"a hard link to another file",
         [&](const std::filesystem::path& f) { std::filesystem::create_hard_link(other, f); }, true},
        {"a dangling link",
         [&](const std::filesystem::path& f) { std::filesystem::create_symlink(dir.Path() / "gone", f); }, true},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "inner"); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own name, so nothing left by one case stands in the way of the next.
        const auto file = dir.Path() / "templ" / ("copy" + std::to_string(n++) + ".vnn");
        std::filesystem::create_directories(file.parent_path());
        c.before(file);
        std::string error;
        EXPECT_EQ(gamefs::WriteFresh(file, "new", &error), c.written) << c.what;
        if (c.written) {
            EXPECT_EQ(gamefs::ReadAll(file), "new") << c.what;
            // Reading through a link would also give "new", so the content alone does not prove
            // that the link was replaced.
            EXPECT_FALSE(std::filesystem::is_symlink(file)) << c.what;
        } else {
            EXPECT_FALSE(error.empty()) << c.what;
            EXPECT_TRUE(std::filesystem::is_directory(file / "inner")) << c.what;
        }
        EXPECT_EQ(gamefs::ReadAll(other), "someone else's") << c.what;
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "gone")) << c.what;
    }
    // nothing but the copies (and the folder) left behind
    EXPECT_EQ(gamefs::ListFiles(dir.Path() / "templ").size(), 5u);
}

}  // namespace
