// divotcraft-holes: writes, reads back and checks the game's hole files.
#include <iostream>
#include <string_view>

#include "commands.h"
#include "holes_manual.h"

namespace {

struct Command {
  std::string_view name;
  int (*run)(int argc, char** argv);
};

constexpr Command kCommands[] = {
    {"scramble", run_scramble}, {"unscramble", run_unscramble}, {"check", run_check},
    {"preview", run_preview},   {"yards", run_yards},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    for (const Command& command : kCommands) {
      if (command.name == argv[1]) return command.run(argc - 2, argv + 2);
    }
    // The program's own options come alone, in place of a command.
    const ParsedOptions parsed = parse_options(holes_manual().options, {argv[1]});
    if (parsed.options.size() == 1 &&
        answer_help_or_version(holes_manual(), parsed.options[0].name))
      return 0;
  }
  std::cerr << help_text(holes_manual());
  return 2;
}
