/*
 * Scales an image to its box with a linear filter whose sample positions are worked out once per
 * layout. set_layout has to come first: it builds the column and row taps that the other methods
 * read. box_rows turns changed image rows into the box rows that depend on them, and make_rows
 * draws such a span, widening image rows across first and then blending two of them down.
 */
#include "platform/sdl/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr int kWeightOne = 256;

// weight runs from 0, all a, to kWeightOne, all b.
uint32_t blend(uint32_t a, uint32_t b, int weight) {
  const uint32_t keep = kWeightOne - weight;
  // Red and blue share one multiplication: the eight empty bits between them take red's and blue's
  // fractions apart, and the largest sum, 0xFF00FF * 256, still fits 32 bits.
  const uint32_t red_blue = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8;
  const uint32_t green = ((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8;
  return (red_blue & 0xFF00FF) | (green & 0x00FF00);
}

}  // namespace

// A linear filter over the picture enlarged scale times samples the enlarged
// picture at (out + 0.5) * enlarged / box - 0.5, between two of its texels,
// clamped at the edges; both texels may fall in one image pixel.
std::vector<PictureScaler::Tap> PictureScaler::taps(int image_size, int scale, int box_size) {
  const int enlarged = image_size * scale;
  std::vector<Tap> out(std::max(box_size, 0));
  for (int i = 0; i < box_size; ++i) {
    // With 2 pixels, scale 2 and a box of 6, i = 2 samples at about 1.17, between texels 1 and 2.
    // These lie in pixels 0 and 1, so the tap is {0, 1, 43}; i = 1 falls within pixel 0 and gives
    // {0, 0, 0}.
    const double at = std::max(0.0, (i + 0.5) * enlarged / box_size - 0.5);
    const int texel = std::min(static_cast<int>(at), enlarged - 1);
    const int next = std::min(texel + 1, enlarged - 1);
    const int weight = static_cast<int>(std::lround((at - texel) * kWeightOne));
    const int first = texel / scale;
    const int second = next / scale;
    out[i] = first == second || weight == 0 ? Tap{first, first, 0}
             : weight >= kWeightOne         ? Tap{second, second, 0}
                                            : Tap{first, second, weight};
  }
  return out;
}

void PictureScaler::set_layout(ImageSize image, const PictureLayout& layout) {
  image_ = image;
  columns_ = taps(image.width, layout.scale_x, layout.width);
  rows_ = taps(image.height, layout.scale_y, layout.height);
  for (int slot = 0; slot < 2; ++slot) {
    wide_[slot].assign(columns_.size(), 0);
    // -1 marks a slot that holds no image row.
    wide_row_[slot] = -1;
  }
}

RowSpan PictureScaler::box_rows(RowSpan changed) const {
  // Starts out empty: if no box row is touched, first stays past last and make_rows draws nothing.
  RowSpan rows{static_cast<int>(rows_.size()), -1};
  for (int y = 0; y < static_cast<int>(rows_.size()); ++y) {
    if (rows_[y].second < changed.first || rows_[y].first > changed.last) continue;
    rows.first = std::min(rows.first, y);
    rows.last = y;
  }
  return rows;
}

const std::vector<uint32_t>& PictureScaler::widened(const uint32_t* image, int row) {
  // A tap's two rows are the same or neighbours, so parity puts neighbours in different slots.
  // That keeps the upper row intact while make_rows asks for the lower one.
  const int slot = row % 2;
  std::vector<uint32_t>& out = wide_[slot];
  if (wide_row_[slot] == row) return out;
  const uint32_t* pixels = image + static_cast<size_t>(row) * image_.width;
  for (size_t x = 0; x < columns_.size(); ++x) {
    const Tap& tap = columns_[x];
    out[x] = tap.weight == 0 ? pixels[tap.first]
                             : blend(pixels[tap.first], pixels[tap.second], tap.weight);
  }
  wide_row_[slot] = row;
  return out;
}

void PictureScaler::make_rows(const uint32_t* image, RowSpan rows, uint32_t* box, int pitch) {
  wide_row_[0] = wide_row_[1] = -1;  // the image has changed since the last time
  for (int y = std::max(rows.first, 0); y <= rows.last && y < static_cast<int>(rows_.size()); ++y) {
    const Tap& tap = rows_[y];
    // pitch counts pixels, not bytes, because box points to 32-bit values.
    uint32_t* out = box + static_cast<ptrdiff_t>(y) * pitch;
    const std::vector<uint32_t>& upper = widened(image, tap.first);
    // Without a blend the second row is not needed, so it is never widened for this line.
    if (tap.weight == 0) {
      std::copy(upper.begin(), upper.end(), out);
      continue;
    }
    const std::vector<uint32_t>& lower = widened(image, tap.second);
    for (size_t x = 0; x < upper.size(); ++x) out[x] = blend(upper[x], lower[x], tap.weight);
  }
}
