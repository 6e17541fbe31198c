// The display test against the emulated adapter, working and faulty.
#include "title/display_test.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/machine_fixture.h"

namespace {

class DisplayTest : public FreshMachine {
 protected:
  // The result screen as the game's text call draws it on a cleared screen.
  static bool screen_shows(int x, const char* text) {
    uint8_t shown[kScreenBytes];
    std::memcpy(shown, video_memory, kScreenBytes);
    std::memset(video_memory, 0, kScreenBytes);
    print_at(x, 90, text, 3, 0);
    return std::memcmp(shown, video_memory, kScreenBytes) == 0;
  }
};

TEST_F(DisplayTest, WorkingAdapterShowsSixteenBarsThenItWorks) {
  const uint64_t start = frame_count();
  run_display_test();
  EXPECT_EQ(frame_count() - start, 240u);
  EXPECT_EQ(video_mode(), VideoMode::Cga);
  EXPECT_EQ(current_palette(), Palette::Menu);
  EXPECT_EQ(draw_target, video_memory);
  EXPECT_TRUE(screen_shows(120, "it works"));
  // The planes still hold the bars: 22 scanlines of colour j from scanline 22 j.
  for (int colour = 0; colour < 16; ++colour) {
    for (uint16_t offset : {uint16_t(1760 * colour), uint16_t(1760 * colour + 1759)}) {
      for (int plane = 0; plane < 4; ++plane) {
        EXPECT_EQ(ega_plane_byte(plane, offset), (colour >> plane) & 1 ? 0xFF : 0x00)
            << "colour " << colour << " plane " << plane;
      }
    }
  }
}

TEST_F(DisplayTest, AdapterThatReadsBackWronglyIsReportedAndShowsNoBars) {
  set_ega_faulty(true);
  const uint64_t start = frame_count();
  run_display_test();
  EXPECT_EQ(frame_count() - start, 120u);
  EXPECT_EQ(video_mode(), VideoMode::Cga);
  EXPECT_EQ(current_palette(), Palette::Menu);
  EXPECT_TRUE(screen_shows(56, "system will not support ega"));
  for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(ega_plane_byte(plane, 1760 * 15), 0);
}

TEST_F(DisplayTest, ReadPlanesTestsEachPlaneAgainstTheMask) {
  set_ega_mode();
  ega_set_reset(0b1010);  // planes 1 and 3 take ones, planes 0 and 2 the written byte
  ega_write(7, 0x80);
  EXPECT_EQ(ega_read_planes(0x7F, 7), 0b1010);
  EXPECT_EQ(ega_read_planes(0xFE, 7), 0b1111);
  EXPECT_EQ(ega_read_planes(0xFF, 8), 0);
}

}  // namespace
