// The working folders, the wait pictures, the start-up decryption of the
// picture folders and the deletion of the decrypted pictures at exit.
#include "platform/angouVOX.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/FrameGlobals.h"
#include "platform/PictureCrypt.h"
#include "platform/Sys.h"

namespace angouVOX {

std::string ImageRoot = "\\templ\\";

namespace {

constexpr uint32_t kWaitColorKey = 0xAA000015u;

struct Ending {
    const char* encrypted;
    const char* picture;
};
constexpr Ending kEndings[] = {{"rnn", "vnn"}, {"rga", "vte"}, {"rpg", "vpg"}};

std::string SwapEnding(std::string_view name, bool toPicture) {
    if (name.size() < 3) return {};
    std::string_view tail = name.substr(name.size() - 3);
    for (const Ending& e : kEndings)
        if (tail == (toPicture ? e.encrypted : e.picture))
            return std::string(name.substr(0, name.size() - 3)) + (toPicture ? e.picture : e.encrypted);
    return {};
}

// Progress frames are drawn at most once per frame time (the last file of a
// folder always gets one): drawing one for every file would cost a start-up
// many times what its decryption costs.
constexpr int64_t kProgressFrameMs = 15;
constexpr size_t kMostWorkers = 6;
bool g_progressShown = false;
int64_t g_progressShownAt = 0;

// The decryptor of the game folder keeps the keys it derived, so a start
// derives the key once however many files there are. Another game folder or
// a changed password setting starts afresh: the decryptor's limit of keys
// counts the keys of one folder's pictures, never those of folders
// decrypted before in the same process.
std::mutex g_decryptorLock;
std::shared_ptr<picturecrypt::Decryptor> g_decryptor;
std::string g_password;
std::filesystem::path g_decryptorRoot;

std::shared_ptr<picturecrypt::Decryptor> RunDecryptor() {
    std::string password = picturecrypt::PicturePassword();
    const std::lock_guard lock(g_decryptorLock);
    if (!g_decryptor || password != g_password || gamefs::Root() != g_decryptorRoot) {
        g_decryptor = std::make_shared<picturecrypt::Decryptor>(password);
        g_password = std::move(password);
        g_decryptorRoot = gamefs::Root();
    }
    return g_decryptor;
}

// Workers that decrypt and write the files: as many as the machine has, a
// handful at most.
unsigned Workers(size_t files) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<size_t>({cores, kMostWorkers, files}));
}

// Decrypts one file; on any failure no picture is left under the target
// name (not even one from an earlier run).
void DecryptOne(picturecrypt::Decryptor& decryptor, const std::filesystem::path& source,
                const std::filesystem::path& target, const std::string& shownName) {
    std::string picture, error;
    bool tooLarge = false;
    auto sealed = gamefs::ReadAll(source, gamefs::limits::kSealedPicture, &tooLarge);
    if (tooLarge) {
        error = gamefs::TooLargeReason(source, gamefs::limits::kSealedPicture);
    } else if (!sealed) {
        error = "cannot be read";
    } else if (decryptor.Open(*sealed, picture, &error)) {
        // the decrypted copies are remade at every start: no need to flush them
        if (gamefs::WriteFresh(target, picture, &error)) return;
    }
    gamefs::RemoveFile(target);
    std::fprintf(stderr, "picture not decrypted: %s (%s)\n", gamefs::ShownPath(shownName).c_str(), error.c_str());
}

// One folder's stored pictures: the names the rule knows, as listed.
// Only those are decrypted; nothing else can overwrite another file's
// picture.
struct FolderFiles {
    std::string source;  // the game path, for the messages
    std::filesystem::path from, to;
    std::vector<std::string> names;
};

FolderFiles ListFolder(std::string_view source, std::string_view target) {
    FolderFiles f{std::string(source), gamefs::Resolve(source), gamefs::Resolve(target), {}};
    for (std::string& n : gamefs::ListFiles(f.from))
        if (gamefs::IsPlainName(n) && !DecryptedName(n).empty()) f.names.push_back(std::move(n));
    return f;
}

