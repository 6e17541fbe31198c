// The retrace clock, the key queue and the speaker, and the backend seam.
#include "platform/machine.h"

#include <array>

#include "platform/backend.h"
#include "platform/video.h"

namespace {

void ignore_retrace(bool) {}
void ignore_peek(bool) {}
void ignore_speaker(bool, uint16_t) {}
constexpr Backend kSilentBackend{ignore_retrace, ignore_peek, ignore_speaker};

struct MachineState {
  uint64_t frame = 0;
  int empty_polls = 0;  // since the last retrace
  std::array<uint8_t, kKeyQueueSize> keys{};
  int key_head = 0;
  int key_count = 0;
  bool speaker_on = false;
  uint16_t divisor = 0;
};

const Backend* backend = &kSilentBackend;
MachineState machine;

void retrace(bool poll_rule) {
  ++machine.frame;
  machine.empty_polls = 0;
  backend->on_retrace(poll_rule);
}

}  // namespace

void install_backend(const Backend* table) { backend = table ? table : &kSilentBackend; }

void file_written() {
  if (backend->on_file_written) backend->on_file_written();
}

void file_lock_changed(bool held) {
  if (backend->on_file_lock) backend->on_file_lock(held);
}

void file_lock_waiting() {
  if (backend->on_lock_wait) backend->on_lock_wait();
}

void round_in_play(bool playing) {
  if (backend->on_round_in_play) backend->on_round_in_play(playing);
}

void reset_machine() {
  machine = MachineState{};
  reset_video();
}

void wait_retrace() { retrace(false); }

void wait_frames(int16_t n) {
  for (int16_t i = 0; i < n; ++i) wait_retrace();
}

uint64_t frame_count() { return machine.frame; }

int polls_into_frame() { return machine.empty_polls; }

// A key already waiting keeps its place in the queue; the polls then fall
// short, which only a player's key at that very moment can notice.
void resume_into_frame(int polls) {
  wait_retrace();
  for (int i = 0; i < polls; ++i) peek_key();
}

uint16_t peek_key() {
  if (machine.key_count > 0) {
    backend->on_peek(false);
    return machine.keys[machine.key_head];
  }
  backend->on_peek(true);
  if (++machine.empty_polls >= kPollsPerFrame) retrace(true);
  return kNoKey;
}

uint8_t read_key() {
  while (machine.key_count == 0) peek_key();
  backend->on_peek(false);
  const uint8_t code = machine.keys[machine.key_head];
  machine.key_head = (machine.key_head + 1) % kKeyQueueSize;
  --machine.key_count;
  return code;
}

// A full queue drops the key, as the BIOS does.
void push_key(uint8_t code) {
  if (machine.key_count == kKeyQueueSize) return;
  machine.keys[(machine.key_head + machine.key_count) % kKeyQueueSize] = code;
  ++machine.key_count;
}

void speaker_on(uint16_t divisor) {
  machine.speaker_on = true;
  machine.divisor = divisor;
  backend->on_speaker(true, divisor);
}

void speaker_off() {
  machine.speaker_on = false;
  backend->on_speaker(false, machine.divisor);
}

bool speaker_is_on() { return machine.speaker_on; }
uint16_t speaker_divisor() { return machine.divisor; }
