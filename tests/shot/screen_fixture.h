// In-process shot-play tests: a machine whose retraces can press keys and take
// snapshots, and exact comparison of the screen with an expected picture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "support/machine_fixture.h"

using Screen = std::vector<uint8_t>;

inline Screen screen_of(const uint8_t* buffer) { return Screen(buffer, buffer + kScreenBytes); }

// Draws the expected picture into a scratch buffer that starts as a copy of
// start, through the game's own primitives.
inline Screen picture(const Screen& start, const std::function<void()>& draw) {
  static uint8_t scratch[kBufferBytes];
  std::copy(start.begin(), start.end(), scratch);
  uint8_t* const saved = draw_target;
  draw_target = scratch;
  draw();
  draw_target = saved;
  return screen_of(scratch);
}

inline void set_pixel(Screen& s, int x, int y, int colour) {
  uint8_t& b = s[pixel_offset(x, y)];
  const int shift = 6 - 2 * (x % 4);
  b = static_cast<uint8_t>((b & ~(3 << shift)) | (colour << shift));
}

inline ::testing::AssertionResult same_screen(const Screen& actual, const Screen& expected) {
  for (size_t i = 0; i < expected.size(); ++i) {
    if (actual[i] == expected[i]) continue;
    const int bank_line = static_cast<int>(i % kOddBank) / kBytesPerLine;
    const int y = 2 * bank_line + (i >= kOddBank ? 1 : 0);
    const int x = 4 * (static_cast<int>(i % kOddBank) % kBytesPerLine);
    char detail[96];
    std::snprintf(detail, sizeof detail, "byte %zu (x %d..%d, y %d): 0x%02X, expected 0x%02X", i, x,
                  x + 3, y, actual[i], expected[i]);
    return ::testing::AssertionFailure() << detail;
  }
  return ::testing::AssertionSuccess();
}

// Every retrace calls on_frame with the new frame count; keys queued with
// press_when_waiting go in one per retrace that a key wait caused, and the
// screen the player saw when pressing key i is kept as seen_before[i].
class ScriptedMachine : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    state() = Hooks{};
    install_backend(&kBackend);
  }
  void TearDown() override {
    install_backend(nullptr);
    state() = Hooks{};
    FreshMachine::TearDown();
  }

  struct Hooks {
    std::function<void(uint64_t)> on_frame;
    std::vector<uint8_t> waiting_keys;
    size_t next_key = 0;
    std::vector<Screen> seen_before;
    std::vector<std::string> speaker;
  };
  static Hooks& state() {
    static Hooks hooks;
    return hooks;
  }
  static void on_frame(std::function<void(uint64_t)> f) { state().on_frame = std::move(f); }
  static void press_when_waiting(std::vector<uint8_t> keys) {
    state().waiting_keys = std::move(keys);
    state().next_key = 0;
    state().seen_before.clear();
  }
  static const Screen& seen_before(size_t key) { return state().seen_before.at(key); }
  // Speaker changes as "FRAME on DIVISOR" / "FRAME off".
  static const std::vector<std::string>& speaker_log() { return state().speaker; }

 private:
  static void retrace(bool poll_rule) {
    Hooks& h = state();
    if (h.on_frame) h.on_frame(frame_count());
    if (poll_rule && h.next_key < h.waiting_keys.size()) {
      h.seen_before.push_back(screen_of(video_memory));
      push_key(h.waiting_keys[h.next_key++]);
    }
  }
  static void peek(bool) {}
  static void speaker(bool on, uint16_t divisor) {
    state().speaker.push_back(std::to_string(frame_count()) +
                              (on ? " on " + std::to_string(divisor) : std::string(" off")));
  }
  static constexpr Backend kBackend{retrace, peek, speaker};
};
