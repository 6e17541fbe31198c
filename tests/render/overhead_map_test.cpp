#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/spans.h"
#include "render/hole_fixture.h"
#include "render/overhead.h"
#include "render/overhead_map.h"
#include "render/scene.h"
#include "state/ball.h"
#include "state/game_state.h"
#include "support/machine_fixture.h"

namespace {

// One world unit per map pixel: world (x, y) is map pixel (y + 10, x + 10).
class OverheadMap : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    hole.tee_x = 170, hole.tee_y = 20;
    hole.pin_x = 10, hole.pin_y = 280;
    game.player_count = 2;
    draw_target = video_memory;
  }
  void fit() {
    finish_hole();
    hole.min_x = hole.min_y = 0;
    overhead = OverheadTransform{1, 1, 10, 10};
  }
};

TEST_F(OverheadMap, MaskMarksTheWaterOnTopOnly) {
  add_box(0x55, 20, 40, 120, 200);                     // water...
  add_box(0xCC, 60, 100, 90, 260);                     // ...partly under a fairway
  add_shape(0x55, {{65, 150}, {85, 150}, {65, 190}});  // and a pond on the fairway
  fit();
  // Draw the map on the screen first: the plane must match its colour-1 pixels.
  draw_overhead_map();
  uint8_t screen[kBufferBytes];
  std::memcpy(screen, video_memory, sizeof screen);
  std::memset(MaskPlane, 0xFF, sizeof MaskPlane);
  rebuild_mask();
  EXPECT_EQ(mask_mode, 0);
  EXPECT_EQ(std::memcmp(screen, video_memory, sizeof screen), 0);  // the screen is untouched
  int water = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const bool near_marker = (std::abs(x - 30) < 4 && std::abs(y - 180) < 4) ||
                               (std::abs(x - 290) < 4 && std::abs(y - 20) < 7);
      if (near_marker) continue;
      EXPECT_EQ(mask_bit(static_cast<int16_t>(x), static_cast<int16_t>(y)),
                pixel(screen, x, y) == 1)
          << x << "," << y;
      water += mask_bit(static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
  }
  EXPECT_GT(water, 10000);
  EXPECT_EQ(mask_bit(50 + 10, 30 + 10), 1);   // open water
  EXPECT_EQ(mask_bit(120 + 10, 80 + 10), 0);  // fairway over the water
  EXPECT_EQ(mask_bit(160 + 10, 70 + 10), 1);  // the pond on the fairway
  EXPECT_EQ(ClipRect.left, 32);
  EXPECT_EQ(ClipRect.bottom, 199);
}

// Markers of colour 2 show only on the dark patch (map columns 140..240,
// rows 50..170) that these tests lay under the balls.
class Markers : public OverheadMap {
 protected:
  void SetUp() override {
    OverheadMap::SetUp();
    add_box(0x00, 40, 130, 160, 230);
    add_tree(100, 100);
    fit();
    players[0].map_x = 180, players[0].map_y = 80;
    players[1].map_x = 200, players[1].map_y = 100;
    ball.shot_end_point = {130, 160};  // map (170, 140)
  }
  int at(int x, int y) const { return pixel(video_memory, x, y); }
};

TEST_F(Markers, FirstTurnShowsTheCurrentPlayerAtTheTeeAndNoBalls) {
  draw_overhead_map();
  EXPECT_EQ(scene.tee_map_x, 30);
  EXPECT_EQ(scene.tee_map_y, 180);
  EXPECT_EQ(at(30, 179), 3);  // the current player's bright cross
  EXPECT_EQ(at(29, 180), 3);
  EXPECT_EQ(at(31, 181), 2);
  EXPECT_EQ(at(290, 20), 3);  // pin: bright stick under a colour-2 flag
  EXPECT_EQ(at(290, 18), 3);
  EXPECT_EQ(at(290, 17), 2);
  EXPECT_EQ(at(107, 110), 0);  // tree: dark crown, colour-2 trunk
  EXPECT_EQ(at(108, 111), 0);
  EXPECT_EQ(at(109, 110), 2);
  EXPECT_EQ(at(110, 110), 2);
  EXPECT_EQ(at(113, 110), 0);
  EXPECT_EQ(at(180, 80), 0);  // no balls and no shot end
  EXPECT_EQ(at(200, 100), 0);
  EXPECT_EQ(at(170, 140), 0);
}

TEST_F(Markers, AfterAShotShowsTheBallsThatPlayedAndTheShotEnd) {
  players[0].strokes[0] = 1;
  game.last_shooter = 0;
  game.current_player = 1;
  draw_overhead_map();
  EXPECT_EQ(at(180, 79), 2);  // player 0's ball
  EXPECT_EQ(at(179, 80), 2);
  EXPECT_EQ(at(181, 80), 2);
  EXPECT_EQ(at(179, 79), 0);
  EXPECT_EQ(at(200, 100), 0);  // player 1 has not played this hole
  EXPECT_EQ(at(170, 139), 3);  // the shot end: bright square, colour-2 corners and centre
  EXPECT_EQ(at(169, 140), 3);
  EXPECT_EQ(at(170, 140), 2);
  EXPECT_EQ(at(171, 141), 2);
  EXPECT_EQ(at(30, 179), 3);  // player 1 is still at the tee

  game.current_player = 0;
  draw_overhead_map();
  EXPECT_EQ(at(180, 80), 3);
  EXPECT_EQ(at(180, 78), 2);
  EXPECT_EQ(at(30, 179), 2);
}

}  // namespace
