// The game folder and its files.
//
// The game names its files the Windows way, relative to its own folder:
// "\SAVE\config.ine", "\stk\ef\x.vrp", with doubled separators and mixed case
// ("\STK\" and "\stk\" are one folder). Resolve() is the one place that turns
// such a name into a path under the game folder, matching every component
// case-insensitively against what exists on disk.
//
// Every file the game writes goes through WriteAtomic: the data is written to
// a temporary file beside the target and renamed over it, so a crash never
// leaves a half-written file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamefs {

namespace stdfs = std::filesystem;

// The game folder (the original's application folder). Set once at start-up.
void SetRoot(const stdfs::path& root);
const stdfs::path& Root();

// Raised whenever what the game folder holds may have changed as a whole: a
// new game folder, a patch copied in, pictures decrypted into the working
// folders. What was found missing is looked for again after it.
uint64_t FolderGeneration();
void FoldersChanged();

// Names found missing (a definition, a picture), remembered until the
// folders change, so that a frame that asks again searches nothing. Holds
// at most kMostNames; past that it starts over.
class MissingNames {
public:
    static constexpr size_t kMostNames = 256;
    bool Has(std::string_view name);
    void Add(std::string_view name);
    void Clear() { names_.clear(); }

private:
    uint64_t generation_ = 0;
    std::vector<std::string> names_;
};

// What the file system says of a file or folder: device, inode, size, and
// the modification and change times to the nanosecond. A file rewritten in
// place, replaced by another, or given an old modification time back shows
// a new stamp (its change time is the system's own).
struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = -1, modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of an existing entry (without allocating), or nullopt.
std::optional<FileStamp> StampOf(const stdfs::path& p);
// True when the stamp's times lie well behind the clock, so that any later
// change must show in them (file systems keep times in coarse steps: a
// change in the step just read would leave the stamp as it was).
bool StampSettled(const FileStamp& stamp);
// How far behind the clock a stamp's times must lie (2 s; tests shorten it).
void SetStampSettleNs(int64_t ns);

// Maps a game path under the game folder. Components are split on '\' and
// '/', empty and "." components are dropped, and each component takes the
// spelling of an existing entry that matches it without regard to ASCII case
// (the exact spelling wins when both exist). Components that match nothing
// are kept as written, so new files can be created. A path that would leave
// the game folder (a ".." component) resolves to an empty path, which every
// file operation treats as missing.
stdfs::path Resolve(std::string_view gamePath);

// A game path as this platform writes it, for messages: relative to the
// game folder, one '/' between components (the game's \templ\\ic\a.vnn is
// templ/ic/a.vnn).
std::string ShownPath(std::string_view gamePath);

// True for a plain file name read from a data file: not empty, no separator,
// no "..", no control characters. Names that become parts of paths must pass.
bool IsPlainName(std::string_view name);

// The largest file of each kind that the game reads whole, in bytes: well
// above the largest real file of the kind, so that no file, however large
// (a sparse one takes no disk space, and can come inside an archive), can
// exhaust the memory or stall the game. A file over its limit is not read:
// its reader treats it as it treats a damaged file of its kind. The table
// with the real sizes is in docs/architecture.md, "Files read whole";
// pictures and sounds have theirs in PictureFile.h and SoundFile.h.
namespace limits {
inline constexpr uintmax_t kSettings = 64u << 10;          // config.ine
inline constexpr uintmax_t kPictureSettings = 64u << 10;   // temples.ini
inline constexpr uintmax_t kLastSlot = 64u << 10;          // cont.txt
inline constexpr uintmax_t kReactionSetting = 64u << 10;   // ryona.txt
inline constexpr uintmax_t kMapState = 1u << 20;           // a map's .vrm
inline constexpr uintmax_t kSaveSlot = 1u << 20;           // data.vrm
inline constexpr uintmax_t kSkillScript = 1u << 20;        // .vrn
inline constexpr uintmax_t kEffectDef = 1u << 20;          // .vrf
inline constexpr uintmax_t kParticleDef = 1u << 20;        // .vrp
inline constexpr uintmax_t kKeyScript = 64u << 20;         // --keys
inline constexpr uintmax_t kSealedPicture = 80u << 20;     // rnn, rga, rpg
inline constexpr uintmax_t kPatchFile = 256u << 20;        // any file of a patch folder
}  // namespace limits

