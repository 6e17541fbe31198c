// SCORE.LK as the leader board reads it. A board the reader accepts is
// written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "game/round.h"
#include "scores/score_file.h"

namespace {

// Entries from count onwards are ignored, and strcmp leaves out whatever follows a name's
// terminator. Strokes must match over the whole array.
bool same_board(const LeaderBoard& a, const LeaderBoard& b) {
  if (a.count != b.count) return false;
  for (int16_t i = 0; i < a.count; ++i) {
    const LeaderBoardEntry &x = a.entries[i], &y = b.entries[i];
    if (std::strcmp(x.name, y.name) != 0 || std::strcmp(x.course, y.course) != 0 ||
        std::memcmp(x.strokes, y.strokes, sizeof x.strokes) != 0 || x.total != y.total ||
        x.level != y.level) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  reset_all_state();
  const ScoreFileContents read =
      parse_score_file(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.damaged) return 0;
  // Parsed boards are compared rather than file bytes, so an input may spell a board differently
  // from the formatter and still pass. What must hold is that parsing, formatting and parsing
  // again loses nothing.
  const ScoreFileContents again = parse_score_file(format_score_file(read.board, kHoles, 7, 0));
  if (again.damaged || !same_board(read.board, again.board)) std::abort();
  return 0;
}
