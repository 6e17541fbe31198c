#include "title/logo.h"

#include "platform/spans.h"
#include "platform/text.h"

namespace {

enum class Stroke : uint8_t { Bar, Corner, Slant };

// Bar: rows a..b of x0..x1. Corner: a rounded corner, eight spans widening by
// a pixel a side per row from x0..x1 at row a, toward row b. Slant: a stroke
// of width w from x0 at row a to x1 at row b.
struct LogoPart {
  Stroke kind;
  int16_t x0, x1, a, b, w;
};

constexpr int16_t kTop = 100, kBottom = 139;
constexpr int16_t kArmTop = 107, kArmBottom = 132;  // inner edges of the rounded arms
constexpr int16_t kStroke = 8;

// The rows are those of the letters 40 scanlines high from row 100.
constexpr LogoPart kLogo[] = {
    // C
    {Stroke::Corner, 40, 55, kTop, kArmTop, 0},
    {Stroke::Bar, 33, 40, kArmTop + 1, kArmBottom - 1, 0},
    {Stroke::Corner, 40, 55, kBottom, kArmBottom, 0},
    // G with its inner bar
    {Stroke::Corner, 72, 87, kTop, kArmTop, 0},
    {Stroke::Bar, 65, 72, kArmTop + 1, kArmBottom - 1, 0},
    {Stroke::Corner, 72, 87, kBottom, kArmBottom, 0},
    {Stroke::Bar, 80, 94, 117, 124, 0},
    {Stroke::Bar, 87, 94, 125, kArmBottom - 1, 0},
    // A
    {Stroke::Corner, 104, 120, kTop, kArmTop, 0},
    {Stroke::Bar, 97, 104, kArmTop + 1, kBottom, 0},
    {Stroke::Bar, 120, 127, kArmTop + 1, kBottom, 0},
    {Stroke::Bar, 105, 119, 118, 125, 0},
    // V
    {Stroke::Slant, 161, 171, kTop, kBottom, kStroke + 1},
    {Stroke::Slant, 182, 172, kTop, kBottom, kStroke + 1},
    // E
    {Stroke::Corner, 200, 216, kTop, kArmTop, 0},
    {Stroke::Bar, 193, 200, kArmTop + 1, kArmBottom - 1, 0},
    {Stroke::Bar, 201, 217, 116, 123, 0},
    {Stroke::Corner, 200, 216, kBottom, kArmBottom, 0},
    // L
    {Stroke::Bar, 226, 233, kTop, kArmBottom - 1, 0},
    {Stroke::Corner, 233, 249, kBottom, kArmBottom, 0},
    // T
    {Stroke::Corner, 266, 282, kTop, kArmTop, 0},
    {Stroke::Bar, 270, 277, kArmTop + 1, kBottom, 0},
};

void draw_part(const LogoPart& part, int16_t dx, int16_t dy, uint8_t fill) {
  const int16_t step = part.b >= part.a ? 1 : -1;
  const int rows = (part.b - part.a) * step + 1;
  for (int i = 0; i < rows; ++i) {
    const auto row = static_cast<int16_t>(part.a + i * step + dy);
    int x0 = part.x0, x1 = part.x1;
    if (part.kind == Stroke::Corner) {
      x0 -= i;
      x1 += i;
    } else if (part.kind == Stroke::Slant) {
      x0 = part.x0 + (part.x1 - part.x0) * i / (rows - 1);
      x1 = x0 + part.w - 1;
    }
    fill_span(row, static_cast<int16_t>(x0 + dx), static_cast<int16_t>(x1 + dx), fill);
  }
}

}  // namespace

void draw_logo(int16_t dx, int16_t dy, uint8_t fill) {
  for (const LogoPart& part : kLogo) draw_part(part, dx, dy, fill);
}

void draw_title_logo() {
  draw_logo(0, 10, kColour3);
  draw_logo(-3, 7, kColour2);
}
