#include "title/main_menu.h"

#include <iterator>

#include "platform/keys.h"
#include "platform/platform.h"
#include "state/edition.h"
#include "state/game_state.h"
#include "state/key_wait.h"
#include "state/saved_game.h"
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
// The full edition has nothing to order, and restarts a saved game.
constexpr size_t kOrderingEntry = 1;
constexpr TextLine kRestartEntry[] = {{kEntryX, 140, "5. restart saved game", 1}};

// Why there is nothing to restart, below the entries; equally long, so each
// covers the other.
constexpr int16_t kAnswerY = 160;
constexpr const char* kNoSave = "no saved game to restart ";
constexpr const char* kDamagedSave = "the saved game is damaged";

void print_entries() {
  if (!full_edition()) return print_lines(kEntries);
  for (size_t i = 0; i < std::size(kEntries); ++i) {
    if (i != kOrderingEntry) print_lines({&kEntries[i], 1});
  }
  print_lines(kRestartEntry);
}

void answer(const char* text) {
  const TextLine line[] = {{kEntryX, kAnswerY, text, 2}};
  print_lines(line);
}

// True when the saved game was read and is to be played on.
bool restart_saved_game() {
  SavedGame saved;
  switch (read_saved_game(saved)) {
    case SaveRead::Read: choose_restart(saved); return true;
    case SaveRead::Missing: answer(kNoSave); break;
    case SaveRead::Damaged: answer(kDamagedSave); break;
  }
  return false;
}

}  // namespace

void run_main_menu() {
  clear_menu_screen();
  print_entries();
  flush_keys();
  wait_frames(kSettlePause);
  for (;;) {
    switch (wait_key_stepping_random()) {
      case '1': show_information_screens(); return;
      case '2':
        if (full_edition()) break;
        show_ordering_screen();
        return;
      case '3': return;
      case '4': game.quit = 1; return;
      case '5':
        if (full_edition() && restart_saved_game()) return;
        break;
      default: break;
    }
  }
}
