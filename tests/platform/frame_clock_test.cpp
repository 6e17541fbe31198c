#include "platform/frame_clock.h"

#include <gtest/gtest.h>

namespace {

// A counter of 6000 ticks a second: a frame is 100 ticks.
constexpr uint64_t kFrequency = 6000;
constexpr uint64_t kStart = 1'000'000;

TEST(FrameClock, DeadlinesAreAbsoluteSoLateWakeUpsDoNotDrift) {
  FrameClock clock(kFrequency, kStart);
  EXPECT_EQ(clock.next(kStart), 100u);
  // Woken 30 ticks late: the next frame is still due at start + 200.
  EXPECT_EQ(clock.next(kStart + 130), 70u);
  EXPECT_EQ(clock.deadline(), kStart + 200);
  EXPECT_EQ(clock.next(kStart + 200), 100u);
}

TEST(FrameClock, AShortStallIsCaughtUpALongOneRestartsTheClock) {
  FrameClock clock(kFrequency, kStart);
  // Three frames due: they come at once, then the pace resumes.
  for (int frame = 1; frame <= 3; ++frame) EXPECT_EQ(clock.next(kStart + 350), 0u);
  EXPECT_EQ(clock.deadline(), kStart + 300);
  EXPECT_EQ(clock.next(kStart + 350), 50u);
  // Far behind: the clock starts again from now instead of racing.
  EXPECT_EQ(clock.next(kStart + 5000), 0u);
  EXPECT_EQ(clock.deadline(), kStart + 5000);
  EXPECT_EQ(clock.next(kStart + 5000), 100u);
}

}  // namespace
