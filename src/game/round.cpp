#include "game/round.h"

#include <string>
#include <vector>

#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "course/hole_name.h"
#include "game/saved_round.h"
#include "menus/setup_menus.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/spans.h"
#include "platform/text.h"
#include "render/ball_sprite.h"
#include "render/overhead.h"
#include "render/overhead_map.h"
#include "render/scene.h"
#include "render/view.h"
#include "scores/leader_board.h"
#include "shot/aim.h"
#include "shot/distance.h"
#include "shot/play_view.h"
#include "shot/turn.h"
#include "shot/turn_display.h"
#include "sound/sound.h"
#include "state/ball.h"
#include "state/edition.h"
#include "state/game_files.h"
#include "state/game_state.h"
#include "state/hole_conditions.h"
#include "state/saved_game.h"
#include "title/title.h"

namespace {

constexpr int kLoadRetries = 17;
constexpr int16_t kGiveUpStrokes = 9;
constexpr int16_t kClosedScore = 10;
constexpr int16_t kNoHonourYet = 11;
constexpr int16_t kAllFailedPause = 120;

// The ball position the scene on the screen was drawn for.
int16_t last_drawn_x, last_drawn_y;

// Tries the next hole numbers after a failed load; the first file that loads
// is then read again from the top of the hole loop.
void retry_next_holes() {
  for (int i = 0; i < kLoadRetries; ++i) {
    advance_hole_name(game.current_hole_file);
    if (game.quit) return;
    if (load_hole(game.current_hole_file)) return;
  }
  game.quit = 1;
  wait_frames(kAllFailedPause);
}

// Honour on a later hole: lowest score on the previous hole, ties broken by
// the last hole on which the cards differ.
int16_t honour_player() {
  const int p = game.current_hole - 1;
  int16_t candidate = 0;
  int16_t minimum = kNoHonourYet;
  for (int16_t i = 0; i < game.player_count; ++i) {
    if (players[i].strokes[p] < minimum) {
      minimum = players[i].strokes[p];
      candidate = i;
    }
  }
  for (int16_t i = static_cast<int16_t>(candidate + 1); i < game.player_count; ++i) {
    if (players[i].strokes[p] != minimum) continue;
    for (int h = p - 1; h >= 0; --h) {
      if (players[i].strokes[h] != players[candidate].strokes[h]) {
        if (players[i].strokes[h] < players[candidate].strokes[h]) candidate = i;
        break;
      }
    }
  }
  return candidate;
}

// Farthest unfinished ball from the pin, scanning cyclically from the player
// who just played; ties go to the first player met.
int16_t farthest_player() {
  int16_t candidate = -1;
  for (int16_t k = 0; k < game.player_count; ++k) {
    const int16_t i = static_cast<int16_t>((game.current_player + k) % game.player_count);
    if (players[i].finished) continue;
    if (candidate < 0 || players[i].distance > players[candidate].distance) candidate = i;
  }
  return candidate < 0 ? game.current_player : candidate;
}

bool all_players_finished() {
  for (int16_t i = 0; i < game.player_count; ++i) {
    if (!players[i].finished) return false;
  }
  return true;
}

void show_unchanged_view() {
  erase_ball();
  erase_aim_marker();
  show_turn_display();
  const int16_t turns = game.aim_turns;
  const int16_t step = turns > 0 ? 1 : -1;
  for (int16_t i = 0; i < (turns > 0 ? turns : -turns); ++i) {
    turn_aim(step);
    compute_aim();
  }
}

// A restarted turn: the scene drawn afresh for the saved ball and aim, then
// every field as saved, the generator too, and the game as far into its
// frame as the turn began, so the turn plays as it did.
void resume_turn(const SavedGame& saved) {
  restore_round(saved);
  compute_aim();
  game.aim_turns = 0;
  draw_hole_scene();
  restore_round(saved);
  resume_into_frame(saved.polls_into_frame);
}

void start_turn() {
  game.aim_fine = 0;
  choose_next_player();
  compute_aim();
  if (game.ball_x == last_drawn_x && game.ball_y == last_drawn_y) {
    show_unchanged_view();
  } else {
    game.aim_turns = 0;
    draw_hole_scene();
  }
}

void play_turns(const SavedGame* resume) {
  bool all_finished = game.player_count <= 0;
  while (!all_finished && !game.quit) {
    if (resume) {
      resume_turn(*resume);
      resume = nullptr;
    } else {
      start_turn();
    }
    last_drawn_x = game.ball_x;
    last_drawn_y = game.ball_y;
    // What the save key writes: the game before any key of this turn.
    keep_turn(current_round());
    take_turn();
    if (game.quit) break;
    game.last_shooter = game.current_player;
    compute_aim();
    current_player_record().distance = trunc16(game.aim_distance);
    close_hole_when_due();
    all_finished = all_players_finished();
  }
}

void play_hole(const SavedGame* resume) {
  game.first_turn = 1;
  game.current_player = 0;
  rebuild_mask();
  roll_hole_conditions();
  last_drawn_x = static_cast<int16_t>(hole.tee_x + 1);
  last_drawn_y = static_cast<int16_t>(hole.tee_y + 1);
  compute_aim();
  for (int16_t i = 0; i < game.player_count; ++i) {
    players[i].finished = 0;
    players[i].distance = trunc16(game.aim_distance);
    players[i].ball_x = hole.tee_x;
    players[i].ball_y = hole.tee_y;
  }
  play_turns(resume);
}

// A restarted round goes on in the saved hole; when that hole's file no
// longer loads, the round goes on from the next one that does.
void play_round() {
  const SavedGame* resume = chosen_restart();
  if (!game.quit) round_in_play(true);
  while (!game.quit && game.current_hole < kHoles) {
    const bool loaded = load_hole(game.current_hole_file);
    fit_overhead();
    if (!loaded) {
      resume = nullptr;
      retry_next_holes();
      continue;
    }
    play_hole(resume);
    resume = nullptr;
    if (game.quit) break;
    ++game.current_hole;
    if (game.current_hole >= kHoles) {
      update_leader_board(LeaderBoardMode::EndOfRound);
      game.quit = 1;
    } else {
      advance_hole_name(game.current_hole_file);
    }
  }
}

// Text mode and the closing lines, whichever way the game ended.
void leave_to_console() {
  set_text_mode();
  console_print("\n\n\n\n");
  // The full edition is nothing to order.
  if (!full_edition()) console_print("\n Use the file ORDER.FRM to place your order");
  console_print("\n\n\n\n");
}

// Writes of the game's files killed in the middle leave their temporaries
// beside them; nothing else in the directory is the game's to remove.
void remove_stale_game_temporaries() {
  std::vector<std::string> names;
  for (const GameFile& file : kGameFiles) names.push_back(host_file_name(file.name));
  remove_stale_temporary_files("", names);
}

}  // namespace

