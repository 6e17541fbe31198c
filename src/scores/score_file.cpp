#include "scores/score_file.h"

#include <cstring>

#include "menus/level.h"
#include "menus/words.h"
#include "state/random.h"

namespace {

constexpr int kCodeSlots = 18;       // character and stroke number groups
constexpr int kHashedChars = 8;      // the checks cover this many characters
constexpr int16_t kMaxStrokes = 10;  // a closed hole
constexpr int32_t kMaxByte = 255;

// Ranges of the random numbers of the file, as masks of random_state. The
// seed and the stroke check start stay small enough that a check never
// leaves 16 bits.
constexpr uint16_t kFillerMask = 0x7F;
constexpr uint16_t kSeedMask = 0x3FFF;
constexpr uint16_t kStrokeStartMask = 0x1FFF;

// Stroke codes: index 1 to 9 for those stroke counts, 0 for every other.
constexpr int16_t kStrokeCodes[10] = {577, 131, 419, 263, 701, 89, 347, 613, 199, 467};

// Added per character position to the character's code times the multiplier.
constexpr uint16_t kHashMultiplier = 37;
constexpr uint16_t kPositionSalt[kHashedChars] = {211, 97, 389, 53, 167, 433, 29, 311};

int32_t stroke_code(int16_t strokes) {
  return strokes >= 1 && strokes <= 9 ? kStrokeCodes[strokes] : kStrokeCodes[0];
}

int32_t stroke_check(int32_t start, const int16_t* strokes, int16_t holes_played) {
  int32_t check = start;
  for (int h = 0; h < holes_played; ++h) check += stroke_code(strokes[h]);
  return check;
}

uint16_t text_check(const char* text) {
  uint16_t check = 0;
  for (int i = 0; i < kHashedChars && text[i] != '\0'; ++i) {
    const uint16_t code = static_cast<unsigned char>(text[i]);
    check = static_cast<uint16_t>(check + code * kHashMultiplier + kPositionSalt[i]);
  }
  return check;
}

// ---- reading ----

// A number that is missing or not a number ends the reading, as a failed
// formatted read fails every read after it; a count or length beyond its
// table ends it too. Any other fault marks the file damaged and the reading
// goes on, so the options at its end are still taken.
struct Reader {
  WordReader words;
  bool stopped = false;
  bool damaged = false;

