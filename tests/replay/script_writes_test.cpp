// What a script may write headless: shots and dumps named inside the game's
// directory, never through a link out of it; and what it may make the tool
// read: lines of bounded length, files of at most 1 MiB.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "replay/base64.h"
#include "support/replay_run.h"

namespace fs = std::filesystem;

namespace {

// Runs the replay tool on scripts that name paths outside the game's directory, that contain an
// overlong line, or that carry a file around the size limit. Refusals are recognised by status 2
// and the message with its line number, and the directories are then inspected for anything
// written. The limits are tried from both sides: the largest accepted size must work, and a larger
// one must fail.
TEST(ScriptWrites, ShotAndDumpStayInsideTheGamesDirectory) {
  ScratchDir dir, outside;
  outside.write("board", "the player's board");
  fs::create_directory_symlink(outside.path(), dir / "away");
  fs::create_symlink(outside / "board", dir / "d.bin");
  const std::string abs = (outside / "x.png").string();
  const struct {
    std::string script;
    std::string error;
  } kCases[] = {
      {"shot " + abs + "\n", "line 1: '" + abs + "' is not a name inside the game's directory"},
      {"# a shot\nshot ../x.png\n", "line 2: '../x.png' is not a name inside the game's directory"},
      {"dump sub/../../x.bin\n", "line 1: 'sub/../../x.bin' is not a name inside"},
      {"dump away/d.bin\n", "line 1: 'away/d.bin' leads out of the game's directory"},
  };
  for (const auto& c : kCases) {
    const ReplayResult result = run_replay_script(dir, c.script);
    EXPECT_EQ(result.status, 2) << c.script;
    EXPECT_NE(result.err.find("replay: " + c.error), std::string::npos) << result.err;
  }
  // A link at the name itself is replaced by the dump, not written through.
  const ReplayResult through = run_replay_script(dir, "dump d.bin\n");
  ASSERT_EQ(through.status, 0) << through.err;
  // is_symlink looks at the name itself, so this shows that the link was replaced; the file it
  // pointed to keeps its text.
  EXPECT_FALSE(fs::is_symlink(dir / "d.bin"));
  EXPECT_EQ(read_dump(dir / "d.bin").size(), 16192u);
  EXPECT_EQ(outside.read("board"), "the player's board");
  // A single entry means that neither x.png nor d.bin was created outside by the refused scripts.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), fs::directory_iterator()), 1);
}

TEST(ScriptWrites, ALineOverSixtyFourKibIsRefusedInBoundedMemory) {
  ScratchDir dir;
  // The '#' and 65,535 more characters make exactly 64 KiB before the newline, and the state
  // command after it must still run.
  const ReplayResult longest =
      run_replay_script(dir, "#" + std::string(64 * 1024 - 1, 'x') + "\nstate\n");
  EXPECT_EQ(longest.status, 0) << longest.err.substr(0, 200);
  EXPECT_EQ(longest.state_lines().size(), 1u);

  constexpr long kHundredMegabytes = 100'000'000;
  // The shell pipes 100,000,000 characters without a newline into the tool's standard input; a
  // pipeline's status is that of its last command, here the tool.
  const ReplayResult result =
      run_command({"sh", "-c",
                   "head -c " + std::to_string(kHundredMegabytes) + " /dev/zero | tr '\\0' x | '" +
                       DIVOTCRAFT_REPLAY + "' --dir '" + dir.path().string() + "' -"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("replay: line 1: longer than 64 KiB"), std::string::npos)
      << result.err.substr(0, 200);
  // RUSAGE_CHILDREN gives the largest resident size among the children waited for so far, not just
  // this run, so a big child started earlier in the same process would also break the bound. On
  // Linux the unit is KiB: 65,536 KiB is about 67 million bytes, less than the line.
  rusage children{};
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &children), 0);
  constexpr long kBoundKib = 64 * 1024;  // far below the line, above any run's own needs
  EXPECT_LT(children.ru_maxrss, kBoundKib);
}

TEST(ScriptWrites, AFileOfOneMibIsTakenAndOneByteMoreIsNot) {
  constexpr size_t kMiB = 1 << 20;
  for (const size_t size : {kMiB, kMiB + 1}) {
    ScratchDir dir;
    const std::string bytes(size, '7');
    std::string script = "file SCORE.LK\n";
    // Pieces of 57 bytes, a multiple of three, need no padding before the last line: 1 MiB gives
    // 18,396 full lines and one of 4 bytes.
    for (size_t at = 0; at < size; at += 57) script += encode_base64(bytes.substr(at, 57)) + "\n";
    const ReplayResult result = run_replay_script(dir, script + "end\n");
    if (size == kMiB) {
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(dir.read("SCORE.LK"), bytes);
    } else {
      EXPECT_EQ(result.status, 2);
      EXPECT_NE(result.err.find("file SCORE.LK is too large"), std::string::npos) << result.err;
      // A refused file must not be left behind cut short either.
      EXPECT_FALSE(dir.exists("SCORE.LK"));
    }
  }
}

}  // namespace
