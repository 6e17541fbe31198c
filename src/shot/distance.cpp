/*
 * Turns the aim distance into digits and prints them with their unit on the bottom line.
 * update_distance computes and stores the digits, while draw_distance only repeats the stored
 * ones, so it can run after any screen that covered the line.
 */
#include "shot/distance.h"

#include "platform/text.h"
#include "shot/digits.h"
#include "state/game_state.h"

namespace {

constexpr double kUnitsPerFoot = 4.0;
constexpr double kUnitsPerYard = 12.0;
constexpr int kInk = 3;
constexpr int kPaper = 2;
constexpr int kLineY = 192;
constexpr int kHundredsX = 224;
constexpr int kTensX = 232;
constexpr int kUnitsX = 240;
constexpr int kWordX = 252;

// The digits shown, kept from the last update so that a redraw after the help
// screen or the overhead map shows the same number.
struct ShownDistance {
  int16_t hundreds, tens, units;
};
ShownDistance shown;

}  // namespace

void update_distance() {
  const double unit = game.on_green ? kUnitsPerFoot : kUnitsPerYard;
  // The fraction is cut off: 1234 units off the green are 102 yards, and 300 on it are 75 feet.
  const Digits d = split_digits(static_cast<int16_t>(game.aim_distance / unit));
  shown = {d.hundreds, d.tens, d.units};
  draw_distance();
}

void draw_distance() {
  const bool no_hundreds = shown.hundreds == 0;
  // A zero in the tens is blanked only without hundreds, so 102 keeps its middle digit.
  const bool no_tens = no_hundreds && shown.tens == 0;
  glyph_at(kHundredsX, kLineY, no_hundreds ? kGlyphBlank : static_cast<uint8_t>(shown.hundreds),
           kInk, kPaper);
  glyph_at(kTensX, kLineY, no_tens ? kGlyphBlank : static_cast<uint8_t>(shown.tens), kInk, kPaper);
  glyph_at(kUnitsX, kLineY, static_cast<uint8_t>(shown.units), kInk, kPaper);
  const char* word = "yards";
  // The trailing space covers the last letter of "yards".
  if (game.on_green) word = no_tens && shown.units == 1 ? "foot " : "feet ";
  print_at(kWordX, kLineY, word, kInk, kPaper);
}

void reset_distance() { shown = {}; }
