// The game's window: shows the emulated screen at 4:3, letterboxed in a
// window of any size, sharp at every size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_image.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_options.h"

class WindowVideo {
 public:
  explicit WindowVideo(const WindowOptions& options);
  bool ok() const { return renderer_ != nullptr; }
  // The picture the desktop shows for the window: 0xAARRGGBB, row by row.
  void set_icon(const uint32_t* pixels, int width, int height);
  // Minimised or hidden: nobody sees the game, so its clock stops.
  bool out_of_sight() const;
  // A window manager may ignore the minimum size; this puts it back.
  void keep_minimum_size();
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
