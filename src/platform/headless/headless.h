// The headless machine: no window, no clock and no sound card. It counts the
// retraces and the runs of empty key polls a driver waits for, logs the
// speaker, and wakes the driver when what it waits for has happened.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// Thrown from a machine step once the run has passed its frame limit.
struct FrameLimit {};

struct HeadlessOptions {
  void (*wake)() = nullptr;  // the driver: runs until it asks for a wait
  uint64_t max_frames = 0;
  std::ostream* sound_log = nullptr;  // "FRAME on DIVISOR" / "FRAME off"; null: none
};

// Installs the headless backend with nothing to wait for.
void install_headless(const HeadlessOptions& options);
void remove_headless();

// Wake the driver once count retraces (at least one) have passed.
void headless_wait_frames(uint64_t count);
// Wake the driver once the game waits for a key: kPollsPerFrame empty polls
// in a row, with no retrace between them but the ones the polls make.
void headless_wait_idle();
// End the program (ProgramEnd) at its next retrace or key poll.
void headless_end_at_next_step();

// The raw video memory: the kScreenBytes of the CGA layout.
bool write_video_dump(const std::string& path);
