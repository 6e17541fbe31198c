#include "platform/sdl/picture_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/picture_scaler.h"

namespace {

void expect_layout(const PictureLayout& got, const PictureLayout& expected) {
  EXPECT_EQ(got.x, expected.x);
  EXPECT_EQ(got.y, expected.y);
  EXPECT_EQ(got.width, expected.width);
  EXPECT_EQ(got.height, expected.height);
  EXPECT_EQ(got.scale_x, expected.scale_x);
  EXPECT_EQ(got.scale_y, expected.scale_y);
}

struct LayoutCase {
  int window_width, window_height, image_width, image_height;
  PictureLayout expected;
};

TEST(PictureLayout, SmoothLetterboxesAt4To3WithWholeNumberPrescale) {
  const LayoutCase cases[] = {
      {960, 720, 320, 200, {0, 0, 960, 720, 3, 3}},        // the default window
      {1920, 1080, 320, 200, {240, 0, 1440, 1080, 4, 5}},  // pillarboxed
      {1280, 1024, 320, 200, {0, 32, 1280, 960, 4, 4}},    // letterboxed
      {960, 720, 640, 350, {0, 0, 960, 720, 1, 2}},        // EGA
      {330, 250, 320, 200, {0, 1, 330, 247, 1, 1}},        // smaller than 1:1 in height
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window_width << "x" << c.window_height);
    expect_layout(layout_for(ScaleMode::Smooth, c.window_width, c.window_height, c.image_width,
                             c.image_height),
                  c.expected);
  }
}

// Each axis its own whole number, the pair whose picture is closest to 4:3
// (the larger of two as close), centred.
TEST(PictureLayout, SharpPicksTheWholeNumbersClosestTo4To3) {
  const LayoutCase cases[] = {
      {960, 720, 320, 200, {0, 60, 960, 600, 3, 3}},        // 3 x 3 (1.6) beats 2 x 3 (1.07)
      {960, 800, 320, 200, {0, 0, 960, 800, 3, 4}},         // 3 x 4: 1.2
      {1600, 1200, 320, 200, {0, 0, 1600, 1200, 5, 6}},     // exactly 4:3
      {1920, 1080, 320, 200, {320, 40, 1280, 1000, 4, 5}},  // 1.28
      {640, 400, 320, 200, {0, 0, 640, 400, 2, 2}},         // 2 x 2 (1.6) beats 1 x 2 (0.8)
      {400, 240, 320, 200, {40, 20, 320, 200, 1, 1}},       // only 1 x 1 fits
      {1280, 1050, 640, 350, {0, 0, 1280, 1050, 2, 3}},     // EGA: 1.22
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window_width << "x" << c.window_height);
    expect_layout(layout_for(ScaleMode::Sharp, c.window_width, c.window_height, c.image_width,
                             c.image_height),
                  c.expected);
  }
}

constexpr uint32_t kGreen = 0x00AA00;
constexpr uint32_t kGrey = 0xAAAAAA;

// A 4 x 2 image: columns alternate green and grey, the second row inverted.
std::vector<uint32_t> small_image() {
  return {kGreen, kGrey, kGreen, kGrey, kGrey, kGreen, kGrey, kGreen};
}

std::vector<uint32_t> scaled(const std::vector<uint32_t>& image, ImageSize size,
                             const PictureLayout& layout) {
  PictureScaler scaler;
  scaler.set_layout(size, layout);
  std::vector<uint32_t> box(static_cast<size_t>(layout.width) * layout.height, 0);
  scaler.make_rows(image.data(), scaler.box_rows({0, size.height - 1}), box.data(), layout.width);
  return box;
}

TEST(PictureScaler, WholeMultiplesRepeatEachPixel) {
  const std::vector<uint32_t> box = scaled(small_image(), {4, 2}, {0, 0, 12, 6, 3, 3});
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 12; ++x) {
      EXPECT_EQ(box[y * 12 + x], small_image()[(y / 3) * 4 + x / 3]) << x << "," << y;
    }
  }
}

// 2 rows at 3.5 box rows each, from the 3x enlargement: the box rows where
// the two image rows meet are blends, every other row is one image row.
TEST(PictureScaler, TheLastFractionBlendsOnlyWhereTwoRowsMeet) {
  const std::vector<uint32_t> image = small_image();
  const std::vector<uint32_t> box = scaled(image, {4, 2}, {0, 0, 12, 7, 3, 3});
  auto row_is = [&](int y, int image_row) {
    for (int x = 0; x < 12; ++x) {
      if (box[y * 12 + x] != image[image_row * 4 + x / 3]) return false;
    }
    return true;
  };
  EXPECT_TRUE(row_is(0, 0));
  EXPECT_TRUE(row_is(2, 0));
  EXPECT_TRUE(row_is(4, 1));
  EXPECT_TRUE(row_is(6, 1));
  // Box row 3 samples the enlarged picture at 3 of 6 texel rows: halfway
  // between the last texel of row 0 and the first of row 1.
  const uint32_t half = box[3 * 12];
  EXPECT_NE(half, kGreen);
  EXPECT_NE(half, kGrey);
  EXPECT_EQ(half & 0x00FF00, 0x00AA00u);  // both colours have the same green
}

TEST(PictureScaler, OnlyTheBoxRowsOfChangedImageRowsAreMadeAgain) {
  PictureScaler scaler;
  scaler.set_layout({4, 2}, {0, 0, 12, 7, 3, 3});
  const RowSpan top = scaler.box_rows({0, 0});
  const RowSpan bottom = scaler.box_rows({1, 1});
  EXPECT_EQ(top.first, 0);
  EXPECT_EQ(bottom.last, 6);
  EXPECT_GE(top.last, 3);  // the blended row shows both
  EXPECT_LE(bottom.first, 3);
  EXPECT_LT(top.last, 6);
  EXPECT_GT(bottom.first, 0);
}

}  // namespace
