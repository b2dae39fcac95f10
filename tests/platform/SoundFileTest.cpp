// Sounds from outside: sound effects only as checked WAV files, music only
// as Ogg Vorbis, through the real mixer on SDL's dummy sound driver.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/Bytes.h"
#include "platform/Mixer.h"
#include "platform/SoundFile.h"
#include "support/Headless.h"
#include "support/SoundFixtures.h"

namespace {

using testsupport::WaveBytes;
using testsupport::WaveSpec;

std::string Le16(uint32_t v) { return bytes::LittleEndian(v, 2); }
std::string Le32(uint32_t v) { return bytes::LittleEndian(v, 4); }

// Sets just the three basic fields; tests change the format, block size, data size or frame count
// of the result to make a particular wave. Without such a change a wave has 2205 frames.
WaveSpec Spec(uint16_t channels, uint32_t rate, uint16_t bits) {
    WaveSpec w;
    w.channels = channels;
    w.rate = rate;
    w.bits = bits;
    return w;
}

// CleanWave either refuses the file with a reason or rebuilds it as a plain wave. The cases cover
// both sides of each rule, with the number of frames that must survive.
TEST(SoundFile, WaveHeadersAreCheckedBeforeTheMixerSeesThem) {
    WaveSpec floating = Spec(2, 44100, 32);
    floating.format = 3;
    WaveSpec adpcm = Spec(1, 22050, 4);
    adpcm.format = 2;
    adpcm.blockAlign = 256;
    WaveSpec badBlock = Spec(2, 22050, 16);
    // Two channels of 16 bits need 4 bytes a frame, so 2 contradicts the other fields.
    badBlock.blockAlign = 2;
    WaveSpec tooLong = Spec(1, 22050, 16);
    // Claims 1048576 bytes where the file holds 2205 * 2 = 4410.
    tooLong.dataSize = 1 << 20;
    WaveSpec noSamples = Spec(1, 22050, 16);
    noSamples.frames = 0;
    WaveSpec oddData = Spec(1, 22050, 16);
    oddData.dataSize = 2 * 2205 - 1;  // the last half frame is left out
    // A wave with a LIST chunk of odd size (padded) before its samples.
    std::string listed = WaveBytes(Spec(1, 8000, 8));
    // Byte 36 is where the data chunk starts: 12 bytes of RIFF header, then 8 + 16 of format
    // chunk. The odd size of 3 needs a padding byte that the size does not count, and a parser
    // that forgets it would look for the next chunk one byte early.
    listed.insert(36, "LIST" + Le32(3) + "abc" + std::string(1, '\0'));
    // A "fmt " chunk of the extensible kind, whose sub-format is PCM.
    std::string extensible = "RIFF" + Le32(0) + "WAVEfmt " + Le32(40) + Le16(0xFFFE) + Le16(2) + Le32(22050) +
                             Le32(88200) + Le16(4) + Le16(16) + Le16(22) + Le16(16) + Le32(3) + Le16(1) +
                             std::string(14, '\0') + "data" + Le32(8) + std::string(8, '\0');

    // The extensible wave has 8 data bytes at 4 a frame, so 2 frames, and it passes although its
    // RIFF size is 0. Cutting a plain wave at 36 removes the data chunk, and cutting at 30 ends
    // inside the format chunk.
    struct Case {
        const char* what;
        std::string file;
        bool ok;
        uint64_t frames;
    } cases[] = {
        {"16-bit mono", WaveBytes(Spec(1, 22050, 16)), true, 2205},
        {"8-bit stereo", WaveBytes(Spec(2, 11025, 8)), true, 2205},
        {"24-bit", WaveBytes(Spec(1, 48000, 24)), true, 2205},
        {"32-bit float", WaveBytes(floating), true, 2205},
        {"odd data size", WaveBytes(oddData), true, 2204},
        {"a LIST chunk first", listed, true, 2205},
        {"extensible PCM", extensible, true, 2},
        {"0 channels", WaveBytes(Spec(0, 22050, 16)), false, 0},
        {"3 channels", WaveBytes(Spec(3, 22050, 16)), false, 0},
        {"rate 0", WaveBytes(Spec(1, 0, 16)), false, 0},
        {"rate 1 000 000", WaveBytes(Spec(1, 1000000, 16)), false, 0},
        {"12-bit samples", WaveBytes(Spec(1, 22050, 12)), false, 0},
        {"coded samples", WaveBytes(adpcm), false, 0},
        {"block size not the frame's", WaveBytes(badBlock), false, 0},
        {"data longer than the file", WaveBytes(tooLong), false, 0},
        {"no samples", WaveBytes(noSamples), false, 0},
        {"no data chunk", WaveBytes(Spec(1, 22050, 16)).substr(0, 36), false, 0},
        {"format chunk cut short", WaveBytes(Spec(1, 22050, 16)).substr(0, 30), false, 0},
        {"not RIFF", "MThd" + std::string(40, '\0'), false, 0},
        {"empty", "", false, 0},
    };
    for (const Case& c : cases) {
        std::string clean, why;
        soundfile::WaveFormat f;
        EXPECT_EQ(soundfile::CleanWave(c.file, clean, &f, &why), c.ok) << c.what << ": " << why;
        if (!c.ok) {
            EXPECT_FALSE(why.empty()) << c.what;
            // The format and the copy are meaningful only after success.
            continue;
        }
        EXPECT_EQ(f.frames, c.frames) << c.what;
        // The clean copy is a minimal wave of the same sound, and clean itself.
        EXPECT_EQ(clean.size(), 44 + f.frames * f.channels * f.bits / 8) << c.what;
        std::string again;
        // Cleaning a clean wave must change nothing. The format and reason arguments may be left
        // out.
        ASSERT_TRUE(soundfile::CleanWave(clean, again)) << c.what;
        EXPECT_EQ(again, clean) << c.what;
    }
}

TEST(SoundFile, MusicMustBeginAsAnOggVorbisStream) {
    const std::string ogg = testsupport::OggVorbisBytes(0.5);
    ASSERT_FALSE(ogg.empty());
    // The first kOggHeadBytes bytes are enough to decide, so the whole track need not be read.
    EXPECT_TRUE(soundfile::IsOggVorbis(ogg.substr(0, soundfile::kOggHeadBytes)));
    // Returns a changed copy, so each case differs from a valid stream in one byte.
    auto patched = [&](size_t at, char c) {
        std::string s = ogg;
        s[at] = c;
        return s;
    };
    // An Ogg page header has 27 bytes, the last of which counts the entries of the table that
    // follows; the packet starts after that table. The cast keeps a count above 127 from turning
    // negative.
    const size_t id = 27 + static_cast<uint8_t>(ogg[26]);  // the identification packet
    // Offsets from `id` follow the Vorbis identification packet: name from 1, channels at 11, rate
    // at 12 to 15, block sizes at 28, framing bit at 29. In 0x8B the low half gives a first block
    // of 2^11 = 2048 and the high half a second of 2^8 = 256, but the first may not be the larger.
    struct Case {
        const char* what;
        std::string head;
    } cases[] = {
        {"no first-page flag", patched(5, 0)},
        {"Opus, not Vorbis", patched(id + 1, 'o')},
        {"0 channels", patched(id + 11, 0)},
        {"6 channels", patched(id + 11, 6)},
        {"rate 0", ogg.substr(0, id + 12) + std::string(4, '\0') + ogg.substr(id + 16)},
        {"block sizes swapped", patched(id + 28, static_cast<char>(0x8B))},
        {"no framing bit", patched(id + 29, 0)},
        {"cut in its header", ogg.substr(0, id + 20)},
        {"a WAV", WaveBytes(Spec(1, 22050, 16))},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(soundfile::IsOggVorbis(c.head, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

// The mixer with SDL's dummy driver; refused files load as nothing and are
// named once.
class SdlSounds : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m.OpenDevice()); }
    void TearDown() override { m.CloseDevice(); }
    // The backend is shared by the whole program, so each test opens the device and TearDown
    // closes it again.
    mixer::Backend& m = mixer::Current();
    testsupport::ScratchFolder dir;
};

TEST_F(SdlSounds, HostileSoundsLoadAsNothing) {
    std::mt19937 rng(3);
    std::string random(2000, '\0');
    for (char& c : random) c = static_cast<char>(rng());
    // The 41-byte wave of 0 channels that once divided by zero in the mixer.
    std::string zeroChannels = WaveBytes(Spec(0, 22050, 16)).substr(0, 41);
    WaveSpec tooLong = Spec(2, 22050, 16);
    // Claims nearly 2 GB of samples, so trusting the field would mean a huge read or allocation.
    tooLong.dataSize = 0x7FFFFFF0;
    const std::string midi = "MThd" + std::string("\0\0\0\6\0\0\0\1\0\x60", 10) + "MTrk" +
                             std::string("\0\0\0\4\0\xFF\x2F\0", 8);
    // Several files hold a valid sound of the wrong kind, such as Ogg data in a .vrw or a WAV in
    // an .ogg. The content has to decide, not the extension.
    struct Case {
        const char* name;
        std::string data;
        bool music;
    } cases[] = {
        {"zero.vrw", WaveBytes(Spec(0, 22050, 16)), false},
        {"rate0.vrw", WaveBytes(Spec(1, 0, 8)), false},
        {"long.vrw", WaveBytes(tooLong), false},
        {"empty.vrw", "", false},
        {"random.vrw", random, false},
        {"ogg.vrw", testsupport::OggVorbisBytes(0.2), false},
        {"zero41.ogg", zeroChannels, true},
        {"wave.ogg", WaveBytes(Spec(1, 22050, 16)), true},
        {"midi.ogg", midi, true},
        {"random.ogg", random, true},
        {"empty.ogg", "", true},
    };
    for (const Case& c : cases) {
        const auto file = dir.Write(c.name, c.data);
        testing::internal::CaptureStderr();
        if (c.music) {
            // Music handles start at 0, so failure is a negative number; for sounds, 0 itself
            // means failure. Each file is loaded twice to see whether the second attempt reports
            // it again.
            EXPECT_LT(m.LoadMusic(file), 0) << c.name;
            EXPECT_LT(m.LoadMusic(file), 0) << c.name;
        } else {
            EXPECT_EQ(m.LoadSound(file), 0) << c.name;
            EXPECT_EQ(m.LoadSound(file), 0) << c.name;
        }
        const std::string err = testing::internal::GetCapturedStderr();
        // Checked first because the comparison below would also hold if the name were absent.
        ASSERT_NE(err.find(c.name), std::string::npos) << c.name << " was not named";
        EXPECT_EQ(err.find(c.name), err.rfind(c.name)) << c.name << " named twice: " << err;
    }
    EXPECT_EQ(m.PlayingSounds(), 0);
    EXPECT_FALSE(m.MusicPlaying());
}

TEST_F(SdlSounds, AValidEffectAndAValidTrackStillPlay) {
    const auto wave = dir.Write("def/fine.vrw", WaveBytes(Spec(2, 22050, 16)));
    const auto track = dir.Write("mus/fine.ogg", testsupport::OggVorbisBytes(1.0));
    mixer::SoundHandle s = m.LoadSound(wave);
    ASSERT_NE(s, 0);
    m.PlaySound(s, true);
    EXPECT_EQ(m.PlayingSounds(), 1);
    mixer::MusicHandle t = m.LoadMusic(track);
    ASSERT_GE(t, 0);
    m.SetMusicLoop(t, 1000);
    m.PlayMusic(t);
    EXPECT_TRUE(m.MusicPlaying());
    // Releasing a track also stops it, with no separate stop call.
    m.ReleaseMusic(t);
    EXPECT_FALSE(m.MusicPlaying());
    m.FreeSound(s);
}

}  // namespace
