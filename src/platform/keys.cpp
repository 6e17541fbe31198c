/*
 * Both loops poll peek_key, whose low byte is 0xFF when no key waits.
 */
#include "platform/keys.h"

#include "platform/platform.h"

void flush_keys() {
  while ((peek_key() & 0xFF) != 0xFF) read_key();
}

uint8_t wait_key() {
  while ((peek_key() & 0xFF) == 0xFF) {
  }
  return read_key();
}
