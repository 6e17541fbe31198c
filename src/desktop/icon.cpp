/*
 * Makes the program's icon by running the game's own title drawing and cutting two words out of
 * the rendered screen, then resizes that square on request. The machine, spans and video are set
 * up before the logo is drawn, and the later steps need only the pixels returned. Sizes from
 * kIconSize up are enlarged by a whole factor, smaller ones averaged by area.
 */
#include "desktop/icon.h"

#include <algorithm>
#include <array>

#include "platform/platform.h"
#include "platform/screen_image.h"
#include "platform/spans.h"
#include "title/logo.h"

namespace {

// The logo's words on the title picture, shadow included.
struct Word {
  // Both ends are inclusive, hence the + 1 in the width: 158 to 289 is 132 columns, leaving 2 on
  // each side of the icon.
  int x0, x1;
};
constexpr Word kWords[] = {{30, 127}, {158, 289}};
constexpr int kWordTop = 107;
constexpr int kWordRows = 43;
constexpr int kGap = 8;
constexpr uint32_t kOpaque = 0xFF000000;

}  // namespace

std::vector<uint32_t> draw_logo_icon() {
  reset_machine();
  reset_spans();
  init_game_video();
  draw_title_logo();
  std::vector<uint32_t> screen(kMaxImagePixels);
  render_screen(screen.data());

  std::vector<uint32_t> icon(kIconSize * kIconSize, kOpaque | screen[0]);
  // Two words of 43 rows and the gap of 8 take 94 rows, so the first starts at (136 - 94) / 2 = 21
  // and the second at 21 + 51 = 72.
  int top = (kIconSize - 2 * kWordRows - kGap) / 2;
  for (const Word& word : kWords) {
    const int width = word.x1 - word.x0 + 1;
    const int left = (kIconSize - width) / 2;
    for (int row = 0; row < kWordRows; ++row) {
      for (int x = 0; x < width; ++x) {
        icon[(top + row) * kIconSize + left + x] =
            kOpaque | screen[(kWordTop + row) * kScreenWidth + word.x0 + x];
      }
    }
    top += kWordRows + kGap;
  }
  return icon;
}

namespace {

std::vector<uint32_t> framed(const std::vector<uint32_t>& icon, int size) {
  // For size 300 the factor is 2 and the margin (300 - 272) / 2 = 14.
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

std::vector<uint32_t> averaged(const std::vector<uint32_t>& icon, int size) {
  constexpr int kChannels = 4;
  std::vector<uint32_t> out(static_cast<size_t>(size) * size);
  const double step = static_cast<double>(kIconSize) / size;  // logo pixels per pixel
  // Each of the logo's pixels under [from, from + step) along one axis, and how much of it.
  const auto cover = [&](int at, auto visit) {
    // At size 64 the step is 2.125, so pixel 1 spans 2.125 to 4.25: it takes 0.875 of logo pixel
    // 2, all of 3 and 0.25 of 4.
    const double from = at * step;
    const double to = from + step;
    for (int i = static_cast<int>(from); i < kIconSize && i < to; ++i) {
      visit(i, std::min<double>(i + 1, to) - std::max<double>(i, from));
    }
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::array<double, kChannels> sum{};
      cover(y, [&](int row, double wy) {
        cover(x, [&](int column, double wx) {
          const uint32_t pixel = icon[static_cast<size_t>(row) * kIconSize + column];
          for (int c = 0; c < kChannels; ++c) sum[c] += wx * wy * ((pixel >> (8 * c)) & 0xFF);
        });
      });
      uint32_t pixel = 0;
      for (int c = 0; c < kChannels; ++c) {
        // The weights add up to step * step, so this is the mean; the 0.5 rounds it to the nearest
        // whole, and the clamp keeps a channel from spilling into the next.
        const double value = sum[c] / (step * step);
        pixel |= static_cast<uint32_t>(std::clamp(value + 0.5, 0.0, 255.0)) << (8 * c);
      }
      out[static_cast<size_t>(y) * size + x] = pixel;
    }
  }
  return out;
}

}  // namespace

std::vector<uint32_t> icon_at_size(const std::vector<uint32_t>& icon, int size) {
  return size >= kIconSize ? framed(icon, size) : averaged(icon, size);
}
