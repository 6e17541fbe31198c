#include "platform/script_driver.h"

#include "platform/machine.h"

namespace {

enum class Waiting { Nothing, Frames, Idle };

// A game lets a retrace pass at least every kPollsPerFrame empty polls, and
// takes the keys it finds. One that polls on past this many without a retrace
// (a key it never takes) is stalled: from then on every kPollsPerFrame polls
// count as a frame toward the limit, so the limit still ends the run.
constexpr uint64_t kPollsBeforeStall = 1000;

struct DriverState {
  ScriptDriver driver;
  bool installed = false;
  Waiting waiting = Waiting::Nothing;
  uint64_t until_frame = 0;
  int idle_polls = 0;
  uint64_t polls_since_retrace = 0;
  uint64_t stalled_frames = 0;
  bool end_pending = false;
  bool waking = false;  // the driver is running: its own steps do not wake it
};

DriverState state;

void wake() {
  state.waking = true;
  state.waiting = Waiting::Nothing;
  state.driver.wake();
  state.waking = false;
}

bool past_frame_limit() { return frame_count() + state.stalled_frames > state.driver.max_frames; }

}  // namespace

void install_script_driver(const ScriptDriver* driver) {
  state = DriverState{};
  if (!driver) return;
  state.driver = *driver;
  state.installed = true;
}

bool script_driven() { return state.installed; }

void script_wait_frames(uint64_t count) {
  state.waiting = Waiting::Frames;
  state.until_frame = frame_count() + count;
}

void script_wait_idle() {
  state.waiting = Waiting::Idle;
  state.idle_polls = 0;
}

void script_end_at_next_step() { state.end_pending = true; }

void script_on_retrace(bool poll_rule) {
  if (!state.installed) return;
  if (state.end_pending) throw ProgramEnd{0};
  state.polls_since_retrace = 0;
  if (past_frame_limit()) throw FrameLimit{};
  if (state.waking) return;
  if (state.waiting == Waiting::Frames && frame_count() >= state.until_frame) {
    wake();
  } else if (state.waiting == Waiting::Idle && !poll_rule) {
    state.idle_polls = 0;
  }
}

void script_on_peek(bool empty) {
  if (!state.installed) return;
  if (state.end_pending) throw ProgramEnd{0};
  if (++state.polls_since_retrace > kPollsBeforeStall &&
      state.polls_since_retrace % kPollsPerFrame == 0) {
    ++state.stalled_frames;
    if (past_frame_limit()) throw FrameLimit{};
  }
  if (state.waking || state.waiting != Waiting::Idle) return;
  if (!empty) {
    state.idle_polls = 0;
  } else if (++state.idle_polls >= kPollsPerFrame) {
    wake();
  }
}
