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

// The icon at size x size for the icon themes and the page. From the logo's
// own size up, its pixels grown by the largest whole factor that fits,
// centred on the title's green; below it, each pixel the average of the
// logo's pixels it covers.
std::vector<uint32_t> icon_at_size(const std::vector<uint32_t>& icon, int size);
