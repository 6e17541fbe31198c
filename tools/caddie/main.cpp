// divotcraft-caddie: plays a round and writes its replay script.
#include <cstdlib>
#include <iostream>
#include <string>

#include "caddie.h"
#include "state/game_state.h"

namespace {

int usage() {
  std::cerr << "usage: divotcraft-caddie [--edition limited|full] --course DIR [--players 1-10]\n"
               "                         [--level 0-8] [--holes 1-18] -o SCRIPT\n"
               "  DIR holds the scrambled hole files of a course: POMPANO's in the limited\n"
               "  edition, any course's in the full edition (several players too)\n";
  return 2;
}

bool read_number(const char* text, int low, int high, int& value) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (!end || *end || n < low || n > high) return false;
  value = static_cast<int>(n);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CaddieOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    const char* value = argv[++i];
    int n = 0;
    if (arg == "--course") {
      options.course_dir = value;
    } else if (arg == "-o") {
      options.script_path = value;
    } else if (arg == "--edition" && edition_named(value)) {
      options.edition = *edition_named(value);
    } else if (arg == "--players" && read_number(value, 1, kMaxPlayers, n)) {
      options.players = static_cast<int16_t>(n);
    } else if (arg == "--level" && read_number(value, 0, 8, n)) {
      options.level = static_cast<int16_t>(n);
    } else if (arg == "--holes" && read_number(value, 1, 18, n)) {
      options.holes = n;
    } else {
      return usage();
    }
  }
  if (options.course_dir.empty() || options.script_path.empty()) return usage();
  if (options.players > 1 && options.edition != Edition::Full) return usage();
  return run_caddie(options);
}
