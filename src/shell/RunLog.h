// A log file of a run (the frame log, the state log): written beside its
// file and renamed over it when closed, so a run that breaks off leaves no
// half-written log under the name.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace FormVM {

class RunLog {
public:
    // Opens the log for writing; false with "NAME: cannot write FILE" on
    // stderr.
    bool Open(const std::filesystem::path& file, const std::string& name);
    // The open file; null while closed.
    std::FILE* File() const { return file_; }
    // Ends the log under its name; false (with the message) when it could
    // not be written whole. A log that is not open is left alone: true.
    bool Close();

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path target_, temp_;
    std::string name_;
};

}  // namespace FormVM
