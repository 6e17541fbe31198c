/*
 * Draws the cart from a table of one-row spans and rectangles, painted in table order, then adds
 * the single pixel that makes the front wheel seem to turn. The parts are stored in figure
 * coordinates, and one mapping shifts or mirrors them, so the same table serves both directions of
 * travel. Nothing is kept between calls: the caller supplies the offset and wheel position and
 * must set draw_target first.
 */
#include "title/cart.h"

#include <algorithm>

#include "platform/spans.h"
#include "platform/text.h"

namespace {

enum class Kind : uint8_t { Span, Rect };

// Both x ends are included: a part with x0 equal to x1 is one pixel wide.
struct CartPart {
  Kind kind;
  int16_t row, x0, x1;
  uint8_t colour;
  int16_t rows;  // rectangles only
};

// The row count of 1 is a filler, as draw_cart reads it for rectangles alone.
constexpr CartPart span(int16_t row, int16_t x0, int16_t x1, uint8_t colour) {
  return {Kind::Span, row, x0, x1, colour, 1};
}
// Rows count downward from the first: 13 rows from row 18 end at row 30, just above the seat at
// 31.
constexpr CartPart rect(int16_t row, int16_t x0, int16_t x1, uint8_t colour, int16_t rows) {
  return {Kind::Rect, row, x0, x1, colour, rows};
}

// Figure coordinates: x 150..219, rows 1..49, facing toward larger x. Later
// parts cover earlier ones.
// Grouped by part of the figure, several to a line.
// clang-format off
constexpr CartPart kCart[] = {
    // seat back
    span(17, 154, 156, 2), rect(18, 153, 157, 2, 13),
    // cap, hair, face
    span(1, 167, 172, 2), span(2, 165, 174, 2), span(3, 164, 175, 2), span(4, 166, 175, 2),
    span(5, 163, 166, 3), span(6, 163, 165, 3), span(7, 163, 165, 3), span(8, 164, 165, 3),
    span(5, 167, 173, 1), span(6, 166, 175, 1), span(7, 166, 175, 1), span(8, 166, 173, 1),
    span(9, 167, 172, 1), span(6, 171, 171, 0),
    // neck, shoulders, torso
    span(10, 167, 170, 1), span(10, 164, 166, 3), span(10, 171, 172, 3), rect(11, 163, 173, 3, 16),
    // arm reaching to the wheel, hand
    span(12, 172, 175, 3), span(13, 173, 176, 3), span(14, 174, 177, 3), span(15, 175, 177, 3),
    span(16, 175, 178, 3), span(17, 176, 179, 3), span(18, 177, 180, 3), span(19, 178, 181, 3),
    span(20, 181, 183, 1), span(21, 181, 183, 1),
    // steering wheel and column
    span(17, 182, 183, 2), span(18, 183, 184, 2), span(19, 184, 184, 2), span(20, 184, 185, 2),
    span(21, 185, 185, 2), span(22, 185, 186, 2), rect(23, 185, 186, 2, 12),
    // legs
    rect(27, 164, 181, 3, 4), rect(27, 179, 184, 3, 8),
    // seat
    rect(31, 153, 178, 2, 4),
    // clubs
    span(15, 184, 186, 2), span(16, 186, 186, 2), span(17, 187, 187, 2), span(18, 187, 187, 2),
    span(19, 188, 188, 2), span(20, 188, 188, 2),
    span(16, 188, 190, 2), span(17, 190, 190, 2), span(18, 190, 190, 2), span(19, 190, 190, 2),
    span(20, 190, 190, 2),
    // bag, its rim and straps
    span(21, 188, 196, 2), span(22, 188, 199, 2), span(23, 189, 202, 2), span(24, 190, 205, 2),
    span(25, 192, 208, 2), span(26, 194, 211, 2), span(27, 196, 213, 2), span(28, 198, 215, 2),
    span(29, 200, 216, 2), span(30, 202, 216, 2), span(31, 204, 216, 2), span(32, 206, 216, 2),
    span(33, 208, 216, 2), span(34, 210, 215, 2),
    span(21, 188, 190, 3), span(22, 188, 191, 3), span(23, 189, 191, 3),
    rect(24, 199, 200, 3, 5), rect(27, 207, 208, 3, 7), span(33, 209, 216, 3), span(34, 210, 215, 3),
    // body and its stripe
    span(35, 153, 214, 2), span(36, 151, 217, 2), span(37, 151, 218, 2), rect(38, 151, 219, 2, 7),
    rect(45, 166, 212, 2, 3), span(42, 151, 219, 1),
    // rear bumper, headlamp
    rect(38, 150, 151, 3, 4), rect(37, 217, 219, 1, 3),
    // front wheel
    span(36, 157, 164, 3), span(37, 155, 166, 3), span(38, 154, 167, 3), span(39, 153, 168, 3),
    rect(40, 152, 169, 3, 6), span(46, 153, 168, 3), span(47, 154, 167, 3), span(48, 155, 166, 3),
    span(49, 157, 164, 3),
    span(38, 159, 162, 0), span(39, 157, 164, 0), rect(40, 156, 165, 0, 6), span(46, 157, 164, 0),
    span(47, 159, 162, 0), rect(41, 159, 162, 1, 4),
    // rear wheel
    span(41, 212, 217, 3), span(42, 211, 218, 3), rect(43, 210, 219, 3, 5), span(48, 211, 218, 3),
    span(49, 212, 217, 3),
    span(43, 213, 216, 0), rect(44, 212, 217, 0, 4), span(48, 213, 216, 0), rect(45, 214, 215, 1, 2),
};
// clang-format on

// The turning pixel goes once round the front hub.
struct WheelPixel {
  int16_t row, x;
};
// Starts at the bottom right of the hub and runs left, up, right and down again, which is
// clockwise for a cart facing right; mirroring reverses the turn along with the cart. The pixels
// lie on the colour 0 ring around the hub's centre, where colour 3 shows up.
constexpr WheelPixel kWheelPixels[kWheelPositions] = {
    {46, 162}, {46, 161}, {46, 160}, {46, 159}, {45, 158}, {44, 157}, {43, 157},
    {42, 157}, {41, 157}, {40, 158}, {39, 159}, {39, 160}, {39, 161}, {39, 162},
    {40, 163}, {41, 164}, {42, 164}, {43, 164}, {44, 164}, {45, 163},
};

}  // namespace

void draw_cart(int16_t wheel_index, bool mirrored, int16_t o) {
  // Mirroring swaps the ends: with o at 294, x 150..219 becomes 144..75, so x0 lands to the right
  // of x1 and the fills must accept their ends in either order.
  const auto place = [&](int16_t x) { return static_cast<int16_t>(mirrored ? o - x : x + o); };
  for (const CartPart& part : kCart) {
    const uint8_t fill = solid_fill(part.colour);
    if (part.kind == Kind::Span) {
      fill_span(part.row, place(part.x0), place(part.x1), fill);
    } else {
      fill_rect(part.row, place(part.x0), place(part.x1), fill, part.rows);
    }
  }
  // The clamp keeps the table read in range: an index of 25 uses position 19, the pixel at row 45,
  // x 163.
  const WheelPixel& wheel = kWheelPixels[std::clamp<int>(wheel_index, 0, kWheelPositions - 1)];
  // Comes after the parts, since the hub would otherwise paint over it.
  fill_span(wheel.row, place(wheel.x), place(wheel.x), kColour3);
}
