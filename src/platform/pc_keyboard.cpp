#include "platform/pc_keyboard.h"

namespace {

// The BIOS reports a press as a word: scan code in the high byte, ASCII code
// (or 0) in the low one. Two values stand for presses it reports nothing for.
using BiosWord = uint16_t;
constexpr BiosWord kIgnored = 0xFFFF;   // a combination the BIOS drops
constexpr BiosWord kAltDigit = 0xFFFE;  // a keypad digit typed with Alt

enum class Row : uint8_t {
  Key,
  Letter,  // Caps Lock inverts Shift
  Keypad,  // NumLock inverts Shift
  Shift,   // Shift, Ctrl, Alt: no press at all
  Lock,    // Caps Lock, NumLock, Scroll Lock: no press, except with Ctrl
};

struct KeyRow {
  Row row;
  BiosWord plain, shift, ctrl, alt;
};

constexpr BiosWord X = kIgnored;
constexpr BiosWord D = kAltDigit;

// The BIOS keyboard read (interrupt 16h, function 00h) of the 83-key keyboard,
// by scan code. Ctrl+ScrollLock is Break, which the BIOS reports as word 0;
// Ctrl+NumLock (pause), Shift+PrtSc (print screen) and Ctrl+Alt+Del (restart)
// do what the PC does not do here, and so count as dropped.
constexpr KeyRow kKeys[kPcKeyCount] = {
    {Row::Key, 0x011B, 0x011B, 0x011B, X},          // Esc
    {Row::Key, 0x0231, 0x0221, X, 0x7800},          // 1 !
    {Row::Key, 0x0332, 0x0340, 0x0300, 0x7900},     // 2 @ (Ctrl: NUL)
    {Row::Key, 0x0433, 0x0423, X, 0x7A00},          // 3 #
    {Row::Key, 0x0534, 0x0524, X, 0x7B00},          // 4 $
    {Row::Key, 0x0635, 0x0625, X, 0x7C00},          // 5 %
    {Row::Key, 0x0736, 0x075E, 0x071E, 0x7D00},     // 6 ^
    {Row::Key, 0x0837, 0x0826, X, 0x7E00},          // 7 &
    {Row::Key, 0x0938, 0x092A, X, 0x7F00},          // 8 *
    {Row::Key, 0x0A39, 0x0A28, X, 0x8000},          // 9 (
    {Row::Key, 0x0B30, 0x0B29, X, 0x8100},          // 0 )
    {Row::Key, 0x0C2D, 0x0C5F, 0x0C1F, 0x8200},     // - _
    {Row::Key, 0x0D3D, 0x0D2B, X, 0x8300},          // = +
    {Row::Key, 0x0E08, 0x0E08, 0x0E7F, X},          // Backspace
    {Row::Key, 0x0F09, 0x0F00, X, X},               // Tab (Shift: back tab)
    {Row::Letter, 0x1071, 0x1051, 0x1011, 0x1000},  // Q
    {Row::Letter, 0x1177, 0x1157, 0x1117, 0x1100},  // W
    {Row::Letter, 0x1265, 0x1245, 0x1205, 0x1200},  // E
    {Row::Letter, 0x1372, 0x1352, 0x1312, 0x1300},  // R
    {Row::Letter, 0x1474, 0x1454, 0x1414, 0x1400},  // T
    {Row::Letter, 0x1579, 0x1559, 0x1519, 0x1500},  // Y
    {Row::Letter, 0x1675, 0x1655, 0x1615, 0x1600},  // U
    {Row::Letter, 0x1769, 0x1749, 0x1709, 0x1700},  // I
    {Row::Letter, 0x186F, 0x184F, 0x180F, 0x1800},  // O
    {Row::Letter, 0x1970, 0x1950, 0x1910, 0x1900},  // P
    {Row::Key, 0x1A5B, 0x1A7B, 0x1A1B, X},          // [ {
    {Row::Key, 0x1B5D, 0x1B7D, 0x1B1D, X},          // ] }
    {Row::Key, 0x1C0D, 0x1C0D, 0x1C0A, X},          // Enter
    {Row::Shift, X, X, X, X},                       // Ctrl
    {Row::Letter, 0x1E61, 0x1E41, 0x1E01, 0x1E00},  // A
    {Row::Letter, 0x1F73, 0x1F53, 0x1F13, 0x1F00},  // S
    {Row::Letter, 0x2064, 0x2044, 0x2004, 0x2000},  // D
    {Row::Letter, 0x2166, 0x2146, 0x2106, 0x2100},  // F
    {Row::Letter, 0x2267, 0x2247, 0x2207, 0x2200},  // G
    {Row::Letter, 0x2368, 0x2348, 0x2308, 0x2300},  // H
    {Row::Letter, 0x246A, 0x244A, 0x240A, 0x2400},  // J
    {Row::Letter, 0x256B, 0x254B, 0x250B, 0x2500},  // K
    {Row::Letter, 0x266C, 0x264C, 0x260C, 0x2600},  // L
    {Row::Key, 0x273B, 0x273A, X, X},               // ; :
    {Row::Key, 0x2827, 0x2822, X, X},               // ' "
    {Row::Key, 0x2960, 0x297E, X, X},               // ` ~
    {Row::Shift, X, X, X, X},                       // left Shift
    {Row::Key, 0x2B5C, 0x2B7C, 0x2B1C, X},          // \ |
    {Row::Letter, 0x2C7A, 0x2C5A, 0x2C1A, 0x2C00},  // Z
    {Row::Letter, 0x2D78, 0x2D58, 0x2D18, 0x2D00},  // X
    {Row::Letter, 0x2E63, 0x2E43, 0x2E03, 0x2E00},  // C
    {Row::Letter, 0x2F76, 0x2F56, 0x2F16, 0x2F00},  // V
    {Row::Letter, 0x3062, 0x3042, 0x3002, 0x3000},  // B
    {Row::Letter, 0x316E, 0x314E, 0x310E, 0x3100},  // N
    {Row::Letter, 0x326D, 0x324D, 0x320D, 0x3200},  // M
    {Row::Key, 0x332C, 0x333C, X, X},               // , <
    {Row::Key, 0x342E, 0x343E, X, X},               // . >
    {Row::Key, 0x352F, 0x353F, X, X},               // / ?
    {Row::Shift, X, X, X, X},                       // right Shift
    {Row::Key, 0x372A, X, 0x7200, X},               // PrtSc *
    {Row::Shift, X, X, X, X},                       // Alt
    {Row::Key, 0x3920, 0x3920, 0x3920, 0x3920},     // Space
    {Row::Lock, X, X, X, X},                        // Caps Lock
    {Row::Key, 0x3B00, 0x5400, 0x5E00, 0x6800},     // F1
    {Row::Key, 0x3C00, 0x5500, 0x5F00, 0x6900},     // F2
    {Row::Key, 0x3D00, 0x5600, 0x6000, 0x6A00},     // F3
    {Row::Key, 0x3E00, 0x5700, 0x6100, 0x6B00},     // F4
    {Row::Key, 0x3F00, 0x5800, 0x6200, 0x6C00},     // F5
    {Row::Key, 0x4000, 0x5900, 0x6300, 0x6D00},     // F6
    {Row::Key, 0x4100, 0x5A00, 0x6400, 0x6E00},     // F7
    {Row::Key, 0x4200, 0x5B00, 0x6500, 0x6F00},     // F8
    {Row::Key, 0x4300, 0x5C00, 0x6600, 0x7000},     // F9
    {Row::Key, 0x4400, 0x5D00, 0x6700, 0x7100},     // F10
    {Row::Lock, X, X, X, X},                        // NumLock (Ctrl: pause)
    {Row::Lock, X, X, 0x0000, X},                   // Scroll Lock (Ctrl: Break)
    {Row::Keypad, 0x4700, 0x4737, 0x7700, D},       // 7 Home
    {Row::Keypad, 0x4800, 0x4838, X, D},            // 8 Up
    {Row::Keypad, 0x4900, 0x4939, 0x8400, D},       // 9 PgUp
    {Row::Keypad, 0x4A2D, 0x4A2D, X, X},            // -
    {Row::Keypad, 0x4B00, 0x4B34, 0x7300, D},       // 4 Left
    {Row::Keypad, X, 0x4C35, X, D},                 // 5
    {Row::Keypad, 0x4D00, 0x4D36, 0x7400, D},       // 6 Right
    {Row::Keypad, 0x4E2B, 0x4E2B, X, X},            // +
    {Row::Keypad, 0x4F00, 0x4F31, 0x7500, D},       // 1 End
    {Row::Keypad, 0x5000, 0x5032, X, D},            // 2 Down
    {Row::Keypad, 0x5100, 0x5133, 0x7600, D},       // 3 PgDn
    {Row::Keypad, 0x5200, 0x5230, X, D},            // 0 Ins
    {Row::Keypad, 0x5300, 0x532E, X, X},            // . Del
};

constexpr uint8_t kNulScanCode = 0x03;
constexpr BiosWord kInsert = 0x5200;
// The machine's "no key": a code that must never reach the queue.
constexpr uint8_t kNoKeyByte = 0xFF;
constexpr uint8_t kExtendedBase = 0x80;

// The game's reading of a BIOS word: the ASCII code if there is one, else
// 0x80 + the scan code. Scan codes from 0x7F up (Alt+8 to Alt+=, Ctrl+PgUp)
// would give 0xFF or not fit a byte; like a word without either code they give
// kKeyNoCode, as does an ASCII 255 typed on the keypad.
uint8_t game_code(BiosWord word) {
  const auto ascii = static_cast<uint8_t>(word & 0xFF);
  const auto scan = static_cast<uint8_t>(word >> 8);
  if (ascii == kNoKeyByte) return kKeyNoCode;
  if (ascii != 0) return ascii;
  if (scan == kNulScanCode) return 0;
  if (scan == 0 || scan >= kNoKeyByte - kExtendedBase) return kKeyNoCode;
  return static_cast<uint8_t>(kExtendedBase + scan);
}

// The word of a press, the BIOS's way: Alt first, then Ctrl, then Shift (with
// the lock that inverts it on letters and the keypad).
BiosWord bios_word(const KeyRow& row, const PcKeyPress& press) {
  if (press.cursor_block) {
    if (press.alt) return kIgnored;
    return press.ctrl ? row.ctrl : row.plain;
  }
  if (press.alt) return row.alt;
  if (press.ctrl) return row.ctrl;
  bool shifted = press.shift;
  if (row.row == Row::Letter) shifted ^= press.caps_lock;
  if (row.row == Row::Keypad) shifted ^= press.num_lock;
  return shifted ? row.shift : row.plain;
}

constexpr uint8_t kDigitBase = 10;

}  // namespace

