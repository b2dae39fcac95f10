/*
 * Saves the running game to numbered slot folders and loads it back, with SaveData as the stage
 * between the game's globals and the text of data.vrm. Transfer copies between globals and
 * SaveData, and Layout fixes the line order for both writing and reading. A save is built in a
 * staging folder, parsed again as a test, flushed and then swapped in for the old slot. A load
 * first repairs what an interrupted save left, then parses and checks the file, and touches the
 * game's globals only when that succeeds. Map files travel between the slot and the work folder
 * dat-1 alongside data.vrm.
 */
#include "gamedata/FILELOAD_Save.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "combat/ActorSlots.h"
#include "field/NewSystem.h"
#include "field/modBackHyoziH.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/FILELOAD.h"
#include "gamedata/FILESYSTEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/Files.h"
#include "platform/SeqFile.h"
#include "scenario/home/dataMAP1.h"
#include "screens/modmenuMAIN.h"

namespace FILELOAD {

// Written to cont.txt by SaveContinueSlot and read back by LoadContinueSlot; 0 is accepted as well
// as the slot numbers. SaveGame and LoadGame do not set it, so their caller has to.
int16_t CurrentSaveSlot = 0;
// Asked before the steps of a save, by name; false makes that step count as failed. With no hook
// each step goes ahead. The answer to "swapped" is ignored, since the new save is already in place
// by then.
bool (*SaveStepHook)(const char* step) = nullptr;
// Called once the new folder stands under the slot's name, so not for a save that failed.
void (*SavedHook)(int16_t slot) = nullptr;
void (*LoadedHook)(int16_t slot) = nullptr;
// When false, SwapIn skips the exchange and takes the two renames instead.
bool UseFolderExchange = true;

namespace {

// A data.vrm is about 12 KB; anything far larger is no save of this game
// and is refused unread.
constexpr int64_t kMaxSaveFileSize = gamefs::limits::kSaveSlot;

// First lines of the blocks that the checks name.
constexpr int kLinePlace = 423;
constexpr int kLineReturnPoint = 424;
constexpr int kLineParty = 425;
constexpr int kLineClock = 426;
constexpr int kLineRoster = 684;
constexpr int kLineCast = 714;
// A character takes 5 lines of values, 20 of techniques and 1 of combo records. Seven of them fill
// 7 * 26 = 182 lines, so the companions start at 714 + 182 = 896.
constexpr int kCastLines = 26;
constexpr int kLineCompanions = 896;
// 3 lines of values and 5 of techniques; 20 models fill 160 lines, so the trades start at 896 +
// 160 = 1056.
constexpr int kCompanionLines = 8;
constexpr int kLineTrades = 1056;

// The lines of a data.vrm in their order; `line` is called once per line
// with the values of that line (one write, one read).
template <class D, class Line>
void Layout(D& d, Line&& line) {
    // Because writer and reader both run through here, a value added, dropped or moved changes
    // both at once. It also shifts the line numbers used by CheckSaveData and makes files in the
    // former order unreadable.
    line(d.PlayHours, d.PlayMinutes, d.PlaySeconds);  // 1
    // Class 0 is not stored, but number 0 of each class is, which gives 21 lines per class.
    for (int c = 1; c <= 20; ++c)                      // 2 to 421
        for (int k = 0; k <= 20; ++k) line(d.Owned[c][k], d.Stock[c][k]);
    line(d.Money, d.BonusPoints);                                    // 422
    line(d.MapName, d.RoomX, d.RoomY, d.LeaderX, d.LeaderY);         // 423
    line(d.ReturnPointMap, d.ReturnPointRoomX, d.ReturnPointRoomY,  // 424
         d.ReturnPointX, d.ReturnPointY);
    line(d.LeaderIndex, d.CompanionIndex, d.LeaderPoison);             // 425
    line(d.PhaseDefeatCount, d.TimeOfDay, d.DayCount);                 // 426
    for (int m = 1; m <= 37; ++m) line(d.MapAwayCount[m]);             // 427 to 463
    for (int i = 1; i <= 20; ++i) line(d.ProgressCounters[i]);         // 464 to 483
    for (int i = 1; i <= 200; ++i) line(d.StoryFlags[i]);              // 484 to 683
    for (int i = 1; i <= 30; ++i) line(d.RosterStatus[i]);             // 684 to 713
    for (int c = 1; c <= 7; ++c) {                                     // 714 to 895
        auto& r = d.Cast[c];
        line(r.Level, r.Exp, r.NextExp);
        line(r.WeaponClass, r.WeaponNumber, r.ArmourClass, r.ArmourNumber);
        line(r.MaxHp, r.Hp, r.Kills);
        line(r.Strength, r.Magic, r.Dexterity, r.Defence, r.GaugeMax);
        line(r.ChargeStages, r.SlotTech[1], r.SlotTech[2], r.SlotTech[3], r.SlotTech[4], r.SlotTech[5]);
        for (int j = 1; j <= 20; ++j) line(r.TechState[j], r.TechCost[j], r.TechUse[j]);
        line(r.BestComboHits, r.BestComboDamage);
    }
    for (int m = 1; m <= 20; ++m) {  // 896 to 1055
        auto& r = d.Companions[m];
        line(r.Level, r.Exp, r.NextExp);
        line(r.WeaponClass, r.WeaponNumber);
        line(r.Strength, r.Magic, r.Dexterity, r.Kills);
        for (int j = 1; j <= 5; ++j) line(r.TechState[j]);
    }
    for (int i = 1; i <= 4; ++i) {  // 1056 to 1059
        auto& t = d.Trades[i];
        line(t.WantClass, t.WantNumber, t.WantCount, t.RewardCount, t.RewardNumber, t.TitleClass);
    }
}

// Copies between the running game and a SaveData: into the game when
// ToGame, else out of it.
template <bool ToGame, class D>
void Transfer(D& d) {
    // The branch is chosen at compile time because ApplySaveData passes a const SaveData: an
    // assignment to `saved` would not compile there. A field added to SaveData needs a move here
    // as well as a place in Layout, or it is written without ever being filled from the game.
    auto move = [](auto& game, auto& saved) {
        if constexpr (ToGame) game = saved;
        else saved = game;
    };
    using namespace ActorSlots;
    move(hensu::PlayHours, d.PlayHours);
    move(hensu::PlayMinutes, d.PlayMinutes);
    move(hensu::PlaySeconds, d.PlaySeconds);
    for (int c = 1; c <= 20; ++c)
        for (int k = 0; k <= 20; ++k) {
            // Just the two counts of a cell belong to a save; names, prices and bonuses stay with
            // the constant table.
            move(DATAWEPITEM::WeaponTable[c][k].Owned, d.Owned[c][k]);
            move(DATAWEPITEM::WeaponTable[c][k].Stock, d.Stock[c][k]);
        }
    move(hensu::Money, d.Money);
    move(hensu::BonusPoints, d.BonusPoints);
    move(modMAP::MapName, d.MapName);
    move(modMAP::RoomX, d.RoomX);
    move(modMAP::RoomY, d.RoomY);
    move(ActorX[1], d.LeaderX);
    move(ActorY[1], d.LeaderY);
    move(modmenuMAIN::ReturnPointMap, d.ReturnPointMap);
    move(modmenuMAIN::ReturnPointRoomX, d.ReturnPointRoomX);
    move(modmenuMAIN::ReturnPointRoomY, d.ReturnPointRoomY);
    move(modmenuMAIN::ReturnPointX, d.ReturnPointX);
    move(modmenuMAIN::ReturnPointY, d.ReturnPointY);
    move(hensu::LeaderIndex, d.LeaderIndex);
    move(hensu::CompanionIndex, d.CompanionIndex);
    move(PoisonFlag[1], d.LeaderPoison);
    move(NewSystem::PhaseDefeatCount, d.PhaseDefeatCount);
    move(modBackHyoziH::TimeOfDay, d.TimeOfDay);
    move(modBackHyoziH::DayCount, d.DayCount);
    for (int m = 1; m <= 37; ++m) move(modMAP::MapAwayCount[m], d.MapAwayCount[m]);
    for (int i = 1; i <= 20; ++i) move(hensu::ProgressCounters[i], d.ProgressCounters[i]);
    for (int i = 1; i <= 200; ++i) move(hensu::StoryFlags[i], d.StoryFlags[i]);
    // Of a roster entry only the status is saved.
    for (int i = 1; i <= 30; ++i) move(FILESYSTEM::Roster[i].Status, d.RosterStatus[i]);
    for (int c = 1; c <= 7; ++c) {
        Records::CastRecord& g = FILESYSTEM::CastTable[c];
        auto& s = d.Cast[c];
        move(g.Level, s.Level);
        move(g.Exp, s.Exp);
        move(g.NextExp, s.NextExp);
        move(g.WeaponClass, s.WeaponClass);
        move(g.WeaponNumber, s.WeaponNumber);
        move(g.ArmourClass, s.ArmourClass);
        move(g.ArmourNumber, s.ArmourNumber);
        move(g.MaxHp, s.MaxHp);
        move(g.Hp, s.Hp);
        move(g.Kills, s.Kills);
        move(g.Strength, s.Strength);
        move(g.Magic, s.Magic);
        move(g.Dexterity, s.Dexterity);
        move(g.Defence, s.Defence);
        move(g.GaugeMax, s.GaugeMax);
        move(g.ChargeStages, s.ChargeStages);
        for (int k = 1; k <= 5; ++k) move(g.SlotTech[k], s.SlotTech[k]);
        for (int j = 1; j <= 20; ++j) {
            move(g.TechState[j], s.TechState[j]);
            move(g.TechCost[j], s.TechCost[j]);
            move(g.TechUse[j], s.TechUse[j]);
        }
        move(g.BestComboHits, s.BestComboHits);
        move(g.BestComboDamage, s.BestComboDamage);
    }
    for (int m = 1; m <= 20; ++m) {
        Records::CompanionRecord& g = FILESYSTEM::CompanionTable[m];
        auto& s = d.Companions[m];
        move(g.Level, s.Level);
        move(g.Exp, s.Exp);
        move(g.NextExp, s.NextExp);
        move(g.WeaponClass, s.WeaponClass);
        move(g.WeaponNumber, s.WeaponNumber);
        move(g.Strength, s.Strength);
        move(g.Magic, s.Magic);
        move(g.Dexterity, s.Dexterity);
        move(g.Kills, s.Kills);
        for (int j = 1; j <= 5; ++j) move(g.TechState[j], s.TechState[j]);
    }
    for (int i = 1; i <= 4; ++i) {
        auto& t = d.Trades[i];
        move(dataMAP1::TradeWantClass[i], t.WantClass);
        move(dataMAP1::TradeWantNumber[i], t.WantNumber);
        move(dataMAP1::TradeWantCount[i], t.WantCount);
        move(dataMAP1::TradeRewardCount[i], t.RewardCount);
        move(dataMAP1::TradeRewardNumber[i], t.RewardNumber);
        move(dataMAP1::TradeTitleClass[i], t.TitleClass);
    }
}

// Reads a data.vrm line by line: each line must hold exactly the values of
// its write.
class LineReader {
public:
    // Splits the text into views without copying it, so the text must outlive the reader. Both
    // "\n" and "\r\n" line ends work, and the last line may lack one. Blank lines in the middle
    // are kept, so they count as lines and fail for want of values.
    explicit LineReader(std::string_view text) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines_.push_back(line);
            start = end + 1;
        }
        // A last line end, or blank lines after the last line, end the file.
        while (!lines_.empty() && IsBlank(lines_.back())) lines_.pop_back();
    }

