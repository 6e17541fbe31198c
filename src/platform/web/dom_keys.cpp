#include "platform/web/dom_keys.h"

namespace {

struct DomKey {
  std::string_view code;
  PcKey pc;
};

// The keys of the PC keyboard by KeyboardEvent.code, with the later
// keyboards' copies of them (right Ctrl and Alt, keypad Enter and /). The
// ISO keyboard's key beside Enter, where the PC's backslash stood, is
// "Backslash" too; the one beside left Shift the PC did not have.
constexpr DomKey kPcKeys[] = {
    {"Escape", PcKey::Esc},
    {"Digit1", PcKey::Digit1},
    {"Digit2", PcKey::Digit2},
    {"Digit3", PcKey::Digit3},
    {"Digit4", PcKey::Digit4},
    {"Digit5", PcKey::Digit5},
    {"Digit6", PcKey::Digit6},
    {"Digit7", PcKey::Digit7},
    {"Digit8", PcKey::Digit8},
    {"Digit9", PcKey::Digit9},
    {"Digit0", PcKey::Digit0},
    {"Minus", PcKey::Minus},
    {"Equal", PcKey::Equals},
    {"Backspace", PcKey::Backspace},
    {"Tab", PcKey::Tab},
    {"KeyQ", PcKey::Q},
    {"KeyW", PcKey::W},
    {"KeyE", PcKey::E},
    {"KeyR", PcKey::R},
    {"KeyT", PcKey::T},
    {"KeyY", PcKey::Y},
    {"KeyU", PcKey::U},
    {"KeyI", PcKey::I},
    {"KeyO", PcKey::O},
    {"KeyP", PcKey::P},
    {"BracketLeft", PcKey::LeftBracket},
    {"BracketRight", PcKey::RightBracket},
    {"Enter", PcKey::Enter},
    {"NumpadEnter", PcKey::Enter},
    {"ControlLeft", PcKey::Ctrl},
    {"ControlRight", PcKey::Ctrl},
    {"KeyA", PcKey::A},
    {"KeyS", PcKey::S},
    {"KeyD", PcKey::D},
    {"KeyF", PcKey::F},
    {"KeyG", PcKey::G},
    {"KeyH", PcKey::H},
    {"KeyJ", PcKey::J},
    {"KeyK", PcKey::K},
    {"KeyL", PcKey::L},
    {"Semicolon", PcKey::Semicolon},
    {"Quote", PcKey::Apostrophe},
    {"Backquote", PcKey::Grave},
    {"ShiftLeft", PcKey::LeftShift},
    {"Backslash", PcKey::Backslash},
    {"KeyZ", PcKey::Z},
    {"KeyX", PcKey::X},
    {"KeyC", PcKey::C},
    {"KeyV", PcKey::V},
    {"KeyB", PcKey::B},
    {"KeyN", PcKey::N},
    {"KeyM", PcKey::M},
    {"Comma", PcKey::Comma},
    {"Period", PcKey::Period},
    {"Slash", PcKey::Slash},
    {"NumpadDivide", PcKey::Slash},
    {"ShiftRight", PcKey::RightShift},
    {"NumpadMultiply", PcKey::PrtScStar},
    {"AltLeft", PcKey::Alt},
    {"AltRight", PcKey::Alt},
    {"Space", PcKey::Space},
    {"CapsLock", PcKey::CapsLock},
    {"F1", PcKey::F1},
    {"F2", PcKey::F2},
    {"F3", PcKey::F3},
    {"F4", PcKey::F4},
    {"F5", PcKey::F5},
    {"F6", PcKey::F6},
    {"F7", PcKey::F7},
    {"F8", PcKey::F8},
    {"F9", PcKey::F9},
    {"F10", PcKey::F10},
    {"NumLock", PcKey::NumLock},
    {"ScrollLock", PcKey::ScrollLock},
    {"Numpad7", PcKey::Pad7Home},
    {"Numpad8", PcKey::Pad8Up},
    {"Numpad9", PcKey::Pad9PgUp},
    {"NumpadSubtract", PcKey::PadMinus},
    {"Numpad4", PcKey::Pad4Left},
    {"Numpad5", PcKey::Pad5},
    {"Numpad6", PcKey::Pad6Right},
    {"NumpadAdd", PcKey::PadPlus},
    {"Numpad1", PcKey::Pad1End},
    {"Numpad2", PcKey::Pad2Down},
    {"Numpad3", PcKey::Pad3PgDn},
    {"Numpad0", PcKey::Pad0Ins},
    {"NumpadDecimal", PcKey::PadPeriodDel},
};

// The separate cursor block, by the keypad keys it copies.
constexpr DomKey kCursorBlock[] = {
    {"Home", PcKey::Pad7Home},       {"ArrowUp", PcKey::Pad8Up},       {"PageUp", PcKey::Pad9PgUp},
    {"ArrowLeft", PcKey::Pad4Left},  {"ArrowRight", PcKey::Pad6Right}, {"End", PcKey::Pad1End},
    {"ArrowDown", PcKey::Pad2Down},  {"PageDown", PcKey::Pad3PgDn},    {"Insert", PcKey::Pad0Ins},
    {"Delete", PcKey::PadPeriodDel},
};

template <size_t N>
std::optional<PcKey> look_up(const DomKey (&table)[N], std::string_view code) {
  for (const DomKey& entry : table) {
    if (entry.code == code) return entry.pc;
  }
  return std::nullopt;
}

// The one printable ASCII character the key types, if it types one.
std::optional<uint8_t> typed_character(std::string_view key) {
  if (key.size() != 1 || !is_typed_code(static_cast<uint8_t>(key[0]))) return std::nullopt;
  return static_cast<uint8_t>(key[0]);
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether the character is the letter printed on the key at code (KeyQ: q).
bool types_own_letter(std::string_view code, uint8_t typed) {
  const bool letter_key = code.size() == 4 && code.substr(0, 3) == "Key";
  return letter_key && is_letter(static_cast<char>(typed)) && (typed | 0x20) == (code[3] | 0x20);
}

}  // namespace

std::optional<PcKeyPress> pc_press_for_dom(std::string_view code, std::string_view key,
                                           unsigned modifiers) {
  const auto block = look_up(kCursorBlock, code);
  auto pc = block ? block : look_up(kPcKeys, code);
  if (!pc) return std::nullopt;
  if (!block && key.size() == 1 && is_letter(key[0])) pc = pc_letter_key(key[0]);
  PcKeyPress press{*pc};
  press.cursor_block = block.has_value();
  press.shift = (modifiers & kDomShift) != 0;
  press.ctrl = (modifiers & kDomCtrl) != 0;
  press.alt = (modifiers & kDomAlt) != 0;
  press.num_lock = (modifiers & kDomNumLock) != 0;
  press.caps_lock = (modifiers & kDomCapsLock) != 0;
  return press;
}

std::optional<uint8_t> DomKeyboard::key_down(std::string_view code, std::string_view key,
                                             unsigned modifiers) {
  const auto typed = typed_character(key);
  // AltGr typing a character of its own (the '@' of AltGr+Q on a German
  // layout) gives the character; typing the key's own letter it is the PC's Alt.
  if ((modifiers & kDomAltGraph) != 0) {
    if (typed && !types_own_letter(code, *typed)) return typed;
    modifiers |= kDomAlt;
  }
  const bool ctrl_or_alt = (modifiers & (kDomCtrl | kDomAlt)) != 0;
  const auto press = pc_press_for_dom(code, key, modifiers);
  // A key the PC did not have still types its character.
  if (!press) return ctrl_or_alt ? std::nullopt : typed;
  const auto pc_code = pc_key_press(keyboard_, *press);
  // With Ctrl or Alt held even a character comes from the table (Alt+Space):
  // what the layout types then is not what the PC would.
  if (pc_code && is_typed_code(*pc_code) && !ctrl_or_alt) return typed;
  return pc_code;
}

std::optional<uint8_t> DomKeyboard::key_up(std::string_view code, unsigned modifiers) {
  const bool alt_key = code == "AltLeft" || code == "AltRight";
  if (!alt_key || (modifiers & kDomAlt) != 0) return std::nullopt;
  return pc_alt_released(keyboard_);
}
