// The headless machine: no window, no clock and no sound card. Its retraces
// and key polls go to the script driver, which says when the game has run far
// enough; it logs the speaker.
#pragma once

#include <iosfwd>

struct HeadlessOptions {
  std::ostream* sound_log = nullptr;  // "FRAME on DIVISOR" / "FRAME off"; null: none
};

void install_headless(const HeadlessOptions& options);
void remove_headless();