    template <class... T>
    void operator()(T&... values) {
        // The first fault sticks: Layout still makes its remaining calls, but they read nothing,
        // and the message keeps naming the line where the trouble began.
        if (!error_.empty()) return;
        ++line_;
        if (line_ > lines_.size()) {
            error_ = lines_.empty() ? "the file is empty"
                                    : "the file ends after line " + std::to_string(lines_.size()) + " of " +
                                          std::to_string(kSaveFileLines);
            return;
        }
        // Each line gets a reader of its own, so a line that is short of values cannot borrow them
        // from the next one and shift the rest of the file.
        seqfile::Reader r = seqfile::Reader::FromText(std::string(lines_[line_ - 1]), "data.vrm");
        if (!r.ReadValues(values...)) error_ = Here() + Fault(r);
        else if (!r.Eof()) error_ = Here() + "more values than the line holds";
    }

    // Called after the last line of the layout.
    bool Finish(std::string* error) {
        // Too few lines were already caught while reading, so this looks for surplus ones: 1060
        // lines against the 1059 of the layout is a fault. *error is written only when there is
        // one.
        if (error_.empty() && lines_.size() > line_)
            error_ = "the file has " + std::to_string(lines_.size()) + " lines, not " + std::to_string(kSaveFileLines);
        if (error && !error_.empty()) *error = error_;
        return error_.empty();
    }

private:
    // The character \x1a is the old DOS end-of-file mark, which may trail a text file and must not
    // count as a line.
    static bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t\r\x1a") == std::string_view::npos; }
    std::string Here() const { return "line " + std::to_string(line_) + ": "; }
    // Running out of input here means the end of a single line, not of the file, so the message is
    // reworded to say that.
    static std::string Fault(const seqfile::Reader& r) {
        if (r.ErrorNumber() == vb::ErrInputPastEnd) return "too few values";
        // The reader's message after its "name:line: " prefix.
        const std::string& e = r.Error();
        const size_t at = e.find(": ");
        return at == std::string::npos ? e : e.substr(at + 2);
    }

