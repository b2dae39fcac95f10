/*
 * Turns a picture into an authenticated encrypted file and back, and finds the password for both.
 * Building an Encryptor draws the salt and derives the key, so its Seal calls share that work and
 * add only a new nonce. Opening runs the other way: CheckHeader vets the plain header, KeyFor
 * finds or derives the key for its salt and iteration count, and Open decrypts into a private
 * buffer that is handed over after the tag matches. Prepare does the first two steps early, so
 * that a later Open finds its key already cached.
 */
#include "platform/PictureCrypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/Files.h"

namespace picturecrypt {

namespace {

constexpr char kMagic[4] = {'7', 'T', 'P', 'C'};
constexpr uint8_t kVersion = 1;
constexpr uint8_t kKdfPbkdf2Sha256 = 1;
constexpr size_t kSaltOffset = 12, kNonceOffset = 28, kNonceSize = 12;
// Pictures are small; anything larger is not one of ours.
constexpr size_t kMaxPicture = size_t{1} << 30;
// Files of more encryption runs than this (each its own salt) are refused:
// every new salt costs a key derivation.
constexpr size_t kMaxKeys = 8;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const uint8_t* Bytes(std::string_view s) { return reinterpret_cast<const uint8_t*>(s.data()); }
uint8_t* Bytes(std::string& s) { return reinterpret_cast<uint8_t*>(s.data()); }

// The salt length is fixed at 16, so salt must point at that many readable bytes.
bool Derive(std::string_view password, const uint8_t* salt, uint32_t iterations, Key& key) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, 16,
                             static_cast<int>(iterations), EVP_sha256(), static_cast<int>(key.size()),
                             key.data()) == 1;
}

void SetError(std::string* error, const char* what) {
    if (error) *error = what;
}

// The caller splits at line feeds, so taking off a carriage return here lets files with CRLF line
// ends work. Text of blanks alone gives an empty string.
std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace

// The last matching line wins even when its value is empty, and an empty result sends
// PicturePassword to the default. A line splits at its first equals sign, so "Picture_Password =
// a=b" gives "a=b".
std::string PasswordFromSettings(std::string_view text) {
    std::string found;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string key = Trim(line.substr(0, eq));
        if (!key.empty() && key[0] == '#') continue;
        if (gamefs::AsciiLower(key) == "picture_password") found = Trim(line.substr(eq + 1));
    }
    return found;
}

std::string PicturePassword() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv(kPasswordVariable); env && *env) return env;
    bool tooLarge = false;
    const std::filesystem::path file = gamefs::Resolve(kSettingsFile);
    if (auto text = gamefs::ReadAll(file, gamefs::limits::kPictureSettings, &tooLarge)) {
        std::string p = PasswordFromSettings(*text);
        if (!p.empty()) return p;
    }
    // Too large a file is one without the setting.
    static std::string named;  // the file named last: named once
    static std::mutex namedLock;  // the key is derived on a thread of its own too
    const std::lock_guard lock(namedLock);
    if (tooLarge && named != file.string()) {
        named = file.string();
        std::fprintf(stderr, "%s: %s, not read\n", named.c_str(),
                     gamefs::TooLargeReason(file, gamefs::limits::kPictureSettings).c_str());
    }
    return kDefaultPassword;
}

// ---- sealing ----

Encryptor::Encryptor(std::string_view password, uint32_t iterations) : iterations_(iterations) {
    // The chain stops at the first failure, so no key is derived from a salt that was not filled.
    // The bounds are the ones CheckHeader applies, so a file is not sealed with a count that
    // opening would refuse.
    ready_ = iterations >= kMinIterations && iterations <= kMaxIterations &&
             RAND_bytes(salt_.data(), static_cast<int>(salt_.size())) == 1 &&
             Derive(password, salt_.data(), iterations_, key_);
}

bool Encryptor::Seal(std::string_view picture, std::string& sealed, std::string* error) const {
    if (!ready_) {
        SetError(error, "no key could be derived");
        return false;
    }
    // The limit of 1073741824 bytes fits an int, which the length casts for OpenSSL below rely on.
    if (picture.size() > kMaxPicture) {
        SetError(error, "the picture is too large");
        return false;
    }
    // A picture of 1000 bytes makes a file of 40 + 1000 + 16 = 1056. The zero fill also supplies
    // header bytes 6 and 7, which CheckHeader requires to be zero.
    sealed.assign(kHeaderSize + picture.size() + kTagSize, '\0');
    uint8_t* out = Bytes(sealed);
    std::memcpy(out, kMagic, 4);
    out[4] = kVersion;
    out[5] = kKdfPbkdf2Sha256;
    // The default 100000 is hex 186A0 and is stored as A0 86 01 00.
    for (int i = 0; i < 4; ++i) out[8 + i] = static_cast<uint8_t>(iterations_ >> (8 * i));
    std::memcpy(out + kSaltOffset, salt_.data(), salt_.size());
    // The key is the same for each picture of this Encryptor, so each call needs its own nonce:
    // GCM loses secrecy and authenticity when a nonce repeats under one key.
    if (RAND_bytes(out + kNonceOffset, static_cast<int>(kNonceSize)) != 1) {
        SetError(error, "no random nonce");
        return false;
    }
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The header must be complete by now, because the update with a null output feeds it to the
    // tag without encrypting it. GCM adds no padding, so the ciphertext is as long as the picture,
    // and the tag can be fetched only after the final step.
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key_.data(), out + kNonceOffset) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, out, static_cast<int>(kHeaderSize)) == 1 &&
              EVP_EncryptUpdate(ctx.get(), out + kHeaderSize, &len, Bytes(picture),
                                static_cast<int>(picture.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx.get(), out + kHeaderSize + len, &len) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                  out + kHeaderSize + picture.size()) == 1;
    if (!ok) {
        sealed.clear();
        SetError(error, "encryption failed");
    }
    return ok;
}

