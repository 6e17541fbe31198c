#include "physics/water.h"

#include "platform/spans.h"
#include "render/ball_sprite.h"
#include "render/overhead.h"
#include "state/ball.h"

int16_t mask_at(int16_t x, int16_t y) {
  const Point16 p = to_overhead(x, y);
  return mask_bit(p.x, p.y);
}

bool water_colour_at(int16_t sx, int16_t sy) { return read_lie(sx, sy) == kWaterLie; }

// Moves the shot's end one overhead pixel away from water lying on one side
// only, and snaps it to the overhead grid either way.
void nudge_from_water() {
  const Point16 p = to_overhead(ball.shot_end_point.x, ball.shot_end_point.y);
  const auto bit = [](int px, int py) {
    return mask_bit(static_cast<int16_t>(px), static_cast<int16_t>(py)) != 0;
  };
  const bool left = bit(p.x - 1, p.y), right = bit(p.x + 1, p.y);
  const bool up = bit(p.x, p.y - 1), down = bit(p.x, p.y + 1);
  int dx = 0, dy = 0;
  if (left && !right && !bit(p.x + 2, p.y)) dx = 1;
  if (right && !left && !bit(p.x - 2, p.y)) dx = -1;
  if (up && !down && !bit(p.x, p.y + 2)) dy = 1;
  if (down && !up && !bit(p.x, p.y - 2)) dy = -1;
  ball.shot_end_point =
      from_overhead(static_cast<int16_t>(p.x + dx), static_cast<int16_t>(p.y + dy));
}
