// Sound effects and music, through a recording stand-in for the device.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/angouVOX.h"
#include "support/Headless.h"
#include "support/RecordingMixer.h"
#include "support/SoundFixtures.h"

namespace {

using Calls = std::vector<std::string>;

// Runs the game's sound code against a mixer that writes each call down as text. Sound handles
// count up from 1 and music handles from 0, so the expected texts also show which load a later
// call refers to. Take hands over the calls since the last Take and clears them.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        // The recording mixer decodes nothing, so four bytes are enough; the files only have to
        // exist.
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "se-non", "wind"})
            dir.Write(std::string("def/") + name + ".vrw", "RIFF");
        dir.Write("mus/bouken.ogg", "OggS");
        dir.Write("mus/epi.ogg", "OggS");
        dir.Write("mus/sinra.ogg", "OggS");
        ConfigFile::SeVolume = 0;
        ConfigFile::VoiceVolume = 0;
        ConfigFile::BgmVolume = 8000;
        // Success is -1 and failure 0, so the result must not be compared with 1.
        ASSERT_EQ(DX3DM::InitDirectSound(), -1);
        angouVOX::ResetMusicState();
        // Drops the calls made while setting up, so each test sees only its own.
        mix.Take();
    }
    void TearDown() override {
        DX3DM::ReleaseSound();
        angouVOX::ResetMusicState();
        ConfigFile::SeVolume = ConfigFile::VoiceVolume = ConfigFile::BgmVolume = 0;
    }
    testsupport::ScratchFolder dir;
    testsupport::RecordingMixer mix;
};

// Kind 1 takes the effects volume and kind 2 the voice volume, divided by three, except that
// -10000 stays as it is. The pan is (x - 512) * 19 with x held between 0 and 1024: 500 gives -12 *
// 19 = -228, and 2000 counts as 1024 and gives 512 * 19 = 9728.
TEST_F(Sound, VolumeAndPanOfAPlayedSound) {
    struct Case {
        double x;
        int kind;
        int32_t se, voice;
        int32_t volume, pan;
    } cases[] = {
        {0, 1, 0, 0, 0, -9728},
        {500, 1, -1000, 0, -333, -228},  // the callers' default position
        {512, 1, -2000, 0, -666, 0},     // a third, towards zero
        {1024, 1, -10000, 0, -10000, 9728},
        {2000, 1, -9000, 0, -3000, 9728},
        {-50, 2, 0, -9000, -3000, -9728},
        {700, 2, -10000, -4000, -1333, 3572},
        {600, 3, -5000, -5000, 0, 1672},  // neither kind: full volume
        {511.5, 1, 0, 0, 0, -10},         // -9.5 rounds to the even -10
    };
    for (const Case& c : cases) {
        ConfigFile::SeVolume = c.se;
        ConfigFile::VoiceVolume = c.voice;
        DX3DM::PlaySE(0, "\\def\\a", c.x, c.kind);
        Calls calls = mix.Take();
        ASSERT_GE(calls.size(), 3u);
        // Only the first round also loads the file, so just the last three calls are compared.
        Calls last(calls.end() - 3, calls.end());
        EXPECT_EQ(last, (Calls{"volume 1 " + std::to_string(c.volume), "pan 1 " + std::to_string(c.pan), "play 1"}))
            << "x " << c.x << " kind " << c.kind;
    }
}

TEST_F(Sound, ASoundIsLoadedOnceAndThenOnlyPlayed) {
    DX3DM::PlaySE(2, "\\def\\a", 500, 1);
    DX3DM::PlaySE(2, "\\def\\a", 500, 1);
    // the last free place of group 2 is place 10: buffer 30
    EXPECT_EQ(mix.Take(), (Calls{"load def/a.vrw -> 1", "volume 1 0", "pan 1 -228", "play 1", "volume 1 0",
                                 "pan 1 -228", "play 1"}));
    // A buffer's number is the group times 10 plus the place, here 2 * 10 + 10.
    EXPECT_EQ(DX3DM::SoundBuffers[30], 1);
    EXPECT_EQ(DX3DM::SoundNameCache[2][10], "\\def\\a");
}

