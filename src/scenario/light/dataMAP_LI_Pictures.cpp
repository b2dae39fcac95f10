// The block pictures of the two floors: the maze backdrop drawn over the
// room's backdrop picture into BackdropTarget, and the two block layers,
// kept render targets in LayerTextures 1 and 2 shown as props 1 and 2
// among the actors by depth. Every device call is checked: a failure is
// named once on stderr and the room shows without its layers.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "combat/ActorSlots.h"
#include "field/modMAP.h"
#include "platform/DX3DM.h"
#include "scenario/light/dataMAP_LI.h"

namespace dataMAP_LI {

namespace {

using namespace ActorSlots;

// The pieces of the block sheet and the lift each is drawn by above the top
// of its cell's depth band.
struct Piece {
    DX3DM::RECT src;
    int16_t lift;
};
constexpr Piece kFloorTile = {{0, 0, 330, 110}, 0};
constexpr Piece kLowBlock = {{0, 250, 330, 420}, 50};
constexpr Piece kMiddleBlock = {{0, 0, 330, 235}, 120};
constexpr Piece kHighBlock = {{330, 0, 660, 330}, 210};
constexpr Piece kPlatform = {{330, 0, 660, 330}, 0};
constexpr Piece kShallowPit = {{330, 0, 660, 330}, -90};
constexpr Piece kWall = {{660, 0, 990, 410}, 300};
constexpr Piece kTallWall = {{660, 0, 990, 490}, 380};
constexpr DX3DM::RECT kFrontStrip = {0, 420, 290, 500};
constexpr const Piece* kBlocks[] = {nullptr, &kLowBlock, &kMiddleBlock, &kHighBlock};

constexpr int kSheet = 4, kBackdropPicture = 3;
constexpr int kPieceWidth = 330;
constexpr int kTargetWidth = 1024, kTargetHeight = 512;
constexpr int16_t kLayerDepth[3] = {0, 211, 321};

uint32_t CodeColour(int16_t code) {
    if (code <= 0 || code == 4) return 0xFFBBBBBBu;
    if (code == 1) return 0xFFDDDDDDu;
    if (code == 2) return 0xFFEEEEFFu;
    return 0xFFFFFFFFu;
}
int PieceX(int c) { return 290 * (c - 1) - 240; }
int PieceY(int r, const Piece& p) { return 110 * (r - 1) - 20 - p.lift; }

int16_t Code(int c, int r) { return MazeGrid[c][r]; }

// The two layer targets, made once and kept.
DX3DM::TexturePtr LayerTargets[3];
// Failures named so far (each once).
std::set<std::string> Named;
// Whether a call of this preparation has failed: its layers are not shown.
bool PreparationFailed = false;

void Fail(const std::string& what) {
    PreparationFailed = true;
    if (Named.insert(what).second)
        std::fprintf(stderr, "light temple's block pictures: %s; the room is shown without its layers\n",
                     what.c_str());
}

void HideLayers() {
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    for (int k = 1; k <= 2; ++k) {
        room.PropLayer[k] = 0;
        ActorTable[10 + k].State = 0;
    }
}

bool DrawPiece(const Piece& p, int c, int r, int16_t code) {
    const bool ok = DX3DM::SpriteDraw(DX3DM::LayerTextures[kSheet].get(), &p.src, 1, 1, 0, 0, 0,
                                      static_cast<float>(PieceX(c)), static_cast<float>(PieceY(r, p)),
                                      CodeColour(code), kSheet);
    if (!ok) Fail("a piece of the block sheet could not be drawn");
    return ok;
}

// Draws into the target, cleared first when asked, and returns to the
// target drawn before; false when a call failed.
// A target that could not be drawn into sets `lost`.
template <typename Draw>
bool Compose(gfx::Texture* target, bool clear, const char* name, Draw draw, bool* lost = nullptr) {
    gfx::Texture* previous = gfx::CurrentRenderTarget();
    if (!target || !DX3DM::SetRenderTarget(target)) {
        Fail(std::string("drawing into the ") + name + " failed");
        if (lost) *lost = true;
        return false;
    }
    if (clear) DX3DM::Clear(0);
    const bool drawn = draw();
    if (!DX3DM::SetRenderTarget(previous)) {
        Fail(std::string("returning from the ") + name + " failed");
        return false;
    }
    return drawn;
}

// The layer's target, made when it is not held yet, into its room picture
// slot.
gfx::Texture* LayerTarget(int k) {
    if (!LayerTargets[k]) {
        LayerTargets[k] = gfx::CreateRenderTarget(kTargetWidth, kTargetHeight, "MazeLayer" + std::to_string(k));
        if (!LayerTargets[k]) {
            Fail("making the block layer " + std::to_string(k) + " failed");
            return nullptr;
        }
    }
    DX3DM::LayerTextures[k] = LayerTargets[k];
    return LayerTargets[k].get();
}

// The part of a layer its cells cover.
struct LayerRect {
    int count = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    void Add(int x, int y, int cellBottom) {
        if (count++ == 0) {
            left = x;
            top = y;
            right = x;
            bottom = cellBottom;
            return;
        }
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, cellBottom);
    }
};

// Makes layer k the room's prop k over its rectangle, or no prop.
void ShowLayer(int k, const LayerRect& rect) {
    modMAP::RoomRecord& room = modMAP::CurrentRoom();
    const int s = 10 + k;
    if (rect.count == 0) {
        room.PropLayer[k] = 0;
        ActorTable[s].State = 0;
        return;
    }
    const int16_t left = static_cast<int16_t>(std::max(rect.left, 0));
    const int16_t top = static_cast<int16_t>(std::max(rect.top, 30));
    const int16_t right = static_cast<int16_t>(std::min(rect.right + kPieceWidth, kTargetWidth));
    const int16_t bottom = static_cast<int16_t>(std::min(rect.bottom, 450));
    room.PropLayer[k] = static_cast<int16_t>(k);
    room.PropX[k] = left;
    room.PropDepth[k] = kLayerDepth[k];
    room.PropDrawY[k] = top;
    room.PropLeft[k] = left;
    room.PropTop[k] = top;
    room.PropRight[k] = right;
    room.PropBottom[k] = bottom;
    ActorTable[s].State = static_cast<int16_t>(k);
    ActorX[s] = left;
    ActorY[s] = kLayerDepth[k];
    ActorJumpOffset[s] = 0;
    MoveTargetX[s] = left;
    MoveTargetY[s] = top;
    MoveSpeedX[s] = right;
    MoveSpeedY[s] = bottom;
}

// The piece a cell of layer 1 is drawn as (null: none).
const Piece* LayerOnePiece(int16_t code) {
    if (code >= 1 && code <= 3) return kBlocks[code];
    if (code == 4) return &kPlatform;
    if (code == -1) return &kShallowPit;
    if (code == 5 || code == 6) return &kTallWall;
    return nullptr;
}

bool TakesPartInLayer1(int c, int r) {
    const int16_t code = Code(c, r);
    if (code == 0 || code == -5) return false;
    return r == 3 ? code > Code(c, 2) : code <= Code(c, 3);
}
bool TakesPartInLayer2(int c) {
    const int16_t code = Code(c, 4);
    return code >= 1 && code <= 3 && code > Code(c, 3);
}

// Draws a layer's cells, rows and passes in order, columns right to left.
template <typename TakesPart, typename PieceOf>
bool DrawLayer(int k, int firstRow, TakesPart takesPart, PieceOf pieceOf) {
    gfx::Texture* target = LayerTarget(k);
    if (!target) {
        HideLayers();
        return false;
    }
    LayerRect rect;
    bool lost = false;
    const bool ok = Compose(target, true, k == 1 ? "block layer 1" : "block layer 2", [&] {
        for (int r = firstRow; r <= 4; ++r)
            for (int p = -1; p <= 6; ++p)
                for (int c = 5; c >= 1; --c) {
                    const int16_t code = Code(c, r);
                    if (code != p || !takesPart(c, r)) continue;
                    const Piece* piece = pieceOf(code);
                    const int y = piece ? PieceY(r, *piece) : 110 * (r - 1) - 20;
                    rect.Add(PieceX(c), y, 110 * r + (k == 1 && code == 4 ? 180 : 0));
                    if (piece && !DrawPiece(*piece, c, r, code)) return false;
                }
        return true;
    }, &lost);
    // A target the device no longer takes is made anew for the next room.
    if (lost) LayerTargets[k].reset();
    if (!ok || PreparationFailed) {
        HideLayers();
        return false;
    }
    ShowLayer(k, rect);
    return true;
}

}  // namespace

