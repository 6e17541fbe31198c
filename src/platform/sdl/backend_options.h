// What the player chose for the window backend on the command line: the
// window and its picture, the speaker, and the clock's pace and its log.
// Plain data: the backend reads it once when it opens.
#pragma once

#include <cstdint>
#include <string>

enum class ScaleMode : uint8_t {
  Smooth,  // the largest 4:3 box, crisp pixels smoothed at their edges
  Sharp,   // each axis enlarged by its own whole number, closest to 4:3
};

inline constexpr int kDefaultWindowWidth = 960;
inline constexpr int kDefaultWindowHeight = 720;
inline constexpr int kMinimumWindowWidth = 320;
inline constexpr int kMinimumWindowHeight = 240;
inline constexpr int kMaximumWindowSide = 16384;
inline constexpr int kFullVolume = 100;
inline constexpr int kMaximumSpeed = 16;

struct BackendOptions {
  // The window.
  bool fullscreen = false;
  int width = kDefaultWindowWidth;
  int height = kDefaultWindowHeight;
  ScaleMode scale = ScaleMode::Smooth;
  std::string screenshot_dir;  // where F12 saves (made when missing); empty: the current directory
  // The desktop's name for the program (X11 class, Wayland app id); empty: SDL's.
  std::string app_id;
  // The speaker.
  bool mute = false;
  int volume = kFullVolume;  // percent of the speaker's full level
  // The clock.
  int speed = 1;           // retraces per sixtieth of a second
  std::string pacing_log;  // where each retrace's timing is logged; empty: nowhere
};

// The window as the player left it: fullscreen or not, and its size out of
// fullscreen.
struct WindowState {
  bool fullscreen = false;
  int width = kDefaultWindowWidth;
  int height = kDefaultWindowHeight;
};
