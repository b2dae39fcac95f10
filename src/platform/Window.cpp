#include "platform/Window.h"

#include <string>

#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"

namespace Window {

namespace {
constexpr int kHudDigits = 60;
constexpr int kIconDigits = 64;
constexpr int kCursor = 18;

uint32_t KindColour(int kind) {
    if (kind == 1) return 0xFFFFFFFFu;  // white
    if (kind == 2) return 0xFFFFFF66u;  // pale yellow
    return 0;
}

// Both digit sets are 10 x 16 cells in one row; they differ in their picture
// and in the pitch at which the digits stand.
void DrawDigits(int slot, double pitch, int64_t value, double x, double y, int digits, int kind, float scale) {
    // The magnitude of any 64-bit value, the most negative one included.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string text = std::to_string(magnitude);  // "##0": plain digits, at least one
    const int n = static_cast<int>(text.size());
    const uint32_t colour = KindColour(kind);
    for (int i = 1; i <= n; ++i) {
        int d = text[i - 1] - '0';
        double px = x + pitch * (digits - n) + pitch * i - 5.0 * (scale - 1.0);
        double py = y - 8.0 * (scale - 1.0);
        DX3DM::DrawTextureEx(slot, 10 * d, 0, 10 * d + 10, 16, scale, scale, 0, 0, 0, px, py, colour);
    }
}

void DrawCursorFrame(double x, double y, float centreX, float centreY, float rotation) {
    int f = FormVM::CursorFrame;
    DX3DM::DrawTextureEx(kCursor, 32 * f, 0, 32 * f + 32, 32, 1, 1, centreX, centreY, rotation, x, y, 0xFFFFFFFFu);
}
}  // namespace

void DrawHudNumber(int32_t value, double x, double y, int digits, int colourKind) {
    DrawDigits(kHudDigits, 10.0, value, x, y, digits, colourKind, 1.0f);
}

void DrawHudNumberScaled(int32_t value, double x, double y, int digits, int colourKind, float scale) {
    DrawDigits(kHudDigits, 10.0, value, x, y, digits, colourKind, scale);
}

void DrawNumber(int64_t value, double x, double y, int digits, int colourKind) {
    DrawDigits(kIconDigits, 8.0, value, x, y, digits, colourKind, 1.0f);
}

void DrawCursor(double x, double y) { DrawCursorFrame(x, y, 0, 0, 0); }
void DrawCursorLeft(double x, double y) { DrawCursorFrame(x, y, 16, 0, -1.57f); }
void DrawCursorRight(double x, double y) { DrawCursorFrame(x, y, 16, 0, 1.57f); }

}  // namespace Window
