// The icon holds the whole title logo: every letter pixel of the title
// picture's logo, none cut off.
#include "desktop/icon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform.h"
#include "platform/screen_image.h"
#include "platform/spans.h"
#include "support/machine_fixture.h"
#include "title/logo.h"

namespace {

using LogoIcon = FreshMachine;

TEST_F(LogoIcon, HoldsEveryPixelOfTheLogoOnItsGreen) {
  init_game_video();
  draw_title_logo();
  // The buffer has room for the largest image, but only the first kScreenWidth * kScreenHeight
  // pixels are counted below.
  std::vector<uint32_t> screen(kMaxImagePixels);
  render_screen(screen.data());
  const uint32_t green = screen[0];
  const auto screen_end = screen.begin() + kScreenWidth * kScreenHeight;

  const std::vector<uint32_t> icon = draw_logo_icon();
  ASSERT_EQ(icon.size(), static_cast<size_t>(kIconSize * kIconSize));
  // Screen pixels carry no alpha while icon pixels are opaque, so 0xFF000000 is added before
  // comparing.
  EXPECT_EQ(icon.front(), 0xFF000000 | green);
  // Equal counts for both logo colours show that no pixel was lost or doubled; their positions are
  // not compared.
  for (const uint32_t colour : {0xAA00AAu, 0xAAAAAAu}) {
    EXPECT_EQ(std::count(icon.begin(), icon.end(), 0xFF000000 | colour),
              std::count(screen.begin(), screen_end, colour))
        << std::hex << colour;
  }
}

}  // namespace
