// The start-up decryption of a picture folder: 1,000 small pictures sealed
// the way the encryption tool seals them. It must stay well under a second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/FrameGlobals.h"
#include "platform/Gfx.h"
#include "platform/PictureCrypt.h"
#include "platform/Sys.h"
#include "platform/angouVOX.h"

namespace {

constexpr int kPictures = 1000;
constexpr size_t kPictureBytes = 3000;  // a small icon sheet

// Removes the benchmark's folder when the program ends.
struct RemovedAtExit {
    std::filesystem::path dir;
    ~RemovedAtExit() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// A game folder with kPictures sealed pictures in \angcg\ic\, made once.
const std::filesystem::path& Folder() {
    static RemovedAtExit folder{[] {
        std::filesystem::path d = benchsupport::OwnFolder("decrypt");
        std::filesystem::create_directories(d / "angcg" / "ic");
        picturecrypt::Encryptor enc(picturecrypt::kDefaultPassword);
        std::string picture(kPictureBytes, '\0');
        for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 131 + 7);
        for (int i = 0; i < kPictures; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "pic%04d.rnn", i);
            std::string sealed;
            enc.Seal(picture, sealed);
            gamefs::WriteAtomic(d / "angcg" / "ic" / name, sealed, nullptr, gamefs::Flush::Transient);
        }
        return d;
    }()};
    return folder.dir;
}


// The folder as the start-up does it: every file decrypted and written, and
// a progress frame drawn and presented after each.
void BM_DecryptFolderWithProgress(benchmark::State& state) {
    if (!benchsupport::OpenBenchDevice()) {
        state.SkipWithError("no device");
        return;
    }
    gamefs::SetRoot(Folder());
    angouVOX::PrepareWorkFolders();
    for (auto _ : state) angouVOX::DecryptFolder("\\angcg\\ic\\", "\\templ\\ic\\");
    state.counters["pictures"] = static_cast<double>(gamefs::ListFiles(Folder() / "templ" / "ic").size());
    angouVOX::DeleteTempFiles();
    FormVM::QuitFlag = 0;
}
BENCHMARK(BM_DecryptFolderWithProgress)->Unit(benchmark::kMillisecond);

// The decryption alone, in memory (the key already derived).
void BM_OpenSealedPictures(benchmark::State& state) {
    std::vector<std::string> files;
    for (const std::string& n : gamefs::ListFiles(Folder() / "angcg" / "ic"))
        files.push_back(gamefs::ReadAll(Folder() / "angcg" / "ic" / n).value_or(""));
    picturecrypt::Decryptor d(picturecrypt::kDefaultPassword);
    std::string picture;
    d.Open(files[0], picture);
    for (auto _ : state)
        for (const std::string& f : files) benchmark::DoNotOptimize(d.Open(f, picture));
}
BENCHMARK(BM_OpenSealedPictures)->Unit(benchmark::kMillisecond);

// The one key derivation of a start.
void BM_DeriveKeyOnce(benchmark::State& state) {
    std::string sealed = gamefs::ReadAll(Folder() / "angcg" / "ic" / "pic0000.rnn").value_or("");
    std::string picture;
    for (auto _ : state) {
        picturecrypt::Decryptor d(picturecrypt::kDefaultPassword);
        benchmark::DoNotOptimize(d.Open(sealed, picture));
    }
}
BENCHMARK(BM_DeriveKeyOnce)->Unit(benchmark::kMillisecond);

}  // namespace
