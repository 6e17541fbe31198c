// The order form written after a completed setup, and the game's files when
// they cannot be written.
#include <sys/stat.h>
#include <unistd.h>

#include "support/setup_walk.h"
#include "title/maker.h"

namespace {

using SetupFiles = SetupScreens;

// Builds the form from 41 fixed lines, the maker's address indented by five spaces, and one
// closing blank line. The address comes from kMakerAddress so that the test follows a change
// there.
std::string expected_order_form() {
  const char* const lines[] = {
      "",
      "",
      "",
      " YES! I would love to own a full featured version of DIVOTCRAFT",
      " and the course architect program.  Please send the game to:",
      "",
      "",
      "",
      "",
      "",
      " I would like to purchase option:",
      "",
      "     1. DIVOTCRAFT CGA VELT",
      "        I understand that this is a cga only version;",
      "        however it is sufficient to meet my present",
      "        and future needs.  I am enclosing $15.",
      "",
      "     2. DIVOTCRAFT",
      "        I understand that this is an ega only version;",
      "        but includes the manual, packaging and",
      "        additional features. I am enclosing $20.",
      "",
      "     3. DIVOTCRAFT and DIVOTCRAFT CGA VELT",
      "        I want it all.  Two slightly different games",
      "        that I can use on my ega or vga system",
      "        today or that I can grow into when I upgrade",
      "        the cga system that I have today.  I have",
      "        enclosed $24.",
      "",
      " I own:               1. PC or Comp.   2. AT or Comp.   3. PS/2 or Comp.",
      "",
      " My graphics card is: 1. CGA or MCGA   2. EGA           3. VGA",
      "",
      " I received the demo of DIVOTCRAFT from:",
      "",
      "",
      "",
      "",
      "",
      " Mail your order to:",
      "",
  };
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\n";
  for (const char* line : kMakerAddress) text += "     " + std::string(line) + "\n";
  return text + "\n";
}

// Goes through the whole setup. The files are expected only after finish_setup(), the step that
// the next test but one leaves out.
SetupWalk completed_setup() { return SetupWalk().to_player_setup().accept_setup().finish_setup(); }

TEST_F(SetupFiles, CompletedSetupRewritesTheWholeOrderForm) {
  // The old content is longer than the form, so writing over its start without cutting the rest
  // would leave a tail of x and fail the comparison.
  dir_.write("ORDER.FRM", "filled in by hand\n" + std::string(5000, 'x'));
  const ReplayResult result = run(completed_setup());
  const std::string form = dir_.read("ORDER.FRM");
  EXPECT_EQ(form, expected_order_form());
  // 41 fixed lines and the closing blank one make 42, which leaves three for the address. A change
  // in its number of lines must be matched here.
  EXPECT_EQ(std::count(form.begin(), form.end(), '\n'), 45);
  EXPECT_NE(result.out.find("Use the file ORDER.FRM"), std::string::npos);
}

// Stops one step short of completed_setup(): the setup is accepted but not finished.
TEST_F(SetupFiles, SetupLeftBeforeItEndsWritesNoFiles) {
  run(SetupWalk().to_player_setup().accept_setup());
  EXPECT_FALSE(dir_.exists("ORDER.FRM"));
  EXPECT_FALSE(dir_.exists("SETUP.LK"));
}

// Files that cannot be replaced are left alone and the game goes on to its end.
TEST_F(SetupFiles, UnwritableFilesLetTheGameGoOn) {
  // A directory under the file's name cannot be opened for writing, and the file put inside keeps
  // it from being removed as empty or replaced by a rename. This holds whatever user runs the
  // test.
  std::filesystem::create_directory(dir_ / "SETUP.LK");
  std::filesystem::create_directory(dir_ / "ORDER.FRM");
  dir_.write("SETUP.LK/keep", "");
  dir_.write("ORDER.FRM/keep", "");
  const ReplayResult result = run(completed_setup());
  // The closing message is expected even though no form could be written.
  EXPECT_NE(result.out.find("Use the file ORDER.FRM"), std::string::npos);
  EXPECT_NE(result.err.find("game exited"), std::string::npos) << result.err;
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "SETUP.LK"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "ORDER.FRM"));
}

// Mode 0555 stops entries from being created, renamed or removed in the directory. It does not by
// itself stop a write into an existing file, so the old contents are compared as well.
TEST_F(SetupFiles, ReadOnlyDirectoryKeepsTheOldFiles) {
  dir_.write("SETUP.LK", "ann 4\n");
  dir_.write("ORDER.FRM", "old form\n");
  // Root is not bound by mode bits, so the game has to run as another user here. The old files are
  // written first, while the directory still accepts them.
  hand_to_ordinary_user(dir_);
  ::chmod(dir_.path().c_str(), 0555);
  const ReplayResult result = run_as_user(completed_setup());
  ::chmod(dir_.path().c_str(), 0755);
  EXPECT_NE(result.out.find("Use the file ORDER.FRM"), std::string::npos);
  EXPECT_EQ(dir_.read("SETUP.LK"), "ann 4\n");
  EXPECT_EQ(dir_.read("ORDER.FRM"), "old form\n");
}

}  // namespace
