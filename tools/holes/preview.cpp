// preview: draws a hole file with the game's own renderer into a PNG.
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "commands.h"
#include "course/hole_data.h"
#include "hole_checks/previews.h"
#include "platform/png/png_writer.h"
#include "state/game_state.h"
#include "tool_files.h"

namespace {

constexpr const char* kUsage =
    "usage: divotcraft-holes preview FILE -o OUT.png [--view overhead|tee] [--trees palm|pine]\n";

// The defaults give the overhead map with palms; file and out start empty, which parse takes to
// mean not given yet.
struct PreviewOptions {
  std::string file, out;
  bool tee_view = false;
  int16_t tree_style = kTreePalm;
};

// Accepts the file and options in any order. A repeated option takes its last value, while a
// second file is refused.
bool parse(int argc, char** argv, PreviewOptions& options) {
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that ends the line has no value, fails each option test and, as it starts with a
    // dash, cannot pass for the file either, so parsing fails.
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
  // The output path is required here; unlike scramble, preview does not fall back to standard
  // output.
  return !options.file.empty() && !options.out.empty();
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
  // Only the failure is known here; the check command prints the fault and its line.
  if (!load_preview_hole(*bytes)) {
    std::cerr << options.file << ": not a valid hole file (see divotcraft-holes check)\n";
    return 1;
  }
  if (options.tee_view) {
    // The tee position is read from the global hole, which the load above has filled.
    draw_view_preview(hole.tee_x, hole.tee_y, options.tree_style);
  } else {
    draw_overhead_preview();
  }
  // Takes no picture: it saves the screen as the draw call above left it.
  if (!write_screen_png(options.out)) {
    std::cerr << options.out << ": cannot be written\n";
    return 1;
  }
  return 0;
}
