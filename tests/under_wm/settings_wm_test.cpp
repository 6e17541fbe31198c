// Settings that stay, in the window: what one run is given, and the window
// as it closed, are the next run's defaults until the command line says
// otherwise; the window carries the desktop entry's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <thread>

#include "support/replay_run.h"
#include "window_support/window_program.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string geometry(WindowProgram& game) {
  std::smatch match;
  const std::string text = xdotool("getwindowgeometry " + game.window());
  return std::regex_search(text, match, std::regex(R"(Geometry: (\d+x\d+))")) ? match[1].str()
                                                                              : text;
}

void close(WindowProgram& game) {
  game.focus();
  xdotool("key alt+F4");
  ASSERT_EQ(game.wait_exit(10s), 0) << game.err();
}

TEST(Settings, TheWindowOfOneRunIsTheNextOnesUntilTheCommandLineSaysOtherwise) {
  ScratchDir dir;
  fs::copy(DIVOTCRAFT_COURSES "/POMPANO", dir / "POMPANO", fs::copy_options::recursive);
  const std::string conf = "config/divotcraft/divotcraft.conf";
  {
    WindowProgram game(dir.path(), {"--dir", ".", "--mute", "--window", "700x500"});
    EXPECT_EQ(geometry(game), "700x500");
    EXPECT_EQ(shell_output("xprop -id " + game.window() + " WM_CLASS"),
              "WM_CLASS(STRING) = \"io.github.divotcraft.Divotcraft\", "
              "\"io.github.divotcraft.Divotcraft\"\n");
    close(game);
  }
  EXPECT_NE(dir.read(conf).find("\nwindow = 700x500\n"), std::string::npos) << dir.read(conf);
  EXPECT_NE(dir.read(conf).find("\nmute = yes\n"), std::string::npos) << dir.read(conf);
  {
    WindowProgram game(dir.path(), {"--dir", "."});
    EXPECT_EQ(geometry(game), "700x500");
    close(game);
  }
  {
    // Given, it wins and is kept; fullscreen as the window closed is kept too.
    WindowProgram game(dir.path(), {"--dir", ".", "--window=640x480"});
    EXPECT_EQ(geometry(game), "640x480");
    game.focus();
    xdotool("key F11");
    std::this_thread::sleep_for(1s);
    close(game);
  }
  const std::string saved = dir.read(conf);
  EXPECT_NE(saved.find("\nwindow = 640x480\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\nfullscreen = yes\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\nmute = yes\n"), std::string::npos) << saved;
}

}  // namespace
