/*
 * Runs the swing meter and turns its two readings into a shot. The space bar that led here started
 * the meter; the next press fixes the power and sends the arrow down, and the one after fixes the
 * accuracy. The caller must have set the meter running and rising, with its expired flag clear.
 * Once the ball has moved, the stroke is counted and the scorecard redrawn.
 */
#include "shot/swing.h"

#include "course/hole_data.h"
#include "physics/flight.h"
#include "platform/platform.h"
#include "render/overhead.h"
#include "shot/scorecard.h"
#include "sound/sound.h"
#include "state/ball.h"
#include "state/game_state.h"

namespace {

constexpr int16_t kFullPower = 120;
constexpr int16_t kTopOfMeter = 148;
constexpr int16_t kBottomOfMeter = -28;
// As large as the arrow is high, so erasing the falling arrow leaves the mark above it intact.
constexpr int16_t kPowerMarkDrop = 5;
constexpr int16_t kPenaltyLimit = 9;

// The arrow: five rows of pixels x 4..7 (one screen byte), its middle row
// pointing at the scale; the top row sits at 166 - v.
constexpr int16_t kArrowTop = 166;
constexpr int kArrowRows = 5;
constexpr int kArrowByte = 1;
constexpr uint8_t kArrowRowsBytes[kArrowRows] = {0xEA, 0xFA, 0xFE, 0xFA, 0xEA};
constexpr uint8_t kPanelFill = 0xAA;

// The middle row lands on y 168 - v, so 0 points at the zero mark and 120 at y 48.
uint16_t arrow_row_offset(int16_t v, int row) {
  return static_cast<uint16_t>(pixel_offset(0, static_cast<int16_t>(kArrowTop - v + row)) +
                               kArrowByte);
}

// Over-swing past full power loses power again, six times as fast.
float power_reading(int16_t v) {
  // Both branches give 1 at 120. Below it 60 reads 0.5; above it 130 gives (840 - 780) / 120, also
  // 0.5.
  if (v <= kFullPower) return static_cast<float>(v / static_cast<double>(kFullPower));
  return static_cast<float>((840 - 6 * v) / static_cast<double>(kFullPower));
}

void press_power() {
  game.shot_power = power_reading(game.meter_pos);
  game.meter_rising = 0;
  game.meter_pos = static_cast<int16_t>(game.meter_pos - kPowerMarkDrop);
  // Moving the drawn position first leaves the arrow at the press as the mark.
  game.meter_drawn_pos = game.meter_pos;
  draw_meter_marker();
  step_meter();
}

void run_meter() {
  while (game.meter_running) {
    // Peeking first keeps the arrow moving while no key waits. Other keys are consumed without
    // stopping it.
    if (peek_key() == kNoKey) {
      step_meter();
    } else if (read_key() != ' ' || game.meter_expired) {
      step_meter();
    } else if (game.meter_rising) {
      press_power();
    } else {
      // A press exactly at the zero mark gives 0, and the sign tells early from late. At position
      // 10 a divisor of 20 gives 0.5, so a larger divisor forgives more.
      game.shot_accuracy =
          static_cast<float>(game.meter_pos / static_cast<double>(game.slice_divisor));
      game.meter_running = 0;
    }
    // Limits the meter to one step per screen retrace, which makes swing_speed the pixels moved
    // per retrace.
    wait_retrace();
    draw_meter_marker();
  }
}

void count_stroke() {
  PlayerRecord& player = current_player_record();
  int16_t& strokes = player.strokes[game.current_hole];
  strokes = static_cast<int16_t>(strokes + 1);
  // The penalty stroke is left out once the count reaches nine: 7 becomes 9, and 8 becomes 9 as
  // well.
  if (game.penalty && strokes < kPenaltyLimit) strokes = static_cast<int16_t>(strokes + 1);
}

}  // namespace

void swing() {
  run_meter();
  // A meter that ran out on the way up or down leaves the ball where it is, yet the stroke still
  // counts.
  if (game.meter_expired) {
    ball.shot_end_point = {game.ball_x, game.ball_y};
  } else {
    // The reading is squared, so half the meter gives a quarter of full power.
    const double power = static_cast<double>(game.shot_power) * game.shot_power * game.power_factor;
    move_ball(power, game.shot_accuracy, game.club);
  }
  // Must follow the shot, so that the map gets the new position.
  const Point16 map = to_overhead(game.ball_x, game.ball_y);
  current_player_record().map_x = map.x;
  current_player_record().map_y = map.y;
  count_stroke();
  draw_scorecard();
  if (game.holed) play_sound(Sound::Holed);
  game.aim_x = hole.pin_x;
  game.aim_y = hole.pin_y;
}

// Each end is tested before the move, so at speed 3 the arrow goes from 147 to 150 and runs out on
// the following step.
void step_meter() {
  if (game.meter_rising) {
    if (game.meter_pos < kTopOfMeter) {
      game.meter_pos = static_cast<int16_t>(game.meter_pos + game.swing_speed);
    } else {
      game.meter_expired = 1;
    }
  } else if (game.meter_pos > 0 || (game.meter_pos > kBottomOfMeter && !game.meter_expired)) {
    game.meter_pos = static_cast<int16_t>(game.meter_pos - game.swing_speed);
  } else {
    game.meter_expired = 1;
  }
  if (game.meter_expired) {
    play_sound(Sound::MeterRanOut);
    game.meter_running = 0;
  }
}

void draw_meter_marker() {
  // All old rows are erased before any new one is drawn, since a step shorter than five rows makes
  // the two arrows overlap.
  for (int r = 0; r < kArrowRows; ++r)
    target_byte(arrow_row_offset(game.meter_drawn_pos, r)) = kPanelFill;
  for (int r = 0; r < kArrowRows; ++r)
    target_byte(arrow_row_offset(game.meter_pos, r)) = kArrowRowsBytes[r];
  game.meter_drawn_pos = game.meter_pos;
}
