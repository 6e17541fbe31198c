/*
 * Shows a notice as groups of lines that appear one after another, then waits for a key. Each
 * public function builds its groups from local tables and hands them to show_notice, which clears
 * the screen, prints and pauses, and discards keys pressed during those pauses.
 */
#include "title/notices.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "state/key_wait.h"
#include "title/maker.h"
#include "title/screen_text.h"

namespace {

constexpr int16_t kTextX = 16;
constexpr int16_t kPressKeyPause = 30;

// A notice is shown in groups of lines with a pause after each.
struct NoticeGroup {
  // A view, not a copy: the table must outlive the show_notice call, as the callers' locals do.
  std::span<const TextLine> lines;
  int16_t pause;
};

void show_notice(std::span<const NoticeGroup> groups) {
  clear_menu_screen();
  for (const NoticeGroup& group : groups) {
    print_lines(group.lines);
    wait_frames(group.pause);
  }
  // Flushed after the last group, so a key pressed earlier does not end the notice; one pressed in
  // the 30 frames that follow still counts.
  flush_keys();
  wait_frames(kPressKeyPause);
  wait_key_stepping_random();
}

}  // namespace

void show_demo_notice() {
  const TextLine edition[] = {
      {kTextX, 60, "this is a demo version of", 1},
      {kTextX, 70, kCreditLine, 1},
  };
  constexpr TextLine kDistribute[] = {
      {kTextX, 90, "you are encouraged to distribute", 3},
      {kTextX, 100, "this version of the game.", 3},
  };
  constexpr TextLine kPressKey[] = {{kTextX, 170, "press any key", 1}};
  // The key is looked for after 120 + 120 + 0 + 30 = 270 frames.
  const NoticeGroup groups[] = {{edition, 120}, {kDistribute, 120}, {kPressKey, 0}};
  show_notice(groups);
}

void show_limits_notice() {
  constexpr TextLine kLimits[] = {
      {kTextX, 20, "this demo is limited. some features", 1},
      {kTextX, 30, "have been modified and others removed", 1},
      {kTextX, 40, "but this version still offers 18 holes", 1},
      {kTextX, 50, "with 5 difficulty levels.", 1},
  };
  constexpr TextLine kSales[] = {
      {kTextX, 70, "this demo is intended to generate", 3},
      {kTextX, 80, "sales of the full featured versions", 3},
      {kTextX, 90, "of divotcraft.  please select menu", 3},
      {kTextX, 100, "item 1 on the next screen.", 3},
  };
  constexpr TextLine kPressKey[] = {{kTextX, 150, "press any key", 1}};
  const NoticeGroup groups[] = {{kLimits, 240}, {kSales, 180}, {kPressKey, 0}};
  show_notice(groups);
}
