#include "sound/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/game_state.h"
#include "support/machine_fixture.h"
#include "support/speaker_recorder.h"

// Every note of every tune the game plays is compared, frame by frame, with
// the sound log of a whole round in tests/physics/full_round_test.cpp; these
// tests cover what a round with every option on cannot show.
namespace {

using Sounds = FreshMachine;

// Each holing tune by its first note and its length.
struct TuneHeard {
  uint16_t first_divisor;
  uint64_t frames;
  friend bool operator==(const TuneHeard&, const TuneHeard&) = default;
};
constexpr TuneHeard kTuneA{2270, 48 * 6};
constexpr TuneHeard kTuneB{4541, 37 * 6};
constexpr TuneHeard kTuneC{6071, 52 * 6};

TEST_F(Sounds, HolingTunesComeInTheirOrder) {
  game.SoundOptions = kSoundGiveUp;  // any option on; the tune tests none of its own
  SpeakerRecorder speaker;
  const TuneHeard expected[] = {kTuneB, kTuneA, kTuneB, kTuneC, kTuneA,
                                kTuneB, kTuneA, kTuneB, kTuneC, kTuneA};
  for (const TuneHeard& tune : expected) {
    speaker.clear();
    const uint64_t start = frame_count();
    play_sound(Sound::Holed);
    ASSERT_FALSE(speaker.tones().empty());
    EXPECT_EQ((TuneHeard{speaker.tones().front(), frame_count() - start}), tune);
  }
}

// With every option off only the buzz sounds; a sound gated by an option of
// its own is skipped, any other keeps its frames in silence.
TEST_F(Sounds, WithTheOptionsOffOnlyTheBuzzSoundsAndTheTimingStays) {
  struct Case {
    Sound sound;
    bool heard;
    uint64_t frames;
  };
  const Case cases[] = {
      {Sound::BallHit, false, 0},           {Sound::MissedBall, true, 4},
      {Sound::TreeHit, false, 0},           {Sound::LipOut, false, 4},
      {Sound::Holed, false, kTuneB.frames}, {Sound::GiveUp, false, 0},
      {Sound::MeterRanOut, true, 4},        {Sound::FlightTimeLimit, false, 4},
      {Sound::UnknownKey, false, 4},
  };
  game.SoundOptions = 0;
  SpeakerRecorder speaker;
  for (const Case& c : cases) {
    speaker.clear();
    const uint64_t start = frame_count();
    play_sound(c.sound);
    const int sound = static_cast<int>(c.sound);
    EXPECT_EQ(sound_heard(c.sound), c.heard) << sound;
    EXPECT_EQ(speaker.tones(), c.heard ? std::vector<uint16_t>{9200} : std::vector<uint16_t>{})
        << sound;
    EXPECT_EQ(frame_count() - start, c.frames) << sound;
  }
}

TEST_F(Sounds, AnOptionGatesOnlyItsOwnSound) {
  SpeakerRecorder speaker;
  struct Case {
    Sound sound;
    uint8_t option;
    size_t tones;
    void (*play)();
  };
  const Case cases[] = {
      {Sound::TreeHit, kSoundTreeHit, 1, [] { play_sound(Sound::TreeHit); }},
      {Sound::BallHit, kSoundBallHit, 1, [] { play_sound(Sound::BallHit, 320); }},
      {Sound::GiveUp, kSoundGiveUp, 17, [] { play_sound(Sound::GiveUp); }},
  };
  for (const Case& c : cases) {
    for (uint8_t options : {kSoundTreeHit, kSoundBallHit, kSoundGiveUp}) {
      game.SoundOptions = options;
      speaker.clear();
      c.play();
      EXPECT_EQ(speaker.tones().size(), options == c.option ? c.tones : 0u)
          << static_cast<int>(c.sound) << " with " << int(options);
      EXPECT_EQ(sound_heard(c.sound), options == c.option);
    }
  }
}

TEST_F(Sounds, ToneFrequenciesAndTheirLimits) {
  game.SoundOptions = kSoundBallHit;
  SpeakerRecorder speaker;
  struct Case {
    int32_t frequency;
    std::vector<uint16_t> divisors;
  };
  const Case cases[] = {{3500, {340}}, {110, {10818}},
                        {120, {9916}}, {1, {0x2870}},  // low 16 bits of 1190000
                        {0, {}},       {-40, {}}};
  for (const Case& c : cases) {
    speaker.clear();
    const uint64_t start = frame_count();
    play_sound(Sound::BallHit, c.frequency);
    EXPECT_EQ(speaker.tones(), c.divisors) << c.frequency;
    EXPECT_EQ(frame_count() - start, 4u) << c.frequency;
    EXPECT_FALSE(speaker_is_on());
  }
}

}  // namespace