// A group has ten places. Once they are taken, a new name goes into place 1, whose old sound is
// stopped and freed before the new one is loaded.
TEST_F(Sound, AFullGroupReplacesPlaceOne) {
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (const char* n : names) DX3DM::PlaySE(5, std::string("\\def\\") + n, 500, 1);
    // places fill from 10 down: "a" in place 10, "j" in place 1
    EXPECT_EQ(DX3DM::SoundNameCache[5][10], "\\def\\a");
    EXPECT_EQ(DX3DM::SoundNameCache[5][1], "\\def\\j");
    mix.Take();
    DX3DM::PlaySE(5, "\\def\\k", 500, 1);
    EXPECT_EQ(mix.Take(), (Calls{"stop 10", "free 10", "load def/k.vrw -> 11", "volume 11 0", "pan 11 -228", "play 11"}));
    // the name that held place 1 comes back into place 1; the others stay
    DX3DM::PlaySE(5, "\\def\\j", 500, 1);
    // The first two calls stop and free "k", which had taken place 1; the load is the third.
    EXPECT_EQ(mix.Take()[2], "load def/j.vrw -> 12");
    // Place 1 of group 5 is buffer 5 * 10 + 1 = 51.
    EXPECT_EQ(DX3DM::SoundBuffers[51], 12);
    DX3DM::PlaySE(5, "\\def\\a", 500, 1);
    EXPECT_EQ(mix.Take(), (Calls{"volume 1 0", "pan 1 -228", "play 1"}));
}

// The name is remembered even though loading failed, so the second call neither loads nor plays.
// Groups and buffer numbers outside their ranges are ignored without reaching the mixer.
TEST_F(Sound, AMissingSoundPlaysNothingAndIsNotLookedForAgain) {
    DX3DM::PlaySE(0, "\\def\\nothing", 500, 1);
    DX3DM::PlaySE(0, "\\def\\nothing", 500, 1);
    EXPECT_EQ(mix.Take(), (Calls{"load def/nothing.vrw -> 0"}));
    for (int group : {-1, 16}) DX3DM::PlaySE(group, "\\def\\a", 500, 1);
    for (int number : {-1, 0, 201}) DX3DM::PlaySoundBuffer(number, 500, 1);
    EXPECT_TRUE(mix.Take().empty());
}

// The effects volume is divided by three here too, -3000 / 3 = -1000, but no pan is set. Unlike
// PlaySE, this call takes the name with its extension. Asking for the current name again does
// nothing, while a new name stops and frees the old sound first.
TEST_F(Sound, TheLoopSoundStartsOnceAtTheEffectsVolume) {
    ConfigFile::SeVolume = -3000;
    DX3DM::PlayLoopSound("\\def\\wind.vrw");
    DX3DM::PlayLoopSound("\\def\\wind.vrw");
    EXPECT_EQ(mix.Take(), (Calls{"load def/wind.vrw -> 1", "volume 1 -1000", "loop 1"}));
    // By the numbering of the groups this is place 6 of group 14, so the loop shares its buffer
    // table with the effects.
    EXPECT_EQ(DX3DM::SoundBuffers[146], 1);
    DX3DM::PlayLoopSound("\\def\\se-non.vrw");
    EXPECT_EQ(mix.Take(), (Calls{"stop 1", "free 1", "load def/se-non.vrw -> 2", "volume 2 -1000", "loop 2"}));
    // a missing file is remembered too: asking again does not retry
    DX3DM::PlayLoopSound("\\def\\gone.vrw");
    DX3DM::PlayLoopSound("\\def\\gone.vrw");
    EXPECT_EQ(mix.Take(), (Calls{"stop 2", "free 2", "load def/gone.vrw -> 0"}));
}

TEST_F(Sound, ReleaseFreesEveryBufferAndClosesTheDevice) {
    DX3DM::PlaySE(0, "\\def\\a", 500, 1);
    DX3DM::PlayLoopSound("\\def\\wind.vrw");
    mix.Take();
    DX3DM::ReleaseSound();
    // Sounds are freed in the order of their buffers, 10 and then 146, and the device is closed
    // last.
    EXPECT_EQ(mix.Take(), (Calls{"stop 1", "free 1", "stop 2", "free 2", "close"}));
    EXPECT_FALSE(DX3DM::SoundDevice);
    EXPECT_EQ(DX3DM::LoopSoundName, "");
    // The remembered names must go too, or a later PlaySE would take a freed sound for a loaded
    // one.
    EXPECT_EQ(DX3DM::SoundNameCache[0][10], "");
}

