// Where the game plays, and the course files staged there from the share
// directory without touching the player's own files.
#include "desktop/play_dir.h"
#include "desktop/xdg_dirs.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/ordinary_user.h"
#include "support/replay_run.h"
#include "support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

TEST(PlayDir, TheDirOptionWinsThenAHereWithTheCourseThenTheUsersOwn) {
  ScratchDir here;
  const ScopedEnv data("XDG_DATA_HOME", "/data/home");
  // The --dir value is taken as given and wins over the data directory set above. Staging is on,
  // so the course will be copied there.
  EXPECT_EQ(choose_play_dir("/golf", here.path()).path, fs::path("/golf"));
  EXPECT_TRUE(choose_play_dir("/golf", here.path()).stage);

  // An empty first argument means that --dir was not given. The current directory holds no course
  // yet, so the choice falls through to the user's data directory.
  const PlayDir user = choose_play_dir("", here.path());
  EXPECT_EQ(user.path, fs::path("/data/home/divotcraft"));
  EXPECT_TRUE(user.stage);

  // DIVOTCRAFT_HOME stands for --dir when that is not given, named from here.
  {
    // The variable is set only inside this block, so it cannot decide the check on the current
    // directory further down. The relative name golf is joined to the directory passed in, not to
    // the test's own working directory.
    const ScopedEnv home("DIVOTCRAFT_HOME", "golf");
    EXPECT_EQ(choose_play_dir("", here.path()).path, here / "golf");
    EXPECT_EQ(choose_play_dir("/golf", here.path()).path, fs::path("/golf"));
  }

  // An empty POMPANO directory is enough to make the current directory the choice, ahead of the
  // user's data directory. Staging is then off, so a course found there is played as it stands.
  fs::create_directory(here / "POMPANO");
  const PlayDir current = choose_play_dir("", here.path());
  EXPECT_EQ(current.path, here.path());
  EXPECT_FALSE(current.stage);
}

TEST(PlayDir, TheUsersOwnFallsBackToHomeAndNeedsAnAbsolutePath) {
  const ScopedEnv home("HOME", "/home/player");
  {
    const ScopedEnv data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(user_data_dir(), fs::path("/home/player/.local/share/divotcraft"));
  }
  {
    // A relative XDG_DATA_HOME is ignored as if it were unset, and the path is built from HOME
    // instead.
    const ScopedEnv data("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(user_data_dir(), fs::path("/home/player/.local/share/divotcraft"));
  }
  // An empty value counts as unset too. With HOME also gone there is nothing to build on, so the
  // result is an empty path, and preparing that must give an error message instead of playing in
  // some other place.
  const ScopedEnv data("XDG_DATA_HOME", "");
  const ScopedEnv no_home("HOME", nullptr);
  EXPECT_EQ(user_data_dir(), fs::path());
  EXPECT_NE(prepare_play_dir({user_data_dir(), true}, std::nullopt), "");
}

// Stages from one scratch directory into another. The share holds two holes and a script that is
// not part of the course; the target is a subdirectory that does not exist at first, so a test can
// let staging create it or fill it beforehand. stage() returns the error text, empty on success,
// and played() reads a file back from the target.
class Staging : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(share_ / "POMPANO");
    share_.write("POMPANO/POMPANO.1", "hole one, new");
    share_.write("POMPANO/POMPANO.2", "hole two, new");
    share_.write("demo.txt", "# not a course");
  }
  std::string stage() { return prepare_play_dir({play_ / "divotcraft", true}, share_.path()); }
  std::string played(const std::string& name) { return play_.read("divotcraft/" + name); }
  ScratchDir share_;
  ScratchDir play_;
};

TEST_F(Staging, AFreshDirectoryGetsEveryCourseFileAndNothingElse) {
  ASSERT_EQ(stage(), "");
  EXPECT_EQ(played("POMPANO/POMPANO.1"), "hole one, new");
  EXPECT_EQ(played("POMPANO/POMPANO.2"), "hole two, new");
  EXPECT_FALSE(play_.exists("divotcraft/demo.txt"));
}

// A shipped file is the shipped one, whichever copy is newer: one damaged by
// hand or by another program (a recording once written over it) is mended.
TEST_F(Staging, ACopyThatDiffersIsReplacedAndThePlayersFilesStay) {
  fs::create_directories(play_ / "divotcraft/POMPANO");
  play_.write("divotcraft/POMPANO/POMPANO.1", "hole one, old");
  play_.write("divotcraft/POMPANO/POMPANO.2", "hole two, damaged later");
  play_.write("divotcraft/POMPANO/MINE.1", "the player's own course");
  play_.write("divotcraft/SCORE.LK", "the player's board");
  // One copy is made an hour older than the shipped file and the other is made newer than it. Both
  // must be replaced, so a check that only went by the time would fail on the second.
  const auto shipped = fs::last_write_time(share_ / "POMPANO/POMPANO.1");
  fs::last_write_time(play_ / "divotcraft/POMPANO/POMPANO.1", shipped - std::chrono::hours(1));
  fs::last_write_time(play_ / "divotcraft/POMPANO/POMPANO.2", shipped + std::chrono::hours(1));

  ASSERT_EQ(stage(), "");
  EXPECT_EQ(played("POMPANO/POMPANO.1"), "hole one, new");
  EXPECT_EQ(played("POMPANO/POMPANO.2"), "hole two, new");
  EXPECT_EQ(played("POMPANO/MINE.1"), "the player's own course");
  EXPECT_EQ(played("SCORE.LK"), "the player's board");
  // The three entries are the two holes and MINE.1, so staging has left no extra file behind.
  EXPECT_EQ(
      std::distance(fs::directory_iterator(play_ / "divotcraft/POMPANO"), fs::directory_iterator()),
      3);
}

