#include <gtest/gtest.h>

#include "platform/ConfigFile.h"
#include "platform/Files.h"
#include "support/Headless.h"

namespace {

using namespace ConfigFile;

void SetExample() {
    BgmVolume = 10000;
    SeVolume = 0;
    VoiceVolume = 0;
    Fps30Mode = false;
    EffectLevel = 0;
    PadButtonAttackZ = 1;
    PadButtonAttackX = 2;
    PadButtonGuard = 3;
    PadButtonJump = 4;
    PadButtonMenu = 5;
    WindowedMode = 1;
    Difficulty = 1;
    SimpleLightTemple = false;
    WindowScale = 1;
}

// Settings that differ from the example in every value.
void SetOthers() {
    BgmVolume = 3000;
    SeVolume = -7000;
    VoiceVolume = -10000;
    Fps30Mode = true;
    EffectLevel = 2;
    PadButtonAttackZ = 31;
    PadButtonAttackX = 0;
    PadButtonGuard = 17;
    PadButtonJump = 9;
    PadButtonMenu = 12;
    WindowedMode = 0;
    Difficulty = 3;
    SimpleLightTemple = true;
    WindowScale = 3;
}

// The nine lines of the game's settings, then the window's scale.
const char kExample[] = "10000\r\n0\r\n0\r\n#FALSE#\r\n0\r\n1,2,3,4,5\r\n1\r\n1\r\n#FALSE#\r\n";
const std::string kExampleWritten = std::string(kExample) + "1\r\n";

class Settings : public ::testing::Test {
protected:
    void SetUp() override { gamefs::MakeDirs(gamefs::Resolve("\\SAVE\\")); }
    void TearDown() override {
        SetExample();
        BgmVolume = 0;
        WindowedMode = 0;
        Difficulty = 0;
        PadButtonAttackZ = PadButtonAttackX = PadButtonGuard = PadButtonJump = PadButtonMenu = 0;
    }
    std::string Saved() { return gamefs::ReadAll(gamefs::Resolve("\\SAVE\\config.ine")).value_or("(none)"); }
    testsupport::ScratchFolder dir;
};

TEST_F(Settings, TheExampleIsWrittenByteForByte) {
    SetExample();
    SaveConfig();
    EXPECT_EQ(Saved(), kExampleWritten);
}

TEST_F(Settings, WriteThenReadGivesBackEveryValue) {
    SetOthers();
    SaveConfig();
    EXPECT_EQ(Saved(), "3000\r\n-7000\r\n-10000\r\n#TRUE#\r\n2\r\n31,0,17,9,12\r\n0\r\n3\r\n#TRUE#\r\n3\r\n");
    SetExample();
    LoadConfig();
    EXPECT_EQ(BgmVolume, 3000);
    EXPECT_EQ(SeVolume, -7000);
    EXPECT_EQ(VoiceVolume, -10000);
    EXPECT_TRUE(Fps30Mode);
    EXPECT_EQ(EffectLevel, 2);
    EXPECT_EQ(PadButtonAttackZ, 31);
    EXPECT_EQ(PadButtonAttackX, 0);
    EXPECT_EQ(PadButtonGuard, 17);
    EXPECT_EQ(PadButtonJump, 9);
    EXPECT_EQ(PadButtonMenu, 12);
    EXPECT_EQ(WindowedMode, 0);
    EXPECT_EQ(Difficulty, 3);
    EXPECT_TRUE(SimpleLightTemple);
    EXPECT_EQ(WindowScale, 3);
}

TEST_F(Settings, AnOlderLongerFileIsReplacedWhole) {
    dir.Write("SAVE/config.ine", std::string(kExample) + "2\r\n8\r\n\"old\"\r\n");
    SetExample();
    SaveConfig();
    EXPECT_EQ(Saved(), kExampleWritten);
}

// The window's scale on the tenth line: a file of the nine lines written
// before it existed, or a scale the settings cannot hold, reads the nine
// settings whole (the light temple's too) and keeps the scale.
TEST_F(Settings, TheWindowScaleLineIsReadWhenThereAndSound) {
    const struct {
        const char* tenth;
        int16_t scale;
    } cases[] = {
        {"", 3},           // the old file of nine lines
        {"1\r\n", 1},
        {"2\r\n", 2},
        {"4\r\n", 4},    // the largest
        {"5\r\n", 3},    // beyond it
        {"0\r\n", 3},
        {"-2\r\n", 3},
        {"two\r\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenth);
        dir.Write("SAVE/config.ine", "0\r\n0\r\n0\r\n#FALSE#\r\n1\r\n1,2,3,4,5\r\n1\r\n2\r\n#TRUE#\r\n" +
                                         std::string(c.tenth));
        SetOthers();
        LoadConfig();
        EXPECT_EQ(WindowedMode, 1);
        EXPECT_EQ(Difficulty, 2);
        EXPECT_TRUE(SimpleLightTemple);
        EXPECT_EQ(WindowScale, c.scale);
    }
}

TEST_F(Settings, ASixLineFileSetsSixLinesAndClearsTheLightTemple) {
    dir.Write("SAVE/config.ine", "5000\r\n-2000\r\n-3000\r\n#TRUE#\r\n1\r\n6,7,8,9,10\r\n");
    SetOthers();
    LoadConfig();
    EXPECT_EQ(BgmVolume, 5000);
    EXPECT_EQ(SeVolume, -2000);
    EXPECT_EQ(VoiceVolume, -3000);
    EXPECT_TRUE(Fps30Mode);
    EXPECT_EQ(EffectLevel, 1);
    EXPECT_EQ(PadButtonAttackZ, 6);
    EXPECT_EQ(PadButtonMenu, 10);
    EXPECT_EQ(WindowedMode, 0);  // as before
    EXPECT_EQ(Difficulty, 3);    // as before
    EXPECT_FALSE(SimpleLightTemple);
}

TEST_F(Settings, AMissingFileChangesNothingButTheLightTemple) {
    SetOthers();
    LoadConfig();
    EXPECT_EQ(BgmVolume, 3000);
    EXPECT_EQ(PadButtonGuard, 17);
    EXPECT_EQ(Difficulty, 3);
    EXPECT_FALSE(SimpleLightTemple);
}

// A value the settings screen could never write stops the reading there, as
// a value that does not convert does: that setting and the ones after it
// keep their old values.
TEST_F(Settings, UnreadableValuesStopTheReading) {
    struct Case {
        const char* text;
        int16_t effectLevel, padGuard, difficulty;
    } cases[] = {
        {"0\r\n0\r\n0\r\n#FALSE#\r\n3\r\n1,2,3,4,5\r\n1\r\n1\r\n#TRUE#\r\n", 2, 17, 3},     // effects level 3
        {"0\r\n0\r\n0\r\n#FALSE#\r\n-1\r\n1,2,3,4,5\r\n1\r\n1\r\n#TRUE#\r\n", 2, 17, 3},    // effects level -1
        {"0\r\n0\r\n0\r\n#FALSE#\r\n1\r\n1,2,32,4,5\r\n1\r\n1\r\n#TRUE#\r\n", 1, 17, 3},    // button 32
        {"0\r\n0\r\n0\r\n#FALSE#\r\n1\r\n1,2,-1,4,5\r\n1\r\n1\r\n#TRUE#\r\n", 1, 17, 3},    // button -1
        {"0\r\n0\r\n0\r\n#FALSE#\r\n1\r\n1,2,3,4,5\r\n1\r\n4\r\n#TRUE#\r\n", 1, 3, 3},      // difficulty 4
        {"0\r\n0\r\n0\r\n#FALSE#\r\n1\r\n1,2,abc,4,5\r\n1\r\n1\r\n#TRUE#\r\n", 1, 17, 3},   // not a number
        {"0\r\n0\r\n0\r\n#FALSE#\r\n1\r\n1,2,99999,4,5\r\n1\r\n1\r\n#TRUE#\r\n", 1, 17, 3}, // beyond 16 bits
    };
    for (const Case& c : cases) {
        dir.Write("SAVE/config.ine", c.text);
        SetOthers();
        LoadConfig();
        EXPECT_EQ(BgmVolume, 0) << c.text;  // read before the bad value
        EXPECT_EQ(EffectLevel, c.effectLevel) << c.text;
        EXPECT_EQ(PadButtonGuard, c.padGuard) << c.text;
        EXPECT_EQ(PadButtonMenu, c.padGuard == 3 ? 5 : 12) << c.text;
        EXPECT_EQ(Difficulty, c.difficulty) << c.text;
        EXPECT_FALSE(SimpleLightTemple) << c.text;
    }
}

}  // namespace
