// The window's keys: which PC key an SDL key stands for, which keys the
// window keeps for itself, and how key and text events become the game's key
// codes, each press once.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/pc_keyboard.h"

// The PC key pressed, with the event's modifiers and lock states; nothing for
// keys the PC keyboard did not have. A letter is the one the layout puts on
// the key, so Ctrl and Alt combinations follow the letters the player sees.
std::optional<PcKeyPress> pc_press_for(const SDL_Keysym& key);

enum class DesktopCommand { None, ToggleFullscreen, Screenshot };
// Keys the window keeps for itself; they never reach the game.
DesktopCommand desktop_command_for(SDL_Scancode key, uint16_t modifiers);

// Characters come from the text the layout types, everything else from the PC
// table: a press that gives a code of its own drops the text it types, so no
// press reaches the game twice.
class WindowKeyboard {
 public:
  // A key went down (or repeats, held); text_typed is the text the desktop
  // types for it (the text event queued right behind it, if any). Returns
  // the code to deliver now, if any.
  std::optional<uint8_t> key_down(const SDL_Keysym& key, bool repeat, std::string_view text_typed);
  // A key went up: releasing Alt delivers a code typed on the keypad.
  std::optional<uint8_t> key_up(const SDL_Keysym& key);
  // The codes of typed text that belongs to a character key.
  std::string text(const char* utf8) const;
  // The window lost the keyboard: keys held meanwhile are forgotten.
  void reset();

 private:
  PcKeyboard keyboard_;
  bool take_text_ = true;
};
