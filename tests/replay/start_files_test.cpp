// A script puts the game's own files in place before the game starts: file
// NAME with its bytes in base64 up to end, or nofile NAME. Nothing else, and
// never after the game has started.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "replay/base64.h"
#include "support/ordinary_user.h"
#include "support/replay_run.h"

namespace {

// Checks the base64 coder by itself, then the file and nofile commands that use it to set up the
// game's directory ahead of a run. Accepted scripts are judged by the bytes found on disk, refused
// ones by status 2, the message with its line number, and files that stayed as they were. The last
// test puts something other than a plain writable file under a game file's name and expects nofile
// to leave it there.
TEST(Base64, RoundTripsEveryLengthAndRefusesWhatIsNotBase64) {
  std::string bytes;
  // Lengths 0 to 69 pass through each remainder of three, and so through each form of padding.
  for (int i = 0; i < 70; ++i) {
    EXPECT_EQ(decode_base64(encode_base64(bytes)), bytes) << i;
    // The values wrap at 256, running 200, 237, 18 and so on, which brings in bytes above 127.
    bytes.push_back(static_cast<char>(i * 37 + 200));
  }
  EXPECT_EQ(encode_base64("player1 8\n"), "cGxheWVyMSA4Cg==");
  // In turn: a missing padding sign, a space inside, data after padding, one character before
  // padding, a character outside the alphabet, and padding alone.
  for (const char* bad : {"cGxheWVyMSA4Cg=", "cGxh eWVy", "cG==eWVy", "c===", "cGx!", "===="}) {
    EXPECT_EQ(decode_base64(bad), std::nullopt) << bad;
  }
}

TEST(StartFiles, FileWritesTheBytesAndNofileRemovesTheFile) {
  ScratchDir dir;
  dir.write("SCORE.LK", "an old board");
  dir.write("COURSES.LK", "an old list");
  // Names match in any case but are written in the game's spelling; spaces around a line and blank
  // lines are skipped, and a block may span several lines. Removing the absent ORDER.FRM is no
  // error, and a block with no lines makes an empty file.
  const ReplayResult result = run_replay_script(dir,
                                                "file setup.lk\n"
                                                "  cGxheWVyMSA4Cg==  \n"
                                                "end\n"
                                                "file COURSES.LK\n"
                                                "AA0KGv9l\n"
                                                "\n"
                                                "bmQ=\n"
                                                "end\n"
                                                "nofile SCORE.LK\n"
                                                "nofile ORDER.FRM\n"
                                                "file ORDER.FRM\n"
                                                "end\n"
                                                "state\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(dir.read("SETUP.LK"), "player1 8\n");
  // The length 5 is needed because the text starts with a zero byte, and "end" stands apart
  // because \xff would otherwise take its 'e' as another hex digit.
  EXPECT_EQ(dir.read("COURSES.LK"), std::string("\0\r\n\x1a\xff", 5) + "end");
  EXPECT_EQ(dir.read("ORDER.FRM"), "");
  EXPECT_FALSE(dir.exists("SCORE.LK"));
  EXPECT_FALSE(dir.exists("setup.lk"));
  EXPECT_EQ(result.state_lines().size(), 1u);
}

TEST(StartFiles, OnlyTheGamesOwnFilesAndOnlyBeforeTheGameStarts) {
  const struct {
    const char* script;
    const char* error;
  } kCases[] = {
      {"file ../SETUP.LK\nend\n", "line 1: '../SETUP.LK' is not one of the game's files"},
      {"nofile POMPANO/POMPANO.1\n", "line 1: 'POMPANO/POMPANO.1' is not one of the game's files"},
      {"nofile /etc/passwd\n", "line 1: '/etc/passwd' is not one of the game's files"},
      {"file SETUP.LK.BAK\nend\n", "line 1: 'SETUP.LK.BAK' is not one of the game's files"},
      {"file\nend\n", "line 1: '' is not one of the game's files"},
      {"file SETUP.LK SCORE.LK\nend\n", "line 1: one file name only"},
      {"# setup\nfile SETUP.LK\ncGxh\n", "line 3: file SETUP.LK has no end"},
      {"file SETUP.LK\ncGxheWVyMSA4Cg=\nend\n", "line 3: file SETUP.LK is not base64"},
      {"wait 1\nfile SETUP.LK\nend\n", "line 2: files are put in place before the game starts"},
      {"idle\nnofile SCORE.LK\n", "line 2: files are put in place before the game starts"},
  };
  // The unfinished block is reported at the script's last line, 3, and not where it began.
  for (const auto& c : kCases) {
    ScratchDir dir;
    dir.write("SCORE.LK", "kept");
    const ReplayResult result = run_replay_script(dir, c.script);
    EXPECT_EQ(result.status, 2) << c.script;
    EXPECT_NE(result.err.find(std::string("replay: ") + c.error), std::string::npos)
        << c.script << result.err;
    EXPECT_EQ(dir.read("SCORE.LK"), "kept") << c.script;
    // A block that is broken off or fails to decode must leave no partial file.
    EXPECT_FALSE(dir.exists("SETUP.LK")) << c.script;
  }
}

// What nofile removes is only what the game itself might write over: a plain
// file this user may write. Anything else stays, and the script stops there.
TEST(StartFiles, NofileLeavesWhatIsNotAPlainWritableFile) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    void (*make)(const ScratchDir& dir);
    const char* error;
  } kCases[] = {
      {"a protected board",
       [](const ScratchDir& dir) {
         // Deleting a file needs write permission on its directory, not on the file, so the
         // refusal must come from the tool's own check of the mode.
         dir.write("SCORE.LK", "kept");
         ::chmod((dir / "SCORE.LK").c_str(), 0444);
       },
       "line 1: cannot remove SCORE.LK: it is protected"},
      {"a FIFO", [](const ScratchDir& dir) { ::mkfifo((dir / "SCORE.LK").c_str(), 0644); },
       "line 1: cannot remove SCORE.LK: not a plain file"},
      {"a directory", [](const ScratchDir& dir) { fs::create_directory(dir / "SCORE.LK"); },
       "line 1: cannot remove SCORE.LK: not a plain file"},
      {"a link",
       [](const ScratchDir& dir) {
         dir.write("mine", "kept");
         // The target is relative and resolves beside the link to a plain writable file, so it is
         // the link itself that is refused.
         fs::create_symlink("mine", dir / "SCORE.LK");
       },
       "line 1: cannot remove SCORE.LK: not a plain file"},
  };
  for (const auto& c : kCases) {
    ScratchDir dir;
    c.make(dir);
    const ReplayResult result = run_replay_as_user(dir, "nofile SCORE.LK\nnofile SETUP.LK\n");
    EXPECT_EQ(result.status, 2) << c.what;
    EXPECT_NE(result.err.find(std::string("replay: ") + c.error), std::string::npos)
        << c.what << ": " << result.err;
    // symlink_status does not follow a link, so this asks whether the name itself is still there.
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "SCORE.LK"))) << c.what;
  }
  // The counterpart: the same script succeeds on a plain writable board and removes it.
  ScratchDir plain;
  plain.write("SCORE.LK", "an old board");
  const ReplayResult removed = run_replay_as_user(plain, "nofile SCORE.LK\nnofile SETUP.LK\n");
  EXPECT_EQ(removed.status, 0) << removed.err;
  EXPECT_FALSE(plain.exists("SCORE.LK"));
}

}  // namespace