void choose_next_player() {
  if (game.first_turn) {
    if (game.current_hole > 0) game.current_player = honour_player();
    if (game.current_hole == 0) game.current_player = 0;
  } else {
    PlayerRecord& shooter = current_player_record();
    shooter.ball_x = game.ball_x;
    shooter.ball_y = game.ball_y;
    const int16_t chosen = farthest_player();
    if (chosen != game.current_player) {
      game.current_player = chosen;
      game.ball_x = players[chosen].ball_x;
      game.ball_y = players[chosen].ball_y;
    }
  }
  game.first_turn = 0;
}

void close_hole_when_due() {
  PlayerRecord& player = current_player_record();
  int16_t& strokes = player.strokes[game.current_hole];
  if (game.holed) {
    player.finished = 1;
    player.total = static_cast<int16_t>(player.total + strokes);
  } else if (strokes >= kGiveUpStrokes) {
    player.finished = 1;
    strokes = kClosedScore;
    player.total = static_cast<int16_t>(player.total + kClosedScore);
    play_sound(Sound::GiveUp);
  }
}

void run_game() {
  remove_stale_game_temporaries();
  set_start_values();
  build_font();
  // A closed window ends the game at once, but still through the console exit.
  try {
    flush_keys();
    game.quit = 0;
    init_game_video();
    run_title_sequence();
    if (!game.quit) {
      set_view_window();
      if (const SavedGame* saved = chosen_restart()) {
        restore_round(*saved);
        set_game_palette();
      } else {
        run_setup_menus();
      }
    }
    play_round();
  } catch (const ProgramEnd&) {
    leave_to_console();
    throw;
  }
  leave_to_console();
}

void reset_all_state() {
  reset_machine();
  reset_game_state();
  set_edition(Edition::Limited);
  set_start_values();
  reset_spans();
  reset_hole_data();
  reset_overhead();
  reset_view();
  reset_scene();
  reset_ball();
  reset_aim();
  reset_distance();
  reset_sound();
  reset_saved_game();
  last_drawn_x = 0;
  last_drawn_y = 0;
}
