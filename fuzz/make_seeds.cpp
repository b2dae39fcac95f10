// fuzz_seeds DIR: writes the first inputs of every fuzz target into
// DIR/<target>/, each made from its format here (with the game's own
// writers where it has them), none copied from anywhere.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "field/modMAP.h"
#include "gamedata/FILELOAD_Save.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/PictureCrypt.h"
#include "platform/PictureFile.h"
#include "platform/SeqFile.h"
#include "support/SoundFixtures.h"

namespace {

std::filesystem::path g_out;
int g_failures = 0;

void Seed(const std::string& target, const std::string& name, const std::string& data) {
    const auto dir = g_out / target;
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) {
        std::fprintf(stderr, "fuzz_seeds: cannot write %s/%s\n", target.c_str(), name.c_str());
        ++g_failures;
    }
}

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

template <typename T>
std::string Raw(T v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

void SequentialFormat() {
    // Eight value types (16-, 32-, 64-bit, byte, single, double, string,
    // boolean; 0x80 a raw line), then a text of those values.
    seqfile::Writer w;
    w.Write(int16_t{-32768}, int32_t{2147483647}, int64_t{-9007199254740993}, uint8_t{255});
    w.Write(3.4028235e38f, 1.7976931348623157e308, std::string("七つ, \"の\" 神殿"), true);
    Seed("seqfile", "typed", "\x01" + Bytes({0, 1, 2, 3, 4, 5, 6, 7}) + w.Text());
    Seed("seqfile", "lines", "\x01" + Bytes({0x80, 6, 0x80, 6, 4, 4, 0, 0}) + "a line, as it stands\r\n\"x\",1.5e3\r\n");
    Seed("seqfile", "numbers", "\x01" + Bytes({5, 5, 5, 5, 2, 2, 0, 3}) + "&HFFFF,#TRUE#, .5,-0,1E+308,+7,3.5,256\r\n");
    // Values from raw bytes: a type byte, then the value's bytes.
    Seed("seqfile", "raw", Bytes({0, 2}) + Raw(int64_t{INT64_MIN}) + Bytes({4}) + Raw(1e-45f) + Bytes({6, 3}) +
                               "a\"b" + Bytes({5}) + Raw(-0.0));
}

void Settings() {
    seqfile::Writer w;
    w.Write(int32_t{10000});
    w.Write(int32_t{0});
    w.Write(int32_t{-1000});
    w.Write(false);
    w.Write(int16_t{1});
    w.Write(int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4}, int16_t{5});
    w.Write(int16_t{1});
    w.Write(int16_t{2});
    w.Write(true);
    Seed("settings", "whole", w.Text());
    Seed("settings", "six-lines", w.Text().substr(0, w.Text().find("1\r\n2\r\n#TRUE#")));
    Seed("settings", "out-of-range", "10000\r\n0\r\n0\r\n#FALSE#\r\n7\r\n");
}

void MapState() {
    seqfile::Writer w;
    w.Write(int16_t{1}, int16_t{1}, int16_t{3});
    for (int room = 0; room < 4; ++room) {
        w.Write(int16_t{1}, int16_t(room), int16_t(room * 100));
        w.Write(int16_t{15}, int16_t{2}, int16_t{300}, int16_t{200}, int16_t{0}, int16_t(room));
    }
    Seed("map_state", "two-by-two", w.Text());
    Seed("map_state", "outside-the-grid", "20,1,0\r\n");
}

