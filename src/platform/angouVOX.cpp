// The working folders, the wait pictures, the start-up decryption of the
// picture folders and the deletion of the decrypted pictures at exit.
#include "platform/angouVOX.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <fstream>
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

// The thread that derives the key ahead of the first file; joined before
// the decryption ends (and at exit, if it never ran).
struct KeyThread {
    std::thread thread;
    void Join() {
        if (thread.joinable()) thread.join();
    }
    ~KeyThread() { Join(); }
};
KeyThread g_keyThread;

// The first 40 bytes of the first sealed picture of the three folders.
std::string FirstSealedHeader() {
    for (const char* dir : {"\\angcg\\ic\\", "\\angcg\\ef\\", "\\angcg\\ch\\"}) {
        const std::filesystem::path folder = gamefs::Resolve(dir);
        for (const std::string& n : gamefs::ListFiles(folder)) {
            if (!gamefs::IsPlainName(n) || DecryptedName(n).empty()) continue;
            std::ifstream in(folder / n, std::ios::binary);
            std::string header(picturecrypt::kHeaderSize, '\0');
            if (in.read(header.data(), static_cast<std::streamsize>(header.size()))) return header;
        }
    }
    return {};
}

// Workers that decrypt and write a folder's files: as many as the machine
// has, a handful at most.
unsigned Workers(size_t files) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<size_t>({cores, 4, files}));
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
        if (gamefs::WriteAtomic(target, picture, &error, gamefs::Flush::Transient)) return;
    }
    gamefs::RemoveFile(target);
    std::fprintf(stderr, "picture not decrypted: %s (%s)\n", gamefs::ShownPath(shownName).c_str(), error.c_str());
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

void StartKeyDerivation() {
    g_keyThread.Join();
    g_keyThread.thread = std::thread([decryptor = RunDecryptor()] {
        const std::string header = FirstSealedHeader();
        if (!header.empty()) decryptor->Prepare(header);
    });
}

void DecryptDataFolders() {
    sys::DoEvents();
    DecryptFolder("\\angcg\\ic\\", "\\templ\\ic\\");
    sys::DoEvents();
    DecryptFolder("\\angcg\\ef\\", "\\templ\\ef\\");
    sys::DoEvents();
    LoadWaitPictureFile("\\mus\\Wait2.jpg");
    DecryptFolder("\\angcg\\ch\\", "\\templ\\ch\\");
    gamefs::FoldersChanged();  // pictures missing before may be there now
    g_keyThread.Join();
    sys::DoEvents();
}

void DecryptFolder(std::string_view source, std::string_view target) {
    const std::string src(source);
    // Both folders are looked up once; the names come from the listing.
    const std::filesystem::path from = gamefs::Resolve(source), to = gamefs::Resolve(target);
    // Only names the rule knows are decrypted; nothing else can overwrite
    // another file's picture.
    std::vector<std::string> names;
    for (std::string& n : gamefs::ListFiles(from))
        if (gamefs::IsPlainName(n) && !DecryptedName(n).empty()) names.push_back(std::move(n));
    const std::shared_ptr<picturecrypt::Decryptor> decryptor = RunDecryptor();
    // The files are read, decrypted and written by workers; this thread
    // takes them as they are done, in their order, and draws the progress
    // frames and runs the window messages as one thread doing all would.
    const size_t total = names.size();
    std::mutex lock;
    std::condition_variable finished;
    std::vector<char> done(total, 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < total;) {
            DecryptOne(*decryptor, from / names[i], to / DecryptedName(names[i]), src + names[i]);
            {
                const std::lock_guard hold(lock);
                done[i] = 1;
            }
            finished.notify_all();
        }
    };
    struct Pool {
        std::vector<std::thread> threads;
        ~Pool() {
            for (std::thread& t : threads) t.join();
        }
    } pool;
    std::vector<std::thread>& workers = pool.threads;
    if (const unsigned threads = Workers(total); threads > 1)
        for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
    int count = 0;
    for (size_t i = 0; i < total; ++i) {
        if (workers.empty()) {
            DecryptOne(*decryptor, from / names[i], to / DecryptedName(names[i]), src + names[i]);
        } else {
            std::unique_lock hold(lock);
            finished.wait(hold, [&] { return done[i] != 0; });
        }
        ++count;
        const bool last = i + 1 == total;
        const int64_t now = sys::timeGetTime();
        if (last || !g_progressShown || now - g_progressShownAt >= kProgressFrameMs) {
            ShowDecryptProgress(count, last ? std::string_view() : std::string_view(names[i + 1]));
            g_progressShown = true;
            g_progressShownAt = now;
        }
        sys::DoEvents();
    }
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
    for (const char* dir : {"\\templ\\ic\\", "\\templ\\ch\\", "\\templ\\ef\\"}) {
        std::filesystem::path folder = gamefs::Resolve(dir);
        for (const std::string& n : gamefs::ListFiles(folder)) gamefs::RemoveFile(folder / n);
    }
}

}  // namespace angouVOX
