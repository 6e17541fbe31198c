#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/web/dom_keys.h"

namespace {

constexpr unsigned kNone = 0, kShift = kDomShift, kCtrl = kDomCtrl, kAlt = kDomAlt,
                   kNum = kDomNumLock, kAltGr = kDomAltGraph;

struct KeyCase {
  std::string_view code;  // KeyboardEvent.code: the key's place
  std::string_view key;   // KeyboardEvent.key: what the layout types
  unsigned modifiers;
  std::optional<uint8_t> game;  // what the game receives
};

// The browser's keys give the codes the window's give for the same presses.
TEST(WebKeys, EveryPressGivesThePcsCode) {
  const KeyCase cases[] = {
      {"Enter", "Enter", kNone, '\r'},
      {"NumpadEnter", "Enter", kNum, '\r'},
      {"Escape", "Escape", kNone, 0x1B},
      {"Backspace", "Backspace", kNone, '\b'},
      {"Tab", "Tab", kNone, '\t'},
      {"Tab", "Tab", kShift, 0x8F},
      // The cursor block, whatever NumLock and Shift say.
      {"Home", "Home", kNum, 0xC7},
      {"ArrowUp", "ArrowUp", kNone, 0xC8},
      {"PageUp", "PageUp", kShift, 0xC9},
      {"ArrowLeft", "ArrowLeft", kNone, 0xCB},
      {"ArrowRight", "ArrowRight", kNone, 0xCD},
      {"End", "End", kNone, 0xCF},
      {"ArrowDown", "ArrowDown", kNone, 0xD0},
      {"PageDown", "PageDown", kNone, 0xD1},
      {"Insert", "Insert", kNone, 0xD2},
      {"Delete", "Delete", kNum, 0xD3},
      {"Home", "Home", kCtrl, 0xF7},
      // The keypad: cursor keys with NumLock off, or with Shift and NumLock
      // on; digits as the browser types them.
      {"Numpad7", "Home", kNone, 0xC7},
      {"Numpad8", "ArrowUp", kNone, 0xC8},
      {"Numpad3", "PageDown", kNum | kShift, 0xD1},
      {"Numpad7", "7", kNum, '7'},
      {"Numpad5", "Clear", kNone, 0xFE},
      {"NumpadAdd", "+", kNone, '+'},
      // Characters by what the layout types.
      {"KeyA", "a", kNone, 'a'},
      {"Digit1", "!", kShift, '!'},
      {"Slash", "_", kShift, '_'},
      {"Minus", "?", kShift, '?'},
      {"Space", " ", kNone, ' '},
      {"Quote", "Dead", kNone, std::nullopt},
      // Keys with no ASCII code.
      {"F1", "F1", kNone, 0xBB},
      {"F1", "F1", kShift, 0xD4},
      {"F1", "F1", kAlt, 0xE8},
      {"F10", "F10", kCtrl, 0xE7},
      // Ctrl and Alt: the table's code.
      {"KeyA", "a", kCtrl, 0x01},
      {"KeyM", "M", kCtrl | kShift, '\r'},
      {"Digit1", "1", kCtrl, 0xFE},
      {"KeyA", "a", kAlt, 0x9E},
      {"Space", " ", kAlt, ' '},
      // Letters follow the layout (the A key of a French keyboard is the PC's Q).
      {"KeyQ", "a", kCtrl, 0x01},
      {"Semicolon", "m", kAlt, 0xB2},
      // AltGr typing another character gives it; on the key's own letter it is Alt.
      {"KeyQ", "@", kAltGr | kCtrl | kAlt, '@'},
      {"KeyA", "A", kAltGr | kShift, 0x9E},
      // Shift and lock keys, and keys the PC did not have, give nothing; a
      // character key the PC did not have still types.
      {"ShiftLeft", "Shift", kShift, std::nullopt},
      {"NumLock", "NumLock", kNum, std::nullopt},
      {"MetaLeft", "Meta", kNone, std::nullopt},
      {"F12", "F12", kNone, std::nullopt},
      {"IntlBackslash", "<", kNone, '<'},
      {"IntlBackslash", "<", kCtrl, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    DomKeyboard keys;
    EXPECT_EQ(keys.key_down(c.code, c.key, c.modifiers), c.game)
        << c.code << " '" << c.key << "' modifiers " << c.modifiers;
  }
}

TEST(WebKeys, AltAndKeypadDigitsTypeACodeWhenAltIsReleased) {
  DomKeyboard keys;
  EXPECT_EQ(keys.key_down("AltLeft", "Alt", kAlt), std::nullopt);
  EXPECT_EQ(keys.key_down("Numpad6", "6", kAlt | kNum), std::nullopt);
  EXPECT_EQ(keys.key_down("Numpad5", "5", kAlt | kNum), std::nullopt);
  EXPECT_EQ(keys.key_up("AltRight", kAlt), std::nullopt);
  EXPECT_EQ(keys.key_up("AltLeft", kNone), 'A');
  EXPECT_EQ(keys.key_up("AltLeft", kNone), std::nullopt);
}

}  // namespace
