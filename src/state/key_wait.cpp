/*
 * Waits for a key, taking a low byte of 0xFF as none.
 */
#include "state/key_wait.h"

#include "platform/platform.h"
#include "state/random.h"

uint8_t wait_key_stepping_random() {
  while ((peek_key() & 0xFF) == 0xFF) step_random();
  return read_key();
}
