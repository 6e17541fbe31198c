// What the player chose for the window on the command line. Plain data: the
// window backend reads it once when it opens.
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

struct WindowOptions {
  bool fullscreen = false;
  int width = kDefaultWindowWidth;
  int height = kDefaultWindowHeight;
  ScaleMode scale = ScaleMode::Smooth;
  bool mute = false;
  int volume = kFullVolume;    // percent of the speaker's full level
  int speed = 1;               // retraces per sixtieth of a second
  std::string screenshot_dir;  // where F12 saves; empty: the current directory
  std::string pacing_log;      // where each retrace's timing is logged; empty: nowhere
};