// Games started at once into a fresh directory all start: the real program,
// eight at a time, each watching a short script.
TEST(StagingAtOnce, EightGamesStartingTogetherIntoAFreshDirectoryAllStart) {
  ScratchDir here;
  here.write("short.txt", "wait 5\n");
  constexpr int kGames = 8;
  std::string games;
  for (int i = 0; i < kGames; ++i) {
    // Each game runs in a background subshell with its own error and status files, numbered by i,
    // so that outputs do not mix. The echo after the semicolon stores the game's exit status,
    // which would be lost otherwise.
    games += "(SDL_VIDEODRIVER=dummy '" DIVOTCRAFT_GAME "' --mute --dir fresh --replay short.txt " +
             std::string(">/dev/null 2>err") + std::to_string(i) + ".txt; echo $? >status" +
             std::to_string(i) + ".txt) & ";
  }
  const ReplayResult run =
      run_command({"sh", "-c", "cd '" + here.path().string() + "' || exit 1; " + games + "wait"});
  // The closing wait without arguments returns 0 whatever the games returned, so this status only
  // shows that the shell ran. The games are judged one by one from their status files below.
  ASSERT_EQ(run.status, 0) << run.err;
  for (int i = 0; i < kGames; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(here.read("status" + n + ".txt"), "0\n") << here.read("err" + n + ".txt");
    EXPECT_NE(here.read("err" + n + ".txt").find("script ended at frame 5"), std::string::npos)
        << here.read("err" + n + ".txt");
  }
  // A name with a leading dot would be a temporary file left behind by one of the games.
  for (const auto& file : fs::directory_iterator(here / "fresh/POMPANO")) {
    EXPECT_NE(file.path().filename().string().front(), '.') << file.path();
  }
  // Eight games staging the same 18 holes must still leave exactly one file for each.
  EXPECT_EQ(std::distance(fs::directory_iterator(here / "fresh/POMPANO"), fs::directory_iterator()),
            18);
}

TEST_F(Staging, APlayDirectoryThatCannotBeMadeIsReportedNotPlayedIn) {
  play_.write("divotcraft", "a file in the way");
  EXPECT_EQ(stage(),
            "the play directory " + (play_ / "divotcraft").string() + " is not a directory");
  // Here the obstacle is a parent of the wanted directory, so creating it fails and the system's
  // reason is added to the message. In the case above the path itself exists but is a plain file.
  EXPECT_EQ(prepare_play_dir({play_ / "divotcraft/below", true}, share_.path()),
            "cannot make the play directory " + (play_ / "divotcraft/below").string() +
                ": Not a directory");
}

// A directory the player may not write plays when it already holds the
// course, and is refused in plain words when it does not.
TEST_F(Staging, AReadOnlyDirectoryPlaysTheCourseItHolds) {
  ASSERT_EQ(stage(), "");
  fs::create_directory(play_ / "empty");
  // Root may write in spite of the permission bits, so the checks below run as an ordinary user.
  // The directories are handed to that user first, because it is the owner's write bit that is
  // then taken away.
  hand_to_ordinary_user(play_);
  fs::permissions(play_ / "divotcraft", fs::perms::owner_write, fs::perm_options::remove);
  fs::permissions(play_ / "empty", fs::perms::owner_write, fs::perm_options::remove);
  const fs::path share = share_.path();
  const fs::path staged = play_ / "divotcraft";
  const fs::path empty = play_ / "empty";
  EXPECT_EQ(run_as_ordinary_user([&] {
              // The callback hands back only a number, so the comparison of the message is made
              // inside it and reported as 0 for a match and 1 otherwise.
              return prepare_play_dir({staged, true}, share) == "" ? 0 : 1;
            }),
            0);
  EXPECT_EQ(run_as_ordinary_user([&] {
              return prepare_play_dir({empty, true}, share) ==
                             "the play directory " + empty.string() + " is not writable"
                         ? 0
                         : 1;
            }),
            0);
}

TEST_F(Staging, WithoutStagingOnlyTheDirectoryIsMade) {
  // The share directory is passed as in the other tests, so it is the false flag alone that keeps
  // the course from being copied.
  ASSERT_EQ(prepare_play_dir({play_ / "here", false}, share_.path()), "");
  EXPECT_TRUE(fs::is_directory(play_ / "here"));
  EXPECT_FALSE(play_.exists("here/POMPANO"));
}

}  // namespace
