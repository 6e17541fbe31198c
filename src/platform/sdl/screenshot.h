// Screenshots of the emulated screen, pixel for pixel, into a directory
// under the first free name divotcraft-NNNN.png.
#pragma once

#include <optional>
#include <string>

// The path written, or nothing when no file could be written. The directory
// is made when missing; an empty one is the current directory.
std::optional<std::string> save_screenshot(const std::string& dir);