void SkillScripts() {
    Seed("skill_script", "display-and-attack",
         Bytes({1, 0}) + "HY, 0, 0, 64, 64, -32, -64, 4, 0, 0\r\nDAM, 10, 60, 20, -20, -80, 0, 6, 12, 1, 0, 0, 1.5, 1, "
                         "2.0, -3.0, a\r\nWY, 0, 1, 8, -50, 0.5, 3\r\nEND\r\n");
    Seed("skill_script", "names", Bytes({5, 6}) + "CHAIN,next,other\r\nWAV,hit1\r\nVOI,v1,v2,v3\r\nEFF,glow,1,2,30,0.5\r\n"
                                                  "EFFTO,spark,1,2,0.5,0,1,2,3,4,5\r\nHY,0,0,1,1,0,0,999,0,0\r\nRET\r\n");
    Seed("skill_script", "moves", Bytes({4, 11}) + "MOVA,10,5,0\r\nMOVB,0,3,4,1\r\nZAN,3\r\nSTOP\r\nZANEND\r\nWAZAEND,x\r\n");
}

void SealedPictures() {
    picturefile::Pixels px;
    px.width = px.height = 4;
    px.argb.assign(16, 0xFF336699u);
    std::string png, sealed;
    picturefile::Encode(picturefile::Format::Png, px, png);
    picturecrypt::Encryptor e(picturecrypt::kDefaultPassword, picturecrypt::kMinIterations);
    if (!e.Seal(png, sealed)) ++g_failures;
    Seed("sealed_picture", "picture", sealed);
    Seed("sealed_picture", "settings", "# the game's settings\npicture_password = secret-word\n");
    Seed("sealed_picture", "name", "face.rnn");
}

void Pictures() {
    picturefile::Pixels px;
    px.width = 8;
    px.height = 6;
    for (int i = 0; i < 48; ++i) px.argb.push_back(i % 3 ? 0xFF000000u : 0x80FF8040u);
    for (auto f : {picturefile::Format::Png, picturefile::Format::Jpeg, picturefile::Format::Bmp,
                   picturefile::Format::Tga}) {
        std::string file;
        if (!picturefile::Encode(f, px, file, 80)) ++g_failures;
        Seed("picture", picturefile::FormatName(f), file);
    }
    // Run-length TGA, grey, 4 x 2: a run of 4, then 4 raw pixels.
    Seed("picture", "TGA-run-length", Bytes({0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 2, 0, 8, 0x20, 0x83, 200, 3, 1,
                                             2, 3, 4}));
    // Colour-mapped TGA, 2 x 2, a palette of two 24-bit colours.
    Seed("picture", "TGA-mapped", Bytes({0, 1, 1, 0, 0, 2, 0, 24, 0, 0, 0, 0, 2, 0, 2, 0, 8, 0, 0, 0, 255, 255, 0, 0,
                                         0, 1, 1, 0}));
}

void Sounds() {
    testsupport::WaveSpec w;
    w.frames = 64;
    Seed("sound", "wave-16-mono", testsupport::WaveBytes(w));
    w.channels = 2;
    w.bits = 8;
    w.rate = 11025;
    Seed("sound", "wave-8-stereo", testsupport::WaveBytes(w));
    w.format = 3;
    w.bits = 32;
    Seed("sound", "wave-float", testsupport::WaveBytes(w));
    const std::string ogg = testsupport::OggVorbisBytes(0.05, 8000, 1);
    if (ogg.empty()) ++g_failures;
    Seed("sound", "vorbis", ogg);
}

void KeyScripts() {
    Seed("key_script", "keys", "# frame key down|up\n0 Z down\n5 Z up\n10, Left, down\r\n12\tSPACE\tUp\n3 f12 down\n");
}

void SaveSlots() {
    // A new game's save as the game writes it, then damaged in a few ways.
    hensu::ResetGameState();
    FILESYSTEM::InitCharacters();
    FILESYSTEM::InitItems();
    hensu::LeaderIndex = 1;
    modMAP::MapName = modMAP::FindMapRow(1)->name;
    modMAP::RoomX = 3;
    modMAP::RoomY = 3;
    FILELOAD::SaveData d = FILELOAD::CaptureSaveData();
    d.TimeOfDay = 1;
    const std::string text = FILELOAD::FormatSaveData(d);
    FILELOAD::SaveData check;
    std::string why;
    if (!FILELOAD::ParseSaveData(text, check, &why)) {
        std::fprintf(stderr, "fuzz_seeds: the save seed does not read: %s\n", why.c_str());
        ++g_failures;
    }
    Seed("save_slot", "new-game", text);
    Seed("save_slot", "cut-short", text.substr(0, text.size() / 2));
    std::string leader = text;
    const size_t at = leader.find(modMAP::MapName);
    if (at != std::string::npos) leader.replace(at, modMAP::MapName.size(), "nowhere");
    Seed("save_slot", "unknown-map", leader);
    hensu::ResetGameState();
}

