// Decimal digits of a 16-bit number, for the glyph-by-glyph number displays.
#pragma once

#include <cstdint>

struct Digits {
  int16_t thousands, hundreds, tens, units;
};

// Counts by repeated subtraction, so a negative number keeps all of itself in
// the units and shows as no digits above them.
constexpr Digits split_digits(int16_t n) {
  Digits d{0, 0, 0, 0};
  while (n >= 1000) {
    n = static_cast<int16_t>(n - 1000);
    ++d.thousands;
  }
  while (n >= 100) {
    n = static_cast<int16_t>(n - 100);
    ++d.hundreds;
  }
  while (n >= 10) {
    n = static_cast<int16_t>(n - 10);
    ++d.tens;
  }
  d.units = n;
  return d;
}
