// Placeholder until the hole-file reader lands: no hole can be found.
#include "course/hole_loader.h"

#include "core/game_state.h"

void load_hole(const char*) { game.quit = 1; }
void advance_hole_name(char*) {}
char unscramble_char(char stored) { return stored; }
void extend_bounds(int16_t, int16_t) {}