// ---- opening ----

Decryptor::Decryptor(std::string password) : password_(std::move(password)) {}

namespace {
// The header's own checks: ours, a known version, an acceptable derivation.
bool CheckHeader(std::string_view sealed, uint32_t& iterations, std::string* error) {
    // The magic is tested before the length, so a short foreign file is called not encrypted,
    // while 4 to 39 bytes that begin with the magic are called truncated.
    if (sealed.size() < 4 || std::memcmp(sealed.data(), kMagic, 4) != 0) {
        SetError(error, "not an encrypted picture");
        return false;
    }
    if (sealed.size() < kHeaderSize) {
        SetError(error, "truncated");
        return false;
    }
    const uint8_t* in = Bytes(sealed);
    if (in[4] != kVersion || in[5] != kKdfPbkdf2Sha256 || in[6] != 0 || in[7] != 0) {
        SetError(error, "unknown format version");
        return false;
    }
    iterations = 0;
    // Widening to 32 unsigned bits comes before the shift; as a promoted int, a top byte of 128 or
    // more shifted by 24 would not fit.
    for (int i = 0; i < 4; ++i) iterations |= uint32_t{in[8 + i]} << (8 * i);
    // The count is read before anything is authenticated, so it is bounded before it can set the
    // cost of a derivation.
    if (iterations < kMinIterations || iterations > kMaxIterations) {
        SetError(error, "unacceptable key derivation");
        return false;
    }
    return true;
}
}  // namespace

// The header must have passed CheckHeader, since the salt is read here without a length test.
bool Decryptor::KeyFor(const uint8_t* in, uint32_t iterations, Key& key, std::string* error) {
    // The key is copied out under the lock, because a push_back by another thread may move the
    // elements of keys_. Salt and iteration count must both match.
    auto held = [&] {
        const std::lock_guard lock(keysLock_);
        for (const CachedKey& k : keys_)
            if (k.iterations == iterations && std::memcmp(k.salt.data(), in + kSaltOffset, 16) == 0) {
                key = k.key;
                return true;
            }
        return false;
    };
    if (held()) return true;
    // deriveLock_ is taken before keysLock_ and held through the slow derivation, while keysLock_
    // is held only briefly. Keep that order, or two threads could block each other.
    const std::lock_guard derive(deriveLock_);
    if (held()) return true;  // derived meanwhile by another thread
    {
        // With deriveLock_ held, no other thread can add a key between this count and the
        // push_back below. A ninth pair of salt and count is refused, while the eight held keep
        // working.
        const std::lock_guard lock(keysLock_);
        if (keys_.size() >= kMaxKeys) {
            SetError(error, "too many different keys in one start");
            return false;
        }
    }
    CachedKey k{};
    std::memcpy(k.salt.data(), in + kSaltOffset, 16);
    k.iterations = iterations;
    if (!Derive(password_, k.salt.data(), iterations, k.key)) {
        SetError(error, "no key could be derived");
        return false;
    }
    // A failed derivation is neither counted nor cached, so a later call tries it again.
    ++derivations_;
    key = k.key;
    const std::lock_guard lock(keysLock_);
    keys_.push_back(k);
    return true;
}

// Only the local copy of the key is wiped; the one in keys_ stays for Open. The reason for a
// failure is dropped here, and Open reports it when it meets the file.
bool Decryptor::Prepare(std::string_view header) {
    uint32_t iterations = 0;
    Key key{};
    const bool ok = CheckHeader(header, iterations, nullptr) && KeyFor(Bytes(header), iterations, key, nullptr);
    OPENSSL_cleanse(key.data(), key.size());
    return ok;
}

bool Decryptor::Open(std::string_view sealed, std::string& picture, std::string* error) {
    picture.clear();
    uint32_t iterations = 0;
    if (!CheckHeader(sealed, iterations, error)) return false;
    // At least 56 bytes are needed, or the unsigned subtraction below would wrap round. Exactly 56
    // is an empty picture and is accepted.
    if (sealed.size() < kHeaderSize + kTagSize) {
        SetError(error, "truncated");
        return false;
    }
    const uint8_t* in = Bytes(sealed);
    const size_t length = sealed.size() - kHeaderSize - kTagSize;
    if (length > kMaxPicture) {
        SetError(error, "too large");
        return false;
    }
    Key held{};
    if (!KeyFor(in, iterations, held, error)) return false;
    const Key* key = &held;

    std::string plain(length, '\0');
    std::array<uint8_t, kTagSize> tag{};
    std::memcpy(tag.data(), in + kHeaderSize + length, kTagSize);
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // Decrypted bytes reach plain before the tag has been compared, which happens in the final
    // call. That is why the tag is set before it and why picture stays empty until ok is known.
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), in + kNonceOffset) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, in, static_cast<int>(kHeaderSize)) == 1 &&
              EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, in + kHeaderSize, static_cast<int>(length)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + len, &len) == 1;
    OPENSSL_cleanse(held.data(), held.size());
    // A failed tag cannot tell a wrong key from changed bytes, hence the one message for both. The
    // unverified bytes are wiped before the buffer is released.
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        SetError(error, "wrong password or damaged file");
        return false;
    }
    picture = std::move(plain);
    return true;
}

}  // namespace picturecrypt
