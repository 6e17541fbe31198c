// preview: draws a hole file with the game's own renderer into a PNG.
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "commands.h"
#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "game/round.h"
#include "platform/platform.h"
#include "platform/png/png_writer.h"
#include "platform/text.h"
#include "render/overhead.h"
#include "render/overhead_map.h"
#include "render/scene.h"
#include "render/view.h"
#include "shot/aim.h"
#include "shot/play_view.h"
#include "state/game_state.h"
#include "tool_files.h"

namespace {

constexpr const char* kUsage =
    "usage: divotcraft-holes preview FILE -o OUT.png [--view overhead|tee] [--trees palm|pine]\n";

struct PreviewOptions {
  std::string file, out;
  bool tee_view = false;
  int16_t tree_style = kTreePalm;
};

bool parse(int argc, char** argv, PreviewOptions& options) {
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "-o" && has_value) {
      options.out = argv[++i];
    } else if (arg == "--view" && has_value) {
      const std::string_view v = argv[++i];
      if (v != "overhead" && v != "tee") return false;
      options.tee_view = v == "tee";
    } else if (arg == "--trees" && has_value) {
      const std::string_view v = argv[++i];
      if (v != "palm" && v != "pine") return false;
      options.tree_style = v == "pine" ? kTreePine : kTreePalm;
    } else if (options.file.empty() && !arg.empty() && arg[0] != '-') {
      options.file = arg;
    } else {
      return false;
    }
  }
  return !options.file.empty() && !options.out.empty();
}

// A lone player on the tee in still air, looking at the pin: the first view
// of the hole as a player meets it.
void draw_tee_view(int16_t tree_style) {
  game.player_count = 1;
  game.current_player = 0;
  std::strcpy(players[0].name, "preview");
  game.TreeStyle = tree_style;
  game.ball_x = hole.tee_x, game.ball_y = hole.tee_y;
  game.aim_x = hole.pin_x, game.aim_y = hole.pin_y;
  game.aim_turns = 0;
  compute_aim();
  draw_hole_scene();
}

}  // namespace

int run_preview(int argc, char** argv) {
  PreviewOptions options;
  if (!parse(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  const auto bytes = read_tool_file(options.file);
  if (!bytes) {
    std::cerr << options.file << ": cannot be read\n";
    return 1;
  }
  reset_all_state();
  build_font();
  init_game_video();
  set_view_window();
  if (!load_hole_text(*bytes)) {
    std::cerr << options.file << ": not a valid hole file (see divotcraft-holes check)\n";
    return 1;
  }
  fit_overhead();
  draw_target = video_memory;
  if (options.tee_view) {
    draw_tee_view(options.tree_style);
  } else {
    draw_overhead_map();
  }
  if (!write_screen_png(options.out)) {
    std::cerr << options.out << ": cannot be written\n";
    return 1;
  }
  return 0;
}
