/*
 * Turns the player's aim and keeps the camera, the view direction and an on-screen marker in step
 * with it. aim_left and aim_right shift the marker in fine steps; past the limit coarse_turn
 * swings the aim point itself and redraws the scene. turn_aim works from the distance and
 * direction that compute_aim left in game, so compute_aim must have run for the present ball and
 * aim point.
 */
#include "shot/aim.h"

#include <cmath>
#include <cstdlib>

#include "platform/platform.h"
#include "shot/play_view.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

constexpr double kCameraBack = 120.0;
constexpr double kTurnReachBias = 41.666666666666664;
constexpr double kTurnReach = 500.0;
constexpr double kTurnStep = 128.0;
constexpr int16_t kFineLimit = 16;
constexpr int16_t kMarkerTop = 20;
constexpr int kMarkerRows = 3;
constexpr int kMarkerCentreByte = 172 / 4;
constexpr int kFineStepBytes = 2;        // 8 pixels per fine step
constexpr uint8_t kMarkerEdge = 0xAA;    // colour 2 in all four pixels
constexpr uint8_t kMarkerMiddle = 0xBE;  // colours 2, 3, 3, 2

struct AimMarker {
  uint16_t offsets[kMarkerRows];
  uint8_t saved[kMarkerRows];
  bool placed;  // nothing to restore before the first drawing
};
AimMarker marker;

// A quotient of the aim geometry; 0 when the ball lies on the aim point.
double ratio(double numerator, double denominator) {
  return denominator == 0 ? 0.0 : numerator / denominator;
}

int16_t behind(int16_t from, double amount) {
  return static_cast<int16_t>(from - static_cast<int32_t>(std::trunc(amount)));
}

void coarse_turn(int16_t k) {
  game.aim_fine = 0;
  // The view has to turn before the scene is drawn, and the marker comes last, on top. It is drawn
  // rather than moved, because restoring its saved bytes would put pixels of the old scene into
  // the new one.
  game.aim_turns = static_cast<int16_t>(game.aim_turns + k);
  turn_aim(k);
  draw_hole_scene();
  draw_aim_marker();
}

}  // namespace

void compute_aim() {
  const int32_t dx = game.aim_x - game.ball_x;
  const int32_t dy = game.aim_y - game.ball_y;
  game.aim_distance = game_sqrt(static_cast<double>(dy) * dy + static_cast<double>(dx) * dx);
  // The larger component is placed directly and the smaller through the ratio.
  if (std::abs(dx) < std::abs(dy)) {
    const double t = ratio(dx, dy);
    // With dx 30, dy 40 and distance 50, k is 96 and t is 0.75: the camera sits 96 behind the ball
    // in y and 72 in x.
    const double k = ratio(dy * kCameraBack, game.aim_distance);
    game.camera_y = behind(game.ball_y, k);
    game.camera_x = behind(game.ball_x, k * t);
  } else {
    const double t = ratio(dy, dx);
    const double k = ratio(dx * kCameraBack, game.aim_distance);
    game.camera_x = behind(game.ball_x, k);
    game.camera_y = behind(game.ball_y, k * t);
  }
  // The angle is measured from the y axis, so the cosine comes from dy and the sine from dx.
  game.view_cos = static_cast<float>(ratio(dy, game.aim_distance));
  game.view_sin = static_cast<float>(ratio(dx, game.aim_distance));
}

void turn_aim(int16_t k) {
  const double d = game.aim_distance;
  // For one turn, a is the sideways part and b the forward part, with a² + b² = d², so the
  // distance holds apart from truncation. At d = 500, a is about 138.7 and b about 480.4.
  const double a = (d + kTurnReachBias) / kTurnReach * kTurnStep;
  const double b = game_sqrt(d * d - a * a);
  game.aim_x = static_cast<int16_t>(
      game.ball_x + static_cast<int32_t>(std::trunc(b * game.view_sin + k * a * game.view_cos)));
  game.aim_y = static_cast<int16_t>(
      game.ball_y + static_cast<int32_t>(std::trunc(b * game.view_cos - k * a * game.view_sin)));
  compute_aim();
}

void aim_left() {
  // From the centre, 16 presses only move the marker; the 17th turns the view and centres the
  // marker again.
  if (game.aim_fine > -kFineLimit) {
    --game.aim_fine;
    move_aim_marker();
  } else {
    coarse_turn(-1);
  }
}

void aim_right() {
  if (game.aim_fine < kFineLimit) {
    ++game.aim_fine;
    move_aim_marker();
  } else {
    coarse_turn(1);
  }
}

void draw_aim_marker() {
  // The column runs from byte 43 - 32 = 11 to 43 + 32 = 75.
  const int column = kMarkerCentreByte + kFineStepBytes * game.aim_fine;
  for (int r = 0; r < kMarkerRows; ++r) {
    const uint16_t offset =
        static_cast<uint16_t>(pixel_offset(0, static_cast<int16_t>(kMarkerTop + r)) + column);
    marker.offsets[r] = offset;
    marker.saved[r] = target_byte(offset);
    target_byte(offset) = r == 1 ? kMarkerMiddle : kMarkerEdge;
  }
  marker.placed = true;
}

void erase_aim_marker() {
  if (!marker.placed) return;
  for (int r = 0; r < kMarkerRows; ++r) target_byte(marker.offsets[r]) = marker.saved[r];
}

void move_aim_marker() {
  wait_retrace();
  // Drawing replaces the saved offsets and bytes, so the old marker must be erased first or it
  // would stay on screen.
  erase_aim_marker();
  draw_aim_marker();
}

// Clears placed, so the next erase does not write old bytes over whatever is shown by then.
void reset_aim() { marker = AimMarker{}; }
