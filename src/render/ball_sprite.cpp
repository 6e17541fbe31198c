/*
 * Moves the ball over the picture by saving the block of screen bytes under it, drawing on top,
 * and writing the block back before the next position. The saved bytes and their offset live in
 * the shared ball state, so each save replaces the block that erase_ball will restore. The step
 * functions pace this by retraces, and read_lie samples the screen itself, so it sees the ground
 * at the ball's place only while the ball is erased.
 */
#include "render/ball_sprite.h"

#include "platform/platform.h"
#include "platform/spans.h"
#include "state/ball.h"
#include "state/game_state.h"

namespace {

constexpr uint8_t kBallFill = 0xAA;
constexpr uint8_t kSplashFill = 0xFF;
constexpr int kSavedPairs = 5;

// The four bytes of saved scanline pair k: two in the even bank, two in the odd.
uint16_t saved_byte_offset(int k, int i) {
  const uint16_t row = static_cast<uint16_t>(ball.ball_save_offset + kBytesPerLine * k);
  return static_cast<uint16_t>(row + (i & 1) + (i >= 2 ? kOddBank : 0));
}

bool inside_view(int16_t sx, int16_t sy) {
  return ClipRect.left < sx && sx < ClipRect.right && ClipRect.top < sy && sy < ClipRect.bottom;
}

void dot(int16_t row, int16_t x) { fill_span(row, x, x, kSplashFill); }

}  // namespace

void save_under_ball(int16_t sx, int16_t sy) {
  // Rounds down to an even scanline and a whole byte: (101, 60) saves scanlines 56 to 65 and
  // pixels 96 to 103. However the rounding falls, the block reaches from sy - 3 down to sy and
  // from sx - 2 to sx + 2, which is all that the ball and the splash touch.
  ball.ball_save_offset = static_cast<uint16_t>(((sy - 3) >> 1) * kBytesPerLine + ((sx - 2) >> 2));
  for (int k = 0; k < kSavedPairs; ++k) {
    for (int i = 0; i < 4; ++i) ball.ball_save[4 * k + i] = target_byte(saved_byte_offset(k, i));
  }
}

void erase_ball() {
  for (int k = 0; k < kSavedPairs; ++k) {
    for (int i = 0; i < 4; ++i) target_byte(saved_byte_offset(k, i)) = ball.ball_save[4 * k + i];
  }
}

void draw_ball(int16_t sx, int16_t sy, int16_t size) {
  const auto span = [](int row, int x0, int x1) {
    fill_span(static_cast<int16_t>(row), static_cast<int16_t>(x0), static_cast<int16_t>(x1),
              kBallFill);
  };
  // A larger size means a smaller ball: eight pixels for 0, four for 1 and a single one for the
  // rest.
  switch (size) {
    case 0:
      span(sy - 2, sx - 1, sx);
      span(sy - 1, sx - 2, sx + 1);
      span(sy, sx - 1, sx);
      break;
    case 1:
      span(sy - 1, sx - 1, sx);
      span(sy, sx - 1, sx);
      break;
    default: span(sy, sx, sx);
  }
}

// A small burst rising out of the water; the ball is gone afterwards.
void draw_splash(int16_t sx, int16_t sy) {
  // The block under (sx, sy) must already be saved, since the splash erases itself with it.
  wait_retrace();
  fill_span(sy, static_cast<int16_t>(sx - 1), static_cast<int16_t>(sx + 1), kSplashFill);
  wait_frames(1);
  dot(static_cast<int16_t>(sy - 1), static_cast<int16_t>(sx - 1));
  dot(static_cast<int16_t>(sy - 1), static_cast<int16_t>(sx + 1));
  wait_frames(1);
  dot(static_cast<int16_t>(sy - 2), static_cast<int16_t>(sx - 2));
  dot(static_cast<int16_t>(sy - 2), static_cast<int16_t>(sx + 2));
  wait_retrace();
  // Clears the spreading dots so that only the rising drop remains; the saved block is not used up
  // and serves again at the end.
  erase_ball();
  dot(static_cast<int16_t>(sy - 2), sx);
  wait_frames(1);
  dot(static_cast<int16_t>(sy - 3), sx);
  wait_frames(1);
  erase_ball();
}

void start_ball_step() {
  wait_retrace();
  erase_ball();
}

// A ball outside the view is not drawn; the block saved last stays the one
// erased next.
void finish_ball_step(int16_t sx, int16_t sy, int16_t size, bool splash) {
  if (inside_view(sx, sy)) {
    // Saving has to come before drawing, or the ball's own pixels would be restored as ground.
    save_under_ball(sx, sy);
    if (splash) {
      draw_splash(sx, sy);
    } else {
      draw_ball(sx, sy, size);
    }
  }
  wait_retrace();
}

void show_flying_ball(int16_t sx, int16_t sy, int16_t size) {
  start_ball_step();
  finish_ball_step(sx, sy, size, false);
}

uint8_t read_lie(int16_t sx, int16_t sy) {
  if (sx <= ClipRect.left || sx >= ClipRect.right || sy >= ClipRect.bottom)
    return game.lie_code = 0;
  const uint16_t offset =
      static_cast<uint16_t>((sy >> 1) * kBytesPerLine + (sx >> 2) + (sy & 1 ? kOddBank : 0));
  const uint8_t pair = target_byte(offset);
  // The left pixel pair of a byte is in its high half: sx = 100 reads the high four bits, sx = 102
  // the low four.
  return game.lie_code = static_cast<uint8_t>((sx & 2) == 0 ? pair >> 4 : pair & 0x0F);
}
