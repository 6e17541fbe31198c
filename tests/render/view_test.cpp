/*
 * Follows points from the world to the screen: rotation about the camera into lateral and depth,
 * projection to a column and row, and clipping of outlines while they are still in view
 * coordinates. The eye sits 500 units behind depth 0, so the scale is 500 / (depth + 500). The
 * fixture calls set_view_window first, since the tests rely on the limits and slope it sets.
 */
#include "render/view.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/clip.h"
#include "render/polygon.h"
#include "state/game_state.h"
#include "support/machine_fixture.h"

namespace {

class View : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    set_view_window();
  }
};

TEST_F(View, WindowAndConstants) {
  EXPECT_EQ(view.near_limit, -497);
  // This is 500 / 144: lateral 144 is the side edge at depth 0, and elsewhere the edge is (depth +
  // 500) / slope.
  EXPECT_EQ(view.frustum_slope, static_cast<float>(3.4722222222222223));
  EXPECT_EQ(ClipRect.left, 32);
  EXPECT_EQ(ClipRect.right, 320);
  EXPECT_EQ(ClipRect.top, 18);
  EXPECT_EQ(ClipRect.bottom, 199);
}

TEST_F(View, GroundProjections) {
  // The column is 174 + lateral * scale and the row 49 + 150 * scale: depth 1000 gives scale 1/3
  // and row 99. The last two cases straddle the near limit: -497 still divides by 3, while -498
  // yields a zero point and a zero scale.
  struct Case {
    int16_t lateral, depth, sx, sy;
    float scale;
  } cases[] = {
      {0, 0, 174, 199, 1.0f},
      {0, 1000, 174, 99, static_cast<float>(500.0 / 1500)},
      {144, 0, 318, 199, 1.0f},
      {-144, 0, 30, 199, 1.0f},
      {0, 30000, 174, 51, static_cast<float>(500.0 / 30500)},
      {50, -497, static_cast<int16_t>(174 + 50 * 500 / 3), 49 + 25000,
       static_cast<float>(500.0 / 3)},
      {50, -498, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    const Point16 p = project_ground(c.lateral, c.depth);
    EXPECT_EQ(p, (Point16{c.sx, c.sy})) << c.lateral << "," << c.depth;
    EXPECT_EQ(view.view_scale, c.scale) << c.depth;
  }
}

TEST_F(View, RaisedTreeAndPin) {
  const RaisedPoint ball = project_raised(0, kBallDepth, 0);
  EXPECT_EQ(ball.sx, 174);
  EXPECT_EQ(ball.sy, 169);
  EXPECT_EQ(ball.ground_sy, 169);
  // Depth 500 has scale 0.5: the ground is at 49 + 75 = 124, and height 100 lifts the point 50
  // rows.
  const RaisedPoint up = project_raised(0, 500, 100);
  EXPECT_EQ(up.ground_sy, 124);
  EXPECT_EQ(up.sy, 74);

  ScreenFigure tree{-7, -7, -7};
  project_tree(0, 119, tree);
  EXPECT_EQ(tree.size, 0);
  EXPECT_EQ(tree.sx, -7);  // nearer than the ball: base not written
  project_tree(0, 120, tree);
  EXPECT_EQ(tree.size, 240 * 500 / 620);
  // Unlike the too-near case, this one writes the base, near column -390, and reports size 0.
  project_tree(-700, 120, tree);  // off the left of the screen
  EXPECT_EQ(tree.size, 0);
  EXPECT_LT(tree.sx, 0);

  EXPECT_EQ(project_pin(0, 500).size, 38);
  EXPECT_EQ(project_pin(0, -600).size, 0);
}

TEST_F(View, RotatesAboutTheCamera) {
  game.camera_x = 100;
  game.camera_y = 200;
  game.view_sin = 1.0f;  // looking along +x
  game.view_cos = 0.0f;
  // Lateral is dx * cos - dy * sin and depth is dx * sin + dy * cos; dx 50 and dy 0 give (0, 50).
  EXPECT_EQ(to_view(150, 200), (Point16{0, 50}));
  EXPECT_EQ(to_view(100, 170), (Point16{30, 0}));  // -y is to the right
  game.view_sin = 0.6f;
  game.view_cos = 0.8f;
  // dx 10, dy 20: lateral 8 - 12 = -4 (rounding of the floats cuts toward zero)
  const Point16 v = to_view(110, 220);
  EXPECT_EQ(v.x,
            static_cast<int16_t>(10 * static_cast<double>(0.8f) - 20 * static_cast<double>(0.6f)));
  EXPECT_EQ(v.y,
            static_cast<int16_t>(10 * static_cast<double>(0.6f) + 20 * static_cast<double>(0.8f)));
}

TEST(Trunc16, CutsTowardZeroAndKeepsLow16Bits) {
  EXPECT_EQ(trunc16(-2.9), -2);
  EXPECT_EQ(trunc16(2.9), 2);
  EXPECT_EQ(trunc16(65537.5), 1);
  // 0.0 / 0.0 is NaN. A plain C++ cast of NaN or of an out-of-range value is undefined, so the
  // results are pinned here.
  EXPECT_EQ(trunc16(0.0 / 0.0 * 0.0), 0);
  EXPECT_EQ(trunc16(1e300), -1);
}

class Clip : public View {
 protected:
  // The input buffer is working space of the full size.
  int16_t run(std::vector<Point16> in) {
    // Taken before the resize, which would otherwise make the count kPolygonCorners for every
    // outline.
    const auto n = static_cast<int16_t>(in.size());
    in.resize(kPolygonCorners);
    return clip_to_view(in.data(), n, out);
  }
  Point16 out[kPolygonCorners];
};

TEST_F(Clip, InsideOutlineIsUnchanged) {
  ASSERT_EQ(run({{0, 100}, {-50, 200}, {50, 200}}), 3);
  EXPECT_EQ(out[0], (Point16{0, 100}));
  EXPECT_EQ(out[2], (Point16{50, 200}));
}

TEST_F(Clip, CornerBehindTheCameraBecomesTwoAtDepthZero) {
  ASSERT_EQ(run({{0, -100}, {-40, 100}, {40, 100}}), 4);
  // Entering from (40, 100): k = 40 / 200, crossing at 0 - trunc(-100 k) = 20.
  EXPECT_EQ(out[0], (Point16{20, 0}));
  EXPECT_EQ(out[1], (Point16{-20, 0}));
  EXPECT_EQ(out[2], (Point16{-40, 100}));
  EXPECT_EQ(out[3], (Point16{40, 100}));
}

TEST_F(Clip, CornerAtDepthZeroMakesNoExtraCorner) {
  // Depth 0 counts as inside, so the corner is kept once with no crossing beside it.
  ASSERT_EQ(run({{0, 0}, {-40, 100}, {40, 100}}), 3);
  EXPECT_EQ(out[0], (Point16{0, 0}));
  EXPECT_EQ(run({{0, 0}, {-40, -100}, {40, -100}}), 1);  // only the corner at 0 survives
}

TEST_F(Clip, SideEdgesCutWithFloatCrossings) {
  // Left limit at depth 100 is -trunc(600 / slope) = -172.
  ASSERT_EQ(run({{-300, 100}, {-100, 300}, {-100, 100}}), 4);
  const double slope = view.frustum_slope;
  // Crossing of (-300,100)->(-100,100): g = 0, u = (-100 * 0 - 100 - 500) / slope.
  const float u = static_cast<float>(-600 / slope);
  EXPECT_EQ(out[0], (Point16{trunc16(u), static_cast<int16_t>(-trunc16(slope * u) - 500)}));
  EXPECT_EQ(out[0], (Point16{-172, 99}));   // slope x u falls just short of 600
  EXPECT_EQ(out[1], (Point16{-201, 198}));  // g = 1: (-100 - 300 - 500) / (slope + 1)
  EXPECT_EQ(out[2], (Point16{-100, 300}));
  // The mirror image, listed in reverse to keep the winding. The edge into the first corner now
  // comes from (100, 300), so the crossing at (201, 198) leads.
  ASSERT_EQ(run({{300, 100}, {100, 100}, {100, 300}}), 4);
  EXPECT_EQ(out[0], (Point16{201, 198}));
  EXPECT_EQ(out[1], (Point16{172, 99}));
}

TEST_F(Clip, WhollyOutsideGivesNothing) {
  EXPECT_EQ(run({{-1000, 100}, {-2000, 300}, {-900, 300}}), 0);
  EXPECT_EQ(run({{1000, 100}, {900, 300}, {2000, 300}}), 0);
  EXPECT_EQ(run({{0, -100}, {-40, -300}, {40, -300}}), 0);
}

TEST_F(Clip, JaggedOutlineLargerThanTwoHundredCornersStaysInItsBuffers) {
  // A comb of 192 corners zigzagging across the near plane and both edges.
  std::vector<Point16> comb(kShapeCorners);
  for (size_t i = 0; i < comb.size(); ++i) {
    // The side flips at every corner and the depth at every second one: -300, -300, 400, 400.
    // Clipping must add corners, and the check for more than 200 proves that it did.
    comb[i] = {static_cast<int16_t>(i % 2 ? 4000 : -4000),
               static_cast<int16_t>(i % 4 < 2 ? -300 : 400)};
  }
  const int16_t m = run(comb);
  EXPECT_GT(m, 200);
  EXPECT_LE(m, kPolygonCorners);
}

}  // namespace