TEST_F(Sound, AFailedDeviceIsReportedFalse) {
    // SetUp has already opened the device, so it is released before opening is made to fail.
    DX3DM::ReleaseSound();
    mix.deviceWorks = false;
    EXPECT_EQ(DX3DM::InitDirectSound(), 0);
}

// This track also starts a looping effect, before the music itself is loaded. The track is then
// set to loop, given its volume, started and faded from 0 to 8000. Asking for it again touches
// neither the music nor the loop.
TEST_F(Sound, TheTitleMusicStartsOnceWithItsAmbience) {
    angouVOX::PlayMusic("bouken");
    EXPECT_EQ(mix.Take(), (Calls{"load def/se-non.vrw -> 1", "volume 1 0", "loop 1", "music mus/bouken.ogg -> 0",
                                 "music-loop 0 1000", "music-volume 0 8000", "music-play 0",
                                 "music-fade 0 0 8000 2000"}));
    angouVOX::PlayMusic("bouken");
    EXPECT_TRUE(mix.Take().empty());
}

// The same request is ignored while "epi" is current and obeyed after "bouken", so the outcome
// depends on the current track. "epi" had handle 0 and "bouken" 1, hence the release of 1.
TEST_F(Sound, TheForestTrackDoesNotReplaceTheEpilogue) {
    angouVOX::PlayMusic("epi");
    mix.Take();
    angouVOX::PlayMusic("sinra");
    EXPECT_TRUE(mix.Take().empty());
    EXPECT_EQ(angouVOX::CurrentMusic, "epi");
    angouVOX::PlayMusic("bouken");
    mix.Take();
    angouVOX::PlayMusic("sinra");
    EXPECT_EQ(mix.Take()[0], "music-release 1");
    EXPECT_EQ(angouVOX::CurrentMusic, "sinra");
}

// The old track is released before the new one is tried, so a failed load ends in silence. The
// name is kept as current, which is why the second request makes no calls.
TEST_F(Sound, AMissingTrackLeavesSilenceAndIsNotRetried) {
    angouVOX::PlayMusic("epi");
    mix.Take();
    angouVOX::PlayMusic("nowhere");
    angouVOX::PlayMusic("nowhere");
    EXPECT_EQ(mix.Take(), (Calls{"music-release 0", "music mus/nowhere.ogg -> -1"}));
    EXPECT_EQ(angouVOX::MusicHandle, -1);
    // a key that is no plain name loads nothing at all
    angouVOX::PlayMusic("../bouken");
    EXPECT_TRUE(mix.Take().empty());
}

// A volume of 0 still loads and starts the track, so raising the volume later makes it audible. A
// fade out runs from the set volume to the given level, a fade in from the given level to the set
// volume. StopMusic releases and then deletes, while changing tracks only releases.
TEST_F(Sound, FadesVolumeAndStop) {
    ConfigFile::BgmVolume = 0;
    angouVOX::PlayMusic("epi");
    EXPECT_EQ(mix.Take(), (Calls{"music mus/epi.ogg -> 0", "music-loop 0 1000", "music-volume 0 0", "music-play 0",
                                 "music-fade 0 0 0 2000"}));
    ConfigFile::BgmVolume = 6000;
    angouVOX::ApplyMusicVolume();
    angouVOX::FadeOutMusic(0);
    angouVOX::FadeOutMusic(2500);
    angouVOX::FadeInMusic(2500);
    angouVOX::StopMusic();
    EXPECT_EQ(mix.Take(), (Calls{"music-volume 0 6000", "music-fade 0 6000 0 2000", "music-fade 0 6000 2500 2000",
                                 "music-fade 0 2500 6000 2000", "music-release 0", "music-delete 0"}));
}

// ---- the device's own conversions ----

