/*
 * Converts between raw bytes and base64 text by packing three bytes into a 24-bit group and
 * cutting it into four 6-bit digits, or the reverse.
 */
#include "replay/base64.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';

int value_of(char c) {
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string encode_base64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t j = 0; j < 3; ++j) {
      // The cast stops bytes from 0x80 up being sign-extended over the group.
      group = group << 8 | (j < n ? static_cast<uint8_t>(bytes[i + j]) : 0u);
    }
    for (size_t j = 0; j < 4; ++j) {
      // A group of n bytes fills n + 1 digits: "Hi" becomes "SGk=".
      text.push_back(j <= n ? kAlphabet[group >> (18 - 6 * j) & 0x3F] : kPad);
    }
  }
  return text;
}

std::optional<std::string> decode_base64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    size_t pads = 0;
    uint32_t group = 0;
    for (size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      if (c == kPad && last && j >= 2) {
        ++pads;
        // Keeps the real digits at their usual bit positions.
        group <<= 6;
        continue;
      }
      const int value = value_of(c);
      // Also rejects a digit that follows padding, and padding out of place, since the pad isn't
      // in the alphabet.
      if (value < 0 || pads > 0) return std::nullopt;
      group = group << 6 | static_cast<uint32_t>(value);
    }
    for (size_t j = 0; j < 3 - pads; ++j) bytes.push_back(static_cast<char>(group >> (16 - 8 * j)));
  }
  return bytes;
}
