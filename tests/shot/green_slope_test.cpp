#include "shot/green_slope.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "physics/ball.h"
#include "platform/spans.h"
#include "render/polygon.h"
#include "render/view.h"
#include "shot/screen_fixture.h"

namespace {

using GreenSlope = FreshMachine;

struct Heights {
  int16_t bl, fl, fr, br;
};

// The inset drawn from its corner heights, as the plate's layout gives it.
Screen inset(const Screen& start, Heights h) {
  return picture(start, [h] {
    for (int y = 20; y <= 75; ++y) fill_span(static_cast<int16_t>(y), 32, 163, 0xFF);
    const auto quad = [](std::initializer_list<Point16> corners, uint8_t fill) {
      fill_polygon(corners.begin(), 4, fill);
    };
    quad({{38, int16_t(69 - h.fl)}, {38, 69}, {128, 69}, {128, int16_t(69 - h.fr)}}, 0xAA);
    quad({{128, int16_t(69 - h.fr)}, {128, 69}, {158, 45}, {158, int16_t(45 - h.br)}}, 0xAA);
    quad({{68, int16_t(45 - h.bl)}, {38, int16_t(69 - h.fl)}, {128, int16_t(69 - h.fr)}, {158, int16_t(45 - h.br)}},
         0x00);
    const int16_t m = static_cast<int16_t>((h.bl + h.br) / 2);
    fill_span(static_cast<int16_t>(46 - m), 111, 115, 0xAA);
    fill_span(static_cast<int16_t>(47 - m), 110, 110, 0xAA);
    fill_span(static_cast<int16_t>(47 - m), 116, 116, 0xAA);
    fill_span(static_cast<int16_t>(48 - m), 111, 111, 0xAA);
    fill_span(static_cast<int16_t>(48 - m), 115, 115, 0xAA);
    fill_span(static_cast<int16_t>(48 - m), 112, 114, 0xAA);
    draw_ball(83, static_cast<int16_t>(66 - (h.fl + h.fr + 1) / 2), 0);
  });
}

TEST_F(GreenSlope, PlateTiltsAwayFromTheSlope) {
  struct Case {
    float lateral, depth;
    Heights heights;
  };
  const Case cases[] = {
      {0.0f, 0.0f, {1, 1, 1, 1}},       // flat: level, one pixel above the base line
      {0.0f, 0.5f, {1, 6, 6, 1}},       // falling away: the front corners rise
      {0.4f, -0.7f, {12, 5, 1, 8}},     // a = 4, b = 7
      {-0.8f, 0.3f, {1, 4, 12, 9}},     // a = 8, b = 3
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
    EXPECT_TRUE(same_screen(screen_of(video_memory), inset(before, c.heights))) << c.lateral << " " << c.depth;
  }
}

}  // namespace
