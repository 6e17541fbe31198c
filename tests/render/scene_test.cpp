#include "render/scene.h"
#include "shot/play_view.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/platform.h"
#include "platform/spans.h"
#include "render/ball_sprite.h"
#include "render/hole_fixture.h"
#include "render/pin.h"
#include "render/view.h"
#include "state/game_state.h"
#include "support/machine_fixture.h"

namespace {

// Ball on the tee at (0, 0), looking along +x: depth is x + 120, lateral -y.
class Scene : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    set_view_window();
    hole.tee_x = 0, hole.tee_y = 0;
    hole.pin_x = 1000, hole.pin_y = 0;
    game.camera_x = -120, game.camera_y = 0;
    game.view_sin = 1.0f, game.view_cos = 0.0f;
    game.aim_distance = 1000.0;  // off the green: no slope inset over the view
  }
  // The ground under the ball, which the turn display has drawn over it.
  int ball_code() const {
    uint8_t* const shown = draw_target;
    draw_target = BackBuffer;
    erase_ball();
    draw_target = shown;
    return pixel(BackBuffer, 174, 169) << 2 | pixel(BackBuffer, 175, 169);
  }
};

TEST_F(Scene, ShowsTheBufferAndLeavesTheScreenAsTarget) {
  game.TreeStyle = kTreePine;
  add_box(0xAA, -50, -400, 3000, 400);
  add_tree(500, -200);
  finish_hole();
  draw_hole_scene();
  EXPECT_EQ(draw_target, video_memory);
  EXPECT_EQ(std::memcmp(video_memory, BackBuffer, kScreenBytes), 0);
  EXPECT_EQ(ClipRect.left, 32);
  EXPECT_EQ(scene.ball_screen_x, 174);
  EXPECT_EQ(scene.ball_screen_y, 169);
  EXPECT_EQ(scene.pin_screen_x, 174);
  EXPECT_EQ(scene.pin_screen_y, 49 + 150 * 500 / 1620);
  EXPECT_EQ(cup_half_width, 2);
}

TEST_F(Scene, BackdropsByTreeStyle) {
  finish_hole();
  hole.pin_x = -2000;  // behind the camera: no flag in the picture
  game.TreeStyle = kTreePalm;
  draw_hole_scene();
  struct Row {
    int y;
    uint8_t byte;  // of column 40..43
  } palm[] = {{20, 0x77}, {21, 0xDD}, {45, 0xDD}, {46, 0x55}, {53, 0x55},
              {54, 0xFF}, {59, 0xFF}, {60, 0x11}, {61, 0x44}, {189, 0x44}};
  // Columns 240..243: clear of the horizon palms and of the turn display.
  for (const Row& r : palm)
    EXPECT_EQ(BackBuffer[pixel_offset(0, static_cast<int16_t>(r.y)) + 60], r.byte) << r.y;
  EXPECT_EQ(BackBuffer[pixel_offset(0, 38) + 18], 0x47);  // a horizon palm

  game.TreeStyle = kTreePine;
  draw_hole_scene();
  Row pine[] = {{20, 0x55}, {25, 0x55}, {52, 0x11}, {53, 0x44}, {188, 0x11}, {189, 0x44}};
  for (const Row& r : pine)
    EXPECT_EQ(BackBuffer[pixel_offset(0, static_cast<int16_t>(r.y)) + 60], r.byte) << r.y;
  EXPECT_EQ(pixel(BackBuffer, 100, 45),
            2);  // the long hill: 0x88 is colours 2, 0 unrotated on odd rows
  EXPECT_EQ(pixel(BackBuffer, 101, 45), 0);
}

TEST_F(Scene, LaterShapesCoverEarlierOnesAndNearShapesAreClipped) {
  add_box(0x55, -300, -300, 2000, 300);  // starts behind the camera
  add_box(0xFF, 380, -30, 480, 30);
  finish_hole();
  hole.pin_x = -2000;
  draw_hole_scene();
  EXPECT_EQ(pixel(BackBuffer, 174, 189), 1);  // the clipped near edge runs below the view
  // ...and the sand at depth 500..600 covers it: scanlines 49 + 75000 / 1100 .. 124.
  EXPECT_EQ(pixel(BackBuffer, 174, 116), 1);
  EXPECT_EQ(pixel(BackBuffer, 174, 117), 3);
  EXPECT_EQ(pixel(BackBuffer, 174, 124), 3);
  EXPECT_EQ(pixel(BackBuffer, 174, 125), 1);
}