// The files of some folders read, decrypted and written by workers in the
// folders' order, while one thread takes them in that order as they are
// done. Without workers (one core, or a single file) that thread decrypts
// each file itself when it comes to it. The first file of a salt derives
// its key; the workers that need the same key wait for it.
class DecryptionRun {
public:
    DecryptionRun(std::vector<FolderFiles> folders, std::shared_ptr<picturecrypt::Decryptor> decryptor)
        : folders_(std::move(folders)), decryptor_(std::move(decryptor)) {
        for (size_t f = 0; f < folders_.size(); ++f) {
            first_.push_back(files_.size());
            for (size_t n = 0; n < folders_[f].names.size(); ++n) files_.push_back({f, n});
        }
        done_.assign(files_.size(), 0);
        if (const unsigned threads = Workers(files_.size()); threads > 1)
            for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { Work(); });
    }
    ~DecryptionRun() { Stop(); }
    DecryptionRun(const DecryptionRun&) = delete;
    DecryptionRun& operator=(const DecryptionRun&) = delete;

    size_t Folders() const { return folders_.size(); }
    const FolderFiles& Folder(size_t f) const { return folders_[f]; }
    // Returns once file n of folder f is done; called for the files in order.
    void Wait(size_t f, size_t n) {
        const size_t i = first_[f] + n;
        if (workers_.empty()) return DecryptAt(i);
        std::unique_lock hold(lock_);
        finished_.wait(hold, [&] { return done_[i] != 0; });
    }
    // No more files are begun; returns once the workers have ended.
    void Stop() {
        stop_ = true;
        for (std::thread& t : workers_) t.join();
        workers_.clear();
    }

private:
    void DecryptAt(size_t i) {
        const FolderFiles& folder = folders_[files_[i].folder];
        const std::string& name = folder.names[files_[i].name];
        DecryptOne(*decryptor_, folder.from / name, folder.to / DecryptedName(name), folder.source + name);
    }
    void Work() {
        for (size_t i; !stop_ && (i = next_++) < files_.size();) {
            DecryptAt(i);
            {
                const std::lock_guard hold(lock_);
                done_[i] = 1;
            }
            finished_.notify_all();
        }
    }
    struct File {
        size_t folder, name;
    };
    std::vector<FolderFiles> folders_;
    std::shared_ptr<picturecrypt::Decryptor> decryptor_;
    std::vector<File> files_;    // every folder's files, in order
    std::vector<size_t> first_;  // each folder's first in files_
    std::vector<char> done_;     // guarded by lock_
    std::mutex lock_;
    std::condition_variable finished_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

// The three picture folders, decrypted at every start in this order.
struct DataFolder {
    const char* source;
    const char* target;
};
constexpr DataFolder kDataFolders[] = {{"\\angcg\\ic\\", "\\templ\\ic\\"},
                                       {"\\angcg\\ef\\", "\\templ\\ef\\"},
                                       {"\\angcg\\ch\\", "\\templ\\ch\\"}};

// The run started with the program, and which of its folders were shown.
std::unique_ptr<DecryptionRun> g_startRun;
std::vector<char> g_startRunShown;

// Takes a run's folder file by file as its files are done, drawing the
// progress frames and running the window messages as one thread doing all
// would: after a file, its count and the next file's name when the last
// frame is at least a frame time old, and always after the last file.
void ShowFolder(DecryptionRun& run, size_t folder) {
    const std::vector<std::string>& names = run.Folder(folder).names;
    int count = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        run.Wait(folder, i);
        ++count;
        const bool last = i + 1 == names.size();
        const int64_t now = sys::timeGetTime();
        if (last || !g_progressShown || now - g_progressShownAt >= kProgressFrameMs) {
            ShowDecryptProgress(count, last ? std::string_view() : std::string_view(names[i + 1]));
            g_progressShown = true;
            g_progressShownAt = now;
        }
        sys::DoEvents();
    }
}

void LoadWaitPictureFile(const char* gamePath) {
    DX3DM::LoadTextureSlot(1, gamePath, kWaitColorKey, DX3DM::TextureFilter::None);
}

}  // namespace

