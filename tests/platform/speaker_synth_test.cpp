#include "platform/speaker_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::vector<float> render(SpeakerSynth& synth, int count) {
  std::vector<float> out(count);
  for (float& sample : out) sample = synth.next_sample();
  return out;
}

std::vector<float> tone(uint16_t divisor, int count) {
  SpeakerSynth synth;
  synth.set(true, divisor);
  return render(synth, count);
}

// Amplitude of one frequency in a Hann-windowed stretch of samples.
double amplitude_at(const std::vector<float>& samples, size_t from, double hz) {
  const size_t n = samples.size() - from;
  const double w = 2.0 * std::numbers::pi * hz / kSpeakerSampleRate;
  double re = 0.0, im = 0.0, gain = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1));
    re += hann * samples[from + i] * std::cos(w * i);
    im -= hann * samples[from + i] * std::sin(w * i);
    gain += hann;
  }
  return 2.0 * std::hypot(re, im) / gain;
}

// Rising zero crossings, interpolated to a fraction of a sample.
std::vector<double> rising_crossings(const std::vector<float>& samples, size_t from) {
  std::vector<double> at;
  for (size_t i = from + 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
      at.push_back(i - 1 + samples[i - 1] / (samples[i - 1] - samples[i]));
    }
  }
  return at;
}

