#include "sound/sound.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "sound/speaker_recorder.h"
#include "support/machine_fixture.h"

namespace {

using Sound = FreshMachine;

// Each holing tune by its first note and its length.
struct TuneHeard {
  uint16_t first_divisor;
  uint64_t frames;
  friend bool operator==(const TuneHeard&, const TuneHeard&) = default;
};
constexpr TuneHeard kTuneA{2270, 48 * 6};
constexpr TuneHeard kTuneB{4541, 37 * 6};
constexpr TuneHeard kTuneC{6071, 52 * 6};

TEST_F(Sound, HolingTunesComeInTheirOrder) {
  game.SoundOptions = kSoundGiveUp;  // any option on; the tune tests none of its own
  SpeakerRecorder speaker;
  const TuneHeard expected[] = {kTuneB, kTuneA, kTuneB, kTuneC, kTuneA, kTuneB, kTuneA, kTuneB, kTuneC, kTuneA};
  for (const TuneHeard& tune : expected) {
    speaker.clear();
    const uint64_t start = frame_count();
    play_holing_tune();
    ASSERT_FALSE(speaker.tones().empty());
    EXPECT_EQ((TuneHeard{speaker.tones().front(), frame_count() - start}), tune);
  }
}

TEST_F(Sound, EveryNoteIsItsOwnToneOfSixFrames) {
  game.SoundOptions = kSoundTreeHit;
  SpeakerRecorder speaker;
  play_tune("0.x");  // low A, a rest, a character outside the table
  const std::vector<SpeakerEvent> expected = {
      {0, true, 10818}, {6, false, 0}, {12, true, 340}, {18, false, 0}};
  EXPECT_EQ(speaker.events(), expected);
  EXPECT_EQ(frame_count(), 18u);
}

TEST_F(Sound, WithTheOptionsOffOnlyTheBuzzSoundsAndTheTimingStays) {
  game.SoundOptions = 0;
  SpeakerRecorder speaker;
  play_tone(120, 4);
  play_tune("..c");
  play_holing_tune();
  play_give_up_tune();
  buzz();
  const uint64_t silent = 4 + 18 + kTuneB.frames;
  const std::vector<SpeakerEvent> expected = {{silent, true, 9200}, {silent + 4, false, 0}};
  EXPECT_EQ(speaker.events(), expected);
}

TEST_F(Sound, ToneFrequenciesAndTheirLimits) {
  game.SoundOptions = kSoundBallHit;
  SpeakerRecorder speaker;
  struct Case {
    int32_t frequency;
    std::vector<uint16_t> divisors;
  };
  const Case cases[] = {{3500, {340}}, {110, {10818}}, {120, {9916}}, {1, {0x2870}},  // low 16 bits of 1190000
                        {0, {}},       {-40, {}}};
  for (const Case& c : cases) {
    speaker.clear();
    const uint64_t start = frame_count();
    play_tone(c.frequency, 4);
    EXPECT_EQ(speaker.tones(), c.divisors) << c.frequency;
    EXPECT_EQ(frame_count() - start, 4u) << c.frequency;
    EXPECT_FALSE(speaker_is_on());
  }
}

TEST_F(Sound, GiveUpTuneNeedsItsOwnOption) {
  SpeakerRecorder speaker;
  for (uint8_t options : {kSoundTreeHit, kSoundBallHit, kSoundGiveUp}) {
    game.SoundOptions = options;
    speaker.clear();
    play_give_up_tune();
    EXPECT_EQ(speaker.tones().size(), options == kSoundGiveUp ? 17u : 0u) << int(options);
  }
}

}  // namespace
