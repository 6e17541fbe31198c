// The edition the program plays: the limited one by default, or the full one,
// which lifts the limits the limited edition applies. One setting, read at the
// few places where a limit is applied.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class Edition : uint8_t { Limited, Full };

void set_edition(Edition edition);
Edition current_edition();
inline bool full_edition() { return current_edition() == Edition::Full; }

// The text a screen shows in this edition: full_text in the full edition when
// there is one, limited_text otherwise.
inline const char* edition_text(const char* limited_text, const char* full_text) {
  return full_edition() && full_text ? full_text : limited_text;
}

// "limited" and "full", as command lines and scripts name them.
std::optional<Edition> edition_named(std::string_view name);
std::string_view edition_name(Edition edition);
