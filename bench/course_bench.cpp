// The first view from every tee of POMPANO, as a player meets it, in both
// tree styles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "game_headers.h"

namespace {

constexpr int kHoles = 18;

// The plain-text course: DIVOTCRAFT_COURSE_SOURCE, else the source tree's.
std::string course_source() {
  // The variable names the folder itself, without a trailing slash; the caller appends
  // "/hole1.txt" and so on.
  if (const char* dir = std::getenv("DIVOTCRAFT_COURSE_SOURCE")) return dir;
#ifdef DIVOTCRAFT_SOURCE_DIR
  return DIVOTCRAFT_SOURCE_DIR "/courses/pompano";
#else
  return "courses/pompano";
#endif
}

// Scrambles the plain hole in memory and hands load_hole_text the result, so no scrambled file is
// needed on disk.
bool load_tee_view(int number, int16_t style) {
  std::ifstream file(course_source() + "/hole" + std::to_string(number) + ".txt");
  std::stringstream plain;
  plain << file.rdbuf();
  const ScrambledText stored = scramble_text(plain.str());
  // A file that did not open has still gone through the scrambler as empty text; its stream state
  // shows the failure here.
  if (!file || stored.text.empty()) return false;
  // The reset must come first, as it would wipe the font, video, hole and player state set below.
  reset_all_state();
  build_font();
  init_game_video();
  set_view_window();
  load_hole_text(stored.text);
  if (game.quit) return false;
  fit_overhead();
  game.player_count = 1;
  game.current_player = 0;
  std::strcpy(players[0].name, "bench");
  game.TreeStyle = style;
  game.ball_x = hole.tee_x, game.ball_y = hole.tee_y;
  game.aim_x = hole.pin_x, game.aim_y = hole.pin_y;
  game.aim_turns = 0;
  // compute_aim takes no arguments, so ball, aim point and turns have to be in game before it.
  compute_aim();
  return true;
}

void BM_PompanoFirstTee(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  const auto style = static_cast<int16_t>(state.range(1));
  if (!load_tee_view(number, style)) {
    state.SkipWithError("POMPANO's holes were not found (set DIVOTCRAFT_COURSE_SOURCE)");
    return;
  }
  // Taken after loading and before the first draw, so each iteration starts from the same state.
  const uint16_t seed = game.random_state;
  for (auto _ : state) {
    game.random_state = seed;  // the same pine crowns every time
    draw_hole_scene();
    benchmark::DoNotOptimize(video_memory[0]);
  }
  state.counters["trees_in_view"] = scene.visible_tree_count;
}
// 18 holes in two tree styles make 36 runs; range(0) is the hole and range(1) the style.
BENCHMARK(BM_PompanoFirstTee)
    ->ArgNames({"hole", "pine"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, kHoles, 1), {kTreePalm, kTreePine}});

}  // namespace
