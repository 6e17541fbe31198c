// Every sound of the game: tones, the buzz and note-string tunes on the
// speaker, each gated by the sound option the table in sound.cpp gives it.
#pragma once

#include <cstdint>

enum class Sound : uint8_t {
  BallHit,          // the club meets the ball; lower the worse the accuracy
  MissedBall,       // the buzz
  TreeHit,          // the ball hits a tree, in the air or rolling
  LipOut,           // the ball lips out of the cup
  Holed,            // the holing tunes, in turn
  GiveUp,           // a hole closed at the stroke limit
  MeterRanOut,      // the buzz
  FlightTimeLimit,  // the flight time is already at its limit
  UnknownKey,       // a key without a meaning during play
  Refused,          // a course the course screen cannot add; heard before the sound setup
};

// Whether the sound options let the sound be heard. One gated by an option
// of its own is not played at all when that option is off; any other sound
// not heard still takes its frames, in silence.
bool sound_heard(Sound sound);
void play_sound(Sound sound);
// A tone whose pitch the play sets (the ball hit's); a frequency of 0 or
// below is silent and still takes its frames.
void play_sound(Sound sound, int32_t frequency);

// Which holing tune plays next, as a saved round keeps it.
uint16_t holing_tune_counter();
void set_holing_tune_counter(uint16_t counter);

void reset_sound();
