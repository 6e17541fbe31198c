#include "sound/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "support/machine_fixture.h"
#include "support/speaker_recorder.h"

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
  const TuneHeard expected[] = {kTuneB, kTuneA, kTuneB, kTuneC, kTuneA,
                                kTuneB, kTuneA, kTuneB, kTuneC, kTuneA};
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
  const Case cases[] = {{3500, {340}}, {110, {10818}},
                        {120, {9916}}, {1, {0x2870}},  // low 16 bits of 1190000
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

// Every note of every tune, as the note table and the tune texts give them.
struct NoteHz {
  char symbol;
  int hz;
};
constexpr NoteHz kNoteTable[] = {
    {'0', 110}, {'1', 123}, {'2', 131}, {'3', 147}, {'4', 165}, {'5', 175}, {'6', 196},
    {'a', 220}, {'b', 247}, {'c', 262}, {'d', 294}, {'e', 330}, {'f', 349}, {'g', 392},
    {'A', 440}, {'B', 494}, {'C', 524}, {'D', 587}, {'E', 659},
};

// The sound of a tune text: one 6-frame step per character.
std::vector<SpeakerEvent> expected_tune(const std::string& text, uint64_t start) {
  std::vector<SpeakerEvent> events;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '.') continue;
    int hz = 3500;
    for (const NoteHz& note : kNoteTable) {
      if (note.symbol == text[i]) hz = note.hz;
    }
    const uint64_t frame = start + 6 * i;
    events.push_back({frame, true, static_cast<uint16_t>(1190000 / hz)});
    events.push_back({frame + 6, false, 0});
  }
  return events;
}

TEST_F(Sound, EveryTuneSoundsItsNotesInOrder) {
  game.SoundOptions = kSoundTreeHit | kSoundBallHit | kSoundGiveUp;
  SpeakerRecorder speaker;
  const std::string a = "CCCBDDCCBBCCggeeddccee..eeeeeeeedddfeeeeeeeeeeee";
  const std::string b = "ccc.ccc..eeddcceee.eee..ggffeefff.fff";
  const std::string c = "66cccc.ccdddd.ddeeggeecccc..AA....ddddffeeeeeecccccc";
  const std::string give_up = "222.222.222.00000000";
  const std::string scale = "0123456abcdefgABCDE";
  struct Case {
    std::string text;
    void (*play)();
  } cases[] = {
      {b, play_holing_tune},        {a, play_holing_tune},
      {b, play_holing_tune},        {c, play_holing_tune},
      {give_up, play_give_up_tune}, {scale, [] { play_tune("0123456abcdefgABCDE"); }},
  };
  for (const Case& tune : cases) {
    speaker.clear();
    const uint64_t start = frame_count();
    tune.play();
    EXPECT_EQ(speaker.events(), expected_tune(tune.text, start)) << tune.text;
    EXPECT_EQ(frame_count() - start, 6 * tune.text.size()) << tune.text;
  }
}

}  // namespace
