// divotcraft-holes: writes, reads back and checks the game's hole files.
#include <iostream>
#include <string_view>

#include "commands.h"

namespace {

struct Command {
  std::string_view name;
  int (*run)(int argc, char** argv);
};

constexpr Command kCommands[] = {
    {"scramble", run_scramble}, {"unscramble", run_unscramble}, {"check", run_check},
    {"preview", run_preview},   {"yards", run_yards},
};

constexpr const char* kUsage =
    "usage: divotcraft-holes scramble PLAIN [-o OUT]\n"
    "       divotcraft-holes unscramble FILE [-o OUT]\n"
    "       divotcraft-holes check FILE...\n"
    "       divotcraft-holes preview FILE -o OUT.png [--view overhead|tee] [--trees palm|pine]\n"
    "       divotcraft-holes yards FILE\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    for (const Command& command : kCommands) {
      if (command.name == argv[1]) return command.run(argc - 2, argv + 2);
    }
  }
  std::cerr << kUsage;
  return 2;
}
