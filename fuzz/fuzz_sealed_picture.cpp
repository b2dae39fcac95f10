// Sealed pictures of "\angcg\", their password setting and the names they
// are decrypted under:
// - the input opened as a sealed file must be refused or give a picture
//   (key rounds within the accepted range are lowered, so that the run
//   stays fast; those outside it are refused unread as they are);
// - the input sealed and opened again is the input;
// - the input read as a settings text and as a stored name.
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "platform/Files.h"
#include "platform/PictureCrypt.h"
#include "platform/angouVOX.h"

namespace {

const picturecrypt::Encryptor& Sealer() {
    static const picturecrypt::Encryptor e(picturecrypt::kDefaultPassword, picturecrypt::kMinIterations);
    return e;
}
// Opens what Sealer sealed; its key is derived once for the run.
picturecrypt::Decryptor& Opener() {
    static picturecrypt::Decryptor d(picturecrypt::kDefaultPassword);
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(fuzzsupport::AsText(data, size));

    std::string sealed = input;
    if (sealed.size() >= 12) {
        uint32_t rounds = 0;
        for (int i = 0; i < 4; ++i) rounds |= static_cast<uint32_t>(static_cast<uint8_t>(sealed[8 + i])) << (8 * i);
        if (rounds >= picturecrypt::kMinIterations && rounds <= picturecrypt::kMaxIterations) {
            rounds = picturecrypt::kMinIterations + rounds % 1000;
            for (int i = 0; i < 4; ++i) sealed[8 + i] = static_cast<char>(rounds >> (8 * i));
        }
    }
    picturecrypt::Decryptor open(picturecrypt::kDefaultPassword);
    std::string picture, error;
    if (!open.Open(sealed, picture, &error)) {
        FUZZ_CHECK(picture.empty(), "a refused file gave out bytes");
        FUZZ_CHECK(!error.empty(), "a refused file without a reason");
    }

    std::string resealed, back;
    FUZZ_CHECK(Sealer().Seal(input, resealed, &error), error);
    FUZZ_CHECK(resealed.size() == input.size() + picturecrypt::kHeaderSize + picturecrypt::kTagSize, "sealed size");
    FUZZ_CHECK(Opener().Open(resealed, back, &error), error);
    FUZZ_CHECK(back == input, "a sealed picture opened otherwise");

    (void)picturecrypt::PasswordFromSettings(input);
    const std::string name = angouVOX::DecryptedName(input);
    if (!name.empty()) {
        FUZZ_CHECK(name.size() == input.size(), "the decrypted name is not the same length");
        FUZZ_CHECK(angouVOX::EncryptedName(name) == input, "the name rule does not go back");
        FUZZ_CHECK(!gamefs::IsPlainName(input) || gamefs::IsPlainName(name), "a plain name became another");
    }
    return 0;
}
