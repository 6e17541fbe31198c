// The game's window: shows the emulated screen at 4:3, letterboxed in a
// window of any size, sharp at every size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_image.h"
#include "platform/sdl/backend_options.h"
#include "platform/sdl/picture_layout.h"
#include "platform/sdl/picture_scaler.h"
#include "platform/sdl/sdl_handles.h"

class WindowVideo {
 public:
  explicit WindowVideo(const BackendOptions& options);
  bool ok() const { return ok_; }
  // The picture the desktop shows for the window: 0xAARRGGBB, row by row.
  void set_icon(const uint32_t* pixels, int width, int height);
  // Minimised or hidden: nobody sees the game, so its clock stops.
  bool out_of_sight() const;
  // A window manager may ignore the minimum size; this puts it back.
  void keep_minimum_size();
  // Shows the screen as it is now; skips the work (and returns false) when
  // nothing changed.
  bool present();
  void toggle_fullscreen();
  WindowState state() const;
  // The window must be drawn again: it was exposed or resized.
  void invalidate() { stale_ = true; }

 private:
  // whole: the window must be sent again, bars and all.
  void draw(ImageSize size, RowSpan changed, bool whole);

  WindowHandle window_;
  bool ok_ = false;
  ScaleMode scale_;
  int windowed_width_;  // the size out of fullscreen, as the player last made it
  int windowed_height_;
  PictureScaler scaler_;
  SurfaceHandle staging_;  // the box in 0xRRGGBB, for a window of another pixel layout
  PictureLayout layout_{};
  ImageSize layout_image_{0, 0};
  std::vector<uint32_t> pixels_;
  std::vector<uint32_t> shown_;
  ImageSize shown_size_{0, 0};
  bool stale_ = true;
};
