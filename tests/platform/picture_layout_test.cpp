#include "platform/sdl/picture_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureLayout, LetterboxesAt4To3WithWholeNumberPrescale) {
  const struct {
    int window_width, window_height, image_width, image_height;
    PictureLayout expected;
  } cases[] = {
      {960, 720, 320, 200, {0, 0, 960, 720, 3, 3}},        // the default window
      {1920, 1080, 320, 200, {240, 0, 1440, 1080, 4, 5}},  // pillarboxed
      {1280, 1024, 320, 200, {0, 32, 1280, 960, 4, 4}},    // letterboxed
      {960, 720, 640, 350, {0, 0, 960, 720, 1, 2}},        // EGA
      {330, 250, 320, 200, {0, 1, 330, 247, 1, 1}},        // smaller than 1:1 in height
  };
  for (const auto& c : cases) {
    const PictureLayout got =
        layout_picture(c.window_width, c.window_height, c.image_width, c.image_height);
    SCOPED_TRACE(testing::Message() << c.window_width << "x" << c.window_height);
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
    EXPECT_EQ(got.width, c.expected.width);
    EXPECT_EQ(got.height, c.expected.height);
    EXPECT_EQ(got.scale_x, c.expected.scale_x);
    EXPECT_EQ(got.scale_y, c.expected.scale_y);
  }
}

}  // namespace
