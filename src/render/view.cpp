/*
 * Turns map points into screen points in two steps: to_view moves and rotates them into camera
 * axes, then the projections divide by distance. project_ground leaves its scale in
 * view.view_scale, which the others read straight afterwards to size heights. set_view_window must
 * come first to set the near limit.
 */
#include "render/view.h"

#include "state/game_state.h"

ViewState view;

namespace {

// With the eye 500 behind the camera the smallest distance is 3, so the division never meets zero.
constexpr int16_t kNearLimit = -497;
constexpr double kFrustumSlope = 500.0 / 144.0;
constexpr int16_t kCentreColumn = 174;
constexpr int16_t kHorizon = 49;
constexpr double kGroundDrop = 150.0;  // scanlines from the horizon to depth 0
constexpr double kTreeHeight = 240.0;
constexpr double kPinHeight = 76.0;
constexpr int16_t kTreeMaxScanline = 347;
constexpr int16_t kTreeMaxColumn = 640;

}  // namespace

void set_view_window() {
  view.near_limit = kNearLimit;
  view.frustum_slope = static_cast<float>(kFrustumSlope);
  ClipRect = kPlayViewClip;
}

Point16 to_view(int16_t x, int16_t y) {
  const int16_t dx = static_cast<int16_t>(x - game.camera_x);
  const int16_t dy = static_cast<int16_t>(y - game.camera_y);
  const double c = game.view_cos;
  const double s = game.view_sin;
  return {trunc16(dx * c - dy * s), trunc16(dx * s + dy * c)};
}

// Depth 120 gives 500 / 620 = 0.806, so the drop of 120.97 is cut to 120 and the scanline is 169.
// Too near a point yields (0, 0) and scale 0.
Point16 project_ground(int16_t lateral, int16_t depth) {
  if (depth < view.near_limit) {
    view.view_scale = 0.0f;
    return {0, 0};
  }
  const int16_t distance = static_cast<int16_t>(depth + kEyeDistance);
  view.view_scale = static_cast<float>(500.0 / distance);
  const double scale = view.view_scale;
  return {static_cast<int16_t>(trunc16(lateral * scale) + kCentreColumn),
          static_cast<int16_t>(trunc16(scale * kGroundDrop) + kHorizon)};
}

RaisedPoint project_raised(int16_t lateral, int16_t depth, int16_t height) {
  const Point16 ground = project_ground(lateral, depth);
  const double scale = view.view_scale;
  return {ground.x, static_cast<int16_t>(ground.y - trunc16(height * scale)), ground.y};
}

void project_tree(int16_t lateral, int16_t depth, ScreenFigure& out) {
  if (depth < kBallDepth) {
    out.size = 0;
    return;
  }
  const Point16 base = project_ground(lateral, depth);
  out.sx = base.x;
  out.sy = base.y;
  const bool off_view = base.y >= kTreeMaxScanline || base.x > kTreeMaxColumn || base.x < 0;
  // At depth 120 the size is 193; at depth 500 the scale is 0.5 and the size 120.
  out.size = off_view ? int16_t{0} : trunc16(static_cast<double>(view.view_scale) * kTreeHeight);
}

ScreenFigure project_pin(int16_t lateral, int16_t depth) {
  const Point16 foot = project_ground(lateral, depth);
  return {foot.x, foot.y, trunc16(static_cast<double>(view.view_scale) * kPinHeight)};
}

void reset_view() { view = ViewState{}; }
