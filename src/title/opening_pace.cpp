#include "title/opening_pace.h"

#include <cstdint>

#include "platform/keys.h"
#include "platform/platform.h"
#include "state/edition.h"

namespace {

constexpr uint32_t kFramesPerArrow = 180;

uint32_t frames_to_skip = 0;

bool arrow_key(uint16_t key) {
  return key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight;
}

// Keys pressed during the scene are not kept (the scene flushes them before
// its last wait): here they are read as they come, and arrows counted.
void read_arrows() {
  for (uint16_t key = peek_key(); key != kNoKey; key = peek_key()) {
    read_key();
    if (arrow_key(key)) frames_to_skip += kFramesPerArrow;
  }
}

}  // namespace

void start_opening_pace() { frames_to_skip = 0; }

// Keys are looked at once a shown frame, after its retrace: frames passed
// over make no polls, which would read as a game waiting for a key.
void next_opening_frame() {
  if (frames_to_skip > 0) {
    --frames_to_skip;
    return;
  }
  wait_retrace();
  if (full_edition()) read_arrows();
}
