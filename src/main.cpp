// divotcraft: the game in a window; or a round recorded as it is played, or
// a recorded round watched.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/icon.h"
#include "desktop/play_dir.h"
#include "desktop/recording_target.h"
#include "desktop/scratch_copy.h"
#include "desktop/settings.h"
#include "desktop/xdg_dirs.h"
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
// 64 << 20 is 67,108,864 bytes. read_script refuses only what is larger, so a script of exactly
// this size passes.
constexpr std::streamsize kMaxScriptBytes = 64 << 20;

// Status 2 stands for a command line or replay script that was not accepted; fail() gives 1 for
// everything else that stops the start.
int bad_usage(const std::string& error) {
  std::cerr << kProgram << ": " << error << '\n' << help_text(game_manual());
  return 2;
}

int fail(const std::string& error) {
  std::cerr << kProgram << ": " << error << '\n';
  return 1;
}

int play(Edition edition) {
  // This puts the edition back to Limited, so the chosen one has to be set after it, even when
  // play_recorded has set it already.
  reset_all_state();
  set_edition(edition);
  report_failed_holes(kProgram);
  int status = 0;
  try {
    // run_game throws ProgramEnd on after its console exit. Catching it here gives the exit status
    // and lets the recording below still be saved.
    run_game();
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  if (recording()) {
    // A recording that fails to save is only reported; the status stays that of the game.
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
  // With a null new action, sigaction only reports the present handling of the signal and changes
  // nothing.
  if (::sigaction(SIGHUP, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  std::signal(SIGHUP, end_as_terminated);
}

// Why a recording could not be written there, found before the window opens.
std::string recording_problem(const fs::path& recording) {
  const fs::path dir = recording.parent_path();
  std::error_code error;
  // The overload with an error code returns false instead of throwing, so a directory that cannot
  // be examined is also reported as not existing.
  if (!fs::is_directory(dir, error)) return "the directory " + dir.string() + " does not exist";
  // Creating a file in a directory takes both write and search permission on it.
  if (::access(dir.c_str(), W_OK | X_OK) != 0)
    return "the directory " + dir.string() + " is not writable";
  if (fs::is_directory(recording, error)) return recording.string() + " is a directory";
  return "";
}

// Opens the recording and routes the keys to it before the game starts; play() saves and stops it
// when the game ends.
int play_recorded(SdlPlatform& platform, const fs::path& path, Edition edition) {
  // The recording names the edition it is made in.
  set_edition(edition);
  if (!start_recording(path.string(), recording_header(kProgram, program_version())))
    return fail("cannot write the recording " + path.string());
  platform.set_key_observer(record_key);
  return play(edition);
}

// The whole script, read before the window opens.
std::optional<std::string> read_script(const fs::path& path, std::string& problem) {
  std::error_code error;
  // Opening a directory as a stream can succeed and fail only on reading, so it is ruled out first
  // and gets its own message.
  if (fs::is_directory(path, error)) {
    problem = path.string() + " is a directory";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    problem = "cannot read " + path.string();
    return std::nullopt;
  }
  // An empty file inserts no characters, which sets the fail state of text, and tellp() then
  // returns -1. That passes this test, so an empty script is returned as an empty string and left
  // to check_replay_script.
  if (text.tellp() > kMaxScriptBytes) {
    problem = path.string() + " is too large for a replay script";
    return std::nullopt;
  }
  return text.str();
}

// The settings as they were at the start, kept until the end so that save_settings can tell
// whether anything changed.
struct Settings {
  fs::path path;
  LoadedSettings loaded;
};

Settings load_settings() {
  Settings settings{settings_path(), {}};
  // An empty path means there is no place for settings: the built-in defaults stand, and
  // save_settings writes nothing either.
  if (settings.path.empty()) return settings;
  settings.loaded = read_settings(read_host_file(settings.path.string()).value_or(""));
  return settings;
}

// What the player chose, and the window as it closed, are the next defaults.
void save_settings(const Settings& settings, CommandLine line, const WindowState& window) {
  if (settings.path.empty()) return;
  // line is this function's own copy, so putting the closing window's state into it does not alter
  // the caller's.
  line.backend.fullscreen = window.fullscreen;
  line.backend.width = window.width;
  line.backend.height = window.height;
  const std::string text = updated_settings(settings.loaded.text, line);
  // Nothing is written when the new text equals what was read, so an unchanged run leaves the file
  // alone.
  if (text == settings.loaded.text) return;
  if (!write_settings(settings.path, text))
    std::cerr << kProgram << ": the settings could not be saved in " << settings.path.string()
              << '\n';
}

}  // namespace

// The order matters: settings come first because the command line is parsed on top of them, then
// the named files are checked, the play directory is prepared and entered, and only then does the
// window open. A failure before that point needs only a message and a status.
int main(int argc, char** argv) {
  const Settings settings = load_settings();
  ParsedCommandLine parsed = parse_command_line({argv + 1, argv + argc}, settings.loaded.line);
  if (!parsed.error.empty()) return bad_usage(parsed.error);
  CommandLine& line = parsed.line;
  // Answered before the settings' problems are reported, so help and version output comes without
  // those warnings.
  if (line.help || line.version) {
    answer_help_or_version(game_manual(), line.help ? kHelpOption.name : kVersionOption.name);
    return 0;
  }
  for (const std::string& problem : settings.loaded.problems) {
    std::cerr << kProgram << ": " << settings.path.string() << " " << problem << " (ignored)\n";
  }

  // Everything the command line names is checked before a window opens.
  // Files named on it are named from where the game started.
  const fs::path start = fs::current_path();
  const fs::path pictures = user_pictures_dir();
  line.backend.screenshot_dir = (pictures.empty() ? start : pictures).string();
  line.backend.app_id = DIVOTCRAFT_APP_ID;
  const std::optional<fs::path> share = find_share_dir(program_path(argv[0]));
  // Joining keeps an absolute right-hand path as it is: from /home/me, rounds/a.txt becomes
  // /home/me/rounds/a.txt, while /tmp/a.txt stays /tmp/a.txt.
  fs::path script_path = line.replay.empty() ? fs::path() : start / line.replay;
  if (line.demo) {
    if (!share) return fail("no demo round beside the program");
    // The demo script takes the place of a replay path if both are set.
    script_path = *share / kDemoScript;
  }
  std::optional<std::string> script;
  if (!script_path.empty()) {
    std::string problem;
    script = read_script(script_path, problem);
    if (!script) return fail(problem);
    if (const auto error = check_replay_script(*script)) {
      std::cerr << kProgram << ": " << script_path.string() << ": " << *error << '\n';
      return 2;
    }
  }
  // An empty name must stay empty, since joining it to start would make it a directory path. Other
  // names are made absolute now, before the change of directory below.
  if (!line.backend.pacing_log.empty())
    line.backend.pacing_log = (start / line.backend.pacing_log).string();
  // Without a recording asked for, this is only the start directory; the uses below depend on
  // line.record being set.
  const fs::path recording = start / line.record;
  if (!line.record.empty()) {
    const std::string problem = recording_problem(recording);
    if (!problem.empty()) return fail("cannot record into " + recording.string() + ": " + problem);
  }

  end_on_hang_up();
  const PlayDir dir = choose_play_dir(line.dir, start);
  const std::string problem = prepare_play_dir(dir, share);
  if (!problem.empty()) return fail(problem);
  // Declared before the platform and in main's own scope, so the copy outlasts the whole replay
  // and is destroyed after the window.
  std::optional<ScratchCopy> scratch;
  if (script) {
    scratch.emplace(dir.path);
    if (scratch->path().empty()) return fail(scratch->error());
  }
  const fs::path play_in = scratch ? scratch->path() : dir.path;
  // This check needs the directory the game will really run in, so it cannot be made with the
  // earlier ones.
  if (!line.record.empty()) {
    const std::string refused = recording_target_problem(recording, play_in);
    if (!refused.empty()) return fail(refused);
  }
  // The script is in memory by now, and the recording and pacing log paths are built on start, so
  // this change does not redirect them.
  if (::chdir(play_in.c_str()) != 0) return fail("cannot enter " + play_in.string());

  SdlPlatform platform(line.backend);
  if (!platform.ready()) return 1;
  const std::vector<uint32_t> icon = draw_logo_icon();
  platform.set_icon(icon.data(), kIconSize, kIconSize);
  int status = 0;
  if (script) {
    open_replay_text(*script);
    status = drive_replay(UINT64_MAX, kProgram, ScriptWrites::None);
  } else if (!line.record.empty()) {
    status = play_recorded(platform, recording, line.edition);
  } else {
    status = play(line.edition);
  }
  // The window state is read while the platform still exists; replays and recorded rounds update
  // the settings too.
  save_settings(settings, line, platform.window_state());
  return status;
}