std::string DecryptedName(std::string_view encrypted) { return SwapEnding(encrypted, true); }
std::string EncryptedName(std::string_view picture) { return SwapEnding(picture, false); }

void PrepareWorkFolders() {
    ImageRoot = "\\templ\\";
    g_progressShown = false;
    for (const char* dir : {"\\templ\\", "\\templ\\ic\\", "\\templ\\ch\\", "\\templ\\ef\\", "\\SAVE\\",
                            "\\SAVE\\MAP\\", "\\SAVE\\MAP\\dat-1\\", "\\SAVE\\MAP\\dat0\\"})
        gamefs::MakeDirs(gamefs::Resolve(dir));
    LoadWaitPicture();
}

void LoadWaitPicture() { LoadWaitPictureFile("\\mus\\Wait1.jpg"); }

void StartPictureDecryption() {
    g_startRun.reset();
    std::vector<FolderFiles> folders;
    for (const DataFolder& d : kDataFolders) {
        folders.push_back(ListFolder(d.source, d.target));
        gamefs::MakeDirs(folders.back().to);
    }
    g_startRunShown.assign(folders.size(), 0);
    g_startRun = std::make_unique<DecryptionRun>(std::move(folders), RunDecryptor());
}

void DecryptDataFolders() {
    sys::DoEvents();
    DecryptFolder(kDataFolders[0].source, kDataFolders[0].target);
    sys::DoEvents();
    DecryptFolder(kDataFolders[1].source, kDataFolders[1].target);
    sys::DoEvents();
    LoadWaitPictureFile("\\mus\\Wait2.jpg");
    DecryptFolder(kDataFolders[2].source, kDataFolders[2].target);
    g_startRun.reset();
    gamefs::FoldersChanged();  // pictures missing before may be there now
    sys::DoEvents();
}

void DecryptFolder(std::string_view source, std::string_view target) {
    if (g_startRun) {
        // A folder of the run started with the program is taken from it as
        // its files are done (once; it ends when all are shown).
        for (size_t f = 0; f < g_startRun->Folders(); ++f) {
            const FolderFiles& folder = g_startRun->Folder(f);
            if (g_startRunShown[f] || folder.source != source || folder.from != gamefs::Resolve(source) ||
                folder.to != gamefs::Resolve(target))
                continue;
            ShowFolder(*g_startRun, f);
            g_startRunShown[f] = 1;
            if (std::count(g_startRunShown.begin(), g_startRunShown.end(), 0) == 0) g_startRun.reset();
            return;
        }
    }
    DecryptionRun run({ListFolder(source, target)}, RunDecryptor());
    ShowFolder(run, 0);
}

void ShowDecryptProgress(int count, std::string_view name) {
    try {
        if (!DX3DM::DeviceReady()) {
            FormVM::QuitFlag = 1;
            return;
        }
        DX3DM::BeginScene();
        DX3DM::Clear(0);
        DX3DM::SpriteBegin();
        DX3DM::DrawTexture(1, 0, 0, 0xFFFFFFFFu);
        DX3DM::TextRect = {10, 448, 620, 480};
        DX3DM::DrawText(DX3DM::TextFont.get(), 0xFFFFFFFFu,
                        "処理中(" + vb::FormatNumber(count, "000") + "):" + std::string(name), DX3DM::TextRect,
                        0);
        DX3DM::SpriteEnd();
        DX3DM::EndScene();
        DX3DM::Present();
    } catch (const std::exception&) {
        FormVM::QuitFlag = 1;
    }
}

int PictureKeyDerivations() {
    const std::lock_guard lock(g_decryptorLock);
    return g_decryptor ? g_decryptor->Derivations() : 0;
}

void DeleteTempFiles() {
    g_startRun.reset();  // a start that ended early: nothing written after this
    for (const char* dir : {"\\templ\\ic\\", "\\templ\\ch\\", "\\templ\\ef\\"}) {
        std::filesystem::path folder = gamefs::Resolve(dir);
        for (const std::string& n : gamefs::ListFiles(folder)) gamefs::RemoveFile(folder / n);
    }
}

}  // namespace angouVOX
