// The game's own readers for the page, as a module of their own: the page
// checks a player's files with them before it takes them into storage.
#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "game/file_check.h"
#include "game/round.h"

namespace {
std::string last_problem;
}

// Empty when the game reads the file as it is, else why not; the text lives
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* play_file_problem_of(const char* name,
                                                                 const char* bytes, size_t size) {
  reset_all_state();
  last_problem = play_file_problem(name, std::string_view(bytes, size));
  return last_problem.c_str();
}
