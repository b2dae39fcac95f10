/*
 * Inspects sound data in memory by its header fields and decodes no samples. CleanWave walks the
 * chunks of a WAV file to the first data chunk, checks the format on the way and builds a new file
 * from the checked values, so that nothing else of the input is carried over. IsOggVorbis only
 * judges the start of an Ogg file and changes nothing. The two share no state; both return false
 * at the first problem and give the reason through SetErr, where the caller may pass null.
 */
#include "platform/SoundFile.h"

#include "platform/Bytes.h"

namespace soundfile {

namespace {

void SetErr(std::string* error, std::string what) {
    if (error) *error = std::move(what);
}

using bytes::Le16;
using bytes::Le32;
uint32_t Byte(std::string_view d, size_t i) { return bytes::U8(d, i); }
void PutLe(std::string& out, uint32_t v, int count) { out += bytes::LittleEndian(v, count); }

constexpr uint32_t kFormatPcm = 1;
constexpr uint32_t kFormatFloat = 3;
constexpr uint32_t kFormatExtensible = 0xFFFE;

}  // namespace

// The input must not be a view into `clean`, which is emptied first and stays empty on a refusal.
// `format` is written only on success.
bool CleanWave(std::string_view d, std::string& clean, WaveFormat* format, std::string* error) {
    clean.clear();
    if (d.size() < 12 || d.substr(0, 4) != "RIFF" || d.substr(8, 4) != "WAVE") {
        SetErr(error, "not a WAV file");
        return false;
    }
    if (d.size() > kMaxWaveFileBytes) {
        SetErr(error, "WAV file of " + std::to_string(d.size()) + " bytes: too large");
        return false;
    }
    WaveFormat f;
    bool haveFormat = false;
    std::string_view data;
    bool haveData = false;
    // The chunks, each an id, a 32-bit size and its bytes (padded to an even
    // size), up to the data chunk.
    uint64_t pos = 12;
    // pos has 64 bits, so a claimed size near 4 GiB cannot wrap it; an unknown chunk of that size
    // carries pos past the end and the next pass stops.
    while (!haveData) {
        if (pos + 8 > d.size()) {
            SetErr(error, haveFormat ? "WAV without samples" : "WAV without a format");
            return false;
        }
        const std::string_view id = d.substr(pos, 4);
        const uint64_t size = Le32(d, pos + 4);
        const uint64_t body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + size > d.size()) {
                SetErr(error, "WAV with a damaged format");
                return false;
            }
            uint32_t tag = Le16(d, body);
            // An extensible header keeps the real tag in the first two bytes of its sub-format, at
            // offset 24. In a chunk under 40 bytes the tag stays as it is and is refused below.
            if (tag == kFormatExtensible && size >= 40) tag = Le16(d, body + 24);  // the sub-format
            f.channels = static_cast<uint16_t>(Le16(d, body + 2));
            f.rate = Le32(d, body + 4);
            const uint32_t blockAlign = Le16(d, body + 12);
            f.bits = static_cast<uint16_t>(Le16(d, body + 14));
            f.floating = tag == kFormatFloat;
            if (tag != kFormatPcm && tag != kFormatFloat) {
                SetErr(error, "WAV of coded samples (format " + std::to_string(tag) + ")");
                return false;
            }
            if (f.channels < 1 || f.channels > 2) {
                SetErr(error, "WAV of " + std::to_string(f.channels) + " channels");
                return false;
            }
            if (f.rate < kMinRate || f.rate > kMaxRate) {
                SetErr(error, "WAV at " + std::to_string(f.rate) + " Hz");
                return false;
            }
            const bool bitsOk = f.floating ? f.bits == 32 : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
            // The block is one sample for each channel: 16-bit stereo needs 2 * 16 / 8 = 4 bytes.
            if (!bitsOk || blockAlign != f.channels * f.bits / 8u) {
                SetErr(error, "WAV of " + std::to_string(f.bits) + "-bit samples in blocks of " +
                                  std::to_string(blockAlign) + " bytes");
                return false;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                SetErr(error, "WAV with samples before their format");
                return false;
            }
            // The chunk header was found to lie within the file, so body is at most d.size() and
            // the subtraction cannot wrap.
            if (size > d.size() - body) {
                SetErr(error, "WAV whose data (" + std::to_string(size) + " bytes) is longer than the file");
                return false;
            }
            data = d.substr(body, size);
            haveData = true;
        }
        // Odd sizes are followed by a pad byte: after 5 bytes of content the next chunk starts at
        // body + 6.
        pos = body + size + (size & 1);
    }
    const uint32_t block = f.channels * f.bits / 8u;
    // The division drops an incomplete last frame: 10 bytes in blocks of 4 give 2 frames, and 8
    // bytes are copied. The format check has ensured that block is not zero.
    f.frames = data.size() / block;
    if (f.frames == 0) {
        SetErr(error, "WAV without samples");
        return false;
    }
    if (f.frames > static_cast<uint64_t>(f.rate) * kMaxWaveSeconds) {
        SetErr(error, "WAV longer than " + std::to_string(kMaxWaveSeconds) + " seconds");
        return false;
    }
    // Fits in 32 bits, since the samples are part of a file no larger than kMaxWaveFileBytes.
    const uint32_t bytes = static_cast<uint32_t>(f.frames * block);
    clean.reserve(44 + bytes);
    clean += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    PutLe(clean, 36 + bytes, 4);
    clean += "WAVEfmt ";
    PutLe(clean, 16, 4);
    // An extensible format is written with its plain tag, which suits the 16-byte format chunk.
    PutLe(clean, f.floating ? kFormatFloat : kFormatPcm, 2);
    PutLe(clean, f.channels, 2);
    PutLe(clean, f.rate, 4);
    PutLe(clean, f.rate * block, 4);
    PutLe(clean, block, 2);
    PutLe(clean, f.bits, 2);
    clean += "data";
    PutLe(clean, bytes, 4);
    clean.append(data.substr(0, bytes));
    if (format) *format = f;
    return true;
}

