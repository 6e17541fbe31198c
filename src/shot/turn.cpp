#include "shot/turn.h"

#include <iterator>

#include "menus/option_screens.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "render/overhead_map.h"
#include "render/scene.h"
#include "scores/leader_board.h"
#include "shot/aim.h"
#include "shot/all_scores.h"
#include "shot/clubs.h"
#include "shot/distance.h"
#include "shot/help.h"
#include "shot/scorecard.h"
#include "shot/swing.h"
#include "sound/sound.h"
#include "state/edition.h"
#include "state/game_state.h"
#include "state/key_wait.h"
#include "state/random.h"
#include "state/saved_game.h"

namespace {

struct LevelSettings {
  int16_t swing_speed;
  double skill;  // a decimal factor, exact until the product is stored
  float slice_divisor;
};

// Indexed by level = 3 x speed class + slice level; other values play as the last.
constexpr LevelSettings kLevels[] = {
    {1, 0.88, 30}, {1, 0.89, 20}, {1, 0.90, 14}, {2, 0.93, 30}, {2, 0.94, 20},
    {2, 0.95, 14}, {3, 0.98, 30}, {3, 0.99, 20}, {3, 1.0, 14},
};
constexpr int16_t kLevelCount = static_cast<int16_t>(std::size(kLevels));

constexpr float kFlightTimeStep = 4.0f;
constexpr float kLongestFlightBelow = 21.0f;
constexpr float kShortestFlightAbove = 11.0f;

void apply_level() {
  const int16_t level = current_player_record().level;
  const LevelSettings& s = kLevels[level >= 0 && level < kLevelCount ? level : kLevelCount - 1];
  game.swing_speed = s.swing_speed;
  game.power_factor = static_cast<float>(s.skill * game.lie_factor);
  game.slice_divisor = s.slice_divisor;
}

void longer_flight() {
  if (game.flight_time < kLongestFlightBelow) {
    game.flight_time += kFlightTimeStep;
  } else {
    play_sound(Sound::FlightTimeLimit);
  }
}

void shorter_flight() {
  if (game.flight_time > kShortestFlightAbove) {
    game.flight_time -= kFlightTimeStep;
  } else {
    play_sound(Sound::FlightTimeLimit);
  }
}

// The play view comes back from the back buffer; what changed since it was
// drawn goes over it again, the scorecard too (a swing that left the ball
// where it was counted a stroke on the screen only).
void redraw_turn_lines() {
  draw_scorecard();
  draw_club_name();
  draw_distance();
  draw_aim_marker();
}

void show_overhead() {
  draw_overhead_map();
  flush_keys();
  wait_key_stepping_random();
  show_back_buffer();
  redraw_turn_lines();
}

// The sound screen over the play view, in the palette of the setup screens.
void change_sounds() {
  set_menu_palette();
  run_sound_screen(game.SoundOptions);
  set_game_palette();
  show_back_buffer();
  redraw_turn_lines();
}

void unknown_key() {
  play_sound(Sound::UnknownKey);
  step_random();
}

// The full edition's commands; the limited edition has none of them.
void full_edition_command(uint8_t key) {
  switch (key) {
    case 'a':
    case 'A':
      show_all_scores();
      redraw_turn_lines();
      break;
    case 's':
    case 'S':
      // The game as it was when the turn began; the turn goes on.
      if (!save_kept_turn()) unknown_key();
      break;
    case 't':
    case 'T': change_sounds(); break;
    default: unknown_key(); break;
  }
}

enum class TurnEnd { Continue, Swung, Abort };

TurnEnd run_command(uint8_t key) {
  switch (key) {
    case kKeyEsc:
      update_leader_board(LeaderBoardMode::ShowOnly);
      game.quit = 1;
      return TurnEnd::Abort;
    case kKeySpace: swing(); return TurnEnd::Swung;
    case '+':
    case '=': longer_flight(); break;
    case '-':
    case '_': shorter_flight(); break;
    case '1':
    case '2':
    case '3':
    case kKeyEnd:
    case kKeyDown:
    case kKeyPgDn: previous_club(); break;
    case '7':
    case '8':
    case '9':
    case kKeyHome:
    case kKeyUp:
    case kKeyPgUp: next_club(); break;
    case '4':
    case kKeyLeft: aim_left(); break;
    case '6':
    case kKeyRight: aim_right(); break;
    case '?':
    case 'H':
    case 'h':
      show_help();
      redraw_turn_lines();
      break;
    case 'O':
    case 'o': show_overhead(); break;
    default:
      if (full_edition()) {
        full_edition_command(key);
      } else {
        unknown_key();
      }
      break;
  }
  return TurnEnd::Continue;
}

}  // namespace

void take_turn() {
  game.holed = 0;
  game.penalty = 0;
  game.meter_expired = 0;
  game.meter_running = 1;
  game.meter_rising = 1;
  draw_aim_marker();
  apply_level();
  flush_keys();
  TurnEnd end = TurnEnd::Continue;
  while (end == TurnEnd::Continue) {
    end = run_command(wait_key_stepping_random());
    // Keys pressed while a command ran (a redraw, a tone, the swing) are not repeated.
    flush_keys();
  }
}
