/*
 * Builds sound files in memory and returns them as byte strings. WaveBytes makes the samples
 * first, because the sizes in the header depend on them, and lets the spec override header fields
 * without touching the samples. OggVorbisBytes passes a sine through the encoder in a chain:
 * samples to blocks, blocks to packets, packets to pages, pages to the result.
 */
#include "support/SoundFixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/Bytes.h"

namespace testsupport {

namespace {
void PutLe(std::string& out, uint64_t v, int count) { out += bytes::LittleEndian(v, count); }
}  // namespace

std::string WaveBytes(const WaveSpec& w) {
    // Two channels of 16 bits give 4 bytes a frame; an override changes the header only.
    const uint32_t block = w.blockAlign >= 0 ? static_cast<uint32_t>(w.blockAlign) : w.channels * w.bits / 8u;
    const uint32_t sampleBytes = w.bits / 8u;
    std::string samples;
    for (uint32_t f = 0; f < w.frames; ++f)
        for (uint32_t c = 0; c < w.channels; ++c) {
            // A step of 0.05 radians a frame is about 175 Hz at 22050 frames a second.
            const double v = 0.25 * std::sin(f * 0.05);
            uint64_t raw;
            if (w.format == 3 && w.bits == 32) {
                float x = static_cast<float>(v);
                uint32_t u;
                static_assert(sizeof u == sizeof x);
                std::memcpy(&u, &x, sizeof u);
                raw = u;
            } else if (w.bits == 8) {
                // 8-bit WAV samples are unsigned around 128, so 0.25 is stored as 160 and -0.25 as
                // 96.
                raw = static_cast<uint64_t>(128 + std::lround(v * 127));
            } else {
                // Full scale at 16 bits is 32768, so 0.25 becomes 8192; a negative value wraps to
                // two's complement, whose low bytes are the ones stored.
                raw = static_cast<uint64_t>(std::llround(v * std::ldexp(1.0, w.bits - 1)));
            }
            PutLe(samples, raw, static_cast<int>(sampleBytes));
        }
    const uint64_t dataSize = w.dataSize >= 0 ? static_cast<uint64_t>(w.dataSize) : samples.size();
    std::string out = "RIFF";
    // The 36 is "WAVE" (4), the format chunk (24) and the data chunk's head (8). It counts the
    // real samples even when dataSize claims another size.
    PutLe(out, 36 + samples.size(), 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, w.format, 2);
    PutLe(out, w.channels, 2);
    PutLe(out, w.rate, 4);
    PutLe(out, static_cast<uint64_t>(w.rate) * block, 4);
    PutLe(out, block, 2);
    PutLe(out, w.bits, 2);
    out += "data";
    PutLe(out, dataSize, 4);
    return out + samples;
}

std::string OggVorbisBytes(double seconds, int rate, int channels, double amplitude) {
    std::string out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page og;
    ogg_packet op;
    auto putPage = [&] {
        out.append(reinterpret_cast<const char*>(og.header), static_cast<size_t>(og.header_len));
        out.append(reinterpret_cast<const char*>(og.body), static_cast<size_t>(og.body_len));
    };

    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    // The three header packets are flushed onto pages of their own, since Vorbis audio has to
    // begin on a fresh page.
    ogg_stream_packetin(&os, &code);
    while (ogg_stream_flush(&os, &og) != 0) putPage();

    const long total = std::lround(seconds * rate);
    long done = 0;
    bool eos = false;
    while (!eos) {
        if (done < total) {
            // Half a second at 22050 Hz is 11025 frames: ten pieces of 1024 and one of 785.
            const long n = std::min<long>(1024, total - done);
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = static_cast<float>(amplitude * std::sin((done + i) * 0.05));
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            // Writing 0 frames tells the encoder that the input is over; the last page then
            // carries the end mark that stops the outer loop.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    putPage();
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    // Cleared in reverse order of setup: the block and the encoder state refer to vi, so it goes
    // last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace testsupport
