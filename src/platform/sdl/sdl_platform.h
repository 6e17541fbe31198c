// The window backend: owns the SDL window, renderer and audio device for the
// life of the program and installs itself as the machine's backend. At every
// retrace it waits for the 60 Hz clock, shows the screen and reads the
// keyboard; closing the window ends the program with status 0.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/sdl/key_map.h"

class SdlSubsystem;
class WindowVideo;
class SpeakerOutput;
class FrameClock;
union SDL_Event;

class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  // False when no window could be opened (the reason is on stderr).
  bool ready() const { return video_ != nullptr; }

 private:
  static void on_retrace(bool poll_rule);
  static void on_peek(bool empty);
  static void on_speaker(bool on, uint16_t divisor);
  void pump_events();
  void handle(const SDL_Event& event);

  std::unique_ptr<SdlSubsystem> display_;
  std::unique_ptr<WindowVideo> video_;
  std::unique_ptr<SpeakerOutput> speaker_;
  std::unique_ptr<FrameClock> clock_;
  WindowKeyboard keys_;
};
