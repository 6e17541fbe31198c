// Which game key code, or which desktop command, a key press stands for.
// Pure functions of the key and its modifiers, so the mapping reads as a table.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>

// The code of a key that types no character. Characters, the space bar and
// the keypad digits come as text instead (typed_key_code), so that every
// layout gives what its keys show.
std::optional<uint8_t> key_code_for(SDL_Scancode key, uint16_t modifiers);

// The code of one byte of typed text: printable ASCII only.
std::optional<uint8_t> typed_key_code(char byte);

enum class DesktopCommand { None, ToggleFullscreen, Screenshot };
// Keys the window keeps for itself; they never reach the game.
DesktopCommand desktop_command_for(SDL_Scancode key, uint16_t modifiers);
