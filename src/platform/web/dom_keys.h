// The browser's keys: which PC key a KeyboardEvent stands for, and how key
// events become the game's key codes through the PC keyboard table, as the
// window's do. KeyboardEvent.code names a key by its place on the keyboard,
// as the PC's scan codes do; KeyboardEvent.key is what the layout types.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/pc_keyboard.h"

// Modifier and lock bits of a key event, as the page passes them.
inline constexpr unsigned kDomShift = 1;
inline constexpr unsigned kDomCtrl = 2;
inline constexpr unsigned kDomAlt = 4;
inline constexpr unsigned kDomNumLock = 8;
inline constexpr unsigned kDomCapsLock = 16;
inline constexpr unsigned kDomAltGraph = 32;

// The PC key pressed, with the event's modifiers and lock states; nothing for
// keys the PC keyboard did not have. A letter is the one the layout types on
// the key, so Ctrl and Alt combinations follow the letters the player sees.
std::optional<PcKeyPress> pc_press_for_dom(std::string_view code, std::string_view key,
                                           unsigned modifiers);

// Characters come from what the layout types, everything else from the PC
// table, so that `+`, `?` and the like work on every layout.
class DomKeyboard {
 public:
  // A key went down: the code to deliver, if any.
  std::optional<uint8_t> key_down(std::string_view code, std::string_view key, unsigned modifiers);
  // A key went up: releasing Alt delivers a code typed on the keypad.
  std::optional<uint8_t> key_up(std::string_view code, unsigned modifiers);

 private:
  PcKeyboard keyboard_;
};