    std::vector<std::string_view> lines_;
    size_t line_ = 0;
    std::string error_;
};

std::string At(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

bool InRange(int value, int lo, int hi) { return value >= lo && value <= hi; }

// The comparison is exact, upper and lower case included. Null means that no row has the name.
const modMAP::MapTableRow* FindMapByName(const std::string& name) {
    for (const modMAP::MapTableRow& row : modMAP::MapTable())
        if (name == row.name) return &row;
    return nullptr;
}

// Class 0 and number 0 pass, as they are valid indexes; the test guards the array bounds and does
// not ask whether the cell holds an item.
bool IsTableCell(int itemClass, int number) {
    return InRange(itemClass, 0, Records::kWeaponClasses - 1) && InRange(number, 0, Records::kWeaponNumbers - 1);
}

std::string Cell(int itemClass, int number) {
    return std::to_string(itemClass) + "/" + std::to_string(number);
}

// A map of the map table, and a room of the room grid. Rooms are not held
// to the map's extent: the home forest's start room (6, 6) lies beyond it.
std::string CheckPlace(int line, const char* what, const std::string& map, int roomX, int roomY) {
    if (!FindMapByName(map)) return At(line, std::string(what) + " map \"" + map + "\" is not a map of the game");
    constexpr int kLast = modMAP::kGridSize - 1;
    if (!InRange(roomX, 0, kLast) || !InRange(roomY, 0, kLast))
        return At(line, std::string(what) + " room (" + std::to_string(roomX) + ", " + std::to_string(roomY) +
                            ") is outside the room grid (0 to " + std::to_string(kLast) + ")");
    return {};
}

// Every value that the game uses as an index, or that must stay within a
// range for the game to run, is inside it.
std::string CheckSaveData(const SaveData& d) {
    // The checks run in the order of the file and the first fault is returned; an empty string
    // means none. The position tests below are phrased as "not within the limit" rather than
    // "beyond the limit" so that a NaN, for which every such comparison is false, is refused too.
    if (std::string e = CheckPlace(kLinePlace, "the", d.MapName, d.RoomX, d.RoomY); !e.empty()) return e;
    // Positions are drawn as 16-bit screen coordinates.
    if (!(std::fabs(d.LeaderX) <= 32767.0f) || !(std::fabs(d.LeaderY) <= 32767.0f))
        return At(kLinePlace, "the leader's position is out of range");
    if (std::string e = CheckPlace(kLineReturnPoint, "the return point's", d.ReturnPointMap, d.ReturnPointRoomX,
                                   d.ReturnPointRoomY);
        !e.empty())
        return e;
    // Cast has seven records, but only the first five may lead.
    if (!InRange(d.LeaderIndex, 1, 5))
        return At(kLineParty, "leader " + std::to_string(d.LeaderIndex) + " is not a playable character (1 to 5)");
    // Unlike the leader, the companion may be 0.
    if (!InRange(d.CompanionIndex, 0, Records::kCompanionCount - 1))
        return At(kLineParty, "companion " + std::to_string(d.CompanionIndex) + " is not a companion model (0 to " +
                                  std::to_string(Records::kCompanionCount - 1) + ")");
    if (!InRange(d.TimeOfDay, 1, 4))
        return At(kLineClock, "time of day " + std::to_string(d.TimeOfDay) + " is not 1 to 4");
    for (int i = 1; i <= 30; ++i)
        if (!InRange(d.RosterStatus[i], Records::RosterHidden, Records::RosterForSale))
            return At(kLineRoster + i - 1, "roster entry " + std::to_string(i) + " has status " +
                                               std::to_string(d.RosterStatus[i]) + " (0 to 2)");
    for (int c = 1; c <= 7; ++c) {
        const SavedCast& r = d.Cast[c];
        // First line of the character's block: character 2 starts at 714 + 26 = 740. The weapon
        // and armour share the second line, 741, and the charge slots are on the fifth, 744, hence
        // base + 1 and base + 4 below.
        const int base = kLineCast + (c - 1) * kCastLines;
        const std::string who = "character " + std::to_string(c);
        if (!IsTableCell(r.WeaponClass, r.WeaponNumber))
            return At(base + 1, who + "'s weapon " + Cell(r.WeaponClass, r.WeaponNumber) + " is not in the item table");
        if (!IsTableCell(r.ArmourClass, r.ArmourNumber))
            return At(base + 1, who + "'s armour " + Cell(r.ArmourClass, r.ArmourNumber) + " is not in the item table");
        if (!InRange(r.ChargeStages, 0, 5))
            return At(base + 4, who + " has " + std::to_string(r.ChargeStages) + " charge stages (0 to 5)");
        // A slot holds an index into the character's 20 techniques, with 0 allowed as well.
        for (int k = 1; k <= 5; ++k)
            if (!InRange(r.SlotTech[k], 0, 20))
                return At(base + 4, who + "'s charge slot " + std::to_string(k) + " holds technique " +
                                        std::to_string(r.SlotTech[k]) + " (0 to 20)");
    }
    for (int m = 1; m <= 20; ++m) {
        const SavedCompanion& r = d.Companions[m];
        if (!IsTableCell(r.WeaponClass, r.WeaponNumber))
            return At(kLineCompanions + (m - 1) * kCompanionLines + 1,
                      "companion model " + std::to_string(m) + "'s weapon " + Cell(r.WeaponClass, r.WeaponNumber) +
                          " is not in the item table");
    }
    for (int i = 1; i <= 4; ++i) {
        // A reward is stored without a class; its number is checked against class 15.
        const SavedTrade& t = d.Trades[i];
        const std::string which = "trade request " + std::to_string(i);
        if (!IsTableCell(t.WantClass, t.WantNumber))
            return At(kLineTrades + i - 1,
                      which + " wants item " + Cell(t.WantClass, t.WantNumber) + ", which is not in the item table");
        if (!IsTableCell(15, t.RewardNumber))
            return At(kLineTrades + i - 1,
                      which + " rewards item " + Cell(15, t.RewardNumber) + ", which is not in the item table");
    }
    return {};
}

// Slot 3 gives "dat3", with "dat3.saving" and "dat3.old" beside it. The three share a parent
// folder so that a swap takes renames alone and copies no file.
std::string SlotName(int n) { return "dat" + std::to_string(n); }
std::filesystem::path MapFolder() { return gamefs::Resolve("\\SAVE\\MAP"); }
std::filesystem::path SlotFolder(int n) { return gamefs::Resolve("\\SAVE\\MAP\\" + SlotName(n)); }
// The new save is put together here, beside the slot.
std::filesystem::path StagingFolder(int n) { return MapFolder() / (SlotName(n) + ".saving"); }
// The old save waits here while a new one is renamed in (two-step swap).
std::filesystem::path AsideFolder(int n) { return MapFolder() / (SlotName(n) + ".old"); }
std::string MapFileName(int i) { return "MP" + std::to_string(i) + ".vrm"; }

bool Step(const char* step) { return !SaveStepHook || SaveStepHook(step); }
std::string StepFailed(const char* step) { return std::string("could not write the save (") + step + ")"; }

// Makes the flushed new folder the slot. A save killed in the middle leaves
// the old folder under the slot's name, or the new one, or (two-step swap
// only) the old one aside, which RecoverSaveSlot renames back.
bool SwapIn(int n, std::string* error) {
    // Expects a complete, flushed staging folder. When it returns false before the new folder is
    // in place, the slot has either not been touched or the old save has been renamed back to it,
    // as far as the file system allows.
    const std::filesystem::path slot = SlotFolder(n), staging = StagingFolder(n), aside = AsideFolder(n);
    if (!Step("swap")) {
        if (error) *error = StepFailed("swap");
        return false;
    }
    // For a first save there is nothing to keep, so one rename is enough.
    if (!gamefs::Exists(slot)) {
        if (!gamefs::RenamePath(staging, slot, error)) return false;
    } else if (!(UseFolderExchange && gamefs::ExchangePaths(staging, slot))) {
        // Reached when the exchange is switched off or did not succeed. The old save has to leave
        // the slot's name before the new one can take it, and RecoverSaveSlot has cleared the
        // aside name at the start of SaveGame.
        if (!gamefs::RenamePath(slot, aside, error)) return false;
        if (!Step("aside")) {
            gamefs::RenamePath(aside, slot);
            if (error) *error = StepFailed("aside");
            return false;
        }
        // Between the two renames no folder bears the slot's name. If this one fails, the old save
        // goes back at once; if the program dies here, the next RecoverSaveSlot does it.
        if (!gamefs::RenamePath(staging, slot, error)) {
            gamefs::RenamePath(aside, slot);
            return false;
        }
    }
    // The renames are entries in the parent folder, so that folder is flushed before the old save
    // is deleted.
    gamefs::SyncDirectory(MapFolder());
    // The new save is in place; what follows only tidies up.
    Step("swapped");
    gamefs::RemoveTree(staging);  // after an exchange: the old save
    // Holds the old save after a two-step swap; after an exchange or a first save there is nothing
    // here to remove.
    gamefs::RemoveTree(aside);
    return true;
}

}  // namespace

