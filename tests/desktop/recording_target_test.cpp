// A recording never takes the place of a file the game keeps, whatever links
// lead there, and carries the start files as the game read them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/replay_run.h"

namespace fs = std::filesystem;

namespace {

// The game recording in the window (SDL's dummy driver), from the directory
// from, until SIGINT ends it.
ReplayResult play_recording(const fs::path& from, const std::string& args) {
  return run_command(
      {"sh", "-c",
       "cd '" + from.string() +
           "' && SDL_VIDEODRIVER=dummy timeout --preserve-status -s INT 3 '" DIVOTCRAFT_GAME
           "' --mute " +
           args});
}

TEST(RecordingTarget, AGameFileOfThePlayDirectoryIsRefusedAndKept) {
  ScratchDir dir;
  fs::create_directories(dir / "POMPANO");
  fs::create_directories(dir / "elsewhere");
  dir.write("SCORE.LK", "the player's board\n");
  fs::create_symlink(dir / "SCORE.LK", dir / "elsewhere/rec.txt");
  fs::create_directory_symlink(dir / "POMPANO", dir / "elsewhere/course");
  const struct {
    const char* from;
    const char* args;
  } kCases[] = {
      {"", "--dir . --record SCORE.LK"},
      {"", "--dir . --record score.lk"},
      {"", "--dir . --record ./SETUP.LK"},
      {"", "--dir . --record .SCORE.LK.lock"},
      {"", "--dir . --record POMPANO/POMPANO.1"},
      {"", "--dir . --record POMPANO.7"},
      {"elsewhere", "--dir .. --record rec.txt"},
      {"elsewhere", "--dir .. --record course/POMPANO.1"},
  };
  for (const auto& c : kCases) {
    const ReplayResult result = play_recording(dir / c.from, c.args);
    EXPECT_EQ(result.status, 1) << c.args;
    EXPECT_NE(result.err.find("would replace the game's own file"), std::string::npos)
        << c.args << ": " << result.err;
  }
  EXPECT_EQ(dir.read("SCORE.LK"), "the player's board\n");
  // Staged again as the shipped hole, but never a recording.
  EXPECT_EQ(dir.read("POMPANO/POMPANO.1").find("recording"), std::string::npos);
  EXPECT_FALSE(dir.exists("SETUP.LK"));
  EXPECT_FALSE(dir.exists("POMPANO.7"));
  EXPECT_TRUE(fs::is_symlink(dir / "elsewhere/rec.txt"));
}

// A link put where the recording goes is replaced by it, not written through;
// a start file of more than 1 MiB goes in as the 1 MiB the game reads of it,
// and the recording plays back; a recording's own temporary left by a kill
// goes at the next recording beside it.
TEST(Recording, ReplacesALinkCarriesAMibOfAStartFileAndPlaysBack) {
  ScratchDir play;
  fs::create_directories(play / "POMPANO");
  const std::string big(1024 * 1024 + 1000, '9');
  play.write("SCORE.LK", big);
  play.write("notes.txt", "the player's notes");
  fs::create_symlink(play / "notes.txt", play / "round.txt");
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string stale = ".round.txt." + std::to_string(gone) + ".tmp";
  play.write(stale, "half a recording");

  const ReplayResult recorded = play_recording(play.path(), "--dir . --record round.txt");
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  EXPECT_FALSE(fs::is_symlink(play / "round.txt"));
  EXPECT_EQ(play.read("notes.txt"), "the player's notes");
  EXPECT_FALSE(play.exists(stale));

  ScratchDir again;
  const ReplayResult replayed = run_replay_script(again, play.read("round.txt"));
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_NE(replayed.err.find("replay: script ended at frame"), std::string::npos) << replayed.err;
  EXPECT_EQ(again.read("SCORE.LK"), big.substr(0, 1024 * 1024));
}

}  // namespace
