// The program's icon: the title logo's two words stacked in a square, on the
// title's green.
#pragma once

#include <cstdint>
#include <vector>

// The logo's longer word, shadow included, with a little green either side.
inline constexpr int kIconSize = 136;

// kIconSize x kIconSize pixels, 0xAARRGGBB, row by row. Draws with the game's
// own renderer, so it leaves the game's state changed: reset it after.
std::vector<uint32_t> draw_logo_icon();
