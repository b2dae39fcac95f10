#include "platform/modPatch.h"

#include <cerrno>
#include <iterator>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/Files.h"
#include "platform/Sys.h"

namespace modPatch {

int16_t PatchStatus = 0;

namespace {

struct PatchPair {
    const char* patch;
    // Must end in a separator, because the file name is appended directly: "\STK\" + "a.bin" gives
    // "\STK\a.bin".
    const char* destination;
};
// In the order they are handled.
constexpr PatchPair kPairs[] = {
    {"\\PAC\\stkchange\\", "\\STK\\"},
    {"\\PAC\\cgcchange\\", "\\bcag\\CGC\\"},
    {"\\PAC\\effchange\\", "\\angcg\\ef\\"},
    {"\\PAC\\chchange\\", "\\angcg\\ch\\"},
};

// Files that could not be copied this start (they stay for the next one).
int g_failures = 0;

// The folder test of the original: removing a folder succeeds only when it
// is empty. Answers with the runtime's error numbers.
constexpr int kRemoved = 0, kPathNotFound = 76, kPathAccess = 75, kOtherError = -1;

// Testing has a side effect: an empty folder is gone afterwards. symlink_status does not follow
// links, so a link to a folder answers kPathAccess as a plain file does, and a status that cannot
// be read counts as not found.
int TryRemoveFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    auto st = std::filesystem::symlink_status(dir, ec);
    if (ec || !std::filesystem::exists(st)) return kPathNotFound;
    if (!std::filesystem::is_directory(st)) return kPathAccess;
    std::filesystem::remove(dir, ec);  // only an empty folder goes
    if (!ec) return kRemoved;
    if (ec == std::errc::directory_not_empty) return kPathAccess;
    return kOtherError;
}

void Report(const std::string& what) {
    std::fprintf(stderr, "patch: %s\n", what.c_str());
    std::fflush(stderr);
}

}  // namespace

void ProbePatchFolder() {
    switch (TryRemoveFolder(gamefs::Resolve("\\PAC\\"))) {
        case kRemoved:
        case kPathNotFound: PatchStatus = 0; break;
        case kPathAccess: PatchStatus = 1; break;
        // Another error leaves PatchStatus as it was; under ApplyPatches that is 0, so nothing is
        // applied.
        default: break;
    }
}

void CopyPatchFolder(int pair) {
    const PatchPair& p = kPairs[pair];
    const std::filesystem::path from = gamefs::Resolve(p.patch);
    const std::filesystem::path to = gamefs::Resolve(p.destination);
    if (!gamefs::IsDirectory(to) && !gamefs::MakeDirs(to)) {
        Report(std::string("cannot create the folder ") + p.destination + ": the files of " + p.patch +
               " stay for the next start");
        ++g_failures;
        return;
    }
    // Each file leaves the patch folder only once its copy is in place.
    for (const std::string& name : gamefs::ListFiles(from)) {
        std::string error;
        if (!gamefs::IsPlainName(name)) {
            Report("left in the patch folder: " + (from / name).string() + " (not a plain file name)");
            ++g_failures;
        } else if (!gamefs::CopyFile(from / name, gamefs::Resolve(std::string(p.destination) + name),
                                           gamefs::limits::kPatchFile, &error)) {
            Report("not copied, kept for the next start: " + (from / name).string() + " (" + error + ")");
            ++g_failures;
        } else if (!gamefs::RemoveFile(from / name)) {
            // Not counted in g_failures, since the new copy is already in place.
            Report("copied, but could not be removed from the patch folder: " + (from / name).string());
        }
        sys::DoEvents();
    }
    if (TryRemoveFolder(from) != kRemoved) Report(std::string("the patch folder stays: ") + p.patch);
    gamefs::FoldersChanged();  // what was missing may be there now
}

void CheckPatchSubfolder(int pair) {
    int result = TryRemoveFolder(gamefs::Resolve(kPairs[pair].patch));
    if (result == kRemoved || result == kPathNotFound) return;
    if (result == kPathAccess) PatchStatus = 10;
    // The value 10 sticks: after one pair has answered kPathAccess, a later pair with another
    // error is still copied, while before that the same error gives -10. A later kPathAccess turns
    // -10 into 10.
    if (PatchStatus == 10) CopyPatchFolder(pair);
    else PatchStatus = -10;
}

void ApplyPatchPairs() {
    for (int i = 0; i < static_cast<int>(std::size(kPairs)); ++i) CheckPatchSubfolder(i);
}

void ApplyPatches() {
    PatchStatus = 0;
    g_failures = 0;
    ProbePatchFolder();
    if (PatchStatus == 0) return;
    ApplyPatchPairs();
    if (TryRemoveFolder(gamefs::Resolve("\\PAC\\")) != kRemoved) Report("the folder \\PAC\\ stays: it still holds entries");
    // Failures take precedence over the success message. A status of 1 or -10 shows no box: with
    // only a stray file in \PAC\, the probe gives 1 and no pair changes it.
    if (g_failures > 0)
        sys::MsgBox("パッチの一部を適用できませんでした。次回の起動時にもう一度適用します。", sys::MsgIcon::Exclamation,
                    "修正パッチ");
    else if (PatchStatus > 9)
        sys::MsgBox("パッチ処理が終了しました", sys::MsgIcon::None, "修正パッチ");
}

}  // namespace modPatch
