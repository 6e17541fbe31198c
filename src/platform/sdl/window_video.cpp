#include "platform/sdl/window_video.h"

#include <algorithm>

#include "platform/sdl/picture_layout.h"

namespace {

bool operator==(ImageSize a, ImageSize b) { return a.width == b.width && a.height == b.height; }

RendererHandle create_renderer(SDL_Window* window) {
  // No vsync: the game paces itself at 60 Hz, and waiting for the display as
  // well would drop frames wherever the two clocks disagree.
  constexpr Uint32 kChoices[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
                                 SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, 0};
  for (const Uint32 flags : kChoices) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags))
      return RendererHandle(renderer);
  }
  return nullptr;
}

}  // namespace

WindowVideo::WindowVideo(const WindowOptions& options)
    : pixels_(kMaxImagePixels), shown_(kMaxImagePixels) {
  const Uint32 fullscreen = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window_.reset(SDL_CreateWindow("divotcraft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen));
  if (!window_) return;
  if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
  renderer_ = create_renderer(window_.get());
  if (!renderer_) return;
  // After the renderer: making it can remake the window, dropping its hints.
  SDL_SetWindowMinimumSize(window_.get(), kMinimumWindowWidth, kMinimumWindowHeight);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderPresent(renderer_.get());
}

void WindowVideo::present() {
  const ImageSize size = render_screen(pixels_.data());
  const auto end = pixels_.begin() + size.width * size.height;
  if (!stale_ && size == shown_size_ && std::equal(pixels_.begin(), end, shown_.begin())) return;
  std::copy(pixels_.begin(), end, shown_.begin());
  shown_size_ = size;
  stale_ = false;
  draw(size);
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

void WindowVideo::drop_textures() {
  image_.reset();
  prescaled_.reset();
  image_size_ = prescaled_size_ = {0, 0};
  stale_ = true;
}

SDL_Texture* WindowVideo::texture(TextureHandle& handle, ImageSize& made, ImageSize wanted,
                                  int access, SDL_ScaleMode scale) {
  if (handle && made == wanted) return handle.get();
  handle.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, access, wanted.width,
                                 wanted.height));
  made = handle ? wanted : ImageSize{0, 0};
  if (handle) SDL_SetTextureScaleMode(handle.get(), scale);
  return handle.get();
}

// Nearest-neighbour to a whole multiple of the screen, then a smooth scale of
// what remains: edges stay sharp and every pixel comes out the same size.
void WindowVideo::draw(ImageSize size) {
  SDL_Renderer* renderer = renderer_.get();
  int out_width = 0, out_height = 0;
  SDL_GetRendererOutputSize(renderer, &out_width, &out_height);
  const PictureLayout layout = layout_picture(out_width, out_height, size.width, size.height);
  const SDL_Rect box{layout.x, layout.y, layout.width, layout.height};

  SDL_Texture* image =
      texture(image_, image_size_, size, SDL_TEXTUREACCESS_STREAMING, SDL_ScaleModeNearest);
  if (!image) return;
  SDL_UpdateTexture(image, nullptr, pixels_.data(),
                    size.width * static_cast<int>(sizeof(uint32_t)));

  SDL_Texture* shown = image;
  const ImageSize enlarged{size.width * layout.scale_x, size.height * layout.scale_y};
  if (SDL_RenderTargetSupported(renderer)) {
    SDL_Texture* prescaled = texture(prescaled_, prescaled_size_, enlarged,
                                     SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeLinear);
    if (prescaled && SDL_SetRenderTarget(renderer, prescaled) == 0) {
      SDL_RenderCopy(renderer, image, nullptr, nullptr);
      SDL_SetRenderTarget(renderer, nullptr);
      shown = prescaled;
    }
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, shown, nullptr, &box);
  SDL_RenderPresent(renderer);
}