std::optional<uint8_t> pc_key_press(PcKeyboard& keyboard, const PcKeyPress& press) {
  const int scan = static_cast<int>(press.key);
  if (scan < 1 || scan > kPcKeyCount) return std::nullopt;
  const KeyRow& row = kKeys[scan - 1];
  if (row.row == Row::Shift) return std::nullopt;
  if (row.row == Row::Lock && !press.ctrl) return std::nullopt;
  const BiosWord word = bios_word(row, press);
  if (word == kAltDigit) {
    // The digit is the keypad key's NumLock character; the number wraps at
    // 256, as the BIOS keeps it in a byte.
    const uint8_t digit = (row.shift & 0xFF) - '0';
    keyboard.alt_number = static_cast<uint8_t>(keyboard.alt_number * kDigitBase + digit);
    return std::nullopt;
  }
  if (press.alt && press.key != PcKey::Space) keyboard.alt_number = 0;
  if (press.repeat && word == kInsert) return std::nullopt;
  return game_code(word);
}

std::optional<uint8_t> pc_alt_released(PcKeyboard& keyboard) {
  const uint8_t number = keyboard.alt_number;
  keyboard.alt_number = 0;
  if (number == 0) return std::nullopt;
  return game_code(number);
}

std::optional<PcKey> pc_letter_key(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  for (int scan = 1; scan <= kPcKeyCount; ++scan) {
    const KeyRow& row = kKeys[scan - 1];
    if (row.row == Row::Letter && (row.plain & 0xFF) == static_cast<uint8_t>(letter))
      return static_cast<PcKey>(scan);
  }
  return std::nullopt;
}
