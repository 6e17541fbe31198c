/*
 * Compares the whole screen after drawing the panel over a pattern, so a stray write fails as well
 * as a wrong colour.
 */
#include <gtest/gtest.h>

#include "shot/panel.h"
#include "shot/shot_pictures.h"
#include "shot/turn.h"

namespace {

using Panel = FreshMachine;

TEST_F(Panel, FrameAndMeterScale) {
  fill_rows(0, kScreenBytes, 0, 1, 0xE4);  // pixels 3, 2, 1, 0: shows what is left alone
  const Screen before = screen_of(video_memory);
  draw_panel();
  Screen expected = before;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      // A negative colour marks a pixel the panel must not touch.
      if (panel_colour(x, y) >= 0) set_pixel(expected, x, y, panel_colour(x, y));
    }
  }
  EXPECT_TRUE(same_screen(screen_of(video_memory), expected));
}

}  // namespace
