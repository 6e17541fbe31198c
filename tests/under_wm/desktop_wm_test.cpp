// The desktop program as a player meets it, under a window manager with real
// key events: its command line, its window, a round recorded in the window and
// played again headless to the same files and screen, and the demo round.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "support/replay_run.h"
#include "window_support/window_program.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path kCourses = DIVOTCRAFT_COURSES;

void copy_course(const ScratchDir& dir) {
  fs::copy(kCourses / "POMPANO", dir / "POMPANO", fs::copy_options::recursive);
}

std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The frame of "... exited at frame N" or "... ended at frame N" in a run's
// standard error.
std::string end_frame(const std::string& err) {
  std::smatch match;
  static const std::regex kEnd(R"((game exited|script ended) at frame (\d+))");
  return std::regex_search(err, match, kEnd) ? match[1].str() + " " + match[2].str() : "";
}

TEST(CommandLine, HelpListsTheOptionsAndABadOptionSaysWhyWithStatusTwo) {
  const ReplayResult help = run_command({DIVOTCRAFT_GAME, "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: divotcraft [OPTION]...\n", 0), 0u) << help.out;
  for (const char* option :
       {"--version", "--fullscreen", "--window", "--scale", "--mute", "--volume", "--dir",
        "--record", "--replay", "--replay-speed", "--demo"}) {
    EXPECT_NE(help.out.find(std::string(" ") + option), std::string::npos) << option;
  }
  EXPECT_EQ(run_command({DIVOTCRAFT_GAME, "-h"}).out, help.out);
  EXPECT_EQ(run_command({DIVOTCRAFT_GAME, "-V"}).out,
            std::string("divotcraft ") + DIVOTCRAFT_VERSION + "\n");

  const ReplayResult version = run_command({DIVOTCRAFT_GAME, "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("divotcraft ") + DIVOTCRAFT_VERSION + "\n");

  const ReplayResult bad = run_command({DIVOTCRAFT_GAME, "--sound=loud"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err.substr(0, bad.err.find('\n')), "divotcraft: unknown option '--sound'");
  EXPECT_NE(bad.err.find("\nusage: divotcraft [OPTION]...\n"), std::string::npos) << bad.err;
}

TEST(Window, HasTheLogoIconAndKeepsItsMinimumSize) {
  ScratchDir dir;
  copy_course(dir);
  WindowProgram game(dir.path(), {"--dir", ".", "--mute"});
  const std::string window = game.window();
  ASSERT_FALSE(window.empty());
  EXPECT_NE(shell_output("xprop -id " + window + " _NET_WM_ICON").find("Icon (136 x 136)"),
            std::string::npos);

  xdotool("windowsize --sync " + window + " 200 150");
  std::this_thread::sleep_for(500ms);
  std::istringstream size(xdotool("getwindowgeometry " + window));
  const std::string geometry = size.str();
  std::smatch match;
  ASSERT_TRUE(std::regex_search(geometry, match, std::regex(R"(Geometry: (\d+)x(\d+))")))
      << geometry;
  EXPECT_GE(std::stoi(match[1]), 320) << geometry;
  EXPECT_GE(std::stoi(match[2]), 240) << geometry;

  // Closing the window ends the game at once, through its usual exit.
  game.focus();
  xdotool("key alt+F4");
  EXPECT_EQ(game.wait_exit(10s), 0);
  EXPECT_NE(game.out().find("Use the file ORDER.FRM"), std::string::npos);
}

// Minimised, the game's clock stands still: the recording shows fewer
// retraces between two keys than the seconds the window was away.
TEST(Window, StandsStillWhileMinimised) {
  ScratchDir dir;
  copy_course(dir);
  WindowProgram game(dir.path(), {"--dir", ".", "--record", "keys.txt", "--mute"});
  game.focus();
  xdotool("key a");
  std::this_thread::sleep_for(500ms);
  xdotool("windowminimize --sync " + game.window());
  std::this_thread::sleep_for(4s);
  game.focus();
  std::this_thread::sleep_for(500ms);
  xdotool("key b");
  std::this_thread::sleep_for(500ms);
  xdotool("key alt+F4");
  ASSERT_EQ(game.wait_exit(10s), 0) << game.err();
  const std::string script = dir.read("keys.txt");
  std::smatch between;
  ASSERT_TRUE(std::regex_search(script, between, std::regex(R"(key a\nwait (\d+)\nkey b\n)")))
      << script;
  EXPECT_LT(std::stoi(between[1]), 2 * 60) << script;
}

TEST(Recording, ARoundRecordedInTheWindowReplaysHeadlessToTheSameFilesAndScreen) {
  // A board from an earlier round and a set-up to start from.
  ScratchDir play;
  copy_course(play);
  ScratchDir earlier;
  copy_course(earlier);
  ASSERT_EQ(run_replay_script(earlier, file_text(kCourses / "demo.txt")).status, 0);
  play.write("SCORE.LK", earlier.read("SCORE.LK"));
  play.write("SETUP.LK", "golfer 4\n");

  // The screens from the title through the setup, as the headless game shows
  // them after each step's keys.
  const std::vector<std::string> steps{"space",  "space", "space",  "3", "1 Return", "0",
                                       "Return", "3",     "Return", "3", "Return",   "1"};
  std::string walk = "idle\nshot 0.png\n";
  for (size_t i = 0; i < steps.size(); ++i) {
    std::string keys = steps[i];
    keys = std::regex_replace(keys, std::regex("Return"), "enter");
    walk += "key " + keys + "\nidle\nshot " + std::to_string(i + 1) + ".png\n";
  }
  ScratchDir screens;
  for (const char* name : {"SETUP.LK", "SCORE.LK"}) screens.write(name, play.read(name));
  ASSERT_EQ(run_replay_script(screens, walk).status, 0);

  ScratchDir here;
  WindowProgram game(here.path(),
                     {"--dir", play.path().string(), "--record", "round.txt", "--mute"});
  game.focus();
  ASSERT_TRUE(game.shows(screens.read("0.png"), 120s));
  // A screen may stand a while and flush what was typed before it waits: a
  // step's keys go again until its screen shows.
  for (size_t i = 0; i < steps.size(); ++i) {
    bool answered = false;
    for (int tries = 0; tries < 20 && !answered; ++tries) {
      xdotool("key " + steps[i]);
      answered = game.shows(screens.read(std::to_string(i + 1) + ".png"), 6s);
    }
    ASSERT_TRUE(answered) << "step " << i + 1 << ": " << steps[i];
  }
  // The tree screen draws its sample trees with the random generator.
  xdotool("key x");
  std::this_thread::sleep_for(1s);
  xdotool("key 0");  // palm trees, and the first tee
  std::this_thread::sleep_for(2s);
  xdotool("key space");
  std::this_thread::sleep_for(700ms);
  xdotool("key space");
  std::this_thread::sleep_for(300ms);
  xdotool("key space");
  std::this_thread::sleep_for(8s);  // the shot flies and rolls
  xdotool("key Escape");            // abandon: the board of the earlier round
  std::this_thread::sleep_for(2s);
  // Screenshots go to the pictures folder; where is said once.
  const std::string shots = (here / "Pictures/divotcraft/").string();
  fs::remove_all(shots);
  xdotool("key F12");
  std::this_thread::sleep_for(1s);
  xdotool("key F12");
  std::this_thread::sleep_for(1s);
  xdotool("key alt+F4");
  ASSERT_EQ(game.wait_exit(10s), 0) << game.err();
  ASSERT_TRUE(fs::exists(shots + "divotcraft-0001.png"));
  ASSERT_TRUE(fs::exists(shots + "divotcraft-0002.png"));
  EXPECT_EQ(game.out().find("divotcraft: screenshot saved as " + shots + "divotcraft-0001.png\n"),
            0u)
      << game.out();
  EXPECT_EQ(game.out().find("divotcraft-0002.png"), std::string::npos) << game.out();
  const std::string script = here.read("round.txt");
  EXPECT_EQ(script.rfind(std::string("# divotcraft ") + DIVOTCRAFT_VERSION + " recording", 0), 0u)
      << script.substr(0, 80);

  // Headless, in a directory whose files differ: the script brings its own.
  ScratchDir again;
  copy_course(again);
  again.write("SETUP.LK", "someone 0\n");
  const ReplayResult replay = run_replay_script(again, script + "shot last.png\n");
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(end_frame(replay.err),
            end_frame("script ended at frame " + script.substr(script.rfind("frame ") + 6)))
      << replay.err;
  for (const char* name : {"SETUP.LK", "SCORE.LK", "ORDER.FRM"}) {
    ASSERT_TRUE(play.exists(name)) << name;
    EXPECT_EQ(again.read(name), play.read(name)) << name;
  }
  EXPECT_NE(play.read("SETUP.LK"), "golfer 4\n") << "the round went through the setup";
  EXPECT_EQ(again.read("last.png"), here.read("Pictures/divotcraft/divotcraft-0001.png"));
}

// --edition full: arrow keys hurry the opening to the title, well inside the
// half minute it takes otherwise, and the recording says which edition it is.
TEST(Recording, TheFullEditionHurriesItsOpeningAndItsRecordingNamesIt) {
  ScratchDir headless;
  copy_course(headless);
  ASSERT_EQ(run_replay_script(headless, "idle\nshot title.png\n").status, 0);

  ScratchDir play;
  copy_course(play);
  WindowProgram game(play.path(),
                     {"--dir", ".", "--edition", "full", "--record", "round.txt", "--mute"});
  game.focus();
  for (int i = 0; i < 10; ++i) xdotool("key Left");
  ASSERT_TRUE(game.shows(headless.read("title.png"), 10s));
  xdotool("key alt+F4");
  ASSERT_EQ(game.wait_exit(10s), 0) << game.err();
  const std::string script = play.read("round.txt");
  EXPECT_EQ(script.substr(script.find('\n') + 1, 13), "edition full\n") << script;
  EXPECT_NE(script.find("nofile SAVED.LK\n"), std::string::npos) << script;
  EXPECT_NE(script.find("key left"), std::string::npos) << script;

  ScratchDir again;
  copy_course(again);
  const ReplayResult replay = run_replay_script(again, script + "state\n");
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(state_field(replay.state_lines().back(), "edition"), "full");
}

TEST(Demo, WatchedSixteenTimesAsFastItPlaysToTheLeaderBoardAndLeavesTheFilesAlone) {
  ScratchDir headless;
  copy_course(headless);
  const ReplayResult expected = run_replay_script(headless, file_text(kCourses / "demo.txt"));
  ASSERT_EQ(end_frame(expected.err).rfind("game exited", 0), 0u) << expected.err;

  ScratchDir play;
  copy_course(play);
  play.write("SETUP.LK", "mine 5\n");
  ScratchDir temp;
  WindowProgram game(play.path(), {"--demo", "--replay-speed", "16", "--dir", "."},
                     {"TMPDIR=" + temp.path().string(), "SDL_AUDIODRIVER=dummy"});
  ASSERT_EQ(game.wait_exit(120s), 0) << game.err();
  EXPECT_EQ(end_frame(game.err()), end_frame(expected.err)) << game.err();
  EXPECT_NE(game.out().find("Use the file ORDER.FRM"), std::string::npos);
  EXPECT_EQ(play.read("SETUP.LK"), "mine 5\n");
  EXPECT_FALSE(play.exists("SCORE.LK"));
  EXPECT_TRUE(fs::is_empty(temp.path())) << "the scratch copy is removed";
}

}  // namespace
