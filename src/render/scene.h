// The play view and the overhead map of a hole.
#pragma once

#include <cstdint>

#include "course/hole_data.h"
#include "render/trees.h"

struct SceneState {
  TreeRecord visible_trees[kMaxTrees];  // far to near, as last drawn
  int16_t visible_tree_count;
  int16_t pin_screen_x, pin_screen_y;
  int16_t ball_screen_x, ball_screen_y;
  int16_t tee_map_x, tee_map_y;
};

extern SceneState scene;

// Composes the play view in the BackBuffer and reads the ball's lie; leaves
// draw_target on the BackBuffer. The flag blows with the wind in view axes,
// which the caller has set.
void compose_hole_view();
void show_back_buffer();

void reset_scene();