void RenderLightTempleBackdrop() {
    PreparationFailed = false;
    const bool second = modMAP::MapName == "光神殿2";
    const bool ok = Compose(DX3DM::BackdropTarget.get(), false, "maze backdrop", [&] {
        if (!DX3DM::SpriteDraw(DX3DM::LayerTextures[kBackdropPicture].get(), nullptr, 1, 1, 0, 0, 0, 0, 0,
                               0xFFFFFFFFu, kBackdropPicture)) {
            Fail("the backdrop picture could not be drawn");
            return false;
        }
        for (int r = 1; r <= 5; ++r)
            for (int p = 0; p <= 6; ++p)
                for (int c = 5; c >= 1; --c) {
                    const int16_t code = Code(c, r);
                    if (code != p) continue;
                    bool drawn = true;
                    if (code == 0) {
                        if (r == 1 || r == 5 || (second && r == 3 && (c == 1 || c == 5)))
                            drawn = DrawPiece(kFloorTile, c, r, code);
                    } else if (code <= 3) {
                        drawn = DrawPiece(*kBlocks[code], c, r, code);
                    } else if (code >= 5 && r >= 2 && r <= 4) {
                        if (Code(c, r - 1) >= 5) drawn = DrawPiece(kWall, c, r, code);
                        else if (r == 4)
                            DX3DM::ClearRect({290 * (c - 1) - 200, 310, 290 * c - 200, 450}, 0);
                    } else if (code >= 5 && r == 5) {
                        drawn = DX3DM::SpriteDraw(DX3DM::LayerTextures[kSheet].get(), &kFrontStrip, 1, 1, 0, 0, 0,
                                                  static_cast<float>(290 * (c - 1) - 200), 420, CodeColour(code),
                                                  kSheet);
                        if (!drawn) Fail("a piece of the block sheet could not be drawn");
                    }
                    if (!drawn) return false;
                }
        return true;
    });
    if (!ok) HideLayers();
}

void RenderLightTempleLayer1() {
    if (PreparationFailed) return HideLayers();
    DrawLayer(1, 3, TakesPartInLayer1, LayerOnePiece);
}

void RenderLightTempleLayer2() {
    if (PreparationFailed) return HideLayers();
    DrawLayer(2, 4, [](int c, int r) { return r == 4 && TakesPartInLayer2(c); },
              [](int16_t code) { return kBlocks[code]; });
}

void ReleaseBlockPictures() {
    for (auto& t : LayerTargets) t.reset();
    Named.clear();
    PreparationFailed = false;
}

}  // namespace dataMAP_LI
