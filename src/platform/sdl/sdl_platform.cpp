#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/key_map.h"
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

}  // namespace

SdlPlatform::SdlPlatform() {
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
  auto video = std::make_unique<WindowVideo>();
  if (!video->ok()) {
    std::fprintf(stderr, "divotcraft: cannot open a window: %s\n", SDL_GetError());
    return;
  }
  video_ = std::move(video);
  speaker_ = std::make_unique<SpeakerOutput>();
  if (!speaker_->ok()) std::fprintf(stderr, "divotcraft: no sound: %s\n", SDL_GetError());
  SDL_StartTextInput();
  clock_ = std::make_unique<FrameClock>();
  static constexpr Backend kWindowBackend{on_retrace, on_peek, on_speaker};
  active = this;
  install_backend(&kWindowBackend);
}

SdlPlatform::~SdlPlatform() {
  if (active != this) return;
  install_backend(nullptr);
  active = nullptr;
}

void SdlPlatform::on_retrace(bool) {
  active->clock_->wait_next();
  active->video_->present();
  active->pump_events();
}

// Key waits sleep through the machine's empty-poll rule; a poll needs nothing.
void SdlPlatform::on_peek(bool) {}

void SdlPlatform::on_speaker(bool on, uint16_t divisor) {
  active->speaker_->post(frame_count(), on, divisor);
}

void SdlPlatform::pump_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

void SdlPlatform::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // No file is open across a retrace, so ending here leaves none half written.
      throw ProgramEnd{0};
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      switch (desktop_command_for(key.scancode, key.mod)) {
        case DesktopCommand::ToggleFullscreen:
          if (!event.key.repeat) video_->toggle_fullscreen();
          return;
        case DesktopCommand::Screenshot:
          if (event.key.repeat) return;
          if (const auto name = save_screenshot()) {
            std::fprintf(stderr, "divotcraft: saved %s\n", name->c_str());
          } else {
            std::fprintf(stderr, "divotcraft: could not save a screenshot here\n");
          }
          return;
        case DesktopCommand::None: break;
      }
      if (const auto code = keys_.key_down(key, event.key.repeat != 0, text_queued_behind()))
        push_key(*code);
      return;
    }
    case SDL_KEYUP:
      if (const auto code = keys_.key_up(event.key.keysym)) push_key(*code);
      return;
    case SDL_TEXTINPUT:
      for (const char code : keys_.text(event.text.text)) push_key(static_cast<uint8_t>(code));
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keys_.reset();
      video_->invalidate();
      return;
    case SDL_RENDER_TARGETS_RESET: video_->invalidate(); return;
    case SDL_RENDER_DEVICE_RESET: video_->drop_textures(); return;
    default: return;
  }
}
