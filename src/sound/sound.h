// Tones, the buzz and note-string tunes on the speaker.
#pragma once

#include <cstdint>

// A frequency of 0 or below is silent and still takes its frames.
void play_tone(int32_t frequency, uint16_t frames);
void buzz();
void play_tune(const char* tune);
void play_holing_tune();
void play_give_up_tune();

void reset_sound();
