// A play view set up by hand for shots: the ball at (100, 100) looking down
// world y, the camera 120 units behind it, a plain screen, no trees, no wind,
// and an overhead grid of one world unit per pixel (world x 0..199 down the
// rows, y 0..319 across the columns).
#pragma once

#include <cstring>

#include "course/hole_data.h"
#include "physics/shot.h"
#include "platform/platform.h"
#include "platform/spans.h"
#include "render/ball_sprite.h"
#include "render/overhead.h"
#include "render/pin.h"
#include "render/scene.h"
#include "render/trees.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/random.h"
#include "support/machine_fixture.h"

inline constexpr int16_t kFullSwingClub = 0;
inline constexpr uint8_t kFairway = 0x00;
inline constexpr uint8_t kWaterColour = 0x55;
inline constexpr uint8_t kSandColour = 0xFF;

class PlayView : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    set_view_window();
    draw_target = video_memory;
    hole.min_x = 0;
    hole.max_x = 199;
    hole.min_y = 0;
    hole.max_y = 319;
    hole.pin_x = 150;
    hole.pin_y = 5000;
    fit_overhead();
    scene.pin_screen_x = 0;
    scene.pin_screen_y = 0;
    cup_half_width = 2;
    game.flight_time = 16;
    game.aim_distance = 3000;
    game.power_factor = 1;
    place_ball(100, 100);
    paint(kFairway);
  }

  void place_ball(int16_t x, int16_t y) {
    game.ball_x = x;
    game.ball_y = y;
    game.view_sin = 0;
    game.view_cos = 1;
    game.camera_x = x;
    game.camera_y = static_cast<int16_t>(y - 120);
  }

  // Fills the play view and draws the ball on it, as a turn leaves it.
  void paint(uint8_t fill, int16_t from_row = 18, int16_t to_row = 199) {
    fill_rect(from_row, 32, 319, fill, static_cast<int16_t>(to_row - from_row));
    std::memcpy(pristine, video_memory, sizeof pristine);
    save_under_ball(174, 169);
    draw_ball(174, 169, 0);
  }

  // Marks world y >= y0 as water on the mask, across the whole grid.
  static void water_beyond(int16_t y0) {
    const Point16 p = to_overhead(0, y0);
    mask_mode = 1;
    for (int16_t row = 0; row < 200; ++row) fill_span(row, p.x, 319, kWaterColour);
    mask_mode = 0;
  }

  static void add_tree(int16_t base_row, int16_t left, int16_t right) {
    scene.visible_trees[scene.visible_tree_count++] = TreeRecord{left, base_row, 100, right};
  }

  // A state of the generator whose next step gives r in its low three bits.
  static uint16_t seed_giving(int r) {
    for (uint16_t seed = 1;; ++seed) {
      game.random_state = seed;
      step_random();
      if ((game.random_state & 7) == r) return seed;
    }
  }

  uint8_t pristine[kBufferBytes];
};
