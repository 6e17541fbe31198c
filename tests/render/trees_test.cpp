/*
 * Draws palms, pines, single tufts and the pin into BackBuffer and reads the pixels or bytes back.
 * Besides their arguments, the figures depend on shared state such as draw_target, the view
 * window, the tree style, the wind and the random generator. Results also come back as trunk edges
 * in the tree record and as cup_half_width.
 */
#include "render/trees.h"
#include "render/pin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "platform/platform.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/random.h"
#include "support/machine_fixture.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

class Figures : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    set_view_window();
    draw_target = BackBuffer;
    // 0x55 is four pixels of colour 1, the background here: a pixel that later reads 0, 2 or 3 was
    // drawn.
    std::memset(BackBuffer, 0x55, sizeof BackBuffer);
  }
  Pixels of_colour(int colour) const {
    Pixels found;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (pixel(BackBuffer, x, y) == colour) found.insert({x, y});
      }
    }
    return found;
  }
};

TEST_F(Figures, TrunkOfSize130AndItsRecord) {
  game.TreeStyle = kTreePalm;
  // The x passed in is the trunk's centre; draw_tree replaces it with the left edge and fills in
  // right. The width is size * 13 >> 7, here 1690 >> 7 = 13, so the edges are 200 - 6 = 194 and
  // 194 + 13 = 207, both painted.
  TreeRecord tree{200, 180, 130, 0};
  draw_tree(tree);
  EXPECT_EQ(tree.x, 194);
  EXPECT_EQ(tree.right, 207);
  for (int x = 190; x <= 210; ++x) {
    EXPECT_EQ(pixel(BackBuffer, x, 150) == 2, x >= 194 && x <= 207) << x;
  }
  EXPECT_EQ(pixel(BackBuffer, 200, 179), 2);
  EXPECT_EQ(pixel(BackBuffer, 200, 180), 1);
}

TEST_F(Figures, TinyPalmDrawsOnlyTheFrondsWithoutCount) {
  game.TreeStyle = kTreePalm;
  TreeRecord tree{100, 100, 6, 0};
  draw_tree(tree);
  EXPECT_EQ(of_colour(0), (Pixels{{99, 96}, {100, 96}, {101, 96}, {102, 96}, {103, 96}, {97, 97}}));
  // 6 * 13 >> 7 is 0, yet the trunk still gets one column.
  EXPECT_EQ(of_colour(2), (Pixels{{100, 97}, {100, 98}, {100, 99}}));
}

TEST_F(Figures, PalmAtTheLeftEdgeKeepsOnlyItsRightFronds) {
  game.TreeStyle = kTreePalm;
  TreeRecord tree{30, 150, 60, 0};
  draw_tree(tree);
  EXPECT_EQ(tree.x, 27);
  EXPECT_EQ(tree.right, 33);
  // The trunk, columns 27 to 33, straddles the window's left edge at 32 and is dropped whole, not
  // cut. Its edges are still stored in the record.
  EXPECT_TRUE(of_colour(2).empty());
  const Pixels fronds = of_colour(0);
  EXPECT_FALSE(fronds.empty());
  for (const auto& [x, y] : fronds) EXPECT_GE(x, 30);  // none of the left fronds
}

TEST_F(Figures, PineCrownsAreRandomAndStepTheGeneratorPerTuft) {
  game.TreeStyle = kTreePine;
  game.random_state = 0x1234;
  uint16_t expected = game.random_state;
  for (int i = 0; i < 24; ++i) {  // 7 rows of 1, 2, 3, 3, 4, 5, 6 tufts
    step_random();
  }
  expected = game.random_state;
  game.random_state = 0x1234;
  TreeRecord first{160, 150, 48, 0};
  draw_tree(first);
  EXPECT_EQ(game.random_state, expected);
  uint8_t once[kBufferBytes];
  std::memcpy(once, BackBuffer, sizeof once);
  // With the background restored, only the generator's state differs between the two trees: the
  // second goes on from where the first left it.
  std::memset(BackBuffer, 0x55, sizeof BackBuffer);
  TreeRecord second{160, 150, 48, 0};
  draw_tree(second);
  EXPECT_NE(std::memcmp(once, BackBuffer, sizeof once), 0);
  EXPECT_EQ(second.x, 158);
  EXPECT_EQ(second.right, 162);
}

