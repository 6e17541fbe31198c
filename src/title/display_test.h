// The test of the display adapter's 16-colour mode.
#pragma once

#include <cstdint>

// Bit i is set when the byte at address, read from plane i, has a bit of mask.
uint8_t ega_read_planes(uint8_t mask, uint16_t address);
// Shows 16 colour bars when the adapter reads back what was written, else
// says it cannot; returns to the graphics mode with the menu palette.
void run_display_test();