bool IsOggVorbis(std::string_view d, std::string* error) {
    // The page header: "OggS", version 0, the flag of a stream's first page,
    // then the segment table; the identification packet is the page's first
    // packet and is 30 bytes long.
    if (d.size() < 27 || d.substr(0, 4) != "OggS" || Byte(d, 4) != 0) {
        SetErr(error, "not an Ogg file");
        return false;
    }
    const uint32_t segments = Byte(d, 26);
    // A first segment of 30 bytes is a complete packet, because only a segment of 255 continues
    // into the next one. The head must reach past the segment table and that packet, but need not
    // hold the rest of the page.
    if ((Byte(d, 5) & 2) == 0 || segments == 0 || Byte(d, 27) != 30 || d.size() < 27 + segments + 30) {
        SetErr(error, "Ogg file without a Vorbis stream");
        return false;
    }
    const std::string_view id = d.substr(27 + segments, 30);
    // The packet type 1 followed by the codec's name, 7 bytes together.
    if (id.substr(0, 7) != "\x01vorbis") {
        SetErr(error, "Ogg file without a Vorbis stream");
        return false;
    }
    const uint32_t version = Le32(id, 7), channels = Byte(id, 11), rate = Le32(id, 12);
    // One byte holds both block sizes as powers of two, the small one in the low half: 0xB8 means
    // 2^8 = 256 and 2^11 = 2048 samples. The check below takes 64 to 8192, the small one no larger
    // than the large one, and wants the framing bit in the last byte set.
    const uint32_t small = Byte(id, 28) & 15, large = Byte(id, 28) >> 4;
    if (version != 0 || channels < 1 || channels > 2 || rate < kMinRate || rate > kMaxRate || small < 6 ||
        large > 13 || small > large || (Byte(id, 29) & 1) == 0) {
        SetErr(error, "Ogg Vorbis with a damaged or unusable header (" + std::to_string(channels) + " channels at " +
                          std::to_string(rate) + " Hz)");
        return false;
    }
    return true;
}

}  // namespace soundfile
