/*
 * Works out the picture's box and whole-number enlargement for a window, by fitting a 4:3 box or
 * by trying each pair of scales that fits. Both ways end in centred, and layout_for picks between
 * them by scale mode.
 */
#include "platform/sdl/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShape = 4.0 / 3.0;

// A picture larger than the window gets a negative x or y, so it overhangs both sides about
// equally.
PictureLayout centred(int window_width, int window_height, int width, int height, int scale_x,
                      int scale_y) {
  return {
      (window_width - width) / 2, (window_height - height) / 2, width, height, scale_x, scale_y};
}

}  // namespace

PictureLayout layout_smooth(int window_width, int window_height, int image_width,
                            int image_height) {
  int width = window_width;
  int height = window_width * 3 / 4;
  // Compared by cross-multiplying, so no rounding enters: 1920 x 1080 gives 5760 > 4320, so the
  // height rules and the box is 1440 x 1080.
  if (window_width * 3 > window_height * 4) {
    height = window_height;
    width = window_height * 4 / 3;
  }
  // A box smaller than the image divides to 0, which is raised to 1.
  return centred(window_width, window_height, width, height, std::max(1, width / image_width),
                 std::max(1, height / image_height));
}

PictureLayout layout_sharp(int window_width, int window_height, int image_width, int image_height) {
  const int most_x = std::max(1, window_width / image_width);
  const int most_y = std::max(1, window_height / image_height);
  int best_x = 1, best_y = 1;
  double best_miss = INFINITY;
  for (int sx = 1; sx <= most_x; ++sx) {
    for (int sy = 1; sy <= most_y; ++sy) {
      const double shape = static_cast<double>(image_width * sx) / (image_height * sy);
      // The logarithm makes too wide and too tall by the same factor count as equally far off.
      const double miss = std::abs(std::log(shape / kShape));
      const bool closer = miss < best_miss - 1e-12;
      // The tolerance lets equal shapes tie despite rounding. For 320 x 200 in 960 x 720, scales 1
      // x 1, 2 x 2 and 3 x 3 tie, and 3 x 3 wins with a 960 x 600 box.
      const bool as_close_and_larger =
          !closer && miss <= best_miss + 1e-12 && sx * sy > best_x * best_y;
      if (closer || as_close_and_larger) {
        best_x = sx, best_y = sy, best_miss = miss;
      }
    }
  }
  return centred(window_width, window_height, image_width * best_x, image_height * best_y, best_x,
                 best_y);
}

PictureLayout layout_for(ScaleMode mode, int window_width, int window_height, int image_width,
                         int image_height) {
  return mode == ScaleMode::Sharp
             ? layout_sharp(window_width, window_height, image_width, image_height)
             : layout_smooth(window_width, window_height, image_width, image_height);
}
