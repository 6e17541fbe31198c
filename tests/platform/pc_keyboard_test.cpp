#include "platform/pc_keyboard.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Held keys and lock states, as bits.
enum Held : unsigned {
  kPlain = 0,
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,
  kNum = 8,
  kCaps = 16,
  kGray = 32
};

PcKeyPress press_of(PcKey key, unsigned held) {
  return {key,
          (held & kShift) != 0,
          (held & kCtrl) != 0,
          (held & kAlt) != 0,
          (held & kNum) != 0,
          (held & kCaps) != 0,
          (held & kGray) != 0};
}

std::optional<uint8_t> code_of(PcKey key, unsigned held) {
  PcKeyboard keyboard;
  return pc_key_press(keyboard, press_of(key, held));
}

struct Case {
  PcKey key;
  unsigned held;
  std::optional<uint8_t> code;
};

TEST(PcKeyboard, EveryCombinationGivesTheCodeThePcReports) {
  const Case cases[] = {
      // Characters: ASCII, with Shift and Caps Lock on letters only.
      {PcKey::A, kPlain, 'a'},
      {PcKey::A, kShift, 'A'},
      {PcKey::A, kCaps, 'A'},
      {PcKey::A, kCaps | kShift, 'a'},
      {PcKey::Digit1, kCaps, '1'},
      {PcKey::Digit1, kShift, '!'},
      {PcKey::Equals, kShift, '+'},
      {PcKey::Slash, kShift, '?'},
      {PcKey::Space, kShift, ' '},
      {PcKey::Esc, kShift, 0x1B},
      {PcKey::Enter, kPlain, 0x0D},
      {PcKey::Backspace, kShift, 0x08},
      {PcKey::Tab, kPlain, 0x09},
      {PcKey::PrtScStar, kPlain, '*'},
      // Ctrl: the control characters, NUL on the 2 key, the rest nothing.
      {PcKey::A, kCtrl, 1},
      {PcKey::Z, kCtrl | kShift, 26},
      {PcKey::Digit2, kCtrl, 0},
      {PcKey::Digit6, kCtrl, 0x1E},
      {PcKey::Minus, kCtrl, 0x1F},
      {PcKey::LeftBracket, kCtrl, 0x1B},
      {PcKey::Backslash, kCtrl, 0x1C},
      {PcKey::Backspace, kCtrl, 0x7F},
      {PcKey::Enter, kCtrl, 0x0A},
      {PcKey::Space, kCtrl, ' '},
      {PcKey::Digit1, kCtrl, kKeyNoCode},
      {PcKey::Tab, kCtrl, kKeyNoCode},
      {PcKey::Comma, kCtrl, kKeyNoCode},
      // Keys without ASCII: 0x80 + scan code.
      {PcKey::Tab, kShift, 0x8F},
      {PcKey::F1, kPlain, 0xBB},
      {PcKey::F1, kShift, 0xD4},
      {PcKey::F1, kCtrl, 0xDE},
      {PcKey::F1, kAlt, 0xE8},
      {PcKey::F10, kPlain, 0xC4},
      {PcKey::F10, kShift, 0xDD},
      {PcKey::F10, kCtrl, 0xE7},
      {PcKey::F10, kAlt, 0xF1},
      {PcKey::PrtScStar, kCtrl, 0xF2},
      // Alt: letters give their scan code, the top row 0x78 on; Alt wins over Ctrl.
      {PcKey::Q, kAlt, 0x90},
      {PcKey::A, kAlt | kCtrl, 0x9E},
      {PcKey::M, kAlt | kShift | kCaps, 0xB2},
      {PcKey::Digit1, kAlt, 0xF8},
      {PcKey::Digit7, kAlt, 0xFE},
      {PcKey::Space, kAlt, ' '},
      {PcKey::Esc, kAlt, kKeyNoCode},
      {PcKey::Semicolon, kAlt, kKeyNoCode},
      // Scan codes from 0x7F up would give the machine's "no key" or not fit a byte.
      {PcKey::Digit8, kAlt, kKeyNoCode},
      {PcKey::Digit9, kAlt, kKeyNoCode},
      {PcKey::Digit0, kAlt, kKeyNoCode},
      {PcKey::Minus, kAlt, kKeyNoCode},
      {PcKey::Equals, kAlt, kKeyNoCode},
      {PcKey::Pad9PgUp, kCtrl, kKeyNoCode},
      // The keypad: cursor keys with NumLock off, digits with it on, Shift swaps.
      {PcKey::Pad7Home, kPlain, 0xC7},
      {PcKey::Pad8Up, kNum | kShift, 0xC8},
      {PcKey::Pad3PgDn, kShift, '3'},
      {PcKey::Pad0Ins, kPlain, 0xD2},
      {PcKey::PadPeriodDel, kPlain, 0xD3},
      {PcKey::Pad0Ins, kNum, '0'},
      {PcKey::PadPeriodDel, kShift, '.'},
      {PcKey::Pad5, kPlain, kKeyNoCode},
      {PcKey::Pad5, kNum, '5'},
      {PcKey::PadMinus, kPlain, '-'},
      {PcKey::PadPlus, kNum | kShift, '+'},
      {PcKey::PadPlus, kAlt, kKeyNoCode},
      {PcKey::Pad7Home, kCtrl | kNum, 0xF7},
      {PcKey::Pad4Left, kCtrl, 0xF3},
      {PcKey::Pad6Right, kCtrl, 0xF4},
      {PcKey::Pad1End, kCtrl, 0xF5},
      {PcKey::Pad3PgDn, kCtrl, 0xF6},
      {PcKey::Pad8Up, kCtrl, kKeyNoCode},
      {PcKey::Pad0Ins, kCtrl, kKeyNoCode},
      {PcKey::PadPeriodDel, kCtrl | kAlt, kKeyNoCode},
      // The separate cursor block: cursor keys whatever NumLock and Shift say.
      {PcKey::Pad7Home, kGray | kNum, 0xC7},
      {PcKey::Pad8Up, kGray | kShift, 0xC8},
      {PcKey::Pad0Ins, kGray | kNum | kShift, 0xD2},
      {PcKey::Pad7Home, kGray | kCtrl, 0xF7},
      {PcKey::Pad8Up, kGray | kCtrl, kKeyNoCode},
      {PcKey::Pad7Home, kGray | kAlt, kKeyNoCode},
      // Shift and lock keys are no press; with Ctrl a lock key is pause or Break.
      {PcKey::LeftShift, kShift, std::nullopt},
      {PcKey::Ctrl, kCtrl, std::nullopt},
      {PcKey::Alt, kAlt | kCtrl, std::nullopt},
      {PcKey::CapsLock, kShift, std::nullopt},
      {PcKey::NumLock, kAlt, std::nullopt},
      {PcKey::ScrollLock, kPlain, std::nullopt},
      {PcKey::ScrollLock, kCtrl, kKeyNoCode},
      {PcKey::NumLock, kCtrl, kKeyNoCode},
      {PcKey::CapsLock, kCtrl, kKeyNoCode},
      {PcKey::PrtScStar, kShift, kKeyNoCode},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(code_of(c.key, c.held), c.code)
        << "scan 0x" << std::hex << static_cast<int>(c.key) << " held " << c.held;
  }
}

