// The start-up's failures, run as the whole program: each says in one line
// on stderr what failed and what to do, and ends with a status other than 0.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/Files.h"
#include "support/Headless.h"
#include "support/Process.h"

namespace {

using testsupport::Quote;

enum class Folder { Placeholder, Empty, ReadOnly };

// Rows that run without --headless leave out every display, so that no
// message box can wait for an answer.
struct FailureCase {
    const char* name;
    Folder folder;
    const char* env;   // put before the command (env's arguments)
    const char* args;  // after --root DIR; "{dir}" is the scratch folder
    bool firstCopyRunning;
    int status;
    std::vector<std::string> words;  // the one line holds each of these
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

const FailureCase kCases[] = {
    {"NoSoundDevice", Folder::Placeholder, "TEMPLES_AUDIO_DRIVER=no-such-driver", "--headless --frames 20 --no-pace",
     false, 1, {"no sound device", "no-such-driver", "TEMPLES_AUDIO_DRIVER=dummy"}},
    {"NoDisplayWithoutHeadless", Folder::Placeholder, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
     "--frames 20 --no-pace", false, 1, {"no display", "DISPLAY", "--headless"}},
    {"DummyVideoWithoutHeadless", Folder::Placeholder, "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy",
     "--frames 20 --no-pace", false, 1,
     {"SDL_VIDEODRIVER=dummy", "--headless"}},
    {"NoFont", Folder::Placeholder, "FONTCONFIG_FILE={dir}/fonts.conf", "--headless --frames 20 --no-pace", false, 1,
     {"no Japanese font", "fonts-ipafont-mincho"}},
    {"EmptyFolder", Folder::Empty, "", "--headless --frames 20 --no-pace", false, 1,
     {"holds none of the game's data", "make_fixture"}},
    {"ReadOnlyFolder", Folder::ReadOnly, "", "--headless --frames 20 --no-pace", false, 1,
     {"cannot write", "Permission denied", "settings and saves"}},
    {"SecondCopy", Folder::Placeholder, "", "--headless --frames 50 --shot 1:{dir}/second.png", true, 1,
     {"another copy", "running"}},
    {"ShotIntoAMissingFolder", Folder::Placeholder, "", "--headless --frames 20 --no-pace --shot 5:{dir}/none/a.png",
     false, 2, {"--shot", "no folder"}},
    {"ShotThatCannotBeWritten", Folder::Placeholder, "", "--headless --frames 20 --no-pace --shot 5:{dir}/angcg",
     false, 1, {"screenshot not written", "angcg"}},
    {"ShotAfterTheLastFrame", Folder::Placeholder, "", "--headless --frames 20 --no-pace --shot 30:{dir}/late.png",
     false, 1, {"30", "never came", "after 20 frames"}},
};

std::string Fill(std::string text, const std::string& dir) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}

bool Alive(const std::string& pid) { return gamefs::Exists("/proc/" + pid); }

class StartupFailure : public ::testing::TestWithParam<FailureCase> {
protected:
    testsupport::ScratchFolder dir;
    testsupport::ScratchFolder scratch;  // outside the game folder: stderr, the font settings
};

TEST_P(StartupFailure, SaysWhatFailedInOneLineWithAStatus) {
    const FailureCase& c = GetParam();
    const std::string root = dir.Path().string();
    if (c.folder != Folder::Empty) {
        ASSERT_TRUE(testsupport::MakeFixture(dir.Path()));
    }
    scratch.Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + root + "/no-fonts</dir><cachedir>" +
                                    scratch.Path().string() + "/cache</cachedir></fontconfig>\n");
    std::string prefix;
    if (c.folder == Folder::ReadOnly) {
        if (::geteuid() == 0) {
            // root writes anywhere: the run is made as the unprivileged user
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || testsupport::RunCommand("command -v setpriv").status != 0)
                GTEST_SKIP() << "running as root with no unprivileged user to run the game as";
            prefix = "setpriv --reuid=" + std::to_string(nobody->pw_uid) + " --regid=" +
                     std::to_string(nobody->pw_gid) + " --clear-groups ";
        }
        ASSERT_EQ(testsupport::RunCommand("chmod a-w " + Quote(root)).status, 0);
    }
    std::string firstPid;
    if (c.firstCopyRunning) {
        auto first = testsupport::RunCommand(Quote(testsupport::GameBinary()) + " --root " + Quote(root) +
                                             " --headless --frames 2000 --shot 1:" +
                                             Quote((scratch.Path() / "first.png").string()) +
                                             " >/dev/null 2>&1 & echo $!");
        firstPid = first.output.substr(0, first.output.find('\n'));
        ASSERT_FALSE(firstPid.empty());
        // the first copy has its lock once it draws
        for (int i = 0; i < 200 && !gamefs::Exists(scratch.Path() / "first.png"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(gamefs::Exists(scratch.Path() / "first.png"));
    }

    const auto errors = scratch.Path() / "stderr.txt";
    // a start that fails ends at once: what the libraries still hold then is
    // no leak of the game's, so the leak check is off for it
    auto r = testsupport::RunCommand("( env " + Fill(c.env, scratch.Path().string()) +
                                     " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + prefix +
                                     Quote(testsupport::GameBinary()) + " --root " + Quote(root) + " " +
                                     Fill(c.args, root) + " 2>" + Quote(errors.string()) + " )");
    if (!firstPid.empty()) {
        testsupport::RunCommand("kill " + firstPid);
        for (int i = 0; i < 100 && Alive(firstPid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (c.folder == Folder::ReadOnly) testsupport::RunCommand("chmod u+w " + Quote(root));

    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.output, "");  // nothing on stdout
    const std::string err = gamefs::ReadAll(errors).value_or("");
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
    EXPECT_EQ(err.rfind("temples: ", 0), 0u) << err;
    for (const std::string& w : c.words) EXPECT_NE(err.find(w), std::string::npos) << w << " in " << err;
    if (c.folder == Folder::Empty) {
        EXPECT_TRUE(gamefs::ListDirectories(dir.Path()).empty());  // nothing made there
    }
    if (c.firstCopyRunning) {
        EXPECT_FALSE(gamefs::Exists(dir.Path() / "second.png"));  // it drew nothing
    }
    EXPECT_EQ(gamefs::ListFiles(dir.Path()), std::vector<std::string>{});  // no lock file, no half-made shot
}

INSTANTIATE_TEST_SUITE_P(Rows, StartupFailure, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