TEST_F(Figures, TuftStampsThroughItsMasksAndStaysOnTheScreen) {
  std::memset(BackBuffer, 0xFF, sizeof BackBuffer);
  foliage_tuft(101, 51);  // bottom scanline 50, bytes 25 and 26
  // Even scanlines lie in the first 0x2000 bytes and odd ones in the second, 80 bytes a row, four
  // pixels a byte. Scanline 50 is therefore row 25 of the first half, and column 101 falls in byte
  // 25.
  EXPECT_EQ(BackBuffer[25 * 80 + 25], 0xF2);
  EXPECT_EQ(BackBuffer[25 * 80 + 26], 0x4F);
  EXPECT_EQ(BackBuffer[0x2000 + 23 * 80 + 25], 0x11);  // scanline 47: the mask keeps nothing
  EXPECT_EQ(BackBuffer[0x2000 + 22 * 80 + 25], 0xCE);
  EXPECT_EQ(BackBuffer[0x2000 + 25 * 80 + 25], 0xFF);  // scanline 51 untouched
  uint8_t before[kBufferBytes];
  std::memcpy(before, BackBuffer, sizeof before);
  // A tuft that would cross the left, right or top limit is skipped whole; at the bottom it is cut
  // by scanline.
  foliage_tuft(28, 100);
  foliage_tuft(316, 100);
  foliage_tuft(100, 20);
  EXPECT_EQ(std::memcmp(before, BackBuffer, sizeof before), 0);
  foliage_tuft(100, 202);  // only scanlines 199 and above are touched
  // Offset 100 * 80 is scanline 201 in the odd half and 200 in the even half.
  EXPECT_EQ(
      std::memcmp(before + 0x2000 + 100 * 80, BackBuffer + 0x2000 + 100 * 80, 0x2000 - 100 * 80),
      0);
  EXPECT_EQ(std::memcmp(before + 100 * 80, BackBuffer + 100 * 80, 0x2000 - 100 * 80), 0);
  EXPECT_NE(BackBuffer[0x2000 + 99 * 80 + 25], 0xFF);
}

TEST_F(Figures, PinWidthsAndTheFlagInStillAir) {
  game.wind_lateral = 0.0f;
  game.wind_strength = 0.0f;
  draw_pin(200, 120, 38);
  EXPECT_EQ(cup_half_width, 2);
  for (int y = 82; y <= 119; ++y) {
    EXPECT_NE(pixel(BackBuffer, 200, y), 1) << y;
    EXPECT_NE(pixel(BackBuffer, 201, y), 1) << y;
    EXPECT_EQ(pixel(BackBuffer, 199, y), y == 119 ? 2 : 1) << y;  // the cup's upper row is wider
  }
  EXPECT_EQ(pixel(BackBuffer, 200, 81), 1);
  // Flag A (200, 82), B (200, 89), tip C (202, 92): the edges round toward
  // smaller columns, so it only repaints the stick (colours 3, 2 unrotated):
  // column 200 down to row 90, where the left edge has moved on to 201.
  for (int y = 82; y <= 90; ++y) EXPECT_EQ(pixel(BackBuffer, 200, y), 2) << y;
  EXPECT_EQ(pixel(BackBuffer, 200, 91), 3);
  for (int y = 0; y < 119; ++y) EXPECT_EQ(pixel(BackBuffer, 202, y), 1) << y;

  std::memset(BackBuffer, 0x55, sizeof BackBuffer);
  game.wind_lateral = -0.5f;  // blows left: tip at 200 - 1 - trunc(76 x 0.5 x 0.4) = 184
  draw_pin(200, 150, 76);
  EXPECT_EQ(cup_half_width, 3);
  EXPECT_NE(pixel(BackBuffer, 199, 100), 1);
  EXPECT_NE(pixel(BackBuffer, 201, 100), 1);
  EXPECT_EQ(pixel(BackBuffer, 198, 100), 1);
  EXPECT_EQ(pixel(BackBuffer, 202, 100), 1);
  EXPECT_EQ(pixel(BackBuffer, 184, 89 + 7), 2);
  EXPECT_EQ(pixel(BackBuffer, 183, 89 + 7), 1);
}

TEST_F(Figures, PinOffTheViewDrawsNothingButSetsTheCup) {
  struct Case {
    int16_t sx, sy;
  } cases[] = {{200, 200}, {32, 100}, {320, 100}, {10, 100}};
  for (const Case& c : cases) {
    // Cleared so that the 3 below can only come from this call.
    cup_half_width = 0;
    draw_pin(c.sx, c.sy, 76);
    EXPECT_EQ(cup_half_width, 3);
    EXPECT_EQ(of_colour(1).size(), 64000u) << c.sx << "," << c.sy;
  }
}

}  // namespace
