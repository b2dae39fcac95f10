/*
 * Turns the game's own paths, with either slash and loosely matched letter case, into paths under
 * one root folder, and does the file work of reading, writing, renaming, listing and removing.
 * SetRoot comes first, Resolve then builds a real path from a game path, and that path goes to the
 * other functions. Resolve refuses a path by giving back an empty one, which the reading and
 * writing functions answer with failure, so callers may pass its result straight on. The root is
 * shared without a lock, so it must not be set while another thread resolves. A folder generation
 * counter, also shared, tells MissingNames when its remembered names are out of date.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <time.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

namespace gamefs {

namespace {
stdfs::path& RootRef() {
    // Taken from the working folder at the first call and kept; a later change of working folder
    // does not move the root.
    static stdfs::path root = stdfs::current_path();
    return root;
}

// Empty pieces are dropped, so "\a//b\" gives "a" and "b". A leading slash therefore has no
// meaning, and an absolute-looking path still lands under the root.
std::vector<std::string> SplitComponents(std::string_view p) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : p) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

bool WriteAllFd(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped; a
        // signal before any byte was written (EINTR) just repeats the call.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Creates or empties a file and writes all of the data, flushed to the disk
// when durable. errno tells why when it fails.
bool WriteWhole(const stdfs::path& file, std::string_view data, bool durable) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (!WriteAllFd(fd, data) || (durable && ::fsync(fd) != 0)) {
        // close may overwrite errno, and the callers build their message from it.
        int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    // close can report a write error that came late, so its result counts as part of the write.
    return ::close(fd) == 0;
}
}  // namespace

namespace {
std::atomic<uint64_t> g_folderGeneration{1};
}  // namespace

// Relaxed order is enough: the number is only compared with an earlier one and guards no other
// data.
uint64_t FolderGeneration() { return g_folderGeneration.load(std::memory_order_relaxed); }
// The writing functions below do not call this, so it falls to the caller that adds a file to make
// remembered missing names be looked up again.
void FoldersChanged() { g_folderGeneration.fetch_add(1, std::memory_order_relaxed); }

bool MissingNames::Has(std::string_view name) {
    // A name missing under the old generation may exist by now, so the whole list is dropped and
    // the caller has to look again.
    if (generation_ != FolderGeneration()) {
        names_.clear();
        generation_ = FolderGeneration();
        return false;
    }
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

void MissingNames::Add(std::string_view name) {
    if (generation_ != FolderGeneration()) {
        names_.clear();
        generation_ = FolderGeneration();
    }
    // A full list is emptied rather than trimmed. Forgetting a name costs only another lookup,
    // while the list stays bounded.
    if (names_.size() >= kMostNames) names_.clear();
    names_.emplace_back(name);
}

std::optional<FileStamp> StampOf(const stdfs::path& p) {
    struct stat st {};
    // stat follows symbolic links, so the stamp is that of the file linked to.
    if (p.empty() || ::stat(p.c_str(), &st) != 0) return std::nullopt;
    auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                     static_cast<int64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

namespace {
// Two seconds: the coarsest steps of the file systems a game folder may lie
// on.
std::atomic<int64_t> g_settleNs{2'000'000'000};
}  // namespace

void SetStampSettleNs(int64_t ns) { g_settleNs = ns; }

// A file changed twice within one step of the file system's clock can keep the same times, so an
// equal stamp proves little while it is young. With the two second setting, a file modified at 10
// s whose inode changed at 11 s counts as settled only once the clock is past 13 s.
bool StampSettled(const FileStamp& stamp) {
    const int64_t kSettledNs = g_settleNs.load();
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const int64_t nowNs = static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    return std::max(stamp.modifiedNs, stamp.changedNs) + kSettledNs < nowNs;
}

void SetRoot(const stdfs::path& root) {
    std::error_code ec;
    stdfs::path abs = stdfs::absolute(root, ec);
    // Made absolute so that a later change of working folder cannot shift it. A new root makes
    // names remembered as missing stale, hence the call below.
    RootRef() = ec ? root : abs.lexically_normal();
    FoldersChanged();
}

const stdfs::path& Root() { return RootRef(); }

// Only A to Z change, whatever the locale; bytes of UTF-8 letters pass through untouched.
std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Walks down from the root one component at a time, trying the exact name first and then a scan
// ignoring ASCII case. If the root holds "Data/Pic.png", then "data\PIC.PNG" finds it. For
// "data\new\A.txt" with no "new" there, the result is "Data/new/A.txt": the existing part takes
// its spelling from the disk, the rest is kept as given, so the path can serve to create a file.
stdfs::path Resolve(std::string_view gamePath) {
    stdfs::path cur = Root();
    bool onDisk = true;  // cur exists as a folder, so matching can go on
    for (const std::string& part : SplitComponents(gamePath)) {
        if (part == ".") continue;
        // Refusing ".." keeps the path from climbing above the root by its text, and a zero byte
        // would cut the name short in the system calls.
        if (part == ".." || part.find('\0') != std::string::npos) return {};
        if (onDisk) {
            std::error_code ec;
            stdfs::path exact = cur / part;
            if (stdfs::exists(exact, ec)) {
                cur = exact;
                // Once cur is a file nothing can lie below it, so later components are appended
                // without a search.
                onDisk = stdfs::is_directory(cur, ec);
                continue;
            }
            std::string want = AsciiLower(part);
            bool found = false;
            for (stdfs::directory_iterator it(cur, ec), end; !ec && it != end; it.increment(ec)) {
                std::string name = it->path().filename().string();
                // The first match in directory order wins; that order is unspecified when two
                // names differ only in case.
                if (AsciiLower(name) == want) {
                    cur = it->path();
                    found = true;
                    break;
                }
            }
            if (found) {
                onDisk = stdfs::is_directory(cur, ec);
                continue;
            }
            onDisk = false;
        }
        cur /= part;
    }
    return cur;
}

std::string ShownPath(std::string_view gamePath) {
    std::string shown;
    for (const std::string& part : SplitComponents(gamePath)) {
        if (part == ".") continue;
        if (!shown.empty()) shown += '/';
        shown += part;
    }
    return shown;
}

// True for a single name that adds exactly one component to a path. Two dots are refused anywhere,
// so "a..b" fails too; bytes from 0x80 up are accepted.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '/' || c == ':' || u < 0x20 || u == 0x7F) return false;
    }
    return name.find("..") == std::string_view::npos;
}

std::optional<std::string> ReadAll(const stdfs::path& file, uintmax_t limit, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    if (file.empty()) return std::nullopt;
    // Not held up by a pipe or a device in the file's place: only a regular
    // file is read, in one read of its size. The size is the opened file's,
    // so that a file swapped in since cannot pass, and no more than it is
    // read even when the file grows meanwhile.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return std::nullopt;
    }
    // A file of exactly the limit is still read.
    if (static_cast<uintmax_t>(st.st_size) > limit) {
        ::close(fd);
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    std::string data(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        // The file shrank after its size was taken; the resize below cuts the string to what
        // really arrived.
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    data.resize(got);
    return data;
}

std::optional<std::string> ReadAll(const stdfs::path& file) {
    return ReadAll(file, std::numeric_limits<uintmax_t>::max());
}

// The size is asked for again here, so when that fails the text says "more" instead of a number.
std::string TooLargeReason(const stdfs::path& file, uintmax_t limit) {
    std::error_code ec;
    const uintmax_t size = stdfs::file_size(file, ec);
    return "file of " + (ec ? std::string("more") : std::to_string(size)) + " bytes, over the limit of " +
           std::to_string(limit);
}

// Writes a temporary file beside the target and renames it over, so a reader sees either the old
// content or the whole new one. Being in the same folder keeps both on one file system, which
// rename requires.
bool WriteAtomic(const stdfs::path& file, std::string_view data, std::string* error, Flush flush) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + file.string() + ": " + std::strerror(errno);
        return false;
    };
    if (file.empty()) {
        errno = EINVAL;
        return fail("cannot write");
    }
    static std::atomic<unsigned> counter{0};
    stdfs::path tmp = file;
    // The process id separates running programs and the atomic counter separates threads and
    // calls: process 321's third write of "a.dat" goes through "a.dat.tmp321-2".
    tmp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (!WriteWhole(tmp, data, flush == Flush::Durable)) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot write");
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot replace");
    }
    if (flush == Flush::Transient) return true;
    // Make the rename itself durable.
    SyncDirectory(file.parent_path().empty() ? stdfs::path(".") : file.parent_path());
    return true;
}

// Cheaper than WriteAtomic, with no rename in the usual case, but the name may be absent or partly
// written for a moment. An existing file is unlinked, not overwritten, so whoever has it open
// keeps the old content.
bool WriteFresh(const stdfs::path& file, std::string_view data, std::string* error) {
    for (int attempt = 0; attempt < 2 && !file.empty(); ++attempt) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only the first attempt removes what is in the way; if the name is taken again by the
            // second, the loop ends and WriteAtomic takes over.
            if (errno == EEXIST && attempt == 0 && ::unlink(file.c_str()) == 0) continue;
            break;
        }
        const bool ok = WriteAllFd(fd, data);
        const int saved = errno;
        if (::close(fd) == 0 && ok) return true;
        ::unlink(file.c_str());
        errno = saved;
        break;
    }
    return WriteAtomic(file, data, error, Flush::Transient);
}

bool CopyFile(const stdfs::path& from, const stdfs::path& to, uintmax_t limit, std::string* error, Flush flush) {
    bool tooLarge = false;
    auto data = ReadAll(from, limit, &tooLarge);
    if (!data) {
        if (error) *error = (tooLarge ? TooLargeReason(from, limit) : "cannot read") + ": " + from.string();
        return false;
    }
    return WriteAtomic(to, *data, error, flush);
}

// Rewrites the file in place, so unlike WriteAtomic a failure can leave it cut short.
bool WriteDurable(const stdfs::path& file, std::string_view data, std::string* error) {
    if (!file.empty() && WriteWhole(file, data, true)) return true;
    if (file.empty()) errno = EINVAL;
    if (error) *error = "cannot write: " + file.string() + ": " + std::strerror(errno);
    return false;
}

// Flushes the folder's entries, which is what makes a rename or a new name in it last through a
// crash.
bool SyncDirectory(const stdfs::path& dir) {
    if (dir.empty()) return false;
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return false;
    bool ok = ::fsync(dfd) == 0;
    ::close(dfd);
    return ok;
}

bool RenamePath(const stdfs::path& from, const stdfs::path& to, std::string* error) {
    if (!from.empty() && !to.empty() && ::rename(from.c_str(), to.c_str()) == 0) return true;
    if (error) *error = "cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
    return false;
}

// Swaps the two names in one step, so neither is ever absent; both must exist.
bool ExchangePaths(const stdfs::path& a, const stdfs::path& b, std::string* error) {
    if (!a.empty() && !b.empty() &&
        ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    if (error) *error = "cannot exchange " + a.string() + " and " + b.string() + ": " + std::strerror(errno);
    return false;
}

int64_t FileSize(const stdfs::path& file) {
    std::error_code ec;
    if (file.empty() || !stdfs::is_regular_file(file, ec)) return -1;
    const auto size = stdfs::file_size(file, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

bool Exists(const stdfs::path& p) {
    std::error_code ec;
    return !p.empty() && stdfs::exists(p, ec);
}
// Finds out by creating a file, since permission bits alone would not show a read-only or full
// disk. O_EXCL keeps the probe from opening a file already there.
bool CanWriteIn(const stdfs::path& dir, std::string* why) {
    static int counter = 0;
    const stdfs::path probe = dir / (".temples-write-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool IsDirectory(const stdfs::path& p) {
    std::error_code ec;
    return !p.empty() && stdfs::is_directory(p, ec);
}
bool IsRegularFile(const stdfs::path& p) {
    std::error_code ec;
    return !p.empty() && stdfs::is_regular_file(p, ec);
}
bool MakeDirs(const stdfs::path& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    stdfs::create_directories(dir, ec);
    // Judged by the outcome, so a folder that was already there counts as success.
    return stdfs::is_directory(dir, ec);
}
bool RemoveFile(const stdfs::path& file) {
    if (file.empty()) return false;
    std::error_code ec;
    // False also when there was nothing to remove, whereas RemoveTree answers true for a folder
    // already gone.
    return stdfs::remove(file, ec) && !ec;
}
bool RemoveTree(const stdfs::path& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    stdfs::remove_all(dir, ec);
    return !ec && !stdfs::exists(dir, ec);
}

namespace {
std::vector<std::string> ListEntries(const stdfs::path& dir, bool wantDirs) {
    std::vector<std::string> names;
    if (dir.empty()) return names;
    std::error_code ec;
    for (stdfs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so that an entry whose kind cannot be read is left out without
        // ending the listing.
        std::error_code ec2;
        bool isDir = it->is_directory(ec2);
        bool isFile = it->is_regular_file(ec2);
        if ((wantDirs && isDir) || (!wantDirs && isFile)) names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting gives the same list on each machine.
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

std::vector<std::string> ListFiles(const stdfs::path& dir) { return ListEntries(dir, false); }
std::vector<std::string> ListDirectories(const stdfs::path& dir) { return ListEntries(dir, true); }

}  // namespace gamefs
