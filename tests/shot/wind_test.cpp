#include "shot/wind.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "shot/screen_fixture.h"
#include "state/game_state.h"

namespace {

using Wind = FreshMachine;

TEST_F(Wind, SpeedAndArrowRelativeToTheLineOfPlay) {
  struct Case {
    int16_t mph;
    float lateral, depth;
    int twelfths;  // direction of the arrow, 0 = down the screen; -1 for none
  };
  const Case cases[] = {
      {0, 0.3f, 0.9f, -1},   // calm: "no" and no arrow
      {10, 0.0f, -1.0f, 0},  // ten shows as the "10" glyph; straight against the player
      {3, 0.0f, 1.0f, 6},    // straight behind
      {3, 1.0f, 0.0f, 9},    // from the left, blowing right
      {3, -1.0f, 0.0f, 3},  {3, 0.2f, -0.9f, 0},  // within 15 degrees of the line
      {3, 0.5f, -0.8f, 11}, {3, 0.8f, -0.5f, 10}, {3, 0.9f, 0.2f, 9},
      {3, -0.5f, -0.8f, 1}, {3, -0.8f, 0.5f, 4},  {3, 0.5f, 0.8f, 7},
  };
  for (const Case& c : cases) {
    game.wind_mph = c.mph;
    game.wind_lateral = c.lateral;
    game.wind_depth = c.depth;
    const Screen before = screen_of(video_memory);
    draw_wind();
    const Screen expected = picture(before, [&] {
      if (c.mph == 0) {
        print_at(280, 0, "no", 3, 2);
      } else {
        glyph_at(272, 0, c.mph >= 10 ? kGlyphTen : static_cast<uint8_t>(c.mph), 3, 2);
        print_at(288, 0, "mph", 3, 2);
        glyph_at(308, 10, static_cast<uint8_t>(50 + c.twelfths), 3, 2);
      }
      print_at(272, 10, "wind", 3, 2);
    });
    EXPECT_TRUE(same_screen(screen_of(video_memory), expected))
        << c.mph << " " << c.lateral << " " << c.depth;
    fill_rows(0, kScreenBytes, 0, 1, 0);
  }
}

}  // namespace
