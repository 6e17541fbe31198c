#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/platform.h"
#include "platform/sdl/key_map.h"

namespace {

constexpr uint16_t kNone = KMOD_NONE, kNum = KMOD_NUM, kShift = KMOD_LSHIFT, kAlt = KMOD_LALT;

struct KeyCase {
  SDL_Scancode key;
  uint16_t modifiers;
  std::optional<uint8_t> code;
};

TEST(WindowKeys, KeysWithoutCharactersGiveTheGamesCodes) {
  const KeyCase cases[] = {
      {SDL_SCANCODE_RETURN, kNone, kKeyEnter},
      {SDL_SCANCODE_KP_ENTER, kNum, kKeyEnter},
      {SDL_SCANCODE_ESCAPE, kNone, kKeyEsc},
      {SDL_SCANCODE_BACKSPACE, kNone, kKeyBackspace},
      {SDL_SCANCODE_TAB, kShift, kKeyTab},
      {SDL_SCANCODE_HOME, kNum, kKeyHome},
      {SDL_SCANCODE_UP, kNone, kKeyUp},
      {SDL_SCANCODE_PAGEUP, kNone, kKeyPgUp},
      {SDL_SCANCODE_LEFT, kNone, kKeyLeft},
      {SDL_SCANCODE_RIGHT, kNone, kKeyRight},
      {SDL_SCANCODE_END, kNone, kKeyEnd},
      {SDL_SCANCODE_DOWN, kNone, kKeyDown},
      {SDL_SCANCODE_PAGEDOWN, kNone, kKeyPgDn},
      // The keypad's cursor functions with NumLock off, or with Shift and NumLock on.
      {SDL_SCANCODE_KP_7, kNone, kKeyHome},
      {SDL_SCANCODE_KP_8, kNone, kKeyUp},
      {SDL_SCANCODE_KP_9, kNone, kKeyPgUp},
      {SDL_SCANCODE_KP_4, kNone, kKeyLeft},
      {SDL_SCANCODE_KP_6, kNone, kKeyRight},
      {SDL_SCANCODE_KP_1, kNone, kKeyEnd},
      {SDL_SCANCODE_KP_2, kNone, kKeyDown},
      {SDL_SCANCODE_KP_3, kNum | kShift, kKeyPgDn},
      // Digits on the keypad, characters and the space bar arrive as text:
      // a code here as well would deliver the key twice.
      {SDL_SCANCODE_KP_7, kNum, std::nullopt},
      {SDL_SCANCODE_KP_3, kShift, std::nullopt},
      {SDL_SCANCODE_KP_5, kNone, std::nullopt},
      {SDL_SCANCODE_KP_PLUS, kNone, std::nullopt},
      {SDL_SCANCODE_A, kNone, std::nullopt},
      {SDL_SCANCODE_1, kShift, std::nullopt},
      {SDL_SCANCODE_SPACE, kNone, std::nullopt},
      {SDL_SCANCODE_F12, kNone, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(key_code_for(c.key, c.modifiers), c.code)
        << SDL_GetScancodeName(c.key) << " mod " << c.modifiers;
  }
}

TEST(WindowKeys, TypedTextGivesPrintableAsciiOnly) {
  for (const char c : std::string_view(" +?=_-azAZ09~!")) {
    EXPECT_EQ(typed_key_code(c), static_cast<uint8_t>(c)) << c;
  }
  // Control characters and the bytes of non-ASCII letters are not game keys.
  for (const char c : std::string_view("\t\r\x7f\xc3\xa9"))
    EXPECT_EQ(typed_key_code(c), std::nullopt);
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
