// The list model shared by the main menu's item list and the status
// screen's lists: the fillers, the cursor steps, the class search.
#include "actors/acKYOTU.h"
#include "combat/ActorSlots.h"
#include "gamedata/DATAWEPITEM.h"
#include "screens/modmenuMAIN.h"

namespace modmenuMAIN {

int16_t ListClass = 0;
std::array<int16_t, 21> ListItems{};
int16_t ListCount = 0;
int16_t ListTop = 0;
int16_t ListRows = 0;
int16_t ListCursor = 0;

namespace {

constexpr int kLastNumber = 20;
constexpr int16_t kFirstSearchClass = 1;
constexpr int16_t kLastSearchClass = 17;

// Writes the numbers 1 to 20 that `listed` accepts into ListItems, in
// ascending order; the count of them. ListCount is left alone.
template <class Accept>
int16_t Collect(Accept listed) {
    int16_t count = 0;
    for (int16_t n = 1; n <= kLastNumber; ++n)
        if (listed(n)) ListItems[static_cast<size_t>(++count)] = n;
    return count;
}

int16_t OwnedIn(int16_t cls) {
    return Collect([cls](int16_t n) {
        const Records::WeaponRecord* w = DATAWEPITEM::FindCell(cls, n);
        return w && w->Owned > 0;
    });
}

// Tries the classes round the cycle 1 to 17 in the direction `step`,
// beginning next to ListClass (at the cycle's end for -1).
void SearchOwnedCategory(int16_t step) {
    const int16_t span = kLastSearchClass - kFirstSearchClass + 1;
    int16_t cls = ListClass;
    if (cls == -1) cls = step > 0 ? kFirstSearchClass - 1 : kLastSearchClass + 1;
    for (int tried = 0; tried < span; ++tried) {
        cls = static_cast<int16_t>(cls + step);
        if (cls > kLastSearchClass) cls = kFirstSearchClass;
        if (cls < kFirstSearchClass) cls = kLastSearchClass;
        const int16_t count = OwnedIn(cls);
        if (count > 0) {
            ListCount = count;
            ListClass = cls;
            return;
        }
    }
    ListClass = -1;
}

}  // namespace

void ListOwnedItems() { ListCount = OwnedIn(ListClass); }

void ListSlotTechniques() {
    const Records::CastRecord* c = acKYOTU::LeaderRecord();
    ListCount = c ? Collect([c](int16_t t) {
        return c->TechState[static_cast<size_t>(t)] == 1 && c->TechCost[static_cast<size_t>(t)] <= ListClass;
    })
                  : 0;
}

void StepDown(int16_t& cursor, int16_t& top, int16_t count, int16_t rows) {
    ++cursor;
    if (cursor > count) cursor = 1;
    if (cursor > rows) {
        if (top + rows > count) {
            cursor = 1;
            top = 1;
        } else {
            cursor = rows;
            ++top;
        }
    }
}

void StepUp(int16_t& cursor, int16_t& top, int16_t count, int16_t rows) {
    --cursor;
    if (cursor >= 1) return;
    if (top > 1) {
        cursor = 1;
        --top;
        return;
    }
    cursor = count;
    if (count > rows) {
        cursor = rows;
        top = static_cast<int16_t>(count - rows + 1);
    }
}

void StepListDown() { StepDown(ListCursor, ListTop, ListCount, ListRows); }
void StepListUp() { StepUp(ListCursor, ListTop, ListCount, ListRows); }

int16_t SelectedEntry() {
    const int entry = ListTop + ListCursor - 1;
    return entry >= 1 && entry <= ListCount && entry < static_cast<int>(ListItems.size())
               ? static_cast<int16_t>(entry)
               : int16_t{0};
}

void RelistOwnedItems() {
    ListOwnedItems();
    if (ListCursor + ListTop - 1 > ListCount) {
        ListCursor = 1;
        ListTop = 1;
    }
    if (ListRows + ListTop - 1 > ListCount) {
        ListTop = 1;
        ListCursor = 1;
    }
}

int16_t RoomActorsClear() {
    for (int s = 5; s <= 10; ++s)
        if (ActorSlots::ActorTable[s].State > 0) return 0;
    return 1;
}

void NextOwnedCategory() { SearchOwnedCategory(1); }
void PrevOwnedCategory() { SearchOwnedCategory(-1); }

}  // namespace modmenuMAIN
