// The per-user directories: screenshots go where user-dirs.dirs puts the
// pictures, read as text and never run.
#include "desktop/xdg_dirs.h"

#include <gtest/gtest.h>

#include "support/replay_run.h"
#include "support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

TEST(XdgDirs, PicturesComeFromUserDirsElseTheHomesPictures) {
  ScratchDir config;
  const ScopedEnv home("HOME", "/home/player");
  // No user-dirs.dirs exists in this directory yet, so the first pictures check sees the fallback
  // under HOME.
  const ScopedEnv xdg("XDG_CONFIG_HOME", config.path().c_str());
  EXPECT_EQ(user_config_dir(), config / "divotcraft");
  EXPECT_EQ(user_pictures_dir(), fs::path("/home/player/Pictures/divotcraft"));
  const struct {
    std::string user_dirs;
    fs::path pictures;
  } kCases[] = {
      {"# by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/home/player/Bilder/divotcraft"},
      {"XDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots/divotcraft"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/player/Pictures/divotcraft"},
      {"XDG_PICTURES_DIR=\"$(touch /tmp/ran)\"\n", "/home/player/Pictures/divotcraft"},
      {"XDG_PICTURES_DIR=\"$HOMEWARD/x\"\n", "/home/player/Pictures/divotcraft"},
      {"XDG_PICTURES_DIR=relative\n", "/home/player/Pictures/divotcraft"},
  };
  // A value counts when it is absolute or starts with $HOME and a slash. Plain $HOME falls back to
  // Pictures, and $HOMEWARD/x does too, because a longer name must not pass for $HOME.
  for (const auto& c : kCases) {
    // Each case replaces the file of the one before, so the lookup has to read it anew on every
    // call; a remembered first answer would fail at Bilder.
    config.write("user-dirs.dirs", c.user_dirs);
    EXPECT_EQ(user_pictures_dir(), c.pictures) << c.user_dirs;
  }
}

}  // namespace
