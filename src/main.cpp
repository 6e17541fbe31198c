// divotcraft: the game in a window.
#include "game/round.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  SdlPlatform platform;
  if (!platform.ready()) return 1;
  reset_all_state();
  try {
    run_game();
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  return 0;
}
