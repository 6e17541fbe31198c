// Reading a hole file the way the game always has: text mode, 7-bit bytes,
// bounded reads, and records of a word followed by decimal numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr int kLineChars = 79;  // characters taken per read
inline constexpr int kWordChars = 19;  // characters of a record word
inline constexpr uint8_t kEndOfFileByte = 26;

struct HoleLine {
  char text[kLineChars + 1];
  int length;
  int line_number;  // 1-based line of the file the read started on
  bool ended_by_feed;
};

// Walks a file's bytes: carriage returns and NUL bytes are dropped, every byte
// is taken as its low 7 bits, byte 26 ends the file. A line ends at a line
// feed (not stored); a longer line is returned in reads of 79 characters.
struct HoleLineReader {
  std::string_view bytes;
  size_t position = 0;
  int line_number = 1;
  bool ended = false;
};

// The next read, or false at the end of the file.
bool next_hole_line(HoleLineReader& reader, HoleLine& line);

// Parses "word n1 n2 ..." like a formatted read: the word is at most 19
// non-blank characters, then up to max_numbers decimal integers (optional
// sign, kept to 16 bits) separated by white space. Returns how many numbers
// were read before the first one that is missing or malformed.
int parse_record(const HoleLine& line, int16_t* numbers, int max_numbers);
