// A replay script run through the whole game, under a frame limit: it must
// end, as a game, a script error or the limit, never hang or crash.
#include <cstdlib>

#include "fuzz_files.h"
#include "replay/replay.h"

namespace {

// Enough for the opening scene, the menus and the first tee.
constexpr uint64_t kFrameLimit = 20'000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  enter_scratch_directory();
  put_game_file("script.txt", data, size);
  ReplayOptions options;
  options.script = "script.txt";
  options.max_frames = kFrameLimit;
  const int status = run_replay(options);
  if (status != 0 && status != 2 && status != 3) std::abort();
  return 0;
}
