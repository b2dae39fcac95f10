#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/Headless.h"

namespace {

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

TEST(Files, ResolvePrefersTheExactSpelling) {
    testsupport::ScratchFolder dir;
    dir.Write("STK/a.kai", "upper");
    dir.Write("stk/a.kai", "lower");
    EXPECT_EQ(gamefs::Resolve("\\stk\\a.kai"), dir.Path() / "stk/a.kai");
    EXPECT_EQ(gamefs::Resolve("\\STK\\a.kai"), dir.Path() / "STK/a.kai");
}

TEST(Files, PathsThatLeaveTheGameFolderResolveToNothing) {
    testsupport::ScratchFolder dir;
    for (const char* p : {"\\..\\etc\\passwd", "\\stk\\..\\..\\x", "..", "\\stk\\a\\..\\b"})
        EXPECT_TRUE(gamefs::Resolve(p).empty()) << p;
    EXPECT_FALSE(gamefs::ReadAll(gamefs::Resolve("\\..\\x")).has_value());
    EXPECT_FALSE(gamefs::WriteAtomic(gamefs::Resolve("\\..\\x"), "data"));
}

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

}  // namespace
