/*
 * Shifts the shared random state left within 15 bits, setting bit 0 when bits 14 and 13 agree: 858
 * gives 1717.
 */
#include "state/random.h"

#include <cmath>

#include "state/game_state.h"

void step_random() {
  const uint16_t state = game.random_state;
  const bool b14 = (state >> 14) & 1;
  const bool b13 = (state >> 13) & 1;
  uint16_t next = static_cast<uint16_t>((state << 1) & 0x7FFE);
  if (b14 == b13) next |= 1;
  game.random_state = next;
}

double game_sqrt(double value) { return value > 0.0 ? std::sqrt(value) : 0.0; }
