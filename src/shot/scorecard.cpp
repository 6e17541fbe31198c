/*
 * Draws the strip with the current nine holes, the wind and the current player's row, and supplies
 * the glyph and total helpers that the card of all players uses too. Header and strokes both pick
 * their nine from current_hole, so they switch together at the tenth hole. Nothing is erased here,
 * so cells without strokes keep what was on the screen.
 */
#include "shot/scorecard.h"

#include <algorithm>
#include <cstring>

#include "platform/text.h"
#include "shot/digits.h"
#include "shot/wind.h"
#include "state/game_state.h"

namespace {

constexpr int kHeaderInk = 1;
constexpr int kRowInk = 3;
constexpr int kPaper = 2;
constexpr int16_t kHalf = 9;
constexpr int kColumnWidth = 16;
constexpr int kHeaderX = 64;  // hole i of the half stands at kHeaderX + 16 i
constexpr int kRowStrokesX = 72;
constexpr int kTotalX = 224;
constexpr int kDigitWidth = 8;
constexpr int16_t kRowX = 8;
constexpr int16_t kRowY = 10;

}  // namespace

uint8_t hole_number_glyph(int number) {
  // Needs the glyphs for 10 to 18 to follow one another: hole 18 is kGlyphTen + 8.
  return static_cast<uint8_t>(number < 10 ? number : kGlyphTen + number - 10);
}

uint8_t stroke_glyph(int16_t strokes) {
  return strokes >= 10 ? kGlyphTen : static_cast<uint8_t>(strokes);
}

int hole_in_progress() { return std::clamp<int>(game.current_hole, 0, kHoles - 1); }

int16_t running_total(const PlayerRecord& p) {
  // A finished player's total is taken as it stands; adding the current hole would count those
  // strokes again.
  if (p.finished) return p.total;
  return static_cast<int16_t>(p.total + p.strokes[hole_in_progress()]);
}

void draw_total(int x, int y, int16_t total, int ink, int paper) {
  const Digits d = split_digits(total);
  if (d.hundreds != 0) glyph_at(x, y, static_cast<uint8_t>(d.hundreds), ink, paper);
  // The tens stay when there are hundreds, so 105 keeps its zero, while 72 leaves the first cell
  // untouched.
  if (d.hundreds != 0 || d.tens != 0) {
    glyph_at(x + kDigitWidth, y, static_cast<uint8_t>(d.tens), ink, paper);
  }
  glyph_at(x + 2 * kDigitWidth, y, static_cast<uint8_t>(d.units), ink, paper);
}

void draw_scorecard() {
  const int first = game.current_hole < kHalf ? 0 : kHalf;
  for (int i = 1; i <= kHalf; ++i) {
    glyph_at(kHeaderX + kColumnWidth * i, 0, hole_number_glyph(first + i), kHeaderInk, kPaper);
  }
  print_at(kTotalX, 0, "total", kHeaderInk, kPaper);
  draw_wind();
  draw_score_row(kRowX, kRowY, game.current_player);
}

void draw_score_row(int16_t x0, int16_t y0, int16_t player) {
  const PlayerRecord& p = players[player];
  const int first = game.current_hole < kHalf ? 0 : kHalf;
  // With current_hole 11, first is 9 and the loop covers indices 9 to 11, holes 10 to 12.
  for (int h = first; h <= hole_in_progress(); ++h) {
    const int16_t s = p.strokes[h];
    if (s <= 0) continue;
    // Row x 8 plus 72 gives 80, right under the first header glyph at 64 + 16.
    glyph_at(x0 + kRowStrokesX + kColumnWidth * (h - first), y0, stroke_glyph(s), kRowInk, kPaper);
  }
  draw_total(x0 + kTotalX, y0, running_total(p), kRowInk, kPaper);

  char name[kNameChars + 1] = {};
  std::memcpy(name, p.name, kNameChars);
  print_at(x0, y0, name, kRowInk, kPaper);
}