  std::optional<int32_t> read() {
    if (stopped) return std::nullopt;
    const auto value = words.next_int();
    if (!value) stopped = damaged = true;
    return value;
  }
  int32_t number(int32_t low, int32_t high) {
    const auto value = read();
    if (!value) return low;
    if (*value < low || *value > high) {
      damaged = true;
      return low;
    }
    return *value;
  }
  int32_t count(int32_t low, int32_t high) {
    const auto value = read();
    if (value && (*value < low || *value > high)) stopped = damaged = true;
    return stopped ? low : *value;
  }
  int32_t any() { return number(INT32_MIN, INT32_MAX); }
  void check(bool ok) { damaged = damaged || !ok; }
};

// 18 numbers: the first length are character codes, the rest fillers.
void read_text(Reader& in, char* text, int32_t length) {
  for (int i = 0; i < kCodeSlots; ++i) {
    if (i < length) {
      text[i] = static_cast<char>(in.number(1, kMaxByte));
    } else {
      in.any();
    }
  }
  text[length] = '\0';
}

void read_entry(Reader& in, LeaderBoardEntry& entry, ScoreFileContents& contents) {
  const int64_t seed = in.any();
  const int32_t name_length = in.count(0, kNameChars);
  const int16_t holes = static_cast<int16_t>(in.count(0, kHoles));
  if (!in.stopped) contents.holes_played = holes;
  entry.player_attribute = static_cast<uint8_t>(in.number(0, kMaxByte));
  entry.total = static_cast<int16_t>(in.number(INT16_MIN, INT16_MAX));
  entry.level = static_cast<int16_t>(in.number(0, kMaxLevel));
  in.any();
  const int32_t start = in.number(0, INT16_MAX);
  int32_t sum = 0;
  for (int h = 0; h < kCodeSlots; ++h) {
    if (h < holes) {
      entry.strokes[h] = static_cast<int16_t>(in.number(0, kMaxStrokes));
      sum += entry.strokes[h];
    } else {
      in.any();
      entry.strokes[h] = 0;
    }
  }
  in.check(sum == entry.total);
  in.check(in.any() == stroke_check(start, entry.strokes, holes));
  read_text(in, entry.name, name_length);
  in.check(in.any() == text_check(entry.name));
  in.check(in.any() - seed == entry_rating(entry));
  in.any();
  in.any();
  in.any();
  const int32_t course_length = in.count(0, kHoleFileChars);
  const int32_t sound_options = in.number(0, kMaxByte);
  if (!in.stopped) contents.sound_options = static_cast<uint8_t>(sound_options);
  read_text(in, entry.course, course_length);
  in.check(in.any() == text_check(entry.course));
}

// ---- writing ----

int32_t draw(uint16_t mask) {
  step_random();
  return game.random_state & mask;
}

void put(std::string& out, int32_t value, char end = ' ') {
  out += std::to_string(value);
  out += end;
}

void write_text(std::string& out, const char* text, size_t length) {
  for (size_t i = 0; i < kCodeSlots; ++i) {
    put(out, i < length ? static_cast<unsigned char>(text[i]) : draw(kFillerMask));
  }
}

void write_entry(std::string& out, const LeaderBoardEntry& entry, int16_t holes_played,
                 uint8_t sound_options) {
  const int32_t seed = draw(kSeedMask);
  const size_t name_length = std::strlen(entry.name);
  put(out, seed);
  put(out, static_cast<int32_t>(name_length));
  put(out, holes_played);
  put(out, entry.player_attribute);
  put(out, entry.total);
  put(out, entry.level);
  put(out, draw(kFillerMask));
  const int32_t start = draw(kStrokeStartMask);
  put(out, start, '\n');
  for (int h = 0; h < kCodeSlots; ++h)
    put(out, h < holes_played ? entry.strokes[h] : draw(kFillerMask));
  out += '\n';
  put(out, stroke_check(start, entry.strokes, holes_played));
  write_text(out, entry.name, name_length);
  put(out, text_check(entry.name));
  put(out, seed + entry_rating(entry));
  put(out, draw(kFillerMask));
  put(out, draw(kFillerMask), '\n');
  const size_t course_length = std::strlen(entry.course);
  put(out, draw(kFillerMask));
  put(out, static_cast<int32_t>(course_length));
  put(out, sound_options);
  write_text(out, entry.course, course_length);
  put(out, text_check(entry.course), '\n');
}

}  // namespace

ScoreFileContents parse_score_file(std::string_view text) {
  ScoreFileContents contents{};
  Reader in{WordReader(text)};
  in.any();
  contents.board.count = static_cast<int16_t>(in.count(0, kBoardEntries));
  for (int16_t i = 0; i < contents.board.count; ++i) {
    read_entry(in, contents.board.entries[i], contents);
  }
  const auto tree_style = in.read();
  if (tree_style && (*tree_style == kTreePalm || *tree_style == kTreePine)) {
    contents.tree_style = static_cast<int16_t>(*tree_style);
  } else {
    in.damaged = true;
  }
  contents.damaged = in.damaged;
  return contents;
}

std::string format_score_file(const LeaderBoard& board, int16_t holes_played, uint8_t sound_options,
                              int16_t tree_style) {
  std::string out;
  put(out, draw(kFillerMask));
  put(out, board.count);
  for (int16_t i = 0; i < board.count; ++i) {
    write_entry(out, board.entries[i], holes_played, sound_options);
  }
  out += std::to_string(tree_style);
  return out;
}
