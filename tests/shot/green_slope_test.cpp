#include "shot/green_slope.h"

#include <gtest/gtest.h>

#include "render/view.h"
#include "shot/shot_pictures.h"
#include "state/game_state.h"

namespace {

using GreenSlope = FreshMachine;

TEST_F(GreenSlope, PlateTiltsAwayFromTheSlope) {
  struct Case {
    float lateral, depth;
    PlateHeights heights;
  };
  const Case cases[] = {
      {0.0f, 0.0f, {1, 1, 1, 1}},    // flat: level, one pixel above the base line
      {0.0f, 0.5f, {1, 6, 6, 1}},    // falling away: the front corners rise
      {0.4f, -0.7f, {12, 5, 1, 8}},  // a = 4, b = 7
      {-0.8f, 0.3f, {1, 4, 12, 9}},  // a = 8, b = 3
      {-0.8f, -0.3f, {4, 1, 9, 12}},
      {0.99f, 0.99f, {11, 21, 11, 1}},  // the steepest plate stays inside the inset
  };
  set_view_window();
  for (const Case& c : cases) {
    fill_rows(0, kScreenBytes, 0, 1, 0x1B);
    const Screen before = screen_of(video_memory);
    game.slope_lateral = c.lateral;
    game.slope_depth = c.depth;
    draw_green_slope();
    EXPECT_TRUE(same_screen(screen_of(video_memory), green_inset(before, c.heights)))
        << c.lateral << " " << c.depth;
  }
}

}  // namespace
