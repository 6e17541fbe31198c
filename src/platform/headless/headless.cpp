#include "platform/headless/headless.h"

#include <fstream>
#include <ostream>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

enum class Waiting { Nothing, Frames, Idle };

// A game lets a retrace pass at least every kPollsPerFrame empty polls, and
// takes the keys it finds. One that polls on past this many without a retrace
// (a key it never takes) is stalled: from then on every kPollsPerFrame polls
// count as a frame toward the limit, so the limit still ends the run.
constexpr uint64_t kPollsBeforeStall = 1000;

struct Machine {
  HeadlessOptions options;
  Waiting waiting = Waiting::Nothing;
  uint64_t until_frame = 0;
  int idle_polls = 0;
  uint64_t polls_since_retrace = 0;
  uint64_t stalled_frames = 0;
  bool end_pending = false;
  bool waking = false;  // the driver is running: its own steps do not wake it
};

Machine machine;

void wake() {
  machine.waking = true;
  machine.waiting = Waiting::Nothing;
  machine.options.wake();
  machine.waking = false;
}

bool past_frame_limit() {
  return frame_count() + machine.stalled_frames > machine.options.max_frames;
}

void on_retrace(bool poll_rule) {
  if (machine.end_pending) throw ProgramEnd{0};
  machine.polls_since_retrace = 0;
  if (past_frame_limit()) throw FrameLimit{};
  if (machine.waking) return;
  if (machine.waiting == Waiting::Frames && frame_count() >= machine.until_frame) {
    wake();
  } else if (machine.waiting == Waiting::Idle && !poll_rule) {
    machine.idle_polls = 0;
  }
}

void on_peek(bool empty) {
  if (machine.end_pending) throw ProgramEnd{0};
  if (++machine.polls_since_retrace > kPollsBeforeStall &&
      machine.polls_since_retrace % kPollsPerFrame == 0) {
    ++machine.stalled_frames;
    if (past_frame_limit()) throw FrameLimit{};
  }
  if (machine.waking || machine.waiting != Waiting::Idle) return;
  if (!empty) {
    machine.idle_polls = 0;
  } else if (++machine.idle_polls >= kPollsPerFrame) {
    wake();
  }
}

void on_speaker(bool on, uint16_t divisor) {
  if (!machine.options.sound_log) return;
  std::ostream& log = *machine.options.sound_log;
  log << frame_count();
  if (on) {
    log << " on " << divisor << '\n';
  } else {
    log << " off\n";
  }
}

constexpr Backend kHeadlessBackend{on_retrace, on_peek, on_speaker};

}  // namespace

void install_headless(const HeadlessOptions& options) {
  machine = Machine{};
  machine.options = options;
  install_backend(&kHeadlessBackend);
}

void remove_headless() {
  install_backend(nullptr);
  if (machine.options.sound_log) machine.options.sound_log->flush();
  machine = Machine{};
}

void headless_wait_frames(uint64_t count) {
  machine.waiting = Waiting::Frames;
  machine.until_frame = frame_count() + count;
}

void headless_wait_idle() {
  machine.waiting = Waiting::Idle;
  machine.idle_polls = 0;
}

void headless_end_at_next_step() { machine.end_pending = true; }

bool write_video_dump(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(video_memory), kScreenBytes);
  return static_cast<bool>(out);
}
