/*
 * Turns SDL key and text events into the game's key codes, taking each press either from the PC
 * table or from the text typed with it. key_down makes that choice and leaves it in take_text_,
 * and text then keeps or drops the characters that follow, so key_down has to run before the text
 * of the same press. The PC keyboard state in keyboard_ lives across events, which lets key_up
 * deliver a code typed with Alt on the keypad.
 */
#include "platform/sdl/key_map.h"

#include <cctype>

namespace {

struct KeyEntry {
  // A position on the keyboard, not the character the layout puts there.
  SDL_Scancode sdl;
  PcKey pc;
};

// The keys of the PC keyboard, with the later keyboards' copies of them
// (right Ctrl and Alt, keypad Enter and /) and the ISO keyboard's key beside
// Enter, which stands where the PC's backslash did.
constexpr KeyEntry kPcKeys[] = {
    {SDL_SCANCODE_ESCAPE, PcKey::Esc},
    {SDL_SCANCODE_1, PcKey::Digit1},
    {SDL_SCANCODE_2, PcKey::Digit2},
    {SDL_SCANCODE_3, PcKey::Digit3},
    {SDL_SCANCODE_4, PcKey::Digit4},
    {SDL_SCANCODE_5, PcKey::Digit5},
    {SDL_SCANCODE_6, PcKey::Digit6},
    {SDL_SCANCODE_7, PcKey::Digit7},
    {SDL_SCANCODE_8, PcKey::Digit8},
    {SDL_SCANCODE_9, PcKey::Digit9},
    {SDL_SCANCODE_0, PcKey::Digit0},
    {SDL_SCANCODE_MINUS, PcKey::Minus},
    {SDL_SCANCODE_EQUALS, PcKey::Equals},
    {SDL_SCANCODE_BACKSPACE, PcKey::Backspace},
    {SDL_SCANCODE_TAB, PcKey::Tab},
    {SDL_SCANCODE_Q, PcKey::Q},
    {SDL_SCANCODE_W, PcKey::W},
    {SDL_SCANCODE_E, PcKey::E},
    {SDL_SCANCODE_R, PcKey::R},
    {SDL_SCANCODE_T, PcKey::T},
    {SDL_SCANCODE_Y, PcKey::Y},
    {SDL_SCANCODE_U, PcKey::U},
    {SDL_SCANCODE_I, PcKey::I},
    {SDL_SCANCODE_O, PcKey::O},
    {SDL_SCANCODE_P, PcKey::P},
    {SDL_SCANCODE_LEFTBRACKET, PcKey::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, PcKey::RightBracket},
    {SDL_SCANCODE_RETURN, PcKey::Enter},
    {SDL_SCANCODE_KP_ENTER, PcKey::Enter},
    {SDL_SCANCODE_LCTRL, PcKey::Ctrl},
    {SDL_SCANCODE_RCTRL, PcKey::Ctrl},
    {SDL_SCANCODE_A, PcKey::A},
    {SDL_SCANCODE_S, PcKey::S},
    {SDL_SCANCODE_D, PcKey::D},
    {SDL_SCANCODE_F, PcKey::F},
    {SDL_SCANCODE_G, PcKey::G},
    {SDL_SCANCODE_H, PcKey::H},
    {SDL_SCANCODE_J, PcKey::J},
    {SDL_SCANCODE_K, PcKey::K},
    {SDL_SCANCODE_L, PcKey::L},
    {SDL_SCANCODE_SEMICOLON, PcKey::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, PcKey::Apostrophe},
    {SDL_SCANCODE_GRAVE, PcKey::Grave},
    {SDL_SCANCODE_LSHIFT, PcKey::LeftShift},
    {SDL_SCANCODE_BACKSLASH, PcKey::Backslash},
    {SDL_SCANCODE_NONUSHASH, PcKey::Backslash},
    {SDL_SCANCODE_Z, PcKey::Z},
    {SDL_SCANCODE_X, PcKey::X},
    {SDL_SCANCODE_C, PcKey::C},
    {SDL_SCANCODE_V, PcKey::V},
    {SDL_SCANCODE_B, PcKey::B},
    {SDL_SCANCODE_N, PcKey::N},
    {SDL_SCANCODE_M, PcKey::M},
    {SDL_SCANCODE_COMMA, PcKey::Comma},
    {SDL_SCANCODE_PERIOD, PcKey::Period},
    {SDL_SCANCODE_SLASH, PcKey::Slash},
    {SDL_SCANCODE_KP_DIVIDE, PcKey::Slash},
    {SDL_SCANCODE_RSHIFT, PcKey::RightShift},
    {SDL_SCANCODE_KP_MULTIPLY, PcKey::PrtScStar},
    {SDL_SCANCODE_LALT, PcKey::Alt},
    {SDL_SCANCODE_RALT, PcKey::Alt},
    {SDL_SCANCODE_SPACE, PcKey::Space},
    {SDL_SCANCODE_CAPSLOCK, PcKey::CapsLock},
    {SDL_SCANCODE_F1, PcKey::F1},
    {SDL_SCANCODE_F2, PcKey::F2},
    {SDL_SCANCODE_F3, PcKey::F3},
    {SDL_SCANCODE_F4, PcKey::F4},
    {SDL_SCANCODE_F5, PcKey::F5},
    {SDL_SCANCODE_F6, PcKey::F6},
    {SDL_SCANCODE_F7, PcKey::F7},
    {SDL_SCANCODE_F8, PcKey::F8},
    {SDL_SCANCODE_F9, PcKey::F9},
    {SDL_SCANCODE_F10, PcKey::F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, PcKey::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, PcKey::ScrollLock},
    {SDL_SCANCODE_KP_7, PcKey::Pad7Home},
    {SDL_SCANCODE_KP_8, PcKey::Pad8Up},
    {SDL_SCANCODE_KP_9, PcKey::Pad9PgUp},
    {SDL_SCANCODE_KP_MINUS, PcKey::PadMinus},
    {SDL_SCANCODE_KP_4, PcKey::Pad4Left},
    {SDL_SCANCODE_KP_5, PcKey::Pad5},
    {SDL_SCANCODE_KP_6, PcKey::Pad6Right},
    {SDL_SCANCODE_KP_PLUS, PcKey::PadPlus},
    {SDL_SCANCODE_KP_1, PcKey::Pad1End},
    {SDL_SCANCODE_KP_2, PcKey::Pad2Down},
    {SDL_SCANCODE_KP_3, PcKey::Pad3PgDn},
    {SDL_SCANCODE_KP_0, PcKey::Pad0Ins},
    {SDL_SCANCODE_KP_PERIOD, PcKey::PadPeriodDel},
};

// The separate cursor block, by the keypad keys it copies.
constexpr KeyEntry kCursorBlock[] = {
    {SDL_SCANCODE_HOME, PcKey::Pad7Home},   {SDL_SCANCODE_UP, PcKey::Pad8Up},
    {SDL_SCANCODE_PAGEUP, PcKey::Pad9PgUp}, {SDL_SCANCODE_LEFT, PcKey::Pad4Left},
    {SDL_SCANCODE_RIGHT, PcKey::Pad6Right}, {SDL_SCANCODE_END, PcKey::Pad1End},
    {SDL_SCANCODE_DOWN, PcKey::Pad2Down},   {SDL_SCANCODE_PAGEDOWN, PcKey::Pad3PgDn},
    {SDL_SCANCODE_INSERT, PcKey::Pad0Ins},  {SDL_SCANCODE_DELETE, PcKey::PadPeriodDel},
};

// The table comes by reference so that its length is deduced. The first match wins, and a key in
// no row gives nothing.
template <size_t N>
std::optional<PcKey> look_up(const KeyEntry (&table)[N], SDL_Scancode key) {
  for (const KeyEntry& entry : table) {
    if (entry.sdl == key) return entry.pc;
  }
  return std::nullopt;
}

// SDL names letter keys in lower case whatever Shift or Caps Lock does, so this one range covers
// them and the value fits a char.
bool is_letter(SDL_Keycode sym) { return sym >= SDLK_a && sym <= SDLK_z; }

// Right Alt is AltGr when, with it, the key types a character other than its
// own (the '@' of AltGr+Q on a German layout); then the character goes to the
// game. Where it types the key's own character it is the PC's Alt.
bool types_alt_gr_character(const SDL_Keysym& key, std::string_view text_typed) {
  // With left Alt down as well, the press stays an ordinary Alt combination.
  if ((key.mod & KMOD_RALT) == 0 || (key.mod & KMOD_LALT) != 0) return false;
  // Keys that have no character of their own, such as the arrows, carry SDLK_SCANCODE_MASK in
  // their sym.
  if (text_typed.empty() || (key.sym & SDLK_SCANCODE_MASK) != 0) return false;
  const auto first = static_cast<unsigned char>(text_typed.front());
  // A byte from 0x80 up begins a multi-byte UTF-8 character and counts as AltGr's without a
  // comparison. tolower allows for Shift: 'Q' typed by the q key is its own character, '@' is not.
  return first >= 0x80 || std::tolower(first) != key.sym;
}

}  // namespace

