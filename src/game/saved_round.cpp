/*
 * Copies the round between the live globals and a SavedGame, together with the ball, tune and
 * frame values that lie outside game and players.
 */
#include "game/saved_round.h"

#include <cstring>

#include "platform/machine.h"
#include "sound/sound.h"
#include "state/ball.h"

SavedGame current_round() {
  SavedGame saved;
  // Any field or padding not filled below is zero, not leftover stack contents.
  std::memset(&saved, 0, sizeof saved);
  std::memcpy(&saved.game, &game, sizeof game);
  std::memcpy(saved.players, players, sizeof players);
  saved.shot_end_point = ball.shot_end_point;
  saved.last_dry = ball.last_dry;
  saved.holing_tune = holing_tune_counter();
  saved.polls_into_frame = static_cast<int16_t>(polls_into_frame());
  return saved;
}

// polls_into_frame is not put back here; resume_turn hands it to resume_into_frame itself.
void restore_round(const SavedGame& saved) {
  std::memcpy(&game, &saved.game, sizeof game);
  std::memcpy(players, saved.players, sizeof players);
  ball.shot_end_point = saved.shot_end_point;
  ball.last_dry = saved.last_dry;
  set_holing_tune_counter(saved.holing_tune);
}
