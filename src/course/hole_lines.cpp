/*
 * Turns the raw bytes of a hole file into bounded lines, and a line into numbers. peek_byte does
 * the filtering, and next_hole_line takes characters through it by advancing the reader's
 * position. The reader carries position, line number and end mark between calls, so one reader
 * must serve a whole file. parse_record keeps no state and needs only a filled line.
 */
#include "course/hole_lines.h"

namespace {

constexpr char kLineFeed = '\n';

bool dropped(char c) { return c == '\r' || c == '\0'; }

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The next byte of the file as the game sees it, without taking it; 0 at the end.
char peek_byte(HoleLineReader& reader) {
  while (!reader.ended && reader.position < reader.bytes.size()) {
    const char c = static_cast<char>(reader.bytes[reader.position] & 0x7F);
    // The test follows the masking, so byte 0x9A (0x1A with the high bit set) ends the file too.
    if (c == static_cast<char>(kEndOfFileByte)) {
      reader.ended = true;
    } else if (dropped(c)) {
      ++reader.position;
    } else {
      return c;
    }
  }
  reader.ended = true;
  return '\0';
}

}  // namespace

bool next_hole_line(HoleLineReader& reader, HoleLine& line) {
  line.length = 0;
  line.line_number = reader.line_number;
  line.ended_by_feed = false;
  bool took = false;
  while (line.length < kLineChars) {
    const char c = peek_byte(reader);
    if (reader.ended) break;
    ++reader.position;
    took = true;
    if (c == kLineFeed) {
      ++reader.line_number;
      line.ended_by_feed = true;
      break;
    }
    line.text[line.length++] = c;
  }
  // A line of exactly 79 characters ends with its own line feed rather than
  // leaving an empty read behind.
  if (line.length == kLineChars && peek_byte(reader) == kLineFeed) {
    ++reader.position;
    ++reader.line_number;
    line.ended_by_feed = true;
  }
  // text has one place more than kLineChars, so index 79 is valid after a full read.
  line.text[line.length] = '\0';
  // A blank line has length 0 but took its line feed, so it still returns true; length alone would
  // look like the end.
  return took;
}

int parse_record(const HoleLine& line, int16_t* numbers, int max_numbers) {
  int at = 0;
  const auto more = [&] { return at < line.length; };
  while (more() && is_space(line.text[at])) ++at;
  // A word over 19 characters is cut there and its rest is tried as a number; 20 letters therefore
  // give a count of 0.
  for (int taken = 0; taken < kWordChars && more() && !is_space(line.text[at]); ++taken) ++at;
  int count = 0;
  while (count < max_numbers) {
    while (more() && is_space(line.text[at])) ++at;
    bool negative = false;
    // The sign must touch its digits: "- 5" ends the record before that number.
    if (more() && (line.text[at] == '-' || line.text[at] == '+')) negative = line.text[at++] == '-';
    if (!more() || !is_digit(line.text[at])) break;
    uint16_t value = 0;
    while (more() && is_digit(line.text[at])) {
      // Digits wrap modulo 65536 instead of overflowing: 70000 is kept as 4464, and 65535 is
      // stored as -1.
      value = static_cast<uint16_t>(value * 10 + (line.text[at++] - '0'));
    }
    numbers[count++] = static_cast<int16_t>(negative ? -value : value);
  }
  return count;
}
