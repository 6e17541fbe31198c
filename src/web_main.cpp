// divotcraft in the browser: the game on the web backend. The page names the
// edition as the program's arguments: "--edition full" (nothing: limited).
// Every run the player plays is recorded from start-up, in memory, so the
// page can save the round or make it a link at any moment; a watched run
// is not.
#include <emscripten.h>

#include <string>
#include <string_view>

#include "game/round.h"
#include "platform/web/web_platform.h"
#include "replay/recorder.h"
#include "state/edition.h"

namespace {

constexpr const char* kProgram = "divotcraft";

EM_JS(bool, web_records, (), { return Module.divotcraftWeb.records; });

Edition edition_from_arguments(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) != "--edition") continue;
    if (const auto edition = edition_named(argv[i + 1])) return *edition;
  }
  return Edition::Limited;
}

}  // namespace

// The recording so far, for the page; the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_recording() {
  static std::string script;
  script = recorded_script();
  return script.c_str();
}

int main(int argc, char** argv) {
  start_web_platform();
  reset_all_state();
  set_edition(edition_from_arguments(argc, argv));
  if (web_records() && start_recording("", recording_header(kProgram, DIVOTCRAFT_VERSION))) {
    set_web_key_observer(record_key);
  }
  run_game();
  end_web_platform();
  return 0;
}
