// divotcraft-caddie: plays a round and writes its replay script.
#include <charconv>
#include <iostream>
#include <string>

#include "caddie.h"
#include "caddie_manual.h"
#include "state/game_state.h"

namespace {

int usage(const std::string& error) {
  std::cerr << "divotcraft-caddie: " << error << '\n' << help_text(caddie_manual());
  return 2;
}

// The whole text must be the number: 8x stops short of the end and fails, as do an empty text and
// a number too large for int. The value is already overwritten when the range test fails (12
// against 1 to 10 leaves 12), so use it only after true.
bool read_number(const std::string& text, int low, int high, int& value) {
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return status == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = parse_options(caddie_manual().options, {argv + 1, argv + argc});
  if (!parsed.error.empty()) return usage(parsed.error);
  if (!parsed.operands.empty()) return usage("unexpected argument '" + parsed.operands[0] + "'");
  CaddieOptions options;
  for (const GivenOption& given : parsed.options) {
    int n = 0;
    // Options take effect in the order given: --level 9 --help ends in the usage error, while
    // --help --level 9 returns 0 before the level is looked at.
    if (answer_help_or_version(caddie_manual(), given.name)) return 0;
    if (given.name == "--course") {
      options.course_dir = given.value;
    } else if (given.name == "-o") {
      options.script_path = given.value;
    } else if (given.name == "--edition") {
      const auto edition = edition_named(given.value);
      if (!edition) return usage("--edition is limited or full");
      options.edition = *edition;
    } else if (given.name == "--players") {
      if (!read_number(given.value, 1, kMaxPlayers, n))
        return usage("--players is a number from 1 to " + std::to_string(kMaxPlayers));
      options.players = static_cast<int16_t>(n);
    } else if (given.name == "--level") {
      // setup_commands splits the level into two menu keys, level / 3 and level % 3, each plus 1:
      // level 5 gives keys 2 and 3. Above 8 the first key would pass 3.
      if (!read_number(given.value, 0, 8, n)) return usage("--level is a number from 0 to 8");
      options.level = static_cast<int16_t>(n);
    } else if (given.name == "--holes") {
      if (!read_number(given.value, 1, 18, n)) return usage("--holes is a number from 1 to 18");
      options.holes = n;
    }
  }
  if (options.course_dir.empty() || options.script_path.empty())
    return usage("--course and -o are needed");
  // Tested after the loop because --players 2 may come before --edition full.
  if (options.players > 1 && options.edition != Edition::Full)
    return usage("--players above 1 needs --edition full");
  return run_caddie(options);
}
