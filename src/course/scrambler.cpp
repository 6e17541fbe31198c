/*
 * Replaces each character by a byte that depends on its index in one table and on an offset that
 * moves with every character. Scrambling adds the offset to the index and wraps round the table;
 * unscrambling subtracts it, so both sides must step the offset equally and in file order. The
 * whole-text functions keep their own offset, while unscramble_char keeps it in the shared hole
 * state, which the hole loader must reset for each file.
 */
#include "course/scrambler.h"

#include <string_view>

#include "course/hole_data.h"
#include "course/hole_lines.h"

namespace {

// The plain character of each scrambled value. A value marked kNoPlain is one
// that no character scrambles to, so a stray byte is caught.
constexpr char kNoPlain = '`';
constexpr std::string_view kPlainTable =
    "aVMydqjfon6+,vb9>Y`<LT/J%Sg`2cCkP-(WOtuU.'`_pslxzEB*IR4;DZw:0GX1&A `Kh)Qm8=HN5i#e3?!F\"r7";
constexpr int kModulus = static_cast<int>(kPlainTable.size());
// Stored bytes run from kBase to kBase + kModulus - 1: all printable, so no
// stored byte is ever a line feed, carriage return, NUL or end-of-file mark.
constexpr int kBase = 37;
constexpr int16_t kOffsetTop = 53;
constexpr int16_t kOffsetRestart = 11;

static_assert(kBase + kModulus - 1 < 127);

}  // namespace

// From 0 the offsets run 1 to 53, then repeat 11 to 53; those below 11 occur only at the start of
// a file.
int16_t next_scramble_offset(int16_t offset) {
  return offset >= kOffsetTop ? kOffsetRestart : static_cast<int16_t>(offset + 1);
}

std::optional<char> scramble_value(char plain, int16_t offset) {
  // Without this test the search would find the marker itself in the table and store it.
  if (plain == kNoPlain) return std::nullopt;
  const size_t index = kPlainTable.find(plain);
  if (index == std::string_view::npos) return std::nullopt;
  // The table's first character at offset 1 becomes 37 + 1 = 38; its last one wraps round to 37.
  return static_cast<char>(kBase + (static_cast<int>(index) + offset) % kModulus);
}

std::optional<char> unscramble_value(uint8_t stored, int16_t offset) {
  // A low byte can need the modulus added more than once: 0 at offset 53 starts from -90.
  int value = (stored & 0x7F) - kBase - offset;
  while (value < 0) value += kModulus;
  if (value >= kModulus || kPlainTable[static_cast<size_t>(value)] == kNoPlain) return std::nullopt;
  return kPlainTable[static_cast<size_t>(value)];
}

std::optional<char> unscramble_char(char stored) {
  hole.unscramble_offset = next_scramble_offset(hole.unscramble_offset);
  return unscramble_value(static_cast<uint8_t>(stored), hole.unscramble_offset);
}

namespace {

ScrambledText text_fault(int line, std::string why) {
  return {std::string(), line, std::move(why)};
}

}  // namespace

ScrambledText scramble_text(std::string_view plain) {
  ScrambledText out;
  int16_t offset = 0;
  int line = 1, column = 0;
  for (const char c : plain) {
    // Dropped before the column count and the offset step, so a carriage return affects neither.
    if (c == '\r') continue;
    if (c == '\n') {
      out.text += c;
      ++line;
      column = 0;
      continue;
    }
    if (++column > kLineChars) return text_fault(line, "longer than 79 characters");
    offset = next_scramble_offset(offset);
    const auto stored = scramble_value(c, offset);
    if (!stored) {
      const auto code = static_cast<unsigned char>(c);
      return text_fault(line, code >= ' ' && code < 0x7F
                                  ? std::string("the character '") + c + "' cannot be stored"
                                  : "the byte " + std::to_string(code) + " cannot be stored");
    }
    out.text += *stored;
  }
  return out;
}

// Pieces of an overlong line join up again, since a line feed is added only where one was read.
ScrambledText unscramble_text(std::string_view stored) {
  ScrambledText out;
  int16_t offset = 0;
  HoleLineReader reader{stored};
  HoleLine line;
  while (next_hole_line(reader, line)) {
    for (int i = 0; i < line.length; ++i) {
      offset = next_scramble_offset(offset);
      const auto plain = unscramble_value(static_cast<uint8_t>(line.text[i]), offset);
      if (!plain) return text_fault(line.line_number, "a character that cannot be unscrambled");
      out.text += *plain;
    }
    if (line.ended_by_feed) out.text += '\n';
  }
  return out;
}
