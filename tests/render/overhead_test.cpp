#include "render/overhead.h"

#include <gtest/gtest.h>

#include "course/hole_data.h"
#include "physics/water.h"
#include "platform/spans.h"
#include "state/ball.h"
#include "support/machine_fixture.h"

namespace {

using Overhead = FreshMachine;

void set_box(int16_t min_x, int16_t max_x, int16_t min_y, int16_t max_y) {
  hole.min_x = min_x;
  hole.max_x = max_x;
  hole.min_y = min_y;
  hole.max_y = max_y;
  fit_overhead();
}

TEST_F(Overhead, FitsTheBoxAndCentresIt) {
  set_box(0, 400, 0, 3200);
  EXPECT_EQ(overhead.units_per_col, 11);
  EXPECT_EQ(overhead.units_per_row, 13);
  EXPECT_EQ(overhead.origin_col, 15);
  EXPECT_EQ(overhead.origin_row, 85);
  set_box(50, 50, -7, -7);
  EXPECT_EQ(overhead.units_per_col, 1);
  EXPECT_EQ(overhead.units_per_row, 1);
  EXPECT_EQ(overhead.origin_col, 160);
  EXPECT_EQ(overhead.origin_row, 100);
  set_box(0, 4000, 0, 100);  // tall boxes widen the columns instead
  EXPECT_EQ(overhead.units_per_row, 21);
  EXPECT_EQ(overhead.units_per_col, 16);
}

TEST_F(Overhead, MapsBothWays) {
  set_box(-200, 200, 1000, 4200);
  const Point16 p = to_overhead(100, 2000);
  EXPECT_EQ(p,
            (Point16{static_cast<int16_t>(1000 / 11 + 15), static_cast<int16_t>(300 / 13 + 85)}));
  EXPECT_EQ(from_overhead(p.x, p.y),
            (Point16{static_cast<int16_t>(23 * 13 - 200), static_cast<int16_t>(90 * 11 + 1000)}));
}

class Water : public Overhead {
 protected:
  void SetUp() override {
    Overhead::SetUp();
    set_box(0, 199, 0, 319);  // one world unit per pixel; world (x, y) is pixel (y + 1, x + 1)
  }
  // Water on the map under world row x, columns y0..y1.
  void water(int16_t x, int16_t y0, int16_t y1) {
    mask_mode = 1;
    fill_span(static_cast<int16_t>(x + 1), static_cast<int16_t>(y0 + 1),
              static_cast<int16_t>(y1 + 1), 0x55);
    mask_mode = 0;
  }
};

TEST_F(Water, MaskAtLooksUpTheOverheadPixel) {
  water(50, 100, 110);
  EXPECT_EQ(mask_at(50, 100), 1);  // world x runs down the map, y across it
  EXPECT_EQ(mask_at(50, 111), 0);
  EXPECT_EQ(mask_at(51, 105), 0);
  EXPECT_EQ(mask_at(-30000, 5), 0);
}

TEST_F(Water, NudgeMovesAwayFromWaterOnOneSide) {
  struct Case {
    int16_t x0, x1;    // water on row 60
    int16_t expect_y;  // end point's new column (world y)
  } cases[] = {{100, 119, 121}, {121, 140, 119}, {100, 140, 120}, {118, 119, 120}};
  for (const Case& c : cases) {
    clear_mask_plane();
    water(60, c.x0, c.x1);
    if (c.x0 == 118) water(60, 122, 122);  // water two to the right blocks the move
    ball.shot_end_point = {60, 120};
    nudge_from_water();
    EXPECT_EQ(ball.shot_end_point, (Point16{60, c.expect_y})) << c.x0;
  }
}

TEST_F(Water, NudgeSnapsToTheGrid) {
  set_box(0, 1990, 0, 3190);  // 10 units a column, 12 a row
  ball.shot_end_point = {125, 137};
  nudge_from_water();
  EXPECT_EQ(ball.shot_end_point, (Point16{120, 130}));
}

}  // namespace
