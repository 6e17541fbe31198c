#include "platform/sdl/key_map.h"

#include "platform/platform.h"

namespace {

struct KeyCode {
  SDL_Scancode key;
  uint8_t code;
};

constexpr KeyCode kControlKeys[] = {
    {SDL_SCANCODE_RETURN, kKeyEnter},  {SDL_SCANCODE_KP_ENTER, kKeyEnter},
    {SDL_SCANCODE_ESCAPE, kKeyEsc},    {SDL_SCANCODE_BACKSPACE, kKeyBackspace},
    {SDL_SCANCODE_TAB, kKeyTab},       {SDL_SCANCODE_HOME, kKeyHome},
    {SDL_SCANCODE_UP, kKeyUp},         {SDL_SCANCODE_PAGEUP, kKeyPgUp},
    {SDL_SCANCODE_LEFT, kKeyLeft},     {SDL_SCANCODE_RIGHT, kKeyRight},
    {SDL_SCANCODE_END, kKeyEnd},       {SDL_SCANCODE_DOWN, kKeyDown},
    {SDL_SCANCODE_PAGEDOWN, kKeyPgDn},
};

// The keypad's cursor functions, as the PC gives them with NumLock off.
constexpr KeyCode kKeypadCursor[] = {
    {SDL_SCANCODE_KP_7, kKeyHome}, {SDL_SCANCODE_KP_8, kKeyUp},    {SDL_SCANCODE_KP_9, kKeyPgUp},
    {SDL_SCANCODE_KP_4, kKeyLeft}, {SDL_SCANCODE_KP_6, kKeyRight}, {SDL_SCANCODE_KP_1, kKeyEnd},
    {SDL_SCANCODE_KP_2, kKeyDown}, {SDL_SCANCODE_KP_3, kKeyPgDn},
};

template <size_t N>
std::optional<uint8_t> look_up(const KeyCode (&table)[N], SDL_Scancode key) {
  for (const KeyCode& entry : table) {
    if (entry.key == key) return entry.code;
  }
  return std::nullopt;
}

}  // namespace

std::optional<uint8_t> key_code_for(SDL_Scancode key, uint16_t modifiers) {
  if (const auto code = look_up(kControlKeys, key)) return code;
  // Shift inverts NumLock on the keypad, as on the PC; with digits on, the
  // digit arrives as typed text.
  const bool digits = ((modifiers & KMOD_NUM) != 0) != ((modifiers & KMOD_SHIFT) != 0);
  if (digits) return std::nullopt;
  return look_up(kKeypadCursor, key);
}

std::optional<uint8_t> typed_key_code(char byte) {
  const auto code = static_cast<uint8_t>(byte);
  if (code < 0x20 || code > 0x7E) return std::nullopt;
  return code;
}

DesktopCommand desktop_command_for(SDL_Scancode key, uint16_t modifiers) {
  if (key == SDL_SCANCODE_F11) return DesktopCommand::ToggleFullscreen;
  if (key == SDL_SCANCODE_F12) return DesktopCommand::Screenshot;
  const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
  if (enter && (modifiers & KMOD_ALT)) return DesktopCommand::ToggleFullscreen;
  return DesktopCommand::None;
}
