/*
 * Probes numbers upward from 0001 and writes the PNG under the first unused one, so a deleted
 * shot's number is used again.
 */
#include "platform/sdl/screenshot.h"

#include <cstdio>
#include <filesystem>

#include "platform/png/png_writer.h"

namespace {

constexpr int kMaxScreenshots = 9999;

}  // namespace

std::optional<std::string> save_screenshot(const std::string& dir) {
  std::error_code made;
  if (!dir.empty()) std::filesystem::create_directories(dir, made);
  for (int number = 1; number <= kMaxScreenshots; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "divotcraft-%04d.png", number);
    const std::string path = (std::filesystem::path(dir) / name).string();
    std::error_code error;
    if (std::filesystem::exists(path, error) || error) continue;
    if (write_screen_png(path)) return path;
    // A file left by the failed write would make this number count as taken next time.
    std::filesystem::remove(path, error);
    return std::nullopt;
  }
  return std::nullopt;
}
