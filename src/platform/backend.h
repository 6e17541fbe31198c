// The seam between the emulated machine and whatever shows it. A backend is a
// table of hooks installed once at start-up; the window backend presents the
// screen, reads the keyboard and paces the clock, the headless backend counts
// for a driver above the game, the web backend does the window's work in a
// page. Only backends know SDL or the browser.
#pragma once

#include <cstdint>

struct Backend {
  // One vertical retrace has passed (frame_count() already advanced).
  // poll_rule is true when the retrace came from a run of empty key polls.
  void (*on_retrace)(bool poll_rule);
  // A key poll: empty when no key was waiting. read_key counts as a full one.
  void (*on_peek)(bool empty);
  // The speaker was switched on (with its timer divisor) or off.
  void (*on_speaker)(bool on, uint16_t divisor);
  // A file was written and renamed into place; null when the backend's
  // storage needs no flush of its own (the browser's does).
  void (*on_file_written)() = nullptr;
  // The game takes (true) or lets go of the lock around a read-modify-write
  // of a shared file; null when the file lock alone serialises the programs
  // (the browser's tabs share a store that each holds a copy of).
  void (*on_file_lock)(bool held) = nullptr;
  // Another program holds a file lock the game waits for, a few times a
  // second and never longer than the wait's limit; a backend that must answer
  // its user meanwhile (the window, which still closes) looks at its events
  // here, and may end the program (ProgramEnd). Null: nothing to look at.
  void (*on_lock_wait)() = nullptr;
  // A round began or ended; null when nothing outside the game cares (the
  // page warns before it is left mid-round).
  void (*on_round_in_play)(bool playing) = nullptr;
};

// Installs the backend; a null table restores the silent default.
void install_backend(const Backend* backend);
