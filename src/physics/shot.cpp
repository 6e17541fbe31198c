/*
 * Turns a shot's lateral and depth position into a world point by rotating it with the view's sine
 * and cosine and adding the camera position.
 */
#include "physics/shot.h"

#include "render/view.h"
#include "state/game_state.h"

Point16 world_point(const Shot& shot) {
  const double x =
      shot.x * static_cast<double>(game.view_cos) + shot.y * static_cast<double>(game.view_sin);
  const double y =
      shot.y * static_cast<double>(game.view_cos) - shot.x * static_cast<double>(game.view_sin);
  // The fraction is cut before the camera is added: an offset of 10.7 with the camera at 100 gives
  // 110.
  return {static_cast<int16_t>(trunc16(x) + game.camera_x),
          static_cast<int16_t>(trunc16(y) + game.camera_y)};
}
