// Every recording in tests/recordings replays to the files, state line and
// screen kept beside it, so that no change to the game makes an old round
// play differently unnoticed. The same recordings are replayed as
// WebAssembly under Node and in the page by the browser's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "replay/replay.h"
#include "state/game_files.h"
#include "support/replay_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRecordings = fs::path(DIVOTCRAFT_SOURCE_DIR) / "tests" / "recordings";
const fs::path kCourses = fs::path(DIVOTCRAFT_HOLES).parent_path() / "courses";
// What the run is compared by, taken once the script's last line has been
// read, unless the game ended first (tests/recordings/README.md).
const std::string kTrailer = "\nstate\ndump screen.bin\nshot screen.png\n";
const std::string kEnd = "replay: ";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> recordings() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(kRecordings)) {
    if (entry.path().extension() == ".txt") found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The first line names the program and the version that made it:
// "# divotcraft 1.0.0 recording, ..." or "# divotcraft-caddie 1.0.0: ...".
bool names_its_version(const std::string& script) {
  for (const std::string program : {"# divotcraft ", "# divotcraft-caddie "}) {
    if (script.compare(0, program.size(), program) == 0 && script.size() > program.size() &&
        std::isdigit(static_cast<unsigned char>(script[program.size()]))) {
      return true;
    }
  }
  return false;
}

TEST(Recordings, EachReplaysToItsFilesStateAndScreen) {
  const std::vector<fs::path> all = recordings();
  ASSERT_GE(all.size(), 1u);
  for (const fs::path& recording : all) {
    SCOPED_TRACE(recording.filename().string());
    const fs::path expected = recording.parent_path() / recording.stem();
    const std::string script = read_file(recording);
    EXPECT_TRUE(names_its_version(script));

    ScratchDir dir;
    for (const auto& course : fs::directory_iterator(kCourses)) {
      if (course.is_directory())
        fs::copy(course.path(), dir / course.path().filename().string(),
                 fs::copy_options::recursive);
    }
    const ReplayResult result = run_replay_script(dir, script + kTrailer);
    ASSERT_EQ(result.status, 0) << result.err;
    const size_t end = result.err.rfind(kEnd);
    ASSERT_NE(end, std::string::npos) << result.err;
    EXPECT_EQ(result.err.substr(end), read_file(expected / "end.txt"));
    const auto lines = result.state_lines();
    EXPECT_EQ(lines.empty(), !fs::exists(expected / "state.txt"));
    if (!lines.empty()) {
      EXPECT_EQ(lines.back() + "\n", read_file(expected / "state.txt"));
      EXPECT_EQ(dir.read("screen.bin"), read_file(expected / "screen.bin"));
      EXPECT_EQ(dir.read("screen.png"), read_file(expected / "screen.png"));
    }
    for (const GameFile& game_file : kGameFiles) {
      const std::string file(game_file.name);
      EXPECT_EQ(dir.exists(file), fs::exists(expected / file)) << file;
      if (dir.exists(file)) {
        EXPECT_EQ(dir.read(file), read_file(expected / file)) << file;
      }
    }
  }
}

// A round saved mid-round and restarted ends as the round played without
// stopping: the same files, screen and state line but the frame it ends at.
TEST(Recordings, ARestartedRoundEndsAsTheRoundPlayedOn) {
  const struct {
    const char* restarted;
    const char* played_on;
  } kPairs[] = {{"pompano-full-restarted", "pompano-full-two-players"}};
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(pair.restarted);
    const fs::path restarted = kRecordings / pair.restarted;
    const fs::path played_on = kRecordings / pair.played_on;
    ASSERT_TRUE(fs::exists(restarted / "SAVED.LK"));
    for (const char* file : {"SETUP.LK", "SCORE.LK", "screen.bin", "screen.png"}) {
      ASSERT_TRUE(fs::exists(played_on / file)) << file;
      EXPECT_EQ(read_file(restarted / file), read_file(played_on / file)) << file;
    }
    EXPECT_EQ(without_frame(read_file(restarted / "state.txt")),
              without_frame(read_file(played_on / "state.txt")));
  }
}

}  // namespace
