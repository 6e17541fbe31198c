#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/sdl/key_map.h"

namespace {

constexpr uint16_t kNone = KMOD_NONE, kNum = KMOD_NUM, kShift = KMOD_LSHIFT, kCtrl = KMOD_LCTRL,
                   kAlt = KMOD_LALT, kAltGr = KMOD_RALT;

SDL_Keysym keysym(SDL_Scancode key, uint16_t modifiers, SDL_Keycode sym = 0) {
  return {key, sym != 0 ? sym : SDL_SCANCODE_TO_KEYCODE(key), modifiers, 0};
}

// One press as the window sees it: the key event, then the text the desktop
// types for it. Returns every code the game receives for it.
std::string press(WindowKeyboard& keys, const SDL_Keysym& key, std::string_view typed) {
  std::string codes;
  if (const auto code = keys.key_down(key, false, typed)) codes += static_cast<char>(*code);
  codes += keys.text(std::string(typed).c_str());
  return codes;
}

struct KeyCase {
  SDL_Scancode key;
  uint16_t modifiers;
  SDL_Keycode sym;         // the layout's key, where it matters
  std::string_view typed;  // what the desktop types with it
  std::string_view codes;  // what the game receives
};

TEST(WindowKeys, EveryPressReachesTheGameOnceWithThePcsCode) {
  const KeyCase cases[] = {
      {SDL_SCANCODE_RETURN, kNone, 0, "", "\r"},
      {SDL_SCANCODE_KP_ENTER, kNum, 0, "", "\r"},
      {SDL_SCANCODE_ESCAPE, kNone, 0, "", "\x1b"},
      {SDL_SCANCODE_BACKSPACE, kNone, 0, "", "\b"},
      {SDL_SCANCODE_TAB, kNone, 0, "", "\t"},
      {SDL_SCANCODE_TAB, kShift, 0, "", "\x8f"},
      // The cursor block, whatever NumLock and Shift say.
      {SDL_SCANCODE_HOME, kNum, 0, "", "\xc7"},
      {SDL_SCANCODE_UP, kNone, 0, "", "\xc8"},
      {SDL_SCANCODE_PAGEUP, kShift, 0, "", "\xc9"},
      {SDL_SCANCODE_LEFT, kNone, 0, "", "\xcb"},
      {SDL_SCANCODE_RIGHT, kNone, 0, "", "\xcd"},
      {SDL_SCANCODE_END, kNone, 0, "", "\xcf"},
      {SDL_SCANCODE_DOWN, kNone, 0, "", "\xd0"},
      {SDL_SCANCODE_PAGEDOWN, kNone, 0, "", "\xd1"},
      {SDL_SCANCODE_INSERT, kNone, 0, "", "\xd2"},
      {SDL_SCANCODE_DELETE, kNum, 0, "", "\xd3"},
      {SDL_SCANCODE_HOME, kCtrl, 0, "", "\xf7"},
      // The keypad: cursor keys with NumLock off, or with Shift and NumLock on;
      // its digits arrive as text.
      {SDL_SCANCODE_KP_7, kNone, 0, "", "\xc7"},
      {SDL_SCANCODE_KP_9, kNone, 0, "", "\xc9"},
      {SDL_SCANCODE_KP_4, kNone, 0, "", "\xcb"},
      {SDL_SCANCODE_KP_3, kNum | kShift, 0, "", "\xd1"},
      {SDL_SCANCODE_KP_7, kNum, 0, "7", "7"},
      {SDL_SCANCODE_KP_3, kShift, 0, "3", "3"},
      {SDL_SCANCODE_KP_5, kNone, 0, "", "\xfe"},
      {SDL_SCANCODE_KP_PLUS, kNone, 0, "+", "+"},
      // Characters by what the layout types.
      {SDL_SCANCODE_A, kNone, SDLK_a, "a", "a"},
      {SDL_SCANCODE_1, kShift, 0, "!", "!"},
      {SDL_SCANCODE_SLASH, kShift, 0, "_", "_"},
      {SDL_SCANCODE_SPACE, kNone, 0, " ", " "},
      {SDL_SCANCODE_NONUSBACKSLASH, kShift, 0, ">", ">"},
      // Keys with no ASCII code.
      {SDL_SCANCODE_F1, kNone, 0, "", "\xbb"},
      {SDL_SCANCODE_F1, kShift, 0, "", "\xd4"},
      {SDL_SCANCODE_F1, kAlt, 0, "", "\xe8"},
      {SDL_SCANCODE_F10, kCtrl, 0, "", "\xe7"},
      // Ctrl and Alt: the table's code, never the text the desktop types too.
      {SDL_SCANCODE_A, kCtrl, SDLK_a, "", "\x01"},
      {SDL_SCANCODE_M, kCtrl | kShift, SDLK_m, "", "\r"},
      {SDL_SCANCODE_1, kCtrl, 0, "1", "\xfe"},
      {SDL_SCANCODE_A, kAlt, SDLK_a, "a", "\x9e"},
      {SDL_SCANCODE_8, kAlt, 0, "8", "\xfe"},
      {SDL_SCANCODE_SPACE, kAlt, 0, " ", " "},
      {SDL_SCANCODE_SPACE, kCtrl, 0, "", " "},
      {SDL_SCANCODE_NONUSBACKSLASH, kCtrl, 0, "<", ""},
      // Letters follow the layout (the A key of a French keyboard is the PC's Q).
      {SDL_SCANCODE_Q, kCtrl, SDLK_a, "", "\x01"},
      {SDL_SCANCODE_SEMICOLON, kAlt, SDLK_m, "m", "\xb2"},
      // Right Alt typing another character is AltGr; else it is Alt.
      {SDL_SCANCODE_Q, kAltGr, SDLK_q, "@", "@"},
      {SDL_SCANCODE_A, kAltGr | kShift, SDLK_a, "A", "\x9e"},
      // Shift and lock keys, and keys the PC did not have, give nothing.
      {SDL_SCANCODE_LSHIFT, kShift, 0, "", ""},
      {SDL_SCANCODE_NUMLOCKCLEAR, kNum, 0, "", ""},
      {SDL_SCANCODE_LGUI, kNone, 0, "", ""},
      {SDL_SCANCODE_F12, kNone, 0, "", ""},
      {SDL_SCANCODE_PAUSE, kNone, 0, "", ""},
  };
  for (const KeyCase& c : cases) {
    WindowKeyboard keys;
    EXPECT_EQ(press(keys, keysym(c.key, c.modifiers, c.sym), c.typed), c.codes)
        << SDL_GetScancodeName(c.key) << " mod " << c.modifiers << " typed '" << c.typed << "'";
  }
}

TEST(WindowKeys, AltAndKeypadDigitsTypeACodeWhenAltIsReleased) {
  WindowKeyboard keys;
  EXPECT_EQ(press(keys, keysym(SDL_SCANCODE_LALT, kAlt), ""), "");
  EXPECT_EQ(press(keys, keysym(SDL_SCANCODE_KP_6, kAlt | kNum), "6"), "");
  EXPECT_EQ(press(keys, keysym(SDL_SCANCODE_KP_5, kAlt), ""), "");
  // Right Alt let go while left Alt is still held ends nothing.
  EXPECT_EQ(keys.key_up(keysym(SDL_SCANCODE_RALT, kAlt)), std::nullopt);
  EXPECT_EQ(keys.key_up(keysym(SDL_SCANCODE_KP_5, kAlt)), std::nullopt);
  EXPECT_EQ(keys.key_up(keysym(SDL_SCANCODE_LALT, kNone)), 'A');
  EXPECT_EQ(keys.key_up(keysym(SDL_SCANCODE_LALT, kNone)), std::nullopt);
  // Leaving the window forgets a number half typed.
  press(keys, keysym(SDL_SCANCODE_KP_1, kAlt), "");
  keys.reset();
  EXPECT_EQ(keys.key_up(keysym(SDL_SCANCODE_LALT, kNone)), std::nullopt);
}

TEST(WindowKeys, AHeldInsertGivesOneCodeAsOnThePc) {
  WindowKeyboard keys;
  EXPECT_EQ(keys.key_down(keysym(SDL_SCANCODE_INSERT, kNone), false, ""), 0xD2);
  EXPECT_EQ(keys.key_down(keysym(SDL_SCANCODE_INSERT, kNone), true, ""), std::nullopt);
  EXPECT_EQ(keys.key_down(keysym(SDL_SCANCODE_DOWN, kNone), true, ""), 0xD0);
}

TEST(WindowKeys, TypedTextGivesPrintableAsciiOnly) {
  WindowKeyboard keys;
  EXPECT_EQ(keys.text(" +?=_-azAZ09~!"), " +?=_-azAZ09~!");
  // Control characters and the bytes of non-ASCII letters are not game keys.
  EXPECT_EQ(keys.text("\t\r\x7f\xc3\xa9"), "");
  // Text after a key that gave its own code belongs to that key; the next
  // key, or leaving the window, takes text again.
  keys.key_down(keysym(SDL_SCANCODE_A, kAlt, SDLK_a), false, "a");
  EXPECT_EQ(keys.text("a"), "");
  keys.reset();
  EXPECT_EQ(keys.text("a"), "a");
}

TEST(WindowKeys, DesktopKeysAreKeptFromTheGame) {
  const struct {
    SDL_Scancode key;
    uint16_t modifiers;
    DesktopCommand command;
  } cases[] = {
      {SDL_SCANCODE_F11, kNone, DesktopCommand::ToggleFullscreen},
      {SDL_SCANCODE_RETURN, kAlt, DesktopCommand::ToggleFullscreen},
      {SDL_SCANCODE_KP_ENTER, KMOD_RALT, DesktopCommand::ToggleFullscreen},
      {SDL_SCANCODE_F12, kShift, DesktopCommand::Screenshot},
      {SDL_SCANCODE_RETURN, kShift, DesktopCommand::None},
      {SDL_SCANCODE_F10, kNone, DesktopCommand::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(desktop_command_for(c.key, c.modifiers), c.command) << SDL_GetScancodeName(c.key);
  }
}

}  // namespace
