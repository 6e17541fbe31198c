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

uint8_t hole_number_glyph(int number) {
  return static_cast<uint8_t>(number < 10 ? number : kGlyphTen + number - 10);
}

}  // namespace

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
  // The hole in progress, kept inside the card whatever current_hole holds.
  const int current = std::clamp<int>(game.current_hole, 0, kHoles - 1);
  for (int h = first; h <= current; ++h) {
    const int16_t s = p.strokes[h];
    if (s <= 0) continue;
    const uint8_t glyph = s >= 10 ? kGlyphTen : static_cast<uint8_t>(s);
    glyph_at(x0 + kRowStrokesX + kColumnWidth * (h - first), y0, glyph, kRowInk, kPaper);
  }

  int16_t total = p.total;
  if (!p.finished) total = static_cast<int16_t>(total + p.strokes[current]);
  const Digits d = split_digits(total);
  const int x = x0 + kTotalX;
  if (d.hundreds != 0) glyph_at(x, y0, static_cast<uint8_t>(d.hundreds), kRowInk, kPaper);
  if (d.hundreds != 0 || d.tens != 0) {
    glyph_at(x + kDigitWidth, y0, static_cast<uint8_t>(d.tens), kRowInk, kPaper);
  }
  glyph_at(x + 2 * kDigitWidth, y0, static_cast<uint8_t>(d.units), kRowInk, kPaper);

  char name[kNameChars + 1] = {};
  std::memcpy(name, p.name, kNameChars);
  print_at(x0, y0, name, kRowInk, kPaper);
}
