// The headless backend's frame limit.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

void nothing_to_run() {}

// A key the game never takes lets no retrace pass; the limit still holds.
// Before, this loop never ended.
TEST(Headless, TheFrameLimitHoldsWhileAGamePollsWithoutARetrace) {
  reset_machine();
  install_headless({nothing_to_run, 100, nullptr});
  push_key(0xFF);
  EXPECT_THROW(
      {
        while ((peek_key() & 0xFF) == 0xFF) {
        }
      },
      FrameLimit);
  EXPECT_LE(frame_count(), 100u);
  remove_headless();
  reset_machine();
}

}  // namespace
