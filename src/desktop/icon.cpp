#include "desktop/icon.h"

#include "platform/platform.h"
#include "platform/screen_image.h"
#include "platform/spans.h"
#include "title/logo.h"

namespace {

// The logo's words on the title picture, shadow included.
struct Word {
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
