// The two keyboard idioms of the game: flush the queue, and wait for a key.
#pragma once

#include <cstdint>

void flush_keys();
// Waits for a key without touching the generator.
uint8_t wait_key();