SaveData CaptureSaveData() {
    SaveData d;
    Transfer<false>(d);
    return d;
}

void ApplySaveData(const SaveData& d) { Transfer<true>(d); }

// The inverse of ParseSaveData: one Write per call of Layout, so one line each. It checks nothing
// itself, which is why SaveGame parses the result again.
std::string FormatSaveData(const SaveData& d) {
    seqfile::Writer w;
    Layout(d, [&](const auto&... values) { w.Write(values...); });
    return w.Text();
}

// Fills `out` while reading, so after false it may hold half a save and must not be applied. On
// success *error is set to an empty string.
bool ParseSaveData(const std::string& text, SaveData& out, std::string* error) {
    LineReader reader(text);
    // The reader is passed as an lvalue and therefore not copied; Finish needs the line count and
    // the error gathered during this call.
    Layout(out, reader);
    if (!reader.Finish(error)) return false;
    const std::string fault = CheckSaveData(out);
    if (error) *error = fault;
    return fault.empty();
}

// Brings the slot back to one folder after an interrupted save, and is run before each read or
// save of a slot. The order matters: the old save is restored first, and leftovers are deleted
// only afterwards.
void RecoverSaveSlot(int16_t n) {
    if (n < 1 || n > kSaveSlots) return;
    const std::filesystem::path slot = SlotFolder(n), staging = StagingFolder(n), aside = AsideFolder(n);
    if (!gamefs::Exists(slot) && gamefs::IsDirectory(aside)) {
        // Killed between the two renames of a swap: the old save comes back.
        if (gamefs::RenamePath(aside, slot)) gamefs::SyncDirectory(MapFolder());
    }
    // A leftover staging folder is dropped even if it was complete, since nothing in it tells
    // whether its last flush was reached.
    if (gamefs::Exists(staging)) gamefs::RemoveTree(staging);
    // The slot is tested again because the rename above may have failed; in that case the aside
    // folder is the sole copy of the save and stays.
    if (gamefs::Exists(aside) && gamefs::Exists(slot)) gamefs::RemoveTree(aside);
    // Temporary files of a last-slot file that was being written.
    const std::filesystem::path map = MapFolder();
    // rfind from position 0 tests for a prefix, so "cont.txt.tmp" with any ending goes while
    // "cont.txt" itself stays.
    for (const std::string& f : gamefs::ListFiles(map))
        if (f.rfind("cont.txt.tmp", 0) == 0) gamefs::RemoveFile(map / f);
}

