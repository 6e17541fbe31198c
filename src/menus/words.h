// The game's text files are read as white-space-separated words, the way a
// formatted read takes them: line structure has no meaning.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

class WordReader {
 public:
  explicit WordReader(std::string_view text) : rest_(text) {}

  // The next word, or nothing at the end of the text.
  std::optional<std::string_view> next() {
    size_t start = 0;
    while (start < rest_.size() && is_space(rest_[start])) ++start;
    if (start == rest_.size()) {
      rest_ = {};
      return std::nullopt;
    }
    size_t end = start;
    while (end < rest_.size() && !is_space(rest_[end])) ++end;
    const std::string_view word = rest_.substr(start, end - start);
    rest_.remove_prefix(end);
    return word;
  }

  // The next word as a decimal integer; nothing when the text ends or the
  // word is not wholly a number that fits.
  std::optional<int32_t> next_int() {
    const auto word = next();
    if (!word) return std::nullopt;
    int32_t value = 0;
    const char* first = word->data();
    const char* last = first + word->size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
  }

 private:
  static bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  }
  std::string_view rest_;
};
