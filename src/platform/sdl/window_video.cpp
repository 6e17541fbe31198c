#include "platform/sdl/window_video.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace {

bool operator==(ImageSize a, ImageSize b) { return a.width == b.width && a.height == b.height; }

bool operator==(const PictureLayout& a, const PictureLayout& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
         a.scale_x == b.scale_x && a.scale_y == b.scale_y;
}

// The window's own pixels, written in place: 32 bits a pixel with red,
// green and blue in the bytes of 0xRRGGBB. Other layouts go through a
// staging surface of that kind.
bool is_native(const SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

WindowVideo::WindowVideo(const BackendOptions& options)
    : scale_(options.scale),
      windowed_width_(options.width),
      windowed_height_(options.height),
      pixels_(kMaxImagePixels),
      shown_(kMaxImagePixels) {
  const Uint32 fullscreen = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window_.reset(SDL_CreateWindow("divotcraft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen));
  if (!window_) return;
  if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
  SDL_SetWindowMinimumSize(window_.get(), kMinimumWindowWidth, kMinimumWindowHeight);
  // On X11 the window's own framebuffer (shared memory), not one that SDL
  // would stream through a renderer: the picture is already at its size, and
  // only its changed rows are sent. Drivers without a framebuffer of their own
  // (Wayland) keep SDL's texture one. A user's setting of the hint wins.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "x11") {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_UpdateWindowSurface(window_.get());
  ok_ = true;
}

bool WindowVideo::present() {
  const ImageSize size = render_screen(pixels_.data());
  RowSpan changed{0, size.height - 1};
  const bool whole = stale_ || !(size == shown_size_);
  if (!whole) {
    const auto row_differs = [&](int y) {
      const auto begin = pixels_.begin() + y * size.width;
      return !std::equal(begin, begin + size.width, shown_.begin() + y * size.width);
    };
    while (changed.first <= changed.last && !row_differs(changed.first)) ++changed.first;
    if (changed.first > changed.last) return false;
    while (!row_differs(changed.last)) --changed.last;
  }
  std::copy(pixels_.begin() + changed.first * size.width,
            pixels_.begin() + (changed.last + 1) * size.width,
            shown_.begin() + changed.first * size.width);
  shown_size_ = size;
  stale_ = false;
  draw(size, changed, whole);
  return true;
}

void WindowVideo::set_icon(const uint32_t* pixels, int width, int height) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(pixels), width, height, 32, width * static_cast<int>(sizeof *pixels),
      SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window_.get(), icon);
  SDL_FreeSurface(icon);
}

bool WindowVideo::out_of_sight() const {
  return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void WindowVideo::keep_minimum_size() {
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  windowed_width_ = std::max(width, kMinimumWindowWidth);
  windowed_height_ = std::max(height, kMinimumWindowHeight);
  if (width >= kMinimumWindowWidth && height >= kMinimumWindowHeight) return;
  SDL_SetWindowSize(window_.get(), std::max(width, kMinimumWindowWidth),
                    std::max(height, kMinimumWindowHeight));
}

void WindowVideo::toggle_fullscreen() {
  const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The game is played from the keyboard; a pointer over the picture is clutter.
  SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
  stale_ = true;
}

WindowState WindowVideo::state() const {
  const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  return {full, windowed_width_, windowed_height_};
}

// The picture is made at its final size straight into the window's pixels
// (picture_scaler.h) and only the rows that changed are made and sent: no
// renderer pass over the whole window, however large, for a frame in which a
// sprite moved.
void WindowVideo::draw(ImageSize size, RowSpan changed, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) return;
  PictureLayout layout = layout_for(scale_, surface->w, surface->h, size.width, size.height);
  // A window smaller than the sharp picture shows the smooth one, which fits.
  if (layout.x < 0 || layout.y < 0) {
    layout = layout_smooth(surface->w, surface->h, size.width, size.height);
  }
  if (layout.width <= 0 || layout.height <= 0) return;
  if (!(layout == layout_) || !(size == layout_image_)) {
    whole = true;
    scaler_.set_layout(size, layout);
    staging_.reset();
    layout_ = layout;
    layout_image_ = size;
    changed = {0, size.height - 1};
  }
  const RowSpan rows = scaler_.box_rows(changed);
  if (rows.first > rows.last) return;

  SDL_Surface* target = surface;
  if (!is_native(surface)) {
    if (!staging_) {
      staging_.reset(SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32,
                                                    SDL_PIXELFORMAT_RGB888));
    }
    if (!staging_) return;
    target = staging_.get();
  }
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  const int pitch = target->pitch / static_cast<int>(sizeof(uint32_t));
  auto* box = static_cast<uint32_t*>(target->pixels);
  if (target == surface) box += static_cast<ptrdiff_t>(layout.y) * pitch + layout.x;
  scaler_.make_rows(pixels_.data(), rows, box, pitch);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);

  SDL_Rect sent{layout.x, layout.y + rows.first, layout.width, rows.last - rows.first + 1};
  if (target != surface) {
    SDL_Rect from{0, rows.first, layout.width, sent.h};
    SDL_BlitSurface(target, &from, surface, &sent);
  }
  if (whole) {
    // Black bars around the box, and the whole window sent.
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    const SDL_Rect bars[] = {
        {0, 0, surface->w, layout.y},
        {0, layout.y + layout.height, surface->w, surface->h - layout.y - layout.height},
        {0, layout.y, layout.x, layout.height},
        {layout.x + layout.width, layout.y, surface->w - layout.x - layout.width, layout.height},
    };
    for (const SDL_Rect& bar : bars) {
      if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    }
    SDL_UpdateWindowSurface(window_.get());
    return;
  }
  SDL_UpdateWindowSurfaceRects(window_.get(), &sent, 1);
}
