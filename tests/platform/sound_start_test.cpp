// The window game without a sound device: one line of its own says so.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/replay_run.h"

namespace {

TEST(SoundStart, WithoutADeviceTheGameSaysSoOnce) {
  ScratchDir dir;
  // A sound card that no machine has; the window needs no display. SIGINT
  // closes the window, which ends the game. Settings of its own, so that no
  // other test's saved mute silences it.
  const ReplayResult result = run_command(
      {"sh", "-c",
       "cd '" + dir.path().string() +
           "' && XDG_CONFIG_HOME=\"$PWD/config\" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa "
           "AUDIODEV=hw:99 "
           "timeout -s INT 2 '" DIVOTCRAFT_GAME "'"});
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  EXPECT_EQ(result.err.rfind("divotcraft: no sound: ", 0), 0u) << result.err;
  EXPECT_NE(result.out.find("Use the file ORDER.FRM"), std::string::npos) << "the game ran";
}

}  // namespace