// Reading can change the disk, because RecoverSaveSlot runs first. `out` is good only for Saved.
// Empty leaves *error as it was, so a caller that wants a message supplies its own, as LoadGame
// does.
SlotState ReadSaveSlot(int16_t n, SaveData& out, std::string* error) {
    if (n < 1 || n > kSaveSlots) {
        if (error) *error = "there is no slot " + std::to_string(n);
        return SlotState::Damaged;
    }
    RecoverSaveSlot(n);
    const std::filesystem::path file = gamefs::Resolve("\\SAVE\\MAP\\" + SlotName(n) + "\\data.vrm");
    if (!gamefs::Exists(file)) return SlotState::Empty;
    auto damaged = [&](const std::string& why) {
        if (error) *error = "data.vrm, " + why;
        return SlotState::Damaged;
    };
    // The size is tested before the content is loaded, so that a huge file costs no memory and
    // gets its own message.
    const int64_t size = gamefs::FileSize(file);
    if (size < 0) return damaged("not a file");
    if (size > kMaxSaveFileSize) return damaged("too large (" + std::to_string(size) + " bytes)");
    const auto text = gamefs::ReadAll(file, kMaxSaveFileSize);
    if (!text) return damaged("cannot be read");
    std::string fault;
    if (!ParseSaveData(*text, out, &fault)) return damaged(fault);
    return SlotState::Saved;
}

