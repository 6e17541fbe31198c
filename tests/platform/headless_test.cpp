// The script driver's frame limit on the headless backend.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/script_driver.h"

namespace {

void nothing_to_run() {}

// A key the game never takes lets no retrace pass; the limit still holds.
// Before, this loop never ended.
TEST(Headless, TheFrameLimitHoldsWhileAGamePollsWithoutARetrace) {
  reset_machine();
  install_headless({nullptr});
  const ScriptDriver driver{nothing_to_run, 100};
  install_script_driver(&driver);
  push_key(0xFF);
  EXPECT_THROW(
      {
        while ((peek_key() & 0xFF) == 0xFF) {
        }
      },
      FrameLimit);
  EXPECT_LE(frame_count(), 100u);
  install_script_driver(nullptr);
  remove_headless();
  reset_machine();
}

}  // namespace
