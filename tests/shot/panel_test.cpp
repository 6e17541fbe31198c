#include <gtest/gtest.h>

#include "shot/screen_fixture.h"
#include "shot/turn.h"

namespace {

using Panel = FreshMachine;

// The panel's colour at (x, y), straight from its layout: later areas lie over
// earlier ones; -1 where the panel leaves the screen alone.
int panel_colour(int x, int y) {
  struct Area {
    int x0, x1, y0, y1, colour;
  };
  static constexpr Area kAreas[] = {
      {0, 319, 0, 19, 2},  {0, 31, 20, 199, 2}, {316, 319, 20, 197, 2}, {0, 319, 190, 199, 2},
      {8, 27, 48, 167, 1}, {8, 27, 20, 47, 0},  {8, 27, 169, 195, 0},
  };
  static constexpr int kTicks[] = {168, 130, 114, 102, 92, 83, 75, 68, 61, 54, 48};
  int colour = -1;
  for (const Area& a : kAreas) {
    if (x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1) colour = a.colour;
  }
  for (int t : kTicks) {
    if (y == t && x >= 8 && x <= 27) colour = 3;
  }
  return colour;
}

TEST_F(Panel, FrameAndMeterScale) {
  fill_rows(0, kScreenBytes, 0, 1, 0xE4);  // pixels 3, 2, 1, 0: shows what is left alone
  const Screen before = screen_of(video_memory);
  draw_panel();
  Screen expected = before;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (panel_colour(x, y) >= 0) set_pixel(expected, x, y, panel_colour(x, y));
    }
  }
  EXPECT_TRUE(same_screen(screen_of(video_memory), expected));
}

}  // namespace
