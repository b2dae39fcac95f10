// The stored form of the encrypted pictures (the files of "\angcg\").
//
// Each file is sealed with AES-256-GCM under a key derived from the picture
// password by PBKDF2-HMAC-SHA256. The file starts with a 40-byte header that
// the seal also authenticates:
//
//   offset  size  contents
//        0     4  magic "7TPC"
//        4     1  format version, 1
//        5     1  key derivation, 1 = PBKDF2-HMAC-SHA256
//        6     2  zero
//        8     4  iterations of the derivation, little-endian
//       12    16  salt of the derivation
//       28    12  nonce, random for every file
//       40     n  the picture, encrypted
//     40+n    16  the authentication tag
//
// One encryption run uses one salt for all its files, so the game derives the
// key once per start, however many files there are.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace picturecrypt {

// The password unless a setting gives another.
inline constexpr const char* kDefaultPassword = "angou-temple";
// The environment variable that sets the password (it wins over the file).
inline constexpr const char* kPasswordVariable = "TEMPLES_PICTURE_PASSWORD";
// The game folder's settings file: a line "picture_password = ..." sets it.
inline constexpr const char* kSettingsFile = "\\temples.ini";

inline constexpr size_t kHeaderSize = 40;
inline constexpr size_t kTagSize = 16;
inline constexpr uint32_t kIterations = 100000;
// Iteration counts a file may ask for; others are refused unread, so that a
// hostile header cannot stall the start-up.
inline constexpr uint32_t kMinIterations = 1000;
inline constexpr uint32_t kMaxIterations = 1000000;

// The picture password: the environment variable, else the settings file of
// the game folder, else the default. Never printed.
std::string PicturePassword();
// Reads the password setting out of a settings file's text; empty when the
// text has none.
std::string PasswordFromSettings(std::string_view text);

using Key = std::array<uint8_t, 32>;

// Seals pictures under one password, one salt and one derived key.
class Encryptor {
public:
    explicit Encryptor(std::string_view password, uint32_t iterations = kIterations);
    // The sealed file of a picture; false (and a message) on failure.
    bool Seal(std::string_view picture, std::string& sealed, std::string* error = nullptr) const;

private:
    uint32_t iterations_;
    std::array<uint8_t, 16> salt_{};
    Key key_{};
    bool ready_ = false;
};

// Opens sealed pictures under one password. Keys are derived once for each
// salt met and kept for the run. Open and Prepare may be called from several
// threads at once: a key is derived by the first that needs it, the others
// wait for it (and only they: files of keys already held go on).
class Decryptor {
public:
    explicit Decryptor(std::string password);
    // The picture of a sealed file; false with the reason when it is not one
    // (wrong password, damaged, truncated, not ours). Nothing is given out
    // unless the whole file checked out.
    bool Open(std::string_view sealed, std::string& picture, std::string* error = nullptr);
    // Derives the key of a sealed file from its header (the first 40 bytes)
    // ahead of the files; false when the header is none of ours.
    bool Prepare(std::string_view header);
    // Keys derived so far (once per start, for files of one encryption run).
    int Derivations() const { return derivations_.load(); }

private:
    struct CachedKey {
        std::array<uint8_t, 16> salt;
        uint32_t iterations;
        Key key;
    };
    // The key of a checked header, derived when not held; false with the
    // reason when it cannot be had.
    bool KeyFor(const uint8_t* header, uint32_t iterations, Key& key, std::string* error);
    std::string password_;
    std::mutex keysLock_;    // guards keys_
    std::mutex deriveLock_;  // one derivation at a time
    std::vector<CachedKey> keys_;
    std::atomic<int> derivations_{0};
};

}  // namespace picturecrypt
