// A player's setup code: 3 x swing speed class (slow, med, fast) + slice
// level (low, med, high).
#pragma once

#include <cstdint>

inline constexpr int16_t kMaxLevel = 8;
inline constexpr int16_t kChoicesPerAxis = 3;

inline constexpr bool level_valid(int16_t level) { return level >= 0 && level <= kMaxLevel; }

// Speed class + slice level + 1, 1 to 5; meaningful for a valid level only.
inline constexpr int16_t level_difficulty(int16_t level) {
  return static_cast<int16_t>(level / kChoicesPerAxis + level % kChoicesPerAxis + 1);
}

// The choice keys treat a level outside 0..8 as 0.
inline constexpr int16_t with_swing_speed(int16_t level, int16_t speed) {
  const int16_t base = level_valid(level) ? level : 0;
  return static_cast<int16_t>(kChoicesPerAxis * speed + base % kChoicesPerAxis);
}

inline constexpr int16_t with_slice(int16_t level, int16_t slice) {
  const int16_t base = level_valid(level) ? level : 0;
  return static_cast<int16_t>(kChoicesPerAxis * (base / kChoicesPerAxis) + slice);
}
