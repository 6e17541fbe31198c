// The game's files against what a player's directory can hold, through the
// real program: special files, protected files, links, the leftovers of
// killed writes and two games finishing into one directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "scores/score_file.h"
#include "support/ordinary_user.h"
#include "support/round_course.h"
#include "support/setup_walk.h"
#include "support/stored_board.h"

namespace fs = std::filesystem;

namespace {

// One hole in the plain text form, which the scramble command turns into a course file the game
// can load.
constexpr const char* kOneHole =
    "b 0 0\n"
    "h 0 3600\n"
    "p -600 -240 600 -240 10\n"
    "p 600 3900\n"
    "e -600 3900\n";
// Long enough for any run here; a run that blocks in a file is stopped by it.
constexpr const char* kHangLimit = "60";

// A file that cannot be opened reads as an empty string, not as an error.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds the script text without running it. The state command at its end gives the tests a state
// with index 0 to look at.
std::string completed_setup_script() {
  return SetupWalk().to_player_setup().accept_setup().finish_setup().state().script();
}

// lstat looks at a link itself and not at its target. If the call fails, the zeroed struct makes
// the mode 0, which matches no file type.
mode_t mode_of(const fs::path& file) {
  struct stat info {};
  ::lstat(file.c_str(), &info);
  return info.st_mode;
}

// Names in the directory other than the ones given.
std::vector<std::string> other_entries(const fs::path& dir, const std::set<std::string>& known) {
  // Directory order is not fixed, so callers compare the number of names or a list with a single
  // entry.
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!known.count(name)) others.push_back(name);
  }
  return others;
}

class GameFiles : public SetupScreens {
 protected:
  // The assertion needs a function returning void, and when it fails it ends this helper only, not
  // the test that called it.
  void scramble(const std::string& plain, const fs::path& out) {
    const ReplayResult made =
        run_command({DIVOTCRAFT_HOLES, "scramble", plain, "-o", out.string()});
    ASSERT_EQ(made.status, 0) << made.err;
  }
  // The script goes in through standard input. If the limit is reached, timeout ends the program
  // and returns a status other than 0, so a hang shows up as a failed status check.
  ReplayResult run_with_limit(const std::string& script) {
    return run_command(
        {"timeout", kHangLimit, DIVOTCRAFT_REPLAY, "--dir", dir_.path().string(), "-"}, script);
  }
};

// Opening a FIFO for reading normally blocks until somebody opens the other end, and nobody does
// here. The game therefore has to look at the file type before it reads or writes.
TEST_F(GameFiles, SpecialFilesCountAsMissing) {
  fs::create_directory(dir_ / "POMPANO");
  for (const char* name : {"SCORE.LK", "SETUP.LK", "COURSES.LK", "POMPANO/POMPANO.1"}) {
    ASSERT_EQ(::mkfifo((dir_ / name).c_str(), 0644), 0) << name;
  }
  dir_.write("plain.txt", kOneHole);
  // The second hole is a real file, so a game that passes over the FIFO in first place starts with
  // POMPANO.2.
  scramble((dir_ / "plain.txt").string(), dir_ / "POMPANO/POMPANO.2");

  // Esc reads the board (a FIFO: none to show) and ends the game.
  const ReplayResult result = run_with_limit(completed_setup_script() + "key esc\nidle\nstate\n");
  ASSERT_EQ(result.status, 0) << "the game blocked in a special file: " << result.err;
  EXPECT_NE(result.err.find("replay: game exited"), std::string::npos) << result.err;
  EXPECT_EQ(state_value(result, 0, "name"), "player1");
  EXPECT_EQ(state_value(result, 0, "current_hole_file"), "POMPANO.2");
  // Saving by renaming a new file into place would turn the FIFO into a regular file, so the type
  // is checked after the game has ended.
  for (const char* name : {"SCORE.LK", "SETUP.LK", "COURSES.LK"}) {
    EXPECT_TRUE(S_ISFIFO(mode_of(dir_ / name))) << name << " was replaced";
  }

  const std::string fifo = (dir_ / "POMPANO/POMPANO.1").string();
  // The course tools must refuse the same FIFO with a message and status 1, where a hang would end
  // in the status of timeout.
  for (const auto& args : {std::vector<std::string>{"check", fifo},
                           std::vector<std::string>{"preview", fifo, "-o", "out.png"}}) {
    std::vector<std::string> argv{"timeout", kHangLimit, DIVOTCRAFT_HOLES};
    argv.insert(argv.end(), args.begin(), args.end());
    const ReplayResult tool = run_command(argv);
    EXPECT_EQ(tool.status, 1) << args[0] << ": " << tool.err;
    EXPECT_NE((tool.out + tool.err).find(fifo + ": cannot be read"), std::string::npos)
        << args[0] << ": " << tool.out << tool.err;
  }
}

