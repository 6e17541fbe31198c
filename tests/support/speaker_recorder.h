// Records every speaker change with its frame, as the replay's sound log does.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

struct SpeakerEvent {
  uint64_t frame;
  bool on;
  uint16_t divisor;  // of an on event
  friend bool operator==(const SpeakerEvent&, const SpeakerEvent&) = default;
};

// The log is shared by every recorder, so keep one alive at a time: a second would empty the first
// one's events and end its recording on destruction.
class SpeakerRecorder {
 public:
  SpeakerRecorder() {
    log().clear();
    install_backend(&kTable);
  }
  ~SpeakerRecorder() { install_backend(nullptr); }
  SpeakerRecorder(const SpeakerRecorder&) = delete;
  SpeakerRecorder& operator=(const SpeakerRecorder&) = delete;

  const std::vector<SpeakerEvent>& events() const { return log(); }
  std::vector<uint16_t> tones() const {  // the divisors switched on, in order
    std::vector<uint16_t> divisors;
    for (const SpeakerEvent& e : log()) {
      if (e.on) divisors.push_back(e.divisor);
    }
    return divisors;
  }
  void clear() { log().clear(); }

 private:
  // Static because the callbacks in the table belong to no object. Events therefore outlive a
  // recorder until the next constructor clears them.
  static std::vector<SpeakerEvent>& log() {
    static std::vector<SpeakerEvent> events;
    return events;
  }
  static void on_retrace(bool) {}
  static void on_peek(bool) {}
  static void on_speaker(bool on, uint16_t divisor) {
    // An off event stores divisor 0 whatever was passed, so tests can compare whole events without
    // knowing that argument.
    log().push_back({frame_count(), on, on ? divisor : uint16_t{0}});
  }
  static constexpr Backend kTable{on_retrace, on_peek, on_speaker};
};
