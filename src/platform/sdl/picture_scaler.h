// The screen enlarged to its box in the window: the whole-number enlargement
// with its last fraction smoothed, as a linear filter over the whole-number
// picture shows it (in the sharp mode, whole numbers alone). Most rows and
// columns of the box show one screen pixel; the few where two meet show a
// blend of both. Rows are made one at a time, so that only the rows of the
// box that show changed screen rows need making again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_image.h"
#include "platform/sdl/picture_layout.h"

struct RowSpan {
  int first, last;  // inclusive; empty when first > last
};

class PictureScaler {
 public:
  void set_layout(ImageSize image, const PictureLayout& layout);
  // The rows of the box that show image rows changed.first .. changed.last.
  RowSpan box_rows(RowSpan changed) const;
  // Makes box rows rows.first .. rows.last from the image into box (the
  // box's top-left pixel, 0xRRGGBB, rows pitch pixels apart).
  void make_rows(const uint32_t* image, RowSpan rows, uint32_t* box, int pitch);

 private:
  // One box row or column: the two image pixels it lies between and the
  // weight of the second (0..256); 0 when it shows one pixel only.
  struct Tap {
    int first, second;
    int weight;
  };

  static std::vector<Tap> taps(int image_size, int scale, int box_size);
  const std::vector<uint32_t>& widened(const uint32_t* image, int row);

  ImageSize image_{0, 0};
  std::vector<Tap> columns_, rows_;
  // Image rows at the box's width, even rows in one slot and odd in the
  // other, kept while the box rows below still use them.
  std::vector<uint32_t> wide_[2];
  int wide_row_[2] = {-1, -1};
};