// A board the player cannot read, or may not write, is neither replaced nor
// shown; a board the player may rewrite keeps its mode.
TEST_F(GameFiles, AProtectedBoardIsKept) {
  stage_round_course(dir_);
  const std::string script = read_file(kRoundDir + "round.txt");
  // The stored board holds one round, so a board that was rewritten has two.
  const std::string stored = stored_round_of_ann(7, 0);
  struct Case {
    mode_t mode;
    bool rewritten;
  };
  for (const Case c : {Case{0000, false}, Case{0444, false}, Case{0640, true}}) {
    SCOPED_TRACE(c.mode);
    dir_.write("SCORE.LK", stored);
    ::chmod((dir_ / "SCORE.LK").c_str(), c.mode);
    // Permission bits do not stop root, so the game has to run as an ordinary user for the modes
    // to mean anything.
    const ReplayResult result = run_replay_as_user(dir_, script);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("replay: game exited"), std::string::npos) << result.err;
    // A rewritten board keeps 0640 even if its contents come from a new file.
    EXPECT_EQ(mode_of(dir_ / "SCORE.LK") & 07777, c.mode);
    const std::string now = dir_.read("SCORE.LK");
    if (c.rewritten) {
      const ScoreFileContents contents = parse_score_file(now);
      EXPECT_FALSE(contents.damaged);
      EXPECT_EQ(contents.board.count, 2);
    } else {
      EXPECT_EQ(now, stored);
    }
    // The course has 18 files. A temporary file left behind would make the count 23.
    EXPECT_EQ(other_entries(dir_.path(), {}).size(), 18u + 4u)
        << "the course, SCORE.LK, SETUP.LK, ORDER.FRM and the lock file, nothing else";
  }
}

TEST_F(GameFiles, ProtectedSetupFilesAreKept) {
  struct Case {
    const char* file;
    mode_t mode;
    bool rewritten;
  };
  for (const Case c : {Case{"SETUP.LK", 0000, false}, Case{"SETUP.LK", 0444, false},
                       Case{"ORDER.FRM", 0444, false}, Case{"ORDER.FRM", 0222, true},
                       Case{"SETUP.LK", 0600, true}}) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.mode));
    // A directory for each case keeps the files and modes of one from reaching the next.
    ScratchDir dir;
    dir.write(c.file, "bob 4\nann 2\n");
    ::chmod((dir / c.file).c_str(), c.mode);
    const ReplayResult result = run_replay_as_user(dir, completed_setup_script());
    ASSERT_EQ(result.status, 0) << result.err;
    // The mode is compared before it is opened up. Without the change to 0600 the test itself
    // might not be able to read the file back.
    EXPECT_EQ(mode_of(dir / c.file) & 07777, c.mode);
    ::chmod((dir / c.file).c_str(), 0600);
    EXPECT_EQ(dir.read(c.file) != "bob 4\nann 2\n", c.rewritten);
  }
}

TEST_F(GameFiles, LinksAreWrittenThroughToARegularTarget) {
  fs::create_directories(dir_ / "POMPANO");
  fs::create_directory(dir_ / "saved");
  dir_.write("saved/hole.txt", kOneHole);
  scramble((dir_ / "saved/hole.txt").string(), dir_ / "POMPANO/POMPANO.1");
  // The plain text has served its purpose, and removing it leaves setup.txt as the only file in
  // saved, which the last check relies on.
  fs::remove(dir_ / "saved/hole.txt");
  dir_.write("saved/setup.txt", "ann 4\nbob 2\n");
  ::chmod((dir_ / "saved/setup.txt").c_str(), 0640);
  // A relative target is resolved from the directory of the link, so these all point into saved
  // below the game's directory.
  fs::create_symlink("saved/setup.txt", dir_ / "SETUP.LK");
  fs::create_symlink("saved", dir_ / "ORDER.FRM");               // a directory
  fs::create_symlink("saved/missing.txt", dir_ / "SCORE.LK");    // nothing
  fs::create_symlink("saved/courses.txt", dir_ / "COURSES.LK");  // nothing; read as missing
  const ReplayResult result =
      run(SetupWalk().to_player_setup().accept_setup().finish_setup().state().keys("esc"));
  EXPECT_EQ(state_value(result, 0, "name"), "ann");
  EXPECT_TRUE(fs::is_symlink(dir_ / "SETUP.LK"));
  // The new text has gone into the target and the link still stands. Accepting the first setup,
  // ann at level 4, leaves it as the only record.
  EXPECT_EQ(dir_.read("saved/setup.txt"), "ann 4\n");
  EXPECT_EQ(mode_of(dir_ / "saved/setup.txt") & 07777, 0640u);
  EXPECT_TRUE(fs::is_symlink(dir_ / "ORDER.FRM"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "SCORE.LK"));
  // Links that lead nowhere must not bring missing.txt or courses.txt into being, and no temporary
  // file may stay beside the target.
  EXPECT_EQ(other_entries(dir_ / "saved", {}), std::vector<std::string>{"setup.txt"});
}