TEST_F(Scene, TreesSortFarToNearAndTheFlagStandsBetween) {
  game.TreeStyle = kTreePalm;
  add_tree(1500, 0);   // beyond the pin: the flag covers it
  add_tree(300, 100);  // near, equal depth with the next: file order kept
  add_tree(300, -100);
  add_tree(-50, 0);        // nearer than the ball: not listed
  add_tree(2000, -30000);  // far off the side
  finish_hole();
  draw_hole_scene();
  ASSERT_EQ(scene.visible_tree_count, 3);
  const int16_t far_y = static_cast<int16_t>(49 + 150 * 500 / 2120);
  const int16_t near_y = static_cast<int16_t>(49 + 150 * 500 / 920);
  EXPECT_EQ(scene.visible_trees[0].y, far_y);
  EXPECT_EQ(scene.visible_trees[1].y, near_y);
  EXPECT_LT(scene.visible_trees[1].x, scene.visible_trees[2].x);  // y 100 is left of y -100
  const int16_t near_size = static_cast<int16_t>(240 * 500 / 920);
  const int16_t w = static_cast<int16_t>((near_size * 13) >> 7);
  EXPECT_EQ(scene.visible_trees[1].size, near_size);
  EXPECT_EQ(scene.visible_trees[1].right - scene.visible_trees[1].x, w);
  // The flagstick (unrotated 0xEE: colour 3 at column 174) is over the far palm's trunk.
  const int16_t pin_y = scene.pin_screen_y;
  EXPECT_LT(far_y, pin_y);
  EXPECT_EQ(pixel(BackBuffer, 174, pin_y - 3), 3);
}

TEST_F(Scene, NearTreeCoversTheFlag) {
  add_tree(1200, 0);  // farther than the pin by depth, but put it nearer:
  hole.trees[0] = {400, 0};
  hole.pin_x = 700;
  finish_hole();
  draw_hole_scene();
  ASSERT_EQ(scene.visible_tree_count, 1);
  // The trunk of the nearer tree, drawn after the pin, covers the stick's base.
  EXPECT_EQ(pixel(BackBuffer, 174, scene.pin_screen_y - 2), 2);
}

TEST_F(Scene, WindAndSlopeTurnIntoViewAxes) {
  game.wind_x = 0.25f, game.wind_y = 0.5f;
  game.slope_x = 1.0f, game.slope_y = 0.0f, game.slope_strength = 0.75f;
  finish_hole();
  draw_hole_scene();
  EXPECT_EQ(game.wind_lateral, -0.5f);
  EXPECT_EQ(game.wind_depth, 0.25f);
  EXPECT_EQ(game.slope_lateral, 0.0f);
  EXPECT_EQ(game.slope_depth, 0.75f);
}

TEST_F(Scene, CoarseTurnRedrawKeepsTheLie) {
  add_box(0x00, -50, -50, 50, 50);
  finish_hole();
  game.lie_code = 0x0F, game.lie_factor = 0.9f, game.in_sand = 1;
  game.aim_turns = 1;
  draw_hole_scene();
  EXPECT_EQ(ball_code(), 0);
  EXPECT_EQ(game.lie_code, 0x0F);
  EXPECT_EQ(game.lie_factor, 0.9f);
  EXPECT_EQ(game.in_sand, 1);
}

// The ground kinds put these codes under the ball, and the lie follows.
TEST_F(Scene, LieByGround) {
  struct Case {
    int fill;  // -1: no shape
    int code;
    float factor;
    int16_t sand;
  } cases[] = {{0x00, 0, 1.0f, 0},  {0xCC, 12, 0.9f, 0}, {0xFF, 15, 0.9f, 1}, {0x55, 5, 0.8f, 0},
               {0xAA, 10, 0.8f, 0}, {0x77, 7, 0.8f, 0},  {0x22, 2, 0.8f, 0},  {-1, 4, 0.8f, 0}};
  for (int16_t style : {kTreePalm, kTreePine}) {
    for (const Case& c : cases) {
      hole.shape_entries = hole.shape_count = 0;
      if (c.fill >= 0) add_box(static_cast<uint8_t>(c.fill), -50, -50, 50, 50);
      finish_hole();
      game.TreeStyle = style;
      game.in_sand = 1 - c.sand;
      draw_hole_scene();
      SCOPED_TRACE(testing::Message() << "fill " << c.fill << " style " << style);
      EXPECT_EQ(ball_code(), c.code);
      EXPECT_EQ(game.lie_code, c.code);
      EXPECT_EQ(game.lie_factor, c.factor);
      EXPECT_EQ(game.in_sand, c.sand);
    }
  }
}

}  // namespace
