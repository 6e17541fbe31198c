#include "platform/sdl/frame_clock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

constexpr uint64_t kFramesPerSecond = 60;
// Further behind than this, the game resynchronises rather than rushing.
constexpr uint64_t kMaxLagFrames = 4;

}  // namespace

FrameClock::FrameClock()
    : frequency_(SDL_GetPerformanceFrequency()), start_(SDL_GetPerformanceCounter()) {}

uint64_t FrameClock::due(uint64_t frame) const {
  return start_ + frame / kFramesPerSecond * frequency_ +
         frame % kFramesPerSecond * frequency_ / kFramesPerSecond;
}

void FrameClock::wait_next() {
  ++frame_;
  const uint64_t deadline = due(frame_);
  const uint64_t now = SDL_GetPerformanceCounter();
  if (now >= deadline) {
    if (now - deadline > kMaxLagFrames * frequency_ / kFramesPerSecond) {
      start_ = now;
      frame_ = 0;
    }
    return;
  }
  const uint64_t ticks = deadline - now;
  std::this_thread::sleep_for(std::chrono::nanoseconds(
      ticks / frequency_ * 1'000'000'000 + ticks % frequency_ * 1'000'000'000 / frequency_));
}
