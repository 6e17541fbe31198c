/*
 * Checks the aim geometry and the screen marker that steers it. Coarse turns rotate the aim point
 * about the ball and recompute the distance. Fine steps shift only the marker, 8 pixels each,
 * until a push past the sixteenth turns the view and centres the marker again. The marker tests
 * compare video memory, so they lay down a known band before the first draw.
 */
#include "shot/aim.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform.h"
#include "shot/screen_fixture.h"
#include "state/game_state.h"

namespace {

using Aim = FreshMachine;

void place(int16_t bx, int16_t by, int16_t ax, int16_t ay) {
  game.ball_x = bx;
  game.ball_y = by;
  game.aim_x = ax;
  game.aim_y = ay;
  compute_aim();
}

TEST_F(Aim, CameraStandsBehindTheBallOnTheAimLine) {
  struct Case {
    int16_t bx, by, ax, ay;
    double distance;
    int16_t cx, cy;
    float sin, cos;
  };
  // The camera stands 120 units behind the ball. In the second case the direction is (0.6, 0.8),
  // so it is at 100 - 72 = 28 and 100 - 96 = 4. In the fourth the offsets 102.9 and 61.7 lose
  // their fractions first, giving -2 and 39.
  const Case cases[] = {
      {0, 0, 0, 1200, 1200, 0, -120, 0.0f, 1.0f},
      {100, 100, 400, 500, 500, 28, 4, 0.6f, 0.8f},  // smaller component through the ratio
      {100, 100, -200, -300, 500, 172, 196, -0.6f, -0.8f},
      {100, 100, 600, 400, std::sqrt(340000.0), -2, 39, 0.857492925f, 0.514495755f},
      {7, 9, 7, 9, 0, 7, 9, 0.0f, 0.0f},  // ball on the aim point
  };
  for (const Case& c : cases) {
    place(c.bx, c.by, c.ax, c.ay);
    EXPECT_DOUBLE_EQ(game.aim_distance, c.distance);
    EXPECT_EQ(game.camera_x, c.cx) << c.ax << "," << c.ay;
    EXPECT_EQ(game.camera_y, c.cy) << c.ax << "," << c.ay;
    EXPECT_FLOAT_EQ(game.view_sin, c.sin);
    EXPECT_FLOAT_EQ(game.view_cos, c.cos);
  }
}

TEST_F(Aim, CoarseTurnsRotateAboutTheBall) {
  place(1000, 1000, 1000, 4000);
  turn_aim(1);
  EXPECT_GT(game.aim_x, 1000) << "a right turn moves the aim to positive lateral";
  EXPECT_NEAR(game.aim_distance, 3000, 2);
  // The lateral part comes first in atan2, so the angle is measured from straight ahead. The
  // tolerances allow for whole-number aim coordinates.
  EXPECT_NEAR(std::atan2(game.aim_x - 1000, game.aim_y - 1000), 0.2618, 0.01) << "about 15 degrees";
  turn_aim(-1);
  EXPECT_NEAR(game.aim_x, 1000, 2);
  EXPECT_NEAR(game.aim_y, 4000, 2);
}

TEST_F(Aim, ShortAimTurnsByARightAngle) {
  place(0, 0, 0, 10);
  turn_aim(1);  // a = 13.23 exceeds the distance, so only the lateral part is left
  EXPECT_EQ(game.aim_x, 13);
  EXPECT_EQ(game.aim_y, 0);
  EXPECT_DOUBLE_EQ(game.aim_distance, 13);
}

// Rows 20..22 of the marker's band, with a pattern that shows what was restored.
Screen patterned_band() {
  // Neighbouring bytes and rows differ, so bytes put back one place off would show.
  for (int16_t y = 20; y <= 22; ++y) {
    for (int b = 0; b < 80; ++b)
      target_byte(static_cast<uint16_t>(pixel_offset(0, y) + b)) = static_cast<uint8_t>(b + y);
  }
  return screen_of(video_memory);
}

Screen with_marker_at(const Screen& band, int x) {
  Screen s = band;
  for (int p = 0; p < 4; ++p) {
    set_pixel(s, x + p, 20, 2);
    set_pixel(s, x + p, 21, p == 0 || p == 3 ? 2 : 3);
    set_pixel(s, x + p, 22, 2);
  }
  return s;
}

TEST_F(Aim, FineStepsMoveOnlyTheMarker) {
  const Screen band = patterned_band();
  game.aim_fine = 0;
  draw_aim_marker();
  EXPECT_TRUE(same_screen(screen_of(video_memory), with_marker_at(band, 172)));
  for (int i = 0; i < 16; ++i) aim_right();
  EXPECT_EQ(game.aim_fine, 16);
  EXPECT_TRUE(same_screen(screen_of(video_memory), with_marker_at(band, 300)));
  for (int i = 0; i < 32; ++i) aim_left();
  EXPECT_TRUE(same_screen(screen_of(video_memory), with_marker_at(band, 44)));
  // The second erase must change nothing, even with no marker on the screen.
  erase_aim_marker();
  erase_aim_marker();
  EXPECT_TRUE(same_screen(screen_of(video_memory), band));
}

TEST_F(Aim, PushingPastTheEndTurnsTheViewAndCentresTheMarker) {
  place(0, 0, 0, 3000);
  patterned_band();
  draw_aim_marker();
  // Sixteen steps reach the end and the seventeenth turns the view by about 15 degrees: 3000 * sin
  // 15 is about 776, hence the bound of 700.
  for (int i = 0; i < 17; ++i) aim_right();
  EXPECT_EQ(game.aim_fine, 0);
  EXPECT_EQ(game.aim_turns, 1);
  EXPECT_GT(game.aim_x, 700);
  const Screen after = screen_of(video_memory);
  for (int x = 168; x < 180; ++x) {
    for (int y = 20; y <= 22; ++y) {
      // -1 leaves the pixels beside the marker unchecked.
      const int expected = x < 172 || x > 175 ? -1 : (y == 21 && x != 172 && x != 175 ? 3 : 2);
      if (expected >= 0) {
        EXPECT_EQ(pixel(after.data(), x, y), expected) << x << "," << y;
      }
    }
  }
  for (int i = 0; i < 17; ++i) aim_left();
  EXPECT_EQ(game.aim_turns, 0);
  EXPECT_NEAR(game.aim_x, 0, 2);
}

}  // namespace
