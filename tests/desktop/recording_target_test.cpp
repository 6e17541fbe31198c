// A recording never takes the place of a file the game keeps.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/replay_run.h"

namespace {

TEST(RecordingTarget, AGameFileOfThePlayDirectoryIsRefusedAndKept) {
  ScratchDir dir;
  std::filesystem::create_directory(dir / "POMPANO");
  dir.write("SCORE.LK", "the player's board\n");
  for (const char* name : {"SCORE.LK", "score.lk", "./SETUP.LK"}) {
    const ReplayResult result = run_command(
        {"sh", "-c",
         "cd '" + dir.path().string() +
             "' && SDL_VIDEODRIVER=dummy timeout -s INT 5 '" DIVOTCRAFT_GAME "' --mute --record " +
             name});
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_NE(result.err.find("would replace the game's own file"), std::string::npos)
        << result.err;
  }
  EXPECT_EQ(dir.read("SCORE.LK"), "the player's board\n");
  EXPECT_FALSE(dir.exists("SETUP.LK"));
}

}  // namespace
