/*
 * SDL's audio thread pulls mono float samples through fill, which renders the stream and applies
 * the volume, while post feeds speaker changes into that same stream.
 */
#include "platform/sdl/speaker_output.h"

namespace {

// About 11 ms a block: short against the stream's lead of three frames.
constexpr Uint16 kBlockSamples = 512;

}  // namespace

SpeakerOutput::SpeakerOutput(int volume) : gain_(static_cast<float>(volume) / 100.0f) {
  if (!audio_.ok()) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kSpeakerSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBlockSamples;
  wanted.callback = fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // The last 0 allows no format changes: SDL converts for the card, so fill can count on mono
  // floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SpeakerOutput::~SpeakerOutput() {
  // Closing ends the calls to fill before stream_ and gain_, which it uses, are destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SpeakerOutput::post(uint64_t frame, bool on, uint16_t divisor) {
  if (device_ != 0) stream_.post(frame, on, divisor);
}

void SpeakerOutput::pause(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SDLCALL SpeakerOutput::fill(void* self, Uint8* stream, int bytes) {
  auto* output = static_cast<SpeakerOutput*>(self);
  auto* samples = reinterpret_cast<float*>(stream);
  const int count = bytes / static_cast<int>(sizeof(float));
  output->stream_.render(samples, count);
  for (int i = 0; i < count; ++i) samples[i] *= output->gain_;
}
