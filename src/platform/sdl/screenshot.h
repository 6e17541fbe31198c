// Screenshots of the emulated screen, pixel for pixel, into the current
// directory under the first free name divotcraft-NNNN.png.
#pragma once

#include <optional>
#include <string>

// The name written, or nothing when no file could be written.
std::optional<std::string> save_screenshot();
