#include "title/main_menu.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "state/random.h"
#include "title/info_screens.h"
#include "title/screen_text.h"

namespace {

constexpr int16_t kEntryX = 56;
constexpr int16_t kSettlePause = 30;

constexpr TextLine kEntries[] = {
    {kEntryX, 60, "1. features of divotcraft", 1},
    {kEntryX, 80, "2. ordering information", 1},
    {kEntryX, 100, "3. start game", 1},
    {kEntryX, 120, "4. exit to system", 1},
};

}  // namespace

void run_main_menu() {
  clear_menu_screen();
  print_lines(kEntries);
  flush_keys();
  wait_frames(kSettlePause);
  for (;;) {
    switch (wait_key_stepping()) {
      case '1': show_information_screens(); return;
      case '2': show_ordering_screen(); return;
      case '3': return;
      case '4': game.quit = 1; return;
      default: break;
    }
  }
}
