// divotcraft-icon: writes the program's icon as a PNG, for the desktop entry,
// or at a size of its own (the page's app icons): the icon's pixels grown by
// the largest whole factor that fits, centred on the title's green.
#include <charconv>
#include <iostream>
#include <string_view>

#include "desktop/icon.h"
#include "platform/png/png_writer.h"

namespace {

constexpr int kMaxSize = 4096;

std::vector<uint32_t> framed(const std::vector<uint32_t>& icon, int size) {
  const int factor = size / kIconSize;
  const int margin = (size - factor * kIconSize) / 2;
  std::vector<uint32_t> out(static_cast<size_t>(size) * size, icon[0]);
  for (int y = 0; y < kIconSize * factor; ++y) {
    for (int x = 0; x < kIconSize * factor; ++x) {
      out[static_cast<size_t>(margin + y) * size + margin + x] =
          icon[(y / factor) * kIconSize + x / factor];
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int size = kIconSize;
  if (argc == 3) {
    const std::string_view text = argv[2];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc{} || end != text.data() + text.size()) size = 0;
  }
  if ((argc != 2 && argc != 3) || size < kIconSize || size > kMaxSize) {
    std::cerr << "usage: divotcraft-icon OUT.png [SIZE, " << kIconSize << " to " << kMaxSize
              << "]\n";
    return 2;
  }
  const std::vector<uint32_t> icon = framed(draw_logo_icon(), size);
  std::vector<uint32_t> rgb(icon.size());
  for (size_t i = 0; i < icon.size(); ++i) rgb[i] = icon[i] & 0xFFFFFF;
  if (!write_png(argv[1], rgb.data(), size, size)) {
    std::cerr << "divotcraft-icon: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