TEST(PcKeyboard, NoPressGivesTheMachinesNoKey) {
  for (int scan = 1; scan <= kPcKeyCount; ++scan) {
    for (unsigned held = 0; held < 64; ++held) {
      EXPECT_NE(code_of(static_cast<PcKey>(scan), held), 0xFF) << scan << " held " << held;
    }
  }
  EXPECT_EQ(code_of(static_cast<PcKey>(0), kPlain), std::nullopt);
  EXPECT_EQ(code_of(static_cast<PcKey>(kPcKeyCount + 1), kPlain), std::nullopt);
}

TEST(PcKeyboard, HeldKeysRepeatButInsertWhichToggles) {
  PcKeyboard keyboard;
  const auto held = [&](PcKey key, unsigned state) {
    PcKeyPress press = press_of(key, state);
    press.repeat = true;
    return pc_key_press(keyboard, press);
  };
  EXPECT_EQ(held(PcKey::Pad0Ins, kPlain), std::nullopt);
  EXPECT_EQ(held(PcKey::Pad0Ins, kGray | kNum), std::nullopt);
  EXPECT_EQ(held(PcKey::Pad0Ins, kNum), '0');
  EXPECT_EQ(held(PcKey::PadPeriodDel, kGray), 0xD3);
  EXPECT_EQ(held(PcKey::Pad8Up, kPlain), 0xC8);
  EXPECT_EQ(held(PcKey::F1, kPlain), 0xBB);
  EXPECT_EQ(held(PcKey::A, kCtrl), 1);
}

