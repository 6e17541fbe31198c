// Bad input named on the command line is found before a window opens: the
// program says what is wrong and exits, and the X server never sees a window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/replay_run.h"

namespace fs = std::filesystem;

namespace {

// Runs the game in dir while xev watches the root window for new windows.
struct Watched {
  ReplayResult result;
  std::string windows;  // what xev saw
};

// The first half second lets xev start listening before the game runs, and the second lets it
// write late events before it is killed. The game's status is saved at once, as sleep and kill
// would replace it. The shell splits args into words, so "--dir afile" arrives as two arguments.
Watched run_watched(const ScratchDir& dir, const std::string& args) {
  const std::string xev = (dir / "xev.txt").string();
  Watched watched;
  watched.result =
      run_command({"sh", "-c",
                   "cd '" + dir.path().string() + "' && xev -root -event substructure >'" + xev +
                       "' & watcher=$!; sleep 0.5; cd '" + dir.path().string() +
                       "' && XDG_CONFIG_HOME=\"$PWD/config\" '" DIVOTCRAFT_GAME "' --mute " + args +
                       "; status=$?; sleep 0.5; kill $watcher; exit $status"});
  watched.windows = dir.read("xev.txt");
  return watched;
}

TEST(BeforeTheWindow, BadScriptsRecordingsAndDirectoriesAreSaidWithoutAWindow) {
  ScratchDir dir;
  std::string forty;
  for (int i = 1; i < 40; ++i) forty += "wait 1\n";
  dir.write("forty.txt", forty + "key nosuchkey\n");
  // The length 9 is given because the text holds zero bytes, where a plain C string would end.
  dir.write("garbage.txt", std::string("\x7f"
                                       "ELF\x02\x01\x01\0\0",
                                       9) +
                               "\n\x93\x01");
  dir.write("empty.txt", "# only a comment\n\n");
  dir.write("afile", "");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The arguments are relative, but the messages must show the full path.
  const std::string at = dir.path().string() + "/";
  const struct {
    std::string args;
    int status;
    std::string message;
  } kCases[] = {
      {"--replay forty.txt", 2, at + "forty.txt: line 40: bad key 'nosuchkey'"},
      {"--replay garbage.txt", 2,
       at + "garbage.txt: line 1: unknown command '\\x7fELF\\x02\\x01\\x01\\x00\\x00'"},
      {"--replay empty.txt", 2, at + "empty.txt: the script is empty"},
      {"--replay missing.txt", 1, "cannot read " + at + "missing.txt"},
      {"--record missing/round.txt", 1,
       "cannot record into " + at + "missing/round.txt: the directory " + at +
           "missing does not exist"},
      {"--dir afile", 1, "the play directory " + at + "afile is not a directory"},
      {"--dir fifo", 1, "the play directory " + at + "fifo is a FIFO, not a directory"},
  };
  for (const auto& c : kCases) {
    const Watched watched = run_watched(dir, c.args);
    EXPECT_EQ(watched.result.status, c.status) << c.args;
    // Compared whole, so usage text or a second message would fail too.
    EXPECT_EQ(watched.result.err, "divotcraft: " + c.message + "\n") << c.args;
    // X reports a new child of the root window as CreateNotify and its appearance on screen as
    // MapNotify.
    EXPECT_EQ(watched.windows.find("CreateNotify"), std::string::npos) << c.args;
    EXPECT_EQ(watched.windows.find("MapNotify"), std::string::npos) << c.args;
  }
  // The refused recording must not have created its directory.
  EXPECT_FALSE(dir.exists("missing"));
}

}  // namespace
