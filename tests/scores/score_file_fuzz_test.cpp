// The score-file reader on random and mutated texts: it never fails in any
// way other than calling the file damaged, and what it accepts is a board
// that it writes and reads back unchanged. DIVOTCRAFT_FUZZ_CASES sets how
// many texts are tried (run it long under the sanitizers).
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "scores/score_file.h"
#include "state/game_state.h"
#include "support/machine_fixture.h"

namespace {

using ScoreFileFuzz = FreshMachine;

// A value that atol cannot read gives 0. The loop then runs no cases and the closing check fails,
// since 0 accepted is not more than 0.
long fuzz_cases() {
  const char* set = std::getenv("DIVOTCRAFT_FUZZ_CASES");
  return set ? std::atol(set) : 20000;
}

// The fixed seed repeats the same texts under one standard library, so a failing text can be met
// again. Adding or reordering a pick changes everything drawn after it.
class TextMaker {
 public:
  explicit TextMaker(uint32_t seed) : random_(seed) {}

  std::string next() {
    // One text in ten is raw bytes. The rest start valid, and a fifth of those get no edits, so
    // about 18 in 100 texts are untouched files. The closing check on accepted texts leans on
    // this.
    switch (pick(0, 9)) {
      case 0: return random_bytes();
      default: return mutated(valid_file());
    }
  }

 private:
  // Both ends are included, so callers pass a last index, not a size, and low must not exceed
  // high.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::string random_bytes() {
    std::string text(static_cast<size_t>(pick(0, 400)), '\0');
    for (char& c : text) c = static_cast<char>(pick(0, 255));
    return text;
  }

  std::string valid_file() {
    static constexpr char kNameChars[] = "abcdefghijklmnopqrstuvwxyz0123456789.";
    // Zeroing matters twice: the names copied below get their terminator from it, and each total
    // starts at 0 before the strokes are added.
    LeaderBoard board{};
    board.count = static_cast<int16_t>(pick(0, kBoardEntries));
    for (int16_t i = 0; i < board.count; ++i) {
      LeaderBoardEntry& entry = board.entries[i];
      const int name_length = pick(0, kNameChars_);
      // sizeof counts the terminator, so the last usable index is sizeof - 2: 37 characters,
      // indices 0 to 36.
      for (int c = 0; c < name_length; ++c)
        entry.name[c] = kNameChars[pick(0, sizeof kNameChars - 2)];
      std::strcpy(entry.course, pick(0, 1) ? "POMPANO.18" : "ABCDEFGHIJ.18");
      for (int h = 0; h < kHoles; ++h) {
        entry.strokes[h] = static_cast<int16_t>(pick(1, 10));
        entry.total = static_cast<int16_t>(entry.total + entry.strokes[h]);
      }
      entry.level = static_cast<int16_t>(pick(0, 8));
    }
    return format_score_file(board, kHoles, static_cast<uint8_t>(pick(0, 7)),
                             static_cast<int16_t>(pick(0, 1)));
  }

  // Mixes plausible values with ones beyond 16 bits, one too long for 64 bits, the lowest 32-bit
  // integer and a word that is no number.
  std::string any_number() {
    switch (pick(0, 5)) {
      case 0: return std::to_string(pick(-20, 20));
      case 1: return std::to_string(pick(-70000, 70000));
      case 2: return "99999999999999999999";
      case 3: return "-2147483648";
      case 4: return "x7";
      default: return std::to_string(pick(0, 300));
    }
  }

  std::string mutated(std::string text) {
    const int edits = pick(0, 4);
    // An edit can empty the text. The loop stops then, because case 4 would otherwise ask for an
    // index between 0 and -1.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      // Word starts are found again for each edit, since the last one may have moved them. "12
      // x7\n5" gives 0, 3 and 6.
      std::vector<size_t> starts;
      for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ' && text[i] != '\n' &&
            (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\n')) {
          starts.push_back(i);
        }
      }
      // With only separators left, at and end are both 0, so the edits work on an empty word.
      const size_t at =
          starts.empty()
              ? 0
              : starts[static_cast<size_t>(pick(0, static_cast<int>(starts.size()) - 1))];
      size_t end = at;
      while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
      switch (pick(0, 5)) {
        case 0: text.replace(at, end - at, any_number()); break;
        case 1: text.erase(at, end - at); break;
        case 2: text.insert(at, any_number() + " "); break;
        case 3: text.resize(static_cast<size_t>(pick(0, static_cast<int>(text.size())))); break;
        case 4:
          text[static_cast<size_t>(pick(0, static_cast<int>(text.size()) - 1))] =
              static_cast<char>(pick(0, 255));
          break;
        default: text.insert(at, text.substr(at, end - at) + " "); break;
      }
    }
    return text;
  }

  // The character table in valid_file hides the global kNameChars, so the length limit is reached
  // through this second name.
  static constexpr int kNameChars_ = kNameChars;
  std::mt19937 random_;
};

TEST_F(ScoreFileFuzz, RandomAndMutatedFilesAreReadSafely) {
  TextMaker maker(20240601);
  const long cases = fuzz_cases();
  long accepted = 0;
  for (long n = 0; n < cases; ++n) {
    const std::string text = maker.next();
    const ScoreFileContents contents = parse_score_file(text);
    // These two fields are checked before the damaged test, so they must be in range even for a
    // damaged text. An absent value passes through its default.
    const int16_t tree_style = contents.tree_style.value_or(kTreePalm);
    ASSERT_TRUE(tree_style == kTreePalm || tree_style == kTreePine) << text;
    const int16_t holes = contents.holes_played.value_or(0);
    ASSERT_TRUE(holes >= 0 && holes <= kHoles) << text;
    if (contents.damaged) continue;
    ++accepted;
    const LeaderBoard& board = contents.board;
    ASSERT_GE(board.count, 0) << text;
    ASSERT_LE(board.count, kBoardEntries) << text;
    for (int16_t i = 0; i < board.count; ++i) {
      const LeaderBoardEntry& entry = board.entries[i];
      ASSERT_LE(strnlen(entry.name, sizeof entry.name), size_t{kNameChars}) << text;
      ASSERT_LE(strnlen(entry.course, sizeof entry.course), size_t{kHoleFileChars}) << text;
      // Summed as int, so a total that had wrapped around in 16 bits would not match.
      int sum = 0;
      for (int16_t s : entry.strokes) sum += s;
      ASSERT_EQ(sum, entry.total) << text;
    }
    // What is accepted survives being written and read again.
    const ScoreFileContents again =
        parse_score_file(format_score_file(board, kHoles, contents.sound_options.value_or(0),
                                           contents.tree_style.value_or(kTreePalm)));
    ASSERT_FALSE(again.damaged) << text;
    ASSERT_EQ(again.board.count, board.count);
    for (int16_t i = 0; i < board.count; ++i) {
      ASSERT_STREQ(again.board.entries[i].name, board.entries[i].name);
      ASSERT_STREQ(again.board.entries[i].course, board.entries[i].course);
      ASSERT_EQ(again.board.entries[i].total, board.entries[i].total);
      ASSERT_EQ(again.board.entries[i].level, board.entries[i].level);
    }
  }
  // The mutations leave enough files intact to reach the checks behind them.
  EXPECT_GT(accepted, cases / 20);
}

}  // namespace
