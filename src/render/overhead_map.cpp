/*
 * Draws the plan of a whole hole, in one of two modes set by mask_mode. The normal map is a ground
 * fill, then the hole's shapes, then the markers over them; mask mode draws the shapes alone.
 * Positions go through the overhead transform, which must already be fitted to the hole. ClipRect
 * is widened to the full screen for the drawing and set to the play view's clip at the end,
 * whatever it was before.
 */
#include "render/overhead_map.h"
#include "platform/platform.h"
#include "platform/spans.h"
#include "render/overhead.h"
#include "render/polygon.h"
#include "render/scene.h"
#include "render/shape_walk.h"
#include "render/view.h"
#include "state/ball.h"

#include "state/game_state.h"

namespace {

constexpr ClipBox kWholeScreen{0, 320, 0, 200};
constexpr uint8_t kMapGround = 0xAA;
constexpr uint8_t kMarkDark = 0x00;
constexpr uint8_t kMark = 0xAA;
constexpr uint8_t kMarkBright = 0xFF;

// Scratch space for one shape at a time, overwritten by the next.
Point16 map_corners[kShapeCorners];

// One horizontal run of a marker, both ends included, relative to the marker's reference point;
// negative dy is upwards.
struct MarkSpan {
  int8_t dy, x0, x1;
  uint8_t fill;
};

template <size_t N>
void stamp(const MarkSpan (&spans)[N], int16_t x, int16_t y) {
  // Runs are drawn in table order, so later ones cover earlier ones; the tree's last run relies on
  // this to put two lighter pixels into its dark middle row.
  for (const MarkSpan& s : spans) {
    fill_span(static_cast<int16_t>(y + s.dy), static_cast<int16_t>(x + s.x0),
              static_cast<int16_t>(x + s.x1), s.fill);
  }
}

constexpr MarkSpan kTeeMark[] = {{0, 0, 1, kMark}};
// The reference point is the foot of the stick; the three-pixel run near the top is the flag.
constexpr MarkSpan kPinMark[] = {{-5, 0, 0, kMark},       {-4, 0, 2, kMark},
                                 {-3, 0, 0, kMark},       {-2, 0, 0, kMarkBright},
                                 {-1, 0, 0, kMarkBright}, {0, 0, 0, kMarkBright}};
constexpr MarkSpan kTreeMark[] = {
    {-1, -1, 2, kMarkDark}, {0, -3, 3, kMarkDark}, {1, -2, 0, kMarkDark}, {0, -1, 0, kMark}};
constexpr MarkSpan kBallMark[] = {{-1, 0, 0, kMark}, {0, -1, 1, kMark}, {1, 0, 0, kMark}};
constexpr MarkSpan kShotEndDots[] = {
    {-1, -1, -1, kMark}, {-1, 1, 1, kMark}, {1, -1, -1, kMark}, {1, 1, 1, kMark}, {0, 0, 0, kMark}};
constexpr MarkSpan kPlayerTop[] = {{-2, -1, 1, kMark}};
constexpr MarkSpan kPlayerInner[] = {{-1, 0, 0, kMarkBright},
                                     {0, -2, 2, kMark},
                                     {0, -1, 1, kMarkBright},
                                     {1, 0, 0, kMarkBright},
                                     {2, -1, 1, kMark}};

void draw_shot_end(Point16 p) {
  // A bright 3 x 3 square whose corners and centre are then overdrawn, leaving four bright pixels
  // around the middle.
  fill_rect(static_cast<int16_t>(p.y - 1), static_cast<int16_t>(p.x - 1),
            static_cast<int16_t>(p.x + 1), kMarkBright, 3);
  stamp(kShotEndDots, p.x, p.y);
}

void draw_current_player(int16_t x, int16_t y) {
  stamp(kPlayerTop, x, y);
  // The block fills the middle three rows of a 5 x 5 disc; the inner runs then put a bright plus
  // in it.
  fill_rect(static_cast<int16_t>(y - 1), static_cast<int16_t>(x - 2), static_cast<int16_t>(x + 2),
            kMark, 3);
  stamp(kPlayerInner, x, y);
}

void draw_map_shapes() {
  for_each_shape([](const ShapeRef& shape) {
    // A larger shape would overrun map_corners, so it is skipped whole.
    if (shape.count > kShapeCorners) return;
    for (int16_t i = 0; i < shape.count; ++i)
      map_corners[i] = to_overhead(shape.corners[i].a, shape.corners[i].b);
    fill_polygon(map_corners, shape.count, shape.fill);
  });
}

void draw_map_markers() {
  stamp(kTeeMark, scene.tee_map_x, scene.tee_map_y);
  const Point16 pin = to_overhead(hole.pin_x, hole.pin_y);
  stamp(kPinMark, pin.x, pin.y);
  for (int16_t i = 0; i < hole.tree_count && i < kMaxTrees; ++i) {
    const Point16 tree = to_overhead(hole.trees[i].x, hole.trees[i].y);
    stamp(kTreeMark, tree.x, tree.y);
  }
  const int16_t hole_index = game.current_hole;
  // Until the last shooter has a stroke on this hole, neither the balls nor the shot's end are
  // shown.
  if (players[game.last_shooter].strokes[hole_index] != 0) {
    for (int16_t i = 0; i < game.player_count && i < kMaxPlayers; ++i) {
      if (players[i].strokes[hole_index] != 0) stamp(kBallMark, players[i].map_x, players[i].map_y);
    }
    draw_shot_end(to_overhead(ball.shot_end_point.x, ball.shot_end_point.y));
  }
  // Drawn last so that it stays on top of the other marks. A player without a stroke here is shown
  // at the tee.
  const PlayerRecord& current = current_player_record();
  if (current.strokes[hole_index] != 0) {
    draw_current_player(current.map_x, current.map_y);
  } else {
    draw_current_player(scene.tee_map_x, scene.tee_map_y);
  }
}

}  // namespace

void draw_overhead_map() {
  ClipRect = kWholeScreen;
  // In mask mode the plane keeps its cleared background, since a ground fill would leave the
  // shapes no contrast with a cleared plane.
  if (mask_mode == 0) fill_rows(0, kScreenBytes, 0, 1, kMapGround);
  const Point16 tee = to_overhead(hole.tee_x, hole.tee_y);
  // The markers read the tee's place from scene, so it has to be stored before they are drawn.
  scene.tee_map_x = tee.x;
  scene.tee_map_y = tee.y;
  draw_map_shapes();
  if (mask_mode == 0) draw_map_markers();
  ClipRect = kPlayViewClip;
}

void rebuild_mask() {
  clear_mask_plane();
  mask_mode = 1;
  draw_overhead_map();
  // Left at 1, the next map would come out without ground and markers.
  mask_mode = 0;
}
