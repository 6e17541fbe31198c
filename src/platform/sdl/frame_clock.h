// The 60 Hz retrace clock on SDL's high-resolution counter. Deadlines are
// absolute (frame n is due at start + n / 60 s), so rounding and late wake-ups
// never add up to drift.
#pragma once

#include <cstdint>

class FrameClock {
 public:
  // speed: frames per sixtieth of a second.
  explicit FrameClock(int speed);
  // Sleeps until the next frame is due. A frame that is already due returns
  // at once, so a short stall is caught up; a long one restarts the clock
  // instead of racing through the frames it missed.
  void wait_next();
  // Carries on from now, as after a pause, without catching up.
  void restart();

 private:
  uint64_t due(uint64_t frame) const;

  uint64_t frames_per_second_;
  uint64_t frequency_;
  uint64_t start_;
  uint64_t frame_ = 0;
};
