// A round watched in the window changes nobody's files: the script's shots
// and dumps are skipped, and a board lock another program keeps neither
// hangs the game nor stops the window from closing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "support/replay_run.h"
#include "window_support/window_program.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path kCourses = DIVOTCRAFT_COURSES;

int entries(const fs::path& dir) {
  return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// The names in dir other than folders (the courses staged there).
std::set<std::string> files_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_directory() || entry.is_symlink()) names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(Watching, AScriptsShotsAndDumpsAreSkippedAndChangeNoFile) {
  ScratchDir play, outside, temp;
  fs::copy(kCourses / "POMPANO", play / "POMPANO", fs::copy_options::recursive);
  outside.write("board", "the player's board");
  fs::create_directory_symlink(outside.path(), play / "away");
  fs::create_symlink(outside / "board", play / "d.bin");
  play.write("script.txt", "wait 3\nshot " + (outside / "x.png").string() +
                               "\nshot ../x.png\ndump away/d.bin\ndump d.bin\nwait 3\n");
  std::set<std::string> expected = files_in(play.path());
  WindowProgram game(play.path(), {"--replay", "script.txt", "--dir", ".", "--mute"},
                     {"TMPDIR=" + temp.path().string()});
  ASSERT_EQ(game.wait_exit(60s), 0) << game.err();
  for (const char* note : {"line 2: shot skipped", "line 3: shot skipped", "line 4: dump skipped",
                           "line 5: dump skipped", "script ended at frame 6"}) {
    EXPECT_NE(game.err().find(note), std::string::npos) << note << "\n" << game.err();
  }
  EXPECT_EQ(outside.read("board"), "the player's board");
  EXPECT_EQ(entries(outside.path()), 1);
  EXPECT_TRUE(fs::is_symlink(play / "d.bin"));
  expected.insert({"out.txt", "err.txt"});
  EXPECT_EQ(files_in(play.path()), expected);
  EXPECT_EQ(entries(temp.path()), 0) << "the scratch copy, and nothing beside it";
}

// A program that takes the lock of the watched game's board, in its scratch
// copy, and stops, keeping it.
class StoppedHolder {
 public:
  explicit StoppedHolder(const fs::path& temp) {
    fs::path copy;
    for (int tries = 0; tries < 400 && copy.empty(); ++tries) {
      if (entries(temp) > 0) copy = fs::directory_iterator(temp)->path();
      std::this_thread::sleep_for(25ms);
    }
    const std::string lock = (copy / ".SCORE.LK.lock").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
      if (copy.empty() || fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
      ::raise(SIGSTOP);
      ::_exit(0);
    }
    int status = 0;
    stopped_ = ::waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
  }
  ~StoppedHolder() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  StoppedHolder(const StoppedHolder&) = delete;
  StoppedHolder& operator=(const StoppedHolder&) = delete;
  bool stopped() const { return stopped_; }

 private:
  pid_t pid_ = 0;
  bool stopped_ = false;
};

// The game has the lock file open while it waits for the lock.
bool waits_for_lock(pid_t game, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    std::error_code error;
    for (fs::directory_iterator it("/proc/" + std::to_string(game) + "/fd", error), end;
         !error && it != end; it.increment(error)) {
      if (fs::read_symlink(it->path(), error).filename() == ".SCORE.LK.lock") return true;
    }
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

// A demo left to give the lock up, then one closed while it waits. One after
// the other: side by side, the first could give up while the test still
// closes the second.
TEST(Watching, ABoardLockKeptByAStoppedProgramEndsTheRoundInSecondsAndTheWindowCloses) {
  const std::string demo = (kCourses / "demo.txt").string();
  const std::vector<std::string> watch{"--replay", demo, "--replay-speed", "16", "--dir", "."};
  {
    ScratchDir play, temp;
    fs::copy(kCourses / "POMPANO", play / "POMPANO", fs::copy_options::recursive);
    WindowProgram given_up(play.path(), watch,
                           {"TMPDIR=" + temp.path().string(), "SDL_AUDIODRIVER=dummy"});
    const StoppedHolder holder(temp.path());
    ASSERT_TRUE(holder.stopped());
    ASSERT_TRUE(waits_for_lock(given_up.pid(), 120s)) << given_up.err();
    EXPECT_EQ(given_up.wait_exit(30s), 0) << given_up.err();
    EXPECT_NE(given_up.err().find("SCORE.LK stayed locked by another program"), std::string::npos)
        << given_up.err();
    EXPECT_NE(given_up.err().find("game exited at frame"), std::string::npos) << given_up.err();
    EXPECT_EQ(entries(temp.path()), 0);
  }
  ScratchDir play, temp;
  fs::copy(kCourses / "POMPANO", play / "POMPANO", fs::copy_options::recursive);
  WindowProgram closed(play.path(), watch,
                       {"TMPDIR=" + temp.path().string(), "SDL_AUDIODRIVER=dummy"});
  const StoppedHolder holder(temp.path());
  ASSERT_TRUE(holder.stopped());
  ASSERT_TRUE(waits_for_lock(closed.pid(), 120s)) << closed.err();
  // Through the focus, as the other closes: sent to the window itself, the
  // release reaches a window already gone, xdotool gives up with Alt and F4
  // still held, and the held F4 repeats, closing the next windows at once.
  closed.focus();
  xdotool("key alt+F4");
  EXPECT_EQ(closed.wait_exit(30s), 0) << closed.err();
  // Ended by the close while it waited, not by giving the lock up.
  EXPECT_EQ(closed.err().find("SCORE.LK stayed locked"), std::string::npos) << closed.err();
  EXPECT_NE(closed.out().find("Use the file ORDER.FRM"), std::string::npos);
  EXPECT_EQ(entries(temp.path()), 0);
}

}  // namespace
