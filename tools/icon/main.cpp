// divotcraft-icon: writes the program's icon as a PNG, for the desktop entry.
#include <iostream>

#include "desktop/icon.h"
#include "platform/png/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: divotcraft-icon OUT.png\n";
    return 2;
  }
  const std::vector<uint32_t> icon = draw_logo_icon();
  std::vector<uint32_t> rgb(icon.size());
  for (size_t i = 0; i < icon.size(); ++i) rgb[i] = icon[i] & 0xFFFFFF;
  if (!write_png(argv[1], rgb.data(), kIconSize, kIconSize)) {
    std::cerr << "divotcraft-icon: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