double max_step(const std::vector<float>& samples, size_t from, size_t to) {
  double step = 0.0;
  for (size_t i = from + 1; i < to; ++i)
    step = std::max(step, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
  return step;
}

TEST(SpeakerSynth, PlaysTheTimerFrequency) {
  for (const uint16_t divisor : {uint16_t{9121}, uint16_t{2712}, uint16_t{1193}, uint16_t{341}}) {
    SCOPED_TRACE(divisor);
    const auto samples = tone(divisor, kSpeakerSampleRate);
    const auto crossings = rising_crossings(samples, kSpeakerSampleRate / 10);
    ASSERT_GT(crossings.size(), 10u);
    const double period = (crossings.back() - crossings.front()) / (crossings.size() - 1);
    const double expected = kTimerClockHz / divisor;
    EXPECT_NEAR(kSpeakerSampleRate / period, expected, expected * 1e-4);
  }
}

// A naive square through the same cone: what a synthesiser without
// band-limited edges would play.
std::vector<float> naive_square(uint16_t divisor, int count) {
  SpeakerCone cone;
  std::vector<float> out(count);
  for (int i = 0; i < count; ++i) {
    const double counts = std::fmod(i * kTimerClockHz / kSpeakerSampleRate, divisor);
    out[i] =
        static_cast<float>(kSpeakerVolume * cone.filter(counts < (divisor + 1) / 2 ? 1.0 : -1.0));
  }
  return out;
}

TEST(SpeakerSynth, HighTonesDoNotAlias) {
  constexpr uint16_t kDivisor = 341;  // about 3500 Hz
  const double f = kTimerClockHz / kDivisor;
  const auto clean = tone(kDivisor, kSpeakerSampleRate);
  const auto naive = naive_square(kDivisor, kSpeakerSampleRate);
  const size_t settled = kSpeakerSampleRate / 10;
  const double fundamental = amplitude_at(clean, settled, f);
  EXPECT_NEAR(fundamental, amplitude_at(naive, settled, f), fundamental * 0.05);

  // Odd harmonics above half the sample rate fold back to these frequencies.
  double clean_alias = 0.0, naive_alias = 0.0;
  for (int harmonic = 7; harmonic < 60; harmonic += 2) {
    double folded = std::fmod(harmonic * f, kSpeakerSampleRate);
    if (folded > kSpeakerSampleRate / 2) folded = kSpeakerSampleRate - folded;
    if (folded > 16000.0) continue;  // near the top, nobody hears it
    clean_alias = std::max(clean_alias, amplitude_at(clean, settled, folded));
    naive_alias = std::max(naive_alias, amplitude_at(naive, settled, folded));
  }
  EXPECT_GT(naive_alias, fundamental * 0.01);  // the fault is audible
  EXPECT_LT(clean_alias, fundamental * 1e-4);  // under -80 dB
}

TEST(SpeakerSynth, SilentAtRestAndAfterATone) {
  SpeakerSynth synth;
  for (const float sample : render(synth, 4800)) ASSERT_EQ(sample, 0.0f);
  synth.set(true, 2712);
  render(synth, 4800);
  synth.set(false, 2712);
  const auto after = render(synth, kSpeakerSampleRate);
  for (size_t i = kSpeakerSampleRate / 2; i < after.size(); ++i)
    ASSERT_LT(std::abs(after[i]), 1e-4);
}

TEST(SpeakerSynth, StartsAndStopsWithoutAClick) {
  // 100 Hz: no edge falls within the ramp, so only the ramp shapes the start.
  constexpr uint16_t kDivisor = 11932;
  SpeakerSynth synth;
  synth.set(true, kDivisor);
  const auto start = render(synth, 2400 + 120);  // stops mid-half
  synth.set(false, kDivisor);
  const auto stop = render(synth, 2400);
  const double ramp_step = kSpeakerVolume / kSpeakerRampSamples;
  EXPECT_LT(std::abs(start[0]), ramp_step);
  EXPECT_LT(max_step(start, 0, kSpeakerRampSamples), 1.5 * ramp_step);
  EXPECT_LT(max_step(stop, 0, kSpeakerRampSamples), 1.5 * ramp_step);
}

TEST(SpeakerSynth, KeepsThePhaseAcrossADivisorChange) {
  constexpr uint16_t kFirst = 1193, kSecond = 795;  // 1000 Hz, then 1500 Hz
  const double first_period = kFirst * kSpeakerSampleRate / kTimerClockHz;
  const double second_period = kSecond * kSpeakerSampleRate / kTimerClockHz;
  for (const double wanted_phase : {0.3, 0.6, 0.85}) {
    SCOPED_TRACE(wanted_phase);
    // The wave rises at multiples of its period; change the divisor partway.
    const int change = static_cast<int>(std::ceil((100 + wanted_phase) * first_period));
    const double phase = change / first_period - 100;
    SpeakerSynth synth;
    synth.set(true, kFirst);
    auto samples = render(synth, change);
    synth.set(true, kSecond);
    const auto after = render(synth, 4800);
    samples.insert(samples.end(), after.begin(), after.end());

    const auto crossings = rising_crossings(samples, 0);
    const double before = 99 * first_period;
    const double delay = *std::min_element(crossings.begin(), crossings.end(),
                                           [&](double a, double b) {
                                             return std::abs(a - before) < std::abs(b - before);
                                           }) -
                         before;
    // The new wave goes on from the phase the old one had reached; a wave
    // restarted at the change would rise a whole fraction of a period off.
    const double first_rise = change + (1 - phase) * second_period + delay;
    for (const double t : crossings) {
      if (t < change + 20 * second_period) continue;
      const double off = std::fmod(t - first_rise, second_period);
      ASSERT_LT(std::min(off, second_period - off), 1.5) << "at " << t;
    }
  }
}

TEST(SpeakerSynth, InaudibleDivisorsAreSilent) {
  for (const uint16_t divisor : {uint16_t{1}, uint16_t{2}, uint16_t{40}}) {
    for (const float sample : tone(divisor, 2400)) ASSERT_EQ(sample, 0.0f) << divisor;
  }
}

// A synthesiser driven by hand at the samples where the stream should apply
// its changes.
struct Change {
  int sample;
  bool on;
  uint16_t divisor;
};

std::vector<float> reference(const std::vector<Change>& changes, int count) {
  SpeakerSynth synth;
  std::vector<float> out(count);
  size_t next = 0;
  for (int i = 0; i < count; ++i) {
    while (next < changes.size() && changes[next].sample == i) {
      synth.set(changes[next].on, changes[next].divisor);
      ++next;
    }
    out[i] = synth.next_sample();
  }
  return out;
}

// The game posts each frame's changes while the audio thread renders blocks
// of its own size; `frames` maps a game frame to the audio frame it runs in,
// so a stalled game can be played too.
struct Post {
  uint64_t frame;
  bool on;
  uint16_t divisor;
};

std::vector<float> play(const std::vector<Post>& posts, const std::vector<int>& audio_frame,
                        int count) {
  constexpr int kBlock = 512;
  SpeakerStream stream;
  std::vector<float> out(count + kBlock);
  int rendered = 0;
  size_t next = 0;
  for (uint64_t frame = 0; frame < audio_frame.size(); ++frame) {
    while (rendered < audio_frame[frame] * kSamplesPerFrame) {
      stream.render(out.data() + rendered, kBlock);
      rendered += kBlock;
    }
    for (; next < posts.size() && posts[next].frame == frame; ++next) {
      stream.post(frame, posts[next].on, posts[next].divisor);
    }
  }
  while (rendered < count) {
    stream.render(out.data() + rendered, kBlock);
    rendered += kBlock;
  }
  out.resize(count);
  return out;
}

std::vector<int> in_step(int frames) {
  std::vector<int> audio_frame(frames);
  for (int i = 0; i < frames; ++i) audio_frame[i] = i;
  return audio_frame;
}

TEST(SpeakerStream, PlaysChangesAtTheirFramesSample) {
  // Each change sounds a fixed lead after its frame's first sample, so a
  // 4-frame tone lasts exactly 4 frames of samples, although the game posts
  // at any point within an audio block.
  constexpr int kLead = kSpeakerLeadSamples, kFrame = kSamplesPerFrame;
  const auto played = play({{0, true, 2712}, {4, false, 2712}, {4, true, 1809}, {7, false, 1809}},
                           in_step(12), 12000);
  EXPECT_EQ(played, reference({{kLead, true, 2712},
                               {kLead + 4 * kFrame, false, 2712},
                               {kLead + 4 * kFrame, true, 1809},
                               {kLead + 7 * kFrame, false, 1809}},
                              12000));
}

TEST(SpeakerStream, ReanchorsWhenTheGameFallsBehind) {
  // The game stalls for a second after frame 3: its next changes are neither
  // lost nor played at once, but sound a lead after the audio's position.
  constexpr int kLead = kSpeakerLeadSamples, kFrame = kSamplesPerFrame;
  std::vector<int> audio_frame = in_step(4);
  for (int frame = 4; frame < 10; ++frame) audio_frame.push_back(frame + 60);
  const auto played = play({{0, true, 2712}, {2, false, 2712}, {4, true, 1809}, {6, false, 1809}},
                           audio_frame, 70 * kFrame);
  const int resumed = 64 * kFrame;  // the audio's position when frame 4 posts
  EXPECT_EQ(played, reference({{kLead, true, 2712},
                               {kLead + 2 * kFrame, false, 2712},
                               {resumed + kLead, true, 1809},
                               {resumed + kLead + 2 * kFrame, false, 1809}},
                              70 * kFrame));
}

}  // namespace
