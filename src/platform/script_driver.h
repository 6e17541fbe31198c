// A driver above the game that feeds it from a script (the replay tool, or a
// round watched in the window) runs between the game's steps: it waits for a
// number of retraces, or for the game to wait for a key, then runs until it
// asks for its next wait. Either backend passes its hooks on here.
#pragma once

#include <cstdint>

// Thrown from a machine step once the run has passed its frame limit.
struct FrameLimit {};

struct ScriptDriver {
  void (*wake)() = nullptr;  // runs the driver until it asks for a wait
  uint64_t max_frames = UINT64_MAX;
};

// Installs the driver with nothing to wait for; null removes it.
void install_script_driver(const ScriptDriver* driver);
// A driver gives the game its keys.
bool script_driven();

// Wake the driver once count retraces (at least one) have passed.
void script_wait_frames(uint64_t count);
// Wake the driver once the game waits for a key: kPollsPerFrame empty polls
// in a row, with no retrace between them but the ones the polls make.
void script_wait_idle();
// End the program (ProgramEnd) at its next retrace or key poll.
void script_end_at_next_step();

// The backend's hooks, passed on.
void script_on_retrace(bool poll_rule);
void script_on_peek(bool empty);