std::optional<PcKeyPress> pc_press_for(const SDL_Keysym& key) {
  // Cursor keys share their PcKey with the keypad: Up and keypad 8 both give Pad8Up. Which table
  // matched is kept, since cursor_block is all that tells the two apart afterwards.
  const auto block = look_up(kCursorBlock, key.scancode);
  auto pc = block ? block : look_up(kPcKeys, key.scancode);
  if (!pc) return std::nullopt;
  // The position found above is replaced by the layout's letter: on a French layout the key at
  // SDL_SCANCODE_Q has the sym 'a' and so becomes the PC's A. Other characters keep the key of
  // their position.
  if (!block && is_letter(key.sym)) pc = pc_letter_key(static_cast<char>(key.sym));
  PcKeyPress press{*pc};
  press.cursor_block = block.has_value();
  press.shift = (key.mod & KMOD_SHIFT) != 0;
  press.ctrl = (key.mod & KMOD_CTRL) != 0;
  press.alt = (key.mod & KMOD_ALT) != 0;
  press.num_lock = (key.mod & KMOD_NUM) != 0;
  press.caps_lock = (key.mod & KMOD_CAPS) != 0;
  return press;
}

// F11 and F12 match whatever modifiers are held, while Enter needs either Alt key; a plain Enter
// goes on to the game.
DesktopCommand desktop_command_for(SDL_Scancode key, uint16_t modifiers) {
  if (key == SDL_SCANCODE_F11) return DesktopCommand::ToggleFullscreen;
  if (key == SDL_SCANCODE_F12) return DesktopCommand::Screenshot;
  const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
  if (enter && (modifiers & KMOD_ALT)) return DesktopCommand::ToggleFullscreen;
  return DesktopCommand::None;
}

