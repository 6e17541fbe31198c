// The 60 Hz retrace clock on absolute deadlines: frame n is due at
// start + n / 60 s, so rounding and late wake-ups never add up to drift. The
// clock only computes; the backend reads its own counter and sleeps.
#pragma once

#include <cstdint>

class FrameClock {
 public:
  // `frequency` is the counter's ticks a second, `now` its current reading;
  // `speed` is the frames per sixtieth of a second.
  FrameClock(uint64_t frequency, uint64_t now, int speed = 1);
  // Advances to the next frame and returns the ticks to sleep until it is
  // due. A frame that is already due gives 0, so a short stall is caught up;
  // a long one restarts the clock instead of racing through the frames it
  // missed.
  uint64_t next(uint64_t now);
  // When the frame that next() advanced to is due, in ticks of the counter.
  uint64_t deadline() const { return due(frame_); }
  // Carries on from now, as after a pause, without catching up.
  void restart(uint64_t now);

 private:
  uint64_t due(uint64_t frame) const;

  uint64_t frames_per_second_;
  uint64_t frequency_;
  uint64_t start_;
  uint64_t frame_ = 0;
};
