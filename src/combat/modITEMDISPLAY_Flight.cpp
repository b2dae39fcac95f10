// An item actor's frame: its flight, its drawing and its pickup by the
// leader.
#include <array>
#include <cstddef>
#include <cstdint>

#include "actors/acKYOTU.h"
#include "actors/modMOVE.h"
#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "combat/modITEMDISPLAY.h"
#include "field/modMAP.h"
#include "gamedata/DATAWEPITEM.h"
#include "gamedata/hensu.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"
#include "scenario/home/dataMAP1.h"
#include "scenario/temples/dataMAP_YA.h"
#include "screens/modCASTSET.h"
#include "screens/modmenuTX.h"

namespace modITEMDISPLAY {

using namespace ActorSlots;

namespace {

constexpr int kShadowSlot = 15;
constexpr int kGlowSlot = 101;
constexpr int kItemSheet = 142;
constexpr uint32_t kShadowColour = 0x88FFFFFFu;
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

constexpr int16_t kEventItems = 17;
constexpr int16_t kFirstBook = 13;  // class 17: the book of character number - 12
constexpr int16_t kActingItems = 18;
constexpr int16_t kHeal = 1;
constexpr int16_t kGuard = 2;
constexpr int16_t kMoney = 4;
constexpr int16_t kBlackCrystal = 5;
constexpr int16_t kRecordBook = 6;
constexpr int16_t kGuardFrames = 500;

// The flash colour by a draw of 0 to 4: white twice as likely as each tint.
constexpr std::array<uint32_t, 5> kFlash = {0xFFFFFF, 0xFFFF55, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
// The tints of the books of characters 1 to 5 (class 17, numbers 13 to 17).
constexpr std::array<uint32_t, 5> kBookTint = {0x8888FF, 0xFF8888, 0x88FF88, 0x55AAAA, 0xFFFF88};

struct Cell {
    int16_t left, top, right, bottom;
};

// Where the item is drawn this frame: X on the screen, Y, H, J and G.
struct Place {
    double x, y, h, j, g;
};

Place PlaceOf(int16_t s) {
    return {ActorX[s] - modBackHyoziH::CameraX, ActorY[s], ActorHeight[s], ActorJumpOffset[s],
            static_cast<double>(ActorGround[s])};
}

void Draw(int slot, Cell c, double scale, double x, double y, uint32_t colour, float centreX = 0,
          float centreY = 0, float rotation = 0) {
    const auto k = static_cast<float>(scale);
    DX3DM::DrawTextureEx(slot, c.left, c.top, c.right, c.bottom, k, k, centreX, centreY, rotation, x, y, colour);
}

void Shadow(double scale, double x, double y) { Draw(kShadowSlot, {0, 0, 128, 128}, scale, x, y, kShadowColour); }

void Glow(Cell c, double x, double y, uint32_t alpha, uint32_t flash) {
    DX3DM::BeginAdditive();
    Draw(kGlowSlot, c, 2, x, y, alpha + flash);
    DX3DM::EndAdditive();
}

// A weapon (class 12 or below): its cell of the sheet, turning as it flies.
void DrawWeapon(int16_t s, uint32_t flash) {
    const ActorRecord& a = ActorTable[s];
    const Place p = PlaceOf(s);
    Shadow(1, p.x - 64, p.y - 100 - p.g);
    Glow({640, 256, 704, 320}, p.x - 58, p.y - 90 + p.h, 0x77000000u, flash);
    const bool large = a.ItemClass == 12;
    const Cell cell{a.HitWidth, a.HitHeight, static_cast<int16_t>(a.HitWidth + (large ? 64 : 32)),
                    static_cast<int16_t>(a.HitHeight + 128)};
    Draw(kItemSheet, cell, 1, p.x - (large ? 25 : 10), p.y - 112 + p.h, kOpaque + flash, large ? 32.0f : 16.0f,
         74, DropSpin[s]);
}

// The usable items' cells by number (class 15).
Cell UsableCell(int16_t n) {
    switch (n) {
        case 2: return {32, 0, 64, 32};
        case 3: return {64, 0, 96, 32};
        case 4: return {0, 32, 32, 64};
        case 5: return {32, 32, 64, 64};
        case 6: return {128, 0, 160, 32};
        case 7:
        case 8: return {32, 96, 64, 128};
        default: return n >= 9 ? Cell{64, 32, 96, 64} : Cell{0, 0, 32, 32};
    }
}

// Armour, usable items, materials and event items (classes 13 to 17).
void DrawGoods(int16_t s, uint32_t flash) {
    const ActorRecord& a = ActorTable[s];
    const Place p = PlaceOf(s);
    Shadow(0.3, p.x - 20, p.y - 40 - p.g);
    Glow({704, 256, 768, 320}, p.x - 64, p.y - 73 + p.h, 0x55000000u, flash);
    const int16_t n = a.ItemNumber;
    Cell cell{128, 80, 160, 128};
    double lift = 50;  // the picture's top above the feet
    if (a.ItemClass == 15) {
        cell = UsableCell(n);
        lift = 34;
    } else if (a.ItemClass == kEventItems) {
        if (n <= 6) {
            cell = {224, 32, 256, 128};
            lift = 96;
        } else {
            cell = n <= 10 ? Cell{96, 32, 128, 64} : n <= 12 ? Cell{96, 64, 128, 96} : Cell{32, 64, 64, 96};
            lift = 32;
        }
    }
    uint32_t tint = flash;
    if (a.ItemClass == kEventItems && n >= kFirstBook && n <= kFirstBook + 4)
        tint = kBookTint[static_cast<size_t>(n - kFirstBook)];
    Draw(kItemSheet, cell, 1, p.x - 16, p.y + p.h - lift, kOpaque + tint);
}

// The heal and the invincibility hover up and down: the record's MaxHp
// holds the way (1 rising) and its KnockbackResist the offset, -1 to 1.
void Bob(int16_t s) {
    ActorRecord& a = ActorTable[s];
    if (a.MaxHp == 1) {
        a.KnockbackResist = static_cast<float>(a.KnockbackResist + 0.1);
        if (a.KnockbackResist > 1) {
            a.MaxHp = 0;
            a.KnockbackResist = 1;
        }
    } else {
        a.KnockbackResist = static_cast<float>(a.KnockbackResist - 0.1);
        if (a.KnockbackResist < -1) {
            a.MaxHp = 1;
            a.KnockbackResist = -1;
        }
    }
    ActorJumpOffset[s] += a.KnockbackResist;
}

// The doll's picture by the leader's key; none for the others.
bool DollCell(const std::string& key, Cell& cell) {
    if (key == "tia") cell = {128, 64, 160, 128};
    else if (key == "mor") cell = {160, 64, 192, 128};
    else if (key == "cro") cell = {191, 64, 224, 128};
    else if (key == "inu") cell = {96, 64, 128, 92};
    else return false;
    return true;
}

// ---- pickup ----

bool TouchesLeader(int16_t s) {
    const bool x = ActorX[1] - 25 < ActorX[s] + 20 && ActorX[1] + 25 > ActorX[s] - 20;
    const bool y = ActorY[1] - 40 < ActorY[s] && ActorY[s] < ActorY[1] + 25;
    const double feet1 = static_cast<double>(ActorJumpOffset[1]) + ActorHeight[1];
    const double feet = static_cast<double>(ActorJumpOffset[s]) + ActorHeight[s];
    const double apart = feet1 > feet ? feet1 - feet : feet - feet1;
    return x && y && apart <= 50;
}

void Sparkle(int16_t s) {
    FILELOAD::SpawnEffect(1, "EFFheal1", ActorX[s], static_cast<double>(ActorY[s]) - 64 + ActorHeight[s], 1, 1);
}

// The sounds of a pickup: at the middle, at the voices' volume.
void Sound(int group, std::string_view name) { DX3DM::PlaySE(group, name, 500, 2); }

// One more of the item in the bag; the count holds 16 bits.
void AddOwned(int16_t cls, int16_t number, int by) {
    if (Records::WeaponRecord* cell = DATAWEPITEM::FindCell(cls, number))
        cell->Owned = vb::CIntHeld(static_cast<double>(cell->Owned) + by);
}

void ShowPopup(int16_t s) {
    const ActorRecord& a = ActorTable[s];
    modmenuTX::ShowItemGetPopup(a.ItemClass, a.ItemNumber, 1);
    ItemPopupTimer = 300;
}

// Classes 1 to 17: into the bag.
void TakeIntoBag(int16_t s) {
    ActorRecord& a = ActorTable[s];
    Sparkle(s);
    Sound(3, "\\def\\kira1");
    if (a.ItemClass < kEventItems) {
        a.State = StateFree;
        AddOwned(a.ItemClass, a.ItemNumber, 1);
    } else {
        AddOwned(a.ItemClass, a.ItemNumber, 1);
        if (a.ItemNumber == 2) {
            int16_t trigger = 0;
            modMAP::RunMapEvents(trigger);
        }
        a.State = StateFree;
        if (a.ItemNumber >= kFirstBook) {
            FindSkillBook(s, static_cast<int16_t>(a.ItemNumber - (kFirstBook - 1)));
            if (Records::WeaponRecord* cell = DATAWEPITEM::FindCell(a.ItemClass, a.ItemNumber)) cell->Owned = 0;
        }
    }
    ShowPopup(s);
}

// Class 18: the effect at once.
void TakeEffect(int16_t s) {
    ActorRecord& a = ActorTable[s];
    a.State = StateFree;
    Sparkle(s);
    switch (a.ItemNumber) {
        case kHeal: {
            Sound(1, "\\def\\power1");
            ActorRecord& leader = ActorTable[1];
            leader.Hp = vb::CLngHeld(static_cast<double>(leader.Hp) + 50);
            if (leader.Hp > leader.MaxHp) leader.Hp = leader.MaxHp;
            break;
        }
        case kGuard:
            Sound(1, "\\def\\flash3");
            // Both counts hold 16 bits: a long stack of these stops at their top.
            NoHitTimer[1] = vb::CIntHeld(static_cast<double>(NoHitTimer[1]) + kGuardFrames);
            acKYOTU::PlayerGlowTimer[1] = vb::CIntHeld(static_cast<double>(acKYOTU::PlayerGlowTimer[1]) + kGuardFrames);
            break;
        case kMoney: {
            Sound(1, "\\def\\coinA");
            const double m = a.Money;
            const double r1 = vb::Rnd();
            const double r2 = vb::Rnd();
            const double gain =
                vb::Fix((vb::Int(r1 * m * 3) + vb::Int(r2 * m * 2)) * (1 + ConfigFile::Difficulty / 10.0));
            // The purse holds 32 bits.
            hensu::Money = vb::CLngHeld(static_cast<double>(hensu::Money) + gain);
            break;
        }
        case kBlackCrystal:
            Sound(1, "\\def\\warp1");
            dataMAP_YA::DarkTempleWarp();
            break;
        case kRecordBook:
            Sound(1, "\\def\\kira1");
            modCASTSET::StoreLeaderState();
            dataMAP1::UseRecordBook();
            modMAP::StartMapEvent();
            break;
        default:
            break;
    }
}

void PickUp(int16_t s) {
    if (!TouchesLeader(s)) return;
    const ActorRecord& a = ActorTable[s];
    // The room's side first, whatever the item (only an item placed from the
    // room's record can take the room's item).
    modMAP::TakeRoomItem(s);
    if (a.ItemClass >= 1 && a.ItemClass <= kEventItems) {
        if (!OtherCharactersBook(a.ItemClass, a.ItemNumber)) TakeIntoBag(s);
    } else if (a.ItemClass == kActingItems) {
        TakeEffect(s);
    }
    // Class 19 and above (and no class) stay where they lie.
}

}  // namespace

bool OtherCharactersBook(int16_t itemClass, int16_t itemNumber) {
    return itemClass == kEventItems && itemNumber >= kFirstBook && itemNumber - (kFirstBook - 1) != hensu::LeaderIndex;
}

void UpdateItemActor(int16_t s) {
    if (s < 5 || s > 10) return;
    ActorRecord& a = ActorTable[s];
    const uint32_t flash = kFlash[static_cast<size_t>(vb::Int(vb::Rnd() * 5.0f))];
    modMOVE::CheckGroundContact(s);

    const auto ground = static_cast<float>(-ActorGround[s]);
    if (ActorHeight[s] < ground) {
        DropSpin[s] = static_cast<float>(DropSpin[s] + 0.2);
        if (DropSpin[s] >= 6.3) DropSpin[s] = 0.2f;
        int16_t dx = vb::CIntHeld(DropVelocityX[s]);
        int16_t dy = 0;
        modMOVE::MoveObject(s, dx, dy);
        ActorHeight[s] += DropVelocityY[s];
        DropVelocityY[s] = static_cast<float>(DropVelocityY[s] + 0.5);
        if (ActorHeight[s] < -500) ActorHeight[s] = -450;
    } else {
        // Landed for good: no bounce, no slide.
        DropSpin[s] = 0.2f;
        DropVelocityY[s] = 0;
        ActorHeight[s] = ground;
        ActorJumpOffset[s] = 0;
    }
    if (ActorX[s] < 100) ActorX[s] = 100;
    if (ActorX[s] > modMOVE::FieldMaxX) ActorX[s] = 900;

    if (a.ItemClass <= 12) DrawWeapon(s, flash);
    else if (a.ItemClass <= kEventItems) DrawGoods(s, flash);
    else DrawItemActor(s);

    // An item still rising fast cannot be taken.
    if (DropVelocityY[s] >= -10) PickUp(s);
}

void DrawItemActor(int16_t s) {
    if (s < 5 || s > 10) return;
    const ActorRecord& a = ActorTable[s];
    const Place p = PlaceOf(s);
    switch (a.ItemNumber) {
        case kHeal:
        case kGuard: {
            Shadow(0.3, p.x - 20, p.y - 40 - p.g);
            Bob(s);
            const Cell cell = a.ItemNumber == kHeal ? Cell{0, 64, 32, 96} : Cell{0, 96, 32, 128};
            Draw(kItemSheet, cell, 1, p.x - 16, p.y - 70 + p.h + ActorJumpOffset[s], kWhite);
            break;
        }
        case 3: {
            Shadow(0.3, p.x - 20, p.y - 40);
            const std::string& key = ActorTable[1].Key;
            Cell cell{};
            if (DollCell(key, cell)) Draw(kItemSheet, cell, 1, p.x - 16, p.y - (key == "inu" ? 32 : 64), kWhite);
            break;
        }
        case kMoney:
            Shadow(0.4, p.x - 20, p.y - 52 - p.g);
            Draw(kItemSheet, {96, 96, 128, 128}, 1, p.x - 16, p.y - 22 + p.h, kWhite);
            break;
        case kBlackCrystal:
        case kRecordBook:
            Shadow(0.4, p.x - 20, p.y - 60 - p.g);
            Draw(kItemSheet, a.ItemNumber == kBlackCrystal ? Cell{64, 64, 92, 92} : Cell{64, 96, 96, 128}, 1,
                 p.x - 16, p.y - 22 + p.h, kWhite);
            break;
        default:
            break;
    }
}

}  // namespace modITEMDISPLAY
