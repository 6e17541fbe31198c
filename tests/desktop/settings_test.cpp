// The settings that stay: read over the defaults, damaged lines reported and
// ignored, and written back keeping every line that is not a setting.
#include "desktop/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/replay_run.h"

namespace {

TEST(Settings, AreReadOverTheDefaultsAndEachBadLineIsNamed) {
  // Good lines come first and damaged ones later, some for the same key, to show that a bad line
  // does not undo an earlier good one: volume stays 40 after loud, and the window stays 1024x768
  // after 100x100. Spaces around key and value and a carriage return at the line end are dropped.
  const LoadedSettings loaded = read_settings(
      "# mine\n"
      "scale = sharp\n"
      "  volume=40  \r\n"
      "mute = yes\n"
      "fullscreen = no\n"
      "window = 1024x768\n"
      "volume = loud\n"
      "colour = blue\n"
      "just words\n"
      "dir = /tmp\n"
      "mute =\n"
      "window = 100x100\n"
      "edition = full\n");
  EXPECT_EQ(loaded.line.backend.scale, ScaleMode::Sharp);
  EXPECT_EQ(loaded.line.backend.volume, 40);
  EXPECT_TRUE(loaded.line.backend.mute);
  EXPECT_FALSE(loaded.line.backend.fullscreen);
  EXPECT_EQ(loaded.line.backend.width, 1024);
  EXPECT_EQ(loaded.line.backend.height, 768);
  // dir is an option of the command line but not a setting, so the line is reported and the value
  // stays empty.
  EXPECT_EQ(loaded.line.dir, "");
  EXPECT_EQ(loaded.line.edition, Edition::Full);
  EXPECT_EQ(loaded.problems,
            (std::vector<std::string>{
                "line 7: --volume is a number from 0 to 100",
                "line 8: unknown setting 'colour'",
                "line 9: not key = value",
                "line 10: unknown setting 'dir'",
                "line 11: mute has no value",
                "line 12: --window needs WIDTHxHEIGHT, from 320x240 to 16384x16384",
            }));
}

TEST(Settings, AreWrittenBackInPlaceKeepingCommentsAndUnknownLines) {
  CommandLine line;
  line.backend.volume = 40;
  line.backend.fullscreen = true;
  // Both volume lines receive the current value, so it does not matter which of them a reader
  // takes. Settings with no line yet are added at the end, while the comment, the unknown key and
  // the blank line keep their places.
  EXPECT_EQ(updated_settings("# mine\nvolume=100\ncolour = blue\n\nvolume = 7\n", line),
            "# mine\n"
            "volume = 40\n"
            "colour = blue\n"
            "\n"
            "volume = 40\n"
            "fullscreen = yes\n"
            "window = 960x720\n"
            "scale = smooth\n"
            "mute = no\n"
            "edition = limited\n");
  const std::string fresh = updated_settings("", line);
  EXPECT_EQ(fresh.rfind("# ", 0), 0u) << fresh;
  // What is written for an empty file must read back without a problem and with the same volume,
  // so the writer and the reader have to be changed together.
  EXPECT_EQ(read_settings(fresh).problems, std::vector<std::string>{});
  EXPECT_EQ(read_settings(fresh).line.backend.volume, 40);
}

// Through the real program: a short watched round in SDL's dummy window.
ReplayResult run_game(const ScratchDir& dir, const std::string& args) {
  // XDG_CONFIG_HOME points into the scratch directory, so the settings of whoever runs the tests
  // are neither read nor changed. A game still running after 20 seconds is interrupted, and
  // timeout then returns 124, which fails the status checks.
  return run_command({"sh", "-c",
                      "cd '" + dir.path().string() + "' && XDG_CONFIG_HOME='" +
                          (dir / "config").string() +
                          "' SDL_VIDEODRIVER=dummy timeout -s INT 20 '" DIVOTCRAFT_GAME
                          "' --dir play --replay short.txt " +
                          args});
}

TEST(Settings, TheGameSavesWhatItIsGivenAndReportsADamagedLineOnceAndPlays) {
  ScratchDir dir;
  dir.write("short.txt", "wait 30\nstate\n");
  std::filesystem::create_directories(dir / "config/divotcraft");
  dir.write("config/divotcraft/divotcraft.conf", "# mine\nvolume = loud\ncolour = blue\n");
  const ReplayResult first = run_game(dir, "--mute --scale=sharp");
  EXPECT_EQ(first.status, 0) << first.err;
  const std::string conf = (dir / "config/divotcraft/divotcraft.conf").string();
  // Standard error is compared as a whole, so each damaged line must be reported exactly once, in
  // file order and before the script ends.
  EXPECT_EQ(first.err, "divotcraft: " + conf +
                           " line 2: --volume is a number from 0 to 100 (ignored)\n"
                           "divotcraft: " +
                           conf +
                           " line 3: unknown setting 'colour' (ignored)\n"
                           "divotcraft: script ended at frame 30\n");
  // The unreadable volume was replaced by the default of 100 in its old place, and the unknown
  // colour line was kept. Scale and mute come from the arguments, the rest from the defaults.
  EXPECT_EQ(dir.read("config/divotcraft/divotcraft.conf"),
            "# mine\nvolume = 100\ncolour = blue\nfullscreen = no\nwindow = 960x720\n"
            "scale = sharp\nmute = yes\nedition = limited\n");

  // The next run keeps them, and what it is given replaces them; a watched
  // round plays in its own edition whatever the settings say.
  const ReplayResult second = run_game(dir, "--mute=no --edition full");
  EXPECT_EQ(second.out.find("edition=full"), std::string::npos) << second.out;
  // This shows that the state line was printed at all; without it, the missing edition=full above
  // would prove nothing.
  EXPECT_NE(second.out.find("state frame=30 "), std::string::npos) << second.out;
  EXPECT_EQ(second.status, 0) << second.err;
  // scale = sharp was not given this time and comes from the first run's file. The full edition is
  // saved even though the watched round did not play in it.
  EXPECT_EQ(dir.read("config/divotcraft/divotcraft.conf"),
            "# mine\nvolume = 100\ncolour = blue\nfullscreen = no\nwindow = 960x720\n"
            "scale = sharp\nmute = no\nedition = full\n");
}

}  // namespace
