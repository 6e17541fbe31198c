// The speaker through the sound card. Without an audio device the game runs
// silently.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/sdl_handles.h"
#include "platform/speaker_synth.h"

class SpeakerOutput {
 public:
  // volume: percent of the speaker's full level.
  explicit SpeakerOutput(int volume);
  ~SpeakerOutput();
  SpeakerOutput(const SpeakerOutput&) = delete;
  SpeakerOutput& operator=(const SpeakerOutput&) = delete;
  bool ok() const { return device_ != 0; }
  // The speaker changed in retrace frame `frame`.
  void post(uint64_t frame, bool on, uint16_t divisor);
  // Holds the sound where it is while the game's clock stands still.
  void pause(bool paused);

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  SpeakerStream stream_;
  SDL_AudioDeviceID device_ = 0;
  float gain_ = 1.0f;
};