// The whole file, when it is a regular file of at most `limit` bytes (its
// size is looked at before anything is read); nothing otherwise, and then
// *tooLarge (when given) tells a file over the limit from a missing or
// unreadable one. An empty path fails.
std::optional<std::string> ReadAll(const stdfs::path& file, uintmax_t limit, bool* tooLarge = nullptr);
// Any size: for the tools and the tests only, never for a file the game reads.
std::optional<std::string> ReadAll(const stdfs::path& file);
// The words for a file over its limit, for messages: "file of N bytes,
// over the limit of M".
std::string TooLargeReason(const stdfs::path& file, uintmax_t limit);
// Durable writes are flushed to the disk before and after the rename (saves,
// settings); Transient ones are only renamed into place, still never seen
// half-written, for copies the game remakes at every start.
enum class Flush { Durable, Transient };
bool WriteAtomic(const stdfs::path& file, std::string_view data, std::string* error = nullptr,
                 Flush flush = Flush::Durable);
// Writes a copy the game remakes at every start under its name, creating
// the file itself (one entry made in the folder, where WriteAtomic makes two
// and renames): whatever is there under the name is removed first (a link
// is removed, never written through). When it cannot be written so
// (or fails half-way) it goes through WriteAtomic with Flush::Transient. A
// start that stops half-way may leave a half-written copy; the next start
// writes it again.
bool WriteFresh(const stdfs::path& file, std::string_view data, std::string* error = nullptr);
// Copies a file of at most `limit` bytes through WriteAtomic (the
// destination is never half-copied); a larger one is not copied.
bool CopyFile(const stdfs::path& from, const stdfs::path& to, uintmax_t limit, std::string* error = nullptr,
              Flush flush = Flush::Durable);

// Writes a file in place and flushes it to the disk, without a temporary
// file: only for files of a folder that is still being put together and is
// renamed into place whole once everything in it is flushed.
bool WriteDurable(const stdfs::path& file, std::string_view data, std::string* error = nullptr);
// Flushes a folder's entries (files created, renamed or removed in it).
bool SyncDirectory(const stdfs::path& dir);
// Renames a file or folder; false, with the reason in *error, when it could not.
bool RenamePath(const stdfs::path& from, const stdfs::path& to, std::string* error = nullptr);
// Swaps two existing entries of one file system in a single step, so that
// neither name is ever missing. False when the file system cannot do it
// (callers then rename in two steps) or either entry is missing.
bool ExchangePaths(const stdfs::path& a, const stdfs::path& b, std::string* error = nullptr);
// The size of a regular file; -1 when it is none.
int64_t FileSize(const stdfs::path& file);

// True when a new file can be made in the folder (tried with a file that is
// removed at once); false with the system's reason otherwise.
bool CanWriteIn(const stdfs::path& dir, std::string* why = nullptr);

bool Exists(const stdfs::path& p);
bool IsDirectory(const stdfs::path& p);
bool IsRegularFile(const stdfs::path& p);
bool MakeDirs(const stdfs::path& dir);
bool RemoveFile(const stdfs::path& file);
// Removes a folder and everything in it; false when it could not.
bool RemoveTree(const stdfs::path& dir);

// Names of the regular files (or folders) directly in a folder, sorted.
std::vector<std::string> ListFiles(const stdfs::path& dir);
std::vector<std::string> ListDirectories(const stdfs::path& dir);

// Lower-cases ASCII letters only (names keep their Japanese characters).
std::string AsciiLower(std::string_view s);

}  // namespace gamefs
