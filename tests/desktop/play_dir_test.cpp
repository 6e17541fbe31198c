// Where the game plays, and the course files staged there from the share
// directory without touching the player's own files.
#include "desktop/play_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "support/replay_run.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PlayDir, TheDirOptionWinsThenAHereWithTheCourseThenTheUsersOwn) {
  ScratchDir here;
  const ScopedEnv data("XDG_DATA_HOME", "/data/home");
  EXPECT_EQ(choose_play_dir("/golf", here.path()).path, fs::path("/golf"));
  EXPECT_TRUE(choose_play_dir("/golf", here.path()).stage);

  const PlayDir user = choose_play_dir("", here.path());
  EXPECT_EQ(user.path, fs::path("/data/home/divotcraft"));
  EXPECT_TRUE(user.stage);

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
    const ScopedEnv data("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(user_data_dir(), fs::path("/home/player/.local/share/divotcraft"));
  }
  const ScopedEnv data("XDG_DATA_HOME", "");
  const ScopedEnv no_home("HOME", nullptr);
  EXPECT_EQ(user_data_dir(), fs::path());
  EXPECT_NE(prepare_play_dir({user_data_dir(), true}, std::nullopt), "");
}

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
  EXPECT_EQ(fs::last_write_time(play_ / "divotcraft/POMPANO/POMPANO.1"),
            fs::last_write_time(share_ / "POMPANO/POMPANO.1"));
}

TEST_F(Staging, OnlyOlderCopiesAreReplacedAndThePlayersFilesStay) {
  fs::create_directories(play_ / "divotcraft/POMPANO");
  play_.write("divotcraft/POMPANO/POMPANO.1", "hole one, old");
  play_.write("divotcraft/POMPANO/POMPANO.2", "hole two, edited later");
  play_.write("divotcraft/SCORE.LK", "the player's board");
  const auto shipped = fs::last_write_time(share_ / "POMPANO/POMPANO.1");
  fs::last_write_time(play_ / "divotcraft/POMPANO/POMPANO.1", shipped - std::chrono::hours(1));
  fs::last_write_time(play_ / "divotcraft/POMPANO/POMPANO.2", shipped + std::chrono::hours(1));

  ASSERT_EQ(stage(), "");
  EXPECT_EQ(played("POMPANO/POMPANO.1"), "hole one, new");
  EXPECT_EQ(played("POMPANO/POMPANO.2"), "hole two, edited later");
  EXPECT_EQ(played("SCORE.LK"), "the player's board");
  EXPECT_FALSE(play_.exists("divotcraft/POMPANO/POMPANO.1.new"));
}

TEST_F(Staging, APlayDirectoryThatCannotBeMadeIsReportedNotPlayedIn) {
  play_.write("divotcraft", "a file in the way");
  EXPECT_NE(stage(), "");
}

TEST_F(Staging, WithoutStagingOnlyTheDirectoryIsMade) {
  ASSERT_EQ(prepare_play_dir({play_ / "here", false}, share_.path()), "");
  EXPECT_TRUE(fs::is_directory(play_ / "here"));
  EXPECT_FALSE(play_.exists("here/POMPANO"));
}

}  // namespace
