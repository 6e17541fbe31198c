#include "shot/wind.h"

#include <cmath>

#include "platform/text.h"
#include "state/game_state.h"

namespace {

constexpr int kInk = 3;
constexpr int kPaper = 2;
constexpr int16_t kMaxShownMph = 10;
// Tangent of 75 degrees: the edge between the sectors next to an axis.
constexpr double kSteepTangent = 3.73;

// Twelfths of a turn, 0 pointing down the screen (into the player's face).
int16_t wind_direction() {
  const double a = std::fabs(game.wind_lateral);
  const double b = std::fabs(game.wind_depth);
  int16_t k = 2;
  if (b > kSteepTangent * a) {
    k = 0;
  } else if (b > a) {
    k = 1;
  } else if (a > kSteepTangent * b) {
    k = 3;
  }
  if (game.wind_lateral < 0) return game.wind_depth < 0 ? k : static_cast<int16_t>(6 - k);
  if (game.wind_depth < 0) return k == 0 ? 0 : static_cast<int16_t>(12 - k);
  return static_cast<int16_t>(6 + k);
}

}  // namespace

void draw_wind() {
  if (game.wind_mph == 0) {
    print_at(280, 0, "no", kInk, kPaper);
  } else {
    const uint8_t speed =
        game.wind_mph >= kMaxShownMph ? kGlyphTen : static_cast<uint8_t>(game.wind_mph);
    glyph_at(272, 0, speed, kInk, kPaper);
    print_at(288, 0, "mph", kInk, kPaper);
    glyph_at(308, 10, static_cast<uint8_t>(kGlyphClockSix + wind_direction()), kInk, kPaper);
  }
  print_at(272, 10, "wind", kInk, kPaper);
}
