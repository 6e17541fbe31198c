// divotcraft: the game in a window.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/icon.h"
#include "desktop/play_dir.h"
#include "game/round.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgram = "divotcraft";

int bad_usage(const std::string& error) {
  std::cerr << kProgram << ": " << error << '\n' << usage_text(kProgram);
  return 2;
}

int fail(const std::string& error) {
  std::cerr << kProgram << ": " << error << '\n';
  return 1;
}

int play(SdlPlatform& platform) {
  const std::vector<uint32_t> icon = draw_logo_icon();
  platform.set_icon(icon.data(), kIconSize, kIconSize);
  reset_all_state();
  try {
    run_game();
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  return 0;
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

  const fs::path start = fs::current_path();
  line.window.screenshot_dir = start.string();
  const PlayDir dir = choose_play_dir(line.dir, start);
  const std::string problem = prepare_play_dir(dir, find_share_dir(program_path(argv[0])));
  if (!problem.empty()) return fail(problem);
  if (::chdir(dir.path.c_str()) != 0) return fail("cannot enter " + dir.path.string());

  SdlPlatform platform(line.window);
  if (!platform.ready()) return 1;
  return play(platform);
}
