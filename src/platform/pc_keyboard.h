// The 83-key PC keyboard: its keys by scan code, and the byte the game reads
// for a press, as the BIOS keyboard read reports it. Every backend maps its
// own key events onto these keys, so all of them give the game the same codes.
#pragma once

#include <cstdint>
#include <optional>

// The keys by scan code.
enum class PcKey : uint8_t {
  Esc = 0x01,
  Digit1 = 0x02,
  Digit2 = 0x03,
  Digit3 = 0x04,
  Digit4 = 0x05,
  Digit5 = 0x06,
  Digit6 = 0x07,
  Digit7 = 0x08,
  Digit8 = 0x09,
  Digit9 = 0x0A,
  Digit0 = 0x0B,
  Minus = 0x0C,
  Equals = 0x0D,
  Backspace = 0x0E,
  Tab = 0x0F,
  Q = 0x10,
  W = 0x11,
  E = 0x12,
  R = 0x13,
  T = 0x14,
  Y = 0x15,
  U = 0x16,
  I = 0x17,
  O = 0x18,
  P = 0x19,
  LeftBracket = 0x1A,
  RightBracket = 0x1B,
  Enter = 0x1C,
  Ctrl = 0x1D,
  A = 0x1E,
  S = 0x1F,
  D = 0x20,
  F = 0x21,
  G = 0x22,
  H = 0x23,
  J = 0x24,
  K = 0x25,
  L = 0x26,
  Semicolon = 0x27,
  Apostrophe = 0x28,
  Grave = 0x29,
  LeftShift = 0x2A,
  Backslash = 0x2B,
  Z = 0x2C,
  X = 0x2D,
  C = 0x2E,
  V = 0x2F,
  B = 0x30,
  N = 0x31,
  M = 0x32,
  Comma = 0x33,
  Period = 0x34,
  Slash = 0x35,
  RightShift = 0x36,
  PrtScStar = 0x37,
  Alt = 0x38,
  Space = 0x39,
  CapsLock = 0x3A,
  F1 = 0x3B,
  F2 = 0x3C,
  F3 = 0x3D,
  F4 = 0x3E,
  F5 = 0x3F,
  F6 = 0x40,
  F7 = 0x41,
  F8 = 0x42,
  F9 = 0x43,
  F10 = 0x44,
  NumLock = 0x45,
  ScrollLock = 0x46,
  Pad7Home = 0x47,
  Pad8Up = 0x48,
  Pad9PgUp = 0x49,
  PadMinus = 0x4A,
  Pad4Left = 0x4B,
  Pad5 = 0x4C,
  Pad6Right = 0x4D,
  PadPlus = 0x4E,
  Pad1End = 0x4F,
  Pad2Down = 0x50,
  Pad3PgDn = 0x51,
  Pad0Ins = 0x52,
  PadPeriodDel = 0x53,
};
inline constexpr int kPcKeyCount = static_cast<int>(PcKey::PadPeriodDel);

// One press of a key, with what was held and the lock states at the time.
// Alt wins over Ctrl and Ctrl over Shift, as on the PC.
struct PcKeyPress {
  PcKey key;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool num_lock = false;
  bool caps_lock = false;
  // One of the separate cursor keys of later keyboards, given as the keypad
  // key it copies (Home as Pad7Home, Insert as Pad0Ins, ...): always a cursor
  // key, whatever NumLock and Shift say, and without an Alt code.
  bool cursor_block = false;
  // The keyboard's own repeat of a held key. Insert, a toggle on the PC,
  // gives its code once however long it is held.
  bool repeat = false;
};

// The code of a combination the PC reports without either code, or not at all.
inline constexpr uint8_t kKeyNoCode = 0xFE;

// What the keyboard keeps between presses: the character code being typed as
// digits on the keypad while Alt is held.
struct PcKeyboard {
  uint8_t alt_number = 0;
};

// The game's code for a press; nothing for Shift, Ctrl, Alt and the lock keys
// themselves, and for keypad digits typed with Alt (their code comes when Alt
// is released).
std::optional<uint8_t> pc_key_press(PcKeyboard& keyboard, const PcKeyPress& press);
// Alt was released: the code typed on the keypad meanwhile, if any.
std::optional<uint8_t> pc_alt_released(PcKeyboard& keyboard);

// The letter key that types this letter (either case), for backends that take
// letters from the keyboard layout.
std::optional<PcKey> pc_letter_key(char letter);

// Printable ASCII: the codes a key gives by the character it types.
constexpr bool is_typed_code(uint8_t code) { return code >= 0x20 && code <= 0x7E; }

// Whether a backend gives the game the character the desktop's layout types
// for a press instead of its code, so that every layout works: where the PC
// gives a printable character and neither Ctrl nor Alt is held. (For AltGr,
// which types characters of its own, a backend passes the press without Alt.)
constexpr bool takes_layout_character(const PcKeyPress& press, uint8_t code) {
  return is_typed_code(code) && !press.ctrl && !press.alt;
}
