#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "platform/backend.h"
#include "platform/frame_clock.h"
#include "platform/platform.h"
#include "platform/script_driver.h"
#include "platform/sdl/controller_map.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/speaker_output.h"
#include "platform/sdl/window_video.h"

namespace {

SdlPlatform* active = nullptr;

// SDL falls back to drivers that draw nowhere when there is no display; a
// game nobody can see is no game, unless the user asked for that driver.
bool has_visible_display() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view name(driver);
  return (name != "offscreen" && name != "dummy") || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

// The text the desktop types for the key event just taken from the queue:
// its text event is queued right behind it.
std::string text_queued_behind() {
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return {};
  return next.type == SDL_TEXTINPUT ? next.text.text : "";
}

void sleep_ticks(uint64_t ticks) {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  std::this_thread::sleep_for(std::chrono::nanoseconds(
      ticks / frequency * 1'000'000'000 + ticks % frequency * 1'000'000'000 / frequency));
}

}  // namespace

SdlPlatform::SdlPlatform(const BackendOptions& options) : options_(options) {
  // The desktop matches the window to its desktop entry by this name (X11's
  // class, Wayland's app id); a user's own setting wins.
  if (!options_.app_id.empty()) {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", options_.app_id.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.app_id.c_str(), 0);
  }
  display_ = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!display_->ok()) {
    std::fprintf(stderr, "divotcraft: cannot start the display: %s\n", SDL_GetError());
    return;
  }
  if (!has_visible_display()) {
    std::fprintf(
        stderr,
        "divotcraft: no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)\n");
    return;
  }
  auto video = std::make_unique<WindowVideo>(options_);
  if (!video->ok()) {
    std::fprintf(stderr, "divotcraft: cannot open a window: %s\n", SDL_GetError());
    return;
  }
  video_ = std::move(video);
  // Faster than real time the speaker's tones would shrink to clicks.
  if (!options_.mute && options_.speed == 1) {
    {
      const QuietStderr quiet;
      speaker_ = std::make_unique<SpeakerOutput>(options_.volume);
    }
    if (!speaker_->ok()) std::fprintf(stderr, "divotcraft: no sound: %s\n", SDL_GetError());
  }
  if (!options_.pacing_log.empty() &&
      !pacing_.open(options_.pacing_log, SDL_GetPerformanceFrequency(),
                    SDL_GetPerformanceCounter())) {
    video_.reset();
    return;
  }
  SDL_StartTextInput();
  // Controllers are found as they are plugged in (those already there too).
  controllers_ = std::make_unique<SdlSubsystem>(SDL_INIT_GAMECONTROLLER);
  // Each retrace wakes the game from a sleep; on a busy machine a thread of
  // ordinary priority wakes late. Where the system allows it (directly or
  // through RealtimeKit), the game's thread gets a higher one, as SDL gives
  // its audio thread. Refused, the game runs as before.
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
  clock_ = std::make_unique<FrameClock>(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter(),
                                        options_.speed);
  static constexpr Backend kWindowBackend{on_retrace, on_peek, on_speaker,
                                          nullptr,    nullptr, on_lock_wait};
  active = this;
  install_backend(&kWindowBackend);
}

SdlPlatform::~SdlPlatform() {
  if (active != this) return;
  install_backend(nullptr);
  active = nullptr;
}

void SdlPlatform::set_icon(const uint32_t* pixels, int width, int height) {
  video_->set_icon(pixels, width, height);
}

WindowState SdlPlatform::window_state() const { return video_->state(); }

// Watching faster than real time, the screen is still shown 60 times a second.
void SdlPlatform::on_retrace(bool poll_rule) {
  FrameClock& clock = *active->clock_;
  sleep_ticks(clock.next(SDL_GetPerformanceCounter()));
  const uint64_t reached = SDL_GetPerformanceCounter();
  bool presented = false;
  if (frame_count() % static_cast<uint64_t>(active->options_.speed) == 0) {
    presented = active->video_->present();
    active->pump_events();
  }
  active->pacing_.record(clock.deadline(), reached, presented);
  script_on_retrace(poll_rule);
}

