// divotcraft in the browser: the game on the web backend. The page names the
// edition as the program's arguments: "--edition full" (nothing: limited).
#include <string_view>

#include "game/round.h"
#include "platform/web/web_platform.h"
#include "state/edition.h"

namespace {

Edition edition_from_arguments(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) != "--edition") continue;
    if (const auto edition = edition_named(argv[i + 1])) return *edition;
  }
  return Edition::Limited;
}

}  // namespace

int main(int argc, char** argv) {
  start_web_platform();
  reset_all_state();
  set_edition(edition_from_arguments(argc, argv));
  run_game();
  end_web_platform();
  return 0;
}
