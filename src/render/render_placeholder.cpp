// Placeholder until the renderer lands.
#include "render/polygon.h"
#include "render/scene.h"
#include "render/trees.h"
#include "render/view.h"
#include "platform/platform.h"
#include "platform/spans.h"

ViewState view;
SceneState scene;
int16_t cup_half_width;

// Fixes the clip box as left, right, top, bottom: columns 32 to 320, scanlines 18 to 199.
void set_view_window() { ClipRect = ClipBox{32, 320, 18, 199}; }
Point16 to_view(int16_t, int16_t) { return {0, 0}; }
Point16 project_ground(int16_t, int16_t) { return {0, 0}; }
// A constant point: centre column 174, with the raised and the ground scanline both 169, as for
// height 0.
RaisedPoint project_raised(int16_t, int16_t, int16_t) { return {174, 169, 169}; }
// Size 0 marks the tree as not visible; sx and sy keep the caller's values.
void project_tree(int16_t, int16_t, ScreenFigure& out) { out.size = 0; }
ScreenFigure project_pin(int16_t, int16_t) { return {0, 0, 0}; }
void reset_view() { view = ViewState{}; }
void draw_hole_scene() {}
void draw_overhead_map() {}
void show_back_buffer() { copy_bytes(BackBuffer, 0, draw_target, 0, kScreenBytes); }
void rebuild_mask() { mask_mode = 0; }
void reset_scene() { scene = SceneState{}; }
void draw_tree(TreeRecord&) {}
void foliage_tuft(int16_t, int16_t) {}
void draw_pin(int16_t, int16_t, int16_t) {}
// A corner count of 0 leaves the output array untouched.
int16_t clip_to_view(Point16*, int16_t, Point16*) { return 0; }