// Key waits sleep through the machine's empty-poll rule; a poll only matters
// to a script waiting for the game to wait.
void SdlPlatform::on_peek(bool empty) { script_on_peek(empty); }

void SdlPlatform::on_speaker(bool on, uint16_t divisor) {
  if (active->speaker_) active->speaker_->post(frame_count(), on, divisor);
}

// Waiting for another program's lock, the window still closes (and SIGTERM,
// which SDL makes a quit event, still ends the game) at once.
void SdlPlatform::on_lock_wait() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) active->handle(event);
}

void SdlPlatform::pump_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  repeat_held_button();
  if (video_->out_of_sight()) sit_out_of_sight();
}

void SdlPlatform::handle_controller(const SDL_Event& event) {
  // A held button repeats after half a second, ten times a second, about as
  // the PC's keyboard does.
  constexpr uint64_t kRepeatDelayFrames = 30;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
        pads_.emplace_back(pad);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(pads_, [&](const ControllerHandle& pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) ==
               event.cdevice.which;
      });
      held_button_ = -1;
      return;
    case SDL_CONTROLLERBUTTONDOWN: {
      const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
      give_key(controller_key(button));
      if (controller_key_repeats(button)) {
        held_button_ = button;
        repeat_frame_ = frame_count() + kRepeatDelayFrames;
      }
      return;
    }
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button == held_button_) held_button_ = -1;
      return;
    default: return;
  }
}

void SdlPlatform::repeat_held_button() {
  constexpr uint64_t kRepeatFrames = 6;
  if (held_button_ < 0 || frame_count() < repeat_frame_) return;
  give_key(controller_key(static_cast<SDL_GameControllerButton>(held_button_)));
  repeat_frame_ = frame_count() + kRepeatFrames;
}

// Minimised, the game stands still: no retrace passes until the window is
// back, and the clock then carries on from there.
void SdlPlatform::sit_out_of_sight() {
  constexpr int kLookAgainMs = 100;
  if (speaker_) speaker_->pause(true);
  SDL_Event event;
  while (video_->out_of_sight()) {
    if (SDL_WaitEventTimeout(&event, kLookAgainMs)) handle(event);
  }
  if (speaker_) speaker_->pause(false);
  clock_->restart(SDL_GetPerformanceCounter());
}

// While a script gives the game its keys, typed keys go nowhere.
void SdlPlatform::give_key(uint8_t code) {
  if (script_driven()) return;
  push_key(code);
  if (key_observer_) key_observer_(code);
}

void SdlPlatform::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // No file is open across a retrace, so ending here leaves none half written.
      throw ProgramEnd{0};
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: handle_controller(event); return;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      switch (desktop_command_for(key.scancode, key.mod)) {
        case DesktopCommand::ToggleFullscreen:
          if (!event.key.repeat) video_->toggle_fullscreen();
          return;
        case DesktopCommand::Screenshot:
          if (event.key.repeat) return;
          if (const auto name = save_screenshot(options_.screenshot_dir)) {
            // Where they go is said once; the names count up from there.
            if (!screenshot_said_)
              std::printf("divotcraft: screenshot saved as %s\n", name->c_str());
            std::fflush(stdout);
            screenshot_said_ = true;
          } else {
            std::fprintf(stderr, "divotcraft: could not save a screenshot in %s\n",
                         options_.screenshot_dir.empty() ? "." : options_.screenshot_dir.c_str());
          }
          return;
        case DesktopCommand::None: break;
      }
      if (const auto code = keys_.key_down(key, event.key.repeat != 0, text_queued_behind()))
        give_key(*code);
      return;
    }
    case SDL_KEYUP:
      if (const auto code = keys_.key_up(event.key.keysym)) give_key(*code);
      return;
    case SDL_TEXTINPUT:
      for (const char code : keys_.text(event.text.text)) give_key(static_cast<uint8_t>(code));
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keys_.reset();
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) video_->keep_minimum_size();
      video_->invalidate();
      return;
    default: return;
  }
}
