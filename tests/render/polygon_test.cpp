#include "render/polygon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/spans.h"
#include "support/machine_fixture.h"

namespace {

using Rows = std::map<int, std::pair<int, int>>;  // scanline -> first, last pixel set

class Filler : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    draw_target = BackBuffer;
    std::memset(BackBuffer, 0, sizeof BackBuffer);
    ClipRect = ClipBox{0, 320, 0, 200};
  }
  // Fills the outline (shifted right by 100 so that negative columns show)
  // and reads back which pixels each scanline got.
  Rows fill(std::vector<Point16> corners) {
    for (Point16& c : corners) c.x = static_cast<int16_t>(c.x + 100);
    fill_polygon(corners.data(), static_cast<int16_t>(corners.size()), 0xFF);
    Rows rows;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (pixel(BackBuffer, x, y) == 0) continue;
        auto [it, fresh] = rows.try_emplace(y, x - 100, x - 100);
        if (fresh) continue;
        EXPECT_EQ(it->second.second, x - 101) << "gap in scanline " << y;
        it->second.second = x - 100;
      }
    }
    return rows;
  }
};

TEST_F(Filler, TriangleFromItsTopCorner) {
  Rows rows = fill({{10, 0}, {0, 10}, {20, 10}});
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], (std::pair{10, 10}));
  EXPECT_EQ(rows[5], (std::pair{5, 15}));
  EXPECT_EQ(rows[10], (std::pair{0, 20}));
}

TEST_F(Filler, SquareAndTheWindingThatBreaksIt) {
  Rows square = fill({{10, 0}, {0, 0}, {0, 10}, {10, 10}});
  ASSERT_EQ(square.size(), 11u);
  for (const auto& [y, span] : square) EXPECT_EQ(span, (std::pair{0, 10})) << y;

  std::memset(BackBuffer, 0, sizeof BackBuffer);
  Rows wrong_way = fill({{10, 0}, {10, 10}, {0, 10}, {0, 0}});
  ASSERT_EQ(wrong_way.size(), 11u);
  EXPECT_EQ(wrong_way[0], (std::pair{10, 10}));
  EXPECT_EQ(wrong_way[5], (std::pair{5, 10}));
  EXPECT_EQ(wrong_way[10], (std::pair{0, 10}));
}

TEST_F(Filler, FlatPolygonIsOneSpanFromSecondCornerToTop) {
  // Top corner is (30, 7); the rotated order starts (30,7), (5,7), ...
  Rows rows = fill({{12, 7}, {30, 7}, {5, 7}, {20, 7}});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[7], (std::pair{5, 30}));
  std::memset(BackBuffer, 0, sizeof BackBuffer);
  rows = fill({{30, 7}, {20, 7}, {5, 7}});
  EXPECT_EQ(rows[7], (std::pair{20, 30}));
}

TEST_F(Filler, FractionBitsFollowEdgeWidth) {
  // Right edge from (0, 0) to (dx, dy); its column on one scanline shows the
  // precision: 8 fraction bits up to 100 columns, 5 beyond.
  struct Case {
    int16_t dx, dy;
    int scanline, right_end;
  } cases[] = {
      {99, 64, 63, 97},    // 8 bits: 396 * 63 >> 8; 5 bits would give 96
      {101, 64, 63, 98},   // 5 bits: 50 * 63 >> 5; 8 bits would give 99
      {-99, 64, 63, -98},  // shifts round toward smaller columns; 5 bits would give -97
      {150, 3, 2, 100},    // 150 << 8 would overflow 16 bits
      {100, 3, 2, 66},
  };
  for (const Case& c : cases) {
    std::memset(BackBuffer, 0, sizeof BackBuffer);
    const int16_t left = static_cast<int16_t>(std::min<int16_t>(0, c.dx) - 1);
    Rows rows = fill({{0, 0}, {left, c.dy}, {c.dx, c.dy}});
    EXPECT_EQ(rows[c.scanline].second, c.right_end) << c.dx << "," << c.dy;
  }
}

TEST_F(Filler, TooFewOrTooManyCornersDrawNothing) {
  std::vector<Point16> many(kPolygonCorners + 1, Point16{5, 5});
  many[1] = {0, 20};
  many[2] = {10, 20};
  EXPECT_TRUE(fill({{0, 0}, {0, 10}}).empty());
  EXPECT_TRUE(fill(many).empty());
}

// An edge taller than 32767 scanlines (a hole box beyond 16 bits maps to one)
// must still end: the rows it shows are filled and the filler returns.
TEST_F(Filler, EdgesTallerThanSixteenBitsFinish) {
  const Rows rows = fill({{10, -20000}, {0, -20000}, {0, 20000}, {10, 20000}});
  ASSERT_EQ(rows.size(), 200u);
  for (const auto& [y, span] : rows) EXPECT_EQ(span, std::make_pair(0, 10)) << "scanline " << y;
}

}  // namespace