// What a write killed in the middle leaves is removed at the next start;
// another file, or the file of a game still writing, is not.
TEST_F(GameFiles, LeftoversOfKilledWritesGoAtStart) {
  // The child ends at once and is waited for, which yields a process number that was real and no
  // longer belongs to a running program. The test's own number serves as the live one.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone), live = std::to_string(::getpid());
  const std::set<std::string> stale = {".SCORE.LK." + dead + ".tmp", ".ORDER.FRM." + dead + ".tmp"};
  // Each name misses one condition for removal: the writer still runs, the file is not one of the
  // game's, the leading dot is absent, or the part before the ending is not a plain number.
  const std::set<std::string> kept = {".SETUP.LK." + live + ".tmp",
                                      ".notes." + dead + ".tmp",
                                      ".NOTES." + dead + ".tmp",
                                      ".NOTES.2024.tmp",
                                      "SCORE.LK.tmp",
                                      ".SCORE.LK.x" + dead + ".tmp"};
  for (const auto& name : stale) dir_.write(name, "half a fi");
  for (const auto& name : kept) dir_.write(name, "keep");
  // The name fits a leftover in every respect, but a directory is never the remains of a write and
  // has to stay.
  fs::create_directory(dir_ / (".COURSES.LK." + dead + ".tmp"));

  // No round is played and nothing is saved, so the removal has to happen during the start.
  const ReplayResult result = run_replay_script(dir_, title_to_menu_script() + "key 4\nidle\n");
  ASSERT_EQ(result.status, 0) << result.err;
  for (const auto& name : stale) EXPECT_FALSE(dir_.exists(name)) << name;
  for (const auto& name : kept) EXPECT_EQ(dir_.read(name), "keep") << name;
  EXPECT_TRUE(fs::is_directory(dir_ / (".COURSES.LK." + dead + ".tmp")));
}

// Games finishing their rounds into one directory at the same moment keep
// every round on the board.
TEST_F(GameFiles, RoundsFinishedTogetherAreAllKept) {
  stage_round_course(dir_);
  fs::copy_file(kRoundDir + "round.txt", dir_ / "round.txt");
  constexpr int kGames = 4, kTrials = 3;
  for (int trial = 0; trial < kTrials; ++trial) {
    // Every trial begins without a board, so the count at its end is exactly the number of games.
    fs::remove(dir_ / "SCORE.LK");
    // The games run in the background and the shell waits for all of them. Its status says nothing
    // about a single game, so a lost round shows only in the count on the board.
    const std::string games = "for i in $(seq " + std::to_string(kGames) + "); do '" +
                              DIVOTCRAFT_REPLAY + "' --dir '" + dir_.path().string() +
                              "' round.txt >/dev/null 2>&1 & done; wait";
    const ReplayResult run =
        run_command({"sh", "-c", "cd '" + dir_.path().string() + "' && " + games});
    ASSERT_EQ(run.status, 0) << run.err;
    const ScoreFileContents contents = parse_score_file(dir_.read("SCORE.LK"));
    EXPECT_FALSE(contents.damaged);
    EXPECT_EQ(contents.board.count, kGames) << "trial " << trial;
  }
}

// A lock kept by a stopped program is waited for a few seconds, then the
// round ends as when the board cannot be written, saying so.
TEST_F(GameFiles, ABoardLockKeptByAStoppedProgramIsGivenUpAfterSeconds) {
  stage_round_course(dir_);
  const std::string lock = (dir_ / ".SCORE.LK.lock").string();
  // The child takes the lock and then stops itself. A stopped process keeps its descriptors open,
  // so the lock stays held without any progress.
  const pid_t holder = ::fork();
  if (holder == 0) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    // _exit leaves the child without running the exit handlers and buffers it inherited from the
    // test program.
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    ::raise(SIGSTOP);
    ::_exit(0);
  }
  ASSERT_GT(holder, 0);
  int stopped = 0;
  // WUNTRACED makes the wait return when the child stops. From then on the lock is surely held, so
  // the game cannot get to it first.
  ASSERT_EQ(::waitpid(holder, &stopped, WUNTRACED), holder);
  ASSERT_TRUE(WIFSTOPPED(stopped));

  const auto start = std::chrono::steady_clock::now();
  const ReplayResult result = run_with_limit(read_file(kRoundDir + "round.txt"));
  const auto took = std::chrono::steady_clock::now() - start;
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("divotcraft: SCORE.LK stayed locked by another program"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("replay: game exited"), std::string::npos) << result.err;
  EXPECT_NE(result.out.find("Use the file ORDER.FRM"), std::string::npos);
  EXPECT_FALSE(dir_.exists("SCORE.LK"));
  // The lower bound shows that the game did wait for the lock, and the upper one that it gave up
  // by itself before the limit of the run.
  EXPECT_GE(took, std::chrono::seconds(5));
  EXPECT_LT(took, std::chrono::seconds(60)) << "given up, not waited for ever";
}

}  // namespace
