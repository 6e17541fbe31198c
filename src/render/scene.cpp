/*
 * Paints the play view back to front: backdrop, ground shapes in table order, then the trees from
 * far to near with the pin slotted in among them. Map points pass through to_view and a projection
 * from view.h, and the results are kept in scene. The ball's lie is read last, from the screen
 * point where the ball stands, so the drawing has to be finished by then.
 */
#include "render/scene.h"

#include <algorithm>

#include "platform/platform.h"
#include "render/backdrop.h"
#include "render/ball_sprite.h"
#include "render/clip.h"
#include "render/pin.h"
#include "render/polygon.h"
#include "render/shape_walk.h"
#include "render/view.h"
#include "state/game_state.h"

SceneState scene;

namespace {

// Codes of the pixel pair under the ball that better the lie.
constexpr uint8_t kLieCodeBest = 0x00;
constexpr uint8_t kLieCodeGood = 0x0C;
constexpr uint8_t kLieCodeSand = 0x0F;
constexpr float kLieBest = 1.0f;
constexpr float kLieGood = 0.9f;
constexpr float kLieRough = 0.8f;

// Corner buffers for one shape; file-static as the game keeps its tables.
Point16 view_corners[kPolygonCorners];
Point16 clipped[kPolygonCorners];

void draw_ground_shapes() {
  for_each_shape([](const ShapeRef& shape) {
    for (int16_t i = 0; i < shape.count; ++i)
      view_corners[i] = to_view(shape.corners[i].a, shape.corners[i].b);
    // Clipping comes before projection because project_ground turns a corner behind the near limit
    // into (0, 0), which would drag the polygon to the screen's corner.
    const int16_t m = clip_to_view(view_corners, shape.count, clipped);
    for (int16_t i = 0; i < m; ++i) clipped[i] = project_ground(clipped[i].x, clipped[i].y);
    fill_polygon(clipped, m, shape.fill);
  });
}

void list_visible_trees() {
  scene.visible_tree_count = 0;
  for (int16_t i = 0; i < hole.tree_count && i < kMaxTrees; ++i) {
    const Point16 v = to_view(hole.trees[i].x, hole.trees[i].y);
    TreeRecord& entry = scene.visible_trees[scene.visible_tree_count];
    // Starts from the slot's old values because project_tree leaves sx and sy unset for a tree
    // nearer than the ball.
    ScreenFigure figure{entry.x, entry.y, entry.size};
    project_tree(v.x, v.y, figure);
    entry.x = figure.sx;
    entry.y = figure.sy;
    entry.size = figure.size;
    // A tree of size 0 doesn't advance the count, so the next one overwrites its slot.
    if (figure.size > 0) ++scene.visible_tree_count;
  }
}

// Far to near, equal scanlines in file order: the order of the game's stable
// exchange sort, reached by sorting on (scanline, place in the list). Only
// base column, base scanline and size move; the trunk's right edge stays put
// (draw_tree rewrites it).
struct TreeKey {
  int16_t y, index;
};
TreeKey tree_keys[kMaxTrees];
TreeRecord unsorted_trees[kMaxTrees];

// Scanlines 90, 70, 90 give the keys (90,0), (70,1), (90,2) and so the order 1, 0, 2. The records
// are copied first, since filling slot 0 would destroy a record still needed.
void sort_visible_trees() {
  const int16_t n = scene.visible_tree_count;
  for (int16_t i = 0; i < n; ++i) {
    tree_keys[i] = {scene.visible_trees[i].y, i};
    unsorted_trees[i] = scene.visible_trees[i];
  }
  std::sort(tree_keys, tree_keys + n,
            [](TreeKey a, TreeKey b) { return a.y != b.y ? a.y < b.y : a.index < b.index; });
  for (int16_t i = 0; i < n; ++i) {
    const TreeRecord& from = unsorted_trees[tree_keys[i].index];
    TreeRecord& to = scene.visible_trees[i];
    to.x = from.x;
    to.y = from.y;
    to.size = from.size;
  }
}

void draw_trees_and_pin(const ScreenFigure& pin) {
  bool pin_drawn = false;
  for (int16_t i = 0; i < scene.visible_tree_count; ++i) {
    TreeRecord& tree = scene.visible_trees[i];
    // The comparison is strict: with trees at 80, 100 and 120 and the pin at 100, the pin is
    // painted over the second tree and under the third.
    if (!pin_drawn && pin.sy < tree.y) {
      draw_pin(pin.sx, pin.sy, pin.size);
      pin_drawn = true;
    }
    draw_tree(tree);
  }
  // Reached with the pin undrawn when the list is empty or no tree stands nearer.
  if (!pin_drawn) draw_pin(pin.sx, pin.sy, pin.size);
}

void read_ball_lie() {
  read_lie(scene.ball_screen_x, scene.ball_screen_y);
  game.in_sand = 0;
  switch (game.lie_code) {
    case kLieCodeBest: game.lie_factor = kLieBest; break;
    case kLieCodeGood: game.lie_factor = kLieGood; break;
    case kLieCodeSand:
      game.in_sand = 1;
      game.lie_factor = kLieGood;
      break;
    default: game.lie_factor = kLieRough;
  }
}

}  // namespace

void compose_hole_view() {
  draw_target = BackBuffer;
  draw_backdrop();
  draw_ground_shapes();
  list_visible_trees();
  sort_visible_trees();

  const Point16 pin_view = to_view(hole.pin_x, hole.pin_y);
  const ScreenFigure pin = project_pin(pin_view.x, pin_view.y);
  scene.pin_screen_x = pin.sx;
  scene.pin_screen_y = pin.sy;
  draw_trees_and_pin(pin);

  const RaisedPoint ball_point = project_raised(0, kBallDepth, 0);
  scene.ball_screen_x = ball_point.sx;
  scene.ball_screen_y = ball_point.sy;
  // After an aim turn the lie read earlier stays in force.
  if (game.aim_turns == 0) read_ball_lie();
}

void show_back_buffer() { copy_bytes(BackBuffer, 0, draw_target, 0, kScreenBytes); }

void reset_scene() {
  scene = SceneState{};
  cup_half_width = 0;
}
