#include "sound/sound.h"

#include "platform/platform.h"
#include "state/game_state.h"

namespace {

constexpr uint32_t kDivisorClock = 1190000;
constexpr uint16_t kBuzzDivisor = 9200;
constexpr int16_t kBuzzFrames = 4;
constexpr uint16_t kNoteFrames = 6;
constexpr uint16_t kBeepFrequency = 3500;
constexpr uint16_t kHolingTunes = 5;

constexpr const char* kHolingTuneA = "CCCBDDCCBBCCggeeddccee..eeeeeeeedddfeeeeeeeeeeee";
constexpr const char* kHolingTuneB = "ccc.ccc..eeddcceee.eee..ggffeefff.fff";
constexpr const char* kHolingTuneC = "66cccc.ccdddd.ddeeggeecccc..AA....ddddffeeeeeecccccc";
constexpr const char* kGiveUpTune = "222.222.222.00000000";

struct Note {
  char symbol;
  uint16_t frequency;
};

constexpr Note kNotes[] = {
    {'0', 110}, {'1', 123}, {'2', 131}, {'3', 147}, {'4', 165}, {'5', 175}, {'6', 196},
    {'a', 220}, {'b', 247}, {'c', 262}, {'d', 294}, {'e', 330}, {'f', 349}, {'g', 392},
    {'A', 440}, {'B', 494}, {'C', 524}, {'D', 587}, {'E', 659},
};

uint16_t note_frequency(char symbol) {
  for (const Note& note : kNotes) {
    if (note.symbol == symbol) return note.frequency;
  }
  return kBeepFrequency;
}

uint16_t holing_counter = 0;

}  // namespace

// A frequency of 0 or below has no timer divisor: it stays silent and still
// takes its frames.
void play_tone(int32_t frequency, uint16_t frames) {
  const bool audible = game.SoundOptions != 0 && frequency > 0;
  if (audible) speaker_on(static_cast<uint16_t>(kDivisorClock / static_cast<uint32_t>(frequency)));
  for (uint16_t i = 0; i < frames; ++i) wait_retrace();
  if (audible) speaker_off();
}

void buzz() {
  speaker_on(kBuzzDivisor);
  wait_frames(kBuzzFrames);
  speaker_off();
}

void play_tune(const char* tune) {
  for (; *tune; ++tune) {
    if (*tune == '.') {
      wait_frames(kNoteFrames);
    } else {
      play_tone(note_frequency(*tune), kNoteFrames);
    }
  }
}

void play_holing_tune() {
  holing_counter =
      holing_counter >= kHolingTunes - 1 ? 0 : static_cast<uint16_t>(holing_counter + 1);
  if (holing_counter == 4) {
    play_tune(kHolingTuneC);
  } else if (holing_counter % 2 == 0) {
    play_tune(kHolingTuneA);
  } else {
    play_tune(kHolingTuneB);
  }
}

void play_give_up_tune() {
  if (game.SoundOptions & kSoundGiveUp) play_tune(kGiveUpTune);
}

void reset_sound() { holing_counter = 0; }
