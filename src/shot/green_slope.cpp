/*
 * Draws a small tilted plate with a cup near its back edge and a ball near its front, showing the
 * slope across and along the line of play. The two slope values become heights for the four
 * corners, and these lift the plate's outline, the cup and the ball alike. The slopes must already
 * be turned into view axes when this runs.
 */
#include "shot/green_slope.h"

#include <cmath>

#include "platform/spans.h"
#include "render/ball_sprite.h"
#include "render/polygon.h"
#include "shot/screen_area.h"
#include "state/game_state.h"

namespace {

constexpr uint8_t kBackground = 0xFF;
constexpr uint8_t kSide = 0xAA;
constexpr uint8_t kTop = 0x00;
constexpr uint8_t kCup = 0xAA;
constexpr double kTiltScale = 10.5;

// Plate corners before tilting.
constexpr int16_t kBackY = 45, kFrontY = 69;
constexpr int16_t kBackLeftX = 68, kFrontLeftX = 38, kFrontRightX = 128, kBackRightX = 158;

struct Heights {
  int16_t back_left, front_left, front_right, back_right;
};

// The corner lying in the direction of the fall stays lowest; its neighbour
// across the width rises by a, along the depth by b, the opposite one by both.
Heights corner_heights(float s, float t) {
  // Truncation leaves slopes below about 0.095 flat. For s = 0.5 and t = -0.3, a is 5, b is 3 and
  // ab is 8, so the front right corner stays lowest and the back left one rises by 8.
  const auto a = static_cast<int16_t>(std::trunc(std::fabs(s) * kTiltScale));
  const auto b = static_cast<int16_t>(std::trunc(std::fabs(t) * kTiltScale));
  const auto ab = static_cast<int16_t>(a + b);
  Heights h{};
  if (s >= 0) {
    h = t >= 0 ? Heights{a, ab, b, 0} : Heights{ab, a, 0, b};
  } else {
    h = t >= 0 ? Heights{0, b, ab, a} : Heights{b, 0, a, ab};
  }
  // The extra pixel gives the plate a visible edge even at its lowest corner.
  return {static_cast<int16_t>(h.back_left + 1), static_cast<int16_t>(h.front_left + 1),
          static_cast<int16_t>(h.front_right + 1), static_cast<int16_t>(h.back_right + 1)};
}

void fill_quad(Point16 p0, Point16 p1, Point16 p2, Point16 p3, uint8_t fill) {
  const Point16 corners[] = {p0, p1, p2, p3};
  fill_polygon(corners, 4, fill);
}

// Screen y grows downward, so a higher corner has a smaller y.
int16_t raised(int16_t y, int16_t height) { return static_cast<int16_t>(y - height); }

}  // namespace

void draw_green_slope() {
  // Clears the inset first, since the plate's outline changes with the slope.
  fill_area(32, 163, 20, 75, kBackground);
  const Heights h = corner_heights(game.slope_lateral, game.slope_depth);
  const Point16 back_left{kBackLeftX, raised(kBackY, h.back_left)};
  const Point16 front_left{kFrontLeftX, raised(kFrontY, h.front_left)};
  const Point16 front_right{kFrontRightX, raised(kFrontY, h.front_right)};
  const Point16 back_right{kBackRightX, raised(kBackY, h.back_right)};
  fill_quad(front_left, {kFrontLeftX, kFrontY}, {kFrontRightX, kFrontY}, front_right, kSide);
  fill_quad(front_right, {kFrontRightX, kFrontY}, {kBackRightX, kBackY}, back_right, kSide);
  // The top goes last so that it covers the sides wherever they overlap.
  fill_quad(back_left, front_left, front_right, back_right, kTop);

  // The cup sits by the back edge and rides on the mean height of the back corners. On a flat
  // green m is 1 and its rows are 45 to 47.
  const int16_t m = static_cast<int16_t>((h.back_left + h.back_right) / 2);
  fill_span(raised(46, m), 111, 115, kCup);
  fill_span(raised(47, m), 110, 110, kCup);
  fill_span(raised(47, m), 116, 116, kCup);
  fill_span(raised(48, m), 111, 111, kCup);
  fill_span(raised(48, m), 115, 115, kCup);
  fill_span(raised(48, m), 112, 114, kCup);

  // The ball takes the front corners' mean, rounded up: 65 on a flat green.
  draw_ball(83, static_cast<int16_t>(66 - (h.front_left + h.front_right + 1) / 2), 0);
}
