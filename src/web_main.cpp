// divotcraft in the browser: the game on the web backend.
#include "game/round.h"
#include "platform/web/web_platform.h"

int main() {
  start_web_platform();
  reset_all_state();
  run_game();
  end_web_platform();
  return 0;
}
