#pragma once

#include <cstdint>
#include <string>

// Writes a 0xRRGGBB picture as an 8-bit RGB PNG; false when the file fails.
bool write_png(const std::string& path, const uint32_t* pixels, int width, int height);
// The current screen, as the player sees it.
bool write_screen_png(const std::string& path);
