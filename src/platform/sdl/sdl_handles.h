// Owning handles for the SDL objects the window backend holds.
#pragma once

#include <SDL.h>

#include <memory>

struct SdlDestroy {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDestroy>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDestroy>;
using ControllerHandle = std::unique_ptr<SDL_GameController, SdlDestroy>;

// One initialised SDL subsystem; ok() is false when it could not start.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
  ~SdlSubsystem() {
    if (flags_) SDL_QuitSubSystem(flags_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  bool ok() const { return flags_ != 0; }

 private:
  Uint32 flags_;
};
