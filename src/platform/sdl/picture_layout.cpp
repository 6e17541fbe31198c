#include "platform/sdl/picture_layout.h"

#include <algorithm>

PictureLayout layout_picture(int window_width, int window_height, int image_width,
                             int image_height) {
  PictureLayout layout{};
  if (window_width * 3 > window_height * 4) {
    layout.height = window_height;
    layout.width = window_height * 4 / 3;
  } else {
    layout.width = window_width;
    layout.height = window_width * 3 / 4;
  }
  layout.x = (window_width - layout.width) / 2;
  layout.y = (window_height - layout.height) / 2;
  layout.scale_x = std::max(1, layout.width / image_width);
  layout.scale_y = std::max(1, layout.height / image_height);
  return layout;
}
