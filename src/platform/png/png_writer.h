#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A 0xRRGGBB picture as the bytes of an 8-bit RGB PNG.
std::optional<std::string> encode_png(const uint32_t* pixels, int width, int height);
// The current screen, as the player sees it.
std::optional<std::string> screen_png();

// The same written to a file, safely as the game's own files; false when the
// file fails.
bool write_png(const std::string& path, const uint32_t* pixels, int width, int height);
bool write_screen_png(const std::string& path);
