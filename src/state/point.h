#pragma once

#include <cstdint>

// A world point, a view point (lateral, depth) or a screen point (x, y).
struct Point16 {
  int16_t x, y;
  friend bool operator==(Point16, Point16) = default;
};
