#include "platform/Window.h"

#include <cstdlib>
#include <string>

#include "platform/Basic.h"
#include "platform/DX3DM.h"
#include "platform/FrameGlobals.h"

namespace Window {

namespace {
constexpr int kHudDigits = 60;
constexpr int kCursor = 18;

uint32_t KindColour(int kind) {
    if (kind == 1) return 0xFFFFFFFFu;  // white
    if (kind == 2) return 0xFFFFFF66u;  // pale yellow
    return 0;
}

void DrawDigits(int32_t value, double x, double y, int digits, int kind, float scale) {
    int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    std::string text = vb::FormatNumber(magnitude, "##0");
    const int n = static_cast<int>(text.size());
    const uint32_t colour = KindColour(kind);
    for (int i = 1; i <= n; ++i) {
        int d = text[i - 1] - '0';
        double px = x + 10.0 * (digits - n) + 10.0 * i - 5.0 * (scale - 1.0);
        double py = y - 8.0 * (scale - 1.0);
        DX3DM::DrawTextureEx(kHudDigits, 10 * d, 0, 10 * d + 10, 16, scale, scale, 0, 0, 0, px, py, colour);
    }
}

void DrawCursorFrame(double x, double y, float centreX, float centreY, float rotation) {
    int f = FormVM::CursorFrame;
    DX3DM::DrawTextureEx(kCursor, 32 * f, 0, 32 * f + 32, 32, 1, 1, centreX, centreY, rotation, x, y, 0xFFFFFFFFu);
}
}  // namespace

void DrawHudNumber(int32_t value, double x, double y, int digits, int colourKind) {
    DrawDigits(value, x, y, digits, colourKind, 1.0f);
}

void DrawHudNumberScaled(int32_t value, double x, double y, int digits, int colourKind, float scale) {
    DrawDigits(value, x, y, digits, colourKind, scale);
}

void DrawCursor(double x, double y) { DrawCursorFrame(x, y, 0, 0, 0); }
void DrawCursorLeft(double x, double y) { DrawCursorFrame(x, y, 16, 0, -1.57f); }
void DrawCursorRight(double x, double y) { DrawCursorFrame(x, y, 16, 0, 1.57f); }

}  // namespace Window
