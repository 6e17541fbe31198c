/*
 * Draws the cup, the pole and the flag for a pin whose foot is at (sx, sy), all sized from the
 * pole's height in pixels. The flag is a triangle that points to the side the lateral wind blows
 * and rises with the wind's strength.
 */
#include "render/pin.h"

#include <algorithm>

#include "platform/spans.h"
#include "render/polygon.h"
#include "render/trees.h"
#include "render/view.h"
#include "state/game_state.h"

int16_t cup_half_width;

namespace {

constexpr uint8_t kCupFill = 0xAA;
constexpr uint8_t kStickFill = 0xEE;
constexpr uint8_t kFlagFill = 0xAA;
constexpr double kFlagLength = 0.2;  // of the pole's height
constexpr double kFlagReach = 0.4;   // of height x lateral wind
constexpr int16_t kMinFlagReach = 2;
constexpr int16_t kScreenRows = 200;

}  // namespace

void draw_pin(int16_t sx, int16_t sy, int16_t height) {
  const float hf = static_cast<float>(height);
  const float flag_len = static_cast<float>(hf * kFlagLength);
  // The pole thickens by one pixel per 32 of height: a height of 100 gives w = 3, half = 1 and a
  // cup half width of 3.
  const int16_t w = static_cast<int16_t>(height >> 5);
  const int16_t half = static_cast<int16_t>(w >> 1);
  // Set before the visibility test, so it follows the latest height even when nothing is drawn.
  cup_half_width = static_cast<int16_t>(half + 2);
  if (sy >= kScreenRows || sx <= ClipRect.left || sx >= ClipRect.right) return;

  const int16_t left = static_cast<int16_t>(sx - half);
  fill_span(static_cast<int16_t>(sy - 1), static_cast<int16_t>(left - 1),
            static_cast<int16_t>(left + w + 1), kCupFill);
  fill_span(sy, left, static_cast<int16_t>(left + w), kCupFill);
  // The pole's lowest row is sy - 1, so it overdraws the middle of the cup's upper row.
  fill_rect(static_cast<int16_t>(sy - height), left, static_cast<int16_t>(left + w), kStickFill,
            height);

  int16_t dx = trunc16(static_cast<double>(hf) * game.wind_lateral * kFlagReach);
  const int16_t pole_top = static_cast<int16_t>(sy - height);
  const int16_t lower = static_cast<int16_t>(pole_top + trunc16(flag_len));
  // A strength of 0.5 puts the tip level with the flag's lower corner. For a flag 20 long,
  // strength 1 lifts it by 10 rows and strength 0 drops it by 10.
  const int16_t tip_y =
      static_cast<int16_t>(lower + trunc16((0.5 - game.wind_strength) * flag_len));
  Point16 flag[3];
  if (dx >= 0) {
    const int16_t pole = static_cast<int16_t>(sx + half);
    // Keeps a flag visible in still air, when the triangle would otherwise collapse onto the pole.
    dx = std::max(dx, kMinFlagReach);
    const int16_t tip_x = std::min(static_cast<int16_t>(pole + dx), ClipRect.right);
    flag[0] = {pole, pole_top};
    flag[1] = {pole, lower};
    flag[2] = {tip_x, tip_y};
  } else {
    const int16_t pole = static_cast<int16_t>(sx - half);
    dx = std::min(dx, static_cast<int16_t>(-kMinFlagReach));
    const int16_t tip_x = std::max(static_cast<int16_t>(pole + dx), ClipRect.left);
    // The tip is now on the left, so it comes before the lower pole corner: fill_polygon expects
    // the left side first.
    flag[0] = {pole, pole_top};
    flag[1] = {tip_x, tip_y};
    flag[2] = {pole, lower};
  }
  fill_polygon(flag, 3, kFlagFill);
}
