/*
 * Checks the ball's drawing in the play view by comparing video memory with a copy taken
 * beforehand. It covers the ball's shape at each size, the block saved and restored under it, the
 * limits of the view, the splash, and the lie read from the ground's pixels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "state/ball.h"
#include "support/play_view_fixture.h"

namespace {

using Sprite = PlayView;
using Pixels = std::set<std::pair<int, int>>;

Pixels changed_pixels(const uint8_t* before) {
  Pixels changed;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (pixel(video_memory, x, y) != pixel(before, x, y)) changed.insert({x, y});
    }
  }
  return changed;
}

TEST_F(Sprite, BallSizesAndTheBlockSavedUnderThem) {
  struct Case {
    int16_t size;
    Pixels pixels;
  };
  const Case cases[] = {
      {0, {{100, 48}, {101, 48}, {99, 49}, {100, 49}, {101, 49}, {102, 49}, {100, 50}, {101, 50}}},
      {1, {{100, 49}, {101, 49}, {100, 50}, {101, 50}}},
      {2, {{101, 50}}},
      {-1, {{101, 50}}},
  };
  for (const Case& c : cases) {
    // Erasing first takes away any ball still on screen, so the copy below holds bare ground.
    erase_ball();
    fill_rect(40, 90, 110, 0x1D, 20);  // a pattern without the ball's colour
    uint8_t before[kBufferBytes];
    std::memcpy(before, video_memory, sizeof before);
    save_under_ball(101, 50);
    // The saved block starts at scanline 46, byte 24 (pixel 96): four rows above the point and one
    // byte left of the byte holding x 101.
    EXPECT_EQ(ball.ball_save_offset, 23 * 80 + 24);
    draw_ball(101, 50, c.size);
    EXPECT_EQ(changed_pixels(before), c.pixels) << c.size;
    erase_ball();
    // A second erase must change nothing.
    erase_ball();
    EXPECT_EQ(std::memcmp(video_memory, before, sizeof before), 0) << c.size;
  }
}

TEST_F(Sprite, AFlyingBallIsDrawnOnlyInsideTheView) {
  const uint64_t start = frame_count();
  show_flying_ball(100, 60, 1);
  EXPECT_EQ(frame_count() - start, 2u);
  EXPECT_EQ(pixel(video_memory, 174, 169), 0) << "the resting ball is erased";
  EXPECT_EQ(pixel(video_memory, 100, 60), 2);
  // These points lie just outside the left, right, top and bottom limits. The first of them also
  // shows that the ball at (100, 60) has been removed.
  for (auto [sx, sy] : {std::pair{32, 60}, {320, 60}, {100, 18}, {100, 199}}) {
    show_flying_ball(static_cast<int16_t>(sx), static_cast<int16_t>(sy), 0);
    EXPECT_EQ(std::memcmp(video_memory, pristine, sizeof pristine), 0) << sx << "," << sy;
  }
}

TEST_F(Sprite, TheLieIsThePixelPairUnderThePoint) {
  fill_span(100, 32, 319, 0x1B);  // pixels 1 2 3 0 on the even row,
  fill_span(101, 32, 319, 0x1B);  // 0 1 2 3 on the odd
  fill_rect(102, 32, 319, 0x55, 1);
  struct Case {
    int16_t sx, sy;
    uint8_t lie;
  };
  // The lie is two neighbouring 2-bit pixels, starting at an even x. On row 101, x 42 and 43 both
  // read colours 2 and 3, binary 1011 or 0x0B.
  const Case cases[] = {
      {40, 101, 0x01}, {41, 101, 0x01}, {42, 101, 0x0B}, {43, 101, 0x0B},  // odd row
      {40, 100, 0x06}, {42, 100, 0x0C},                                    // even row, rotated
      {60, 102, 0x05},                                                     // water
      {32, 102, 0},    {320, 102, 0},   {60, 199, 0},                      // outside the view
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_lie(c.sx, c.sy), c.lie) << c.sx << "," << c.sy;
    EXPECT_EQ(game.lie_code, c.lie);
  }
}

TEST_F(Sprite, ASplashRisesAndLeavesNothing) {
  const uint64_t start = frame_count();
  start_ball_step();
  finish_ball_step(100, 60, 0, true);
  // The step itself takes 2 frames and the splash adds 6.
  EXPECT_EQ(frame_count() - start, 2u + 6);
  EXPECT_EQ(std::memcmp(video_memory, pristine, sizeof pristine), 0);
}

}  // namespace
