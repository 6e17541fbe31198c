/*
 * Paces frames by sleeping until deadlines counted from start_, which restart moves to the present
 * along with a zero frame count.
 */
#include "platform/sdl/frame_clock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

constexpr uint64_t kFramesPerSecond = 60;
// Further behind than this, the game resynchronises rather than rushing.
constexpr uint64_t kMaxLagFrames = 4;

}  // namespace

FrameClock::FrameClock(int speed)
    : frames_per_second_(kFramesPerSecond * static_cast<uint64_t>(speed)),
      frequency_(SDL_GetPerformanceFrequency()),
      start_(SDL_GetPerformanceCounter()) {}

// Whole seconds and the rest are scaled apart, which keeps the products small in a long run. At 60
// frames and 1,000,000 ticks a second, frame 90 is due 1,500,000 ticks after start_.
uint64_t FrameClock::due(uint64_t frame) const {
  return start_ + frame / frames_per_second_ * frequency_ +
         frame % frames_per_second_ * frequency_ / frames_per_second_;
}

void FrameClock::restart() {
  start_ = SDL_GetPerformanceCounter();
  frame_ = 0;
}

void FrameClock::wait_next() {
  ++frame_;
  const uint64_t deadline = due(frame_);
  const uint64_t now = SDL_GetPerformanceCounter();
  if (now >= deadline) {
    // At speed 1 the limit is 4/60 s, at speed 2 it is 4/120 s.
    if (now - deadline > kMaxLagFrames * frequency_ / frames_per_second_) restart();
    return;
  }
  const uint64_t ticks = deadline - now;
  std::this_thread::sleep_for(std::chrono::nanoseconds(
      ticks / frequency_ * 1'000'000'000 + ticks % frequency_ * 1'000'000'000 / frequency_));
}
