#include "platform/sdl/screenshot.h"

#include <cstdio>
#include <filesystem>

#include "platform/png/png_writer.h"

namespace {

constexpr int kMaxScreenshots = 9999;

}  // namespace

std::optional<std::string> save_screenshot() {
  for (int number = 1; number <= kMaxScreenshots; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "divotcraft-%04d.png", number);
    std::error_code error;
    if (std::filesystem::exists(name, error) || error) continue;
    if (write_screen_png(name)) return name;
    std::filesystem::remove(name, error);
    return std::nullopt;
  }
  return std::nullopt;
}
