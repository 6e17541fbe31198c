/*
 * Copies text byte by byte, escaping as it goes: a newline comes out as \x0a.
 */
#include "replay/printable.h"

std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    // Unsigned, so that bytes above 0x7F give valid indexes into kHex.
    const auto u = static_cast<unsigned char>(c);
    if (u >= ' ' && u < 0x7F && c != '\\') {
      shown += c;
    } else {
      shown += "\\x";
      shown += kHex[u >> 4];
      shown += kHex[u & 0xF];
    }
  }
  return shown;
}