TEST(MixerConversions, DecibelsPansAndLevels) {
    // Hundredths of a decibel become a factor of 10^(v / 2000) on a full volume of 128: -333 gives
    // 87.2, so 87, and -2000 gives 12.8, so 13. Values above 0 count as full.
    struct {
        int32_t hdb;
        int volume;
    } volumes[] = {{0, 128}, {500, 128}, {-333, 87}, {-2000, 13}, {-6000, 0}, {-10000, 0}, {-20000, 0}};
    for (auto& c : volumes) EXPECT_EQ(mixer::ChunkVolume(c.hdb), c.volume) << c.hdb;

    // Only the side away from the sound gets quieter, by the same decibel rule on 255: -228 leaves
    // the left at 255 and gives 255 * 0.769 = 196 on the right.
    struct {
        int32_t pan;
        int left, right;
    } pans[] = {{0, 255, 255}, {-228, 255, 196}, {228, 196, 255}, {9728, 0, 255}, {-9728, 255, 0},
                {-10000, 255, 0}, {15000, 0, 255}};
    for (auto& c : pans) {
        uint8_t l = 0, r = 0;
        mixer::PanLevels(c.pan, l, r);
        EXPECT_EQ(l, c.left) << c.pan;
        EXPECT_EQ(r, c.right) << c.pan;
    }

    // Levels run linearly from 0 to 10000 onto 0 to 128, and values outside are held at the ends.
    struct {
        int32_t level;
        int volume;
    } levels[] = {{0, 0}, {5000, 64}, {10000, 128}, {12000, 128}, {-5, 0}};
    for (auto& c : levels) EXPECT_EQ(mixer::MusicVolume(c.level), c.volume) << c.level;
}

TEST(MixerConversions, AFadeRampsToItsLevelAndStaysThere) {
    mixer::VolumeRamp r;
    r.Set(7000);
    EXPECT_EQ(r.Level(123), 7000);
    // The arguments are start level, end level, duration and starting time. At 1500 a quarter has
    // passed, so the level is 8000 - 6000 / 4 = 6500; at 2999 it is 8000 - 5997 = 2003.
    r.Start(8000, 2000, 2000, 1000);
    struct {
        int64_t now;
        int32_t level;
    } points[] = {{1000, 8000}, {1500, 6500}, {2000, 5000}, {2999, 2003}, {3000, 2000}, {90000, 2000}};
    for (auto& p : points) EXPECT_EQ(r.Level(p.now), p.level) << p.now;
    EXPECT_TRUE(r.Running(2999));
    EXPECT_FALSE(r.Running(3000));
    // A duration of 0 must give the end level without being divided by.
    r.Start(0, 10000, 0, 50);  // no time: at once
    EXPECT_EQ(r.Level(50), 10000);
}

// ---- the SDL_mixer device on the dummy driver ----

std::string SilentWave(int samples) {
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return s;
    };
    std::string data(static_cast<size_t>(samples), '\x80');
    return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) +
           le(1, 2) + le(8, 2) + "data" + le(samples, 4) + data;
}

TEST(SdlMixer, ASoundStillPlayingIsNotStartedTwice) {
    testsupport::ScratchFolder dir;
    auto wave = dir.Write("def/long.vrw", SilentWave(16000));  // two seconds
    dir.Write("def/bad.vrw", "not a sound");
    auto wavTrack = dir.Write("mus/t.wav", SilentWave(8000));  // music is Ogg Vorbis alone
    auto track = dir.Write("mus/t.ogg", testsupport::OggVorbisBytes(0.5));
    mixer::Backend& m = mixer::Current();
    ASSERT_TRUE(m.OpenDevice());
    EXPECT_EQ(m.LoadSound(dir.Path() / "def/bad.vrw"), 0);
    EXPECT_EQ(m.LoadSound(dir.Path() / "def/none.vrw"), 0);
    mixer::SoundHandle s = m.LoadSound(wave);
    ASSERT_NE(s, 0);
    m.SetSoundVolume(s, -333);
    m.SetSoundPan(s, -228);
    m.PlaySound(s, false);
    // The wave is long enough to be still playing here, so the second call must not take another
    // channel.
    m.PlaySound(s, false);
    EXPECT_EQ(m.PlayingSounds(), 1);
    m.StopSound(s);
    EXPECT_EQ(m.PlayingSounds(), 0);
    EXPECT_LT(m.LoadMusic(dir.Path() / "mus/none.ogg"), 0);
    EXPECT_LT(m.LoadMusic(wavTrack), 0);
    mixer::MusicHandle t = m.LoadMusic(track);
    EXPECT_GE(t, 0);
    m.SetMusicLoop(t, 1000);
    m.PlayMusic(t);
    m.FadeMusic(t, 0, 10000, 2000);
    m.ReleaseMusic(t);
    // Deleting after releasing has to be accepted, since StopMusic makes these two calls in this
    // order.
    m.DeleteMusic(t);
    m.FreeSound(s);
    m.CloseDevice();
    EXPECT_EQ(m.LoadSound(wave), 0);  // no device, no sound
}

}  // namespace
