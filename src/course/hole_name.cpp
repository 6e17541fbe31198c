#include "course/hole_name.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "state/game_state.h"

namespace {

constexpr size_t kPointSearch = 9;
constexpr size_t kCarriedAfterPoint = 2;

// The next hole number's text, 1..18 wrapping to 1; empty when the number is
// not one of those.
std::string_view next_hole_number(std::string_view number) {
  static constexpr std::string_view kNext[] = {"",   "2",  "3",  "4",  "5",  "6",  "7",
                                               "8",  "9",  "10", "11", "12", "13", "14",
                                               "15", "16", "17", "18", "1"};
  if (number.size() == 1 && number[0] >= '1' && number[0] <= '9') return kNext[number[0] - '0'];
  if (number.size() == 2 && number[0] == '1' && number[1] >= '0' && number[1] <= '8') {
    return kNext[10 + number[1] - '0'];
  }
  return {};
}

}  // namespace

size_t hole_name_point(std::string_view name) {
  const size_t searched = std::min(name.size(), kPointSearch);
  const size_t point = name.substr(0, searched).find('.');
  return point == std::string_view::npos ? searched : point;
}

std::string course_directory_name(std::string_view name) {
  const size_t point = hole_name_point(name);
  const std::string_view word = name.substr(0, point);
  std::string path(word);
  path += '\\';
  path += word;
  path += name.substr(point, 1 + kCarriedAfterPoint);
  return path;
}

std::string_view bounded_hole_name(const char* name) {
  return std::string_view(name, strnlen(name, kHoleFileChars));
}

void advance_hole_name(char* name) {
  const std::string_view whole = bounded_hole_name(name);
  const size_t point = hole_name_point(whole);
  const std::string_view number =
      point < whole.size() ? whole.substr(point + 1) : std::string_view{};
  const std::string_view next = next_hole_number(number);
  if (next.empty()) {
    game.quit = 1;
    set_text_mode();
    console_print("\n course/hole name (" + std::string(whole) + ") out of range");
    return;
  }
  // The new number is at most one character longer than the old one and the
  // point lies within the first 9 characters, so it fits the name's buffer.
  std::memcpy(name + point + 1, next.data(), next.size());
  name[point + 1 + next.size()] = '\0';
}
