#include "platform/frame_clock.h"

namespace {

constexpr uint64_t kFramesPerSecond = 60;
// Further behind than this many sixtieths of a second, the game resynchronises
// rather than rushing; in real time, so a faster clock is not restarted by
// every stall of a drawn frame.
constexpr uint64_t kMaxLagFrames = 4;

}  // namespace

FrameClock::FrameClock(uint64_t frequency, uint64_t now, int speed)
    : frames_per_second_(kFramesPerSecond * static_cast<uint64_t>(speed)),
      frequency_(frequency),
      start_(now) {}

uint64_t FrameClock::due(uint64_t frame) const {
  return start_ + frame / frames_per_second_ * frequency_ +
         frame % frames_per_second_ * frequency_ / frames_per_second_;
}

void FrameClock::restart(uint64_t now) {
  start_ = now;
  frame_ = 0;
}

uint64_t FrameClock::next(uint64_t now) {
  ++frame_;
  const uint64_t deadline = due(frame_);
  if (now < deadline) return deadline - now;
  if (now - deadline > kMaxLagFrames * frequency_ / kFramesPerSecond) restart(now);
  return 0;
}
