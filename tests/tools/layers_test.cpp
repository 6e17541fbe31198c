/*
 * Runs the layer checker as a separate program and judges it by exit status and printed text: 0
 * with "ok" for the project's own source tree, 1 with a named fault for a broken tree, 2 for wrong
 * use. A broken tree is a fresh copy of the real one with a single include appended, so cases
 * can't affect one another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/replay_run.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(DIVOTCRAFT_SOURCE_DIR) / "src";

ReplayResult check_layers(const fs::path& src) { return run_command({DIVOTCRAFT_LAYERS, src}); }

TEST(Layers, TheSourceTreeKeepsToItsLayers) {
  const ReplayResult result = check_layers(kSource);
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_EQ(result.out, "ok\n");
}

TEST(Layers, AnIncludeAgainstTheLayersFailsTheCheck) {
  struct Case {
    const char* file;
    const char* include;
    const char* fault;
  };
  const Case cases[] = {
      {"platform/machine.cpp", "game/round.h",
       "platform/machine.cpp: includes \"game/round.h\" of a higher layer"},
      {"platform/text.h", "state/game_state.h",
       "platform/text.h: includes \"state/game_state.h\" of a higher layer"},
      {"platform/sdl/key_map.cpp", "render/scene.h",
       "platform/sdl/key_map.cpp: includes \"render/scene.h\" of a higher layer"},
      {"platform/spans.cpp", "platform/sdl/sdl_platform.h",
       "platform/spans.cpp: includes \"platform/sdl/sdl_platform.h\" of a higher layer"},
      {"state/random.cpp", "course/hole_data.h",
       "state/random.cpp: includes \"course/hole_data.h\" of a higher layer"},
      {"render/scene.cpp", "shot/turn.h", "cycle: render -> shot -> render"},
      {"render/trees.cpp", "scores/board.h", "cycle: menus -> render -> scores -> menus"},
      {"extra/tool.cpp", "platform/platform.h", "folder extra has no layer"},
      {"course/hole_name.cpp", "course/hole_loader.h",
       "loop: course/hole_loader -> course/hole_name -> course/hole_loader"},
      {"shot/swing.h", "shot/turn.h", "loop: shot/swing -> shot/turn -> shot/swing"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const fs::path src = dir / "src";
    fs::copy(kSource, src, fs::copy_options::recursive);
    // A case may name a folder the copy lacks, such as extra, and opening a stream doesn't create
    // folders.
    fs::create_directories((src / c.file).parent_path());
    // Append mode keeps an existing file's text and creates a missing file. The stream is a
    // temporary, closed at the end of this statement, so the include is on disk before the checker
    // runs.
    std::ofstream(src / c.file, std::ios::app) << "\n#include \"" << c.include << "\"\n";
    const ReplayResult result = check_layers(src);
    EXPECT_EQ(result.status, 1) << c.file;
    // The newline makes the fault end its line. Other lines may stand beside it, since one include
    // can break more than one rule.
    EXPECT_NE(result.out.find(std::string(c.fault) + "\n"), std::string::npos)
        << c.file << " gave:\n"
        << result.out;
  }
}

TEST(Layers, RefusesWrongUse) {
  EXPECT_EQ(run_command({DIVOTCRAFT_LAYERS}).status, 2);
  EXPECT_EQ(check_layers(kSource / "no-such-folder").status, 2);
}

}  // namespace