void LastSlot() {
    Seed("last_slot", "slot", "3\r\n");
    Seed("last_slot", "no-slot", "7\r\n");
    Seed("last_slot", "text", "\"2\",5\r\n");
}

void ReactionSetting() {
    Seed("ryona", "yes", "YES\r\n");
    Seed("ryona", "quoted", "\"Yes, please\"\r\n");
    Seed("ryona", "no", "no\r\n");
}

void EffectDefinitions() {
    // picture; then rows of tag, source x, y, width, height, offset x, y,
    // scale x, y, colour, frames
    Seed("effect_def", "two-rows", "\"fz.png\"\r\na,0,0,8,8,-4,-4,1,1,FFFFFFFF,3\r\nb,0,0,8,8,-4,-4,1.5,1.5,AAFF,2\r\n");
    Seed("effect_def", "no-frames", "\"fz.png\"\r\na,0,0,8,8,0,0,1,1,FFFFFFFF,0\r\nb,0,0,8,8,0,0,1,1,1,5\r\n");
    // One long row of the picture scaled past the screen, upside down: the
    // most pixels an effect's frame can draw, for thousands of frames.
    Seed("effect_def", "long-screen-row", "\"fz.png\"\r\na,,,80,80,-4,,4,-11,FF0FFFFF,2929");
}

void ParticleDefinitions() {
    // The first byte: mirroring and frames to run. Then mode, duration,
    // blend, P1 to P9, a note, the picture, and keyframe rows.
    const std::string rows = "EY,0,0,8,8,-4,-4,1,1,FF112233,4\r\nEY,0,0,8,8,-4,-4,2,2,80FFFFFF,6\r\n";
    Seed("particle_def", "figure", Bytes({40}) + "1,30,1,2,5,3,40,40,0,0,0,0,\"n\",\"fz.png\"\r\n" + rows);
    Seed("particle_def", "stream", Bytes({41}) + "2,30,-1,1,0,0,999,999,999,999,999,999,\"n\",\"fz.png\"\r\n" + rows);
    Seed("particle_def", "burst", Bytes({21}) + "3,10,1,3,4,0,90,180,0,0,0,0,\"n\",\"fz.png\"\r\n" + rows);
    // A burst over 1,104 directions into a narrow range: many draws a particle.
    Seed("particle_def", "narrow-burst", Bytes({21}) + "3,1104,,,30,,90,10,85,,0,0,\"n\",\"fz.png\"\r\n");
    Seed("particle_def", "ring", Bytes({60}) + "4,20,0,2,5,0,30,30,0,0,0,0,\"n\",\"fz.png\"\r\n" + rows);
}

void Paths() {
    Seed("path", "save", "\\SAVE\\MAP\\dat-1\\MP1.vrm");
    Seed("path", "doubled", "\\templ\\\\IC\\kaiwa3.vnn");
    Seed("path", "dots", "/stk/./ef/../x.vrp");
    Seed("path", "name", "flash4");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    g_out = argv[1];
    SequentialFormat();
    Settings();
    MapState();
    SkillScripts();
    SealedPictures();
    Pictures();
    Sounds();
    KeyScripts();
    Paths();
    SaveSlots();
    LastSlot();
    ReactionSetting();
    EffectDefinitions();
    ParticleDefinitions();
    if (g_failures) {
        std::fprintf(stderr, "fuzz_seeds: %d seeds could not be made\n", g_failures);
        return 1;
    }
    return 0;
}
