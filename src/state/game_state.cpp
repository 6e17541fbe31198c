/*
 * Defines the shared game record and player table; the reset zeroes both, so the start values must
 * be set after it, not before.
 */
#include "state/game_state.h"

GameState game;
PlayerRecord players[kMaxPlayers];

namespace {

constexpr int16_t kInitialSwingSpeed = 3;
constexpr float kInitialFlightTime = 16.0f;

}  // namespace

void reset_game_state() {
  game = GameState{};
  for (auto& player : players) player = PlayerRecord{};
}

void set_start_values() {
  game.SoundOptions = 0;
  game.swing_speed = kInitialSwingSpeed;
  game.power_factor = 1.0f;
  game.random_state = kRandomSeed;
  game.flight_time = kInitialFlightTime;
}