bool CopyMapFilesToSlot(int16_t n, std::string* error) {
    // The live map has to reach dat-1 before the loop, or the slot would receive that map's older
    // state. The staging folder must already exist.
    if (!Step("map state") || !modMAP::SaveMapState()) {
        if (error) *error = "the current map's state could not be written";
        return false;
    }
    const std::filesystem::path staging = StagingFolder(n);
    for (int i = 1; i <= kSavedMapFiles; ++i) {
        const std::filesystem::path from = gamefs::Resolve("\\SAVE\\MAP\\dat-1\\" + MapFileName(i));
        if (!gamefs::IsRegularFile(from)) continue;  // a map not left yet
        const auto data = gamefs::ReadAll(from, gamefs::limits::kMapState);
        if (!data) {  // a map state that is there but unreadable fails the save
            if (error) *error = "cannot read " + from.string();
            return false;
        }
        // Asked once per file, so a hook can stop the save with some maps copied and others not.
        if (!Step("copy")) {
            if (error) *error = StepFailed("copy");
            return false;
        }
        if (!gamefs::WriteDurable(staging / MapFileName(i), *data, error)) return false;
    }
    return true;
}

bool SaveGame(int16_t n, std::string* error) {
    if (n < 1 || n > kSaveSlots) {
        if (error) *error = "there is no slot " + std::to_string(n);
        return false;
    }
    // Clears the leftovers of an earlier interrupted save first, and restores the old one if
    // needed, so that the staging and aside names are free.
    RecoverSaveSlot(n);
    const std::string stagingName = SlotName(n) + ".saving";
    const std::filesystem::path staging = StagingFolder(n);
    // The common way out before the swap is done: drops the staging folder, reports the reason and
    // returns false. The slot's old save is not deleted on this path.
    auto fail = [&](const std::string& why) {
        gamefs::RemoveTree(staging);
        std::fprintf(stderr, "slot %d not saved: %s\n", n, why.c_str());
        if (error) *error = why;
        return false;
    };
    // The whole save goes into a new folder beside the slot, which keeps its
    // old save until the new one is complete on the disk.
    MakeSaveFolder(stagingName);
    // MakeSaveFolder accepts a folder that is already there, so files left in it are removed lest
    // they end up in the new save.
    ClearSaveFolder(stagingName);
    // MakeSaveFolder reports no errors, so the folder itself is looked for.
    if (!Step("folder") || !gamefs::IsDirectory(staging)) return fail("cannot make " + staging.string());
    std::string why;
    if (!CopyMapFilesToSlot(n, &why)) return fail(why);
    const std::string text = FormatSaveData(CaptureSaveData());
    // A save that would not load again is refused rather than kept.
    SaveData check;
    // This catches a running game whose values CheckSaveData refuses, such as a leader index of 6,
    // while the old save is still in its slot.
    if (!ParseSaveData(text, check, &why)) return fail("the running game cannot be saved: " + why);
    if (!Step("data")) return fail(StepFailed("data"));
    if (!gamefs::WriteDurable(staging / "data.vrm", text, &why)) return fail(why);
    // The files were flushed one by one; this flushes the folder's list of them, so that the swap
    // cannot put a folder with missing entries in place after a power cut.
    if (!Step("flush") || !gamefs::SyncDirectory(staging)) return fail("cannot flush " + staging.string());
    if (!SwapIn(n, &why)) return fail(why);
    if (SavedHook) SavedHook(n);
    return true;
}

