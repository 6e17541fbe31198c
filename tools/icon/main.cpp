// divotcraft-icon: writes the program's icon as a PNG of the size asked (the
// logo's own 136 pixels when none is), for the icon themes and the page's
// app icons.
#include <charconv>
#include <iostream>
#include <string_view>

#include "desktop/icon.h"
#include "platform/png/png_writer.h"

namespace {

constexpr int kMaxSize = 4096;

}  // namespace

int main(int argc, char** argv) {
  int size = kIconSize;
  if (argc == 3) {
    const std::string_view text = argv[2];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc{} || end != text.data() + text.size()) size = 0;
  }
  if ((argc != 2 && argc != 3) || size < 1 || size > kMaxSize) {
    std::cerr << "usage: divotcraft-icon OUT.png [SIZE, 1 to " << kMaxSize << "]\n";
    return 2;
  }
  const std::vector<uint32_t> icon = icon_at_size(draw_logo_icon(), size);
  std::vector<uint32_t> rgb(icon.size());
  for (size_t i = 0; i < icon.size(); ++i) rgb[i] = icon[i] & 0xFFFFFF;
  if (!write_png(argv[1], rgb.data(), size, size)) {
    std::cerr << "divotcraft-icon: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
