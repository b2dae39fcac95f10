/*
 * Holds the stream and both paths from Open to Close, which clears the stream so that a second
 * Close finds nothing to do.
 */
#include "shell/RunLog.h"

#include <system_error>

namespace FormVM {

bool RunLog::Open(const std::filesystem::path& file, const std::string& name) {
    target_ = file;
    temp_ = file;
    temp_ += ".tmp";
    name_ = name;
    file_ = std::fopen(temp_.c_str(), "w");
    if (!file_) std::fprintf(stderr, "%s: cannot write %s\n", name_.c_str(), target_.c_str());
    return file_ != nullptr;
}

bool RunLog::Close() {
    if (!file_) return true;
    const bool written = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code ec;
    // Renamed only after fclose succeeds: buffered text may fail to reach the disk as late as
    // there.
    if (written) std::filesystem::rename(temp_, target_, ec);
    if (!written || ec) {
        std::fprintf(stderr, "%s: cannot write %s\n", name_.c_str(), target_.c_str());
        return false;
    }
    return true;
}

}  // namespace FormVM
