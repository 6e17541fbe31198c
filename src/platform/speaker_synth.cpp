#include "platform/speaker_synth.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kConeLowHz = 4500.0;
constexpr double kConeHighHz = 120.0;
// Below the usual top of hearing and well under half the sample rate, so the
// step's transition band ends before anything can fold back.
constexpr double kStepCutoffHz = 18000.0;
// Tones above this are inaudible; a tiny divisor plays as silence.
constexpr double kMaxToneHz = 20000.0;
constexpr int kStepPhases = 512;  // sub-sample positions of an edge
// Filter state this small is silence; flushing it avoids denormal slowdowns.
constexpr double kQuiet = 1e-15;

const double kLowPassCoefficient =
    1.0 - std::exp(-2.0 * std::numbers::pi * kConeLowHz / kSpeakerSampleRate);
const double kHighPassCoefficient =
    std::exp(-2.0 * std::numbers::pi * kConeHighHz / kSpeakerSampleRate);

// Game frames' changes are played this far ahead of the audio thread; outside
// the window the two clocks are re-anchored.
constexpr int64_t kMinLead = kSamplesPerFrame / 2;
constexpr int64_t kMaxLead = kSpeakerLeadSamples + 2 * kSamplesPerFrame;

// The impulse that, summed up, makes one band-limited step: a Blackman-
// windowed sinc, one row per sub-sample phase, each row summing to exactly 1
// so the step lands on the full level. Row kStepPhases is a whole sample late.
constexpr int kStepTaps = 32;

const std::vector<double>& step_kernel() {
  static const std::vector<double> table = [] {
    std::vector<double> rows(static_cast<size_t>(kStepPhases + 1) * kStepTaps);
    constexpr double half = kStepTaps / 2.0;
    const double cutoff = kStepCutoffHz / kSpeakerSampleRate;
    for (int phase = 0; phase <= kStepPhases; ++phase) {
      double* row = &rows[static_cast<size_t>(phase) * kStepTaps];
      double sum = 0.0;
      for (int k = 0; k < kStepTaps; ++k) {
        const double x = k - half - static_cast<double>(phase) / kStepPhases;
        if (std::abs(x) >= half) {
          row[k] = 0.0;
          continue;
        }
        const double u = (x + half) / kStepTaps;
        const double window = 0.42 - 0.5 * std::cos(2.0 * std::numbers::pi * u) +
                              0.08 * std::cos(4.0 * std::numbers::pi * u);
        const double arg = std::numbers::pi * 2.0 * cutoff * x;
        const double sinc = x == 0.0 ? 1.0 : std::sin(arg) / arg;
        row[k] = window * sinc;
        sum += row[k];
      }
      for (int k = 0; k < kStepTaps; ++k) row[k] /= sum;
    }
    return rows;
  }();
  return table;
}

}  // namespace

float SpeakerCone::filter(double sample) {
  low_ += kLowPassCoefficient * (sample - low_);
  high_ = kHighPassCoefficient * (high_ + low_ - last_low_);
  last_low_ = low_;
  if (std::abs(high_) < kQuiet && std::abs(low_) < kQuiet) high_ = low_ = last_low_ = 0.0;
  return static_cast<float>(high_);
}

SpeakerSynth::SpeakerSynth() { step_kernel(); }

// The timer's mode 3 output: an odd divisor gives the high half one count more.
double SpeakerSynth::half_period(bool high) const {
  const uint32_t counts = high ? (divisor_ + 1) / 2 : divisor_ / 2;
  return counts * (kSpeakerSampleRate / kTimerClockHz);
}

void SpeakerSynth::start_wave() {
  ring_.fill(0.0);
  level_ = 1.0;
  high_ = true;
  to_edge_ = half_period(true);
  running_ = true;
}

void SpeakerSynth::set(bool on, uint16_t divisor) {
  const uint32_t counts = divisor == 0 ? 0x10000 : divisor;
  on_ = on && kTimerClockHz / counts <= kMaxToneHz;
  if (!on_) return;  // fades out at the pitch it had
  if (!running_) {
    divisor_ = counts;
    start_wave();
  } else if (counts != divisor_) {
    const double old_half = half_period(high_);
    divisor_ = counts;
    to_edge_ *= half_period(high_) / old_half;
  }
}

void SpeakerSynth::add_edge(double position, double delta) {
  const int phase = static_cast<int>(position * kStepPhases + 0.5);
  static_assert(kStepTaps < kRingSize);
  const double* row = &step_kernel()[static_cast<size_t>(phase) * kStepTaps];
  for (int k = 0; k < kStepTaps; ++k) ring_[(index_ + k) % kRingSize] += delta * row[k];
}

float SpeakerSynth::next_sample() {
  if (running_) {
    while (to_edge_ < 1.0) {
      add_edge(to_edge_, high_ ? -2.0 : 2.0);
      high_ = !high_;
      to_edge_ += half_period(high_);
    }
    to_edge_ -= 1.0;
  }
  level_ += ring_[index_];
  ring_[index_] = 0.0;
  index_ = (index_ + 1) % kRingSize;

  constexpr double kRampStep = 1.0 / kSpeakerRampSamples;
  envelope_ = on_ ? std::min(1.0, envelope_ + kRampStep) : std::max(0.0, envelope_ - kRampStep);
  if (!on_ && envelope_ == 0.0) running_ = false;
  return static_cast<float>(kSpeakerVolume * cone_.filter(level_ * envelope_));
}

void SpeakerStream::post(uint64_t frame, bool on, uint16_t divisor) {
  const auto now = static_cast<int64_t>(rendered_.load(std::memory_order_acquire));
  const auto offset = static_cast<int64_t>(frame) * kSamplesPerFrame;
  int64_t sample = anchor_ + offset;
  if (!anchored_ || sample < now + kMinLead || sample > now + kMaxLead) {
    anchor_ = now + kSpeakerLeadSamples - offset;
    anchored_ = true;
    sample = now + kSpeakerLeadSamples;
  }
  std::lock_guard lock(mutex_);
  if (count_ == kQueueSize) {  // the audio thread has stalled: the oldest change goes
    head_ = (head_ + 1) % kQueueSize;
    --count_;
  }
  queue_[(head_ + count_) % kQueueSize] = {static_cast<uint64_t>(sample), on, divisor};
  ++count_;
}

void SpeakerStream::render(float* out, int count) {
  std::lock_guard lock(mutex_);
  const uint64_t start = rendered_.load(std::memory_order_relaxed);
  for (int i = 0; i < count; ++i) {
    while (count_ > 0 && queue_[head_].sample <= start + i) {
      synth_.set(queue_[head_].on, queue_[head_].divisor);
      head_ = (head_ + 1) % kQueueSize;
      --count_;
    }
    out[i] = synth_.next_sample();
  }
  rendered_.store(start + count, std::memory_order_release);
}
