// divotcraft: the game in a window; or a round recorded as it is played, or
// a recorded round watched.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/icon.h"
#include "desktop/play_dir.h"
#include "desktop/recording_target.h"
#include "desktop/scratch_copy.h"
#include "game/round.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "replay/recorder.h"
#include "replay/replay.h"
#include "state/edition.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgram = "divotcraft";
constexpr const char* kDemoScript = "demo.txt";

int bad_usage(const std::string& error) {
  std::cerr << kProgram << ": " << error << '\n' << usage_text(kProgram);
  return 2;
}

int fail(const std::string& error) {
  std::cerr << kProgram << ": " << error << '\n';
  return 1;
}

int play(Edition edition) {
  reset_all_state();
  set_edition(edition);
  int status = 0;
  try {
    run_game();
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  if (recording()) {
    if (!save_recording()) std::cerr << kProgram << ": the recording could not be written\n";
    stop_recording();
  }
  return status;
}

// A closed terminal ends the game as a closed window does (SDL makes SIGTERM
// a quit event), so a watched round's scratch copy still goes; a game started
// to outlive its terminal (nohup) keeps ignoring it.
void end_as_terminated(int) { std::raise(SIGTERM); }

void end_on_hang_up() {
  struct sigaction old {};
  if (::sigaction(SIGHUP, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  std::signal(SIGHUP, end_as_terminated);
}

int play_recorded(SdlPlatform& platform, const fs::path& path, Edition edition) {
  // The recording names the edition it is made in.
  set_edition(edition);
  if (!start_recording(path.string(), recording_header(kProgram, DIVOTCRAFT_VERSION)))
    return fail("cannot write the recording " + path.string());
  platform.set_key_observer(record_key);
  return play(edition);
}

}  // namespace

int main(int argc, char** argv) {
  ParsedCommandLine parsed = parse_command_line({argv + 1, argv + argc});
  if (!parsed.error.empty()) return bad_usage(parsed.error);
  CommandLine& line = parsed.line;
  if (line.help) {
    std::cout << usage_text(kProgram);
    return 0;
  }
  if (line.version) {
    std::cout << kProgram << ' ' << DIVOTCRAFT_VERSION << '\n';
    return 0;
  }

  // Files named on the command line are named from where the game started.
  const fs::path start = fs::current_path();
  line.backend.screenshot_dir = start.string();
  const std::optional<fs::path> share = find_share_dir(program_path(argv[0]));
  std::string script = line.replay.empty() ? "" : (start / line.replay).string();
  if (line.demo) {
    if (!share) return fail("no demo round beside the program");
    script = (*share / kDemoScript).string();
  }
  if (!script.empty() && !open_replay_script(script)) return fail("cannot read " + script);
  if (!line.backend.pacing_log.empty())
    line.backend.pacing_log = (start / line.backend.pacing_log).string();

  end_on_hang_up();
  const PlayDir dir = choose_play_dir(line.dir, start);
  const std::string problem = prepare_play_dir(dir, share);
  if (!problem.empty()) return fail(problem);
  std::optional<ScratchCopy> scratch;
  if (!script.empty()) {
    scratch.emplace(dir.path);
    if (scratch->path().empty()) return fail(scratch->error());
  }
  const fs::path play_in = scratch ? scratch->path() : dir.path;
  const fs::path recording = start / line.record;
  if (!line.record.empty()) {
    const std::string refused = recording_target_problem(recording, play_in);
    if (!refused.empty()) return fail(refused);
  }
  if (::chdir(play_in.c_str()) != 0) return fail("cannot enter " + play_in.string());

  SdlPlatform platform(line.backend);
  if (!platform.ready()) return 1;
  const std::vector<uint32_t> icon = draw_logo_icon();
  platform.set_icon(icon.data(), kIconSize, kIconSize);
  if (!script.empty()) return drive_replay(UINT64_MAX, kProgram, ScriptWrites::None);
  if (!line.record.empty()) return play_recorded(platform, recording, line.edition);
  return play(line.edition);
}
