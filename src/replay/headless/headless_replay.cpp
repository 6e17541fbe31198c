// divotcraft-replay's run: the script driver on the headless backend.
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "platform/headless/headless.h"
#include "replay/printable.h"
#include "replay/replay.h"

int run_replay(const ReplayOptions& options) {
  if (!open_replay_script(options.script)) {
    std::cerr << "replay: cannot read script " << printable(options.script) << '\n';
    return 2;
  }
  std::ofstream sound_log;
  if (!options.sound_log.empty()) {
    sound_log.open(options.sound_log);
    if (!sound_log) {
      std::cerr << "replay: cannot write sound log " << printable(options.sound_log) << '\n';
      return 2;
    }
  }
  // The script and the log are named from where the tool was started; the
  // game, and the files the script names, live in the game's directory.
  if (!options.dir.empty() && ::chdir(options.dir.c_str()) != 0) {
    std::cerr << "replay: cannot enter directory " << printable(options.dir) << '\n';
    return 2;
  }
  install_headless({options.sound_log.empty() ? nullptr : &sound_log});
  const int status = drive_replay(options.max_frames, "replay", ScriptWrites::InDirectory);
  remove_headless();
  return status;
}
