// encrypt_pictures: seals a folder of pictures into the game's encrypted
// picture layout, the one the game decrypts at every start.
//
//   encrypt_pictures [--password-file FILE] [--iterations N] SOURCE DEST
//
// Every picture of SOURCE named the way the game loads it ("face.vnn",
// "x.vte", "glow.vpg") is written to DEST under its stored name ("face.rnn",
// "x.rga", "glow.rpg"); subfolders are done the same way into subfolders of
// DEST, so a folder holding ic/, ch/ and ef/ becomes the game's "angcg"
// folder. Other files are left out (and named).
//
// The password is the first line of the password file, else the environment
// variable TEMPLES_PICTURE_PASSWORD, else the game's default. It is never
// taken from the command line, where other users could read it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/PictureCrypt.h"
#include "platform/angouVOX.h"

namespace {

namespace fs = std::filesystem;

int g_sealed = 0;
int g_failures = 0;

void Usage() {
    std::fprintf(stderr,
                 "usage: encrypt_pictures [--password-file FILE] [--iterations N] SOURCE DEST\n"
                 "  seals SOURCE's *.vnn, *.vte, *.vpg pictures (and those of its subfolders)\n"
                 "  into DEST as *.rnn, *.rga, *.rpg\n");
}

void SealFolder(const picturecrypt::Encryptor& enc, const fs::path& from, const fs::path& to) {
    if (!gamefs::MakeDirs(to)) {
        std::fprintf(stderr, "encrypt_pictures: cannot create %s\n", to.c_str());
        ++g_failures;
        return;
    }
    for (const std::string& name : gamefs::ListFiles(from)) {
        std::string stored = angouVOX::EncryptedName(name);
        if (stored.empty()) {
            std::fprintf(stderr, "encrypt_pictures: left out %s (not a .vnn, .vte or .vpg picture)\n",
                         (from / name).c_str());
            continue;
        }
        auto picture = gamefs::ReadAll(from / name);
        std::string sealed, error;
        if (!picture) {
            error = "cannot be read";
        } else if (enc.Seal(*picture, sealed, &error) && gamefs::WriteAtomic(to / stored, sealed, &error)) {
            ++g_sealed;
            continue;
        }
        std::fprintf(stderr, "encrypt_pictures: %s: %s\n", (from / name).c_str(), error.c_str());
        ++g_failures;
    }
    for (const std::string& sub : gamefs::ListDirectories(from)) SealFolder(enc, from / sub, to / sub);
}

}  // namespace

int main(int argc, char** argv) {
    std::string passwordFile;
    long iterations = picturecrypt::kIterations;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--password-file" || arg == "--iterations") && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "--password-file") {
                passwordFile = value;
            } else {
                char* end = nullptr;
                iterations = std::strtol(value.c_str(), &end, 10);
                if (!end || *end || iterations < static_cast<long>(picturecrypt::kMinIterations) ||
                    iterations > static_cast<long>(picturecrypt::kMaxIterations)) {
                    std::fprintf(stderr, "encrypt_pictures: --iterations wants %u to %u\n",
                                 picturecrypt::kMinIterations, picturecrypt::kMaxIterations);
                    return 2;
                }
            }
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            Usage();
            return 2;
        } else {
            folders.push_back(arg);
        }
    }
    if (folders.size() != 2) {
        Usage();
        return 2;
    }
    if (!gamefs::IsDirectory(folders[0])) {
        std::fprintf(stderr, "encrypt_pictures: %s is not a folder\n", folders[0].c_str());
        return 2;
    }

    std::string password;
    if (!passwordFile.empty()) {
        auto text = gamefs::ReadAll(passwordFile);
        if (!text) {
            std::fprintf(stderr, "encrypt_pictures: cannot read the password file %s\n", passwordFile.c_str());
            return 2;
        }
        password = text->substr(0, text->find_first_of("\r\n"));
        if (password.empty()) {
            std::fprintf(stderr, "encrypt_pictures: the password file %s is empty\n", passwordFile.c_str());
            return 2;
        }
    } else if (const char* env = std::getenv(picturecrypt::kPasswordVariable); env && *env) {
        password = env;
    } else {
        password = picturecrypt::kDefaultPassword;
    }

    picturecrypt::Encryptor enc(password, static_cast<uint32_t>(iterations));
    SealFolder(enc, folders[0], folders[1]);
    std::printf("encrypt_pictures: %d pictures sealed into %s\n", g_sealed, folders[1].c_str());
    return g_failures ? 1 : 0;
}
