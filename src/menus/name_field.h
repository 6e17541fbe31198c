// The name entry field of the player setup.
#pragma once

#include <cstdint>

// Edits text (at least 9 characters, the first already set) at the byte
// offset position in the given fill bytes until Enter; returns its length,
// 0 to 8. Accepts digits, letters (kept in lower case) and full stops.
int16_t edit_name_field(uint16_t position, char* text, uint8_t background, uint8_t ink);
