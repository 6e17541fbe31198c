// The name entry field of the player setup, and of a course added to the list.
#pragma once

#include <cstdint>

// Player names keep digits, letters in lower case and full stops; course
// names digits and letters in upper case.
enum class NameKind : uint8_t { Player, Course };

// Edits text (at least 9 characters, the first length already set) at the
// byte offset position in the given fill bytes until Enter; returns its
// length, 0 to 8.
int16_t edit_name_field(uint16_t position, char* text, uint8_t background, uint8_t ink,
                        NameKind kind = NameKind::Player, int16_t length = 1);
