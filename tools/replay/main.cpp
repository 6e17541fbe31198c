// divotcraft-replay: the game on the headless backend, driven by a script.
#include <cstdlib>
#include <iostream>
#include <string>

#include "replay/replay.h"

namespace {

int usage() {
  std::cerr << "usage: divotcraft-replay [--dir DIR] [--max-frames N] [--sound-log FILE] SCRIPT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ReplayOptions options;
  bool have_script = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--dir" && has_value) {
      options.dir = argv[++i];
    } else if (arg == "--max-frames" && has_value) {
      char* end = nullptr;
      options.max_frames = std::strtoull(argv[++i], &end, 10);
      if (!end || *end) return usage();
    } else if (arg == "--sound-log" && has_value) {
      options.sound_log = argv[++i];
    } else if (!have_script && (arg == "-" || arg.rfind("--", 0) != 0)) {
      options.script = arg;
      have_script = true;
    } else {
      return usage();
    }
  }
  if (!have_script) return usage();
  return run_replay(options);
}
