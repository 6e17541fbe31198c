/*
 * Plays a sound by looking up its row in one table, deciding from the option bits whether it is
 * heard, and running the tone, buzz or tune that its form names. A call returns only after the
 * sound's frames have been waited out, so silent sounds keep the game's pace too. The one piece of
 * state is the holing counter, which moves on at each holing tune, heard or not, and can be read
 * out and set again for a saved round.
 */
#include "sound/sound.h"

#include <iterator>

#include "platform/platform.h"
#include "state/game_state.h"

namespace {

constexpr uint32_t kDivisorClock = 1190000;
// About 129 Hz, as 1190000 / 9200.
constexpr uint16_t kBuzzDivisor = 9200;
constexpr int16_t kBuzzFrames = 4;
constexpr uint16_t kNoteFrames = 6;
constexpr uint16_t kBeepFrequency = 3500;
constexpr uint16_t kHolingTunes = 5;

// What lets a sound be heard besides an option bit of its own.
constexpr uint8_t kAnyOption = 0;       // any sound option on
constexpr uint8_t kAlwaysHeard = 0xFF;  // whatever the options

// The holing tunes are played in turn: B, A, B, C, then A, B, A, B, C over
// and over.
constexpr const char* kHolingTuneA = "CCCBDDCCBBCCggeeddccee..eeeeeeeedddfeeeeeeeeeeee";
constexpr const char* kHolingTuneB = "ccc.ccc..eeddcceee.eee..ggffeefff.fff";
constexpr const char* kHolingTuneC = "66cccc.ccdddd.ddeeggeecccc..AA....ddddffeeeeeecccccc";
constexpr const char* kGiveUpTune = "222.222.222.00000000";

enum class Form : uint8_t { Tone, Buzz, Tune, HolingTunes };

struct SoundEntry {
  Sound sound;
  uint8_t option;  // the game.SoundOptions bit that gates it, or one of the two above
  Form form;
  int32_t frequency;  // a tone's, in Hz; 0: the play sets it
  uint16_t frames;    // a tone's
  const char* tune;
};

constexpr SoundEntry kSounds[] = {
    {Sound::BallHit, kSoundBallHit, Form::Tone, 0, 4, nullptr},
    {Sound::MissedBall, kAlwaysHeard, Form::Buzz, 0, 0, nullptr},
    {Sound::TreeHit, kSoundTreeHit, Form::Tone, 120, 4, nullptr},
    {Sound::LipOut, kAnyOption, Form::Tone, 120, 4, nullptr},
    {Sound::Holed, kAnyOption, Form::HolingTunes, 0, 0, nullptr},
    {Sound::GiveUp, kSoundGiveUp, Form::Tune, 0, 0, kGiveUpTune},
    {Sound::MeterRanOut, kAlwaysHeard, Form::Buzz, 0, 0, nullptr},
    {Sound::FlightTimeLimit, kAnyOption, Form::Tone, 240, 4, nullptr},
    {Sound::UnknownKey, kAnyOption, Form::Tone, 120, 4, nullptr},
    {Sound::Refused, kAlwaysHeard, Form::Tone, 120, 4, nullptr},
};

struct Note {
  char symbol;
  uint16_t frequency;
};

constexpr Note kNotes[] = {
    {'0', 110}, {'1', 123}, {'2', 131}, {'3', 147}, {'4', 165}, {'5', 175}, {'6', 196},
    {'a', 220}, {'b', 247}, {'c', 262}, {'d', 294}, {'e', 330}, {'f', 349}, {'g', 392},
    {'A', 440}, {'B', 494}, {'C', 524}, {'D', 587}, {'E', 659},
};

uint16_t holing_counter = 0;

// Compares each row with its index, because entry_of uses the enum value as the index and does not
// search.
constexpr bool in_table_order() {
  for (size_t i = 0; i < std::size(kSounds); ++i) {
    if (kSounds[i].sound != static_cast<Sound>(i)) return false;
  }
  return true;
}
static_assert(in_table_order(), "kSounds lists every sound in the order of the enum");

const SoundEntry& entry_of(Sound sound) { return kSounds[static_cast<uint8_t>(sound)]; }

uint16_t note_frequency(char symbol) {
  for (const Note& note : kNotes) {
    if (note.symbol == symbol) return note.frequency;
  }
  // A symbol outside the table sounds at 3500 Hz instead of being skipped.
  return kBeepFrequency;
}

// A frequency of 0 or below has no timer divisor: it stays silent and still
// takes its frames.
void tone(int32_t frequency, uint16_t frames, bool heard) {
  const bool audible = heard && frequency > 0;
  // The divisor is rounded down: 120 Hz gives 1190000 / 120 = 9916.
  if (audible) speaker_on(static_cast<uint16_t>(kDivisorClock / static_cast<uint32_t>(frequency)));
  for (uint16_t i = 0; i < frames; ++i) wait_retrace();
  if (audible) speaker_off();
}

// Takes no heard flag, since both rows of this form are always heard.
void buzz() {
  speaker_on(kBuzzDivisor);
  wait_frames(kBuzzFrames);
  speaker_off();
}

// Every symbol lasts six frames, a dot being a rest, so the 20 symbols of the give-up tune take
// 120 frames.
void tune(const char* notes, bool heard) {
  for (; *notes; ++notes) {
    if (*notes == '.') {
      wait_frames(kNoteFrames);
    } else {
      tone(note_frequency(*notes), kNoteFrames, heard);
    }
  }
}

const char* next_holing_tune() {
  // The counter steps before the choice: from 0 it goes to 1 (B), 2 (A), 3 (B), 4 (C), then wraps
  // to 0 (A).
  holing_counter =
      holing_counter >= kHolingTunes - 1 ? 0 : static_cast<uint16_t>(holing_counter + 1);
  if (holing_counter == 4) return kHolingTuneC;
  return holing_counter % 2 == 0 ? kHolingTuneA : kHolingTuneB;
}

}  // namespace

bool sound_heard(Sound sound) {
  const uint8_t option = entry_of(sound).option;
  if (option == kAlwaysHeard) return true;
  if (option == kAnyOption) return game.SoundOptions != 0;
  // With SoundOptions at 1 the tree hit is heard and the ball hit is not, while the lip-out needs
  // just a nonzero value.
  return (game.SoundOptions & option) != 0;
}

// The ball hit's row holds 0, so it needs the other overload to be audible.
void play_sound(Sound sound) { play_sound(sound, entry_of(sound).frequency); }

void play_sound(Sound sound, int32_t frequency) {
  const SoundEntry& entry = entry_of(sound);
  const bool heard = sound_heard(sound);
  if (!heard && entry.option != kAnyOption) return;
  switch (entry.form) {
    case Form::Tone: tone(frequency, entry.frames, heard); break;
    case Form::Buzz: buzz(); break;
    case Form::Tune: tune(entry.tune, heard); break;
    case Form::HolingTunes: tune(next_holing_tune(), heard); break;
  }
}

uint16_t holing_tune_counter() { return holing_counter; }

void set_holing_tune_counter(uint16_t counter) {
  // An out-of-range counter becomes 0, which makes B the next tune.
  holing_counter = counter < kHolingTunes ? counter : 0;
}

void reset_sound() { holing_counter = 0; }
