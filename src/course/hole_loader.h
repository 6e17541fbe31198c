// Finding, unscrambling and parsing hole files, and stepping their names.
#pragma once

#include <cstdint>

void load_hole(const char* name);
void advance_hole_name(char* name);
char unscramble_char(char stored);
void extend_bounds(int16_t x, int16_t y);
