// The PC speaker as audio: a band-limited square wave from the timer's
// divisor, shaped like a small speaker cone, and a queue that plays the
// game's speaker changes at a fixed latency behind the game's retrace clock.
// No audio API here: a backend pulls samples from SpeakerStream::render.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

inline constexpr int kSpeakerSampleRate = 48000;
inline constexpr double kTimerClockHz = 1193182.0;
inline constexpr int kSamplesPerFrame = kSpeakerSampleRate / 60;
// How far behind the game's clock the speaker plays, so that every change
// lands on its exact sample even though the game posts it a little early or
// late within a frame.
inline constexpr int kSpeakerLeadSamples = 3 * kSamplesPerFrame;
// Samples from silence to full level (and back) when the speaker switches.
inline constexpr int kSpeakerRampSamples = 96;
// Peak output level of the cone at full swing.
inline constexpr double kSpeakerVolume = 0.25;

// A first-order low-pass and high-pass pair: the cone passes neither the
// lowest rumble nor the hiss of sharp edges.
class SpeakerCone {
 public:
  float filter(double sample);

 private:
  double low_ = 0.0;
  double high_ = 0.0;
  double last_low_ = 0.0;
};

// The speaker's sound, one sample at a time. Each edge of the square wave is
// placed as a band-limited step at its exact sub-sample time, so high tones
// do not fold back as audible aliases.
class SpeakerSynth {
 public:
  SpeakerSynth();
  // Switches the speaker or retunes it; heard from the next sample. A new
  // divisor keeps the wave's phase, so a tune changing notes does not click.
  void set(bool on, uint16_t divisor);
  float next_sample();

 private:
  static constexpr int kRingSize = 64;  // longer than a band-limited step

  void start_wave();
  void add_edge(double position, double delta);
  double half_period(bool high) const;

  std::array<double, kRingSize> ring_{};  // band-limited level changes to come
  uint32_t index_ = 0;                    // the current sample, modulo kRingSize
  double level_ = 0.0;                    // the integrated wave, -1..1
  bool running_ = false;                  // the wave is sounding or fading
  bool high_ = true;                      // the timer output's half in progress
  double to_edge_ = 0.0;                  // samples to the next edge
  uint32_t divisor_ = 0;                  // 1..65536
  bool on_ = false;
  double envelope_ = 0.0;
  SpeakerCone cone_;
};

// Speaker changes from the game thread, played by the audio thread. A change
// made in retrace frame F sounds at sample anchor + F * kSamplesPerFrame; the
// anchor is set at the first change and again whenever the game's clock and
// the audio clock have drifted apart (a stall, a slow audio device).
class SpeakerStream {
 public:
  // Game thread: the speaker changed during retrace frame `frame`.
  void post(uint64_t frame, bool on, uint16_t divisor);
  // Audio thread: the next `count` samples.
  void render(float* out, int count);

 private:
  struct Change {
    uint64_t sample;
    bool on;
    uint16_t divisor;
  };
  static constexpr int kQueueSize = 256;

  std::mutex mutex_;
  std::array<Change, kQueueSize> queue_{};
  int head_ = 0;
  int count_ = 0;
  std::atomic<uint64_t> rendered_{0};
  int64_t anchor_ = 0;  // game thread only
  bool anchored_ = false;
  SpeakerSynth synth_;
};
