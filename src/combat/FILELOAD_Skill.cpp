#include "combat/FILELOAD_Skill.h"

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "platform/Basic.h"
#include "platform/Files.h"
#include "platform/SeqFile.h"

namespace FILELOAD {

std::array<std::array<SkillStep, kMaxStep + 1>, kScriptSlots> SkillStepTable;
std::array<std::array<WeaponPose, kMaxPoseLine + 1>, kPoseSlots> WeaponPoseTable;
std::array<std::array<AttackDef, kMaxAttackRow + 1>, kScriptSlots> AttackTable;
int16_t ScriptLoadCounter = 0;
int16_t ScriptInWater = 0;

const AttackDef* CurrentAttackRow(int slot) {
    if (slot < 0 || slot >= kScriptSlots) return nullptr;
    const int row = ActorSlots::AttackRow[static_cast<size_t>(slot)];
    if (row < 0 || row > kMaxAttackRow) return nullptr;
    return &AttackTable[static_cast<size_t>(slot)][static_cast<size_t>(row)];
}

std::array<std::array<SkillStep, 101>, 6> PreloadStepTable1;
std::array<std::array<WeaponPose, 81>, 6> PreloadPoseTable1;
std::array<std::array<SkillStep, 31>, 6> PreloadStepTable2;
std::array<std::array<WeaponPose, 31>, 6> PreloadPoseTable2;
std::array<std::array<SkillStep, 81>, 6> PreloadStepTable3;
std::array<std::array<WeaponPose, 81>, 6> PreloadPoseTable3;
std::array<std::array<SkillStep, 81>, 3> PreloadStepTable4;
std::array<std::array<WeaponPose, 81>, 3> PreloadPoseTable4;
std::array<std::array<AttackDef, kMaxAttackRow + 1>, 6> PreloadAttackTable;
std::array<int16_t, 11> PreloadAttackRow{};
std::array<std::array<std::optional<int16_t>, 6>, 5> PreloadTrailLength{};

int16_t CurrentRoomWaterLevel() { return modMAP::CurrentRoom().WaterLevel; }

namespace {

namespace stdfs = std::filesystem;
using namespace ActorSlots;

// ---- the keywords ----

enum class Kw : uint8_t {
    HY, CHAIN, ZAN, ZANEND, SCR, REN, RENMO, DAM, MOVA, MOVB, MOVC, SINI, ERASE, MOVEND, ZISIN, EFF, EFP,
    EFFTO, TOK, CURE, MUTEKIPLAYER, SHOWEP, SHOWEP2, SHOWEP3, HEAL, REGE, MUTEKI, DOKU, MAHI, KIZETU, DARK,
    ARMOR, STEAL, STEALG, LOCK, UNLOCK, WAV, VOI, UMA, UMB, ZOKU, MUKI, WARP, CHECK, CHAIN2, RET, WAZAEND,
    END, STOP, HAN, TAB, WY,
};

// Where a value read from the file goes.
enum class F : uint8_t {
    // the step
    P1, P2, P3, P4, P5, P6, Duration, P16, Real, Text,
    Trail,  // TrailLength of the slot, at once
    Rege,   // Duration and P5
    Voice,  // one of three names, chosen when all three are read
    Drop,   // read and dropped
    // a pose line
    Cell, Mirror, OffsetX, OffsetY, Angle, PoseDuration,
    // an attack row
    ReachNear, ReachFar, DepthFront, DepthBack, HeightLow, HeightHigh, ActiveTime, HitStun, IsPhysical,
    Element, Evadable, Power, HitSound, KnockX, KnockY, Word,
};

enum class T : uint8_t { I16, F32, F64, Str };

constexpr T TypeOf(F f) {
    switch (f) {
        case F::Real: case F::Angle: case F::KnockX: case F::KnockY: return T::F64;
        case F::Power: return T::F32;
        case F::Text: case F::Voice: case F::Drop: case F::Word: return T::Str;
        default: return T::I16;
    }
}

constexpr int kMaxFields = 16;

struct KeywordRow {
    std::string_view word;
    Kw kw;
    int16_t op;    // the step's opcode (UMA draws between 200 and 201; WY makes no step)
    bool preload;  // known to the preload's shorter list
    uint8_t count;
    std::array<F, kMaxFields> fields;
};

constexpr KeywordRow K(std::string_view word, Kw kw, int16_t op, bool preload, std::initializer_list<F> fields) {
    KeywordRow row{word, kw, op, preload, static_cast<uint8_t>(fields.size()), {}};
    int i = 0;
    for (F f : fields) row.fields[i++] = f;
    return row;
}

// In the order the compiler tests a token; fields in file order. Every test
// is made for every token, so a CHAIN matches twice.
using enum F;
constexpr KeywordRow kKeywords[] = {
    K("HY", Kw::HY, OpHY, true, {P3, P4, P1, P2, P5, P6, Duration, P16, Real}),
    K("CHAIN", Kw::CHAIN, OpCHAIN, true, {Text}),
    K("ZAN", Kw::ZAN, OpZAN, true, {Trail}),
    K("ZANEND", Kw::ZANEND, OpZANEND, true, {}),
    K("SCR", Kw::SCR, OpSCR, false, {Duration, P3, P4}),
    K("REN", Kw::REN, OpREN, true, {}),
    K("RENMO", Kw::RENMO, OpRENMO, true, {}),
    K("DAM", Kw::DAM, OpDAM, true,
      {ReachNear, ReachFar, DepthFront, DepthBack, HeightLow, HeightHigh, ActiveTime, HitStun, IsPhysical,
       Element, Evadable, Power, HitSound, KnockX, KnockY, Word}),
    K("MOVA", Kw::MOVA, OpMOVA, true, {Duration, P3, P4}),
    K("MOVB", Kw::MOVB, OpMOVB, true, {Duration, P3, P4, P2}),
    K("MOVC", Kw::MOVC, OpMOVC, true, {Duration, P3, P4, P2}),
    K("SINI", Kw::SINI, OpSINI, true, {}),
    K("ERASE", Kw::ERASE, OpERASE, true, {Duration}),
    K("MOVEND", Kw::MOVEND, OpMOVEND, true, {}),
    K("ZISIN", Kw::ZISIN, OpZISIN, true, {P5}),
    K("EFF", Kw::EFF, OpEFF, true, {Text, P5, P6, Duration, Real}),
    K("EFP", Kw::EFP, OpEFF, true, {Text, P5, P6, Duration, Real}),
    K("EFFTO", Kw::EFFTO, OpEFFTO, false, {Text, P5, P6, Real, P16, P3, P4, Duration, P1, P2}),
    K("TOK", Kw::TOK, OpTOK, false, {Duration, P1, P5, Real}),
    K("CURE", Kw::CURE, OpCURE, true, {}),
    K("MUTEKIPLAYER", Kw::MUTEKIPLAYER, OpMUTEKIPLAYER, true, {Duration}),
    K("SHOWEP", Kw::SHOWEP, OpSHOWEP, false, {}),
    K("SHOWEP2", Kw::SHOWEP2, OpSHOWEP2, false, {}),
    K("SHOWEP3", Kw::SHOWEP3, OpSHOWEP3, false, {}),
    K("HEAL", Kw::HEAL, OpHEAL, true, {}),
    K("REGE", Kw::REGE, OpREGE, true, {Rege}),
    K("MUTEKI", Kw::MUTEKI, OpMUTEKI, true, {Duration}),
    K("DOKU", Kw::DOKU, OpDOKU, true, {Duration}),
    K("MAHI", Kw::MAHI, OpMAHI, false, {Duration, P5}),
    K("KIZETU", Kw::KIZETU, OpKIZETU, false, {Duration, P5}),
    K("DARK", Kw::DARK, OpDARK, false, {Duration, P5}),
    K("ARMOR", Kw::ARMOR, OpARMOR, false, {Duration}),
    K("STEAL", Kw::STEAL, OpSTEAL, false, {}),
    K("STEALG", Kw::STEALG, OpSTEALG, false, {}),
    K("LOCK", Kw::LOCK, OpLOCK, false, {P5, P6, P3}),
    K("UNLOCK", Kw::UNLOCK, OpUNLOCK, false, {}),
    K("WAV", Kw::WAV, OpWAV, true, {Text}),
    K("VOI", Kw::VOI, OpVOI, true, {Voice, Voice, Voice}),
    K("UMA", Kw::UMA, OpUMA1, false, {}),
    K("UMB", Kw::UMB, OpUMB, false, {}),
    K("ZOKU", Kw::ZOKU, OpZOKU, false, {}),
    K("MUKI", Kw::MUKI, OpMUKI, false, {}),
    K("WARP", Kw::WARP, OpWARP, false, {}),
    K("CHECK", Kw::CHECK, OpCHECK, false, {}),
    K("CHAIN", Kw::CHAIN2, OpCHAIN2, false, {Text}),
    K("RET", Kw::RET, OpRET, true, {P3, P4}),
    K("WAZAEND", Kw::WAZAEND, OpEND, true, {Drop}),
    K("END", Kw::END, OpEND, true, {}),
    K("STOP", Kw::STOP, OpSTOP, true, {}),
    K("HAN", Kw::HAN, OpHAN, false, {}),
    K("TAB", Kw::TAB, OpTAB, false, {}),
    K("WY", Kw::WY, OpNone, true, {Cell, Mirror, OffsetX, OffsetY, Angle, PoseDuration}),
};

// ---- parsed scripts ----

// One keyword command as read from the file.
struct Command {
    const KeywordRow* row = nullptr;
    uint8_t read = 0;                    // values read; below row->count where the file broke off
    std::array<double, kMaxFields> num{};  // numbers by field position
    std::array<std::string, 3> text;     // names and words in the order read
    bool Complete() const { return read == row->count; }
};

// The commands of one file as one of the two compilers reads them. A file
// that breaks off ends with an incomplete command; reading stops after the
// first command that no table could take.
struct Program {
    std::vector<Command> commands;
};

struct Limits {
    int steps, lines, rows;
};
constexpr Limits kLoadLimits{kMaxStep, kMaxPoseLine, kMaxAttackRow};
constexpr Limits kPreloadLimits{100, 80, kMaxAttackRow};  // the largest preload table

bool IsPathName(F f) { return f == F::Text || f == F::Voice; }

// A value as it can be shown in a message: control bytes become '?'.
std::string Shown(std::string v) {
    for (char& ch : v)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
    return v;
}

// Reads the values of one command; false where the file breaks off or a value
// cannot be read as its field's type.
bool ReadFields(seqfile::Reader& r, Command& c, const std::string& file, std::vector<std::string>& notes) {
    int t = 0;
    for (int i = 0; i < c.row->count; ++i) {
        F f = c.row->fields[i];
        switch (TypeOf(f)) {
            case T::I16: {
                int16_t v;
                if (!r.Read(v)) return false;
                c.num[i] = v;
                break;
            }
            case T::F32: {
                float v;
                if (!r.Read(v)) return false;
                c.num[i] = v;
                break;
            }
            case T::F64: {
                double v;
                if (!r.Read(v)) return false;
                c.num[i] = v;
                break;
            }
            case T::Str: {
                std::string v;
                if (!r.Read(v)) return false;
                if (f == F::Drop) break;
                // Names become parts of file paths: plain names only.
                if (IsPathName(f) && !v.empty() && !gamefs::IsPlainName(v)) {
                    notes.push_back(file + ": \"" + Shown(v) + "\" after " + std::string(c.row->word) +
                                    " is not a plain file name; left empty");
                    v.clear();
                }
                c.text[t++] = std::move(v);
                break;
            }
        }
        c.read = static_cast<uint8_t>(i + 1);
    }
    return true;
}

Program Parse(const std::string& content, const std::string& file, bool preload, std::vector<std::string>& notes) {
    Program p;
    seqfile::Reader r = seqfile::Reader::FromText(content, file);
    const Limits& lim = preload ? kPreloadLimits : kLoadLimits;
    int steps = 0, lines = 0, rows = 0;
    while (!r.Eof()) {
        std::string token;
        if (!r.Read(token)) break;
        for (const KeywordRow& row : kKeywords) {
            if (row.word != token || (preload && !row.preload)) continue;
            Command& c = p.commands.emplace_back();
            c.row = &row;
            if (!ReadFields(r, c, file, notes)) {
                notes.push_back(r.Error() + " (in " + std::string(row.word) + ")");
                return p;
            }
            if (row.kw == Kw::WY) ++lines;
            else ++steps;
            if (row.kw == Kw::DAM) ++rows;
            const char* over = steps > lim.steps ? "steps" : lines > lim.lines ? "pose lines"
                               : rows > lim.rows ? "attack rows" : nullptr;
            if (over) {
                notes.push_back(file + ": more " + over + " than the tables hold; the rest is left out");
                return p;
            }
        }
    }
    return p;
}

// The parses of one file, kept while the name resolves to the same file with
// the same bytes. The preload's parse is made at the first preload.
struct ParsedScript {
    stdfs::path path;    // the file the name resolved to
    stdfs::path folder;  // the folder it lies in
    uintmax_t size = 0;
    uint64_t hash = 0;  // of the bytes parsed
    std::string text;   // the bytes parsed
    // What the file system said of the file, its folder and the game folder
    // when the file was read; trusted only once their times had settled.
    gamefs::FileStamp file, inFolder, root;
    bool settled = false;
    Program load;
    std::optional<Program> preload;
};

std::unordered_map<std::string, std::unique_ptr<ParsedScript>> g_cache;
SkillCacheCounts g_counts;
// Scripts found missing: not looked for again until the folders change.
gamefs::MissingNames g_missing;

// FNV-1a, 64 bits.
uint64_t HashOf(std::string_view bytes) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

void Report(const std::vector<std::string>& notes) {
    for (size_t i = 0; i < notes.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = notes[j] == notes[i];
        if (!seen) std::fprintf(stderr, "skill script: %s\n", notes[i].c_str());
    }
}

// The stamps of a kept parse's file, its folder and the game folder as the
// file system gives them now.
bool StampsOf(const ParsedScript& e, gamefs::FileStamp& file, gamefs::FileStamp& folder, gamefs::FileStamp& root) {
    auto f = gamefs::StampOf(e.path), d = gamefs::StampOf(e.folder), r = gamefs::StampOf(gamefs::Root());
    if (!f || !d || !r) return false;
    file = *f;
    folder = *d;
    root = *r;
    return true;
}

// The parsed script of "\stk\<name>.vrn", or nullptr when there is no such
// file (or the name is no plain file name).
// A kept parse is used without reading the file while the file, its folder
// and the game folder show the stamps they had when it was read: then the
// name still resolves to that file and its bytes are the same (a rewrite, a
// replacement or a file of a closer spelling appearing changes a stamp, and
// an old modification time put back still leaves a new change time). Else
// the name is resolved and the file read again, and the parse kept only for
// the same file with the same bytes.
ParsedScript* FindScript(std::string_view name) {
    if (!gamefs::IsPlainName(name)) return nullptr;
    static std::string key;  // keeps its room from load to load
    key = gamefs::Root().native();
    key += '\n';
    key += name;
    auto found = g_cache.find(key);
    if (found != g_cache.end() && found->second->settled) {
        ParsedScript& e = *found->second;
        gamefs::FileStamp file, folder, root;
        if (StampsOf(e, file, folder, root) && file == e.file && folder == e.inFolder && root == e.root) {
            ++g_counts.reused;
            ++g_counts.unread;
            return &e;
        }
    }
    if (g_missing.Has(name)) return nullptr;
    const stdfs::path path = gamefs::Resolve("\\stk\\" + std::string(name) + ".vrn");
    // The stamps are taken before the read: a change after them shows at
    // the next load.
    ParsedScript fresh;
    fresh.path = path;
    fresh.folder = path.parent_path();
    const bool stamped = StampsOf(fresh, fresh.file, fresh.inFolder, fresh.root);
    bool tooLarge = false;
    auto data = gamefs::ReadAll(path, gamefs::limits::kSkillScript, &tooLarge);
    if (tooLarge) {
        // Too large a script is a missing one, named once.
        static std::set<std::string> named;
        if (named.insert(path.string()).second)
            std::fprintf(stderr, "skill script: %s: %s, not read\n", path.string().c_str(),
                         gamefs::TooLargeReason(path, gamefs::limits::kSkillScript).c_str());
    }
    if (!data) {
        if (!stamped) g_missing.Add(name);  // no such file (or folder) at all
        return nullptr;
    }
    const uint64_t hash = HashOf(*data);
    std::unique_ptr<ParsedScript>& kept = g_cache[key];
    if (kept && kept->path == path && kept->size == data->size() && kept->hash == hash) {
        ++g_counts.reused;
    } else {
        kept = std::make_unique<ParsedScript>();
        kept->path = path;
        kept->size = data->size();
        kept->hash = hash;
        std::vector<std::string> notes;
        kept->load = Parse(*data, path.string(), false, notes);
        Report(notes);
        kept->text = std::move(*data);
        ++g_counts.parsed;
    }
    kept->folder = std::move(fresh.folder);
    kept->file = fresh.file;
    kept->inFolder = fresh.inFolder;
    kept->root = fresh.root;
    kept->settled = stamped && gamefs::StampSettled(fresh.file) && gamefs::StampSettled(fresh.inFolder) &&
                    gamefs::StampSettled(fresh.root);
    return kept.get();
}

const Program& PreloadProgram(ParsedScript& e) {
    if (!e.preload) {
        std::vector<std::string> notes;  // the load's parse has named the faults
        e.preload = Parse(e.text, e.path.string(), true, notes);
    }
    return *e.preload;
}

// ---- writing commands into the tables ----

int16_t I16(double v) { return static_cast<int16_t>(v); }  // values were read as 16-bit integers

// Int(Rnd x n): a whole number from 0 to n - 1.
int16_t RndInt(int n) { return vb::CInt(vb::Int(static_cast<double>(vb::Rnd()) * n)); }

void RaiseLoadCounter() {
    ScriptLoadCounter = static_cast<int16_t>(ScriptLoadCounter + 1);
    if (ScriptLoadCounter >= 100) ScriptLoadCounter = 0;
}

// ScriptInWater := 1 when the leader stands on or below its ground and more
// than 20 px below the water surface.
void TestLeaderInWater() {
    float h = ActorJumpOffset[1] + ActorHeight[1];
    if (h >= static_cast<float>(-ActorGround[1]) && h - 20 > static_cast<float>(-CurrentRoomWaterLevel()))
        ScriptInWater = 1;
}

void WriteStepField(SkillStep& st, F f, const Command& c, int i) {
    switch (f) {
        case F::P1: st.P1 = I16(c.num[i]); break;
        case F::P2: st.P2 = I16(c.num[i]); break;
        case F::P3: st.P3 = I16(c.num[i]); break;
        case F::P4: st.P4 = I16(c.num[i]); break;
        case F::P5: st.P5 = I16(c.num[i]); break;
        case F::P6: st.P6 = I16(c.num[i]); break;
        case F::Duration: st.Duration = I16(c.num[i]); break;
        case F::P16: st.P16 = I16(c.num[i]); break;
        case F::Real: st.Real = c.num[i]; break;
        case F::Text: st.Text = c.text[0]; break;
        case F::Rege:
            st.Duration = I16(c.num[i]);
            st.P5 = I16(c.num[i]);
            break;
        default: break;
    }
}

void WritePose(WeaponPose& p, const Command& c) {
    for (int i = 0; i < c.read; ++i) {
        switch (c.row->fields[i]) {
            case F::Cell: p.Cell = I16(c.num[i]); break;
            case F::Mirror: p.Mirror = I16(c.num[i]); break;
            case F::OffsetX: p.OffsetX = I16(c.num[i]); break;
            case F::OffsetY: p.OffsetY = I16(c.num[i]); break;
            case F::Angle: p.Angle = c.num[i]; break;
            case F::PoseDuration: p.Duration = I16(c.num[i]); break;
            default: break;
        }
    }
}

// The fifteen numbers of a DAM line (the word is the caller's).
void WriteAttack(AttackDef& a, const Command& c) {
    for (int i = 0; i < c.read; ++i) {
        const double v = c.num[i];
        switch (c.row->fields[i]) {
            case F::ReachNear: a.ReachNear = I16(v); break;
            case F::ReachFar: a.ReachFar = I16(v); break;
            case F::DepthFront: a.DepthFront = I16(v); break;
            case F::DepthBack: a.DepthBack = I16(v); break;
            case F::HeightLow: a.HeightLow = I16(v); break;
            case F::HeightHigh: a.HeightHigh = I16(v); break;
            case F::ActiveTime: a.ActiveTime = I16(v); break;
            case F::HitStun: a.HitStun = I16(v); break;
            case F::IsPhysical: a.IsPhysical = I16(v); break;
            case F::Element: a.Element = I16(v); break;
            case F::Evadable: a.Evadable = I16(v); break;
            case F::Power: a.Power = static_cast<float>(v); break;
            case F::HitSound: a.HitSound = I16(v); break;
            case F::KnockX: a.KnockX = v; break;
            case F::KnockY: a.KnockY = v; break;
            default: break;
        }
    }
}

// The load-time rules of a display step: random durations, and jump offsets
// halved in water.
void DisplayRules(SkillStep& st) {
    if (st.Duration == 999) st.Duration = static_cast<int16_t>(RndInt(100) + 50);
    if (st.Duration == 998) st.Duration = RndInt(80);
    if (ScriptInWater == 1) st.P16 = vb::CInt(st.P16 / 2.0);
}

// The load-time rules of the move steps, in the order they are applied.
void MoveRules(Kw kw, int16_t& p3, int16_t& p4) {
    switch (kw) {
        case Kw::MOVA:
            if (p3 == 999) p3 = static_cast<int16_t>(RndInt(500) - 250);
            if (p4 == 999) p4 = static_cast<int16_t>(RndInt(300) - 150);
            break;
        case Kw::MOVB:
            if (p4 == 999) p4 = static_cast<int16_t>(RndInt(100) - 50);
            if (p4 == 998) p4 = static_cast<int16_t>(RndInt(300) - 150);
            if (p3 == 999) p3 = RndInt(300);
            break;
        case Kw::MOVC:
            if (p3 == 998) p3 = static_cast<int16_t>(RndInt(300) - 150);
            if (p3 == 999) p3 = RndInt(200);
            if (p3 == -999) p3 = static_cast<int16_t>(RndInt(200) - 200);
            if (p4 == 999) p4 = static_cast<int16_t>(RndInt(100) - 50);
            break;
        default: break;
    }
}

const std::string& ChooseVoice(const Command& c) { return c.text[RndInt(3)]; }

// One command of LoadSkillScript into slot `actor` at step s / pose line w.
// False ends the compile.
bool LoadCommand(const Command& c, int actor, int& s, int& w) {
    const KeywordRow& row = *c.row;
    if (row.kw == Kw::WY) {
        if (w > kMaxPoseLine) return false;
        WritePose(WeaponPoseTable[actor][w], c);
        if (!c.Complete()) return false;
        ++w;
        return true;
    }
    if (row.kw == Kw::DAM) {
        const int r = AttackRow[actor];
        if (r < 0 || r > kMaxAttackRow) return false;
        AttackDef& a = AttackTable[actor][r];
        WriteAttack(a, c);
        if (!c.Complete()) return false;
        a.Id = c.text[0] + std::to_string(actor) + std::to_string(ScriptLoadCounter);
        AttackRow[actor] = static_cast<int16_t>(r + 1);
        if (s > kMaxStep) return false;
        SkillStepTable[actor][s].Op = OpDAM;
        ++s;
        return true;
    }
    SkillStep* st = s <= kMaxStep ? &SkillStepTable[actor][s] : nullptr;
    for (int i = 0; i < c.read; ++i) {
        const F f = row.fields[i];
        if (f == F::Drop || f == F::Voice) continue;
        if (f == F::Trail) {
            TrailLength[actor] = I16(c.num[i]);
            continue;
        }
        if (!st) return false;
        WriteStepField(*st, f, c, i);
    }
    if (!c.Complete() || !st) return false;
    int16_t op = row.op;
    switch (row.kw) {
        case Kw::HY: DisplayRules(*st); break;
        case Kw::MOVA: case Kw::MOVB: case Kw::MOVC: MoveRules(row.kw, st->P3, st->P4); break;
        case Kw::VOI: st->Text = ChooseVoice(c); break;
        case Kw::UMA: op = RndInt(2) == 0 ? OpUMA1 : OpUMA2; break;
        default: break;
    }
    st->Op = op;
    ++s;
    return true;
}

// ---- the preload tables ----

struct PreloadView {
    SkillStep* steps = nullptr;  // steps 0..lastStep
    int lastStep = 0;
    int clearedSteps = 0;
    WeaponPose* poses = nullptr; // lines 0..lastLine
    int lastLine = 0;
};

template <size_t NS, size_t NP, size_t Slots>
std::optional<PreloadView> ViewOf(std::array<std::array<SkillStep, NS>, Slots>& steps,
                                  std::array<std::array<WeaponPose, NP>, Slots>& poses, int slot, int cleared) {
    if (slot < 0 || slot >= static_cast<int>(Slots)) return std::nullopt;
    return PreloadView{steps[slot].data(), static_cast<int>(NS) - 1, cleared, poses[slot].data(),
                       static_cast<int>(NP) - 1};
}

std::optional<PreloadView> PreloadTable(int table, int slot) {
    switch (table) {
        case 1: return ViewOf(PreloadStepTable1, PreloadPoseTable1, slot, 80);
        case 2: return ViewOf(PreloadStepTable2, PreloadPoseTable2, slot, 30);
        case 3: return ViewOf(PreloadStepTable3, PreloadPoseTable3, slot, 80);
        case 4: return ViewOf(PreloadStepTable4, PreloadPoseTable4, slot, 80);
        default: return std::nullopt;
    }
}

bool Store(const PreloadView& v, int step, int16_t op, std::string_view text, int16_t duration, int16_t p3,
           int16_t p4, int16_t p2) {
    if (step < 0 || step > v.lastStep) return false;
    SkillStep& st = v.steps[step];
    st.Op = op;
    st.Text = text;
    st.Duration = duration;
    st.P3 = p3;
    st.P4 = p4;
    st.P2 = p2;
    return true;
}

// One command of a preload into table `table`, slot `slot`. False ends it.
bool PreloadCommand(const Command& c, int table, int slot, const PreloadView& v, int& s, int& w) {
    const KeywordRow& row = *c.row;
    SkillStep* st = s <= v.lastStep ? &v.steps[s] : nullptr;
    switch (row.kw) {
        case Kw::WY:
            if (w > v.lastLine) return false;
            WritePose(v.poses[w], c);
            if (!c.Complete()) return false;
            ++w;
            return true;
        case Kw::DAM: {
            const int r = PreloadAttackRow[slot];
            if (r < 0 || r > kMaxAttackRow) return false;
            // Only the leader's techniques keep attack rows: a DAM line of a
            // hurt, stance or companion script ends its installed copy and
            // leaves the leader's preloaded techniques alone.
            if (table == 1) {
                AttackDef& a = PreloadAttackTable[slot][r];
                WriteAttack(a, c);
                if (!c.Complete()) return false;
                a.Id = c.text[0];
            } else if (!c.Complete()) {
                return false;
            }
            PreloadAttackRow[slot] = static_cast<int16_t>(r + 1);
            if (table == 1 && !Store(v, s, OpDAM, "", 0, 0, 0, 0)) return false;
            ++s;
            return true;
        }
        case Kw::HY: case Kw::ZISIN: case Kw::EFF: case Kw::EFP:
            // written field by field; the fields they do not name keep their values
            for (int i = 0; i < c.read; ++i) {
                if (!st) return false;
                WriteStepField(*st, row.fields[i], c, i);
            }
            if (!c.Complete() || !st) return false;
            if (row.kw == Kw::HY) DisplayRules(*st);
            st->Op = row.op;
            ++s;
            return true;
        case Kw::WAZAEND:
            // the end step is stored before the dropped value is read
            if (!Store(v, s, OpEND, "", 0, 0, 0, 0)) return false;
            if (!c.Complete()) return false;
            ++s;
            return true;
        default: break;
    }
    // Through StorePreloadStep: read into temporaries, stored whole.
    SkillStep tmp;
    for (int i = 0; i < c.read; ++i) {
        const F f = row.fields[i];
        if (f == F::Trail) PreloadTrailLength[table][slot] = I16(c.num[i]);
        else if (f != F::Voice) WriteStepField(tmp, f, c, i);
    }
    if (!c.Complete()) return false;
    switch (row.kw) {
        case Kw::MOVA: case Kw::MOVB: case Kw::MOVC:
            MoveRules(row.kw, tmp.P3, tmp.P4);
            if (row.kw == Kw::MOVC && tmp.P4 == 998) tmp.P4 = static_cast<int16_t>(RndInt(300) - 150);
            break;
        case Kw::VOI: tmp.Text = ChooseVoice(c); break;
        case Kw::REGE:
            if (!st) return false;
            st->P5 = tmp.P5;
            break;
        default: break;
    }
    if (!Store(v, s, row.op, tmp.Text, tmp.Duration, tmp.P3, tmp.P4, tmp.P2)) return false;
    ++s;
    return true;
}

// ---- installers ----

void ClearRunningScript(int actor, int steps, int lines) {
    for (int s = 1; s <= steps; ++s) {
        SkillStepTable[actor][s].Op = 0;
        SkillStepTable[actor][s].Duration = 0;
    }
    for (int l = 1; l <= lines; ++l) WeaponPoseTable[actor][l].Duration = 0;
}

void RestartCursor(int actor) {
    WeaponPoseIndex[actor] = 1;
    WeaponPoseTimer[actor] = 0;
    ActorTable[actor].Step = 1;
    ActorTable[actor].StepTimer = 0;
}

// Copies steps from 1 up to the first empty one or `last`, then pose lines
// from 1 up to the first that has no frames or `last`.
void CopyPreloaded(const PreloadView& v, int actor, int last) {
    for (int s = 1; s <= last && s <= v.lastStep; ++s) {
        if (v.steps[s].Op == 0) break;
        SkillStepTable[actor][s] = v.steps[s];
    }
    for (int l = 1; l <= last && l <= v.lastLine; ++l) {
        if (v.poses[l].Duration < 1) break;
        WeaponPoseTable[actor][l] = v.poses[l];
    }
}

// A preloaded script's ZAN line sets the afterimage length of the actor it
// is installed into, as a load of the file would.
void GiveTrailLength(int table, int slot, int actor) {
    if (const std::optional<int16_t>& n = PreloadTrailLength[table][slot]) TrailLength[actor] = *n;
}

// The three installers of tables 2 to 4.
void InstallPreloaded(int table, int slot, int actor, int last) {
    auto v = PreloadTable(table, slot);
    if (!v) return;
    GiveTrailLength(table, slot, actor);
    ScriptMoveMode[actor] = 0;
    ClearRunningScript(actor, 80, 80);
    RestartCursor(actor);
    AttackRow[actor] = 0;
    CopyPreloaded(*v, actor, last);
}

}  // namespace

void LoadSkillScript(int16_t actor, std::string_view name) {
    if (actor < 0 || actor >= kScriptSlots) return;
    ScriptInWater = 0;
    ScriptMoveMode[actor] = 0;
    if (actor == 1) TestLeaderInWater();
    RaiseLoadCounter();
    const ParsedScript* script = FindScript(name);
    if (!script) {
        AttackRow[actor] = 0;
        return;
    }
    ClearRunningScript(actor, kClearedSteps, kMaxPoseLine);
    RestartCursor(actor);
    if (actor == 1) {
        acKYOTU::ActionFrame = 1;
        acKYOTU::ActionTick = 0;
    }
    AttackRow[actor] = 1;
    int s = 1, w = 1;
    for (const Command& c : script->load.commands)
        if (!LoadCommand(c, actor, s, w)) break;
    AttackRow[actor] = 0;
}

bool KeepSkillScript(std::string_view name) { return FindScript(name) != nullptr; }

void PreloadSkillScript(int16_t slot, std::string_view name, int16_t table) {
    if (slot >= 0 && slot < static_cast<int>(PreloadAttackRow.size())) PreloadAttackRow[slot] = 1;
    auto v = PreloadTable(table, slot);
    if (!v) return;
    ParsedScript* script = FindScript(name);
    if (!script) return;
    for (int s = 1; s <= v->clearedSteps; ++s) {
        v->steps[s].Op = 0;
        v->steps[s].Duration = 0;
    }
    for (int l = 1; l <= v->clearedSteps; ++l) v->poses[l].Duration = 0;
    PreloadTrailLength[table][slot].reset();
    int s = 1, w = 1;
    for (const Command& c : PreloadProgram(*script).commands)
        if (!PreloadCommand(c, table, slot, *v, s, w)) break;
}

bool StorePreloadStep(int16_t table, int16_t slot, int16_t step, int16_t op, std::string_view text,
                      int16_t duration, int16_t p3, int16_t p4, double p2) {
    auto v = PreloadTable(table, slot);
    if (!v) return false;
    const double r = vb::RoundHalfEven(p2);
    if (!(r >= -32768.0 && r <= 32767.0)) return false;
    return Store(*v, step, op, text, duration, p3, p4, vb::CInt(r));
}

void InstallPlayerSkill(int16_t n) {
    auto v = PreloadTable(1, n);
    if (!v) return;
    ScriptInWater = 0;
    ScriptMoveMode[1] = 0;
    TestLeaderInWater();
    RaiseLoadCounter();
    ClearRunningScript(1, kClearedSteps, kMaxPoseLine);
    RestartCursor(1);
    acKYOTU::ActionFrame = 1;
    acKYOTU::ActionTick = 0;
    AttackRow[1] = 0;
    const std::string suffix = "1" + std::to_string(ScriptLoadCounter);
    for (int r = 1; r <= kMaxAttackRow; ++r) {
        AttackTable[1][r] = PreloadAttackTable[n][r];
        AttackTable[1][r].Id += suffix;
    }
    CopyPreloaded(*v, 1, 80);
    GiveTrailLength(1, n, 1);
}

void InstallEnemyHurtScript(int16_t actor) {
    if (actor < 5 || actor > 10) return;
    InstallPreloaded(2, actor - 5, actor, 30);
}

void InstallEnemyStanceScript(int16_t actor) {
    if (actor < 5 || actor > 10) return;
    InstallPreloaded(3, actor - 5, actor, 80);
}

void InstallCompanionSkill(int16_t n) { InstallPreloaded(4, n, 4, 80); }

void ResetSkillTables() {
    for (auto& row : SkillStepTable) row.fill(SkillStep{});
    for (auto& row : WeaponPoseTable) row.fill(WeaponPose{});
    for (auto& row : AttackTable) row.fill(AttackDef{});
    ScriptLoadCounter = 0;
    ScriptInWater = 0;
    for (auto& row : PreloadStepTable1) row.fill(SkillStep{});
    for (auto& row : PreloadPoseTable1) row.fill(WeaponPose{});
    for (auto& row : PreloadStepTable2) row.fill(SkillStep{});
    for (auto& row : PreloadPoseTable2) row.fill(WeaponPose{});
    for (auto& row : PreloadStepTable3) row.fill(SkillStep{});
    for (auto& row : PreloadPoseTable3) row.fill(WeaponPose{});
    for (auto& row : PreloadStepTable4) row.fill(SkillStep{});
    for (auto& row : PreloadPoseTable4) row.fill(WeaponPose{});
    for (auto& row : PreloadAttackTable) row.fill(AttackDef{});
    PreloadAttackRow.fill(0);
    for (auto& row : PreloadTrailLength) row.fill(std::nullopt);
    ClearSkillScriptCache();
}

const SkillCacheCounts& SkillScriptCacheCounts() { return g_counts; }

void ClearSkillScriptCache() {
    g_cache.clear();
    g_missing.Clear();
    g_counts = SkillCacheCounts{};
}

}  // namespace FILELOAD
