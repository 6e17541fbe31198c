// The eleven clubs: the automatic choice, stepping, and the club name line.
#pragma once

#include <cstdint>

inline constexpr int16_t kDriver = 0;
inline constexpr int16_t kTwoWood = 1;
inline constexpr int16_t kNineIron = 8;
inline constexpr int16_t kSandClub = 9;
inline constexpr int16_t kPutter = 10;

void choose_club();
void next_club();
void previous_club();
void draw_club_name();