// Copies data.vrm and the map files that exist; it deletes nothing from dat-1. A file that cannot
// be copied is reported on stderr and the others still follow, so the caller learns of no failure.
void CopySlotToWorkFolder(int16_t n) {
    const std::filesystem::path work = gamefs::Resolve("\\SAVE\\MAP\\dat-1");
    gamefs::MakeDirs(work);
    const std::string slot = "\\SAVE\\MAP\\" + SlotName(n) + "\\";
    auto copy = [&](const std::string& name) {
        const std::filesystem::path from = gamefs::Resolve(slot + name);
        if (!gamefs::IsRegularFile(from)) return;
        std::string error;
        // Not flushed: every new game and load empties and refills the folder.
        const uintmax_t limit = name == "data.vrm" ? gamefs::limits::kSaveSlot : gamefs::limits::kMapState;
        if (!gamefs::CopyFile(from, work / name, limit, &error, gamefs::Flush::Transient))
            std::fprintf(stderr, "slot %d: %s\n", n, error.c_str());
    };
    copy("data.vrm");
    for (int i = 1; i <= kSavedMapFiles; ++i) copy(MapFileName(i));
}

// Applies `checked` without testing it again, so it must come from a ReadSaveSlot that returned
// Saved: its values become array indexes in the game. The hook runs last, when files and globals
// both belong to the loaded slot.
void LoadGame(int16_t n, const SaveData& checked) {
    CopySlotToWorkFolder(n);
    ApplySaveData(checked);
    if (LoadedHook) LoadedHook(n);
}

