// The game's window: shows the emulated screen at 4:3, letterboxed in a
// window of any size, sharp at every size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_image.h"
#include "platform/sdl/sdl_handles.h"

class WindowVideo {
 public:
  WindowVideo();
  bool ok() const { return renderer_ != nullptr; }
  // Shows the screen as it is now; skips the work when nothing changed.
  void present();
  void toggle_fullscreen();
  // The window must be drawn again: it was exposed or resized.
  void invalidate() { stale_ = true; }
  // The renderer lost its textures.
  void drop_textures();

 private:
  void draw(ImageSize size);
  SDL_Texture* texture(TextureHandle& handle, ImageSize& made, ImageSize wanted, int access,
                       SDL_ScaleMode scale);

  WindowHandle window_;
  RendererHandle renderer_;
  TextureHandle image_;      // the screen, one texel a pixel
  TextureHandle prescaled_;  // enlarged by whole numbers, nearest-neighbour
  ImageSize image_size_{0, 0};
  ImageSize prescaled_size_{0, 0};
  std::vector<uint32_t> pixels_;
  std::vector<uint32_t> shown_;
  ImageSize shown_size_{0, 0};
  bool stale_ = true;
};