struct AltEntry {
  const char* typed;  // keypad digits, or ' ' and 'a' for those keys, all with Alt held
  std::optional<uint8_t> code;
};

TEST(PcKeyboard, DigitsTypedOnTheKeypadWithAltGiveTheirCodeWhenAltIsReleased) {
  const PcKey keypad[] = {PcKey::Pad0Ins,  PcKey::Pad1End, PcKey::Pad2Down,  PcKey::Pad3PgDn,
                          PcKey::Pad4Left, PcKey::Pad5,    PcKey::Pad6Right, PcKey::Pad7Home,
                          PcKey::Pad8Up,   PcKey::Pad9PgUp};
  const AltEntry entries[] = {
      {"65", 'A'},
      {"200", 0xC8},  // as the PC: any code, Up here
      {"1", 1},
      {"0", std::nullopt},    // 0 gives nothing
      {"256", std::nullopt},  // the number wraps at 256
      {"321", 'A'},
      {"255", kKeyNoCode},    // never the machine's "no key"
      {"6 5", 'A'},           // the space bar does not interrupt the number
      {"12a", std::nullopt},  // another key starts it again
      {"1a65", 'A'},
  };
  for (const AltEntry& entry : entries) {
    PcKeyboard keyboard;
    for (const char* c = entry.typed; *c != '\0'; ++c) {
      const PcKey key = *c == ' ' ? PcKey::Space : *c == 'a' ? PcKey::A : keypad[*c - '0'];
      // NumLock does not matter, and the digits themselves give nothing.
      const auto code = pc_key_press(keyboard, press_of(key, kAlt | (*c == '5' ? kNum : kPlain)));
      if (key == PcKey::Space) {
        EXPECT_EQ(code, ' ');
      } else if (key == PcKey::A) {
        EXPECT_EQ(code, 0x9E);
      } else {
        EXPECT_EQ(code, std::nullopt) << entry.typed;
      }
    }
    EXPECT_EQ(pc_alt_released(keyboard), entry.code) << entry.typed;
    EXPECT_EQ(pc_alt_released(keyboard), std::nullopt) << "once only: " << entry.typed;
  }
  // The cursor block is no keypad here.
  PcKeyboard keyboard;
  pc_key_press(keyboard, press_of(PcKey::Pad1End, kAlt | kGray));
  EXPECT_EQ(pc_alt_released(keyboard), std::nullopt);
}

TEST(PcKeyboard, LettersFindTheirKeys) {
  EXPECT_EQ(pc_letter_key('a'), PcKey::A);
  EXPECT_EQ(pc_letter_key('Q'), PcKey::Q);
  EXPECT_EQ(pc_letter_key('m'), PcKey::M);
  EXPECT_EQ(pc_letter_key(';'), std::nullopt);
  EXPECT_EQ(pc_letter_key('\0'), std::nullopt);
}

}  // namespace