// Nothing in the game or in dat-1 changes unless the slot was read and checked in full.
bool LoadGame(int16_t n, std::string* error) {
    SaveData d;
    const SlotState state = ReadSaveSlot(n, d, error);
    if (state == SlotState::Empty && error) *error = "the slot holds no save";
    if (state != SlotState::Saved) return false;
    LoadGame(n, d);
    return true;
}

// A failure is reported but not returned, because the saves themselves do not depend on this file.
void SaveContinueSlot() {
    seqfile::Writer w;
    w.Write(CurrentSaveSlot);
    std::string error;
    if (!Step("continue") || !w.Save(gamefs::Resolve("\\SAVE\\MAP\\cont.txt"), &error))
        std::fprintf(stderr, "the last-slot file was not written: %s\n", error.c_str());
}

// CurrentSaveSlot is assigned on the last line alone, so a missing, oversized or unreadable file
// leaves its value as it was.
void LoadContinueSlot() {
    seqfile::Reader in;
    if (!in.Open(gamefs::Resolve("\\SAVE\\MAP\\cont.txt"), gamefs::limits::kLastSlot)) return;
    int16_t slot = 0;
    // A value that names no slot, or too large a file, is ignored like a
    // missing file.
    if (in.TooLarge()) {
        std::fprintf(stderr, "the last-slot file is ignored: %s\n", in.Error().c_str());
        return;
    }
    if (!in.ReadValues(slot) || slot < 0 || slot > kSaveSlots) {
        std::fprintf(stderr, "the last-slot file names no slot; it is ignored\n");
        return;
    }
    CurrentSaveSlot = slot;
}

// Deletes the listed files and keeps the folder. The name test holds the path directly under
// \SAVE\MAP, since a name with separators could lead the deletion elsewhere.
void ClearSaveFolder(const std::string& name) {
    if (!gamefs::IsPlainName(name)) return;
    const std::filesystem::path dir = gamefs::Resolve("\\SAVE\\MAP\\" + name);
    for (const std::string& f : gamefs::ListFiles(dir)) gamefs::RemoveFile(dir / f);
}

}  // namespace FILELOAD