std::optional<uint8_t> WindowKeyboard::key_down(const SDL_Keysym& key, bool repeat,
                                                std::string_view text_typed) {
  const bool ctrl_or_alt = (key.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
  // Tested before the PC lookup, which would make AltGr+Q an Alt+Q press. The text event then
  // supplies the character, and keyboard_ is not told of this press.
  if (types_alt_gr_character(key, text_typed)) {
    take_text_ = true;
    return std::nullopt;
  }
  auto press = pc_press_for(key);
  // With Ctrl or Alt held such a key gives nothing at all, because its text is dropped too.
  if (!press) {
    // A key the PC did not have still types its character.
    take_text_ = !ctrl_or_alt;
    return std::nullopt;
  }
  press->repeat = repeat;
  // The table is asked first even for character keys, because takes_layout_character needs the
  // code to decide. A press with no code leaves take_text_ false, so text typed with it is
  // dropped.
  const auto code = pc_key_press(keyboard_, *press);
  // With Ctrl or Alt held even a character comes from the table (Alt+Space):
  // what the desktop types then is not what the PC would.
  take_text_ = code && takes_layout_character(*press, *code);
  // The table's code is held back here because text will deliver the character the layout typed;
  // returning it too would give the press twice.
  if (take_text_) return std::nullopt;
  return code;
}

// Only the release of the last Alt counts. While the other Alt is still down, KMOD_ALT stays set
// and the number being typed goes on.
std::optional<uint8_t> WindowKeyboard::key_up(const SDL_Keysym& key) {
  const bool alt_key = key.scancode == SDL_SCANCODE_LALT || key.scancode == SDL_SCANCODE_RALT;
  if (!alt_key || (key.mod & KMOD_ALT) != 0) return std::nullopt;
  return pc_alt_released(keyboard_);
}

// Filters the UTF-8 text byte by byte, so one event may give several codes or none. take_text_ is
// left as it is: further text events follow the same choice until the next key_down or reset.
std::string WindowKeyboard::text(const char* utf8) const {
  std::string codes;
  if (!take_text_) return codes;
  for (const char* byte = utf8; *byte != '\0'; ++byte) {
    if (is_typed_code(static_cast<uint8_t>(*byte))) codes += *byte;
  }
  return codes;
}

// Text is accepted again from here on, so characters that arrive before the next key press get
// through.
void WindowKeyboard::reset() {
  keyboard_ = PcKeyboard{};
  take_text_ = true;
}
