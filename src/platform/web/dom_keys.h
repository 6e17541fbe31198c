// Browser key events as the PC keyboard: KeyboardEvent.code names a key by
// its place on the keyboard, which is what the PC's scan codes name too.
// Pure functions, so the mapping reads as a table and tests run natively.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Modifier bits of a key event, as the page passes them.
inline constexpr unsigned kDomShift = 1;
inline constexpr unsigned kDomCtrl = 2;
inline constexpr unsigned kDomAlt = 4;

// The PC scan code of the key at KeyboardEvent.code (set 1, as the BIOS
// reports it); nothing for keys the PC keyboard did not have.
std::optional<uint8_t> pc_scan_code(std::string_view code);

// The game's code for a key event: a printable character the layout typed
// (KeyboardEvent.key of one ASCII character, without Ctrl or Alt), else the
// code of the key itself. Nothing for keys that give the game no code.
std::optional<uint8_t> dom_key_code(std::string_view code, std::string_view key,
                                    unsigned modifiers);
