// The play view and the overhead map of a hole.
#pragma once

#include <cstdint>

#include "course/hole_data.h"
#include "render/trees.h"

struct SceneState {
  TreeRecord visible_trees[kMaxTrees];
  int16_t visible_tree_count;
  int16_t pin_screen_x, pin_screen_y;
  int16_t ball_screen_x, ball_screen_y;
};

extern SceneState scene;

void draw_hole_scene();
void draw_overhead_map();
void show_back_buffer();
void draw_horizon_palms(uint16_t offset);
// Clears the mask plane and draws the hole's shapes into it.
void rebuild_mask();

void reset_scene();
