// The one global record through which the subsystems exchange data, and the
// table of players.
#pragma once

#include <cstdint>

inline constexpr int kMaxPlayers = 10;
inline constexpr int kHoles = 18;
inline constexpr int kNameChars = 8;
inline constexpr int kHoleFileChars = 14;

inline constexpr int16_t kTreePalm = 0;
inline constexpr int16_t kTreePine = 1;

// The random generator's state at program start.
inline constexpr uint16_t kRandomSeed = 858;

// SoundOptions bits.
inline constexpr uint8_t kSoundTreeHit = 1;
inline constexpr uint8_t kSoundBallHit = 2;
inline constexpr uint8_t kSoundGiveUp = 4;

struct PlayerRecord {
  char name[kNameChars + 1];
  uint8_t finished;
  uint8_t player_attribute;
  int16_t map_x, map_y;
  int16_t strokes[kHoles];
  int16_t ball_x, ball_y;
  int16_t distance;
  int16_t level;
  int16_t total;
};

struct GameState {
  // Round and turn control.
  int16_t quit;
  int16_t current_hole;
  char current_hole_file[kHoleFileChars + 1];
  int16_t player_count;
  int16_t current_player;
  int16_t last_shooter;
  int16_t first_turn;
  uint8_t SoundOptions;
  int16_t TreeStyle;
  uint16_t random_state;

  // Ball, aim and view, in world units.
  int16_t ball_x, ball_y;
  int16_t aim_x, aim_y;
  double aim_distance;
  float view_sin, view_cos;
  int16_t camera_x, camera_y;
  int16_t aim_fine;
  int16_t aim_turns;
  int16_t on_green;

  // Hole conditions, and the same in view axes.
  float wind_x, wind_y, wind_strength;
  int16_t wind_mph;
  float slope_x, slope_y, slope_strength;
  float wind_lateral, wind_depth;
  float slope_lateral, slope_depth;

  // Shot settings.
  float flight_time;
  int16_t club;
  int16_t swing_speed;
  float power_factor;
  float slice_divisor;
  float lie_factor;
  int16_t in_sand;
  uint8_t lie_code;

  // Swing meter and shot outcome.
  int16_t meter_pos, meter_drawn_pos;
  int16_t meter_running, meter_rising, meter_expired;
  float shot_power, shot_accuracy;
  int16_t holed, penalty;
};

extern GameState game;
extern PlayerRecord players[kMaxPlayers];

inline PlayerRecord& current_player_record() { return players[game.current_player]; }

// Zero state, then the start values of a fresh program.
void reset_game_state();
void set_start_values();
