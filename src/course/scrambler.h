// The substitution that hole files are stored in. The loader and the course
// tool both go through these functions, so files written by the one are
// always read back by the other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The offset after the one given; a file starts at offset 0 and advances it
// before every character (line feeds excepted).
int16_t next_scramble_offset(int16_t offset);

// The stored byte for a plain character at an (already advanced) offset, or
// nothing when the character cannot be stored.
std::optional<char> scramble_value(char plain, int16_t offset);

// The plain character for a stored byte (low 7 bits) at an offset, or nothing
// when no plain character is stored that way.
std::optional<char> unscramble_value(uint8_t stored, int16_t offset);

// The loader's step: advances the hole's unscrambler; nothing for a byte it
// cannot map.
std::optional<char> unscramble_char(char stored);

// Whole files, for the course tool and the build. Plain text is lines of at
// most 79 characters (carriage returns are dropped); the result keeps the line
// feeds plain and scrambles everything else. Unscrambling reads the bytes as
// the loader does. On a fault, error_line and error say where and why, and
// text is empty.
struct ScrambledText {
  std::string text;
  int error_line = 0;
  std::string error;
};

ScrambledText scramble_text(std::string_view plain);
ScrambledText unscramble_text(std::string_view stored);
