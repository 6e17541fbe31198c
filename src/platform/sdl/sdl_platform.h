// The window backend: owns the SDL window, renderer and audio device for the
// life of the program and installs itself as the machine's backend.
#pragma once

class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  bool ready() const { return ready_; }

 private:
  bool ready_ = false;
};
