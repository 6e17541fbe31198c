// The window backend: owns the SDL window (WindowVideo), the audio device
// (SpeakerOutput), the controllers and the 60 Hz clock for the life of the
// program and installs itself as the machine's backend. At every retrace it
// waits for the clock, shows the screen and reads the keyboard and the
// controllers; closing the window ends the program with status 0.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/backend_options.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/pacing_log.h"
#include "platform/sdl/sdl_handles.h"

class WindowVideo;
class SpeakerOutput;
class FrameClock;
union SDL_Event;

class SdlPlatform {
 public:
  explicit SdlPlatform(const BackendOptions& options);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  // False when no window could be opened, or the pacing log asked for could
  // not be written (the reason is on stderr).
  bool ready() const { return video_ != nullptr; }
  // The window's icon: 0xAARRGGBB, row by row.
  void set_icon(const uint32_t* pixels, int width, int height);
  // The window as it is now (as it closed, once the game has ended).
  WindowState window_state() const;
  // Told of every key the game is given, as it is given.
  void set_key_observer(void (*observer)(uint8_t code)) { key_observer_ = observer; }

 private:
  static void on_retrace(bool poll_rule);
  static void on_peek(bool empty);
  static void on_speaker(bool on, uint16_t divisor);
  static void on_lock_wait();
  void pump_events();
  void handle(const SDL_Event& event);
  void give_key(uint8_t code);
  void handle_controller(const SDL_Event& event);
  void repeat_held_button();
  void sit_out_of_sight();

  BackendOptions options_;
  std::unique_ptr<SdlSubsystem> display_;
  std::unique_ptr<WindowVideo> video_;
  std::unique_ptr<SpeakerOutput> speaker_;
  std::unique_ptr<FrameClock> clock_;
  std::unique_ptr<SdlSubsystem> controllers_;
  std::vector<ControllerHandle> pads_;
  int held_button_ = -1;  // a button that repeats while held, or -1
  uint64_t repeat_frame_ = 0;
  PacingLog pacing_;
  WindowKeyboard keys_;
  void (*key_observer_)(uint8_t code) = nullptr;
  bool screenshot_said_ = false;
};
