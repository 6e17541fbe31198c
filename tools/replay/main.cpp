// divotcraft-replay: the game on the headless backend, driven by a script.
#include <charconv>
#include <iostream>
#include <string>

#include "replay/replay.h"
#include "replay_manual.h"

namespace {

int usage(const std::string& error) {
  std::cerr << "divotcraft-replay: " << error << '\n' << help_text(replay_manual());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Starts at argv + 1 to leave out the program name.
  const ParsedOptions parsed = parse_options(replay_manual().options, {argv + 1, argv + argc});
  if (!parsed.error.empty()) return usage(parsed.error);
  ReplayOptions options;
  for (const GivenOption& given : parsed.options) {
    const std::string& value = given.value;
    // Answered before the operand count is checked, so asking for help needs no SCRIPT.
    if (answer_help_or_version(replay_manual(), given.name)) return 0;
    if (given.name == "--dir") options.dir = value;
    if (given.name == "--sound-log") options.sound_log = value;
    if (given.name == "--max-frames") {
      const auto [end, status] =
          std::from_chars(value.data(), value.data() + value.size(), options.max_frames);
      // from_chars stops quietly at the first character that is no digit, so 100x is caught by the
      // end test; empty or too large values are caught by status.
      if (status != std::errc() || end != value.data() + value.size())
        return usage("--max-frames is a number");
    }
  }
  if (parsed.operands.size() != 1) return usage("one SCRIPT is needed");
  options.script = parsed.operands.front();
  // The result of the run becomes the exit status.
  return run_replay(options);
}
