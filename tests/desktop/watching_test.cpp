// Watching a round plays in a scratch copy of the play directory: made of
// what the game reads whatever the files' modes, in an absolute directory
// named after the watcher, and gone after every end, even a closed terminal
// or a kill (then at the next start).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "support/ordinary_user.h"
#include "support/replay_run.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

int entries(const fs::path& dir) {
  return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// The game watching script in play, with SDL's dummy driver, temporaries in temp.
class Watcher {
 public:
  Watcher(const ScratchDir& play, const fs::path& temp, const std::string& script) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    ::chdir(play.path().c_str());
    ::setenv("TMPDIR", temp.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::freopen("/dev/null", "w", stdout);
    ::freopen("/dev/null", "w", stderr);
    ::execl(DIVOTCRAFT_GAME, DIVOTCRAFT_GAME, "--mute", "--dir", ".", "--replay", script.c_str(),
            nullptr);
    ::_exit(127);
  }
  ~Watcher() {
    if (pid_ > 0) end(SIGKILL);
  }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  int end(int signal) {
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
  }

 private:
  pid_t pid_ = 0;
};

bool wait_for_copy(const fs::path& temp) {
  for (int tries = 0; tries < 200; ++tries) {
    if (entries(temp) > 0) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// The copy holds what the game reads: its files, the course folders and hole
// files, no link and nothing else.
TEST(Watching, AClosedTerminalOrAKillLeavesNoScratchCopyAfterTheNextStart) {
  ScratchDir play, temp, outside;
  fs::create_directories(play / "POMPANO");
  play.write("POMPANO/NOTES.TXT", "not a hole");
  play.write("POMPANO.3", "a hole at the top");
  play.write("DATA/big", std::string(100000, 'x'));
  outside.write("SCORE.LK", "someone else's board");
  fs::create_symlink(outside / "SCORE.LK", play / "SCORE.LK");
  play.write("COURSES.LK", "pompano linked\n");
  fs::create_directory_symlink(outside.path(), play / "LINKED");
  play.write("long.txt", "wait 10000000\n");
  play.write("short.txt", "wait 1\n");
  {
    Watcher watcher(play, temp.path(), "long.txt");
    ASSERT_TRUE(wait_for_copy(temp.path()));
    std::this_thread::sleep_for(500ms);  // past the start, into the window
    const fs::path copy = fs::directory_iterator(temp.path())->path();
    EXPECT_EQ(copy.filename().string().rfind("divotcraft-watch-", 0), 0u) << copy;
    EXPECT_EQ(entries(copy), 3) << "COURSES.LK, POMPANO/ and POMPANO.3";
    EXPECT_EQ(entries(copy / "POMPANO"), 18) << "the staged holes, not NOTES.TXT";
    const int status = watcher.end(SIGHUP);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_EQ(entries(temp.path()), 0) << "a closed terminal removes the copy";
  {
    Watcher watcher(play, temp.path(), "long.txt");
    ASSERT_TRUE(wait_for_copy(temp.path()));
    watcher.end(SIGKILL);
  }
  EXPECT_EQ(entries(temp.path()), 1) << "nothing removes a killed watcher's copy but the next";
  const ReplayResult next = run_command(
      {"sh", "-c",
       "cd '" + play.path().string() + "' && TMPDIR='" + temp.path().string() +
           "' SDL_VIDEODRIVER=dummy '" DIVOTCRAFT_GAME "' --mute --dir . --replay short.txt"});
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(entries(temp.path()), 0);
}

// An unreadable board or hole file is missing in the copy, as the game would
// find it; a relative TMPDIR still gets its copy removed.
TEST(Watching, StartsWhateverTheModesOfThePlayersFiles) {
  ScratchDir play;
  fs::create_directories(play / "POMPANO");
  play.write("POMPANO/POMPANO.2", "a hole nobody may read");
  play.write("SCORE.LK", "a board nobody may read");
  play.write("script.txt", "wait 1\n");
  fs::create_directories(play / "temp");
  ::chmod((play / "SCORE.LK").c_str(), 0);
  ::chmod((play / "POMPANO/POMPANO.2").c_str(), 0);
  hand_to_ordinary_user(play);
  const ReplayResult result =
      run_command(as_ordinary_user({"sh", "-c",
                                    "cd '" + play.path().string() +
                                        "' && TMPDIR=temp SDL_VIDEODRIVER=dummy '" DIVOTCRAFT_GAME
                                        "' --mute --dir . --replay script.txt && ls -a temp"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("script ended at frame 1"), std::string::npos) << result.err;
  EXPECT_EQ(entries(play / "temp"), 0) << result.out;
  EXPECT_EQ((fs::status(play / "SCORE.LK").permissions() & fs::perms::all), fs::perms::none);
}

}  // namespace
