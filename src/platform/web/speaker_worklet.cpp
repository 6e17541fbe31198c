// The speaker synthesiser as a small module of its own for the page's
// AudioWorklet: the page posts the game's speaker changes, the worklet pulls
// blocks of samples.
#include "platform/speaker_synth.h"

namespace {

constexpr int kMaxBlock = 1024;  // a render quantum is 128 samples

SpeakerStream stream;
float block[kMaxBlock];

}  // namespace

extern "C" {

void speaker_post(double frame, int on, int divisor) {
  stream.post(static_cast<uint64_t>(frame), on != 0, static_cast<uint16_t>(divisor));
}

float* speaker_render(int count) {
  stream.render(block, count < kMaxBlock ? count : kMaxBlock);
  return block;
}
}
